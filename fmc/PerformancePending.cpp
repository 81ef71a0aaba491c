// Operations of the performance manager whose subjects are not yet built: each
// does nothing and answers 0 or false.
#include "fmc/CPerformanceManager.h"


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
