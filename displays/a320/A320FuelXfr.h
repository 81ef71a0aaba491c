#pragma once
// The fuel transfer valve symbol of the A320 FUEL page: a circle with a stub
// line to the right, to the left or downwards.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

class A320FuelXfr : public BaseDisplayItem
{
public:
    A320FuelXfr();
    ~A320FuelXfr() override;

    // The stub length in symbol widths; read when the item is placed.
    void SetLengthFactor(int factor) { m_lengthFactor = factor; }
    // 0 right, 1 left; held to 0..1.
    void SetDirection(int direction);
    int GetDirection() const { return m_direction; }

    void OnPlaced() override;
    // The circle and the horizontal stub of the direction.
    void DrawHorizontal(gdi::ColorRef colour);
    // The circle and the down stub, the same for both directions.
    void DrawVertical(gdi::ColorRef colour);
    void DrawHorizontalAmber();
    void DrawVerticalAmber();

    const DisplayLine& GetRightStub() const { return m_rightStub; }
    const DisplayLine& GetLeftStub() const { return m_leftStub; }
    const DisplayLine& GetDownStub() const { return m_downStub[m_direction]; }

private:
    void DrawWithStub(const DisplayLine& stub, gdi::ColorRef colour);

    int m_lengthFactor = 4;
    int m_direction = 0;
    gdi::Rect m_rect;
    DisplayLine m_rightStub;
    DisplayLine m_leftStub;
    DisplayLine m_downStub[2]; // one for each direction, alike
};
