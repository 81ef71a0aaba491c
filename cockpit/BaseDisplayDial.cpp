// Lines of the drawing surface placed through a dial's value-to-angle object.
#include "cockpit/BaseDisplay.h"

#include "cockpit/DisplayColours.h"

// The line starts at the pointer's own x and y, which need not be the dial's centre. The dial is
// checked before it is asked for a point, and width class 3 selects the pen of width 3.
void BaseDisplay::DrawDialMark(const DialPointer& pointer, const Dial& dial)
{
    if (!dial.IsValid()) {
        return;
    }
    gdi::Point tip;
    dial.ValueToPoint(pointer.value, tip);
    // Red only past the range (max - min), not past max.
    const gdi::ColorRef colour = dial.GetRange() >= pointer.value ? DisplayColour::Green : DisplayColour::Red;
    DrawLine({pointer.x, pointer.y, tip.x, tip.y}, 3, colour);
}

void BaseDisplay::DrawDialMark(double value, const Dial& dial)
{
    // The three braced values can only form a DialPointer, so this reaches the other overload,
    // which also checks the dial.
    DrawDialMark({dial.GetCentreX(), dial.GetCentreY(), value}, dial);
}

void BaseDisplay::DrawDialRadial(const DialPointer& pointer, const Dial& dial, gdi::ColorRef colour)
{
    if (!dial.IsValid()) {
        return;
    }
    gdi::Point tip;
    dial.ValueToPoint(pointer.value, tip);
    DrawLine({pointer.x, pointer.y, tip.x, tip.y}, 3, colour);
}

// Only the pointer's value counts here; its x and y are ignored, since both ends lie on the dial's
// ray for that value.
void BaseDisplay::DrawDialTick(const DialPointer& pointer, const Dial& dial, int r1, int r2,
                               unsigned widthClass, gdi::ColorRef colour)
{
    if (!dial.IsValid()) {
        return;
    }
    gdi::Point p1, p2;
    GetDialTickPoints(pointer, dial, r1, r2, p1, p2);
    DrawLine({p1.x, p1.y, p2.x, p2.y}, widthClass, colour);
}

void BaseDisplay::DrawDialTickColour(const DialPointer& pointer, const Dial& dial, int r, unsigned widthClass,
                                     gdi::ColorRef colour)
{
    // One end is fixed at the dial's radius: with radius 100, r = 80 gives a tick from 80 to 100.
    DrawDialTick(pointer, dial, r, dial.GetRadius(), widthClass, colour);
}

void BaseDisplay::DrawDialTickGreen(const DialPointer& pointer, const Dial& dial, int r, unsigned widthClass)
{
    DrawDialTickColour(pointer, dial, r, widthClass, DisplayColour::Green);
}

// Does not check the dial, so a direct caller must test IsValid first, as DrawDialTick does.
void BaseDisplay::GetDialTickPoints(const DialPointer& pointer, const Dial& dial, int r1, int r2,
                                    gdi::Point& p1, gdi::Point& p2)
{
    dial.ValueToPointAtRadius(pointer.value, p1, r1);
    dial.ValueToPointAtRadius(pointer.value, p2, r2);
}
