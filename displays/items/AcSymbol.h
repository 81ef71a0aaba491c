#pragma once
// The yellow aircraft symbol of the PLAN page: fuselage, wings and tail bar
// turned to the heading, centred on a point the page gives. The placement
// only fixes the symbol's size, its width L.
#include "cockpit/BaseDisplayItem.h"

class AcSymbol : public BaseDisplayItem
{
public:
    AcSymbol();
    ~AcSymbol();

    void OnPlaced() override;
    // Heading in degrees clockwise from straight up.
    void Draw(int x, int y, double heading);

    int GetLength() const { return m_length; }

private:
    int m_length = 0;
    int m_fuselageLength = 0;
    int m_wingLength = 0;
    int m_half = 0;
    int m_quarter = 0;
};
