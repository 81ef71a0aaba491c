// The take-off thrust-reduction and acceleration altitudes with the flags that
// say whether the aircraft is above them, and the approach speeds: VLS from the
// stall speed of the landing configuration and VAPP with its wind correction.
#include "core/FmcSharedData.h"
#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

namespace {

constexpr int kTakeoff = 2;
constexpr int kClimb = 3;
constexpr int kGoAround = 7;

constexpr double kLowestTakeoffAltitudeAboveOrigin = 400.0 * Units::kFoot;
constexpr double kHighestTakeoffAltitude = 10000.0;            // m
constexpr double kLowestReference = 100.0;                     // m
constexpr double kApproachSpeedWithZfw = 170.0 * Units::kKnotLegacy;    // m/s, 170 kt
constexpr double kApproachSpeedWithoutZfw = 210.0 * Units::kKnotLegacy; // m/s, 210 kt
constexpr double kDecelSpeed = 210.0 * Units::kKnotLegacy;              // m/s, 210 kt
constexpr double kVlsFactor = 1.23;
constexpr double kHeadwindShare = 0.333;
constexpr double kLeastCorrection = 5.0 * Units::kKnotLegacy; // m/s, 5 kt
constexpr double kMostCorrection = 15.0 * Units::kKnotLegacy; // m/s, 15 kt
constexpr int kFirstApproachStarSlot = 2;

// Configuration angles (degrees) of CONF 3 and FULL for each fit.
constexpr double kA330Conf3 = 26.0;
constexpr double kA330Full = 32.0;
constexpr double kA320Conf3 = 20.0;
constexpr double kA320Full = 40.0;

} // namespace

void CPerformanceManager::ComputeThrustReductionAltitude()
{
    if (!m_data || !m_performanceArea || !m_data->FromTo.entered)
        return;
    const double altitude = Clamp(m_data->OriginElevation + kLowestTakeoffAltitudeAboveOrigin,
                                  m_data->TakeOffAccelAlts.ThrRed, kHighestTakeoffAltitude);
    m_performanceArea->ThrRed = altitude;
    m_data->ThrRedOutput = altitude;
}

void CPerformanceManager::ComputeAccelerationAltitude()
{
    if (!m_data || !m_performanceArea || !m_data->FromTo.entered)
        return;
    const double altitude = Clamp(m_data->OriginElevation + kLowestTakeoffAltitudeAboveOrigin,
                                  m_data->TakeOffAccelAlts.AccAlt, kHighestTakeoffAltitude);
    m_performanceArea->AccAlt = altitude;
    m_data->AccAltOutput = altitude;
}

bool CPerformanceManager::IsAboveThrustReductionAltitude(double altitude) const
{
    if (!m_data || !m_performanceArea)
        return false;
    double reference = 0.0;
    switch (m_data->FmsPhase) {
    case kTakeoff:
    case kClimb:
        reference = m_performanceArea->ThrRed;
        break;
    case kGoAround:
        reference = m_data->GoAroundAccelAlts.ThrRed;
        break;
    default:
        return false;
    }
    return reference >= kLowestReference && altitude > reference;
}

bool CPerformanceManager::IsAboveAccelerationAltitude(double altitude) const
{
    if (!m_performanceArea || m_performanceArea->AccAlt < kLowestReference)
        return false;
    return altitude > m_performanceArea->AccAlt;
}

void CPerformanceManager::CheckTakeoffAltitudes(double altitude)
{
    if (!m_performanceArea)
        return;
    // A plan too short for ground predictions has had no PREFLIGHT set-up, and nothing may ask
    // for a recalculation in the air: in TAKEOFF both altitudes follow the entries every cycle,
    // so that the flags rise and an armed CLB takes over from SRS.
    if (m_data && m_data->FmsPhase == kTakeoff) {
        ComputeThrustReductionAltitude();
        ComputeAccelerationAltitude();
    }
    m_performanceArea->AboveThrRed = IsAboveThrustReductionAltitude(altitude);
    m_performanceArea->AboveAccAlt = IsAboveAccelerationAltitude(altitude);
}

void CPerformanceManager::SetApproachSpeedDefault()
{
    if (!m_data || !m_performanceArea)
        return;
    m_performanceArea->ApproachSpeed = m_data->ZFW.entered ? kApproachSpeedWithZfw : kApproachSpeedWithoutZfw;
}

void CPerformanceManager::UpdateApproachSpeeds()
{
    if (!m_routeManager || m_routeManager->GetFirstStarSlot() < kFirstApproachStarSlot)
        return;
    SetApproachWaypointSpeeds();
    ApproachHook();
    ComputeApproachSpeeds();
}

void CPerformanceManager::SetApproachWaypointSpeeds()
{
    if (!m_routeManager)
        return;
    CWayPoint* end = m_routeManager->GetEndWayPoint();
    const CWayPoint* intercept = m_routeManager->GetIlsInterceptWayPoint();
    if (end == nullptr || intercept == nullptr)
        return;
    end->SetTgtCas(intercept->GetTgtIasSpd());
    if (CWayPoint* decel = m_routeManager->GetFirstWayPointOfType(ILS_DECEL_WAYPOINT))
        decel->SetTgtCas(kDecelSpeed);
}

void CPerformanceManager::SetVapp(double speed)
{
    if (!m_data)
        return;
    m_data->Vapp = speed;
    m_data->VappEntered = true;
}

void CPerformanceManager::ClearVapp()
{
    if (!m_data)
        return;
    m_data->VappEntered = false;
    ComputeApproachSpeeds();
}

void CPerformanceManager::ComputeApproachSpeeds()
{
    if (!m_data)
        return;
    FmcSharedData& data = *m_data;
    if (m_landingWeight < 1.0) {
        data.Vapp = -1.0;
        data.Vls = -1.0;
        return;
    }
    // The runway course: the ILS intercept's course on, else the tuned ILS course.
    double course = data.ILS_CRS <= 360 ? static_cast<double>(data.ILS_CRS) : 0.0;
    if (m_routeManager) {
        if (const CWayPoint* intercept = m_routeManager->GetIlsInterceptWayPoint())
            course = intercept->GetCourseToNext();
    }
    WindComponentsRecord wind{data.ApproachWind.speed, course, ReciprocalCourse(data.ApproachWind.direction),
                              0.0, 0.0};
    WindComponents(wind);
    const double headwind = -wind.along;
    const double correction = Clamp(kLeastCorrection, kHeadwindShare * headwind, kMostCorrection);

    const double vls3 = kVlsFactor * StallSpeed(m_a320Family ? kA320Conf3 : kA330Conf3, m_landingWeight);
    const double vlsFull = kVlsFactor * StallSpeed(m_a320Family ? kA320Full : kA330Full, m_landingWeight);
    const double vapp3 = vls3 + correction;
    const double vappFull = vlsFull + correction;
    data.Vls = data.LandingConf3 ? vls3 : vlsFull;
    const double chosen = data.LandingConf3 ? vapp3 : vappFull;
    data.VappConf3 = vapp3;
    data.VappFull = vappFull;
    if (!data.VappEntered)
        data.Vapp = chosen;
}
