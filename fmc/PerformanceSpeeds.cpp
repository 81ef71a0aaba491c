// The managed speed target of the current phase, the characteristic speeds
// (F, S, green dot), the recommended maximum and optimum flight levels and the
// climb and descent speed limits of one flight plan.
#include "core/FmcSharedData.h"
#include "core/Limiters.h"
#include "core/Table.h"
#include "core/Units.h"
#include "fmc/CPerformanceManager.h"

#include <cmath>

namespace {

// Compared with FmsPhase in ComputeManagedSpeeds; a phase without its own case there gets the
// climb speed.
constexpr int kClimb = 3;
constexpr int kCruise = 4;
constexpr int kDescent = 5;
constexpr int kApproach = 6;

constexpr double kApproachCas = 210.0 * Units::kKnotLegacy;            // m/s, 210 kt
constexpr double kDefaultLimitSpeed = 250.0 * Units::kKnotLegacy;      // m/s, 250 kt
constexpr double kDefaultLimitAltitude = 10000.0 * Units::kFootLegacy; // m, 10000 ft
constexpr double kHighestSpeed = 500.0;       // m/s
constexpr double kMinimumSpeedMargin = 2.0;   // m/s
constexpr double kMinimumDragFactor = 0.4714; // green-dot TAS per sqrt(kg m^3/kg)
constexpr double kSmallestWeight = 100.0;     // kg, for the green-dot formula
constexpr double kSmallestSpeedWeight = 10.0; // kg, for the characteristic speeds
// The counter runs from 0 to 30 inclusive, so a full cycle is 31 calls and each of the three slots
// below comes up once in it.
constexpr int kCharacteristicCycle = 30;
constexpr int kTakeoffCall = 0;
constexpr int kApproachCall = 10;
constexpr int kGoAroundCall = 20;

// REC MAX of the A320 fit: the level below each take-off weight bound (kg).
struct RecMaxBand
{
    double below;
    int level;
};
// Bounds must stay in ascending order because the first match wins. The test is strict: 62999 kg
// gives 390, exactly 63000 kg gives 380, and 75000 kg or more falls through to 340.
constexpr RecMaxBand kA320RecMax[] = {
    {63000.0, 390}, {66000.0, 380}, {68000.0, 370}, {72000.0, 360}, {75000.0, 350}};
constexpr int kA320HeaviestRecMax = 340;

// The cast drops the fraction, so a positive level goes down to a multiple of five: 339.5 / 5 =
// 67.9, then 67, then 335.
int DownToFive(double level)
{
    return static_cast<int>(level / 5.0) * 5;
}

} // namespace

// Refreshes the managed CAS, TAS and Mach members, then copies them to the shared targets. On the
// green-dot path an early return in ComputeGreenDotSpeed leaves the members alone, so the previous
// speeds are published again.
void CPerformanceManager::ComputeManagedSpeeds()
{
    if (!m_data)
        return;
    FmcSharedData& data = *m_data;
    if (data.PredictionsUnavailable || m_a320Family) {
        ComputeGreenDotSpeed();
    } else {
        const double weight = data.GW_NOW;
        double altitude = data.FmsInputs.altitude;
        switch (data.FmsPhase) {
        case kCruise:
            m_managedCas = m_a330Tables.LookUpCruiseCas(weight) * Units::kKnotLegacy;
            // The cruise CAS is converted at the planned cruise altitude, not the present one, so
            // TAS and Mach are those of the level flown to.
            altitude = data.CruiseAltitude;
            break;
        case kDescent:
            m_managedCas = m_a330Tables.LookUpDescentCas(weight) * Units::kKnotLegacy;
            break;
        case kApproach:
            m_managedCas = kApproachCas;
            altitude = data.FmsInputs.standardAltitude;
            break;
        case kClimb:
        default:
            m_managedCas = m_a330Tables.LookUpClimbCas(weight) * Units::kKnotLegacy;
            break;
        }
        // Mach is derived from the TAS just computed, at the same altitude; both steps must use
        // one altitude for the three speeds to agree.
        m_managedTas = m_atmosphere.TasFromCas(m_managedCas, altitude);
        m_managedMach = m_atmosphere.MachFromTas(m_managedTas, altitude);
    }
    data.TargetCas = m_managedCas;
    data.TargetTas = m_managedTas;
    data.TargetMach = m_managedMach;
}

void CPerformanceManager::ComputeGreenDotSpeed()
{
    if (!m_data)
        return;
    const double weight = m_data->GW_NOW;
    // Written as a negated comparison so that a NaN weight is turned away too.
    if (!(weight >= kSmallestWeight))
        return;
    const double altitude = m_data->FmsInputs.altitude;
    const double temperature = m_data->FmsInputs.outsideAirTemperature + Units::kZeroCelsius;
    const double density = m_atmosphere.Density(temperature, m_atmosphere.Pressure(altitude));
    // A temperature at or below absolute zero has no density: the targets stay.
    if (!(density > 0.0) || !std::isfinite(density))
        return;
    // Speed grows with the square root of weight over density: 60000 kg at 1.225 kg/m^3 gives
    // 0.4714 * sqrt(48980), about 104 m/s TAS.
    const double minimumDrag = kMinimumDragFactor * std::sqrt(weight / density);
    // Asking for 0.0 yields the lower bound itself, which is then turned into a TAS because the
    // clamp below works in TAS.
    const double lowest = m_atmosphere.TasFromCas(GetMinimumCas(0.0), altitude);
    m_managedTas = Clamp(lowest, minimumDrag, kHighestSpeed);
    m_managedCas = m_atmosphere.CasFromTas(m_managedTas, altitude);
    m_managedMach = m_atmosphere.MachFromTas(m_managedTas, altitude);
}

// Raises a speed to the set minimum plus 2 m/s and caps it at 500 m/s. With a minimum of 60, 50
// becomes 62 and 80 stays 80.
double CPerformanceManager::GetMinimumCas(double speed)
{
    return Clamp(m_minimumSpeed + kMinimumSpeedMargin, speed, kHighestSpeed);
}

void CPerformanceManager::SetMinimumSpeed(double speed)
{
    m_minimumSpeed = speed;
}

// The table is in knots and the result in m/s; 0.0 means the active set has no F-speed table.
double CPerformanceManager::GetFSpeed(double weight)
{
    Table* f = ActiveTables().GetTable(A330_PerformanceTables::kFSpeed);
    return f ? f->Lookup(weight) * Units::kKnotLegacy : 0.0;
}

A330_PerformanceTables& CPerformanceManager::ActiveTables()
{
    if (m_a320Family)
        return m_a320Tables;
    return m_a330Tables;
}

// Fills F, S and green dot in knots, in that order. The tables are checked before the first write,
// so false leaves the array untouched. For the A320 family the green dot comes from the current
// managed CAS, so it does not follow the weight argument and depends on ComputeManagedSpeeds
// having run.
bool CPerformanceManager::LookUpCharacteristicSpeeds(double weight, double knots[3])
{
    A330_PerformanceTables& tables = ActiveTables();
    Table* f = tables.GetTable(A330_PerformanceTables::kFSpeed);
    Table* s = tables.GetTable(A330_PerformanceTables::kSSpeed);
    Table* greenDot = tables.GetTable(A330_PerformanceTables::kGreenDot);
    if (!f || !s || !greenDot)
        return false;
    knots[0] = f->Lookup(weight);
    knots[1] = s->Lookup(weight);
    // The A320 fit's green dot is its minimum-drag speed, not a table.
    knots[2] = m_a320Family ? m_managedCas * Units::kKnotsPerMpsLegacy : greenDot->Lookup(weight);
    return true;
}

// Converts knots to m/s for the shared data. It does not check m_data, so the caller must. Group 0
// is take-off, 1 approach and 2 go-around; GetRtaMinimumMach reads the green dot of group 0.
void CPerformanceManager::PublishCharacteristicSpeeds(int group, const double knots[3])
{
    CharacteristicSpeedSet& out = m_data->CharacteristicSpeeds[group];
    out.f = knots[0] * Units::kKnotLegacy;
    out.s = knots[1] * Units::kKnotLegacy;
    out.greenDot = knots[2] * Units::kKnotLegacy;
}

void CPerformanceManager::ComputeCharacteristicSpeeds()
{
    // Advanced before the data check, so the cycle keeps moving while there is no shared data.
    ++m_characteristicSpeedCounter;
    if (m_characteristicSpeedCounter > kCharacteristicCycle)
        m_characteristicSpeedCounter = 0;
    if (!m_data)
        return;
    double knots[3] = {};
    switch (m_characteristicSpeedCounter) {
    case kTakeoffCall:
        // A weight below 10 kg counts as not set, and the speeds published earlier stay in place.
        if (m_takeoffWeight >= kSmallestSpeedWeight && LookUpCharacteristicSpeeds(m_takeoffWeight, knots)) {
            for (int i = 0; i < 3; ++i)
                m_takeoffSpeedsKnots[i] = knots[i];
            PublishCharacteristicSpeeds(0, knots);
        }
        break;
    case kApproachCall:
    case kGoAroundCall:
        // Approach and go-around both use the landing weight, ten calls apart.
        if (m_landingWeight >= kSmallestSpeedWeight && LookUpCharacteristicSpeeds(m_landingWeight, knots))
            PublishCharacteristicSpeeds(m_characteristicSpeedCounter == kApproachCall ? 1 : 2, knots);
        break;
    default:
        break;
    }
}

void CPerformanceManager::ComputeOptimumLevels()
{
    if (!m_data || !m_data->BLOCK.entered)
        return;
    const double weight = m_takeoffWeight;
    const double costIndex = m_data->CostIndex.value;
    // A NaN would pass through the arithmetic below into a conversion to int, which is undefined.
    if (!std::isfinite(weight))
        return;
    if (m_a320Family) {
        int recMax = kA320HeaviestRecMax;
        for (const RecMaxBand& band : kA320RecMax) {
            if (weight < band.below) {
                recMax = band.level;
                break;
            }
        }
        // Each tonne above 55 t lowers the optimum by five levels. At 65000 kg and cost index 50
        // it is 390 - (50 + 0.5) = 339.5, published as 335.
        const double optimum = 390.0 - (5.0 * (weight - 55000.0) / 1000.0 + costIndex / 100.0);
        m_data->RecMaxFlightLevel = recMax;
        m_data->OptimumFlightLevel = DownToFive(Clamp(220.0, optimum, 390.0));
        return;
    }
    // Falls from 420 towards 400 at 250 t and stays there above it: 200000 kg takes off 16, giving
    // 404, published as 400.
    const double recMax = 420.0 - Clamp(0.0, weight / 250000.0 * 20.0, 20.0);
    m_data->RecMaxFlightLevel = DownToFive(recMax);
    Table* levels = m_a330Tables.GetTable(A330_PerformanceTables::kOptimumLevel);
    // The recommended maximum is already published here; without the table the optimum keeps its
    // previous value.
    if (!levels)
        return;
    const double optimum = levels->Lookup2D(weight, costIndex / 10.0);
    // Capped by the unrounded maximum. Both values are then rounded down alike, so the optimum
    // cannot end up above the published maximum.
    m_data->OptimumFlightLevel = DownToFive(Clamp(280.0, optimum, recMax));
}

void CPerformanceManager::ResetSpeedLimits()
{
    if (!m_data)
        return;
    m_data->ClimbSpeedLimit = {kDefaultLimitSpeed, kDefaultLimitAltitude};
    m_data->DescentSpeedLimit = {kDefaultLimitSpeed, kDefaultLimitAltitude};
}

// Takes over pending limit entries and returns true if at least one was applied. The speed flag
// alone triggers the copy, and altitude goes with it, so both fields must be filled before the
// flag is set.
bool CPerformanceManager::CheckSpdLimits()
{
    if (!m_data)
        return false;
    FmcSharedData& data = *m_data;
    bool changed = false;
    if (data.ClimbSpeedLimitEntry.speedEntered) {
        data.ClimbSpeedLimit = {data.ClimbSpeedLimitEntry.speed, data.ClimbSpeedLimitEntry.altitude};
        // Clearing the flag makes an entry count once; otherwise each call would report a change
        // and overwrite the defaults put back by ResetSpeedLimits.
        data.ClimbSpeedLimitEntry.speedEntered = false;
        changed = true;
    }
    if (data.DescentSpeedLimitEntry.speedEntered) {
        data.DescentSpeedLimit = {data.DescentSpeedLimitEntry.speed, data.DescentSpeedLimitEntry.altitude};
        data.DescentSpeedLimitEntry.speedEntered = false;
        changed = true;
    }
    if (changed)
        m_log.WriteFormatted("CPerformanceManager::CheckSpdLimits->Changing speed limit to %f at %f",
                             data.ClimbSpeedLimit.Speed * Units::kKnotsPerMpsLegacy,
                             data.ClimbSpeedLimit.Altitude * Units::kFeetPerMetreLegacy);
    return changed;
}
