// Speed and altitude constraint entries (speed/altitude, /altitude or a speed
// alone) turned into route constraints, and the speed, Mach and altitude texts
// of the flight-plan columns.

#include "mcdu/CMcduBasePage.h"

#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduTextFunctions.h"

#include <cmath>
#include <cstring>

namespace {

// Converts between what the pilot types and reads (knots, Mach, feet, flight levels) and what the
// route holds: altitudes in metres and speeds in metres per second or as a Mach number. On entry,
// EnterSpeedAltConstraint picks the reader by where the slash stands and changes the route only
// after the whole text has been read. For display, ShowWaypointAltitude chooses colour, text and
// constraint mark for one flight-plan line. The formatting functions that return a pointer use
// member buffers, so a later call overwrites an earlier result.
constexpr std::uint8_t kGreen = McduScreenBlock::kGreen;
constexpr std::uint8_t kWhite = McduScreenBlock::kWhite;
constexpr std::uint8_t kAmber = McduScreenBlock::kAmber;
constexpr std::uint8_t kMagenta = McduScreenBlock::kMagenta;

constexpr double kMachAltitude = 25000.0 * Units::kFootLegacy; // m, 25000 ft
constexpr double kMaxConstraintAltitude = 40000.0 * Units::kFootLegacy;
// Both Mach limits lie just outside the permitted range so that the strict comparisons still
// accept .15 and .82 after conversion to double.
constexpr double kMinMach = 0.14999;
constexpr double kMaxMach = 0.820001;
constexpr int kMinKnots = 100; // exclusive
constexpr int kMaxKnots = 350; // exclusive

constexpr const char* kMachHelp = "Mach entry invalid, expect .N or .NN between 0.15 and 0.82";
constexpr const char* kSpeedHelp = "Speed entry invalid, expect NNN between 100 and 350";

constexpr int kMarkColumn = 18;
constexpr int kToSlot = 1;

} // namespace

// ---- Entries ----

bool CMcduBasePage::GetSpeedOrMachEntry(const ScratchpadRecord& record, double& speed)
{
    // The length is taken from the full text before the cut to three characters; otherwise "2500"
    // would pass as 250. A Mach entry may have up to four characters, of which three count: ".785"
    // is read as .78.
    const int fullLength = static_cast<int>(strnlen(record.text, sizeof record.text));
    char text[4]; // the first three characters are read
    BoundedCopy(text, record.text, sizeof text);
    const bool mach = text[0] == '.';
    // Returns false itself, so a refusal can send its messages and leave in one statement.
    const auto outOfRange = [this, mach]() {
        SendHelpMessage(mach ? kMachHelp : kSpeedHelp);
        ShowMessage("ENTRY OUT OF RANGE", 0);
        return false;
    };
    if (mach ? fullLength < 2 || fullLength > 4 : fullLength != 3)
        return outOfRange();

    double value = 0.0;
    int knots = 0;
    // The reader called here may already have sent its own help text, as for "2A0"; this one
    // follows it. No scratchpad message is shown on this path.
    if (mach ? !GetDecimal(text, value) : !GetUnsignedInteger(text, knots)) {
        SendHelpMessagef("Unable to decipher %s as a speed or Mach", text);
        return false;
    }
    // The knot limits are exclusive, so 101 to 349 are accepted.
    if (mach ? !(value > kMinMach && value < kMaxMach) : !(knots > kMinKnots && knots < kMaxKnots))
        return outOfRange();
    // Mach stays a plain number while knots become metres per second. FormatSpeedOrMach can tell
    // them apart by size alone: accepted Mach numbers are below 1, and the lowest accepted speed,
    // 101 kt, is about 52 m/s.
    speed = mach ? value : knots * Units::kKnotLegacy;
    return true;
}

bool CMcduBasePage::GetAltitudeConstraint(AltitudeConstraintEntry& entry)
{
    char text[11]; // the first ten characters are read
    BoundedCopy(text, entry.source, sizeof text);
    // The slash is what marks an altitude; a text without one is refused without a message.
    if (text[0] != '/')
        return false;
    const char* rest = text + 1;
    const bool plus = *rest == '+';
    const bool minus = *rest == '-';
    // The sign is stepped over before the length is measured, so "/+250" still counts as three
    // digits.
    if (plus || minus)
        ++rest;

    double altitude = 0.0;
    bool read = false;
    if (const char* level = std::strchr(rest, 'F')) {
        read = GetFlightLevel(level, altitude);
    } else {
        const std::size_t length = std::strlen(rest);
        int number = 0;
        if (length == 3 && GetUnsignedInteger(rest, number)) {
            // Exactly three digits are hundreds of feet: "/250" gives 250 * 100 = 25000 ft,
            // converted to metres.
            altitude = number * 100.0 * Units::kFootLegacy; // hundreds of feet
            read = true;
        } else if (length > 3 && GetUnsignedInteger(rest, number)) {
            // The integer division must come first to drop the last digit: 12345 / 10 * 10 gives
            // 12340 ft. Four digits are already feet, so "/4500" means 4500 ft.
            altitude = number / 10 * 10 * Units::kFootLegacy; // feet, to tens
            read = true;
        }
    }
    // Tested after all three forms have been converted, so one limit in metres serves them all.
    // 40000 ft typed in digits is still accepted.
    if (read && altitude > kMaxConstraintAltitude) {
        SendHelpMessage("Altitude entry above max alt (40000.0)");
        ShowMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    // The entry is filled only when the altitude was read, so a refusal leaves its former altitude
    // and signs in place.
    if (read) {
        entry.altitude = altitude;
        entry.plus = plus;
        entry.minus = minus;
    }
    return read;
}

// Splits an entry such as "250/FL310" into the speed "250" and the altitude text "/FL310". Without
// a slash the altitude part is empty, and GetAltitudeConstraint refuses it.
bool CMcduBasePage::ParseSpeedAltEntry(const ScratchpadRecord& record, double& speed,
                                       AltitudeConstraintEntry& entry)
{
    ScratchpadRecord speedPart = record;
    BoundedCopy(speedPart.text, record.text, 4); // three characters
    AltitudeConstraintEntry altitudePart{};
    const char* slash =
        static_cast<const char*>(std::memchr(record.text, '/', strnlen(record.text, sizeof record.text)));
    BoundedCopy(altitudePart.source, slash ? slash : "", 7); // six characters from the slash

    double value = 0.0;
    // Both parts must be read before either result is handed out. A refused speed ends the
    // evaluation, so the altitude then adds no messages of its own.
    if (!GetSpeedOrMachEntry(speedPart, value) || !GetAltitudeConstraint(altitudePart))
        return false;
    speed = value;
    entry.altitude = altitudePart.altitude;
    entry.plus = altitudePart.plus;
    entry.minus = altitudePart.minus;
    return true;
}

bool CMcduBasePage::EnterSpeedAltConstraint(const ScratchpadRecord& record, int slot)
{
    // Without a route the entry is refused before it is read, and no message is sent.
    if (!m_route)
        return false;
    const std::size_t length = strnlen(record.text, sizeof record.text);
    AltitudeConstraintEntry altitude{};
    double speed = 0.0;
    // The leading slash has to be tested first, because the search for a slash further down would
    // find it too and demand a speed.
    if (length > 0 && record.text[0] == '/') {
        BoundedCopy(altitude.source, record.text, sizeof altitude.source);
        if (!GetAltitudeConstraint(altitude))
            return false;
        m_route->SetTgtAltConstraint(slot, altitude.altitude, altitude.plus, altitude.minus);
        return true;
    }
    if (std::memchr(record.text, '/', length)) {
        if (!ParseSpeedAltEntry(record, speed, altitude))
            return false;
        // Reached only when speed and altitude are both valid, so a half-wrong entry changes
        // neither constraint.
        m_route->SetTgtAltConstraint(slot, altitude.altitude, altitude.plus, altitude.minus);
        m_route->UpdateTgtSpd(slot, speed);
        return true;
    }
    // A speed alone leaves the altitude constraint untouched. An empty text also ends here and is
    // refused for its length.
    if (!GetSpeedOrMachEntry(record, speed))
        return false;
    m_route->UpdateTgtSpd(slot, speed);
    return true;
}

// ---- Texts ----

const char* CMcduBasePage::FormatSpeedOrMach(double speed, double altitude)
{
    // Values strictly between 0 and 1 are Mach numbers; anything else is taken as a true airspeed
    // in metres per second.
    const bool mach = speed > 0.0 && speed < 1.0;
    // The altitude, not the kind of value stored, decides what is shown: Mach from 25000 ft
    // upwards, calibrated airspeed below. The value is converted where the two differ.
    if (altitude >= kMachAltitude) {
        const double value = mach ? speed : m_atmosphere.MachFromTas(speed, altitude);
        BoundedFormat(m_timeText, sizeof m_timeText, ".%2d", McduTextFunctions::TruncatedInt(value * 100.0));
    } else {
        const double tas = mach ? m_atmosphere.TasFromMach(speed, altitude) : speed;
        const double cas = m_atmosphere.CasFromTas(tas, altitude);
        BoundedFormat(m_timeText, sizeof m_timeText, "%-3d",
                      McduTextFunctions::TruncatedInt((cas + 0.5) * Units::kKnotsPerMpsLegacy));
    }
    // The text stays valid only until m_timeText is written again, so a caller that needs two
    // speeds must copy the first.
    return m_timeText;
}

void CMcduBasePage::FormatAltitudeOrFl(char* buffer, std::size_t length, double altitude)
{
    McduTextFunctions::FormatAltitudeAbove(buffer, length, altitude,
                                           m_fmcData ? m_fmcData->TransitionAltitude : 0.0);
}

const char* CMcduBasePage::FormatWaypointAltitude(const WaypointReference& reference)
{
    return FormatWaypointAltitudeWith(reference, m_fmcData ? m_fmcData->TransitionAltitude : 0.0);
}

const char* CMcduBasePage::FormatWaypointAltitudeWith(const WaypointReference& reference, double transition)
{
    // A missing route and an unknown waypoint are treated alike and give four dashes.
    CWayPoint* w = m_route ? m_route->AcquireWayPoint(reference.uniqueId) : nullptr;
    if (!w) {
        BoundedCopy(m_altitudeText, "----", sizeof m_altitudeText);
        return m_altitudeText;
    }
    // A constraint on the waypoint takes precedence over the estimated altitude.
    const double altitude =
        w->HasAltConstraint() ? w->GetAltConstraint() : m_route->GetWayPointEstimatedAlt(reference.uniqueId);
    McduTextFunctions::FormatAltitudeAbove(m_altitudeText, sizeof m_altitudeText, altitude, transition);
    return m_altitudeText;
}

bool CMcduBasePage::IsAtSameAltitude(const WaypointReference& reference, double altitude)
{
    // Written as a negation so that zero, negative and NaN altitudes all fail; a line without a
    // usable previous altitude therefore never counts as level with it.
    if (!m_route || !(altitude > 0.0))
        return false;
    // One metre of difference still counts as the same altitude: 3048.0 and 3048.6 match, 3048.0
    // and 3049.5 do not.
    return std::fabs(m_route->GetWayPointEstimatedAlt(reference.uniqueId) - altitude) <= 1.0;
}

void CMcduBasePage::ShowWaypointAltitude(const FplnLineContext& context, const waypoint& wpt)
{
    const bool entered = wpt.targetSet != 0;
    // An entered target is magenta whatever the slot. Otherwise the slot kToSlot and the lines
    // shown with m_sec set are white, and the rest green. Amber for a temporary waypoint overrides
    // all of these.
    int colour = entered ? kMagenta : (wpt.slot == kToSlot || m_sec ? kWhite : kGreen);
    if (IsTemporaryWaypoint(wpt))
        colour = kAmber;

    const double originTransition = m_fmcData ? m_fmcData->TransitionAltitude : 0.0;
    const double destinationTransition = m_fmcData ? m_fmcData->ArrivalTransitionAltitude : 0.0;
    const WaypointReference reference{wpt.uniqueId, 0};
    char text[McduTextRecord::kTextSize];
    // The acceleration and deceleration points are tested first and show the altitude of the line
    // before them, so they never reach the ditto mark or the constraint cases below.
    if (wpt.type == CLB_ACCELL_WAYPOINT) {
        McduTextFunctions::FormatAltitudeAbove(text, sizeof text, context.previousAltitude, originTransition);
    } else if (wpt.type == DES_DECCEL_WAYPOINT) {
        McduTextFunctions::FormatAltitudeAbove(text, sizeof text, context.previousAltitude,
                                               destinationTransition);
    } else if (IsAtSameAltitude(reference, context.previousAltitude) && wpt.constraint == NO_CSTR) {
        // The ditto mark replaces the figures when the altitude repeats the previous one. A
        // waypoint with a constraint is excluded, so its altitude is not hidden behind the mark.
        BoundedCopy(text, "  \" ", sizeof text);
    } else if (wpt.targetAltitude > 10.0 &&
               (wpt.phase == POF_CLIMB_LEVEL || wpt.phase == POF_DESCENT_LEVEL)) {
        // Copied at once because the returned pointer refers to the shared member buffer.
        BoundedCopy(text, FormatWaypointAltitude(reference), sizeof text);
    } else if ((m_fmcData && m_fmcData->CruiseFlightLevel.entered) || wpt.constraint != NO_CSTR) {
        // This branch needs an entered cruise level or a constraint. A target below 10 m is then
        // treated as not available and gives dashes.
        if (wpt.targetAltitude >= 10.0)
            BoundedCopy(text,
                        FormatWaypointAltitudeWith(reference, wpt.phase == POF_CLIMB ? originTransition
                                                                                     : destinationTransition),
                        sizeof text);
        else
            BoundedCopy(text, "-----", sizeof text);
    } else {
        BoundedCopy(text, "-----", sizeof text);
    }
    SendTextAt(context.row, context.column, text, colour, true, false);

    // For an entered target the mark shows the kind of limit, "+" for above and "-" for below;
    // other constraints get no mark. The return keeps the star of the switch below from being sent
    // as well.
    if (entered) {
        if (wpt.constraint == ABOVE_ALT)
            SendTextAt(context.row, kMarkColumn, "+", kMagenta, true, false);
        else if (wpt.constraint == BELOW_ALT)
            SendTextAt(context.row, kMarkColumn, "-", kMagenta, true, false);
        return;
    }
    // For targets not entered, the star's colour gives the state of the constraint: magenta for
    // altitude constraints, amber for CSTR_UNABLE and white for CSTR_IGNORE. Any other value, such
    // as NO_CSTR, sends no mark.
    switch (wpt.constraint) {
    case ABOVE_ALT:
    case AT_ALT:
    case BELOW_ALT:
    case SPD_ABOVE_ALT:
    case SPD_AT_ALT:
    case SPD_BELOW_ALT:
        SendTextAt(context.row, kMarkColumn, "*", kMagenta, true, false);
        break;
    case CSTR_UNABLE:
        SendTextAt(context.row, kMarkColumn, "*", kAmber, true, false);
        break;
    case CSTR_IGNORE:
        SendTextAt(context.row, kMarkColumn, "*", kWhite, true, false);
        break;
    default:
        break;
    }
}
