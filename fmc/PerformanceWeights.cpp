// The weights and fuel on board of one flight plan, kept both in the
// performance manager and in the plan's data block. Entries come in tonnes;
// everything inside is in kilograms.
#include "core/FmcSharedData.h"
#include "core/Limiters.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"

#include <cmath>

namespace {

constexpr int kUndetermined = 0;
constexpr int kPreflight = 1;
constexpr int kDone = 8;
constexpr double kMaximumFuel = 111000.0;        // kg
constexpr double kWeightChangeThreshold = 100.0; // kg
constexpr double kFuelPerMetre = 0.0085;         // kg/m
constexpr double kSmallestBurnTime = 0.0001;     // s

} // namespace

void CPerformanceManager::SetZeroFuelWeight(double tonnes)
{
    m_zeroFuelWeight = tonnes * 1000.0;
    if (m_data)
        m_data->ZfwOutput = m_zeroFuelWeight;
    ComputeWeights();
}

void CPerformanceManager::SetZeroFuelWeightCg(double percent)
{
    if (m_data)
        m_data->CG.value = percent;
    ComputeWeights();
}

void CPerformanceManager::SetGrossWeight(double tonnes)
{
    if (!m_data)
        return;
    m_data->GW_NOW = tonnes * 1000.0;
    m_data->ZfwOutput = m_data->GW_NOW - m_fuelOnBoard;
}

void CPerformanceManager::SetCg(double percent)
{
    if (!m_data)
        return;
    m_cgOffset = percent - m_data->FmsInputs.centreOfGravity;
    UpdateCg();
    ComputeWeights();
}

void CPerformanceManager::UpdateCg()
{
    if (m_data)
        m_data->CG_NOW = m_data->FmsInputs.centreOfGravity + m_cgOffset;
}

void CPerformanceManager::SetFuelOnBoard(double tonnes)
{
    if (!m_data)
        return;
    m_data->FUEL_NOW = tonnes * 1000.0;
    m_fuelOnBoard = m_data->FUEL_NOW;
    UpdateFuelOnBoard();
    ComputeWeights();
}

void CPerformanceManager::SetBlockFuel(double tonnes)
{
    if (!m_data)
        return;
    const double fuel = Clamp(0.0, tonnes, kMaximumFuel / 1000.0) * 1000.0;
    m_data->FUEL_NOW = fuel;
    m_fuelOnBoard = fuel;
    m_data->PerfBlockFuel = fuel;
    UpdateFuelOnBoard();
    ComputeWeights();
}

void CPerformanceManager::SetWeightChanged()
{
    m_weightChanged = true;
}

void CPerformanceManager::ResetWeights()
{
    m_zeroFuelWeight = kDefaultZeroFuelWeight;
    m_fuelOnBoard = 0.0;
    m_takeoffWeight = 0.0;
    m_landingWeight = 0.0;
    m_cgOffset = 0.0;
}

// A plan with a discontinuity has no distance to its destination (-1): it needs no fuel.
double CPerformanceManager::EstimateFuelFromDistance()
{
    if (!m_routeManager)
        return 0.0;
    const double distance = m_routeManager->UpdateDistanceToDestination();
    return distance > 0.0 ? distance * kFuelPerMetre : 0.0;
}

void CPerformanceManager::ComputeWeights()
{
    if (!m_data || m_data->FmsPhase != kPreflight)
        return;
    FmcSharedData& data = *m_data;
    if (!data.BLOCK.entered)
        m_fuelOnBoard = EstimateFuelFromDistance();
    // The change test compares the sum with the sum of the last computation: the take-off
    // weight kept below is less the taxi fuel, and would count the taxi fuel as a change.
    m_takeoffWeight = m_zeroFuelWeight + m_fuelOnBoard;
    if (std::fabs(m_previousTakeoffWeight - m_takeoffWeight) > kWeightChangeThreshold)
        m_weightChanged = true;
    m_previousTakeoffWeight = m_takeoffWeight;
    m_grossWeight = m_zeroFuelWeight + m_fuelOnBoard;
    // The take-off weight is this entry's: the zero-fuel weight and the block, less the taxi.
    data.GW_NOW = data.ZfwOutput + data.FUEL_NOW;
    data.TakeOffWeight = data.GW_NOW - data.FUEL_X;
    if (m_routeManager) {
        if (const CWayPoint* end = m_routeManager->GetEndWayPoint())
            data.LandingWeight = end->GetFuelOnBoard() + data.ZfwOutput;
    }
    m_takeoffWeight = data.TakeOffWeight;
    m_fuelOnBoard = data.FUEL_NOW;
    m_landingWeight = data.LandingWeight;
    m_zeroFuelWeight = data.ZfwOutput;
    m_grossWeight = m_zeroFuelWeight + m_fuelOnBoard;
}

void CPerformanceManager::RecomputeWeights()
{
    if (!m_data)
        return;
    FmcSharedData& data = *m_data;
    const CWayPoint* end = m_routeManager ? m_routeManager->GetEndWayPoint() : nullptr;
    const double endFuel = end ? end->GetFuelOnBoard() : 0.0;
    m_fuelOnBoard = data.FUEL_NOW;
    m_zeroFuelWeight = data.ZfwOutput;
    data.TakeOffWeight = data.GW_NOW - data.FUEL_X;
    data.LandingWeight = endFuel + data.ZfwOutput;
    m_takeoffWeight = data.TakeOffWeight;
    m_landingWeight = data.LandingWeight;
    m_grossWeight = m_zeroFuelWeight + m_fuelOnBoard;
}

void CPerformanceManager::UpdateFuelWeights()
{
    if (!m_data)
        return;
    m_grossWeight = m_data->FUEL_NOW + m_zeroFuelWeight;
    m_fuelOnBoard = m_data->FUEL_NOW;
    // The weight-changed flag stays for the cycle's weight reason: clearing it here
    // would lose a change raised between the two round-robin steps.
}

bool CPerformanceManager::BurnFuel(double dt)
{
    if (dt < kSmallestBurnTime || !m_data)
        return false;
    const double burnt = static_cast<double>(m_data->FmsInputs.totalFuelFlow) / 3600.0 * dt;
    m_data->FUEL_NOW = Clamp(0.0, m_data->FUEL_NOW - burnt, kMaximumFuel);
    return true;
}

bool CPerformanceManager::UpdateGrossWeight(double dt)
{
    if (!m_data)
        return false;
    FmcSharedData& data = *m_data;
    if (data.FmsPhase == kUndetermined || data.FmsPhase == kPreflight || data.FmsPhase == kDone) {
        data.GW_NOW = data.ZfwOutput + data.FUEL_NOW;
        return true;
    }
    if (dt < kSmallestBurnTime)
        return false;
    UpdateCg();
    data.GW_NOW -= static_cast<double>(data.FmsInputs.totalFuelFlow) / 3600.0 * dt;
    return true;
}

double CPerformanceManager::GetTakeoffWeight() const
{
    return m_data ? m_data->TakeOffWeight : 0.0;
}

double CPerformanceManager::GetLandingWeight() const
{
    return m_data ? m_data->LandingWeight : 0.0;
}

double CPerformanceManager::GetGrossWeightNow() const
{
    return m_data ? m_data->GW_NOW : 0.0;
}

double CPerformanceManager::GetCgNow() const
{
    return m_data ? m_data->CG_NOW : 0.0;
}

double CPerformanceManager::GetFuelOnBoard() const
{
    return m_data ? m_data->FUEL_NOW : 0.0;
}
