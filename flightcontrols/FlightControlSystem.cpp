#include "flightcontrols/FlightControlSystem.h"

FlightControlSystem::FlightControlSystem(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

FlightControlSystem::~FlightControlSystem() = default;

// A stand-in has no revision strings of its own.
void FlightControlSystem::RegisterVersion() {}

bool FlightControlSystem::PostInitialise()
{
    Trace("FlightControlSystem::PostInitialise", 0.0);
    return true;
}

void FlightControlSystem::SetTrimMode(bool on)
{
    Trace("FlightControlSystem::SetTrimMode", on ? 1.0 : 0.0);
}

void FlightControlSystem::Update(double dt)
{
    Trace("FlightControlSystem::Update", dt);
}
