// Repositions of the equations-of-motion model: ground reset and trim.
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/KWP0001_02_Eqm.h"
#include "flightmodel/SsfResponse.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kStageCallLimit = 2000;
constexpr int kThrustCallLimit = 3000;
constexpr int kLastPass = 4;
constexpr int kTrimDebugPage = 4;
constexpr double kMinimumTrimSpeed = 0.1; // m/s; below it a reposition is a ground reset
constexpr double kMinStabiliser = -8.0;
constexpr double kMaxStabiliser = 5.0;
constexpr double kMinTrimPitch = -5.0;
constexpr double kMaxTrimPitch = 15.0;
// kg/m3: the thrust stage's density, kept within the air the aircraft flies in.
constexpr double kMinTrimDensity = 0.05;
constexpr double kMaxTrimDensity = 1.5;

struct StageSetting
{
    double step;
    double tolerance;
};

// Per pass 0 .. 4, then the setting for any other pass.
constexpr StageSetting kCmSettings[] = {{0.01, 3.0},  {0.005, 2.0},   {0.002, 0.5},
                                        {0.001, 0.1}, {0.0005, 0.01}, {0.00001, 0.1}};
constexpr StageSetting kLiftSettings[] = {{0.01, 2.0},    {0.005, 0.5},    {0.001, 0.1},
                                          {0.0005, 0.01}, {0.0001, 0.001}, {0.00001, 0.1}};
constexpr StageSetting kThrustSettings[] = {{-8.0, 10.0}, {-5.0, 5.0},  {-4.0, 1.0},
                                            {-1.0, 0.05}, {-1.0, 0.01}, {-0.5, 0.1}};

// A finished trim meets the last pass's moment and lift tolerances.
constexpr double kFinalCmTolerance = kCmSettings[kLastPass].tolerance;
constexpr double kFinalDownVelocityTolerance = kLiftSettings[kLastPass].tolerance; // m/s

const StageSetting& SettingFor(const StageSetting (&table)[6], int pass)
{
    return (pass >= 0 && pass <= kLastPass) ? table[pass] : table[5];
}
} // namespace

const char* KWP0001_02_Eqm::TrimStageText(int stage)
{
    switch (stage) {
    case TRIM_INIT:
        return "TRIM::INIT";
    case TRIM_LIFT:
        return "TRIM::LIFT";
    case TRIM_CM:
        return "TRIM::CM";
    case TRIM_THRUST:
        return "TRIM::THRUST";
    case TRIM_ALL:
        return "TRIM::ALL";
    case TRIM_COMPLETE:
        return "TRIM::COMPLETE";
    default:
        return "TRIM::UNKNOWN";
    }
}

void KWP0001_02_Eqm::ResetInertia()
{
    eom.Select(record->options.aircraftType, 0);
    trimStage = TRIM_INIT;
    SetSettledWord(0);
}

void KWP0001_02_Eqm::ResetTrim()
{
    trimStage = TRIM_INIT;
    AircraftStateArea& a = record->aircraftState;
    a.trimState = TRIM_STATE_TRANSIENT;
    a.trimState = TRIM_STATE_DONE;
    a.trimInProgress = 0;
    a.thrustTrimActive = 0;
    SetSettledWord(1);
    ShowTrimReset();
}

void KWP0001_02_Eqm::Reposition()
{
    if (GetRequestedSpeed() < kMinimumTrimSpeed) {
        ResetOnGround();
    } else {
        TrimStep();
    }
}

void KWP0001_02_Eqm::ResetOnGround()
{
    EndCrash();
    placementSteps = kPlacementSteps;
    eom.SetInitialConditions(0.0, 0.0, RequestedHeading() * MathConstants::kDegToRad, 0.0,
                             RequestedAltitude());
    eom.Update(0.0);
    PublishEquationsOfMotion();
    record->aircraftState.trimState = TRIM_STATE_GROUND;
    SetSettledWord(1);
}

double KWP0001_02_Eqm::GetRequestedSpeed()
{
    requestedSpeed = RequestValue(record->requests.value2Speed, 0.0, SimRequestArea::kMaxSpeed,
                                  record->aircraftState.trueAirspeed, "speed request", 5);
    return requestedSpeed;
}

void KWP0001_02_Eqm::TrimStep()
{
    ShowTrimPage();
    SimRequestArea& req = record->requests;
    AircraftStateArea& a = record->aircraftState;
    if (trimStage == TRIM_INIT) {
        trimPitch = RequestedAngle(req.value6, "request 6", 8);
        eom.SetInitialConditions(trimPitch * MathConstants::kDegToRad,
                                 RequestedAngle(req.value7, "request 7", 9) * MathConstants::kDegToRad,
                                 RequestedHeading() * MathConstants::kDegToRad, GetRequestedSpeed(),
                                 RequestedAltitude());
        eom.Update(0.0);
        PublishEquationsOfMotion();
        a.trimInProgress = 1;
        a.trimStabiliserSetting =
            RequestValue(req.value11StabTrim, -SimRequestArea::kMaxStabiliser, SimRequestArea::kMaxStabiliser,
                         a.stabiliserPosition, "stabiliser request", 10);
        trimStage = TRIM_CM;
        trimCounter = 0;
        trimPass = 0;
        trimRepetition = 0;
        trimCalls = 0;
        scaledStage = TRIM_INIT;
        trimFailed = false;
        trimErrorText[0] = '\0';
        SetSettledWord(0);
    }
    if (GetRequestedSpeed() < kMinimumTrimSpeed || !req.inAirReposition) {
        trimStage = TRIM_INIT;
        return;
    }

    StepEquationsOfMotion();
    RunTrimStage();
    // Once the thrust stage has run, the levers go on following the residual force through the
    // moment and lift stages, so that the thrust converges with them.
    if (a.thrustTrimActive && trimStage != TRIM_THRUST) {
        a.thrustCorrection = TrimLeverRate(kThrustSettings[kLastPass].step);
    }
    if (++trimCalls >= kTrimCallLimit && trimStage != TRIM_ALL) {
        ReportTrimFailure();
        trimStage = TRIM_ALL;
    }
    if (trimStage == TRIM_ALL) {
        a.thrustCorrection = 0.0;
    }
    // Re-place the aircraft at the trim attitude, speed and altitude so that it does not drift.
    eom.SetInitialConditions(trimPitch * MathConstants::kDegToRad,
                             RequestedAngle(req.value7, "request 7", 9) * MathConstants::kDegToRad,
                             RequestedHeading() * MathConstants::kDegToRad, GetRequestedSpeed(),
                             RequestedAltitude());
    ReadForces();
    StepEquationsOfMotion();

    if (trimStage == TRIM_ALL) {
        a.trimState = trimFailed ? TRIM_STATE_FAILED : TRIM_STATE_DONE;
        a.trimInProgress = 0;
        if (a.thrustTrimActive)
            HandBackTrimmedLevers();
        a.thrustTrimActive = 0;
        trimStage = TRIM_INIT;
        response->Respond();
    }
}

void KWP0001_02_Eqm::RunTrimStage()
{
    switch (trimStage) {
    case TRIM_LIFT:
        TrimLift(trimPass);
        break;
    case TRIM_CM:
        TrimPitchMoment(trimPass);
        break;
    case TRIM_THRUST:
        TrimThrust(trimPass);
        break;
    case TRIM_COMPLETE:
        if (trimPass < kLastPass) {
            ++trimPass;
            trimStage = TRIM_CM;
        } else if (TrimWithinFinalTolerances()) {
            trimStage = TRIM_ALL;
        } else {
            // The last lift stage moves the pitch after the moment stage has finished, and the
            // coarse passes act only on large errors: go through the passes again from here.
            ++trimRepetition;
            trimPass = 0;
            trimStage = TRIM_CM;
        }
        break;
    default:
        break;
    }
}

void KWP0001_02_Eqm::TrimPitchMoment(int pass)
{
    const StageSetting& setting = SettingFor(kCmSettings, pass);
    cmStep = setting.step;
    cmTolerance = setting.tolerance;
    if (trimCounter > kStageCallLimit) {
        trimStage = TRIM_LIFT;
        trimCounter = 0;
        return;
    }
    ++trimCounter;
    AircraftStateArea& a = record->aircraftState;
    const double cm = a.aeroCm;
    double stab = a.trimStabiliserSetting;
    const double step = cmStep * TrimStepScale(cm > 0.0);
    stab = cm > 0.0 ? stab + step : stab - step;
    a.trimStabiliserSetting = Clamp(kMinStabiliser, stab, kMaxStabiliser);
    if (-cmTolerance < cm && cm < cmTolerance) {
        trimStage = TRIM_LIFT;
        trimCounter = 0;
    }
    a.trimState = TRIM_STATE_CM;
}

void KWP0001_02_Eqm::TrimLift(int pass)
{
    const StageSetting& setting = SettingFor(kLiftSettings, pass);
    liftStep = setting.step;
    liftTolerance = setting.tolerance;
    if (trimCounter > kStageCallLimit) {
        trimStage = TRIM_THRUST;
        trimCounter = 0;
        return;
    }
    ++trimCounter;
    const double vD = eom.GetDownVelocity();
    const double step = liftStep * TrimStepScale(vD > 0.0);
    trimPitch = vD > 0.0 ? trimPitch + step : trimPitch - step;
    trimPitch = Clamp(kMinTrimPitch, trimPitch, kMaxTrimPitch);
    if (-liftTolerance < vD && vD < liftTolerance) {
        trimStage = TRIM_THRUST;
        trimCounter = 0;
    }
    record->aircraftState.trimState = TRIM_STATE_LIFT;
}

void KWP0001_02_Eqm::TrimThrust(int pass)
{
    const StageSetting& setting = SettingFor(kThrustSettings, pass);
    thrustGain = setting.step;
    thrustTolerance = setting.tolerance;
    AircraftStateArea& a = record->aircraftState;
    if (trimCounter > kThrustCallLimit) {
        a.thrustCorrection = 0.0;
        trimStage = TRIM_COMPLETE;
        trimCounter = 0;
        return;
    }
    ++trimCounter;
    a.thrustTrimActive = 1;
    const double fx = eom.GetSpecificForceX();
    a.thrustCorrection = TrimLeverRate(thrustGain);
    // The last pass hands the aircraft back when the moment and the lift are within its
    // tolerances: its thrust then counts once the engines have followed the levers.
    const bool settled = pass != kLastPass || !TrimWithinFinalTolerances() || EnginesSettled();
    if (-thrustTolerance < fx && fx < thrustTolerance && settled) {
        a.thrustCorrection = 0.0;
        trimStage = TRIM_COMPLETE;
        trimCounter = 0;
    }
    a.trimState = TRIM_STATE_THRUST;
}

// The lever rate (%/s) that takes the levers, within the lever time, to the percent whose thrust
// cancels the residual longitudinal force, scaled by the stage's gain relative to the last pass's.
// The gain alone as the rate (fx x gain) closes the force with a time constant of mass / (8300 x
// density), 24 s at FL100 and 180 t to 73 s at FL350 and 230 t: too slow for the trim's 25 s.
double KWP0001_02_Eqm::TrimLeverRate(double gain) const
{
    const double density = Clamp(kMinTrimDensity, record->aircraftState.airDensity, kMaxTrimDensity);
    const double leverPerForce = GetTotalMass() / (kThrustPerLeverPerDensity * density * kThrustLeverTime);
    const double rate = eom.GetSpecificForceX() * gain * leverPerForce;
    return Clamp(-kMaxTrimLeverRate, rate, kMaxTrimLeverRate);
}

// The thrust trim moved the thrust-lever box's levers, not the pilot's: once it ends the box
// reads the pilot's levers again, which still stand where they were before the reposition (idle
// after a start on the ground). The pilot's levers are put where the trim left the box's, so that
// the aircraft is handed back with its trimmed thrust; set here at once rather than through the
// box's preset, which a freeze after the trim would hold back until the pilot has moved them.
void KWP0001_02_Eqm::HandBackTrimmedLevers()
{
    const ThrottleBoxOut* levers = record->aircraftState.throttleBoxOut;
    PilotInputArea& pilot = record->pilotInputs;
    pilot.throttleLever1 = levers[0].leverAngle;
    pilot.throttleLever2 = levers[1].leverAngle;
}

// The engines follow the levers with their spool lag: the force counts once the throttle box
// reports them settled (always, without a throttle box taking part in the hold).
bool KWP0001_02_Eqm::EnginesSettled() const
{
    const HoldAcknowledgement& engines =
        record->holdAcknowledgements.entries[HoldAcknowledgementTable::kThrottleBoxEntry];
    return engines.registered == 0 || engines.acknowledgement != 0;
}

// The first call of a stage, and every call after the criterion changed its sign, steps by the
// table's step; each further call with the same sign steps further.
double KWP0001_02_Eqm::TrimStepScale(bool positive)
{
    if (scaledStage != trimStage || scaledPositive != positive) {
        scaledStage = trimStage;
        scaledPositive = positive;
        trimStepScale = 1.0;
    } else {
        trimStepScale = std::min(trimStepScale * kTrimStepGrowth, kMaxTrimStepScale);
    }
    return trimStepScale;
}

bool KWP0001_02_Eqm::TrimWithinFinalTolerances() const
{
    const double cm = record->aircraftState.aeroCm;
    const double vD = eom.GetDownVelocity();
    return std::fabs(cm) < kFinalCmTolerance && std::fabs(vD) < kFinalDownVelocityTolerance;
}

void KWP0001_02_Eqm::ReportTrimFailure()
{
    trimFailed = true;
    BoundedFormat(trimErrorText, int(sizeof(trimErrorText)),
                  "KWP0001_02_Eqm::TrimStep\nTrim not converged within %.0f s\nCm %.4f, down velocity "
                  "%.4f m/s",
                  kTrimTimeLimit, record->aircraftState.aeroCm, eom.GetDownVelocity());
    if (messageSink != nullptr) {
        BoundedFormat(messageSink, kMessageTextSize,
                      "Trim not converged within %.0f s: Cm %.4f, down velocity %.4f m/s", kTrimTimeLimit,
                      record->aircraftState.aeroCm, eom.GetDownVelocity());
        messageSink[kMessageTextSize] = 1;
    }
}

// Within the present pass sequence: a trim that runs its passes again starts again from 0.
int KWP0001_02_Eqm::GetTrimProgress() const
{
    const int passPart = (trimPass >= 0 && trimPass <= kLastPass) ? 20 * trimPass : 0;
    return passPart + ClampInt(0, trimCounter / 120, 20);
}

bool KWP0001_02_Eqm::TrimPageShown() const
{
    const OptionsArea& o = record->options;
    return o.dataScreenPage == kTrimDebugPage && o.dataScreenSubPage == 0;
}

void KWP0001_02_Eqm::ShowTrimReset()
{
    if (!TrimPageShown()) {
        return;
    }
    BoundedCopy(record->options.dataScreenLines[0], "EQM : Trim Reset", 24);
}

void KWP0001_02_Eqm::ShowTrimPage()
{
    if (!TrimPageShown()) {
        return;
    }
    OptionsArea& o = record->options;
    const AircraftStateArea& a = record->aircraftState;
    BoundedCopy(o.dataScreenLines[0], "EQM : Triming", 24);
    BoundedFormat(o.dataScreenLines[1], 24, "Stage : %d", trimPass);
    BoundedFormat(o.dataScreenLines[2], 24, "%s", TrimStageText(trimStage));
    BoundedFormat(o.dataScreenLines[3], 24, "Cntr :%d", trimCounter);
    BoundedFormat(o.dataScreenLines[5], 24, "L %4.2f", eom.GetWDot());
    BoundedFormat(o.dataScreenLines[6], 24, "Q %4.2f", a.aeroCm);
    BoundedFormat(o.dataScreenLines[7], 24, "U %4.2f", eom.GetSpecificForceX());
    BoundedFormat(o.dataScreenLines[9], 24, "P %4.2f", a.pitchDegrees);
    BoundedFormat(o.dataScreenLines[10], 24, "S %4.2f", a.stabiliserPosition);
    BoundedFormat(o.dataScreenLines[11], 24, "T %3.0f", a.throttleBoxOut[0].leverAngle);
}
