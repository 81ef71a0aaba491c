#pragma once
// The cabin outline of the COND system-display page: nose, cabin walls, tail
// end and zone dividers, with the zone names and zone temperatures. It holds
// the A330 layout of four zones (CKPT, FWD, MID, AFT) and the A320 layout of
// three (CKPT, FWD, AFT); the page draws the layout of its aircraft family.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdText.h"
#include "platform/gdi/GdiTypes.h"

class AirframeCond : public BaseDisplayItem
{
public:
    static constexpr int kZoneCount = 4;
    static constexpr int kMaxDividers = 3;

    // One aircraft family's outline.
    struct Layout
    {
        SdText names[kZoneCount];
        DisplaySdValue values[kZoneCount];
        DisplayLine topWall;
        DisplayLine bottomWall;
        DisplayLine dividers[kMaxDividers];
        int dividerCount = 0;
        gdi::Rect tailArc;
        gdi::Point tailStart;
        gdi::Point tailEnd;
        gdi::Rect tailMask;
        gdi::Rect noseArc;
        gdi::Point noseStart;
        gdi::Point noseEnd;
        gdi::Rect bump;
        gdi::Rect bumpMask1;
        gdi::Rect bumpMask2;
    };

    AirframeCond();
    ~AirframeCond();

    void OnPlaced() override;
    // CKPT, FWD, MID, AFT.
    void DrawA330(const float temperatures[kZoneCount]);
    void DrawA320(float ckpt, float fwd, float aft);

    const Layout& GetA330() const { return m_a330; }
    const Layout& GetA320() const { return m_a320; }

private:
    struct ZonePlace
    {
        double x;
        bool centred;
    };

    void PlaceLayout(Layout& layout, double wallLeft, double topLeft, double wallRight, double nameY,
                     const double* nameX, int names, double valueY, const ZonePlace* valueX, int values);
    void DrawOutline(const Layout& layout);

    gdi::Rect m_rect;
    double m_horizontalFactor = 0.0;
    double m_verticalFactor = 0.0;
    Layout m_a330;
    Layout m_a320;
};
