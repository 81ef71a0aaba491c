#pragma once
// The landing-gear control and interface unit. Each powered step it turns the gear lever into the
// gear up and down selections, computes the nose-wheel steering angle from the tiller (faded out
// with speed, held at +-60 deg, none while a push-back tug is attached) and sends the gear
// down-and-locked states and the steering availability as a discrete word on data bus 3.
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/RecordInputs.h"
#include "core/SteppedModel.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

#include <memory>

struct GenericSimSharedMemory;

class KWP0001_02_LandingGearComputer : public SteppedModel
{
public:
    static constexpr int kMessageSlot = 18;
    static constexpr int kLoad = 28;
    static constexpr int kLri = 28;

    KWP0001_02_LandingGearComputer();
    explicit KWP0001_02_LandingGearComputer(GenericSimSharedMemory* record);
    ~KWP0001_02_LandingGearComputer();

    KWP0001_02_LandingGearComputer(const KWP0001_02_LandingGearComputer&) = delete;
    KWP0001_02_LandingGearComputer& operator=(const KWP0001_02_LandingGearComputer&) = delete;

    void Initialise();
    void SetUpArincBus();
    const char* GetStepName() const override { return "KWP0001_02_LandingGearComputer::Update"; }
    void Update(double dt) override;
    bool IsSteeringAvailable() const { return SteeringAvailable; }

    static void RegisterVersion();

private:
    void UpdateSteering();
    void UpdateBusOutputs(bool powered);
    void WriteStatus(bool powered);

    KW_Remember LeverUpEdge;
    RecordInputCheck InputCheck{"KWP0001_02_LandingGearComputer"};
    KW_Remember LeverDownEdge;
    GenericSimSharedMemory* Record = nullptr;
    std::unique_ptr<KWP0001_02_InitMessage> StartMessage;
    KWP0001_02_ElectricalInterface Power;
    std::unique_ptr<KWP0001_02_ArincBus> DataBus;
    bool SteeringAvailable = false;
};
