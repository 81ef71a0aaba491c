#pragma once
// The stepped arrow of the lateral intercept on the moving map: a line that
// rises to the top edge, falls diagonally to the bottom edge, returns to the
// centre line and ends in an arrowhead. Drawn with its tip half its height
// below a point the map gives plus half again, nothing right of the point.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "platform/gdi/GdiTypes.h"

class InterceptSymbol : public BaseDisplayItem
{
public:
    static constexpr int kStrokeCount = 7;

    InterceptSymbol();
    ~InterceptSymbol();

    void OnPlaced() override;
    void Draw(int x, int y, int colour);

    DisplayLine GetStroke(int i) const { return m_strokes[i]; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_a = 0;
    int m_b = 0;
    int m_c = 0;
    DisplayLine m_strokes[kStrokeCount];
};
