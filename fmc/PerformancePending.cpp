// Operations of the performance manager whose subjects are not yet built: each
// does nothing and answers 0 or false.
#include "fmc/CPerformanceManager.h"

// Fuel planning and predictions
void CPerformanceManager::ResetFuelPlan() {}
// The amount passed in is dropped, not stored, so a later call cannot read it back; the reserve,
// final and alternate setters below behave the same way.
void CPerformanceManager::SetTaxiFuel(double) {}
void CPerformanceManager::SetReserveFuel(double, bool) {}
void CPerformanceManager::ComputeReserveFuel() {}
void CPerformanceManager::SetFinalFuel(double, bool) {}
void CPerformanceManager::SetAlternateFuel(double) {}
void CPerformanceManager::PlanFuel() {}
void CPerformanceManager::UpdateFuelPredictions() {}
void CPerformanceManager::ComputeAllLegFuel() {}
// The leg number is not range-checked or used: each call answers false, whatever the leg or the
// flag.
bool CPerformanceManager::ComputeLegFuel(int, bool)
{
    return false;
}
void CPerformanceManager::ComputeTripFuel() {}
void CPerformanceManager::ComputeBlockFuel() {}
void CPerformanceManager::ComputeExtraFuel() {}
void CPerformanceManager::UpdateFuelOnBoard() {}
void CPerformanceManager::PropagateFuelOnBoard() {}
void CPerformanceManager::ComputeTimeToExit() {}
// Zero comes back for each fuel amount, so a caller cannot tell an empty tank from a time that was
// not worked out.
int CPerformanceManager::FuelToTime(double, bool)
{
    return 0;
}
// The waypoint is not dereferenced, so a null pointer gives 0.0 as well. A caller that divides by
// this flow has to test for zero first.
double CPerformanceManager::GetLegFuelFlow(CWayPoint*)
{
    return 0.0;
}
double CPerformanceManager::GetFuelFlow(const FuelFlowRecord&)
{
    return 0.0;
}

// Winds
void CPerformanceManager::CalculateAllWinds() {}
void CPerformanceManager::CalculateWindValues(CWayPoint*) {}
void CPerformanceManager::CalculateWaypointWind(CWayPoint*) {}
// The two output references are not written. The caller's variables keep what they held, so they
// need a value before the call.
void CPerformanceManager::InterpolateWind(double, const WindEntry&, const WindEntry&, double&, double&) {}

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
