#include "fmc/CPerformanceManager.h"
#include "core/TextFunctions.h"

bool CPerformanceManager::Initialise(const PerformanceInitRecord& init)
{
    m_calls.Add("Initialise");
    m_init = init;
    SetA330Family();
    Reset();
    return true;
}

void CPerformanceManager::Reset()
{
    m_calls.Add("Reset");
    m_zeroFuelWeight = kDefaultZeroFuelWeight;
    m_grossWeight = 0.0;
    m_fuelOnBoard = 0.0;
    m_pagePending = false;
}

void CPerformanceManager::ResetFuelPlan()
{
    m_calls.Add("ResetFuelPlan");
}

void CPerformanceManager::SetA330Family()
{
    m_a320Family = false;
}

void CPerformanceManager::SetA320Family()
{
    m_calls.Add("SetA320Family");
    m_a320Family = true;
}

void CPerformanceManager::PerformanceMain(const PerformanceStateRecord& state)
{
    m_calls.Add("PerformanceMain");
    m_state = state;
}

bool CPerformanceManager::BurnFuel(double dt)
{
    m_calls.Add("BurnFuel");
    m_lastBurnTime = dt;
    return true;
}

bool CPerformanceManager::UpdateGrossWeight(double)
{
    m_calls.Add("UpdateGrossWeight");
    return true;
}

bool CPerformanceManager::TakePageMessage(char* buffer, int length, int& colour)
{
    if (length <= 0 || buffer == nullptr || !m_pagePending)
        return false;
    BoundedCopy(buffer, m_pageMessage, length);
    colour = m_pageColour;
    m_pagePending = false;
    return true;
}

void CPerformanceManager::SetPageMessage(const char* text, int colour)
{
    BoundedCopy(m_pageMessage, text != nullptr ? text : "", static_cast<int>(sizeof m_pageMessage));
    m_pageColour = colour;
    m_pagePending = true;
}

void CPerformanceManager::SetZeroFuelWeight(double tonnes)
{
    m_calls.Add("SetZeroFuelWeight");
    m_zeroFuelWeight = tonnes * 1000.0;
}

void CPerformanceManager::SetGrossWeight(double tonnes)
{
    m_calls.Add("SetGrossWeight");
    m_grossWeight = tonnes * 1000.0;
    m_zeroFuelWeight = m_grossWeight - m_fuelOnBoard;
}

void CPerformanceManager::SetFuelOnBoard(double tonnes)
{
    m_calls.Add("SetFuelOnBoard");
    m_fuelOnBoard = tonnes * 1000.0;
}

void CPerformanceManager::SetWeightChanged()
{
    m_calls.Add("SetWeightChanged");
}

void CPerformanceManager::UpdateFuelOnBoard()
{
    m_calls.Add("UpdateFuelOnBoard");
}

void CPerformanceManager::PropagateFuelOnBoard()
{
    m_calls.Add("PropagateFuelOnBoard");
}

void CPerformanceManager::RecomputeWeights()
{
    m_calls.Add("RecomputeWeights");
    m_grossWeight = m_zeroFuelWeight + m_fuelOnBoard;
}

void CPerformanceManager::ComputeApproachSpeeds()
{
    m_calls.Add("ComputeApproachSpeeds");
}

void CPerformanceManager::SetMinimumSpeed(double speed)
{
    m_minimumSpeed = speed;
}

double CPerformanceManager::GetFSpeed(double) const
{
    return 0.0;
}

bool CPerformanceManager::GetClimbLevelOffForDisplay(LevelOffDisplayPoint&) const
{
    return false;
}

bool CPerformanceManager::GetDescentLevelOffForDisplay(LevelOffDisplayPoint&) const
{
    return false;
}

void CPerformanceManager::ComputeTimeToExit()
{
    m_calls.Add("ComputeTimeToExit");
}

void CPerformanceManager::ClearStep(int, double, bool)
{
    m_calls.Add("ClearStep");
}
