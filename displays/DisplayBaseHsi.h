#pragma once
// The base of the moving map: what every ND page needs besides its compass
// rose. It holds the ND scale and side, the bearing pointers and their text
// blocks with their layout, and the per-frame copy of the FMC's ND area of
// the shared record: the TO-waypoint box, the cross-track error, the FMC cue
// points, the FIX INFO references and the map-object list.
//
// The map-object list is double-buffered between the FMC and the displays
// and shared by every map of the program: the FMC offers one object per step
// with its slot number, which goes into the staging list, and announces a
// finished list by changing its list version, when the staging list is
// copied over the display list. Look-ups only ever read the display list, so
// it changes all at once. The lists live in fixed arrays: nothing is
// allocated in a frame.
#include "cockpit/BaseDisplayItem.h"
#include "core/record/McduFmsExchangeArea.h"
#include "core/record/NdOutputBlock.h"
#include "displays/DisplayNavPointer.h"
#include "displays/DisplayRadioData.h"

#include <cstddef>
#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;

// The map's bearing pointers: its geometry for this frame.
struct MapPointerInput
{
    BaseDisplay* surface = nullptr;
    double heading = 0.0; // degrees
    int outerRadius = 0;
    int innerRadius = 0;
    int centreX = 0;
    int centreY = 0;
    std::uint8_t largeSymbols = 0;
};

class DisplayBaseHsi : public BaseDisplayItem
{
public:
    static constexpr int kListSize = 250;
    static constexpr int kFmcAreaSize = 512;
    static constexpr int kCueDataSize = 36;
    static constexpr double kInvalid = -999.0;

    DisplayBaseHsi();
    ~DisplayBaseHsi() override;

    void RegisterRevisions() override;

    // The shared record, for every instance.
    static void SetRecord(GenericSimSharedMemory* record);
    // Clamped to 0 .. 1.
    void SetScale(double scale);
    double GetNdScale() const { return m_ndScale; }
    // units × scale, truncated toward zero.
    int ScaleLength(int units) const;
    // Lays out the pointers and their text blocks from the ND's top-left pixel corner.
    void Layout(int left, int top);
    // 0 or 1; any other value is ignored.
    void SetSide(int side);
    int GetSide() const { return m_side; }

    // The per-frame copy of the side's ND block and the FMC's ND area; a null
    // record copies nothing.
    void Update(GenericSimSharedMemory* record);

    // Map-object look-ups over the display list; each copies into object and
    // returns 1 when found, else leaves it unchanged and returns 0.
    static int GetObjectCount();
    static std::uint8_t GetObjectAt(int index, MapObjectRecord& object);
    static std::uint8_t FindObjectById(int id, MapObjectRecord& object);
    static std::uint8_t FindObjectByKey(int key, MapObjectRecord& object);
    // The TO box; false (and out unchanged) while the list is empty.
    bool GetToWaypoint(ToWaypointRecord& out) const;

    static std::uint8_t IsLateralNav();
    static std::uint8_t IsManagedVertical();
    static std::uint8_t GetFcuLamp();
    int GetCueCode() const;
    // length bytes of the cue data, at most its 36 bytes.
    void CopyCueData(void* destination, int length) const;

    std::uint8_t IsMapPartial() const { return m_mapPartial; }
    void ClearMapPartial() { m_mapPartial = 0; }
    // 101 symbols or more set the flag and give 1; fewer give 0 and leave it.
    std::uint8_t NoteSymbolCount(int count);

    // The bearing-source text blocks of the map modes.
    void Draw(BaseDisplay* surface);
    // The same from the ROSE VOR and ROSE ILS pointer records of a side.
    void DrawRadioDataVor(BaseDisplay* surface, int side);
    void DrawRadioDataIls(BaseDisplay* surface, int side);
    void DrawPointers(const NavPointerFrame& frame);
    void DrawMapPointers(const MapPointerInput& input);

    // Values of the last Update.
    double GetHeading() const { return m_heading; }
    double GetRawHeading() const { return m_rawHeading; }
    double GetSelectedHeading() const { return m_selectedHeading; }
    double GetTrack() const { return m_track; }
    float GetGroundSpeedKnots() const { return m_groundSpeed; }
    int GetGroundSpeedInvalid() const { return m_groundSpeedInvalid; }
    float GetTrueAirspeedKnots() const { return m_trueAirspeed; }
    int GetTrueAirspeedInvalid() const { return m_trueAirspeedInvalid; }
    static double GetCrossTrackError() { return s_crossTrackError; }
    // FIX INFO reference 1 or 2 (index 0 or 1); null for any other index.
    const FixInfoNdArea* GetFixInfo(int index) const;

    // Kept values of the FMC's top-of-descent calculation: the two display
    // points (record +66592 .. +66596 and +66616 .. +66620) and their flags.
    static float GetDisplayPoint1Second() { return s_displayPoints[1]; }
    static float GetDisplayPoint1First() { return s_displayPoints[0]; }
    static float GetDisplayPoint2Second() { return s_displayPoints[3]; }
    static float GetDisplayPoint2First() { return s_displayPoints[2]; }
    static std::uint8_t GetTopOfDescentFlag() { return s_displayPointFlags[0]; }
    static std::uint8_t GetDisplayPoint2Flag() { return s_displayPointFlags[1]; }

    // The TO box drawn in the top right of the display, and the rose's
    // aircraft symbol at a point.
    void DrawToIdent(BaseDisplay* surface) const;
    void DrawToBearing(BaseDisplay* surface) const;
    void DrawToDistance(BaseDisplay* surface) const;
    void DrawToTime(BaseDisplay* surface) const;
    void DrawAircraftSymbol(BaseDisplay* surface, int x, int y) const;

protected:
    const NdOutputBlock* SideBlock() const;
    void DrawRadioData(BaseDisplay* surface, const NdOutputBlock& block, const NdPointerRecord& first,
                       const NdPointerRecord& second);

    double m_ndScale = 1.0;
    double m_heading = kInvalid;
    double m_rawHeading = 0.0;
    double m_selectedHeading = kInvalid;
    double m_track = kInvalid;
    std::uint8_t m_mapPartial = 0;
    // FMC cue points, degrees; latitude 91 and longitude 181 when there is none.
    float m_levelOffLongitude = 181.0f;
    float m_levelOffLatitude = 91.0f;
    float m_interceptLongitude = 181.0f;
    float m_interceptLatitude = 91.0f;
    float m_cueLatitude = 91.0f;
    float m_cueLongitude = 181.0f;
    int m_cueSide = 2;
    DisplayRadioData m_radioData;
    DisplayNavPointer m_navPointer;
    ToWaypointRecord m_toWaypoint{};
    float m_trueAirspeed = 0.0f; // knots
    int m_trueAirspeedInvalid = 1;
    float m_groundSpeed = 0.0f; // knots
    int m_groundSpeedInvalid = 1;
    int m_side = 0;
    FixInfoNdArea m_fixInfo[2]{};
    std::uint8_t m_fmcArea[kFmcAreaSize]{};
    int m_listVersion = 0;
    MapObjectRecord m_incoming{};

    // Shared by every instance.
    static MapObjectRecord s_displayList[kListSize];
    static MapObjectRecord s_stagingList[kListSize];
    static int s_objectCount;
    static GenericSimSharedMemory* s_record;
    static double s_crossTrackError; // NM
    static std::uint8_t s_lateralNav;
    static std::uint8_t s_managedVertical;
    static std::uint8_t s_fcuLamp;
    static float s_displayPoints[4];            // record +66592, +66596, +66616, +66620
    static std::uint8_t s_displayPointFlags[2]; // record +66600, +66624
};
