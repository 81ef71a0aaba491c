#include "fmc/CDualFmc.h"

CDualFmc::CDualFmc(GenericSimSharedMemory* record, int) : PlaceholderModel(record) {}

CDualFmc::~CDualFmc() = default;

void CDualFmc::Update(double dt)
{
    Trace("CDualFmc::Update", dt);
}

bool CDualFmc::IsInitialised() const
{
    return true;
}

double CDualFmc::GetRouteDistance() const
{
    return 0.0;
}

bool CDualFmc::IsInHold() const
{
    return false;
}

bool CDualFmc::IsHoldExitArmed() const
{
    return false;
}

bool CDualFmc::HasRouteDiscontinuity() const
{
    return false;
}

double CDualFmc::GetFirstWaypointLatitude() const
{
    return 0.0;
}

double CDualFmc::GetFirstWaypointLongitude() const
{
    return 0.0;
}

double CDualFmc::GetFirstWaypointCourse() const
{
    return 0.0;
}
