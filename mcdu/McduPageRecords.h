#pragma once
// The small records that the MCDU pages hand to the base page's operations.

#include <cstddef>
#include <cstdint>

struct FmcSharedData;
class CNavAidManager;
class CAirportManager;
class CRunwayManager;
class CRouteManager;
class CPerformanceManager;

// The page's copy of this step's scratchpad; the entry parsers read its text
// and leave their results in it.
struct ScratchpadRecord
{
    static constexpr std::size_t kTextSize = 26;

    bool hasText;
    char text[kTextSize];
    double decimalValue;
    int integerValue;
};

// One text for the screen writer.
struct McduTextRecord
{
    static constexpr std::size_t kTextSize = 25;

    char text[kTextSize]; // at most 24 characters are visible
    std::uint8_t colour;  // colour code of the attribute
    bool large;           // large font (data lines)
    int row;              // 0..5
    int column;           // start column 0..23
    bool label;           // the row's label line instead of its data line
    bool optional;        // an empty entry shows dashes instead of boxes
};

// What a page is bound to by the full Initialise.
struct PageBinding
{
    int side;
    bool sec;
    FmcSharedData* fmcData;
    CNavAidManager* navAids;
    CAirportManager* airports;
    CRunwayManager* runways;
    CRouteManager* route;
    CPerformanceManager* performance;
    // The block whose message queue the side's scratchpad shows: the active plan's, also for
    // the SEC copies; none means fmcData.
    FmcSharedData* messageData = nullptr;
};

// Result of the place parsers; the leading byte belongs to the page.
struct PlaceEntry
{
    std::uint8_t pageFlag;
    double bearing;  // degrees
    double distance; // m; negative allowed for P/D
    char placeIdent[10];
};

// Result of the time parser.
struct TimeEntry
{
    int sign; // -1 after "-", +1 after "+", 0 without a sign
    int hours;
    int minutes;
    int seconds;
    int totalSeconds; // always positive; the sign is separate
};

// Entry limits of the aircraft fit, in tonnes (CG in percent).
struct WeightLimits
{
    double zfwMax;
    double zfwMin;
    double fuelMax;
    double fuelMin;
    double cgMax;
    double cgMin;
    double grossWeightMax;
    double grossWeightMin;
    double taxiFuelMax;
    double taxiFuelMin;
    double routeReserveMax; // also bounds the FINAL fuel
    double routeReserveMin;
};

// An altitude constraint as typed and as read.
struct AltitudeConstraintEntry
{
    static constexpr std::size_t kSourceSize = 26;

    char source[kSourceSize]; // the text to parse
    double altitude;          // m
    bool plus;                // began with "+": at or above
    bool minus;               // began with "-": at or below
};

// A waypoint of the route named by its unique id, with the kind of line that shows it.
struct WaypointReference
{
    int uniqueId;
    int kind;
};

// One flight-plan line as the column drawers see it.
struct FplnLineContext
{
    const char* ident;
    int utc;                 // s; 0 none
    int row;                 // data line 0..5
    int legRow;              // row + 1: its label line carries the leg to the next waypoint
    int column;              // start column of the altitude column
    double previousAltitude; // m
    double distanceToNext;   // NM
    int uniqueId;
};
