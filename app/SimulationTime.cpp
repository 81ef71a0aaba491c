#include "app/SimulationTime.h"

SimulationTime::SimulationTime(GenericSimSharedMemory* record) : PlaceholderModel(record) {}

SimulationTime::~SimulationTime() = default;

void SimulationTime::Step(double dt)
{
    Trace("SimulationTime::Step", dt);
}
