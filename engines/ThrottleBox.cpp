/*
 * Once per step, Update picks a single source for both levers, lets that source set or move each
 * lever, and copies the result into the shared record. The trim and the autothrust supply rates
 * that are integrated over the step and limited, while a preset or the pilot's input sets the
 * position outright. A preset is also written back to the pilot's input, so the two agree once the
 * pilot source takes over again. The lever positions persist between steps, so each rate-driven
 * move starts from wherever the previous source left the lever. While a reposition is pending, the
 * step also answers through the throttle box's entry in the hold acknowledgements.
 */
#include "engines/ThrottleBox.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr double kIdle = 2.0;
constexpr double kClimb = 80.0;
constexpr double kMaxContinuous = 92.0;
constexpr double kTakeOff = 100.0;
constexpr double kTakeOffInput = 97.0; // inputs from here on select TOGA
constexpr double kCutOffInput = -10.0; // inputs below this close the lever fully
constexpr double kSettledRate = 0.1;   // %/s of N1

// The pilot's input snapped to the detents; the tests run from the top, so an input that is
// not a number closes the lever.
double DetentLever(double input)
{
    // For example, 98 gives 100, 85 gives 92, 50 stays 50, 0 gives 2 and -15 gives 0. Only the
    // range from 2 up to 80 passes through unchanged.
    if (input >= kTakeOffInput)
        return kTakeOff;
    if (input >= kClimb)
        return kMaxContinuous;
    if (input >= kIdle)
        return input;
    if (input >= kCutOffInput)
        return kIdle;
    return 0.0;
}

// Upper limit first.
double Limit(double value, double upper, double lower)
{
    // Because the lower limit is tested last, it wins if the two limits ever cross.
    if (value > upper)
        value = upper;
    if (value < lower)
        value = lower;
    return value;
}

} // namespace

void ThrottleBox::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "ThrottleBox",
                          {"%Z% KW-P-00001-02 KW-P-0001-02-005 ThrottleBox.cpp $Revision: 1.6 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-006:02 ThrottleBox.h $Revision: 1.1 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-006:03 ThrottleBoxOut.h $Revision: 1.2 $"});
}

ThrottleBox::ThrottleBox(GenericSimSharedMemory* record) : Record(record)
{
    InitialiseOutputs();
}

ThrottleBox::~ThrottleBox() = default;

void ThrottleBox::InitialiseOutputs()
{
    // The record is written here, during construction, so it must exist before the throttle box
    // and outlive it.
    AircraftStateArea& a = Record->aircraftState;
    for (int lever = 0; lever < kLeverCount; ++lever) {
        a.throttleBoxOut[lever].leverMax = 100.0;
        a.throttleBoxOut[lever].leverMin = 0.0;
        a.throttleBoxOut[lever].leverAngle = 0.0;
        Lever[lever] = 0.0;
        LeverRate[lever] = 0.0;
        FilterParams& settle = SettleFilter[lever];
        settle = FilterParams{};
        settle.timeConstant1 = 1.0;
        settle.timeConstant2 = 1.0;
        settle.timeStep = 0.1;
    }
    Record->holdAcknowledgements.entries[HoldAcknowledgementTable::kThrottleBoxEntry].registered = 1;
    LastMax = 100.0;
    LastMin = 0.0;
    AthrLimitEnabled = false;
}

void ThrottleBox::Update(double dt)
{
    SimRequestArea& requests = Record->requests;
    // A frozen step leaves everything as it is, including a pending preset, which is then taken on
    // the first step after the freeze.
    if (requests.frozen)
        return;

    AthrEngagedCopy = Record->autoflight.athrEngaged != 0;
    TimeStep = dt;
    const bool presetRequested = requests.value12.newValue != 0;
    // The order of these tests is the priority: trim, autothrust, preset, pilot. A preset request
    // that loses to trim or autothrust is still cleared at the end of the step.
    if (Record->aircraftState.thrustTrimActive)
        Source = TrimSource;
    else if (AthrEngagedCopy)
        Source = AthrSource;
    else if (presetRequested)
        Source = PresetSource;
    else
        Source = PilotSource;

    const bool repositioning = requests.repositionPending != 0;
    std::int16_t settled = 1;
    for (int lever = 0; lever < kLeverCount; ++lever) {
        switch (Source) {
        case TrimSource:
            StepTrimLever(lever);
            break;
        case AthrSource:
            StepAthrLever(lever);
            break;
        case PresetSource:
            PresetLever(lever);
            break;
        default:
            ReadPilotLever(lever);
            break;
        }
        // Publishing follows the source's move, so the input copy already shows a preset that was
        // written back in this step.
        PublishLever(lever);
        if (repositioning) {
            // The check runs in its own statement so that both levers' filters advance even when
            // the first lever has already failed; inside the && the second would be skipped.
            const bool leverSettled = CheckN1Settled(lever);
            settled = (settled && leverSettled) ? 1 : 0;
        }
    }
    if (repositioning)
        Record->holdAcknowledgements.entries[HoldAcknowledgementTable::kThrottleBoxEntry].acknowledgement =
            settled;
    // A preset applies for one step.
    if (presetRequested)
        requests.value12.newValue = 0;
}

void ThrottleBox::StepTrimLever(int lever)
{
    // Both levers get the same correction as their rate, so trim keeps any difference between them
    // until one reaches a limit.
    LeverRate[lever] = Record->aircraftState.thrustCorrection;
    MoveLever(lever);
}

void ThrottleBox::StepAthrLever(int lever)
{
    LeverRate[lever] = Record->autoflight.athrLeverRate[lever];
    MoveLeverAthr(lever);
}

void ThrottleBox::PresetLever(int lever)
{
    Lever[lever] = InputCheck.Limit(Record->requests.value12.value,
                                    {0.0, SimRequestArea::kMaxLeverPreset, Lever[lever]}, "lever preset", 2);
    // Without this write-back the next pilot-driven step would read the old input and undo the
    // preset. That step also applies the detents, so 50 stays 50 but a value from 80 up to 97
    // becomes 92.
    SetPilotThrottleInput(lever, Lever[lever]);
}

void ThrottleBox::ReadPilotLever(int lever)
{
    // In autothrust mode 12 the levers stay where they are.
    if (Record->autoflight.athrMode12)
        return;
    Lever[lever] = DetentLever(PilotThrottleInput(lever));
}

void ThrottleBox::PublishLever(int lever)
{
    ThrottleBoxOut& out = Record->aircraftState.throttleBoxOut[lever];
    out.leverAngle = Lever[lever];
    out.leverInputCopy = PilotThrottleInput(lever);
}

void ThrottleBox::MoveLever(int lever)
{
    const ThrottleBoxOut& out = Record->aircraftState.throttleBoxOut[lever];
    // At 50 with a rate of 2 %/s and a step of 0.1 s, the lever moves to 50.2.
    Lever[lever] = Limit(Lever[lever] + LeverRate[lever] * TimeStep, out.leverMax, out.leverMin);
}

void ThrottleBox::MoveLeverAthr(int lever)
{
    const ThrottleBoxOut& out = Record->aircraftState.throttleBoxOut[lever];
    const AutoflightInterfaceArea& athr = Record->autoflight;
    // TOGA LK and alpha floor take the lever to its full travel.
    const bool ownLimit = AthrLimitEnabled && !athr.athrTogaLock && !athr.athrAlphaFloor;
    const double upper = ownLimit ? static_cast<double>(Record->options.athrLeverMax[lever]) : out.leverMax;
    const double lower = out.leverMin;
    Lever[lever] = Limit(Lever[lever] + LeverRate[lever] * TimeStep, upper, lower);
    // One pair serves both levers, so after a full step it holds the limits of the lever moved
    // last.
    LastMax = upper;
    LastMin = lower;
}

// Settled while the engine's N1 still moves, but by less than 0.1 %/s: a rate of exactly
// zero does not count.
bool ThrottleBox::CheckN1Settled(int lever)
{
    const AircraftStateArea& a = Record->aircraftState;
    const double n1 = lever == 0 ? a.engine1N1 : a.engine2N1;
    FilterParams& settle = SettleFilter[lever];
    // The filter has to use the length of the current step, or its rate would not be in % per
    // second.
    settle.timeStep = TimeStep;
    const double rate = SettleFilterStep[lever].WashoutOnRecord(n1, settle);
    return (rate > 0.0 && rate < kSettledRate) || (rate < 0.0 && rate > -kSettledRate);
}

double ThrottleBox::PilotThrottleInput(int lever) const
{
    const PilotInputArea& in = Record->pilotInputs;
    return lever == 0 ? in.throttleLever1 : in.throttleLever2;
}

void ThrottleBox::SetPilotThrottleInput(int lever, double value)
{
    PilotInputArea& in = Record->pilotInputs;
    if (lever == 0)
        in.throttleLever1 = value;
    else
        in.throttleLever2 = value;
}
