#pragma once
// An arc of the ellipse inscribed in the item rectangle, chosen by a part
// code: the fuselage contours of the DOOR system-display pages.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

class DisplayPartElipse : public BaseDisplayItem
{
public:
    DisplayPartElipse();
    ~DisplayPartElipse();

    void OnPlaced() override;
    // Part 0 the upper-left half, 1 the upper-right half, 2 three quarters
    // (left, bottom, right), 3 the bottom quarter, any other the left quarter;
    // with the thick pen.
    void Draw(int part, int colour);

private:
    gdi::Point m_topLeft;
    gdi::Point m_topRight;
    gdi::Point m_bottomLeft;
    gdi::Point m_bottomRight;
};
