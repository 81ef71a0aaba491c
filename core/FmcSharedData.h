#pragma once
// The FMC data block of one flight plan: the pilot's entries and the results
// that the route manager, the performance manager and the pages share. A plain
// record; the flight management computer completes it with its own fields.

#include <cstdint>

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
    double latitude;  // degrees
    double longitude; // degrees
    float trueHeading; // degrees
    float groundSpeed; // m/s
    float trueTrack;   // degrees
    float spare;
    bool positionValid;
    bool nav; // in NAV: its ground speed is valid
    bool trackValid;
    bool align;
};

// The main dialog's help-text area.
struct FmcHelpText
{
    char text[500];
    bool shown;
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

struct FmcSharedData
{
    FmcTextEntry CruiseFlightLevel; // "FLVL": the entry as typed
    FmcFlightNumberEntry FlightNumber;
    FmcIntEntry CostIndex; // 0..999

    // Route manager
    int FmsPhase;              // 0 UNDETERMINED, 1 PREFLIGHT ... 8 DONE
    int CurrentUtc;            // s
    int TakeOffUtc;            // s; planned take-off time, 0 none
    double PresentLatitude;    // degrees
    double PresentLongitude;   // degrees
    float GroundSpeed;         // m/s
    FmcIrsRecord IrsData[3];
    float FmsTrack;            // degrees, the track of the first IRS with a valid track
    float HoldAngle;           // degrees 0..360, that IRS's heading
    float FmsTrack360;         // degrees 0..360
    double SteeringCourse;     // degrees, the commanded course
    int OriginAirportIndex;
    int DestinationAirportIndex;
    double DestinationElevation;      // m
    double TransitionAltitude;        // m, origin
    double ArrivalTransitionAltitude; // m, destination
    double CruiseAltitude;            // m
    double LastSequencedAltitude;     // m
    FmcIntEntry V2;                   // kt
    int FuelPlanningState;            // 0 idle, 1 requested, 2 planning, 3 planned, 4 failed
    bool EtpInhibit;
    bool EtpValid;
    bool WaypointSequenced;
    bool NextIsDiscontinuity;
    double RouteDistance;       // m
    double DestinationDistance; // m; -1 with a discontinuity
    double TimeToWaypoint;      // s, to the TO waypoint
    double DistanceFlown;       // m
    int FlownWaypointCount;
    int RouteSlotTable[250];    // first word of each slot's entry; -1 none
    bool OffsetActive;
    bool DebugLog;
    FmcHelpText* HelpText;
    FmcPerformanceArea Perf;

    // Waypoint sequencing
    static constexpr int kFlownWaypointCapacity = 250;
    bool OnGround;
    bool InHold; // the hold flags are shared with the hold logic
    bool HoldExitArmed;
    bool HoldExitRequest;
    bool WrongWay; // within 5000 m of the sequencing distance: the wrong-way test runs
    unsigned SequenceUpdateCounter;
    bool SequenceUpdateArmed;
    bool SequenceUpdateNeeded;
    bool TodPassed;              // T/D sequenced; cleared by the FMC
    bool IlsDecelPassed;         // ILS decel point sequenced; cleared by the FMC
    bool EtpCut;                 // a cut of the plan removed the ETP
    double AircraftAltitude;     // m
    double TrueAirspeed;         // m/s
    double StaticAirTemperature; // deg C
    double WindDirection;        // degrees
    double WindSpeed;            // m/s
    double FUEL_NOW;             // kg, the performance manager's fuel on board
    FmcOverheadReport OVHD_REPORT;
    FlownWaypointEntry FlownWaypoints[kFlownWaypointCapacity];

    // Step-altitude and speed-limit pseudo waypoints
    StepAltEntry StepAlts[4];
    bool StepDeleted;
    std::uint16_t FcuAltitude; // hundreds of feet
    FmcSpeedLimit ClimbSpeedLimit;
    FmcSpeedLimit DescentSpeedLimit;

    // Lateral offsets
    double OffsetValue; // m, positive to the left of the track

    // Holding patterns
    FmcHoldArea Hold;

    // FIX INFO
    FixInfoRecord FixInfo[2];

    // Equi-time point
    EtpReference EtpRefs[2];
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

    // Alternate route
    char AltnAirportIdent[10];
    int AlternateAirportIndex; // airport database index; -1 none
    double AltnAirportLatitude;  // degrees
    double AltnAirportLongitude; // degrees
    double AltnAirportElevation; // m
    bool AltnEnabledAsDest;      // the alternate was made the new destination
    bool AltnRouteSelected;      // an alternate route was chosen on the ALTN RTE page

    // NEW DEST revision
    int NewDestAirport;  // airport database index; -1 none
    char NewDestIdent[5];
    bool NewDestNotice;
    bool NewDestPending;
    int NewDestSlot;     // first slot after the inserted discontinuity; -1 none
    int NewDestDistance; // NM; -1 none
    double NewDestLatitude;  // degrees
    double NewDestLongitude; // degrees
    int NewDestDiscontinuityId;
    double NewDestElevation; // m
    char DEST[5];            // "DEST": the destination airport's ident
    bool ElevationsValid;    // the origin and destination elevations are used
};
