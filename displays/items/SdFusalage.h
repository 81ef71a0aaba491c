#pragma once
// The fuselage outline of the CRUISE system-display page with the cabin zone
// and cargo temperatures: the A330 layout (cockpit, forward, mid and aft
// zones, forward and aft cargo) and the A320 layout (cockpit, forward, aft).
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdText.h"
#include "platform/gdi/GdiTypes.h"

// Temperatures of the CRUISE page, with the status that colours their digits
// (0 green, 1 and 2 amber, 3 red).
struct CabinTemperatures
{
    struct Pair
    {
        float temperature = 0.0f;
        int status = 0;
    };
    Pair cockpit;
    Pair forward;
    Pair mid;
    Pair aft;
    Pair forwardCargo;
    Pair aftCargo;
};

class SdFusalage : public BaseDisplayItem
{
public:
    static constexpr int kA330Lines = 7;
    static constexpr int kA320Lines = 4;
    static constexpr int kGaps = 2;

    // One curved end: the arc of the ellipse in its box from one point to
    // the other, counter-clockwise.
    struct CurvedEnd
    {
        gdi::Rect box;
        gdi::Point start;
        gdi::Point end;
    };

    SdFusalage();
    ~SdFusalage();

    void OnPlaced() override;
    void DrawA330(const CabinTemperatures& temperatures);
    // Cockpit, forward and aft only.
    void DrawA320(const CabinTemperatures& temperatures);

    const CurvedEnd& GetA330Tail() const { return m_a330Tail; }
    const CurvedEnd& GetA320Tail() const { return m_a320Tail; }
    const CurvedEnd& GetNose() const { return m_nose; }
    gdi::Rect GetA330TailFill() const { return m_a330TailFill; }
    gdi::Rect GetA320TailFill() const { return m_a320TailFill; }

private:
    void PlaceText(SdText& text, const char* name, double x);
    void PlaceValue(DisplaySdValue& value, double x, double y);
    DisplayLine Line(double x1, double y1, double x2, double y2) const;
    void DrawOutline(const DisplayLine* lines, int count, const CurvedEnd& tail, const gdi::Rect& tailFill);

    SdText m_ckpt;
    SdText m_fwd;
    SdText m_mid;
    SdText m_aft;
    SdText m_aftA320;
    DisplaySdValue m_ckptT;
    DisplaySdValue m_fwdT;
    DisplaySdValue m_midT;
    DisplaySdValue m_aftT;
    DisplaySdValue m_aftA320T;
    DisplaySdValue m_fwdCargoT;
    DisplaySdValue m_aftCargoT;
    gdi::Rect m_rect;
    DisplayLine m_a330Lines[kA330Lines];
    DisplayLine m_a320Lines[kA320Lines];
    DisplayLine m_gaps[kGaps];
    CurvedEnd m_a330Tail;
    gdi::Rect m_a330TailFill;
    CurvedEnd m_a320Tail;
    gdi::Rect m_a320TailFill;
    CurvedEnd m_nose;
};
