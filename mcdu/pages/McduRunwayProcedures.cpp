/*
 * Provides the runway and procedure work behind the MCDU pages: reading an airport's runways,
 * building a waypoint or a procedure request, exchanging the temporary SID or STAR, setting the
 * ILS fields and turning a line key into a list index. The functions keep no state of their own;
 * results go back to the caller or into the list, request, route or shared block passed in.
 * ChooseProcedure relies on CutTemporaryLegs both before an insertion and after a failed one.
 */
#include "mcdu/pages/McduRunwayProcedures.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"
#include "navdata/CRunwayManager.h"

namespace McduRunwayProcedures {

int ReadRunwayList(const CRunwayManager* runways, const char* airport, FmcRunwayEntry (&list)[kMaxRunways],
                   CMcduBasePage& page)
{
    if (runways == nullptr || airport == nullptr || airport[0] == '\0')
        return 0;
    char ident[5];
    CopyTextN(ident, airport, 4);
    int indices[kMaxRunways];
    int count = runways->FindRunwaysOfAirport(ident, indices, kMaxRunways);
    // A negative result counts as no runways, and the upper limit keeps the loop inside indices
    // and list.
    if (count < 0)
        count = 0;
    if (count > kMaxRunways)
        count = kMaxRunways;
    for (int i = 0; i < count; ++i) {
        RunwayRecord runway{};
        if (!runways->GetRunway(indices[i], &runway)) {
            page.LogMessage("CDeparturePage::GetRunways -> Unable to acquire runway");
            continue;
        }
        list[i].databaseIndex = indices[i];
        list[i].runway = runway;
    }
    return count;
}

void CompactDesignator(char* out, int size, const char* designator)
{
    BoundedCopy(out, designator != nullptr ? designator : "", size);
    RemoveSpaces(out);
}

waypoint MakeRunwayWayPoint(const char* airport, int airportIndex, const RunwayRecord& runway)
{
    char designator[sizeof runway.runway + 1];
    CompactDesignator(designator, static_cast<int>(sizeof designator), runway.runway);
    char ident[sizeof runway.airport];
    BoundedCopy(ident, airport != nullptr ? airport : "", static_cast<int>(sizeof ident));

    waypoint record{};
    char name[24];
    // LFBO and 14R give the ident LFBO14R; the designator's spaces are already gone.
    BoundedFormat(name, static_cast<int>(sizeof name), "%s%s", ident, designator);
    CopyTextN(record.ident, name, 9);
    record.databaseIndex = airportIndex;
    record.type = RUNWAY_WAYPOINT;
    record.latitude = record.baseLatitude = runway.thresholdLatitude;
    record.longitude = record.baseLongitude = runway.thresholdLongitude;
    record.courseToNext = runway.heading;
    // GeoPoint takes the longitude first. If the far end cannot be computed, neither runway point
    // is filled in.
    const GeoPoint threshold{runway.thresholdLongitude, runway.thresholdLatitude};
    GeoPoint farEnd{};
    if (DestinationPoint(threshold, runway.heading, runway.length, farEnd)) {
        record.block.runway.threshold = threshold;
        record.block.runway.farEnd = farEnd;
    }
    return record;
}

void FillProcedureRequest(ProcedureList& request, const char* path, const char* airport, const char* runway)
{
    // The request is cleared before the texts are copied, so none of them may point into it.
    request = ProcedureList{};
    BoundedCopy(request.path, path != nullptr ? path : "", static_cast<int>(sizeof request.path));
    CopyTextN(request.airport, airport != nullptr ? airport : "", 4); // an ICAO ident
    CompactDesignator(request.runway, static_cast<int>(sizeof request.runway), runway);
    request.capacity = ProcedureList::kMaxNames;
    request.count = -1;
}

void CutTemporaryLegs(CRouteManager& route, int type)
{
    if (type != TEMP_STAR_WAYPOINT && type != TEMP_SID_WAYPOINT)
        return;
    int first = -1;
    int last = -1;
    waypoint w{};
    for (int slot = 0; slot < route.GetNumberOfWayPoints(); ++slot)
        if (route.GetWayPointData(slot, &w) && w.type == type) {
            if (first < 0)
                first = slot;
            last = slot;
        }
    if (first < 0)
        return;
    waypoint before{};
    waypoint after{};
    // Legs in slots 5 to 7 between discontinuities in 4 and 8 would leave those two side by side.
    // This has to be found before the erase, because slots shift: the one from 8 then stands in
    // slot 5, which is first, and is deleted there.
    const bool doubled = first > 0 && route.GetWayPointData(first - 1, &before) &&
                         before.type == DISC_WAYPOINT && route.GetWayPointData(last + 1, &after) &&
                         after.type == DISC_WAYPOINT;
    if (type == TEMP_STAR_WAYPOINT)
        route.EraseTemporaryStar();
    else
        route.EraseTempSid();
    if (doubled)
        route.DeleteWayPoint(first);
    route.UpdateAllWayPoints();
}

bool ChooseProcedure(CFltPlanAccess& access, int index, CRouteManager& route, bool star)
{
    const int temporary = star ? TEMP_STAR_WAYPOINT : TEMP_SID_WAYPOINT;
    // An earlier choice goes first, so it does not remain beside the new one. If the insertion
    // fails, the second cut removes legs it may have left; the earlier choice is not restored.
    CutTemporaryLegs(route, temporary);
    const bool inserted = star ? access.InsertStar(index, &route) : access.InsertSid(index, &route);
    if (!inserted)
        CutTemporaryLegs(route, temporary);
    // Needed here as well, since CutTemporaryLegs returns without an update when it finds no legs.
    route.UpdateAllWayPoints();
    return inserted;
}

void TuneRunwayIls(FmcSharedData& block, const FmcRunwayEntry& entry, double magneticCourse, bool takeOff)
{
    block.ILS_M_IND = entry.databaseIndex;
    block.ILS_T_IND = takeOff ? entry.databaseIndex : -1;
    block.ILS_L_IND = takeOff ? -1 : entry.databaseIndex;
    block.ILS_SET = true;
    block.ILS_MAN = false;
    BoundedCopy(block.ILS_ID, entry.runway.ilsIdent, static_cast<int>(sizeof block.ILS_ID));
    block.ILS_FREQ = entry.runway.ilsFrequency;
    // Adding 0.5 before the fraction is cut off rounds the course: 86.7 becomes 87. The range test
    // keeps the cast defined; NaN fails it and gives 0.
    const double course = magneticCourse + 0.5;
    block.ILS_CRS = static_cast<std::uint16_t>(course >= 0.0 && course < 65536.0 ? course : 0.0);
}

int ListIndexOfKey(const CMcduBasePage& page, int key, int firstKey, int visible, int count)
{
    const int line = key - firstKey;
    const int side = page.GetSide();
    if (line < 0 || line >= visible || side < 0 || side >= McduPageData::kSideCount)
        return -1;
    // rows holds the list index shown on each line, and visible must not exceed its size. With
    // firstKey 2, key 4 reads rows[2]; a 7 there is returned when count is 9 but gives -1 when
    // count is 5.
    const int index = CMcduBasePage::PageData().scroll[side].rows[line];
    return index >= 0 && index < count ? index : -1;
}

} // namespace McduRunwayProcedures
