#pragma once
// The wing and tank outline of the FUEL page: a flat bottom, short end walls,
// a roof rising in steps towards the centre and two tank partitions, all in
// white. The geometry follows the placement; the drawing takes no data.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

class FuelOutline : public BaseDisplayItem
{
public:
    static constexpr int kLineCount = 14;

    FuelOutline();
    ~FuelOutline();

    void OnPlaced() override;
    void Draw() override;

    // Line i (0 to 13) of the last placement.
    const DisplayLine& GetLine(int i) const { return m_lines[i]; }

private:
    DisplayLine m_lines[kLineCount];
    gdi::Rect m_rect;
};
