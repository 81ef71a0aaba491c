#pragma once
// The landing-gear door symbols of the WHEEL system-display page. UDoor is a
// hatched right triangle coloured by the door state; UDoorB a hinge circle
// with a door line that lies along the gear-bay line when the door is closed
// and drops away in amber when it is not.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "platform/gdi/GdiTypes.h"

class UDoor : public BaseDisplayItem
{
public:
    static constexpr int kHatchCount = 4;

    UDoor();
    ~UDoor();

    // Before placement.
    void SetAlternateShape() { m_alternateShape = true; }
    // Side 0: right angle at the top right; side 1: at the top left.
    void SetPosition(int side);
    void OnPlaced() override;
    // State 0 green, 1 and 3 red; any other state draws nothing.
    void Draw(int state);

    int GetSide() const { return m_side; }
    gdi::Point GetHatch(int side, int i) const { return m_hatch[side][i]; }

private:
    bool m_alternateShape = false;
    gdi::Point m_hatch[2][kHatchCount];
    gdi::Rect m_box;
    int m_side = 0;
};

class UDoorB : public BaseDisplayItem
{
public:
    UDoorB();
    ~UDoorB();

    // Before placement.
    void SetAlternateShape() { m_alternateShape = true; }
    void SetPosition(int side);
    void OnPlaced() override;
    // The door green on a white hinge.
    void Draw(int state);
    // States 0 and 2 draw the closed line in the door colour, any other state
    // the open line in amber; then the hinge circle and its extension, and on
    // the default shape the line across, in the hinge colour.
    void DrawColoured(gdi::ColorRef doorColour, gdi::ColorRef hingeColour, int state);
    void DrawAmberState2();
    void DrawAmberState0();
    // The hinge circle of the current side with its hinge line or with its
    // extension line.
    void DrawHingeLine(gdi::ColorRef colour);
    void DrawHingeExtension(gdi::ColorRef colour);

    int GetSide() const { return m_side; }
    gdi::Rect GetCircle(int side) const { return side == 0 ? m_circle0 : m_circle1; }
    DisplayLine GetExtension(int side) const { return side == 0 ? m_extension0 : m_extension1; }
    DisplayLine GetClosedLine() const { return m_closedLine; }
    DisplayLine GetOpenLine(int side) const { return side == 0 ? m_openLine0 : m_openLine1; }
    DisplayLine GetAcross(int side) const { return side == 0 ? m_across0 : m_across1; }
    DisplayLine GetHingeLine(int side) const { return side == 0 ? m_hingeLine0 : m_hingeLine1; }

private:
    bool m_alternateShape = false;
    int m_side = 0;
    gdi::Rect m_circle0;
    gdi::Rect m_circle1;
    DisplayLine m_extension0;
    DisplayLine m_extension1;
    DisplayLine m_closedLine;
    DisplayLine m_openLine0;
    DisplayLine m_openLine1;
    DisplayLine m_across0;
    DisplayLine m_across1;
    DisplayLine m_hingeLine0;
    DisplayLine m_hingeLine1;
};
