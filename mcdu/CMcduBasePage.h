#pragma once
// The base of every MCDU page: its bindings to the shared record, the FMC data
// block and the managers; its copy of the scratchpad; the line-select tables
// that turn keys into field entries and page links; messages, help texts and
// the log; the screen writer; and the shared renderers, utilities and entry
// parsers that the pages have in common.

#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/KW_ErrorReport.h"
#include "core/KW_Remember.h"
#include "core/LogFileClass.h"
#include "fmc/CMessages.h"
#include "mcdu/McduPageRecords.h"
#include "navdata/CAirportManager.h"
#include "navdata/Terrain.h"

#include <cstddef>
#include <cstdint>
#include <variant>

struct GenericSimSharedMemory;
struct McduScreenBlock;
struct McduCell;
struct RunwayRecord;
struct waypoint;

// The FMC data entry that a line-select key fills; its form decides how it is stored.
using LskEntry = std::variant<std::monostate, FmcTextEntry*, FmcFlightNumberEntry*, FmcIntEntry*,
                              FmcDoubleEntry*, FmcValueEntry*>;

// The list window of one side, as ScrollList computes it.
struct McduScrollRecord
{
    int top;
    int minimum;
    int maximum;
    int rows[6];
};

// Page data shared by every page of both sides.
struct McduPageData
{
    static constexpr int kSideCount = 3;

    int previousPageId;
    int pilotWaypointCounters[4]; // by kind: LL, PBD, PDX, PD
    int scrollIndex[kSideCount];
    McduScrollRecord scroll[kSideCount];
    WeightLimits weightLimits;
    int aircraftFit;
    double weightFactor; // 1.0 for kilograms, 2.204622622 for pounds
    bool baseRevisionRegistered;
};

class CMcduBasePage : public KW_ErrorReport
{
public:
    static constexpr int kSideCount = 3; // captain, first officer, centre
    static constexpr int kRows = 6;
    static constexpr int kEntryKeys = 13; // key codes 0..12
    static constexpr int kLinkKeys = 17;  // key codes 0..16
    static constexpr int kEnableFlags = 34;
    static constexpr int kEntryEnableBase = 17; // entry flag of key k at 17 + k
    static constexpr int kRevisionSize = 250;
    static constexpr int kRouteLineCount = 20;
    static constexpr int kLineSize = 25;
    static constexpr int kHelpTextSize = 500;
    static constexpr int kFormatSize = 1024;
    static constexpr int kReturnPreviousPage = 1; // page result: back to the page shown before

    // Pilot-waypoint kinds of NextPilotWaypointNumber.
    static constexpr int kLatLongWaypoint = 0;
    static constexpr int kPbdWaypoint = 1;
    static constexpr int kPdxWaypoint = 3;
    static constexpr int kPdWaypoint = 4;

    // Field types of the line-select keys.
    enum FieldType
    {
        kFieldNone = 0,
        kFieldText = 1,
        kFieldDisplay = 2,
        kFieldDisplay2 = 3,
        kFieldInteger = 4,
        kFieldSpeed = 5,
        kFieldDecimal = 6,
        kFieldLink = 7,
        kFieldLinkAlways = 8,
        kFieldFlightLevel = 9,
        kFieldOriginDestination = 10,
        kFieldIdent = 11,
        kFieldSelect = 12,
        kFieldBlockFuel = 13,
        kFieldZfw = 14,
        kFieldTemperature = 15,
        kFieldUnsigned = 16,
        kFieldOwn = 17,
    };

    CMcduBasePage();
    CMcduBasePage(const char* sourceRevision, const char* headerRevision);
    virtual ~CMcduBasePage();

    CMcduBasePage(const CMcduBasePage&) = delete;
    CMcduBasePage& operator=(const CMcduBasePage&) = delete;

    // ---- Base page ----
    // Binding: true on success, false with the error text set.
    bool Initialise(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData);
    bool Initialise(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData,
                    CNavAidManager* navAids);
    bool Initialise(GenericSimSharedMemory* record, const PageBinding& binding);

    // The six operations of the page table, in slot order.
    virtual void ShowReturnPrompt();
    virtual void RegisterVersion();
    virtual void ResetPage();
    virtual void InitialisePage();
    virtual void UpdatePage();
    virtual void ComputePageData();

    // Line-select keys.
    int ProcessLskEntryTable(int key, const LskEntry (&entryTable)[kEntryKeys],
                             const int (&linkTable)[kLinkKeys], int pageId);
    // The table's result for a key pressed after a release, else pageId; keyReleased
    // then holds whether no key is pressed now.
    int ProcessPressedLsk(int key, const LskEntry (&entryTable)[kEntryKeys],
                          const int (&linkTable)[kLinkKeys], int pageId, bool& keyReleased);
    // Empties both tables: no entry, no link.
    static void ClearLskTables(LskEntry (&entryTable)[kEntryKeys], int (&linkTable)[kLinkKeys]);
    int ProcessLskEntry(int key, LskEntry entry);
    int ParseFieldEntry(int fieldType, LskEntry entry);
    bool IsKey6LEntryEnabled(int key) const;
    bool IsKey6REntryEnabled(int key) const;

    void SetSide(int side);
    int GetSide() const { return m_side; }
    void SetSecondary();
    bool IsSecondary() const { return m_sec; }
    bool IsInitialised() const { return m_initialised; }
    // The scratchpad's text ("" for none), the page's fields bound first when they are not yet.
    const char* StartUpdate(const char* scratchpad)
    {
        if (!m_initialised)
            InitialisePage();
        return scratchpad != nullptr ? scratchpad : "";
    }

    // Scratchpad.
    void SetScratchpad(const char* text);
    void ClearScratchpad();
    bool IsScratchpadClr() const;
    const ScratchpadRecord& GetScratchpadRecord() const { return m_scratchpad; }

    // Storing the scratchpad into an entry.
    bool UpdateFmcSharedText(FmcTextEntry* entry);
    bool UpdateFmcSharedText(FmcFlightNumberEntry* entry);
    bool UpdateFmcSharedInt(FmcIntEntry* entry);
    bool UpdateFmcSharedInterface(FmcDoubleEntry* entry);
    bool UpdateFmcSharedInterface(FmcValueEntry* entry);

    // Messages of the page's side.
    void ShowFormatError();
    void ShowNotAllowed();
    void SetScratchpadMessage(const char* text);
    void ShowMessage(const char* text, int colour);
    void ResetMessage();
    void ShowNotInDataBase(const char* ident);

    // Lights and flags of the screen block.
    void SetAnnunciator(int word, int value);
    void ClearAnnunciator(int word);
    void SetMcduDisplayFlag(int side, int value);

    static void SetPreviousPageId(int id);
    static int GetPreviousPageId();
    // The process-wide page data (both sides).
    static McduPageData& PageData();

    // Log and help texts.
    void LogMessage(const char* text);
    void LogMessagef(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SendHelpMessage(const char* text);
    void SendHelpMessagef(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // ---- Screen writer ----
    bool SendText(const McduTextRecord& record);
    bool SendTitle(const McduTextRecord& record);
    bool SendTitleAt(int column, const McduTextRecord& record);
    bool SendTitleText(const McduTextRecord& record);
    bool SendArrow(int kind, int colour);
    bool SendLine(int row, bool label, const char* text, int colour);
    bool SendLines(const char (&lines)[12][kLineSize], int colour);
    bool SendLinesColoured(const char (&lines)[12][kLineSize], int labelColour, int dataColour);
    bool ShowEntryOrDefault(FmcTextEntry& entry, McduTextRecord& record, const char* defaultText);
    bool ShowTextEntry(FmcTextEntry& entry, McduTextRecord& record, int width);
    bool ShowIntEntry(const FmcIntEntry& entry, McduTextRecord& record, int width);

    // ---- Shared line renderers ----
    void ShowEraseInsertPrompt();
    void ShowReturnInsertPrompt();
    void ShowReturnAndInsertPrompt();
    void ShowDestinationLabel(int row);
    void ShowFixInfoPrompt();
    void ShowEnableAlternatePrompt();
    void ShowDestinationLine();
    void ShowWaypointEfob(int row, int column, bool label, const WaypointReference& reference);
    void ShowReserveFuelPercent(int row);
    void ShowFinalFuelTime(int row);
    void ShowExtraFuelTime(int row);
    void ShowZfwCg(int row, int column);
    void ShowZfw(int row, int column);
    void ShowCgNow(int row, int column);
    void ShowGrossWeightNow(int row, int column);
    void ShowFlightLevel(int row, int column, double altitude);
    void ShowFlapRetractSpeed(int speedSet);
    void ShowSlatRetractSpeed(int speedSet);
    void ShowGreenDotSpeed(int speedSet);
    void ShowIlsLine(const RunwayRecord& runway, int row);
    void ShowLatLongCrossingField(int row);

    // ---- Page utilities ----
    const char* FormatUtcHhmm(int time);
    const char* FormatUtcHhColonMm(const int* time);
    const char* FormatUtcHhColonMmValue(int time);
    const char* FormatUtcHhMmSs(int time);
    void FormatTimeHhmm(char* buffer, std::size_t size, int time);
    void FormatEtaForDistance(char* buffer, std::size_t size, double distance);

    void ScrollList(int key, int minimum, int count, int visible);
    int UpdateScrollIndex(int key, int minimum, int maximum);
    void ResetScroll();
    void SetScrollIndex(int value);

    void FormatRouteLines(const char* text);
    void ShowRouteLines(int firstRow, int lastRow, int firstLine);

    static int NextPilotWaypointNumber(int kind);
    static void SetPilotWaypointCounters(const int (&numbers)[4]);
    int CreateLatLongWaypoint(int slot, double latitude, double longitude, int type);
    bool CreatePdWaypoint(int slot, const PlaceEntry& place, bool flag);
    bool CreatePbdWaypoint(int slot, int reference, const PlaceEntry& pbd, bool flag);
    bool CreatePlaceWaypoint(int slot, int kind, const char* placeIdent, const PlaceEntry& pbd);

    bool EnterLatLongCrossing(const char* text);

    void AddOriginAndDestination();
    bool NewDestinationEntry(const char* ident);
    void ApplyNewDestination(int argument);
    bool EnableAlternate();
    void ClearAlternate();
    double DistanceFromPresentPosition(double latitude, double longitude) const;
    void SetOriginDestinationTexts();

    double GetMagneticCourse(const char* airportIdent, double trueCourse, double latitude, double longitude);
    static bool IsTemporaryWaypoint(const waypoint& wpt);
    static bool IsPseudoWaypoint(const waypoint& wpt);
    void RequestPerformanceUpdate();

    // ---- Speed and altitude entry ----
    bool GetSpeedOrMachEntry(const ScratchpadRecord& record, double& speed);
    bool GetAltitudeConstraint(AltitudeConstraintEntry& entry);
    bool ParseSpeedAltEntry(const ScratchpadRecord& record, double& speed, AltitudeConstraintEntry& entry);
    bool EnterSpeedAltConstraint(const ScratchpadRecord& record, int slot);
    const char* FormatSpeedOrMach(double speed, double altitude);
    void FormatAltitudeOrFl(char* buffer, std::size_t length, double altitude);
    const char* FormatWaypointAltitude(const WaypointReference& reference);
    const char* FormatWaypointAltitudeWith(const WaypointReference& reference, double transition);
    bool IsAtSameAltitude(const WaypointReference& reference, double altitude);
    void ShowWaypointAltitude(const FplnLineContext& context, const waypoint& wpt);

    // ---- Numeric parsers ----
    // Refusals send the pilot's help text and raise "OUT OF RANGE".
    bool CheckRange(double min, double value, double max);
    bool GetAltitude(const char* text, double& altitude);
    bool GetDecisionHeight(const char* text, double& height);
    bool GetFlightLevel(const char* text, double& altitude);
    bool ReadFlightLevelField(ScratchpadRecord& record);
    void EnterCruiseFlightLevel(const char* text);
    void SetCruiseIsaTemperature();
    bool GetPerfSpeedOrMach(const char* text, int& value);
    bool GetQnh(const char* text, int& qnh);
    bool GetTemp(const char* text, int& temperature);
    bool GetRadial(const char* text, int& radial);
    bool GetWind(const char* text, double& direction, double& speed);
    bool GetTripWind(const char* text, double& component);
    bool GetVapp(const char* text, int& vapp);
    bool GetTime(const char* text, TimeEntry& time);
    bool GetOffset(const char* text, double& offset);
    bool GetDerate(const char* text, bool& d1, bool& d2);

    // ---- Place parsers ----
    // Results of GetEntryType.
    static constexpr int kEntryLatLong = 0;
    static constexpr int kEntryPlaceBearingDistance = 1;
    static constexpr int kEntryName = 2;
    static constexpr int kEntryPlaceBearingPair = 3; // P/B-P/B: the page handles it
    static constexpr int kEntryPlaceDistance = 4;
    static constexpr int kEntryNothing = 5;

    int GetEntryType(const char* text);
    bool GetLatLongEntry(double& latitude, double& longitude, const char* text);
    bool GetLatitude(double& latitude, const char* text);
    bool GetLongitude(double& longitude, const char* text);
    bool GetPbd(PlaceEntry& entry, const char* text);
    bool GetPd(PlaceEntry& entry, const char* text);

    // ---- Scratchpad readers ----
    bool GetUnsignedInteger(const char* text, int& value);
    bool GetIntegerOrZero(const char* text, int& value);
    bool GetSignedInteger(const char* text, int& value);
    bool GetDecimal(const char* text, double& value);
    int GetAirport(const char* ident);
    bool ReadScratchpadInteger(ScratchpadRecord& record);
    bool ReadSpeedField(ScratchpadRecord& record);
    bool ReadDecimalField(ScratchpadRecord& record);
    bool ReadOriginDestinationField(ScratchpadRecord& record);
    bool IsIdentInDataBase(ScratchpadRecord& record);

    // ---- Weight, fuel and CG parsers ----
    double ToDisplayWeight(double weight) const;
    double FromDisplayWeight(double weight) const;
    bool CheckWeightRange(double min, double weight, double max);
    bool GetZfwCgAndZfw(const char* text, double& cg, double& zfw);
    bool GetZfwCg(const char* text, double& cg);
    bool GetZfw(const char* text, double& zfw);
    bool GetBlockFuel(const char* text, double& fuel);
    bool GetTaxiFuel(const char* text, double& fuel);
    bool GetRouteReserve(const char* text, double& reserve);
    bool GetFinalFuel(const char* text, double& fuel);
    bool GetFuelOnBoard(const char* text, int& sensorMode, double& fuel);
    bool GetGrossWeight(const char* text, double& grossWeight);
    bool GetSlashCg(const char* text, double& cg);
    bool GetGrossWeightAndCg(const char* text, double& cg, double& grossWeight);
    bool ReadZfwField(ScratchpadRecord& record);
    bool ReadBlockFuelField(ScratchpadRecord& record);

protected:
    // ---- Base page ----
    GenericSimSharedMemory* m_record = nullptr;
    FmcSharedData* m_fmcData = nullptr;
    ScratchpadRecord m_scratchpad{};
    int m_fieldTypes[kRows][2] = {}; // row, left (0) or right (1)
    CAtmosphere m_atmosphere;
    LogFileClass m_log;
    Terrain m_world;
    KW_Remember m_remember;
    CAirportManager m_airportLookUp;
    double m_magneticVariation = 0.0; // degrees
    CNavAidManager* m_navAids = nullptr;
    CAirportManager* m_airports = nullptr;
    CRunwayManager* m_runways = nullptr;
    CRouteManager* m_route = nullptr;
    CPerformanceManager* m_performance = nullptr;
    bool m_initialised = false;
    LskEntry m_entryTable[kEntryKeys]{};
    int m_linkTable[kLinkKeys] = {};
    bool m_enable[kEnableFlags] = {};
    int m_side = 0;
    bool m_entryHandled = false;
    char m_sourceRevision[kRevisionSize] = {};
    char m_headerRevision[kRevisionSize] = {};
    CMessages m_messages;
    bool m_sec = false;
    int m_routeLineCount = 0;
    char m_routeLines[kRouteLineCount][kLineSize] = {};
    char m_timeText[10] = {};     // UTC formatters; FormatSpeedOrMach shares it
    char m_altitudeText[10] = {}; // FormatWaypointAltitudeWith

    // The side's screen block; null without a record or for a side that has none.
    McduScreenBlock* ScreenBlock() const;

private:
    // ---- Base page ----
    enum BindingDepth
    {
        kRecordAndData,
        kWithNavAids,
        kWithManagers
    };
    bool CheckBinding(GenericSimSharedMemory* record, const PageBinding& binding, BindingDepth depth);
    void BindCommon(GenericSimSharedMemory* record, int side, FmcSharedData* fmcData);
    bool BindMessages(FmcSharedData* messageData = nullptr);

    // ---- Screen writer ----
    bool CheckShared();
    bool WriteTitle(int column, const McduTextRecord& record, std::uint8_t attribute, bool blank,
                    bool terminate);
    void FillEmptyEntry(McduTextRecord& record, int width) const;

    // ---- Shared line renderers ----
    // Writes one text at a row and column of the label or data line.
    bool SendTextAt(int row, int column, const char* text, int colour, bool large, bool label);
    // Speed 0 (F), 1 (S) or 2 (green dot) of a characteristic-speed set, on its row.
    void ShowCharacteristicSpeed(int speedSet, int which);
    // A weight or CG field: the formatted value in cyan, else brackets (SEC) or boxes.
    void ShowWeightField(int row, int column, bool entered, const char* format, double value,
                         const char* brackets, const char* boxes);

    // ---- Numeric parsers ----
    static void RegisterNumericParsersVersion();

    // ---- Place parsers ----
    // One latitude or longitude half with its hemisphere letter first or last.
    bool ReadHemisphereAngle(double& angle, const char* text, char positive, char negative, int degreeDigits,
                             double maxDegrees, const char* help);
    // Help text, log line and "FORMAT ERROR"; false.
    bool RefusePlaceEntry(const char* help, const char* method, const char* text);

    // ---- Scratchpad readers ----
    static void RegisterScratchpadReadersVersion();

    // ---- Weight, fuel and CG parsers ----
    double WeightDisplayFactor() const;
    bool ReadFiniteNumber(const char* text, double& value);
    // "/" and a figure up to figureMax, or a weight within the route-reserve limits.
    bool ReadFigureOrWeight(const char* text, double& value, double figureMax, bool weightTexts);
    bool ReadDecimalWeight(const char* text, double& weight, double minimum, double maximum, const char* aboveHelp,
                           const char* belowHelp);
    // The range test of an entry; the help texts print the entered value and
    // the limit (in the display unit for a weight).
    bool CheckEnteredLimits(double entered, double value, double minimum, double maximum, bool weight,
                            const char* aboveHelp, const char* belowHelp);
    // Help text and "FORMAT ERROR"; false.
    bool RefuseWeightFormat(const char* help);
};
