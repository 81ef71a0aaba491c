#pragma once
// The moving map of the navigation display. Each ND page holds one: the ARC,
// ROSE NAV and PLAN pages draw it every frame, the ROSE VOR and ROSE ILS pages
// use its base for their bearing-source items. Its base copies the FMC's ND
// area out of the shared record each frame and keeps the map-object list; its
// drawing layer projects and draws the rings, layers and objects.
//
// Construction, set-up and the frame in MapDisplay.cpp, the objects of the
// FMC's ND area in DrawExtras.cpp, the flight plan in Route.cpp and its
// symbols in RouteSymbols.cpp.
#include "displays/DisplayBaseHsi.h"
#include "displays/DisplayToWaypoint.h"
#include "displays/MapCanvas.h"

#include <cstdint>

class BaseDisplay;
struct DisplayHeadInit;

// What a page hands the map each frame.
struct MapInput
{
    std::uint8_t showAirports = 0;
    std::uint8_t showWaypoints = 0;
    std::uint8_t showVorDme = 0;
    std::uint8_t showNdb = 0;
    std::uint8_t showConstraints = 0;
    int centreX = 0; // pixels
    int centreY = 0;
    int radius = 0;
    double latitude = 0.0; // degrees: the aircraft, or the PLAN page's centre
    double longitude = 0.0;
    double heading = 0.0; // degrees; -401 invalid, 0 on PLAN
    std::uint8_t mapAvailable = 0;
    std::uint16_t range = 0; // NM
    BaseDisplay* surface = nullptr;
};

class DisplayMap : public DisplayBaseHsi, public MapCanvas
{
public:
    static constexpr int kLegLimit = 1000;

    DisplayMap();
    ~DisplayMap() override;

    void RegisterRevisions() override;
    void Initialise(const DisplayHeadInit& init);
    // The frame; the base's Draw(surface) draws the bearing-source blocks alone.
    void Draw(const MapInput& input);
    using DisplayBaseHsi::Draw;
    void DrawCrossTrack();

    // The hold with the hold-entry state and geometry of the FMC's ND area.
    using MapCanvas::DrawHold;
    void DrawHold(const MapObjectRecord& hold);

    bool GetShowSecondary() const { return m_showSecondary; }
    int GetLegLimit() const { return m_legLimit; }

    // The flight plan's present position, every frame before the maps draw:
    // keeps the FROM waypoint and, while the DIR TO flag is up, starts the
    // leg just flown at the position. The block form reads the position
    // that the ND logic writes in every mode (+216, +224); null does nothing.
    void SetRouteData(double latitude, double longitude);
    void SetRouteData(const NdOutputBlock* block);
    // The FROM waypoint kept by the last SetRouteData, and the one before
    // the last change of FROM waypoint; shared by every map.
    static const MapObjectRecord& GetCurrentFrom() { return s_currentFrom; }
    static const MapObjectRecord& GetPreviousFrom() { return s_previousFrom; }
    // The runway's pen: 80 / range, at least 1.
    static int RunwayPenWidth(std::uint16_t range);

protected:
    bool NoteLayerCount(int count) override;

private:
    void DrawConstraintsLayer();
    void DrawFixInfo();
    void DrawToWaypoint();
    int GetApproachType() const;
    // The flight plan: legs, turns, symbols and holds of the map-object list.
    void ResetRouteState();
    void DrawRoute();
    int FindEndIndex(int count) const;
    void DrawLegJustFlown();
    void DrawLegs(int count);
    void DrawTurns(int count);
    void DrawSymbols(int count);
    void DrawIlsLink();
    void DrawAlternate(int endIndex, int count);
    void DrawWaypointSymbol(int index, const MapObjectRecord& object);
    void DrawDiamondLabel(gdi::Point p, const MapObjectRecord& object, gdi::ColorRef colour);
    void DrawPlanTexts(gdi::Point p, const MapObjectRecord& object);
    void DrawRunway(int index, const MapObjectRecord& object);
    void DrawDescentArrow(gdi::Point p, bool flag, gdi::ColorRef colour);
    void DrawClimbArrow(gdi::Point p, bool flag, gdi::ColorRef colour);
    void DrawDecelerationMark();
    // The point when it projects; otherwise p keeps its value and false.
    bool ProjectKeep(double latitude, double longitude, gdi::Point& p) const;
    static bool IsDuplicate(int count, const MapObjectRecord& object);

    DisplayToWaypoint m_toWaypoint;
    bool m_showSecondary = false;
    int m_legLimit = kLegLimit;
    bool m_previousNoPosition = false;
    gdi::Point m_previousSymbolPoint{0, 0}; // (0, 0): none
    double m_lastFixPoint[2] = {0.0, 0.0};  // latitude, longitude

    static MapObjectRecord s_currentFrom;
    static MapObjectRecord s_previousFrom;
};
