#include "fmc/A330_PerformanceTables.h"

double A330_PerformanceTables::LookUpClimb(const Query&) const
{
    return 0.0;
}

double A330_PerformanceTables::LookUpDescent(const Query&) const
{
    return 0.0;
}
