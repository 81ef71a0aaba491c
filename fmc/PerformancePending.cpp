// Operations of the performance manager whose subjects are not yet built: each
// does nothing and answers 0 or false.
#include "fmc/CPerformanceManager.h"


// Speeds, levels and speed limits
void CPerformanceManager::ComputeManagedSpeeds() {}
void CPerformanceManager::ComputeGreenDotSpeed() {}
double CPerformanceManager::GetMinimumCas(double)
{
    return 0.0;
}
void CPerformanceManager::SetMinimumSpeed(double) {}
double CPerformanceManager::GetFSpeed(double)
{
    return 0.0;
}
void CPerformanceManager::ComputeCharacteristicSpeeds() {}
void CPerformanceManager::ComputeOptimumLevels() {}
void CPerformanceManager::ResetSpeedLimits() {}
bool CPerformanceManager::CheckSpdLimits()
{
    return false;
}
void CPerformanceManager::RefreshClimbSpeedLimitPoint() {}
void CPerformanceManager::RefreshDescentSpeedLimitPoint() {}
void CPerformanceManager::SetHoldSpeeds() {}
void CPerformanceManager::SetRunwaySpeed(double) {}
void CPerformanceManager::SetRunwayCruiseAlt() {}
void CPerformanceManager::PredictApproach() {}
void CPerformanceManager::PredictGoAround() {}

// Cruise predictions
void CPerformanceManager::DoCruisePredictions() {}
void CPerformanceManager::ComputeCruiseSpeeds() {}
bool CPerformanceManager::PublishCruiseSpeeds()
{
    return false;
}
void CPerformanceManager::ApplyCruiseSpeeds() {}
void CPerformanceManager::ApplySpeedSegment() {}
void CPerformanceManager::ApplyConstantMachSegment(double, char*, char*) {}
void CPerformanceManager::CheckCruiseConstraint(int) {}

// Step altitudes and RTA
void CPerformanceManager::EnterStep(int) {}
bool CPerformanceManager::EnterGeographicStep(int)
{
    return false;
}
void CPerformanceManager::ApplyStepFrom(int, int) {}
void CPerformanceManager::ReapplyStep(int) {}
void CPerformanceManager::ModifyGeographicStep(int) {}
void CPerformanceManager::CancelStep(int, CWayPoint*) {}
void CPerformanceManager::DeleteStep(int) {}
void CPerformanceManager::ClearStep(int, double, bool) {}
void CPerformanceManager::RenumberStep(int, int) {}
void CPerformanceManager::StepAltsChanged() {}
void CPerformanceManager::SetRta(const RtaRequestRecord&) {}
void CPerformanceManager::ClearRta() {}
void CPerformanceManager::ResetRtaAdjustments() {}
void CPerformanceManager::DoRta() {}
void CPerformanceManager::AdjustSpeedsForRta(CWayPoint*) {}
bool CPerformanceManager::AdjustClimbSpeedForRta(double, double)
{
    return false;
}
bool CPerformanceManager::AdjustCruiseSpeedForRta(double, double)
{
    return false;
}
bool CPerformanceManager::AdjustDescentSpeedForRta(double, double)
{
    return false;
}
void CPerformanceManager::ResetRtaRequest() {}
