#pragma once
// The two thrust levers of the cockpit. Each step takes the levers' movement from the flight-model
// trim, the autothrust, a one-shot preset or the pilot's throttle input snapped to the detents, and
// publishes each lever's angle (0..100: 2 IDLE, 80 CL, 92 MCT/FLX, 100 TOGA) with its limits in the
// record. During a reposition it reports whether both engines' N1 have settled.
#include "core/EngineeringFilter.h"
#include "core/RecordInputs.h"
#include "core/SteppedModel.h"

#include <cstdint>

struct GenericSimSharedMemory;

class ThrottleBox : public SteppedModel
{
public:
    enum LeverSource : std::int32_t
    {
        TrimSource = 0,
        AthrSource = 1,
        PresetSource = 2,
        PilotSource = 3
    };

    static constexpr int kLeverCount = 2;

    explicit ThrottleBox(GenericSimSharedMemory* record);
    ~ThrottleBox();

    ThrottleBox(const ThrottleBox&) = delete;
    ThrottleBox& operator=(const ThrottleBox&) = delete;

    static void RegisterVersion();
    const char* GetStepName() const override { return "ThrottleBox::Update"; }
    void Update(double dt) override;

    // Lets the autothrust's own lever limit bound its moves; nothing in the program enables it.
    void SetAthrLimitEnabled(bool enabled) { AthrLimitEnabled = enabled; }

    std::int32_t GetSource() const { return Source; }
    double GetLever(int lever) const { return Lever[lever]; }

private:
    void InitialiseOutputs();
    void StepTrimLever(int lever);
    void StepAthrLever(int lever);
    void PresetLever(int lever);
    void ReadPilotLever(int lever);
    void PublishLever(int lever);
    void MoveLever(int lever);
    void MoveLeverAthr(int lever);
    bool CheckN1Settled(int lever);
    double PilotThrottleInput(int lever) const;
    void SetPilotThrottleInput(int lever, double value);

    bool AthrEngagedCopy = false;
    double TimeStep = 0.0; // s
    std::int32_t Source = PilotSource;
    bool AthrLimitEnabled = false;
    double LastMax = 100.0; // the limits of the last autothrust move
    double LastMin = 0.0;
    double LeverRate[kLeverCount] = {}; // %/s
    double Lever[kLeverCount] = {};     // %
    GenericSimSharedMemory* Record;
    FilterParams SettleFilter[kLeverCount] = {};
    EngineeringFilter SettleFilterStep[kLeverCount];
    RecordInputCheck InputCheck{"ThrottleBox"};
};
