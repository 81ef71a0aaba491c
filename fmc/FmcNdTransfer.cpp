// The navigation displays' view of the flight plans: the TO box, one waypoint
// record per two calls taken in turn from the active and secondary plans, the
// cross-track error, the level-off, descent-end and descent-monitor points, the
// hold entry state, the DIR TO flag and the F-PLN and SEC page state of each MCDU.
#include "fmc/CDualFmc.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {

// Latitude ends at 90 and longitude at 180, so 91 and 181 cannot be taken for a real place and
// mark a point that does not exist.
constexpr double kNoLatitude = 91.0;
constexpr double kNoLongitude = 181.0;
constexpr double kCrossTrackRange = 350000.0; // m
constexpr unsigned kDirToHoldCalls = 50;
constexpr int kSecFplnPage = 78;
constexpr int kFirstSecPage = 76;
constexpr int kLastSecPage = 103;
constexpr int kNoLevelOff = 2;
constexpr int kNotInHold = 8;

// Codes of the secondary plan's records.
constexpr int kSecFirst = 35;
constexpr int kSecOther = 36;
constexpr int kSecLast = 37;
constexpr int kSecHold = 38;
constexpr int kSecPseudo = 39;
constexpr int kSecEndRunway = 40;

// Constraint values past the named ones that the record may carry.
constexpr int kTimeOnly = 12;
constexpr int kTimeAbove = 13;
constexpr int kTimeBelow = 15;

bool IsHoldType(int type)
{
    return type == HOLD_WAYPOINT || type == TEMP_HOLD_WAYPOINT;
}

// Place is tested before type, and last before first: a plan of one record gets 37, and a hold or
// end runway in the first or last slot does not show its own code.
int SecondaryCode(int type, bool first, bool last)
{
    if (last)
        return kSecLast;
    if (first)
        return kSecFirst;
    if (IsHoldType(type))
        return kSecHold;
    switch (type) {
    case TOD_WAYPOINT:
    case TOC_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case TEMP_DECCEL_WAYPOINT:
    case HOLD_FIX_WAYPOINT:
    case DES_DECCEL_WAYPOINT:
    case CLB_ACCELL_WAYPOINT:
    case ETP_WAYPOINT:
    case SPEED_LIMIT_WAYPOINT:
        return kSecPseudo;
    case END_RWY_WAYPOINT:
        return kSecEndRunway;
    default:
        return kSecOther;
    }
}

// A whole non-negative value for a 16-bit field, bounded to the field's range.
std::uint16_t Whole16(double x)
{
    // The clamp comes before the cast because a floating value outside the target range has no
    // defined conversion. The fraction is dropped: 359.9 gives 359, -3 gives 0 and 70000 gives
    // 65535.
    return static_cast<std::uint16_t>(Clamp(0.0, x, 65535.0));
}

template <std::size_t N> void CopyText(char (&dst)[N], const char* src)
{
    BoundedCopy(dst, src, static_cast<int>(N));
}

// Discontinuities and route ends are markers kept at no real position: the leg
// ahead of one has no TO waypoint to give a bearing, distance or time for.
bool HoldsNoPlace(int type)
{
    return type == DISC_WAYPOINT || type == END_OF_ROUTE_WAYPOINT;
}

// A box without a TO waypoint: an empty ident, which the ND takes for none, and
// no figures left from the waypoint before.
void ClearToBox(ToWaypointRecord& box)
{
    box.uniqueId = 0;
    std::memset(box.ident, 0, sizeof box.ident);
    box.fromLegCourse = 0;
    box.distance = 0;
    std::memset(box.timeText, 0, sizeof box.timeText);
    std::memset(box.altitudeText, 0, sizeof box.altitudeText);
    std::memset(box.speedText, 0, sizeof box.speedText);
}

} // namespace

// The altitude is in metres. Above the transition altitude the feet are rounded and then cut to
// hundreds, so 9990 ft reads FL099, not FL100. The marker is the first character in both forms,
// which lets SendNdWaypointRecord overwrite it afterwards.
void CDualFmc::FormatAltitudeText(char* dst, int size, char marker, double altitude) const
{
    // With autopilotMode12 at zero, '+' becomes '^', '-' becomes '&' and anything else, the blank
    // passed for the TO box included, becomes '!'.
    if (m_activeData.FmsInputs.autopilotMode12 == 0) {
        switch (marker) {
        case '+':
            marker = '^';
            break;
        case '-':
            marker = '&';
            break;
        default:
            marker = '!';
            break;
        }
    }
    if (altitude > m_activeData.TransitionAltitude)
        BoundedFormat(dst, size, "%cFL%03d", marker,
                      static_cast<int>((altitude * Units::kFeetPerMetreLegacy + 0.5) / 100.0));
    else
        BoundedFormat(dst, size, "%c% 5d", marker,
                      static_cast<int>(altitude * Units::kFeetPerMetreLegacy + 0.5));
}

// One number carries two units: above 1 it is metres per second, shown as rounded knots; otherwise
// it is a Mach number with its digits cut, so 0.785 reads .78. Exactly zero means no speed and
// gives dashes without a marker.
void CDualFmc::FormatSpeedText(char* dst, int size, double speed) const
{
    const char marker = m_activeData.FmsInputs.managedSpeedSelected != 0 ? ' ' : '!';
    if (speed == 0.0)
        BoundedCopy(dst, "---", size);
    else if (speed > 1.0)
        BoundedFormat(dst, size, "%c%03d", marker, static_cast<int>(speed * Units::kKnotsPerMpsLegacy + 0.5));
    else
        BoundedFormat(dst, size, "%c.%2d", marker, static_cast<int>(speed * 100.0));
}

// The phase picks which outputs are refreshed besides the TO box and the waypoint record; the
// others keep their last values. SequenceActivePlanTo passes 10 and so takes the default branch,
// which leaves out the hold state, level-off point, monitor point and secondary page flags.
void CDualFmc::FmsToHsi(int phase)
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    SendToBox();

    const int activeCount = m_activeRoute.GetNumberOfWayPoints();
    const int secondaryCount = m_secondaryRoute.GetNumberOfWayPoints();
    const int total = activeCount + secondaryCount;
    // The hold count alternates between 0 and 1, so the index advances on every second call. The
    // limit comes from the present counts: when a plan shrinks below the index, the next advance
    // starts again at 0.
    if (m_roundRobinHoldCount < 1) {
        ++m_roundRobinHoldCount;
    } else {
        m_roundRobinHoldCount = 0;
        if (++m_roundRobinIndex > total)
            m_roundRobinIndex = 0;
    }
    m_transferIndex = m_roundRobinIndex;
    // Route changes are counted only while index 0 is sent. Records from index 1 onwards therefore
    // carry the version of the record 0 before them, even if the route changes in between.
    if (m_transferIndex == 0 && m_activeRoute.GetSweepCount() != m_lastRouteVersion) {
        m_lastRouteVersion = m_activeRoute.GetSweepCount();
        ++out.routeChangeCounter;
    }
    out.ndWaypointCount = static_cast<std::uint16_t>(total);
    SendNdWaypointRecord(m_transferIndex, activeCount, secondaryCount);

    // The performance manager computes no display points: they stay 0.
    out.displayPoint1[0] = 0.0f;
    out.displayPoint1[1] = 0.0f;
    out.displayPoint1Flag = 0;
    out.displayPoint2[0] = 0.0f;
    out.displayPoint2[1] = 0.0f;
    out.displayPoint2Flag = 0;

    switch (phase) {
    case 0:
    case 1:
        SendCrossTrackError();
        SendFplnTopWaypoints();
        SendDirToUpdate();
        SendHoldState();
        SendLevelOffPoint();
        SendSecPageFlag(0);
        break;
    case 2:
    case 3:
    case 4:
        SendDescentEndPoint();
        SendIlsApproachFlag();
        SendDescentMonitorPoint();
        SendSecPageFlag(1);
        break;
    default:
        SendCrossTrackError();
        SendFplnTopWaypoints();
        SendDirToUpdate();
        SendDescentEndPoint();
        SendIlsApproachFlag();
        break;
    }
}

// Slot 0 is the FROM waypoint and slot 1 the TO waypoint. Unless both exist the box keeps what it
// had; a marker in slot 1 clears it instead.
void CDualFmc::SendToBox()
{
    waypoint to{};
    waypoint from{};
    if (!m_activeRoute.GetWayPointData(1, &to) || !m_activeRoute.GetWayPointData(0, &from))
        return;
    McduFmsExchangeArea& out = m_record->mcduFms;
    if (HoldsNoPlace(to.type)) {
        ClearToBox(out.toWaypoint);
        return;
    }
    // The variation is the FROM waypoint's because the course shown is that of the leg leaving it.
    // Without the object it counts as 0.
    const CWayPoint* fromObject = m_activeRoute.AcquireWayPoint(from.uniqueId);
    const double magVar = fromObject != nullptr ? fromObject->GetMagVar() : 0.0;
    const bool trueReference = m_activeData.FmsInputs.trueReference != 0;

    CopyText(out.toWaypoint.ident, to.ident);
    char time[sizeof to.predictedTimeText + 1];
    BoundedCopy(time, to.predictedTimeText, sizeof time);
    CopyText(out.toWaypoint.timeText, time);
    out.toWaypoint.trueReference = m_activeData.FmsInputs.trueReference;
    // Subtracting the variation can go below zero: course 5 with variation 8 gives -3. It has to
    // be wrapped to 357 first, since Whole16 would turn it into 0.
    const double course = trueReference ? from.courseToNext : Wrap360(from.courseToNext - magVar);
    out.toWaypoint.fromLegCourse = Whole16(course);
    out.toWaypoint.uniqueId = to.uniqueId;
    // Tenths of a nautical mile, cut to a whole number: 12.57 NM is sent as 125.
    out.toWaypoint.distance =
        Whole16(m_activeRoute.GetDistanceToNextWayPoint() * 10.0 * Units::kNmPerMetreLegacy);
    FormatAltitudeText(out.toWaypoint.altitudeText, sizeof out.toWaypoint.altitudeText, ' ', to.targetAltitude);
    FormatSpeedText(out.toWaypoint.speedText, sizeof out.toWaypoint.speedText, to.targetSpeed);
}

// Indices run through the active plan and go on into the secondary: with 12 active waypoints,
// index 14 is secondary slot 2. If the slot holds no waypoint, the previous record stays, with
// just its route version renewed.
void CDualFmc::SendNdWaypointRecord(int index, int activeCount, int secondaryCount)
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    NdWaypointTransfer& nd = out.ndWaypoint;
    out.ndRecordRouteVersion = out.routeChangeCounter;

    const bool secondary = index >= activeCount;
    CRouteManager& route = secondary ? m_secondaryRoute : m_activeRoute;
    const int slot = secondary ? index - activeCount : index;
    waypoint w{};
    if (!route.GetWayPointData(slot, &w))
        return;
    if (!secondary) {
        waypoint copy = w;
        copy.slot = static_cast<std::uint16_t>(index);
        static_assert(sizeof copy <= sizeof m_record->options.ndWaypointRecord);
        std::memcpy(m_record->options.ndWaypointRecord, &copy, sizeof copy);
    }

    nd.transferIndex = static_cast<std::uint16_t>(index);
    CopyText(nd.ident, w.ident);
    nd.latitude = static_cast<float>(w.latitude);
    nd.longitude = static_cast<float>(w.longitude);
    nd.baseLatitude = static_cast<float>(w.baseLatitude);
    nd.baseLongitude = static_cast<float>(w.baseLongitude);
    nd.offsetFlag = secondary ? 0 : w.offset;
    nd.turnRadius = static_cast<float>(w.turnRadius);
    const GeoPoint turn[3] = {w.turnStart, w.turnCentre, w.turnEnd};
    for (int i = 0; i < 3; ++i) {
        nd.turnPoints[2 * i] = static_cast<float>(turn[i].longitude);
        nd.turnPoints[2 * i + 1] = static_cast<float>(turn[i].latitude);
    }
    nd.turnSide = w.turnSide;
    nd.courseToNext = Whole16(w.courseToNext);
    // The low 16 bits of the whole metres.
    const double metres = Clamp(0.0, w.cumulativeDistance, 4.0e9);
    // The upper limit above keeps the value inside 32 unsigned bits for the cast. 100000 m is sent
    // as 34464, so a reader has to allow for wraps at 65536 m.
    nd.cumulativeDistance = static_cast<std::uint16_t>(static_cast<std::uint32_t>(metres) & 0xffffu);
    nd.uniqueId = w.uniqueId;

    // displayBlock serves both layouts and is not cleared for other types, so it may still hold an
    // earlier record's bytes.
    const auto copyRunway = [&nd, &w] {
        static_assert(sizeof w.block.runway <= sizeof nd.displayBlock);
        std::memcpy(nd.displayBlock, &w.block.runway, sizeof w.block.runway);
    };
    const auto copyHold = [&nd, &w] {
        static_assert(sizeof w.block.hold <= sizeof nd.displayBlock);
        std::memcpy(nd.displayBlock, &w.block.hold, sizeof w.block.hold);
    };
    if (secondary) {
        // The block is chosen by w.type, not by the code sent: an end runway in the last slot goes
        // out as 37 but still brings its runway data.
        nd.typeCode = SecondaryCode(w.type, slot == 0, slot == secondaryCount - 1);
        if (IsHoldType(w.type))
            copyHold();
        else if (w.type == END_RWY_WAYPOINT)
            copyRunway();
    } else {
        // For step climbs and descents turnSide is reused for the climb or descent mode, replacing
        // the value set above, so this has to follow the general copy.
        nd.typeCode = w.type;
        if (IsHoldType(w.type))
            copyHold();
        else if (w.type == RUNWAY_WAYPOINT || w.type == END_RWY_WAYPOINT)
            copyRunway();
        else if (w.type == STEP_CLIMB_WAYPOINT)
            nd.turnSide = m_activeData.FmsInputs.climbModeShown;
        else if (w.type == STEP_DESCENT_WAYPOINT)
            nd.turnSide = m_activeData.FmsInputs.descentModeShown;
    }

    char time[sizeof w.predictedTimeText + 1];
    BoundedCopy(time, w.predictedTimeText, sizeof time);
    BoundedFormat(nd.timeText, sizeof nd.timeText, "#%s", time);
    // Emptied first because the return on a missing object and some constraint cases write neither
    // text, and the previous waypoint's would otherwise remain.
    nd.altitudeText[0] = '\0';
    nd.speedText[0] = '\0';

    const CWayPoint* object = route.AcquireWayPoint(w.uniqueId);
    if (object == nullptr)
        return;
    const int constraint = w.constraint;
    char marker = ' ';
    if (constraint == ABOVE_ALT || constraint == SPD_ABOVE_ALT || constraint == kTimeAbove)
        marker = '+';
    else if (constraint == BELOW_ALT || constraint == SPD_BELOW_ALT || constraint == kTimeBelow)
        marker = '-';
    const auto altitudeText = [&] {
        FormatAltitudeText(nd.altitudeText, sizeof nd.altitudeText, marker, object->GetAltConstraint());
    };
    // The first character of a constraint that cannot be met or is ignored tells its kind.
    const auto kindMark = [&](const char* marks) {
        // For unable and ignored constraints w.constraint no longer says whether the limit was
        // above, at or below, so the saved constraint is asked. marks lists the characters in that
        // order.
        switch (object->GetSavedConstraint()) {
        case ABOVE_ALT:
        case SPD_ABOVE_ALT:
            nd.altitudeText[0] = marks[0];
            break;
        case AT_ALT:
        case SPD_AT_ALT:
            nd.altitudeText[0] = marks[1];
            break;
        case BELOW_ALT:
        case SPD_BELOW_ALT:
            nd.altitudeText[0] = marks[2];
            break;
        default:
            break;
        }
    };
    switch (constraint) {
    case ABOVE_ALT:
    case AT_ALT:
    case BELOW_ALT:
        altitudeText();
        break;
    case SPD_ABOVE_ALT:
    case SPD_AT_ALT:
    case SPD_BELOW_ALT:
        altitudeText();
        FormatSpeedText(nd.speedText, sizeof nd.speedText, w.targetSpeed);
        break;
    case SPD_CSTR:
        FormatSpeedText(nd.speedText, sizeof nd.speedText, w.targetSpeed);
        break;
    // kindMark must follow altitudeText, which writes the first character itself. An unable
    // constraint saved as SPD_AT_ALT ends up with ';' there.
    case CSTR_UNABLE:
        altitudeText();
        kindMark(":;~");
        break;
    case CSTR_IGNORE:
        altitudeText();
        kindMark("^!&");
        break;
    case kTimeOnly:
        CopyText(nd.timeText, time);
        break;
    case kTimeAbove:
    case kTimeAbove + 1:
    case kTimeBelow:
        altitudeText();
        CopyText(nd.timeText, time);
        break;
    default:
        break;
    }
}

// The error is the side opposite the steering angle over the distance to go: 2 degrees at 10000 m
// gives about 349 m. Beyond 350 km the last value is left standing; within it, a hold forces 0.
void CDualFmc::SendCrossTrackError()
{
    const double d = m_activeRoute.GetDistanceToNextWayPoint();
    if (d > kCrossTrackRange)
        return;
    McduFmsExchangeArea& out = m_record->mcduFms;
    if (m_activeRoute.IsHoldActive())
        out.crossTrackError = 0.0f;
    else
        out.crossTrackError = static_cast<float>(std::tan(m_steeringCommand * MathConstants::kDegToRad) * d);
}

// One MCDU can refer to the secondary plan while the other stays on the active one. Both MCDU
// managers are dereferenced here, so they must exist before this runs.
void CDualFmc::SendFplnTopWaypoints()
{
    for (int side = 0; side < 2; ++side) {
        CRouteManager& route = m_mcdu[side]->GetCurrentPageId() == kSecFplnPage ? m_secondaryRoute : m_activeRoute;
        m_record->mcduFms.planReference[side] = route.GetSideWayPointId(side);
    }
}

// While the flag is 0 the deadline moves along with the counter; once the flag is set, the
// deadline stands still. If the last call with 0 was at count 1000, the flag drops at the first
// call past 1050. The copy is written last so that it shows the drop in the same call.
void CDualFmc::SendDirToUpdate()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    if (out.dirToUpdate == 0) {
        m_dirToHoldUntil = m_updateCounter + kDirToHoldCalls;
    } else {
        m_log.WriteLine("CDualFmc::SendDirToUpdate->Sending Direct To Update Flag");
        if (m_updateCounter > m_dirToHoldUntil) {
            m_activeData.DirToDone = false;
            out.dirToUpdate = 0;
        }
    }
    out.dirToUpdateCopy = out.dirToUpdate;
}

void CDualFmc::SendHoldState()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    if (!m_activeRoute.IsHoldActive()) {
        out.holdState = kNotInHold;
        return;
    }
    // Entry points are copied for these two entries alone; in other states the record keeps
    // earlier points, so holdState has to be read with them.
    out.holdState = m_activeRoute.GetHoldState();
    if (out.holdState == CRouteManager::TEAR_DROP || out.holdState == CRouteManager::PARALELLE) {
        CRouteManager::HoldEntryPoints points{};
        m_activeRoute.GetHoldEntryPoints(&points);
        static_assert(sizeof points == sizeof out.holdEntryPoints);
        std::memcpy(out.holdEntryPoints, &points, sizeof points);
    }
}

void CDualFmc::SendLevelOffPoint()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    // The no-point values go in first, so that another phase or a search that finds nothing wipes
    // the earlier point.
    out.levelOffLatitude = static_cast<float>(kNoLatitude);
    out.levelOffLongitude = static_cast<float>(kNoLongitude);
    out.levelOffKind = kNoLevelOff;
    LevelOffDisplayPoint point{};
    bool found = false;
    if (m_activeData.FmsPhase == 5)
        found = m_activePerformance.GetDescentLevelOffForDisplay(point);
    else if (m_activeData.FmsPhase == 3)
        found = m_activePerformance.GetClimbLevelOffForDisplay(point);
    if (found) {
        out.levelOffLatitude = point.latitude;
        out.levelOffLongitude = point.longitude;
        out.levelOffKind = point.kind;
    }
}

// Projects where the present descent reaches the destination's elevation: time to lose the height,
// times ground speed, laid off along the heading. 3000 m at -10 m/s takes 300 s, which at 150 m/s
// is 45000 m ahead. On an early return the no-point values stand.
void CDualFmc::SendDescentEndPoint()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.descentEndLatitude = static_cast<float>(kNoLatitude);
    out.descentEndLongitude = static_cast<float>(kNoLongitude);
    const FmsOutputArea& inputs = m_activeData.FmsInputs;
    if (m_activeData.FmsPhase != 5)
        return;
    const double h = inputs.standardAltitude - m_activeData.DestinationElevation;
    if (h < 750.0)
        return;
    const double verticalSpeed = inputs.altitudeRate;
    // Level flight and climb have no such point; the limit also keeps the divisor below away from
    // zero.
    if (verticalSpeed > -1.0)
        return;
    const double d = inputs.groundSpeed * (h / std::fabs(verticalSpeed));
    if (d < 1000.0)
        return;
    const GeoPoint aircraft{inputs.aircraftLongitude, inputs.aircraftLatitude};
    GeoPoint end{};
    if (DestinationPoint(aircraft, To360(inputs.irsHeading), d, end)) {
        out.descentEndLongitude = static_cast<float>(end.longitude);
        out.descentEndLatitude = static_cast<float>(end.latitude);
    }
}

void CDualFmc::SendIlsApproachFlag()
{
    const int phase = m_activeData.FmsPhase;
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.ilsApproach = (phase == 5 || phase == 6) && out.ilsInterceptPoint != 0 &&
                                m_activeRoute.GetFirstIdOfType(ILS_INCPT_WAYPOINT) != -1
                            ? 1
                            : 0;
}

// verticalDeviationValid is written by PublishVerticalDeviation, so this point follows that
// method's last run. Element 0 is the longitude, element 1 the latitude.
void CDualFmc::SendDescentMonitorPoint()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.descentMonitorPoint[1] = static_cast<float>(kNoLatitude);
    out.descentMonitorPoint[0] = static_cast<float>(kNoLongitude);
    if (m_activeData.FmsPhase == 5 && out.verticalDeviationValid != 0) {
        out.descentMonitorPoint[0] = static_cast<float>(m_activeData.DescentMonitorPoint.longitude);
        out.descentMonitorPoint[1] = static_cast<float>(m_activeData.DescentMonitorPoint.latitude);
    }
}

void CDualFmc::SendSecPageFlag(int side)
{
    // Both ends of the range count. FmsToHsi refreshes side 0 in phases 0 and 1, and side 1 in
    // phases 2 to 4.
    const int page = m_activeData.DisplayedPageId[side];
    m_record->mcduFms.secPageShown[side] = page >= kFirstSecPage && page <= kLastSecPage ? 1 : 0;
}
