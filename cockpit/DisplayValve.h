#pragma once
// The valve symbol of the system-display pages: a circle in the item box with
// a bar across it whose direction and colour show the valve's position and
// health. A page places it once and hands it the valve's state code from the
// record on each of its draws.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

class DisplayValve : public BaseDisplayItem
{
public:
    // Drawing codes.
    static constexpr int kVerticalGreen = 0;
    static constexpr int kHorizontalGreen = 1;
    static constexpr int kDiagonalGreen = 2;
    static constexpr int kVerticalAmber = 3;
    static constexpr int kHorizontalAmber = 4;
    static constexpr int kDiagonalAmber = 5;

    DisplayValve();
    ~DisplayValve() = default;

    void OnPlaced() override;
    // Draws the symbol of a drawing code; codes outside 0 to 5 draw nothing.
    virtual void ShowPosition(int drawingCode);
    // State codes as the systems write them: 1, 4 vertical; 2, 3 horizontal;
    // 5 amber diagonal; 6 to 10 green diagonal; any other code draws nothing.
    void SetState(int stateCode);

    static int DrawingCodeOf(int stateCode);

    gdi::Point GetTopCentrePoint() const { return m_top; }
    gdi::Point GetBottomCentrePoint() const { return m_bottom; }
    gdi::Point GetLeftCentrePoint() const { return m_left; }
    gdi::Point GetRightCentrePoint() const { return m_right; }
    gdi::Point GetDiagonalStart() const { return m_diagonalStart; }
    gdi::Point GetDiagonalEnd() const { return m_diagonalEnd; }

private:
    gdi::Point m_top;
    gdi::Point m_left;
    gdi::Point m_right;
    gdi::Point m_bottom;
    gdi::Point m_diagonalStart;
    gdi::Point m_diagonalEnd;
};
