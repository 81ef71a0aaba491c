#pragma once
// The drawing layer of the moving map: the projection and clip of the frame,
// the query window, the range rings and texts, the map symbols, the option
// layers with their label table, the tuned navaids, the FIX INFO references,
// the FMC cue symbols, the turn arcs and the holds. It draws from plain
// inputs; the map item feeds it the ND block and the FMC's ND data each frame.
//
// Frame, projection and texts in MapCanvas.cpp, rings in DisplayRangeRings.cpp,
// layers and label table in DrawList.cpp, symbols and cue objects in
// DisplayMapObjects.cpp, arcs in Curve.cpp, holds in DisplayHold.cpp.
#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseMap.h"
#include "cockpit/DisplayLine.h"
#include "core/KW_Remember.h"
#include "core/record/McduFmsExchangeArea.h"
#include "core/record/NdOutputBlock.h"
#include "displays/items/InterceptSymbol.h"
#include "displays/items/SdText.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"

#include <cstdint>

// One entry of the option layers' label table.
struct MapLabel
{
    int labelX; // where the ident is drawn
    int labelY;
    int symbolX; // the projected point (not for airports)
    int symbolY;
    char ident[10];
    char sortKey; // first character of the ident
    std::uint8_t drawn;
};
static_assert(sizeof(MapLabel) == 28);

// The database query window of a frame: north, south, west, east in degrees.
// A window across the date line is split into a second box.
struct MapQueryWindow
{
    double box[2][4] = {};
    int boxCount = 1;

    bool Contains(double latitude, double longitude) const;
};

// One arc of a turn or hold: a circle about a position, from start to end
// counter-clockwise on the display.
struct Curve
{
    double latitude = 0.0; // centre, degrees
    double longitude = 0.0;
    double radius = 0.0; // metres
    gdi::Point start;
    gdi::Point end;
    gdi::ColorRef colour = 0;
};

class MapCanvas
{
public:
    static constexpr int kLabelCount = 4001;
    static constexpr int kLayerLimit = 101;
    static constexpr double kEarthRadius = 6378137.0;
    static constexpr double kInvalidHeading = -401.0;

    enum class Layer
    {
        Airports,
        Waypoints,
        VorDme,
        Ndb
    };

    MapCanvas();
    virtual ~MapCanvas() = default;
    MapCanvas(const MapCanvas&) = delete;
    MapCanvas& operator=(const MapCanvas&) = delete;

    // Set-up: sizes from the display scale, text heights of the surface,
    // the owned items' placement, the clip and the page's layout.
    void SetSymbolSizes(double scale);
    void MeasureTexts(BaseDisplay* surface);
    void PlaceItems(double scale, int originX, int originY, BaseDisplay* surface);
    void SetClipRect(int left, int top, int right, int bottom);
    void SetArcLayout() { m_arcLayout = true; }
    void SetPlanLayout() { m_planLayout = true; }
    bool IsArcLayout() const { return m_arcLayout; }
    bool IsPlanLayout() const { return m_planLayout; }

    // One frame: surface, centre and radius in pixels, map reference
    // (degrees), heading (-401 invalid) and range (NM); sets up the
    // projection and the query window.
    void BeginFrame(BaseDisplay* surface, int centreX, int centreY, int radius, double latitude,
                    double longitude, double heading, std::uint16_t range);
    void SetRouteFlags(bool lateralNav, bool showSecondary);

    bool IsInside(int x, int y) const;
    bool IsLineInside(const DisplayLine& line) const;
    bool Project(MapPoint& point) const;
    // The projected point; (0, 0) and false when the projection fails.
    bool ProjectPoint(double latitude, double longitude, gdi::Point& point) const;

    // Frame texts.
    void DrawRangeRings();
    void DrawMapNotAvailable();
    void DrawRangeChange();
    void DrawCrossTrack(double errorMiles);

    // Symbols.
    void DrawStar(int x, int y, gdi::ColorRef colour);
    void DrawTriangle(int x, int y, gdi::ColorRef colour);
    void DrawVor(int x, int y, gdi::ColorRef colour);
    void DrawCueArrow(int side, int x, int y, gdi::ColorRef colour);
    void DrawLevelOffArc(int y);

    // Option layers: each fills the label table from its database and
    // draws it; the constraints come from the flight plan, one object a call.
    void DrawAirports();
    void DrawWaypoints();
    void DrawVorDme();
    void DrawNdb();
    void DrawConstraints(const MapObjectRecord& object);

    // Tuned navaids, FIX INFO and the FMC's cue objects.
    void DrawTunedNavaids(const NdPointerRecord (&pointers)[2]);
    // The reference's symbol and ident; false when it is not valid or does
    // not project or is outside, so that its links are not drawn.
    bool DrawFixInfoReference(const FixInfoNdArea& reference, gdi::Point& point);
    void DrawFixInfoLink(gdi::Point from, const MapObjectRecord& object);
    void DrawCuePoint(float latitude, float longitude, int side);
    void DrawLevelOff(float latitude, float longitude);
    void DrawIntercept(float latitude, float longitude, bool lateralNav, bool managedVertical);
    void DrawApproachType(int approachType);

    // Legs, turns and holds.
    void DrawRouteLine(const DisplayLine& line, gdi::ColorRef colour);
    void DrawLeg(const DisplayLine& line, int type);
    void DrawCurve(const Curve& curve);
    void DrawTurn(const MapObjectRecord& at, const MapObjectRecord& next);
    // cueData: the nine floats of the hold-entry geometry.
    void DrawHold(const MapObjectRecord& hold, int cueCode, const float (&cueData)[9]);

    // Label table: entries of the current layer, and its draw list.
    int CollectLayer(Layer layer);
    void DrawLabels(int count, Layer layer);

    // Type groups of the flight-plan objects.
    static bool IsTemporary(int type) { return type == 9 || type == 11 || type == 12 || type == 18; }
    static bool IsAlternate(int type) { return type == 26 || type == 27 || type == 30; }
    static bool IsSecondary(int type) { return type >= 35 && type <= 40; }

    // Frame values.
    const MapQueryWindow& GetQueryWindow() const { return m_query; }
    double GetRangeMetres() const { return m_rangeMetres; }
    double GetMapHeading() const { return m_heading; }
    int GetMapCentreX() const { return m_centreX; }
    int GetMapCentreY() const { return m_centreY; }
    int GetRadius() const { return m_radius; }
    std::uint16_t GetRange() const { return m_range; }
    BaseDisplay* GetMapSurface() const { return m_mapSurface; }
    gdi::ColorRef GetRingColour() const;
    int GetTickHalfLength() const { return m_tickHalfLength; }
    int GetTextHeight213() const { return m_textHeight213; }
    int GetRangeChangeCount() const { return m_rangeChangeCount; }
    int GetDrawCount() const { return m_drawCount; }
    bool IsLayerLimitReached() const { return m_layerLimitReached; }
    const MapLabel& GetLabel(int i) const { return m_labels[i]; }
    gdi::Point GetHoldPoint(int i) const { return m_holdPoints[i]; }
    int GetSymbolPen() const { return m_symbolPen; }
    int GetDiamondSize() const { return m_diamond; }
    // True when a text or symbol whose top is at y would reach into the header band.
    bool IsInHeaderBand(int top) const { return top < m_headerBottom; }
    int GetTextHeight160() const { return m_textHeight160; }
    int Scaled(int n) const { return static_cast<int>(n * m_scale); }

protected:
    // A layer's symbol count after each symbol: true, and the map marked
    // partially displayed, once the count reaches the layer limit.
    virtual bool NoteLayerCount(int count);

private:
    void DrawRingTick(int radius, double angleDeg, gdi::ColorRef colour);
    void AddLabel(int& count, const gdi::Point& point, const char* ident, int identSize, bool withSymbol);
    void DrawLabel(MapLabel& label, Layer layer);
    bool IsUnderHeader(const MapLabel& label) const;

    BaseMap m_projection;
    CNavAidManager m_navaids;
    CAirportManager m_airports;
    CFixManager m_fixes;
    int m_clipRect[4] = {0, 0, 0, 0};
    // Bottom of the header band (TO waypoint block, approach type): labels stay below it.
    int m_headerBottom = 0;
    bool m_arcLayout = false;
    bool m_planLayout = false;
    int m_tickHalfLength = 10;
    bool m_clipEnabled = false;
    bool m_showSecondary = false;
    bool m_lateralNav = false;
    int m_centreX = 0;
    int m_centreY = 0;
    int m_radius = 0;
    std::uint16_t m_range = 0;
    int m_textHeight213 = 0;
    int m_textHeight160 = 0;
    MapLabel m_labels[kLabelCount];
    int m_rangeChangeCount = 0;
    KW_Remember m_lastRange;
    MapQueryWindow m_query;
    double m_reference[2] = {0.0, 0.0}; // longitude, latitude
    double m_rangeMetres = 0.0;
    double m_heading = 0.0;
    BaseDisplay* m_mapSurface = nullptr;

    // Symbol sizes in pixels.
    double m_scale = 1.0;
    int m_star = 10;
    int m_starDiagonal = 5;
    int m_triangle = 5;
    int m_vorArm = 8;
    int m_vorCircle = 6;
    int m_diamond = 8;
    int m_levelOffHalfWidth = 125;
    int m_levelOffHeight = 150;
    gdi::Point m_levelOffEnds[2];
    int m_symbolPen = 3;
    int m_levelOffPen = 1;

    // ARC ring labels, computed at the first ARC frame.
    bool m_arcLabelsSet = false;
    gdi::Point m_arcLabelOffsets[3];
    char m_arcLabelTexts[3][4] = {};

    gdi::Point m_holdPoints[4];
    int m_drawCount = 0;
    bool m_layerLimitReached = false;
    char m_approachText[24] = {};
    SdText m_approachItem;
    InterceptSymbol m_intercept;

    // The hold-entry decision, shared by every map for the whole program.
    static bool s_entryDrawn;
    static bool s_entryDirect;
};
