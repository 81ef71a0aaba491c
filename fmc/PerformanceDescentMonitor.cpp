// The descent monitor: the vertical deviation from the predicted descent
// profile, filtered with its rate, the descent intercept point ahead, and the
// re-prediction of the remaining descent from the deviation.
#include "core/EngineeringFilter.h"
#include "core/FmcSharedData.h"
#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

#include <cmath>
#include <new>

namespace {

// Smoothing constant shared by the deviation filter and the rate filter. Since the rate filter is
// fed from the output of the deviation filter, the published rate is smoothed twice and lags more
// than the deviation.
constexpr double kFilterTimeConstant = 1.0; // s
constexpr double kDeviationLimit = 10000.0; // m
// Below this size a deviation counts as being on the profile, and no intercept is searched for.
constexpr double kInterceptMinimum = 100.0 * Units::kFoot;
constexpr double kInterceptMargin = 1000.0; // m
// Latitudes end at -90 and longitudes at -180, so this pair can't be mistaken for a real position.
// It marks a descent monitor point that has no intercept.
constexpr double kNoInterceptLatitude = -91.0;
constexpr double kNoInterceptLongitude = -181.0;
constexpr int kMonitorLogInterval = 5;
constexpr int kDescentPhase = 5;

} // namespace

// The nothrow form leaves a null pointer when memory runs out, which is why the filtering and the
// reset test both pointers. The old pointers are overwritten unfreed, so DeleteDescentFilters has
// to come before a second call.
void CPerformanceManager::CreateDescentFilters()
{
    m_deviationFilter = new (std::nothrow) EngineeringFilter(kFilterTimeConstant);
    m_rateFilter = new (std::nothrow) EngineeringFilter(kFilterTimeConstant);
}

void CPerformanceManager::DeleteDescentFilters()
{
    delete m_deviationFilter;
    // Nulling the pointer makes a repeated delete harmless and turns later filter calls into
    // no-ops.
    m_deviationFilter = nullptr;
    delete m_rateFilter;
    m_rateFilter = nullptr;
}

// A call at which no time has passed has no rate: the filters and the
// published values stay as they were.
void CPerformanceManager::FilterVerticalDeviation()
{
    const double now = m_data->PoweredTime;
    const double dt = now - m_lastDeviationTime;
    // The negated test also catches a NaN time step. Past this guard dt is positive, so the
    // division for the rate can't be by zero.
    if (!(dt > 0.0) || !m_deviationFilter || !m_rateFilter) {
        // A clock set back (a new power-up) restarts the time base.
        if (dt < 0.0)
            m_lastDeviationTime = now;
        return;
    }
    const double filtered = m_deviationFilter->Filter(m_rawVerticalDeviation, dt);
    // The rate is the slope of the already filtered deviation, filtered once more. Going from 100
    // m to 103 m in 0.5 s feeds 6 m/s into the rate filter. The previous deviation is needed here,
    // so it is replaced only afterwards.
    const double rate = m_rateFilter->Filter((filtered - m_lastFilteredDeviation) / dt, dt);
    m_verticalDeviationRate = rate;
    m_lastDeviationTime = now;
    m_lastFilteredDeviation = filtered;
    m_data->VerticalDeviation = filtered;
}

void CPerformanceManager::ResetVerticalDeviation()
{
    if (m_deviationFilter)
        m_deviationFilter->Reset(0.0);
    // Moving the time base to now keeps the time before the reset out of the next step.
    m_lastDeviationTime = m_data->PoweredTime;
    m_rawVerticalDeviation = 0.0;
    if (m_rateFilter)
        m_rateFilter->Reset(0.0);
}

void CPerformanceManager::SetDescentMonitorValid(bool valid)
{
    m_data->VerticalDeviationValid = valid;
}

void CPerformanceManager::SetRawVerticalDeviation(double deviation)
{
    // Limits a raw deviation to 10000 m either side of the profile before it reaches the filter.
    m_rawVerticalDeviation = Clamp(-kDeviationLimit, deviation, kDeviationLimit);
}

// Interpolates the predicted altitude on the leg between waypoints 0 and 1 and stores the
// aircraft's height above it as the raw deviation, positive when too high. FilterVerticalDeviation
// later turns that raw value into the published deviation and rate. An early return leaves the
// last raw value standing.
void CPerformanceManager::MonitorDescent()
{
    CWayPoint* from = m_routeManager->GetWayPoint(0);
    CWayPoint* to = m_routeManager->GetWayPoint(1);
    if (!from || !to) {
        SetDescentMonitorValid(false);
        return;
    }
    // Validity is provisional here: the tests below can still withdraw it. In a hold the profile
    // is still worked out and may be logged, but the raw deviation is not updated.
    SetDescentMonitorValid(!m_data->InHold);
    const double legLength = from->GetStoredDistanceToNext();
    const double toGo = m_routeManager->DistanceAlongRoute(1);
    // With more distance to go than the leg is long, the aircraft is not yet between the two
    // waypoints and the flown fraction would be negative.
    if (toGo > legLength) {
        SetDescentMonitorValid(false);
        return;
    }
    // Fraction of the leg already flown. With 2500 m to go on a 10000 m leg it is 0.75, so a leg
    // from 3000 m down to 2400 m gives a profile altitude of 2550 m. A leg of zero length counts
    // as flown, which avoids dividing by zero.
    const double f = legLength > 0.0 ? 1.0 - toGo / legLength : 1.0;
    const double fromAltitude = from->GetEstimatedAlt();
    const double toAltitude = to->GetEstimatedAlt();
    // A leg that climbs has no descent profile to compare with; a level leg passes.
    if (toAltitude > fromAltitude) {
        SetDescentMonitorValid(false);
        return;
    }
    const double profile = fromAltitude - (fromAltitude - toAltitude) * f;
    if (m_data->VerticalDeviationValid)
        SetRawVerticalDeviation(m_data->AircraftAltitude - profile);
    // Logs the first completed call and then each fifth one. Calls that returned early don't
    // advance the counter.
    if (m_monitorCallCounter % kMonitorLogInterval == 0)
        LogDescentMonitor(profile);
    ++m_monitorCallCounter;
}

void CPerformanceManager::LogDescentMonitor(double profileAltitude)
{
    CWayPoint* from = m_routeManager->GetWayPoint(0);
    CWayPoint* to = m_routeManager->GetWayPoint(1);
    if (!from || !to) {
        SetDescentMonitorValid(false);
        return;
    }
    // A target speed below 1 is a Mach number.
    const double speed = to->GetTgtSpd();
    // The target speed is converted at the profile altitude, not at the aircraft's, so the logged
    // airspeed belongs to the prediction.
    const double tas = speed < 1.0 ? m_atmosphere.TasFromMach(speed, profileAltitude)
                                   : m_atmosphere.TasFromCas(speed, profileAltitude);
    m_log.WriteLine("        =========== Descent Monitor =====================");
    m_log.WriteFormatted(" ==>Predicted  From %s Alt %8.2f ft %8.2f/%8.2f ft/min %8.2f Knt %8.2f ft",
                         from->GetName(), profileAltitude * Units::kFeetPerMetreShortLegacy,
                         to->GetVerticalSpeed() * Units::kFeetPerMetreShortLegacy * 60.0,
                         to->GetVerticalSpeed() * Units::kFeetPerMetreShortLegacy * 60.0,
                         tas * Units::kKnotsPerMpsLegacy, profileAltitude * Units::kFeetPerMetreShortLegacy);
    m_log.WriteFormatted(" ==>Actual     From %s Alt %8.2f ft    %8.2f ft/min     %8.2f Knt ",
                         from->GetName(), m_data->AircraftAltitude * Units::kFeetPerMetreShortLegacy,
                         static_cast<double>(m_data->FmsInputs.altitudeRate) *
                             Units::kFeetPerMetreShortLegacy * 60.0,
                         static_cast<double>(m_data->GroundSpeed) * Units::kKnotsPerMpsLegacy);
}

// A steady deviation (rate 0) never closes: no intercept.
double CPerformanceManager::GetTimeToIntercept(bool below)
{
    // The deviation closes only when its rate has the opposite sign. At 300 m above with a rate of
    // -2 m/s the answer is 150 s; at +2 m/s the gap widens and the answer is -1, which callers
    // read as no intercept.
    const double rate = m_verticalDeviationRate;
    if (rate == 0.0 || !std::isfinite(rate))
        return -1.0;
    const double t = std::fabs(m_data->VerticalDeviation / rate);
    if (below)
        return rate < 0.0 ? -1.0 : t;
    return rate > 0.0 ? -1.0 : t;
}

void CPerformanceManager::ComputeDescentIntercept()
{
    // A hold keeps the point found earlier; later exits leave the no-intercept marker set just
    // below.
    if (m_data->InHold)
        return;
    m_data->DescentMonitorPoint = {kNoInterceptLongitude, kNoInterceptLatitude};
    const double deviation = m_data->VerticalDeviation;
    if (m_data->FmsPhase != kDescentPhase || std::fabs(deviation) < kInterceptMinimum)
        return;
    const bool below = deviation < 0.0;
    double h = m_data->AircraftAltitude;
    const double vs = m_data->FmsInputs.altitudeRate;
    const int end = GetPredictionEnd();
    double accumulated = 0.0;
    bool found = false;
    bool firstLeg = false;
    CWayPoint* a = nullptr;
    CWayPoint* b = nullptr;
    // Flies the present vertical speed forward leg by leg and stops at the first leg whose end
    // lies on the other side of the predicted profile. The bound keeps waypoint i + 1 inside the
    // prediction.
    for (int i = 0; i < end - 1; ++i) {
        a = m_routeManager->GetWayPoint(i);
        b = m_routeManager->GetWayPoint(i + 1);
        if (!a || !b || a->GetType() == ILS_INCPT_WAYPOINT || b->GetType() == ILS_INCPT_WAYPOINT)
            continue;
        // The first leg counts only what is left of it from the aircraft; later legs count in
        // full.
        accumulated += i == 0 ? m_routeManager->GetDistanceToNextWayPoint() : a->GetLegDistance();
        h += vs * a->GetTimeToNext();
        // Coming from above, 3000 m at -10 m/s over 60 s gives 2400 m; if the waypoint is
        // predicted at 2500 m, the profile is crossed on this leg.
        if ((!below && h < b->GetEstimatedAlt()) || (below && h > b->GetEstimatedAlt())) {
            found = true;
            firstLeg = i == 0;
            break;
        }
    }
    if (!found)
        return;
    const double t = GetTimeToIntercept(below);
    if (t < 0.0)
        return;
    const double gs = m_data->GroundSpeed;
    double distance = firstLeg ? gs * t : gs * t - accumulated;
    if (distance < 0.0)
        return;
    distance += kInterceptMargin;
    const GeoPoint origin = firstLeg ? GeoPoint{m_data->PresentLongitude, m_data->PresentLatitude}
                                     : GeoPoint{a->GetLongitude(), a->GetLatitude()};
    // Logged before the position is computed, so an entry can appear even when DestinationPoint
    // fails and the point keeps its marker.
    LogDescentIntercept(deviation, m_verticalDeviationRate, a->GetName(), b->GetName(),
                        m_data->AircraftAltitude, below, distance, t, t);
    GeoPoint p{};
    if (DestinationPoint(origin, a->GetCourseToNext(), distance, p))
        m_data->DescentMonitorPoint = {static_cast<float>(p.longitude), static_cast<float>(p.latitude)};
}

void CPerformanceManager::LogDescentIntercept(double deviation, double rate, const char* fromIdent,
                                              const char* toIdent, double aircraftAltitude, bool below,
                                              double distance, double crossoverTime, double time)
{
    m_log.WriteLine(" ");
    m_log.WriteLine("================= Descent intercept Found =========================");
    m_log.WriteLine("Vdev    Rate      From      End         To         AcAlt      IsBelow       Dist       "
                    "XoverT      Time");
    m_log.WriteFormatted("%f   %f   %s   %f   %s   %f   %c   %f    %f   %f", deviation, rate, fromIdent, 0.0,
                         toIdent, aircraftAltitude, below ? 'T' : 'F', distance, crossoverTime, time);
    m_log.WriteLine(" ");
    m_log.WriteLine("================= Descent intercept Found =========================");
}

// Shifts the estimated altitudes of the waypoints ahead by the present filtered deviation, within
// limits. Waypoint 0 is left alone, and a plan with no leg to predict or no end waypoint is not
// changed.
void CPerformanceManager::DoDescentPerformance()
{
    m_log.WriteLine("<---------- START ------- CPerformanceManager::DoDescentPerformance ----------->");
    const int end = GetPredictionEnd();
    if (end <= 1)
        return;
    m_descentStartAltitude = m_data->AircraftAltitude;
    if (!m_routeManager->GetEndWayPoint())
        return;
    const double deviation = m_data->VerticalDeviation;
    // Ceiling for the waypoints that follow. It starts at the aircraft's altitude and is replaced
    // by the altitude of each at or at-or-below constraint passed on the way.
    double cap = m_descentStartAltitude;
    for (int i = 1; i < end; ++i) {
        CWayPoint* w = m_routeManager->GetWayPoint(i);
        if (!w || w->GetType() == DES_DECCEL_WAYPOINT)
            continue;
        const double e = w->GetEstimatedAlt();
        const double target = w->GetTgtAlt();
        // Keeps the shifted estimate between the waypoint's target altitude and the start
        // altitude, then under the ceiling. An estimate of 2500 m with a deviation of 300 m
        // becomes 2800 m, but 2600 m after a constraint at 2600 m.
        double x = Clamp(target, e + deviation, m_descentStartAltitude);
        x = Clamp(target, x, cap);
        switch (w->GetConstraint()) {
        case AT_ALT:
        case SPD_AT_ALT:
        case BELOW_ALT:
        case SPD_BELOW_ALT:
            // The constrained waypoint keeps its own estimate; only later waypoints feel its
            // altitude.
            cap = w->GetAltConstraint();
            break;
        default:
            m_log.WriteFormatted("     Modifying Est Alt of %8.1f by %8.1f to %8.1f for %s",
                                 e * Units::kFeetPerMetreShortLegacy,
                                 deviation * Units::kFeetPerMetreShortLegacy,
                                 x * Units::kFeetPerMetreShortLegacy, w->GetName());
            w->SetEstimatedAlt(x);
        }
    }
    m_log.WriteLine("<---------- END ------- CPerformanceManager::DoDescentPerformance ----------->");
}
