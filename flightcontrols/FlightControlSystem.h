#pragma once
// Stand-in for the flight-control system until its subsystem is built: it keeps the record and
// accepts its owners' calls; its steps are logged for the schedule tests.
#include "core/PlaceholderModel.h"

class FlightControlSystem : public PlaceholderModel
{
public:
    explicit FlightControlSystem(GenericSimSharedMemory* record);
    ~FlightControlSystem();

    FlightControlSystem(const FlightControlSystem&) = delete;
    FlightControlSystem& operator=(const FlightControlSystem&) = delete;

    static void RegisterVersion();
    bool PostInitialise();
    void SetTrimMode(bool on);
    void Update(double dt);
};
