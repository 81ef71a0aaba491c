// Operations of the performance manager whose subjects are not yet built: each
// does nothing and answers 0 or false.
#include "fmc/CPerformanceManager.h"

// Fuel planning and predictions
void CPerformanceManager::ResetFuelPlan() {}
void CPerformanceManager::SetTaxiFuel(double) {}
void CPerformanceManager::SetReserveFuel(double, bool) {}
void CPerformanceManager::ComputeReserveFuel() {}
void CPerformanceManager::SetFinalFuel(double, bool) {}
void CPerformanceManager::SetAlternateFuel(double) {}
void CPerformanceManager::PlanFuel() {}
void CPerformanceManager::UpdateFuelPredictions() {}
void CPerformanceManager::ComputeAllLegFuel() {}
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
int CPerformanceManager::FuelToTime(double, bool)
{
    return 0;
}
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

// Climb and cruise predictions
void CPerformanceManager::DoClimbPredictions() {}
void CPerformanceManager::DoClimbPredictionPass(bool) {}
void CPerformanceManager::ComputeClimbSpeeds() {}
bool CPerformanceManager::PublishClimbSpeeds()
{
    return false;
}
double CPerformanceManager::ComputeClimbDistanceHorizon()
{
    return 0.0;
}
double CPerformanceManager::GetClimbAltitudeCap(int, int)
{
    return 0.0;
}
double CPerformanceManager::PredictClimbAltitude(const ClimbStepRecord&)
{
    return 0.0;
}
double CPerformanceManager::LookUpClimbRate(double, double, double)
{
    return 0.0;
}
double CPerformanceManager::GetClimbTas(double)
{
    return 0.0;
}
void CPerformanceManager::SetClimbSpeedAtWaypoint(int, double) {}
void CPerformanceManager::MarkClimbPhase(CWayPoint*) {}
void CPerformanceManager::ComputeClimbLevelOffPoint(double) {}
void CPerformanceManager::CheckClimbConstraint(int) {}
bool CPerformanceManager::IsClimbConstraintMissed(int, double)
{
    return false;
}
void CPerformanceManager::PredictClimbToAltitude(double, double, double*, int*) {}
void CPerformanceManager::ResetClimbState() {}
int CPerformanceManager::GetPredictionEnd()
{
    return 0;
}
bool CPerformanceManager::CapsClimb(CWayPoint*)
{
    return false;
}
bool CPerformanceManager::HasAtOrAboveConstraint(CWayPoint*)
{
    return false;
}
bool CPerformanceManager::IsAltConstrained(CWayPoint*)
{
    return false;
}
void CPerformanceManager::SetWaypointTgtAlt(CWayPoint*, double) {}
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
void CPerformanceManager::ResetClimbCruisePredictions() {}

// Descent predictions and monitor
void CPerformanceManager::DoDescentPredictions() {}
void CPerformanceManager::DoDescentPredictions2() {}
void CPerformanceManager::SetDescentStartAltitude() {}
void CPerformanceManager::SetDescentConstraintTargets(int, double) {}
double CPerformanceManager::PredictDescentAltitude(int, double, double)
{
    return 0.0;
}
double CPerformanceManager::IntegrateDescentLeg(int, int, double)
{
    return 0.0;
}
bool CPerformanceManager::FindEarlierAltitudeCap(DescentCapRecord&)
{
    return false;
}
double CPerformanceManager::GetDescentTas(double, CWayPoint*)
{
    return 0.0;
}
double CPerformanceManager::GetDescentFuelBurn(double, double, double, double)
{
    return 0.0;
}
double CPerformanceManager::GetDescentTargetTas(double)
{
    return 0.0;
}
void CPerformanceManager::SetDescentSpeedAtWaypoint(int, double) {}
void CPerformanceManager::MarkDescentPhase(CWayPoint*, bool) {}
void CPerformanceManager::ComputeDescentSpeeds() {}
void CPerformanceManager::PublishDescentSpeeds() {}
void CPerformanceManager::SetDescentMach(double) {}
void CPerformanceManager::ClearDescentMach() {}
void CPerformanceManager::ComputeDescentLevelOffPoint(double) {}
void CPerformanceManager::CheckDescentConstraint(int) {}
bool CPerformanceManager::IsDescentConstraintMissed(int, double)
{
    return false;
}
void CPerformanceManager::CreateDescentFilters() {}
void CPerformanceManager::DeleteDescentFilters() {}
void CPerformanceManager::FilterVerticalDeviation() {}
void CPerformanceManager::ResetVerticalDeviation() {}
void CPerformanceManager::MonitorDescent() {}
void CPerformanceManager::SetDescentMonitorValid(bool) {}
void CPerformanceManager::SetRawVerticalDeviation(double) {}
void CPerformanceManager::LogDescentMonitor(double) {}
void CPerformanceManager::ComputeDescentIntercept() {}
double CPerformanceManager::GetTimeToIntercept(bool)
{
    return 0.0;
}
void CPerformanceManager::LogDescentIntercept(double, double, const char*, const char*, double, bool, double,
                                              double, double)
{
}
void CPerformanceManager::DoDescentPerformance() {}
void CPerformanceManager::ResetDescentPredictions() {}

// Step altitudes and RTA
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
