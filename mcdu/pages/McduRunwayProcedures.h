#pragma once
// What the DEPARTURES and ARRIVAL pages have in common: an airport's runway
// list, the runway waypoint that a chosen runway makes, the procedure-list
// request, the procedure legs put into the temporary plan, the ILS tuning
// of a runway and the list window of 2L-5L.
#include "core/FmcSharedData.h"
#include "flightplan/CFltPlanAccess.h"

class CMcduBasePage;
class CRouteManager;
class CRunwayManager;
struct waypoint;

namespace McduRunwayProcedures {

constexpr int kMaxRunways = 10;

// The airport's runways, at most ten, each with its record; a record that cannot
// be read keeps what its entry had and is logged through the page.
int ReadRunwayList(const CRunwayManager* runways, const char* airport, FmcRunwayEntry (&list)[kMaxRunways],
                   CMcduBasePage& page);

// The designator without blanks.
void CompactDesignator(char* out, int size, const char* designator);

// The runway as the plan's start or end: airport ident and designator (9 characters),
// the threshold and the far end at the runway length along its course.
waypoint MakeRunwayWayPoint(const char* airport, int airportIndex, const RunwayRecord& runway);

// A list request for the airport and the runway text (blanks removed).
void FillProcedureRequest(ProcedureList& request, const char* path, const char* airport, const char* runway);

// Cuts the temporary legs of the type (TEMP_SID or TEMP_STAR), and the discontinuity
// that their insertion put after them when one stands before them too.
void CutTemporaryLegs(CRouteManager& route, int type);

// The procedure of the last list put into the plan as temporary legs, after the
// temporary legs of the one chosen before are cut, so the plan holds one; a
// failed insertion leaves no leg of it. False with the reader's error text.
bool ChooseProcedure(CFltPlanAccess& access, int index, CRouteManager& route, bool star);

// Tunes the ILS of the runway: the take-off runway for a departure, else the landing runway.
void TuneRunwayIls(FmcSharedData& block, const FmcRunwayEntry& entry, double magneticCourse, bool takeOff);

// The list index shown on the line of the key (first line firstKey, visible lines
// from there) in the side's list window; -1 when that line shows no entry.
int ListIndexOfKey(const CMcduBasePage& page, int key, int firstKey, int visible, int count);

} // namespace McduRunwayProcedures
