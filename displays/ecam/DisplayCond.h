#pragma once
// The COND system-display page of the A330 family: the airframe outline with
// its cabin zones, a zone temperature item per zone, the two hot-air supplies
// with their valves and the crossfeed between their manifolds, the cold-air
// supply, and the forward and bulk cargo compartments with their ducts. Its
// layout constants are members and its zone drawing virtual, for the A320
// COND page that derives from it.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/DisplayValve.h"
#include "cockpit/SdTitle.h"
#include "displays/items/AirframeCond.h"
#include "displays/items/SdText.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemTriangle.h"
#include "displays/items/TempCtl.h"
#include "platform/gdi/GdiTypes.h"

struct GenericSimSharedMemory;
struct SdCondPageData;

class DisplayCond : public SdPage
{
public:
    static constexpr int kCabinZones = 7;
    static constexpr int kManifoldLines = 8;

    DisplayCond();
    ~DisplayCond() override;
    DisplayCond(const DisplayCond&) = delete;
    DisplayCond& operator=(const DisplayCond&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // Zone item i with the page data's zone i and a green duct.
    virtual void DrawZone(int zone);

    // The valve drawing code of a valve state; the flag makes a shut valve green.
    static int ValveCode(int state, bool shutIsGreen);
    // The cold-air valve's drawing code.
    static int ColdValveCode(const SdCondPageData& data);

    const DisplayValve& GetCrossfeedValve() const { return m_crossfeedValve; }
    const DisplayLine& GetCrossfeedSegment(int i) const { return m_crossfeedSegments[i]; }
    gdi::Point GetForwardDuctAnchor() const { return m_forwardDuctAnchor; }
    gdi::Point GetBulkDuctAnchor() const { return m_bulkDuctAnchor; }
    gdi::Point GetFwdAnchor() const { return m_fwdAnchor; }
    gdi::Point GetBulkAnchor() const { return m_bulkAnchor; }

protected:
    void Place(BaseDisplayItem& item, double x, double y, double width, double height) const;
    int Units(int n) const { return m_title.ScaleLength(n); }
    void SetLine(SystemLine& line, gdi::Point a, gdi::Point b, bool vertical) const;

    void PlaceZones();
    void PlaceCargo();
    void PlaceValves();
    void PlaceHotAirTexts();
    void PlaceColdAir();
    void PlaceManifolds();
    void PlaceJunctions();

    void DrawCargo(const SdCondPageData& data);
    // The zones of the A320 page: the A320 outline from its three values, the
    // clearing rectangles of zone items 0, 2 and 4, then DrawZone of zones 0
    // to 2.
    void DrawA320Zones(const float airframe[3]);
    void DrawNumber(gdi::Point at, float value, std::uint16_t flags);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdCondPageData* m_data = nullptr;
    DisplayInit m_init;

    gdi::Rect m_zoneClear[kCabinZones];
    gdi::Rect m_junctions[3];
    gdi::Rect m_fwdBox;
    gdi::Rect m_bulkBox;
    gdi::Rect m_bulkDuctBox;
    gdi::Point m_fwdAnchor;
    gdi::Point m_bulkAnchor;
    gdi::Point m_forwardDuctAnchor;
    gdi::Point m_bulkDuctAnchor;
    gdi::Rect m_cargoClear[3];
    DisplayLine m_crossfeedSegments[2];
    DisplayLine m_bulkDuctLine;

    AirframeCond m_airframe;
    TempCtl m_zones[kCabinZones];
    TempCtl m_bulkDuct;
    TempCtl m_forwardDuct;
    DisplayValve m_hotAirValves[2];
    SdText m_hotAirTexts[2][3]; // "HOT", "AIR", "1" or "2"
    DisplayValve m_crossfeedValve;
    DisplayValve m_coldValve;
    SdText m_fwdText;
    SdText m_bulkText;
    SdText m_coldText;
    SdText m_airText;
    SystemLine m_coldLines[4]; // C0 to C3

    // Layout constants, percent of the design square; a derived page may change
    // them before Initialise.
    double m_airframeX = 1.0;
    double m_airframeY = 8.0;
    double m_zoneXOffset = 0.0;
    double m_zoneRowY = 23.0;

    SdTitle m_title;
    // Placed, never drawn: its top sets the height of the lower manifold.
    SystemTriangle m_manifoldLevel;
    SystemLine m_lowerManifold[kManifoldLines]; // L0 to L7
    SystemLine m_upperManifold[kManifoldLines]; // R0 to R7; only R0, R4 and R5 are drawn
};
