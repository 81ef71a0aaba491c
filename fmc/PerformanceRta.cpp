// Required time of arrival: while the RTA waypoint's predicted time is out of
// tolerance, every ninth call nudges the managed climb CAS and the cruise and
// descent Mach numbers by small steps, and says when the speeds are at their
// limits and the time cannot be met.

#include "core/FmcSharedData.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "flightplan/CRouteManager.h"
#include "fmc/CPerformanceManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-FMC-004 PerformanceRta.cpp $Revision: 1.1 $";

constexpr int kPhaseClimb = 3;
constexpr int kPhaseCruise = 4;
constexpr double kDeadBand = 0.01; // s
constexpr double kNoSpeeds = 0.1;  // a Mach below it: no speeds computed yet
constexpr double kCasStep = 1.0;   // m/s per unit gain
constexpr double kMachStep = 0.01; // per unit gain
constexpr double kDescentMmoMargin = 0.02;
constexpr double kLowestScheduleMach = 0.40; // the cruise schedule's own floor
constexpr int kMessageLength = 22;

enum class RtaStep
{
    None,    // dead band or no speeds: the adjustment is zeroed
    Moved,   // the adjustment took one step
    AtLimit, // the speed is at the limit the error asks to pass
};

// One step of an adjustment towards the speed the error asks for.
RtaStep StepAdjustment(double error, double gain, double speed, double upper, double lower, double unit,
                       double& adjustment)
{
    if (error > -kDeadBand && error < kDeadBand) {
        adjustment = 0.0;
        return RtaStep::None;
    }
    if (error > 0.0) {
        if (!(speed < upper))
            return RtaStep::AtLimit;
        adjustment += gain * unit;
    } else {
        if (!(speed > lower))
            return RtaStep::AtLimit;
        adjustment -= gain * unit;
    }
    return RtaStep::Moved;
}

} // namespace

void CPerformanceManager::RegisterRtaVersion()
{
    AddRevision(kRevision);
}

void CPerformanceManager::ResetRtaRequest()
{
    std::memset(&m_rtaRequest, 0, sizeof m_rtaRequest);
}

void CPerformanceManager::SetRta(const RtaRequestRecord& request)
{
    if (!m_routeManager || !m_routeManager->AcquireWayPoint(request.waypointUniqueId)) {
        ResetRtaRequest();
        return;
    }
    m_rtaRequest = request;
    ResetRtaAdjustments();
}

void CPerformanceManager::ClearRta()
{
    ResetRtaRequest();
    ResetRtaAdjustments();
}

void CPerformanceManager::ResetRtaAdjustments()
{
    // Remembered as well, so that the next RTA's first correction is a rising edge again.
    m_rtaWatch.SetBool(false);
    m_rtaWatch.Remember();
    AdjustClimbSpeedForRta(0.0, 0.0);
    AdjustCruiseSpeedForRta(0.0, 0.0);
    AdjustDescentSpeedForRta(0.0, 0.0);
}

void CPerformanceManager::DoRta()
{
    if (!m_routeManager || !m_rtaRequest.waypointEntered || !m_rtaRequest.timeEntered)
        return;
    CWayPoint* w = m_routeManager->AcquireWayPoint(m_rtaRequest.waypointUniqueId);
    if (!w || !w->HasRta() || w->IsRtaWithinTolerance() || w->WasTo())
        return;
    m_rtaWatch.SetBool(true);
    AdjustSpeedsForRta(w);
}

void CPerformanceManager::AdjustSpeedsForRta(CWayPoint* waypoint)
{
    if (!waypoint || !m_data)
        return;
    const double e = static_cast<double>(waypoint->GetPredictedUtc()) - waypoint->GetRtaTime();
    const int phase = m_data->FmsPhase;
    bool unable = false;
    switch (waypoint->GetPhase()) {
    case POF_TAKEOFF:
    case POF_RUNWAY:
    case POF_CLIMB:
    case POF_CLIMB_LEVEL:
        unable = AdjustClimbSpeedForRta(e, 1.0);
        break;
    case POF_CRUISE: {
        const bool climb = AdjustClimbSpeedForRta(e, 0.2);
        const bool cruise = AdjustCruiseSpeedForRta(e, 0.8);
        unable = cruise && (phase != kPhaseClimb || climb);
        break;
    }
    case POF_DESCENT:
    case POF_DESCENT_LEVEL: {
        const bool climb = AdjustClimbSpeedForRta(e, 0.1);
        const bool cruise = AdjustCruiseSpeedForRta(e, 0.5);
        const bool descent = AdjustDescentSpeedForRta(e, 0.4);
        unable = descent && (phase != kPhaseClimb || climb) && (phase != kPhaseCruise || cruise);
        break;
    }
    default:
        break;
    }
    m_rtaUnableWatch.SetBool(unable);
    if (m_rtaUnableWatch.IsRisingEdge(true)) {
        char ident[kMessageLength + 1];
        char text[kMessageLength + 1];
        BoundedCopy(ident, waypoint->GetName(), static_cast<int>(sizeof ident));
        BoundedFormat(text, static_cast<int>(sizeof text), "TIME ERR AT WPT %s", ident);
        SetPageMessage(text);
    }
    if (m_rtaWatch.IsRisingEdge(true)) {
        SetPageMessage("SETTING RTA");
        m_rtaWatch.SetBool(true);
    }
}

bool CPerformanceManager::AdjustClimbSpeedForRta(double timeError, double gain)
{
    if (m_climbMach < kNoSpeeds) {
        m_rtaClimbCasAdjustment = 0.0;
        return false;
    }
    const RtaStep step = StepAdjustment(timeError, gain, m_climbCas, m_highestManagedCas, m_lowestClimbSpeed,
                                        kCasStep, m_rtaClimbCasAdjustment);
    if (step == RtaStep::None)
        return false;
    ComputeClimbSpeeds();
    PublishClimbSpeeds();
    if (m_routeManager)
        SetRtaSpeeds(1, m_routeManager->GetTocSlot() + 1, POF_CLIMB, m_climbTas, m_economyClimbTas);
    return step == RtaStep::AtLimit;
}

bool CPerformanceManager::AdjustCruiseSpeedForRta(double timeError, double gain)
{
    if (m_cruiseMach < kNoSpeeds) {
        m_rtaCruiseMachAdjustment = 0.0;
        return false;
    }
    const RtaStep step = StepAdjustment(timeError, gain, m_cruiseMach, m_highestManagedMach,
                                        GetRtaMinimumMach(), kMachStep, m_rtaCruiseMachAdjustment);
    if (step == RtaStep::None)
        return false;
    ComputeCruiseSpeeds();
    if (m_routeManager)
        SetRtaSpeeds(m_routeManager->GetTocSlot() + 1, m_routeManager->GetTodSlot(), POF_CRUISE, m_cruiseTas,
                     m_economyCruiseTas);
    return step == RtaStep::AtLimit;
}

bool CPerformanceManager::AdjustDescentSpeedForRta(double timeError, double gain)
{
    if (m_descentMach < kNoSpeeds) {
        m_rtaDescentMachAdjustment = 0.0;
        return false;
    }
    const RtaStep step = StepAdjustment(timeError, gain, m_descentMach, m_mmo - kDescentMmoMargin,
                                        GetRtaMinimumMach(), kMachStep, m_rtaDescentMachAdjustment);
    if (step == RtaStep::None)
        return false;
    ComputeDescentSpeeds();
    if (m_routeManager)
        SetRtaSpeeds(m_routeManager->GetTodSlot() + 1, GetPredictionEnd(), POF_DESCENT, m_descentTas,
                     m_economyDescentTas);
    return step == RtaStep::AtLimit;
}

void CPerformanceManager::SetRtaSpeeds(int first, int end, int phase, double adjusted, double economy)
{
    // Waypoints after the RTA waypoint keep the economy speed; the RTA waypoint itself gets the adjusted one.
    bool passed = false;
    const int last = std::min(end, m_routeManager->GetWayPointIndex());
    for (int slot = std::max(first, 0); slot < last; ++slot) {
        CWayPoint* w = m_routeManager->GetWayPoint(slot);
        if (!w)
            continue;
        if (w->GetPhase() == phase)
            w->SetTgtVtas(passed ? economy : adjusted);
        if (w->HasRta())
            passed = true;
    }
}

double CPerformanceManager::GetRtaMinimumMach() const
{
    // The green dot of the take-off weight, the minimum manoeuvring speed, as a Mach at the cruise level;
    // never below the floor of the cruise schedule, which no adjustment can pass.
    if (!m_data)
        return kLowestScheduleMach;
    const double greenDot = m_data->CharacteristicSpeeds[0].greenDot;
    const double altitude = m_data->CruiseAltitude;
    const double mach = greenDot > 0.0
                            ? m_atmosphere.MachFromTas(m_atmosphere.TasFromCas(greenDot, altitude), altitude)
                            : 0.0;
    return std::max(mach, kLowestScheduleMach);
}
