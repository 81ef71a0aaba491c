// Lateral steering and the autopilot outputs of the active flight plan: course,
// reference point and validity, altitude and vertical-speed targets, take-off
// altitudes, managed speeds, ILS flags, the hold flag and the speed messages.
#include "fmc/CDualFmc.h"

#include "core/FmsPhases.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// Multiplied by the step time, so the ramp takes the same time whatever the update rate.
constexpr double kFadeRate = 0.1; // per second: full command 10 s after a sequencing

} // namespace

// Publishes the course, its reference point and the steering command. In a hold it hands over to
// ComputeHoldNavValues and returns, so the fade timer and the sequencing memory stand still until
// the hold ends.
void CDualFmc::LatSteering()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    if (m_activeRoute.IsHoldActive()) {
        ComputeHoldNavValues();
        m_holdCircuitMemory.SetInt(m_activeRoute.GetHoldCircuit());
        // Fuel on board is propagated when the circuit count differs from the one remembered, not
        // on each step of the hold.
        if (m_holdCircuitMemory.ChangedAndRemember())
            m_activePerformance.PropagateFuelOnBoard();
        return;
    }
    // Out of a hold the value reads 0 but the count remembered stays for the next hold.
    m_holdCircuitMemory.SetInt(0);

    const double course = m_activeRoute.GetLegCourse();
    out.fmsCourse = static_cast<float>(course);
    double latitude = 0.0;
    double longitude = 0.0;
    // When there is no TO position the last reference coordinates stay in the record; the validity
    // flag is what tells readers not to use them.
    bool valid = m_activeRoute.GetToPosition(&latitude, &longitude);
    if (valid) {
        out.courseReferenceLatitude = latitude;
        out.courseReferenceLongitude = longitude;
    }
    // Missing guidance withdraws the validity even if the TO position was found, and it also
    // leaves the command below at zero.
    const bool guidance = m_activeRoute.IsLateralGuidanceAvailable();
    if (!guidance)
        valid = false;
    out.fmsCourseValid = valid ? 1 : 0;
    // On a leg the deviation is wanted whenever the course is valid; a hold asks for it on the
    // inbound leg alone.
    out.fmsDeviationWanted = out.fmsCourseValid;

    m_sequencedMemory.SetBool(m_activeData.WaypointSequenced);
    // The timer advances before the edge test, so the step that sees a sequencing ends with 0 and
    // commands nothing. The timer itself grows without a limit and the clamp below caps the
    // factor: 4 s after a sequencing it is 0.4, so a deviation of 10 gives a command of 4.
    m_fadeTimer += kFadeRate * m_stepTime;
    if (m_sequencedMemory.CheckRisingEdge())
        m_fadeTimer = 0.0;

    double command = 0.0;
    if (guidance)
        command = m_activeRoute.GetDirectCourseDeviation(course) * Clamp(0.0, m_fadeTimer, 1.0);
    m_steeringCommand = command;
    m_activeData.SteeringCommand = command;
    m_activeData.SteeringCourse = course;
}

// Hold counterpart of the leg outputs. A course of -1 or less from the route means that there is
// no hold course; 0 is still a valid one.
void CDualFmc::ComputeHoldNavValues()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const double course = m_activeRoute.GetHoldCourse(m_stepTime);
    // Reads the validity left by the previous step, so this must stay ahead of the write below.
    // That way the loss is logged when it happens and not again while the course stays invalid.
    if (out.fmsCourseValid != 0 && course <= -1.0) {
        m_log.WriteFormatted("CDualFmc::ComputeHoldNavValues->Hold Course just went invalid %f", course);
        m_log.WriteLine("CDualFmc::ComputeHoldNavValues->NAV Valid will now be false");
    }
    out.fmsCourse = static_cast<float>(course);
    out.fmsCourseValid = course > -1.0 ? 1 : 0;
    out.fmsDeviationWanted = m_activeRoute.IsOnInboundLeg() ? 1 : 0;
    double latitude = 0.0;
    double longitude = 0.0;
    m_activeRoute.GetHoldLegTarget(&latitude, &longitude);
    out.courseReferenceLatitude = latitude;
    out.courseReferenceLongitude = longitude;
    m_activeData.SteeringCourse = course;
    // No steering command is given in a hold, and the one from the last leg must not linger.
    m_activeData.SteeringCommand = 0.0;
    // Repeated on each step of the hold, so an RTA entered meanwhile is deleted too.
    for (auto& manager : m_mcdu)
        manager->DeleteRta();
}

// Derives the target and cruise flight levels and their validity from the TO waypoint. Without a
// TO waypoint it returns early: the last targets stay in the record and the speed messages are not
// updated either.
void CDualFmc::SetAltitudeTargets()
{
    CWayPoint* to = m_activeRoute.GetWayPoint(1);
    if (to == nullptr)
        return;
    McduFmsExchangeArea& out = m_record->mcduFms;
    // Truncated to whole feet; bounded first so that no value outside the int range is converted.
    const unsigned a = static_cast<unsigned>(
        static_cast<int>(Clamp(-2.0e9, m_activeData.CruiseAltitude * Units::kFeetPerMetreLegacy, 2.0e9)));
    unsigned b = static_cast<unsigned>(to->GetTgtAltFeet());
    // Far below the descent profile the DES mode descends at a fixed 1000 ft/min. On a leg the
    // profile descends more gently (a BELOW constraint long before the next waypoint) the aircraft
    // would pass under it down to the next constraint; it descends no lower than the profile at
    // the TO waypoint, where the profile meets it again.
    if (m_activeData.FmsPhase == FmsPhases::kDescentPhase && m_record->autoflight.fmsDescentFlag != 0 && !m_activeData.InHold) {
        // The profile can raise the target but not lower it, and it must lie below cruise. With a
        // constraint of 5000 ft, an estimate of 8200 ft and a cruise altitude of 35000 ft, the
        // target becomes 8200 ft, or level 82.
        const double profile = to->GetEstimatedAlt() * Units::kFeetPerMetreLegacy;
        if (profile > b && profile < a)
            b = static_cast<unsigned>(profile);
    }
    // Adding 50 before the integer division rounds to the nearest level: 8249 ft gives 82 and 8250
    // ft gives 83.
    out.fmsTargetFlightLevel = static_cast<std::uint16_t>((b + 50) / 100);
    out.cruiseFlightLevel = static_cast<std::uint16_t>((a + 50) / 100);
    bool valid = true;
    switch (m_record->autoflight.fmgsFlightPhase) {
    case 1:
    case 2:
    case 3:
        // The margin of 50 ft absorbs the truncation above: a cruise altitude that comes out as
        // 34999 ft still accepts a target of 35000 ft.
        valid = b >= 1000 && a + 50 >= b && a >= 5000;
        break;
    case 4:
    case 5:
    case 6:
        valid = b >= 1000;
        break;
    // Outside phases 1 to 6 the target counts as valid whatever its value.
    default:
        break;
    }
    out.altitudeTargetValid = valid ? 1 : 0;
    UpdateSpeedMessages();
}

// Tests two conditions independently. If both hold, both flags are passed on but the code is 3,
// because the second test writes last; 9 stays when neither holds.
void CDualFmc::UpdateSpeedMessages()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    const FmsOutputArea& inputs = m_activeData.FmsInputs;
    bool flags[4] = {false, false, false, false};
    out.speedMessageCode = 9;
    if (inputs.autopilotMode12 != 0 && m_activeData.FmsPhase == 5 && inputs.enginesNotRunning != 0 &&
        out.verticalDeviationValid != 0 && out.verticalDeviation >= 200.0f) {
        flags[0] = true;
        out.speedMessageCode = 8;
    }
    // One byte longer than the record's field, which leaves room for a terminator after an ident
    // that fills it.
    char toIdent[sizeof out.toWaypoint.ident + 1];
    BoundedCopy(toIdent, out.toWaypoint.ident, sizeof toIdent);
    waypoint last{};
    const bool hasLast = CRouteManager::GetLastSequencedRecord(m_activeData, &last);
    if (hasLast && last.type == DECCEL_WAYPOINT && !m_activeData.NextIsDiscontinuity &&
        MatchIgnoringSpaces(toIdent, "HOLD") && m_activeData.FmsPhase != 6 && inputs.managedSpeedSelected == 0 &&
        !m_activeData.InHold) {
        flags[1] = true;
        out.speedMessageCode = 3;
    }
    m_messages[0].SetSpeedMessageFlags(flags[0], flags[1], flags[2], flags[3]);
}

void CDualFmc::SetVerticalSpeedRequest()
{
    CWayPoint* to = m_activeRoute.GetWayPoint(1);
    if (to == nullptr)
        return;
    McduFmsExchangeArea& out = m_record->mcduFms;
    // Cleared first, so a request from an earlier step ends as soon as the condition below fails.
    out.verticalSpeedRequest = 0;
    if (to->GetTgtAlt() < m_activeData.FmsInputs.standardAltitude &&
        (m_activeData.FmsPhase == 4 || m_activeRoute.IsHoldActive()))
        out.verticalSpeedRequest = -10;
}

void CDualFmc::SetTakeoffAltitudeOutputs()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.fmcClimb = m_activeData.Perf.AboveThrRed ? 1 : 0;
    out.aboveAccelerationAltitude = m_activeData.Perf.AboveAccAlt ? 1 : 0;
    out.takeOffAccelerationAltitude = static_cast<float>(m_activeData.TakeOffAccelAlts.AccAlt);
}

void CDualFmc::SetManagedSpeedOutputs()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    out.managedCas = static_cast<float>(m_activeData.TargetCas);
    out.managedTas = static_cast<float>(m_activeData.TargetTas);
    out.managedMach = static_cast<float>(m_activeData.TargetMach);
}

void CDualFmc::SetIlsApproachOutputs()
{
    McduFmsExchangeArea& out = m_record->mcduFms;
    waypoint from{};
    const bool isIntercept = m_activeRoute.GetWayPointData(0, &from) && from.type == ILS_INCPT_WAYPOINT;
    // Starts true so that a route without an intercept waypoint reports no ILS intercept point.
    bool faf = true;
    int predicted = 0;
    if (CWayPoint* p = m_activeRoute.GetIlsInterceptWayPoint()) {
        faf = std::strncmp(p->GetName(), "FAF", 3) == 0;
        predicted = p->GetPredictedUtc();
    }
    out.ilsInterceptPoint = faf ? 0 : 1;
    out.ilsFlagsWritten = 1;
    out.fromIsIlsIntercept = isIntercept ? 1 : 0;
    const long ahead = static_cast<long>(predicted) - m_activeData.FmsInputs.clockTime;
    const int phase = m_activeData.FmsPhase;
    // With no intercept waypoint the prediction is 0, so the difference is not positive for a
    // clock at or past 0 and the window stays shut. With the clock at 36000 and a prediction of
    // 37800 the difference is 1800, which opens it in phases 4 to 6. ManageCg answers an open
    // window with a forward transfer request.
    out.ilsInterceptWindow = ahead > 1 && ahead < 2100 && phase >= 4 && phase <= 6 ? 1 : 0;
}

void CDualFmc::SetHoldOutput()
{
    // ManageDescentFlag reads this and raises the descent flag for a hold flown in the descent
    // phase.
    m_record->mcduFms.inHold = m_activeRoute.IsHoldActive() ? 1 : 0;
}
