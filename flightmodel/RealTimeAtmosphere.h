#pragma once

#include "core/CAtmosphere.h"
#include "core/SteppedModel.h"

struct GenericSimSharedMemory;
class EngineeringFilter;
class KWP0001_02_InitMessage;

// Publishes the aircraft's air data every model step: the ISA air data at the
// aircraft's altitude and true airspeed, with the sea-level pressure and
// temperature of the record applied through slow filters.
class RealTimeAtmosphere : public CAtmosphere, public SteppedModel
{
public:
    explicit RealTimeAtmosphere(GenericSimSharedMemory* record);
    ~RealTimeAtmosphere();
    RealTimeAtmosphere(const RealTimeAtmosphere&) = delete;
    RealTimeAtmosphere& operator=(const RealTimeAtmosphere&) = delete;

    static void RegisterVersion();

    // One step; takes no time step. Not skipped while the models are frozen.
    void Update();
    // The executive's step, which passes no time step.
    void Update(double) override { Update(); }
    const char* GetStepName() const override { return "RealTimeAtmosphere::Update"; }

    int GetCounter() const { return counter_; }

private:
    void PublishAirData();

    GenericSimSharedMemory* rec_ = nullptr;
    int counter_ = 0;
    EngineeringFilter* pressureFilter_ = nullptr;
    EngineeringFilter* temperatureFilter_ = nullptr;
    KWP0001_02_InitMessage* initMessage_ = nullptr;
    AirData airData_{};
};
