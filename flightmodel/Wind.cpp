/*
 * Stores and returns the three wind components as given, without range checks.
 */
#include "flightmodel/Wind.h"

void Wind::Set(double north, double east, double down)
{
    north_ = north;
    east_ = east;
    down_ = down;
}

void Wind::Get(double& north, double& east, double& down) const
{
    north = north_;
    east = east_;
    down = down_;
}
