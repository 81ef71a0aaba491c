/*
 * Holds the state of one flight-plan waypoint: a plain record that can be copied out whole, and
 * around it the working values for constraints, speeds, wind, times, steps, RTA and the holding
 * pattern. Several setters derive one value from another: speeds are converted at the estimated
 * altitude, wind is resolved along the stored course and the leg window is cut from the distance
 * to next. Those inputs must therefore be set first, since setting the altitude or course later
 * does not redo the results. Edits to the hold's geometry are mirrored into the record's display
 * block, and the text getters hand out buffers that belong to the waypoint.
 */
#include "flightplan/CWayPoint.h"
#include "flightplan/WayPointGeometry.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-009 WayPoint.cpp $Revision: 1.12 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-009 WayPoint.h $Revision: 1.8 $";

// About 7620 m. SetTgtVtas gives the target speed as a Mach number above this estimated altitude
// and as CAS at or below it.
constexpr double kMachAltitude = 25000.0 * Units::kFootLegacy; // 25000 ft
// These two limits bound SetTgtCas only; SetTgtCasUnclamped and speed constraints are free of
// them.
constexpr double kMinCas = 210.0 * Units::kKnotLegacy;         // 210 kt
constexpr double kMaxCas = 300.0 * Units::kKnotLegacy;         // 300 kt
// Marks a turn centre as absent. As a latitude it lies outside the -90 to 90 range, but as a
// longitude it would be a real one, so only the latitude tells a missing centre from a true one.
constexpr double kNoPosition = -99.999;

// Indexed directly by the waypoint type, with COMPUTED_WAYPOINT as the last entry. The order must
// match the type enumeration, so a new type needs its text at the same position and TypeText's
// upper bound moved if it goes at the end.
const char* const kTypeTexts[] = {
    "SID_WAYPOINT",
    "HOLD_WAYPOINT",
    "STAR_WAYPOINT",
    "FIRST_WAYPOINT",
    "DISC_WAYPOINT",
    "END_WAYPOINT",
    "STANDARD_WAYPOINT",
    "END_OF_ROUTE_WAYPOINT",
    "RUNWAY_WAYPOINT",
    "TEMPORAY_WAYPOINT",
    "END_RWY_WAYPOINT",
    "TEMP_SID_WAYPOINT",
    "TEMP_STAR_WAYPOINT",
    "TOD_WAYPOINT",
    "TOC_WAYPOINT",
    "ILS_INCPT_WAYPOINT",
    "STEP_CLIMB_WAYPOINT",
    "STEP_DESCENT_WAYPOINT",
    "TEMP_HOLD_WAYPOINT",
    "DATABASE_HOLD_WYPT",
    "TEMP_DECCEL_WAYPOINT",
    "DECCEL_WAYPOINT",
    "HOLD_FIX_WAYPOINT",
    "XING_WAYPOINT",
    "DES_DECCEL_WAYPOINT",
    "CLB_ACCELL_WAYPOINT",
    "ALTERNATE_WAYPOINT",
    "ALTN_ORIGIN_WAYPOINT",
    "PRESENT_POS_WAYPOINT",
    "ETP_WAYPOINT",
    "",
    "SPEED_LIMIT_WAYPOINT",
    "V2_WAYPOINT",
    "ILS_DECEL_WAYPOINT",
    "COMPUTED_WAYPOINT",
};

} // namespace

// Runs from every constructor, so the static flag lets just the first call add the revision
// strings.
void CWayPoint::RegisterVersion()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    HoldPatern::RegisterVersion();
}

// Clears the name buffers and the hold itself because Reset leaves those alone; a waypoint that is
// Reset later keeps its hold pattern and its name copy.
CWayPoint::CWayPoint()
{
    RegisterVersion();
    std::memset(m_nameBuffer, 0, sizeof m_nameBuffer);
    std::memset(&m_record, 0, sizeof m_record);
    std::memset(m_nameCopy, 0, sizeof m_nameCopy);
    m_hold.Reset();
    m_record.linkSlot = -1;
    Reset();
}

CWayPoint::~CWayPoint() = default;

// Returns the waypoint to the state of an unused one, with its id and ident cleared along with the
// record. GetRecord fails from here until the waypoint is marked valid again, as SetFromRecord
// does.
void CWayPoint::Reset()
{
    std::memset(&m_record, 0, sizeof m_record);
    m_estimatedAltitude = m_altitudeMiss = m_constraintAltitude = 0.0;
    m_legWindowStart = m_legWindowEnd = 0.0;
    // Far above any flight altitude: until a real constraint altitude is stored, a BELOW
    // constraint lets every flight altitude through in SetTgtAltWithinConstraint and an ABOVE
    // constraint lets none through.
    m_constraintAltitude = 10000000.0;
    // The memset left 0 here, which is a real slot number; -1 means no link.
    m_record.linkSlot = -1;
    m_valid = false;
    m_record.phase = POF_UNSET;
    SetConstraint(NO_CSTR);
    m_record.targetFixed = 0;
    m_fuelOnBoard = 0.0;
    m_speedConstraint = 0.0;
    m_sweepUtc = 0;
    m_machFlag = false;
    m_constantMach = false;
    m_linkedWaypoint = -1;
    m_groundSpeed = m_windSpeed = m_windDirection = m_alongTrackWind = 0.0;
    m_secondWindowStart = m_secondWindowEnd = 0.0;
    // Step number 0 is valid, so "no step" has to be -1 and not the zero of a cleared field.
    m_stepAltitude = -1.0;
    m_stepNumberInForce = -1;
    m_stepNumber = -1;
    m_legFuel = m_verticalSpeed = m_storedDistanceToNext = 0.0;
    m_record.overfly = 0;
    m_distanceFromAircraft = m_stepDistance = 0.0;
    m_offsetChanged = false;
    m_wasFrom = m_wasTo = false;
    m_rtaSet = false;
    m_magVar = 0.0;
    // Must come after SetConstraint above, which may have saved the zero left by the memset as the
    // previous constraint.
    m_savedConstraint = NO_CSTR;
    std::memset(m_textBuffer, 0, sizeof m_textBuffer);
}

// Takes over a whole record, unique id included, and makes the waypoint valid. Planned true
// airspeed and turn distance are zeroed, so they have to be computed afresh for the waypoint's new
// place in the plan.
void CWayPoint::SetFromRecord(const waypoint& record)
{
    m_record = record;
    m_sweepUtc = record.predictedTime;
    m_valid = true;
    // SID and V2 points count as climb whatever phase the record carries.
    if (m_record.type == SID_WAYPOINT || m_record.type == V2_WAYPOINT)
        m_record.phase = POF_CLIMB;
    m_record.targetVtas = 0.0;
    m_record.turnDistance = 0.0;
    // A STANDARD waypoint starts unconstrained even if the record holds a constraint.
    // SetConstraint keeps the record's own value as the saved constraint unless that value is
    // CSTR_UNABLE.
    if (m_record.type == STANDARD_WAYPOINT) {
        SetConstraint(NO_CSTR);
        m_record.targetFixed = 0;
    }
    // Guarantees termination for a record whose ident fills the field; the name copy below and
    // later text output rely on it.
    m_record.ident[9] = '\0';
    std::memcpy(m_nameCopy, m_record.ident, sizeof m_nameCopy);
    // The position as given becomes the base that RemoveOffset goes back to.
    m_record.baseLatitude = m_record.latitude;
    m_record.baseLongitude = m_record.longitude;
}

// Returns false and leaves the output untouched when the waypoint is not valid or the pointer is
// null.
bool CWayPoint::GetRecord(waypoint* out) const
{
    if (!m_valid || !out)
        return false;
    *out = m_record;
    return true;
}

// Copies another waypoint's data but keeps this one's unique id, since pages, holds and the
// performance manager find waypoints by id and two with the same id could not be told apart. The
// valid flag is not copied either.
void CWayPoint::CopyFrom(const CWayPoint& other)
{
    std::uint16_t ownId = m_record.uniqueId;
    m_record = other.m_record;
    m_record.uniqueId = ownId;
    m_estimatedAltitude = other.m_estimatedAltitude;
    m_altitudeMiss = other.m_altitudeMiss;
    m_constraintAltitude = other.m_constraintAltitude;
    m_legWindowStart = other.m_legWindowStart;
    m_legWindowEnd = other.m_legWindowEnd;
    m_secondWindowStart = other.m_secondWindowStart;
    m_secondWindowEnd = other.m_secondWindowEnd;
    m_speedConstraint = other.m_speedConstraint;
    m_machFlag = other.m_machFlag;
    m_stepNumber = other.m_stepNumber;
    m_stepAltitude = other.m_stepAltitude;
    m_stepNumberInForce = other.m_stepNumberInForce;
    m_constantMach = other.m_constantMach;
    m_fuelOnBoard = other.m_fuelOnBoard;
    m_groundSpeed = other.m_groundSpeed;
    m_sweepUtc = other.m_sweepUtc;
    m_windSpeed = other.m_windSpeed;
    m_windDirection = other.m_windDirection;
    m_alongTrackWind = other.m_alongTrackWind;
    m_legFuel = other.m_legFuel;
    m_verticalSpeed = other.m_verticalSpeed;
    m_storedDistanceToNext = other.m_storedDistanceToNext;
    m_offsetChanged = other.m_offsetChanged;
    m_magVar = other.m_magVar;
    // The record has already been copied, so this tests the source's type: the hold is taken over
    // exactly when the source is a hold waypoint.
    if (IsHold())
        m_hold.CopyFrom(other.m_hold);
}

// Turns this waypoint into the origin or destination runway by taking only ident, position, course
// and runway block from the record. Id, constraints, speeds and predictions stay as they are.
void CWayPoint::SetRunwayData(bool isEnd, const waypoint& runwayRecord)
{
    CopyTextN(m_record.ident, runwayRecord.ident, 9);
    m_record.latitude = m_record.baseLatitude = runwayRecord.latitude;
    m_record.longitude = m_record.baseLongitude = runwayRecord.longitude;
    m_record.courseToNext = runwayRecord.courseToNext;
    m_record.block.runway = runwayRecord.block.runway;
    m_record.type = isEnd ? END_RWY_WAYPOINT : RUNWAY_WAYPOINT;
    m_record.phase = POF_RUNWAY;
    std::memcpy(m_nameCopy, m_record.ident, sizeof m_nameCopy);
}

void CWayPoint::SetPhase(int phase)
{
    m_record.phase = phase;
    m_log.WriteFormatted("CWayPoint::SetPhase->Setting Phase to %s for %s", PhaseText(phase), m_record.ident);
}

// The returned pointer is the waypoint's own buffer, which the next GetName or GetHoldTurnText on
// the same waypoint overwrites. Copy the text if it must last longer.
const char* CWayPoint::GetName()
{
    BoundedCopy(m_nameBuffer, m_record.ident, sizeof m_nameBuffer);
    return m_nameBuffer;
}

void CWayPoint::SetName(const char* name)
{
    if (!name)
        return;
    CopyTextN(m_record.ident, name, 9);
    CopyTextN(m_nameCopy, name, 9);
}

void CWayPoint::SetAirway(const char* airway)
{
    if (airway)
        CopyTextN(m_record.airway, airway, 9);
}

// Moves the base along with the position, so removing a lateral offset later does not bring the
// old latitude back. SetLongitude does the same.
void CWayPoint::SetLatitude(double latitude)
{
    m_record.latitude = m_record.baseLatitude = latitude;
}

void CWayPoint::SetLongitude(double longitude)
{
    m_record.longitude = m_record.baseLongitude = longitude;
}

// Moves only the flown position; the base keeps the original point, which is what lets
// RemoveOffset undo this.
void CWayPoint::ApplyOffsetPosition(const GeoPoint& position)
{
    m_record.longitude = position.longitude;
    m_record.latitude = position.latitude;
    m_record.offset = 1;
}

// The reverse of ApplyOffsetPosition: the flown position stays and the base moves, so RemoveOffset
// will later take the waypoint to the point given here.
void CWayPoint::SetBasePosition(const GeoPoint& position)
{
    m_record.baseLongitude = position.longitude;
    m_record.baseLatitude = position.latitude;
    m_record.offset = 1;
}

void CWayPoint::RemoveOffset()
{
    m_record.latitude = m_record.baseLatitude;
    m_record.longitude = m_record.baseLongitude;
    m_record.offset = 0;
}

// Reads and clears in one go, so a change is reported to one caller once.
bool CWayPoint::TakeOffsetChanged()
{
    bool changed = m_offsetChanged;
    m_offsetChanged = false;
    return changed;
}

bool CWayPoint::IsHold() const
{
    return m_record.type == HOLD_WAYPOINT || m_record.type == TEMP_HOLD_WAYPOINT;
}

bool CWayPoint::IsDiscontinuityOrEnd() const
{
    return m_record.type == DISC_WAYPOINT || m_record.type == END_WAYPOINT ||
           m_record.type == END_OF_ROUTE_WAYPOINT;
}

// A range test on the enumerators, so it depends on their order in wpt_alt_constraint. The
// combined speed and altitude kinds count; NO_CSTR and CSTR_IGNORE are ruled out by name.
bool CWayPoint::HasAltConstraint() const
{
    int c = m_record.constraint;
    return c >= ABOVE_ALT && c <= SPD_BELOW_ALT && c != NO_CSTR && c != CSTR_IGNORE;
}

// Also depends on enumerator order: the kinds from SPD_ABOVE_ALT through SPD_CSTR must stay
// contiguous.
bool CWayPoint::HasSpeedConstraint() const
{
    return m_record.constraint >= SPD_ABOVE_ALT && m_record.constraint <= SPD_CSTR;
}

// Under an altitude constraint the new target also becomes the constraint altitude, so this
// changes the constraint itself. To move the target while respecting the constraint, use
// SetTgtAltWithinConstraint.
void CWayPoint::SetTgtAlt(double altitude)
{
    m_record.targetAltitude = altitude;
    if (HasAltConstraint())
        m_constraintAltitude = altitude;
    m_record.targetSet = 1;
    m_log.WriteFormatted("CWayPoint::SetTgtAlt->For waypoint %s of type %s at alt %f ft", m_record.ident,
                         GetTypeText(), m_record.targetAltitude * Units::kFeetPerMetreLegacy);
}

// The phase argument is unnamed and only selects this overload, which differs from the plain one
// in not marking the target as set.
void CWayPoint::SetTgtAlt(double altitude, waypoint_pof)
{
    m_record.targetAltitude = altitude;
    if (HasAltConstraint())
        m_constraintAltitude = altitude;
    m_log.WriteFormatted(
        "CWayPoint::SetTgtAlt::enum waypoint_pof Pof->For waypoint %s of type %s at alt %f ft",
        m_record.ident, GetTypeText(), m_record.targetAltitude * Units::kFeetPerMetreLegacy);
}

void CWayPoint::SetTgtAlt(double altitude, wpt_alt_constraint constraint)
{
    m_record.targetAltitude = altitude;
    // Has to precede the HasAltConstraint test below, which must see the new constraint to decide
    // whether the altitude is stored as its limit.
    SetConstraint(constraint);
    m_record.targetSet = 1;
    if (HasAltConstraint())
        m_constraintAltitude = altitude;
    m_log.WriteFormatted(
        "CWayPoint::SetTgtAlt::enum wpt_alt_constraint->For waypoint %s of type %s at alt %f ft",
        m_record.ident, GetTypeText(), m_record.targetAltitude * Units::kFeetPerMetreLegacy);
}

// Offers a predicted altitude to the waypoint. With ABOVE at 3000 m, 3500 becomes the target while
// 2500 is dropped and the previous target stays. AT ignores the offer and uses the constraint
// altitude. BELOW takes only values strictly under its limit, so an equal one also leaves the
// target alone. Any other kind takes the altitude as it is.
void CWayPoint::SetTgtAltWithinConstraint(double altitude)
{
    switch (m_record.constraint) {
    case ABOVE_ALT:
    case SPD_ABOVE_ALT:
        if (altitude >= m_constraintAltitude)
            m_record.targetAltitude = altitude;
        break;
    case AT_ALT:
    case SPD_AT_ALT:
        m_record.targetAltitude = m_constraintAltitude;
        break;
    case BELOW_ALT:
    case SPD_BELOW_ALT:
        if (altitude < m_constraintAltitude)
            m_record.targetAltitude = altitude;
        break;
    default:
        m_record.targetAltitude = altitude;
        break;
    }
}

// Remembers the constraint being replaced, except when that is CSTR_UNABLE. Going from AT_ALT to
// CSTR_UNABLE saves AT_ALT, and setting CSTR_UNABLE a second time still leaves AT_ALT saved. A
// zero is stored as NO_CSTR.
void CWayPoint::SetConstraint(int constraint)
{
    if (m_record.constraint != CSTR_UNABLE)
        m_savedConstraint = m_record.constraint;
    m_record.constraint = constraint == 0 ? NO_CSTR : constraint;
}

// Adds a speed to whatever altitude constraint exists, so AT_ALT becomes SPD_AT_ALT and NO_CSTR
// becomes SPD_CSTR; kinds not listed keep their value.
void CWayPoint::SetSpeedConstraint(double speed)
{
    m_speedConstraint = speed;
    // The unit is told from the size: 0.78 is a Mach number, 128.6 is CAS in m/s.
    m_machFlag = speed > 0.0 && speed < 1.0;
    switch (m_record.constraint) {
    case ABOVE_ALT:
        m_record.constraint = SPD_ABOVE_ALT;
        break;
    case AT_ALT:
        m_record.constraint = SPD_AT_ALT;
        break;
    case BELOW_ALT:
        m_record.constraint = SPD_BELOW_ALT;
        break;
    case NO_CSTR:
        m_record.constraint = SPD_CSTR;
        break;
    default:
        break;
    }
    // Comes last because SetTgtVtas looks at the constraint kind, the Mach flag and the stored
    // speed set above to choose its conversion.
    SetTgtVtas(speed);
}

namespace {
// Undoes the merging done in SetSpeedConstraint, keeping the altitude half; kinds without a speed
// pass through unchanged.
int WithoutSpeed(int constraint)
{
    switch (constraint) {
    case SPD_ABOVE_ALT:
        return ABOVE_ALT;
    case SPD_AT_ALT:
        return AT_ALT;
    case SPD_BELOW_ALT:
        return BELOW_ALT;
    case SPD_CSTR:
        return NO_CSTR;
    default:
        return constraint;
    }
}
} // namespace

void CWayPoint::ClearSpeedConstraint()
{
    // While the constraint reads UNABLE or IGNORE the real one sits in the saved field, so the
    // speed half is removed there and the current marking stays.
    if (m_record.constraint == CSTR_UNABLE || m_record.constraint == CSTR_IGNORE)
        m_savedConstraint = WithoutSpeed(m_savedConstraint);
    else
        m_record.constraint = WithoutSpeed(m_record.constraint);
    m_record.targetSet = 0;
    m_record.targetSpeed = 0.0;
    m_machFlag = false;
    m_speedConstraint = 0.0;
}

// Drops altitude, speed and RTA constraints together. The field is assigned directly and not
// through SetConstraint, so the saved constraint is not updated.
void CWayPoint::ClearConstraints()
{
    m_record.constraint = NO_CSTR;
    m_record.targetSet = 0;
    m_record.targetAltitude = 0.0;
    m_record.targetSpeed = 0.0;
    m_machFlag = false;
    m_speedConstraint = 0.0;
    m_constraintAltitude = 100000.0;
    m_record.rta = 0;
    m_rtaSet = false;
    m_rtaTime = 0;
    m_rtaKind = 0;
}

// Not a pure getter: it also writes the result into the record's cruise flight level field.
int CWayPoint::GetTgtAltFeet()
{
    const int feet = WholeFeet(m_record.targetAltitude);
    m_record.cruiseFlightLevel = feet;
    return feet;
}

void CWayPoint::SetCruiseAlt(double altitude)
{
    m_record.cruiseAltitude = CruiseAltitudeWithinLimits(altitude);
    // Derived from the limited altitude just stored, so level and altitude agree even when the
    // request was out of range.
    m_record.cruiseFlightLevel = CruiseFlightLevel(m_record.cruiseAltitude);
}

// Sets the true airspeed and, from it, the displayed target speed. The result only reports a
// suspicious entry, under 1.0 or above 100 m/s for a V2 waypoint; the speeds are stored either
// way.
bool CWayPoint::SetTgtVtas(double vtas)
{
    bool result = true;
    if (vtas < 1.0) {
        m_log.WriteFormatted(
            "CWayPoint::SetTgtVtas->##################### Error %f entered for target Vtas  ##############",
            vtas);
        result = false;
    }
    if (vtas > 100.0 && m_record.type == V2_WAYPOINT) {
        m_log.WriteFormatted(
            "CWayPoint::SetTgtVtas->##################### Error %f entered for V2 ##############", vtas);
        result = false;
    }
    bool fromMach = false;
    // A speed constraint outranks the argument, which is then used only for the checks and the
    // log. The constraint speed is converted to TAS at the estimated altitude, as Mach or CAS
    // according to the flag.
    if (!HasSpeedConstraint()) {
        m_record.targetVtas = vtas;
    } else if (m_machFlag) {
        m_record.targetVtas = m_atmosphere.TasFromMach(m_speedConstraint, m_estimatedAltitude);
        fromMach = true;
    } else {
        m_record.targetVtas = m_atmosphere.TasFromCas(m_speedConstraint, m_estimatedAltitude);
    }
    // The target speed therefore has two units, Mach or m/s CAS. Readers such as the log line
    // below separate them by comparing with 1.0.
    if (m_estimatedAltitude > kMachAltitude || fromMach)
        m_record.targetSpeed = m_atmosphere.MachFromTas(m_record.targetVtas, m_estimatedAltitude);
    else
        m_record.targetSpeed = m_atmosphere.CasFromTas(m_record.targetVtas, m_estimatedAltitude);
    m_log.WriteFormatted("CWayPoint::SetTgtVtas -> %s -> Entered %3.1f : TgtIASSpd %3.1f  :TgtVtas %3.1f",
                         m_record.ident, m_machFlag ? vtas : vtas * Units::kKnotsPerMpsLegacy,
                         m_record.targetSpeed < 1.0 ? m_record.targetSpeed
                                                    : m_record.targetSpeed * Units::kKnotsPerMpsLegacy,
                         m_record.targetVtas * Units::kKnotsPerMpsLegacy);
    return result;
}

// Holds the speed between 210 and 300 kt, so a request for 180 kt is planned as 210 kt. A speed
// constraint in force still wins inside SetTgtVtas.
void CWayPoint::SetTgtCas(double cas)
{
    cas = ClampWithin(kMinCas, cas, kMaxCas);
    SetTgtVtas(m_atmosphere.TasFromCas(cas, m_estimatedAltitude));
}

void CWayPoint::SetTgtCasUnclamped(double cas)
{
    // Values under 1.0 are ignored and leave the existing target speed in place.
    if (cas >= 1.0)
        SetTgtVtas(m_atmosphere.TasFromCas(cas, m_estimatedAltitude));
}

// Converts at the target altitude, not the estimated one, so the target altitude has to be set
// beforehand.
void CWayPoint::SetConstantMach(double mach)
{
    SetTgtVtas(m_atmosphere.TasFromMach(mach, m_record.targetAltitude));
    m_constantMach = true;
}

// An unset speed reads as 50 m/s, so that a caller dividing a distance by it does not meet zero.
double CWayPoint::GetTgtVtasOrDefault() const
{
    return m_record.targetVtas < 0.1 ? 50.0 : m_record.targetVtas;
}

double CWayPoint::GetTgtIasSpd() const
{
    double v = m_record.targetVtas;
    if (v < 0.1)
        return 50.0;
    if (v >= 1.0)
        return m_atmosphere.CasFromTas(v, m_estimatedAltitude);
    // A value below 1 is a Mach number.
    return m_atmosphere.CasFromTas(m_atmosphere.TasFromMach(v, m_estimatedAltitude), m_estimatedAltitude);
}

// Resolves the wind along the course stored at this moment; after a course change it must be
// called again for the along-track part to be right.
void CWayPoint::SetWind(double speed, double direction)
{
    m_windSpeed = speed;
    m_windDirection = direction;
    m_alongTrackWind = AlongTrackWind(m_record.courseToNext, speed, direction);
    UpdateGroundSpeed();
}

// A positive along-track wind is a tailwind: 230 m/s TAS with a component of -20 gives 210 m/s.
void CWayPoint::UpdateGroundSpeed()
{
    m_groundSpeed = m_record.targetVtas + m_alongTrackWind;
}

double CWayPoint::GetGroundSpeed()
{
    // Recomputed on each read because the true airspeed may have changed since the wind was set.
    // The limits apply to the returned value only, not to the stored one.
    UpdateGroundSpeed();
    return GroundSpeedWithinLimits(m_groundSpeed);
}

void CWayPoint::FormatUtc(char* out, int size, int t)
{
    // Zero and negative times mean no prediction and show as dashes.
    if (t < 1)
        BoundedCopy(out, "--:--", size);
    else
        FormatUtcHoursMinutes(out, size, static_cast<std::time_t>(t));
}

void CWayPoint::SetPredictedUtc(int t)
{
    m_record.predictedTime = t;
    FormatUtc(m_record.predictedTimeText, sizeof m_record.predictedTimeText, t);
}

// Computes the time through the sweep value and then publishes it, so the predicted time, its text
// and the sweep time all agree.
void CWayPoint::SetPredictedUtcFromLeg(double distance, int previousTime, double speed)
{
    SetSweepUtcFromLeg(distance, previousTime, speed);
    SetPredictedUtc(m_sweepUtc);
}

// Updates only the sweep's working time, leaving the published prediction alone so that readers do
// not see a half-finished sweep. With a previous time of 3600 and a leg time of 100 s the sweep
// time becomes 3700. The record's leg time does change here.
void CWayPoint::SetSweepUtcFromLeg(double distance, int previousTime, double speed)
{
    m_record.legTime = LegTimeOfDistance(distance, speed);
    m_sweepUtc = previousTime + m_record.legTime;
}

void CWayPoint::SetCourse(double radians)
{
    m_record.courseToNext = radians * MathConstants::kRadToDeg;
}

// For a hold the course is the whole-degree inbound course of the pattern, whatever SetCourse
// stored.
double CWayPoint::GetCourseToNext() const
{
    if (IsHold())
        return m_hold.GetInboundCourseWhole();
    return m_record.courseToNext;
}

// Computes the course from the two positions without using the stored one. Without a next
// waypoint, or for a hold, it falls back on GetCourseToNext. The points are built with longitude
// first.
double CWayPoint::GetInitialCourseTo(const CWayPoint* next) const
{
    if (!next || IsHold())
        return GetCourseToNext();
    return InitialCourse({GetLongitude(), GetLatitude()}, {next->GetLongitude(), next->GetLatitude()}) *
           MathConstants::kRadToDeg;
}

// The stored distance freezes once the waypoint has been FROM, so later updates of the live
// distance do not alter it.
void CWayPoint::StoreDistanceToNext()
{
    if (!m_wasFrom)
        m_storedDistanceToNext = m_record.distanceToNext;
}

double CWayPoint::GetStoredDistanceToNext() const
{
    // Less than a metre counts as nothing stored, and the live distance is used.
    return m_storedDistanceToNext >= 1.0 ? m_storedDistanceToNext : m_record.distanceToNext;
}

// Based on true airspeed, so wind is not taken into account.
double CWayPoint::GetTimeToNext() const
{
    return TimeOfDistance(m_record.distanceToNext, m_record.targetVtas);
}

// The speed-limit pseudo waypoints silently ignore this call and take their altitude only from
// SetDecelEstimatedAlt, which in turn ignores all other types. An altitude update run over the
// whole plan thus cannot overwrite theirs.
void CWayPoint::SetEstimatedAlt(double altitude)
{
    if (m_record.type != DES_DECCEL_WAYPOINT && m_record.type != CLB_ACCELL_WAYPOINT)
        m_estimatedAltitude = altitude;
}

void CWayPoint::SetDecelEstimatedAlt(double altitude)
{
    if (m_record.type == DES_DECCEL_WAYPOINT || m_record.type == CLB_ACCELL_WAYPOINT)
        m_estimatedAltitude = altitude;
}

void CWayPoint::SetTurnRadiusAndSide(double radius, int side)
{
    m_record.turnRadius = radius;
    m_record.turnSide = static_cast<std::uint8_t>(side);
}

// Clears only the centre and radius; the turn's start, end, side and distance keep their values.
void CWayPoint::ResetTurnGeometry()
{
    m_record.turnCentre = {kNoPosition, kNoPosition};
    m_record.turnRadius = 0.0;
}

void CWayPoint::GetTurnStart(GeoPoint* out) const
{
    if (out)
        *out = m_record.turnStart;
}

void CWayPoint::GetTurnCentre(GeoPoint* out) const
{
    if (out)
        *out = m_record.turnCentre;
}

void CWayPoint::GetTurnEnd(GeoPoint* out) const
{
    if (out)
        *out = m_record.turnEnd;
}

// Needs the distance to next to be current, since the window end is derived from it: 20000 m to
// next and a turn distance of 3000 m end the window at 17000 m.
void CWayPoint::SetTurnDistance(double d)
{
    m_record.turnDistance = TurnDistanceWithinLimits(d);
    m_legWindowEnd = m_record.distanceToNext - m_record.turnDistance;
}

// With a window of 1000 to 17000 m, 18500 comes back as 17000.
double CWayPoint::ClampToLegWindow(double d) const
{
    return ClampWithin(m_legWindowStart, d, m_legWindowEnd);
}

void CWayPoint::SetSecondWindow(double d1, double d2)
{
    const LegWindow window = SecondLegWindow(m_record.legDistance, d1, d2);
    m_secondWindowStart = window.start;
    m_secondWindowEnd = window.end;
}

// Only the types listed can carry a step altitude; for the others the call does nothing and gives
// no sign of it, so a caller that must know should check with HasStepAltitude.
void CWayPoint::SetStep(int number, double altitude)
{
    switch (m_record.type) {
    case STANDARD_WAYPOINT:
    case TEMPORAY_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case DATABASE_HOLD_WYPT:
    case TEMP_DECCEL_WAYPOINT:
    case HOLD_FIX_WAYPOINT:
    case XING_WAYPOINT:
    case ETP_WAYPOINT:
    case COMPUTED_WAYPOINT:
        m_stepNumber = number;
        m_stepAltitude = altitude;
        m_stepNumberInForce = number;
        break;
    default:
        break;
    }
}

void CWayPoint::ClearStep()
{
    m_stepNumber = -1;
    m_stepAltitude = -1.0;
    m_stepNumberInForce = -1;
}

// Ends the step only if it is the one named, then sets both target and estimated altitude to the
// given level. The number must not be -1, because a waypoint without a step holds that value and
// would match.
void CWayPoint::ClearStepIfNumber(int number, double altitude)
{
    if (m_stepNumber != number)
        return;
    ClearStep();
    SetTgtAlt(altitude);
    m_stepDistance = 0.0;
    SetEstimatedAlt(altitude);
}

bool CWayPoint::HasStepAltitude() const
{
    return m_stepAltitude > 1.0 && m_stepNumberInForce > -1;
}

void CWayPoint::SetRta(int time, int kind)
{
    m_rtaTime = time;
    m_rtaKind = kind;
    m_rtaSet = true;
    // The record carries its own copy of the RTA flag for readers of the plain record; ClearRta
    // has to clear both.
    m_record.rta = 1;
}

void CWayPoint::ClearRta()
{
    m_rtaSet = false;
    m_record.rta = 0;
    m_rtaKind = RTA_NONE;
}

bool CWayPoint::IsRtaWithinTolerance() const
{
    // Without an RTA there is nothing to miss, so the answer is true.
    if (!m_rtaSet)
        return true;
    // The first value is RTA minus prediction, positive when early: an RTA of 43200 against a
    // prediction of 43260 gives -60, one minute late.
    return IsRtaMet({static_cast<double>(m_rtaTime - m_record.predictedTime), m_distanceFromAircraft,
                     m_rtaKind == RTA_AT_OR_BEFORE, m_rtaKind == RTA_AT_OR_AFTER});
}

// Brings the record's display block into line with the hold. Any method that changes the pattern's
// definition or speed must end with this, or record readers see the old pattern. The setters for
// kind, active, state and exit flag do not refresh the block.
void CWayPoint::CopyHoldBlock()
{
    m_hold.CopyDisplayBlock(&m_record.block.hold);
}

void CWayPoint::InitialiseHold(const HoldDefinition& definition)
{
    m_hold.Initialise(definition);
    CopyHoldBlock();
}

void CWayPoint::SetHoldInboundCourse(int degrees)
{
    m_hold.SetInboundCourse(degrees);
    CopyHoldBlock();
}

void CWayPoint::SetHoldTurnLeft(bool left)
{
    m_hold.SetTurnLeft(left);
    CopyHoldBlock();
}

void CWayPoint::SetHoldLegTime(double seconds)
{
    m_hold.SetLegTime(seconds);
    CopyHoldBlock();
}

void CWayPoint::RestoreHoldDefaults()
{
    m_hold.RestoreDefaults();
    CopyHoldBlock();
}

void CWayPoint::UpdateHoldSpeed(double vtas)
{
    m_hold.Recompute(vtas);
    CopyHoldBlock();
}

void CWayPoint::SetHoldKind(int kind)
{
    m_hold.SetHoldKind(kind);
}

void CWayPoint::SetHoldActive(bool active)
{
    m_hold.SetActive(active);
}

void CWayPoint::SetHoldState(int state)
{
    m_hold.SetState(state);
}

void CWayPoint::SetHoldExitFlag(bool exit)
{
    m_hold.SetExitFlag(exit);
}

void CWayPoint::MarkHoldNext()
{
    if (IsHold())
        m_hold.SetHoldNext(true);
}

// A waypoint that is not a hold answers -1, as do the leg time and leg length getters, so callers
// must check before using the number.
int CWayPoint::GetHoldInboundCourse() const
{
    return IsHold() ? m_hold.GetInboundCourseWhole() : -1;
}

double CWayPoint::GetHoldLegTime() const
{
    return IsHold() ? m_hold.GetLegTime() : -1.0;
}

double CWayPoint::GetHoldLegLength() const
{
    return IsHold() ? m_hold.GetLegLength() : -1.0;
}

// Shares its buffer with GetName, so the two results cannot be used together in one call.
const char* CWayPoint::GetHoldTurnText()
{
    BoundedCopy(m_nameBuffer, IsHold() ? (m_hold.IsTurnLeft() ? "L" : "R") : "", sizeof m_nameBuffer);
    return m_nameBuffer;
}

bool CWayPoint::IsHoldNext() const
{
    return IsHold() && m_hold.IsHoldNext();
}

// Hold kind 0 stands for a kind not yet known.
bool CWayPoint::IsHoldNextAndKnown() const
{
    return IsHoldNext() && m_hold.GetHoldKind() != 0;
}

// Hands this waypoint's step to the other one. A missing step is handed over too and erases the
// receiver's, and the type check of SetStep is not applied.
void CWayPoint::InheritStep(CWayPoint* to) const
{
    if (!to)
        return;
    to->m_stepAltitude = m_stepAltitude;
    to->m_stepNumberInForce = m_stepNumberInForce;
    to->m_stepNumber = m_stepNumber;
}

void CWayPoint::InheritTgtAlt(CWayPoint* to) const
{
    if (to)
        to->m_record.targetAltitude = m_record.targetAltitude;
}

// Ground speed and wind travel together with the true airspeed they were computed from, so the
// receiver stays consistent. The speed constraint and its Mach flag are not passed on.
void CWayPoint::InheritSpeedAndWind(CWayPoint* to) const
{
    if (!to)
        return;
    to->m_record.targetSpeed = m_record.targetSpeed;
    to->m_constantMach = m_constantMach;
    to->m_groundSpeed = m_groundSpeed;
    to->m_windSpeed = m_windSpeed;
    to->m_windDirection = m_windDirection;
    to->m_alongTrackWind = m_alongTrackWind;
    to->m_record.targetVtas = m_record.targetVtas;
}

void CWayPoint::InheritPhase(CWayPoint* to) const
{
    if (to)
        to->m_record.phase = m_record.phase;
}

// Writes into the caller's buffer and returns it; a type outside the table is shown by number
// instead of reading past the end.
const char* CWayPoint::TypeText(int type, char* buffer, int size)
{
    if (type >= 0 && type <= COMPUTED_WAYPOINT)
        BoundedCopy(buffer, kTypeTexts[type], size);
    else
        BoundedFormat(buffer, size, "UNKNOWN TYPE %d", type);
    return buffer;
}

// Returns string literals, so unlike GetPhaseText its result stays valid and may be combined
// freely with other texts.
const char* CWayPoint::PhaseText(int phase)
{
    switch (phase) {
    case POF_TAKEOFF:
        return "T/O";
    case POF_RUNWAY:
        return "RNWY";
    case POF_CLIMB:
        return "CLIMB";
    case POF_CRUISE:
        return "CRZ";
    case POF_DESCENT:
        return "DESCENT";
    case POF_APPROACH:
        return "APPRCH";
    case POF_CLIMB_LEVEL:
        return "C LEVEL";
    case POF_DESCENT_LEVEL:
        return "D LEVEL";
    default:
        return "UNKNOWN";
    }
}

const char* CWayPoint::ConstraintText(int constraint)
{
    switch (constraint) {
    case ABOVE_ALT:
        return "ABOVE ALT";
    case AT_ALT:
        return "AT ALT";
    case BELOW_ALT:
        return "BELOW ALT";
    case NO_CSTR:
        return "NO CSTR";
    case CSTR_UNABLE:
        return "CSTR UNABLE";
    case CSTR_IGNORE:
        return "CSTR IGNORE";
    case SPD_ABOVE_ALT:
        return "SPD + ALT";
    case SPD_AT_ALT:
        return "SPD AT ALT";
    case SPD_BELOW_ALT:
        return "SPD - ALT";
    default:
        return "CSTR UNKNOWN";
    }
}

// The type, phase and constraint text getters share one buffer, so two of them used in the same
// format call would both show whichever ran last.
const char* CWayPoint::GetTypeText()
{
    return TypeText(m_record.type, m_textBuffer, sizeof m_textBuffer);
}

const char* CWayPoint::GetPhaseText()
{
    BoundedCopy(m_textBuffer, PhaseText(m_record.phase), sizeof m_textBuffer);
    return m_textBuffer;
}

const char* CWayPoint::GetConstraintText()
{
    BoundedCopy(m_textBuffer, ConstraintText(m_record.constraint), sizeof m_textBuffer);
    return m_textBuffer;
}

void CWayPoint::WriteDebugLine()
{
    // A local buffer keeps a text that a caller obtained earlier from being overwritten by the
    // debug output.
    char type[40];
    TypeText(m_record.type, type, sizeof type);
    int estimated = static_cast<int>(m_estimatedAltitude * Units::kFeetPerMetreLegacy);
    int target = static_cast<int>(m_record.targetAltitude * Units::kFeetPerMetreLegacy);
    // Chooses the unit by size, as the target speed may be m/s CAS or Mach: 128.6 prints as about
    // 250 knots, 0.78 as Mach.
    if (m_record.targetSpeed > 1.0)
        m_log.WriteFormatted("%-8s %-20s %-30s %-20s %5d ft %5d ft %4d knots", m_record.ident,
                             PhaseText(m_record.phase), type, ConstraintText(m_record.constraint), estimated,
                             target, static_cast<int>(m_record.targetSpeed * Units::kKnotsPerMpsLegacy));
    else
        m_log.WriteFormatted("%-8s %-20s %-30s %-20s %5d ft %5d ft %4.3f Mach", m_record.ident,
                             PhaseText(m_record.phase), type, ConstraintText(m_record.constraint), estimated,
                             target, m_record.targetSpeed);
}
