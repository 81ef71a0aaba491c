#pragma once
// The FMC data block of one flight plan: the pilot's entries and the results
// that the dual FMC, the route manager, the performance manager, the message
// queues and the pages share. A plain record without operations besides the
// clearing and defaults below; every module reads and writes its fields directly.

#include "core/RunwayRecord.h"
#include "core/record/FmsOutputArea.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct AirportRecord;

struct FmcTextEntry
{
    bool entered;
    bool changed;
    char text[25];
};

struct FmcFlightNumberEntry
{
    bool entered;
    bool changed;
    char text[8];
};

struct FmcIntEntry
{
    bool entered;
    bool changed;
    int value;
};

// One IRS as the FMC receives it.
struct FmcIrsRecord
{
    double latitude;   // degrees
    double longitude;  // degrees
    float trueHeading; // degrees
    float groundSpeed; // m/s
    float trueTrack;   // degrees
    float spare;
    bool positionValid;
    bool nav; // in NAV: its ground speed is valid
    bool trackValid;
    bool align;
};

// One point found by the stored WAYPOINT or NAVAID page.
struct StoredPointRecord
{
    char name[25];        // the database name, cut to 24 characters
    char kindText[4];     // "NDB", "ILS", "VOR", "RNW", "FIX" or "?"
    double frequency;     // NAVAID only: the database frequency / 100
    double elevation;     // NAVAID only
    double figureOfMerit; // NAVAID only, NM
    double latitude;      // degrees
    double longitude;     // degrees
};

// A runway of an airport's runway list, with its database index.
struct FmcRunwayEntry
{
    std::int32_t databaseIndex;
    RunwayRecord runway;
};

// The runway found by the stored RUNWAY page.
struct StoredRunwayRecord
{
    double latitude;  // degrees, threshold
    double longitude; // degrees, threshold
    double course;    // degrees
    double length;    // ft
    char ilsIdent[5];
};

// A pilot entry holding a double, with its entered flag.
struct FmcValueEntry
{
    bool entered;
    double value;
};

struct FmcDoubleEntry
{
    bool entered;
    bool changed;
    double value;
};

// A speed preset of the PERF pages: knots, or Mach in thousandths when above 399.
struct FmcPresetEntry
{
    bool entered;
    int value;
};

// Thrust-reduction, acceleration and engine-out acceleration altitudes with their entered flags.
struct AccelAltitudes
{
    static constexpr double kDefaultAltitude = 457.2; // m, 1500 ft
    bool EngineOutEntered;
    bool ThrRedEntered;
    bool AccAltEntered;
    double ThrRed; // m
    double AccAlt; // m
    double EoAcc;  // m
};

struct FmcQnhEntry
{
    char text[7]; // as typed
    bool entered;
    int value;
};

struct FmcWindEntry
{
    bool entered;
    double direction; // degrees
    double speed;     // m/s, typed in knots
};

// A speed-limit entry of the VERT REV page.
struct FmcSpeedLimitEntry
{
    bool speedEntered;
    double speed; // m/s
    bool altitudeEntered;
    double altitude; // m
};

// A procedure the arrival pages inserted into the plan, by name.
struct FmcInsertedName
{
    bool inserted;
    char name[8];
};

struct PerfPrediction
{
    double targetSpeed; // m/s CAS
    double distance;    // m
    int utc;            // s
};

struct ConstantMachEntry
{
    double mach;
    char start[10];
    char end[10];
    bool machSet;
    bool startSet;
    bool endSet;
};

// The scratchpad message of one MCDU side.
struct FmcMessageSlot
{
    int colour; // 0 white, 1 amber, 2 red, 3 light blue
    bool pending;
    char text[25];
};

// Type I requests of the pages of one side, turned into queued messages.
struct FmcMessageRequest
{
    bool formatError;
    bool entryOutOfRange;
    bool notAllowed;
    bool freeText;
    char text[25];
};

// One line of a WIND page.
struct WindEntry
{
    double direction; // degrees, the direction the wind blows towards
    double speed;     // m/s
    double altitude;  // m
    char text[7];     // the altitude as the page shows it
    bool entered;     // the line holds a wind
    bool second;      // the pilot typed it (drawn large)
};

// The RTA page's request: one waypoint of the plan and the time required there.
struct RtaRequest
{
    bool waypointEntered;
    bool timeEntered;
    bool ettEntered;
    std::int32_t targetTime;       // absolute UTC s
    std::int32_t spare;            // cleared on delete
    std::int32_t ettTime;          // absolute UTC s
    std::int32_t eta;              // predicted UTC at the waypoint, s
    std::int32_t waypointUniqueId; // -1 none
    char rtaText[10];              // "%c%02d:%02d:%02d" as entered; empty after delete
    char ettText[10];
    char waypointText[10];   // the ident as typed
    std::int32_t constraint; // 2 at, 3 at or before, 4 at or after
};
static_assert(sizeof(RtaRequest) == 60, "the RTA request is a 60-byte record");

// A VOR or ADF selection of one side.
struct FmcRadioSelection
{
    bool set;
    bool manual;
    char ident[10];
    int navaidIndex;
    double frequency;     // MHz (kHz for an ADF)
    std::uint16_t course; // degrees; 400 none (a VOR's)
};

// F, S and green-dot speeds of one configuration set, m/s.
struct CharacteristicSpeedSet
{
    double f;
    double s;
    double greenDot;
};

// The departure runway of the DEPARTURE page.
struct FmcDepartureRunway
{
    char name[10];
    double length; // m
    bool valid;
};

// The main dialog's help-text area.
struct FmcHelpText
{
    char text[500];
    bool shown;
};

// The LL XING/INCR/NO entry of the lateral revision page.
struct LatLongCrossingEntry
{
    char startText[5]; // as typed, e.g. "N45"
    int increment;     // whole degrees as typed; 0 none
    int number;        // points inserted
};

// One alternate airport of the ALTERNATE page.
struct AlternateEntry
{
    bool selectable;
    char ident[5];
    std::uint16_t course;   // whole degrees from the destination
    double extraFuel;       // kg
    std::uint16_t distance; // whole NM from the destination
    int airportIndex;       // 0 when empty
    double latitude;        // degrees
    double longitude;       // degrees
    double elevation;       // m
};

// The alternate the ALTERNATE page selected, with the one selected before it.
struct SelectedAlternate
{
    AlternateEntry previous;
    AlternateEntry selected;
    std::uint16_t slot; // 0..6
};

// The performance-interface area at the end of the block.
struct FmcPerformanceArea
{
    int PerformanceStatus; // 0 after initialisation, 5 inactive, -1 after each completed recalculation
    double RunwaySpeed;    // m/s
    double ZfwCopy;        // kg
    double DestinationFob; // kg
    double ThrRed;         // m
    double AccAlt;         // m
    double ApproachSpeed;  // m/s
    bool AboveThrRed;
    bool AboveAccAlt;
    bool Suspend;
};

// One line of the flown-waypoint history.
struct FlownWaypointEntry
{
    char ident[10];
    char time[7];                // "HH:MM" of the sequencing
    double calibratedAirspeed;   // m/s
    double altitude;             // m
    double fuelOnBoard;          // kg
    double wind;                 // m/s along the track, negative for a head wind
    double trueAirspeed;         // m/s
    double staticAirTemperature; // deg C
    double course;               // degrees
    double distanceFlown;        // m
};

// The waypoint last sequenced and the aircraft's state at that moment.
struct FmcOverheadReport
{
    // The plain waypoint record of the navigation library, copied whole; its
    // size is checked where the record is known.
    static constexpr int kRecordSize = 312;
    alignas(8) unsigned char record[kRecordSize];
    int valid; // number of waypoints sequenced; 0 none yet
    char time[12];
    double altitude;             // m
    double staticAirTemperature; // deg C
    double windDirection;        // degrees
    double windSpeed;            // m/s
    double fuelOnBoard;          // kg
    double distanceFlown;        // m
    double referenceAltitude;    // m: the cruise waypoint's target altitude, else the cruise altitude
};

// One line of the STEP ALTS page.
struct StepAltEntry
{
    char Name[10]; // the step's place
    char AltitudeText[6];
    double Altitude; // m
    double Offset;   // m along the track from the place
    bool PositionEntered;
    bool AltitudeEntered;
    bool OffsetEntered;
    bool ShowTime;
    bool ShowDistance;
    bool Descent;
    int StepWaypointId; // unique id of the step pseudo waypoint
    int ReferenceWaypointId;
    std::uint8_t Spare[8];
};

// The optimal step of the STEP ALTS page.
struct FmcOptimalStep
{
    bool notYetComputed;
    bool available;
    double distance; // NM
    int time;
};

// A speed limit in force.
struct FmcSpeedLimit
{
    double Speed;    // m/s CAS
    double Altitude; // m
};

// Holding patterns: the hold's steering data. The in-hold, exit-armed and
// exit-request flags that precede it on the FMGS debug page are the
// sequencing's flags of the block.
struct FmcHoldArea
{
    bool TurnLeft;
    int Circuit;                 // -1 at hold start, +1 at each pass over the fix
    double FixLongitude;         // degrees
    double FixLatitude;          // degrees
    double OutboundEndLongitude; // degrees, the far end of the outbound leg
    double OutboundEndLatitude;  // degrees
    int State;                   // CRouteManager::HoldState
    double InboundCourse;        // degrees
    double OutboundCourse;       // degrees
    double CommandedCourse;      // degrees, the course the hold asks for
};

// FIX INFO: one point of a reference fix found on the plan: the abeam point
// (value = its distance to the fix, m) or a radial crossing (value = the radial, degrees).
struct FixInfoPoint
{
    double value;
    int utc;                 // s
    double distanceToGo;     // m
    double altitude;         // m
    double distanceAlongLeg; // m, of a radial crossing from the start of its leg
    int legStartId;          // unique id of the waypoint that starts the leg
    int legEndId;            // unique id of the waypoint that ends it (abeam)
    int insertedId;
    bool valid;
    int phase;
};

struct FixInfoCrossing
{
    double longitude; // degrees
    double latitude;  // degrees
    double spare;
};

// Search states of the FIX INFO tasks.
enum FixInfoState
{
    FIX_INFO_REQUESTED = 1,
    FIX_INFO_SEARCHING = 2,
    FIX_INFO_FOUND = 3,
    FIX_INFO_NOT_FOUND = 4,
    FIX_INFO_IDLE = 5,
};

// One FIX INFO sub-page: the reference fix, the page's requests and the tasks' results.
struct FixInfoRecord
{
    int ReferenceIndex; // database index; -1000 an airport
    FmcTextEntry ReferenceEntry;
    double ReferenceLatitude;  // degrees
    double ReferenceLongitude; // degrees
    int AbeamState;            // FixInfoState
    int RadialState[3];
    double AbeamLongitude; // degrees
    double AbeamLatitude;  // degrees
    FixInfoCrossing Crossing[3];
    FixInfoPoint Points[4]; // abeam, radials 1 to 3
};

// Equi-time point: one of the two reference places.
struct EtpReference
{
    bool set;
    char ident[10];
    double longitude;            // degrees
    double latitude;             // degrees
    double distanceFromAircraft; // m; -1 not set
    double bearingFromAircraft;  // degrees -180..180; -1 not set
    int eta;                     // s of day, over the reference
    int timeFromAircraft;        // s
    int slot;                    // -1 not in the plan
    int uniqueId;                // -1 none
    bool passed;
    double distanceFromEtp; // m
    double bearingFromEtp;  // degrees -180..180
    int timeViaEtp;         // s of day
};

struct EtpPosition
{
    double longitude; // degrees
    double latitude;  // degrees
};

// The steps of the block-fuel planning (FuelPlanningState).
enum FuelPlanningStates
{
    PLANNING_IDLE = 0,
    PLANNING_START = 1, // requested
    PLANNING_ITERATING = 2,
    PLANNING_FINISHED = 3,
    PLANNING_FAILED = 4,
};

struct FmcSharedData
{
    // 1. Page state and go-around altitudes
    int DisplayedPageId[2];           // page shown on each MCDU side, 0..103
    AccelAltitudes GoAroundAccelAlts; // "GA_THRRED", "GA_ACCALT", "GA_EOACC"

    // 2. PERF APPR entries
    bool LandingConf3;               // "CONFIG_3 ": CONF 3 instead of FULL
    FmcQnhEntry ApproachQnh;         // "QNH_TEXT", "QNH_SET", "QNH_VAL"
    FmcIntEntry ApproachTemperature; // "TEMP_SET", "APP_TEMP" deg C
    FmcWindEntry ApproachWind;       // "MAG_WND_SET", "LND_WND_D", "LND_WND_S"
    double Mda;                      // "MDA"
    double Dh;                       // "DH"

    // 3. PERF CLB, CRZ and DES entries
    FmcDoubleEntry ClimbSpeedEntry; // m/s
    FmcDoubleEntry ClimbMachEntry;
    FmcDoubleEntry CruiseSpeedEntry; // m/s
    FmcDoubleEntry CruiseMachEntry;
    FmcDoubleEntry DescentSpeedEntry; // m/s
    FmcDoubleEntry DescentMachEntry;
    FmcSpeedLimitEntry ClimbSpeedLimitEntry;
    FmcSpeedLimitEntry DescentSpeedLimitEntry;
    FmcPresetEntry PreselectedCruiseSpeed;
    bool DerateD1;
    bool DerateD2;
    FmcPresetEntry PreselectedSpeed; // climb
    double ClimbPredToAltitude;      // m
    double DesPredToAltitude;        // m
    PerfPrediction ClimbPredManaged;
    PerfPrediction ClimbPredSelected;
    PerfPrediction ClimbPredExpedite;
    ConstantMachEntry ConstantMach;

    // 4. PERF TAKE OFF entries
    FmcIntEntry V1;              // "V1F", "V1" kt
    FmcIntEntry Vr;              // "VRF", "VR" kt
    FmcIntEntry V2;              // "V2F", "V2" kt
    FmcIntEntry FlexTemperature; // "FLEXF", "FLEX" deg C
    FmcIntEntry EngOutAccEntry;
    AccelAltitudes TakeOffAccelAlts; // "EOACCF", "THRREDF", "ACCALTF", "THRRED", "ACCALT", "EOACC"
    int TakeOffFlaps;                // 1..4
    char TakeOffFlapsText[10];
    char TakeOffThsText[10];
    bool TakeOffFlapsEntered;
    bool TakeOffThsEntered;
    bool TransitionAltitudeEntered;
    char TakeOffRunwayText[25];

    // 5. Message slots of both MCDU sides
    FmcMessageSlot MessageSlot[2];

    // 6. INIT A entries
    FmcTextEntry CompanyRoute;
    FmcTextEntry FromTo;               // "FROM": the city pair as typed
    FmcFlightNumberEntry FlightNumber; // "FLNBR"
    FmcIntEntry CostIndex;             // "COST_IDX": 0..999
    FmcValueEntry InitLatitude;        // degrees, the IRS alignment position
    FmcValueEntry InitLongitude;       // degrees
    FmcTextEntry CruiseFlightLevel;    // "FLVL": the entry as typed
    bool AlignIrsRequest;
    bool IrsPositionSent;
    double CruiseAltitude;                   // "CRZ_ALT" m
    char ORIG[5];                            // "ORIG"
    char DEST[5];                            // "DEST": the destination airport's ident
    const AirportRecord* OriginAirport;      // null when not found
    const AirportRecord* DestinationAirport; // null when not found
    double OriginElevation;                  // m
    double DestinationElevation;             // m
    int OriginAirportIndex;
    int DestinationAirportIndex;
    bool ElevationsValid; // the origin and destination elevations are used

    // 7. INIT B entries
    FmcValueEntry ZFW;   // "ZFW" t
    FmcValueEntry CG;    // "CG" % MAC
    FmcValueEntry BLOCK; // "BLOCK" t

    // 8. Page work areas the route manager shares
    // DIR TO
    char DirToIdent[25];
    bool DirToIdentSet;
    unsigned DirToRadial; // degrees
    bool DirToDone;       // a direct-to was made; cleared by the ND transfer
    // FIX INFO
    FixInfoRecord FixInfo[2];
    // Alternate route
    char AltnAirportIdent[10];
    int AlternateAirportIndex;   // airport database index; -1 none
    double AltnAirportLatitude;  // degrees
    double AltnAirportLongitude; // degrees
    double AltnAirportElevation; // m
    bool AltnEnabledAsDest;      // the alternate was made the new destination
    bool AltnRouteSelected;      // an alternate route was chosen on the ALTN RTE page
    // NEW DEST revision
    int NewDestAirport; // airport database index; -1 none
    char NewDestIdent[5];
    bool NewDestNotice;
    bool NewDestPending;
    int NewDestSlot;         // first slot after the inserted discontinuity; -1 none
    int NewDestDistance;     // NM; -1 none
    double NewDestLatitude;  // degrees
    double NewDestLongitude; // degrees
    int NewDestDiscontinuityId;
    double NewDestElevation; // m

    // 9. Wind entries: climb, cruise, descent
    WindEntry Winds[3][5];
    int WindCount[3]; // "WND_CLB", "WND_CRZ", "WND_DES"
    int WindHistoryValue;
    int WindChangeCount;

    // 10. Radio selections
    int SelectedNavaid[2];
    FmcRadioSelection VorEntry[2];
    FmcRadioSelection AdfEntry[2];
    int ILS_M_IND; // runway index of the tuned ILS; -1 none
    bool ILS_SET;
    bool ILS_MAN;
    char ILS_ID[10];
    double ILS_FREQ;       // MHz
    int ILS_T_IND;         // take-off runway index; -1 none
    int ILS_L_IND;         // landing runway index; -1 none
    std::uint16_t ILS_CRS; // degrees; 400 none

    // 11. Step table
    StepAltEntry StepAlts[4];
    bool StepLineOpen[4];
    double MaxStepAltitude;  // ft
    double LastStepAltitude; // m
    int MaxFlightLevel;

    // 12. Route-manager state
    // Equi-time point
    EtpReference EtpRefs[2];
    bool EtpInhibit;
    bool EtpValid;
    bool EtpCut;              // a cut of the plan removed the ETP
    int EtpUniqueId;          // of the "(ETP)" waypoint
    EtpPosition EtpLocation;  // of the ETP
    int EtpUtc;               // s of day, the ETP time
    double EtpAlongTrack;     // m, the distance estimate
    double EtpDistance;       // m, from the aircraft
    double EtpBearing;        // degrees -180..180 from the aircraft; -1 no ETP
    int EtpTimeOver;          // s of day, over the ETP; 0 none
    double EtpDistanceToNext; // m, from the ETP to the waypoint after it
    char EtpNextIdent[10];    // the waypoint after the ETP
    bool EtpRefIsAirport;     // the last reference set is an airport
    // Lateral offset
    bool OffsetActive;
    double OffsetValue; // m, positive to the left of the track
    // Message requests of the pages of each side
    FmcMessageRequest MessageRequest[2];
    // Route outputs
    bool NextIsDiscontinuity; // the waypoint after the TO waypoint
    bool StepDeleted;
    bool TakeOffPageFlag;
    bool ApproachPageFlag;
    double TimeToWaypoint;            // s, to the TO waypoint
    double TransitionAltitude;        // m, origin
    double ArrivalTransitionAltitude; // m, destination
    double RouteDistance;             // m
    double DestinationDistance;       // m; -1 with a discontinuity
    double LastSequencedAltitude;     // m
    int RouteSlotTable[250];          // first word of each slot's entry; -1 none
    bool DebugLog;
    // Waypoint sequencing
    static constexpr int kFlownWaypointCapacity = 250;
    bool InHold; // the hold flags are shared with the hold logic
    bool HoldExitArmed;
    bool HoldExitRequest;
    bool WrongWay;                 // within 5000 m of the sequencing distance: the wrong-way test runs
    double DistanceFlown;          // m
    FmcOverheadReport OVHD_REPORT; // the waypoint last sequenced
    int FlownWaypointCount;
    FlownWaypointEntry FlownWaypoints[kFlownWaypointCapacity];
    // The aircraft as the route manager sees it, refreshed from the FMS inputs
    int FmsPhase;            // 0 UNDETERMINED, 1 PREFLIGHT ... 8 DONE
    int CurrentUtc;          // s
    int TakeOffUtc;          // s; planned take-off time, 0 none
    double PresentLatitude;  // degrees
    double PresentLongitude; // degrees
    float GroundSpeed;       // m/s
    FmcIrsRecord IrsData[3];
    float FmsTrack;    // degrees, the track of the first IRS with a valid track
    float HoldAngle;   // degrees 0..360, that IRS's heading
    float FmsTrack360; // degrees 0..360
    bool OnGround;
    double AircraftAltitude;     // m
    double TrueAirspeed;         // m/s
    double StaticAirTemperature; // deg C
    double WindDirection;        // degrees
    double WindSpeed;            // m/s
    std::uint16_t FcuAltitude;   // hundreds of feet

    // 13. Performance outputs
    unsigned SequenceUpdateCounter;
    bool SequenceUpdateArmed;
    bool SequenceUpdateNeeded;
    bool PredictionsUnavailable;
    int RecMaxFlightLevel;  // hundreds of feet
    int OptimumFlightLevel; // hundreds of feet
    double FUEL_NOW;        // kg, fuel on board
    double FUEL_X;          // kg, taxi
    double FUEL_T;          // kg, trip
    double FUEL_R;          // kg, route reserve
    double FUEL_A;          // kg, alternate
    double ExtraFuel;       // kg above what the flight to the destination needs
    double PerfBlockFuel;   // kg
    double FUEL_F;          // kg, final
    double FUEL_B;          // kg, computed block
    double RouteReservePercent;
    double HoldExitFuel;                            // kg; -2 none
    int HoldExitUtc;                                // s
    int TripTime;                                   // HHMM
    int AltnTime;                                   // HHMM
    int FinalTime;                                  // HHMM
    int ExtraTime;                                  // HHMM
    int FuelPlanningState;                          // FuelPlanningStates
    int FuelPlanningSlot;                           // the leg of the current sweep
    int FuelPlanningEnd;                            // slots planned in each sweep
    int FuelPlanningFailures;                       // calls since the planning failed
    int FuelPlanningIterations;                     // sweeps done
    double TripAccumulator;                         // kg, the legs of the current sweep
    bool FuelPlanningInProgress;                    // while set the performance cycle does nothing
    bool ReserveIsPercent;                          // the route reserve follows the trip
    double DestinationEfob;                         // kg, "EOF"
    double ZfwOutput;                               // kg
    double TakeOffWeight;                           // kg
    double LandingWeight;                           // kg
    double GW_NOW;                                  // kg
    double CG_NOW;                                  // % MAC
    CharacteristicSpeedSet CharacteristicSpeeds[3]; // take-off, approach, go-around
    double ThrRedOutput;                            // m
    double AccAltOutput;                            // m
    double Vapp;                                    // m/s; below 0 not computed
    double Vls;                                     // m/s
    double VappConf3;                               // m/s
    double VappFull;                                // m/s
    bool VappEntered;
    FmcSpeedLimit ClimbSpeedLimit;   // in force
    FmcSpeedLimit DescentSpeedLimit; // in force
    double VerticalDeviation;        // m, from the descent path
    bool VerticalDeviationValid;
    EtpPosition DescentMonitorPoint;
    double ManagedClimbSpeed; // m/s TAS at the crossover altitude
    double ManagedClimbMach;
    double ManagedClimbCas;    // m/s
    double ManagedCruiseSpeed; // m/s TAS at the cruise level
    double ManagedCruiseMach;
    double ManagedCruiseCas;    // m/s
    double ManagedDescentSpeed; // m/s
    double ManagedDescentMach;
    double ManagedDescentCas;    // m/s at the descent start altitude
    double PerfCruiseAltitude;   // m
    double PerfStepAltitudes[4]; // m, the step table's altitudes
    double DescentStartAltitude; // m
    char PerfUtcText[6];         // "HH:MM" of the last preflight recalculation
    double TargetTas;            // m/s, the managed speed target for the autoflight
    double TargetMach;
    double TargetCas; // m/s

    // 14. FMS inputs: the FMS output area, copied every unfrozen call
    FmsOutputArea FmsInputs;

    // 15. Handshake bytes and pointers
    bool WaypointSequenced;
    bool ClearSet[2];
    bool ClrAccepted[2];
    bool TodPassed;      // T/D sequenced; cleared by the FMC
    bool IlsDecelPassed; // ILS decel point sequenced; cleared by the FMC
    bool PageRequest;
    bool RunwayReached;
    bool LocaliserCaptured;
    bool SlewArrowRequest[2];
    bool LightHold;
    int ReservedWord;
    FmcHelpText* HelpText;
    int HelpTextState;
    bool RouteToPerformance;
    bool ApproachActivationRequest;
    char ScratchpadText[25];

    // 16. Steering outputs and hold state
    double SteeringCourse; // degrees, the commanded course
    double SteeringCommand;
    FmcHoldArea Hold;

    // 17. Dual FMC working values
    double PoweredTime; // s powered since initialisation (active block)
    FmcDepartureRunway TakeOffRunway;
    bool ResetPagesRequest[2];
    bool FromToChanged[2];
    bool SecActivationAllowed; // secondary block
    // Guidance outputs
    bool NewDestinationEvent; // a new destination was carried out; taken by the phase events

    // 18. MCDU pages: entries and requests of the page framework
    FmcTextEntry AltnRoute;
    FmcTextEntry AltnEntry;
    FmcIntEntry Tropo; // ft
    bool FromToAccepted;
    int ArrivalPageSelector;     // only ever 0
    double CruiseIsaTemperature; // deg C
    bool ArrivalResetRequest[2];
    LatLongCrossingEntry LatLongCrossing;
    bool AltnInserted;
    int AltnState; // 1 none, 2 inserted, 3 selected but not inserted
    std::uint16_t AltnCount;
    std::uint16_t AltnAirportIndex; // slot of the selected alternate, 0..6
    char AltnIdent[5];              // "NONE" after a clear
    AlternateEntry Alternates[7];   // 0..5 listed, 6 the pilot's
    char ActiveDatabasePeriod[18];
    // INIT A work area
    std::uint16_t PendingAltnIndex; // airport index handed to the ALTERNATE page
    char PendingAltnIdent[5];
    char LastOriginIdent[5]; // idents at the last airport check
    char LastDestinationIdent[5];
    int RouteOctant;           // 0..7, the direction of the destination from the INIT position
    int CompanyRouteLoadState; // 1 wait .. 6 loaded
    char CompanyRouteName[13]; // 12 characters
    char LastCompanyRouteName[13];
    // INIT B and FUEL PRED work area
    FmcValueEntry TaxiFuelEntry; // t
    FmcValueEntry TripWind;      // m/s, positive tail wind
    int AltnFlightTime;          // s, destination to alternate
    double AltnFuel;             // t, destination to alternate
    // ALTERNATE page work area; the alternate fuel is AltnFuel
    SelectedAlternate SelectedAltn;
    std::uint16_t PreviousAltnIndex; // slot selected before AltnAirportIndex
    char AltnDestinationIdent[6];
    bool AltnPageInitialised;
    bool AltnCompanyRouteRequest; // an alternate company route is to be loaded
    char AltnCompanyRouteName[24];
    // PERF pages work area
    bool SpeedModeManaged;                 // the FCU speed is managed
    bool ArrivalTransitionAltitudeEntered; // the pilot changed it on PERF APPR
    FmcInsertedName ApprInserted;          // the inserted approach, shown as FINAL
    // Stored-data and monitor pages work area
    FmcTextEntry WPT_ENTRY;
    FmcTextEntry NAVAID_ENTRY;
    FmcTextEntry RWY_ENTRY; // airport ident and runway designator together
    FmcTextEntry RTE_ENTRY; // company-route name
    FmcTextEntry RTE_FROM_TO;
    StoredPointRecord WPT_LIST[4];
    StoredPointRecord NAVAID_LIST[4];
    StoredRunwayRecord RWY_DATA;
    int IRS_SEL;     // 0..2, the IRS shown on the IRS page
    int VertRevSlot; // slot of the waypoint under vertical revision, set by the F-PLN page
    // WIND pages work area: the HISTORY WIND phase; its count is WindHistoryValue
    WindEntry WindHistory[5];
    // RTA page work area
    RtaRequest Rta;
    // FLT PLAN SAVE page work area
    FmcTextEntry SavePlanName;    // the name to save under
    FmcTextEntry SavePlanRequest; // select entry: a save is asked for
    // F-PLN page
    int LatRevSlot;         // slot of the waypoint under lateral revision
    bool TemporaryRevision; // a revision page put a temporary plan into the route; INSERT or ERASE clears it
    // F-PLN line renderer
    int FplnTopSlot;            // slot on the first F-PLN line; -1 from the DIR TO page
    char FromSequencedTime[25]; // time text of the last sequenced waypoint
    double ClbAccelSpeed;       // m/s, at the climb acceleration point
    double DesDecelSpeed;       // m/s, at the descent deceleration point
    double ClbAccelAltitude;    // m
    double DesDecelAltitude;    // m
    // LAT REV FROM and HOLD pages work area; the offset in force is OffsetActive and OffsetValue
    bool OffsetPending;         // an entered offset waits for INSERT or ERASE
    bool OffsetPreviousSaved;   // the active offset it replaces can be restored
    char OffsetText[4];         // the offset as entered: side letter and digits
    char OffsetPreviousText[4]; // the text of the replaced offset
    // STEP ALTS page work area
    FmcOptimalStep OptimalStep; // no writer: both flags stay clear
    // AIRWAYS page work area
    FmcTextEntry AirwayRows[5][3]; // each AIRWAYS line's VIA, its TO and a third entry
    // DEPARTURES and ARRIVAL pages work area: one arrival choice per plan
    int IlsRunwayListIndex; // the tuned runway's place in the DEPARTURES list; -1 none
    FmcTextEntry ApprEntry; // chosen, not yet inserted: entered is the valid byte
    FmcTextEntry ViaEntry;
    FmcTextEntry StarEntry;
    FmcTextEntry TransEntry;
    FmcInsertedName ViaInserted;
    FmcInsertedName StarInserted;
    FmcInsertedName TransInserted;
    FmcRunwayEntry DestinationRunways[10];
    bool NoDestinationRunways;
    int ApproachRunway; // index of the chosen approach in DestinationRunways
    int StarCount;      // STARs listed for the approach; -1 before a read
    int ChosenStar;     // -1 none
    int ChosenVia;      // -1 none

    // 19. Performance area, cleared on its own
    FmcPerformanceArea Perf;
};

static_assert(std::is_trivially_copyable_v<FmcSharedData> && std::is_standard_layout_v<FmcSharedData>,
              "the FMC data block is a plain record");

// Zero the main part of the block (everything but the performance area) and set the six
// take-off and go-around altitudes to their default. The help-text pointer is zeroed too:
// its owner puts it back.
void ClearFmcMainPart(FmcSharedData& block);

// Zero the performance area of the block.
void ClearFmcPerformanceArea(FmcSharedData& block);

// Take-off flaps 1..4 from the first character of the flaps text.
int TakeOffFlapsFromText(const char* text);

// Copy the FMS output area into the block and refresh the route manager's view of the aircraft.
void RefreshFmsInputs(FmcSharedData& block, const FmsOutputArea& inputs);
