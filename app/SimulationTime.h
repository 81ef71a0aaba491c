#pragma once
// Stand-in for the simulation clock until the run-state manager is built: it
// keeps the record and accepts the environment owner's calls; its steps are
// logged for the schedule tests.
#include "core/PlaceholderModel.h"

class SimulationTime : public PlaceholderModel
{
public:
    explicit SimulationTime(GenericSimSharedMemory* record);
    ~SimulationTime();

    SimulationTime(const SimulationTime&) = delete;
    SimulationTime& operator=(const SimulationTime&) = delete;

    void Step(double dt);
};
