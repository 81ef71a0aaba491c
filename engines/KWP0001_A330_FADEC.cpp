/*
 * Turns the throttle lever of one engine into an EPR or N1 command, then searches for the lever
 * angle at which a predictor of the engine reaches that command. The search makes one correction
 * per step and keeps its result in EquivalentLever, so it closes in over several steps.
 * CommandedLever then chooses between that lever, the throttle box lever and a held autothrust
 * lever. UpdateEquivalentLever has to run before CommandedLever in each step, with the limits
 * already selected.
 */
#include "engines/KWP0001_A330_FADEC.h"

#include "core/KWP0001_02_InitMessage.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {
constexpr int kMessageSlot = 12;
constexpr int kCf6Type = 1;
constexpr int kPw4000Type = 2;

constexpr double kIdleDetent = 2.0;
constexpr double kClDetent = 80.0;
constexpr double kMctDetent = 92.0;
constexpr double kTogaDetent = 100.0;
constexpr double kIdleEpr = 1.0;
constexpr double kIdleN1 = 20.0;
constexpr double kEprGain = 10.0; // lever % per unit of EPR error, each step
constexpr double kN1Gain = 0.1;   // lever % per % of N1 error, each step
} // namespace

void KWP0001_A330_FADEC::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0023-01 KW-P-0001 A330_Fadec.cpp $Revision: 1.3 $",
                           "%Z% KW-P-0023-01 KW-P-0001 A330_Fadec.h $Revision: 1.1 $",
                           "%Z% KW-P-00001 A330_Fadec ThrustLimits.cpp $Revision: 1.5 $"});
}

KWP0001_A330_FADEC::KWP0001_A330_FADEC(int side, GenericSimSharedMemory* record, A330Predictors predictors)
    : Side(ClampInt(0, side, 1)), SharedRecord(record), Limits(record)
{
    // The message object lives only until the constructor returns.
    auto message = std::make_unique<KWP0001_02_InitMessage>(record, kMessageSlot);
    message->SetIdentity("KWP0001_A330_FADEC", "$Revision: 1.1 $", "A330_Fadec");
    EquivalentLever = 0.0;
    // The predictors are moved into the members first because Limits is given plain pointers to
    // them; the moved-from arguments would give null.
    TrentPredictor = std::move(predictors.Trent);
    Cf6Predictor = std::move(predictors.Cf6);
    Pw4000Predictor = std::move(predictors.Pw4000);
    Limits.InitTrentLimits(TrentPredictor.get());
    Limits.InitPw4000Limits(Pw4000Predictor.get());
    Limits.InitCf6Limits(Cf6Predictor.get());
    Limits.InitGenericRating();
}

KWP0001_A330_FADEC::~KWP0001_A330_FADEC() = default;

// Does not check the record, so callers must know that it is there.
double KWP0001_A330_FADEC::SideLeverAngle() const
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    return a.throttleBoxOut[Side].leverAngle;
}

EnginePredictor* KWP0001_A330_FADEC::PredictorOf(std::int32_t engineType) const
{
    if (engineType == kCf6Type)
        return Cf6Predictor.get();
    if (engineType == kPw4000Type)
        return Pw4000Predictor.get();
    // Every other type, the generic engine included, uses the Trent predictor.
    return TrentPredictor.get();
}

void KWP0001_A330_FADEC::UpdateEquivalentLever()
{
    if (!SharedRecord)
        return;
    const GenericSimSharedMemory& r = *SharedRecord;
    double lever = 0.0;
    // With thrust trim active the throttle box lever is used instead of the range-limited pilot
    // lever.
    if (r.aircraftState.thrustTrimActive)
        lever = SideLeverAngle();
    else
        lever = InputCheck.Limit(Side == 0 ? r.pilotInputs.throttleLever1 : r.pilotInputs.throttleLever2,
                                 PilotInputArea::kThrottleRange, "lever", 0);
    EquivalentLeverOut = LeverSchedule(lever);
}

double KWP0001_A330_FADEC::LeverSchedule(double tla)
{
    if (!SharedRecord)
        return EquivalentLever;
    const GenericSimSharedMemory& r = *SharedRecord;
    const std::int32_t type = r.options.engineType;
    const bool eprType = type != kCf6Type;
    const double toga = Limits.GetTogaLimit(eprType);
    const double mct = Limits.GetMctLimit(eprType);
    const double cl = Limits.GetClLimit(eprType);

    // The command is linear between the detents and meets the limit exactly at each one: a lever
    // of 86 gives f = 0.5, halfway from CL to MCT, and exactly 80 still belongs to the CL band.
    if (tla > kMctDetent) {
        const double f = (tla - kMctDetent) / (kTogaDetent - kMctDetent);
        EprCommand = N1Command = mct + f * (toga - mct);
        LimitBand = kBandToga;
    } else if (tla > kClDetent) {
        const double f = (tla - kClDetent) / (kMctDetent - kClDetent);
        EprCommand = N1Command = cl + f * (mct - cl);
        LimitBand = kBandMct;
    } else if (tla > kIdleDetent) {
        // A lever of 41 gives f = 0.5, so a CL limit of 1.40 EPR commands 1.20, or a CL limit of
        // 90 % N1 commands 55 %. The limits are in the unit of the engine type, so only the
        // command picked for Command below is meaningful.
        const double f = (tla - kIdleDetent) / (kClDetent - kIdleDetent);
        EprCommand = kIdleEpr + f * (cl - kIdleEpr);
        N1Command = kIdleN1 + f * (cl - kIdleN1);
        LimitBand = kBandCl;
    } else {
        EprCommand = kIdleEpr;
        N1Command = kIdleN1;
        LimitBand = kBandIdle;
    }

    const double density = r.aircraftState.airDensity;
    const double temperature = r.aircraftState.staticAirTemperatureCelsius;
    double predictedEpr = 0.0;
    double cf6N1 = 0.0;
    // Without a predictor the equivalent lever is left alone and the predictions are zero or stay
    // as they were.
    if (EnginePredictor* predictor = PredictorOf(type)) {
        PredictedFuelFlow = predictor->GetPredictedFuelFlow();
        if (eprType) {
            predictedEpr = predictor->Predict(EquivalentLever, density, temperature);
            ModelPredictedN1 = predictor->GetPredictedN1();
            // A command of 1.30 against a prediction of 1.25 raises the lever by 0.5 %; on the CF6
            // an N1 error of 5 % does the same.
            EquivalentLever += kEprGain * (EprCommand - predictedEpr);
        } else {
            cf6N1 = predictor->Predict(EquivalentLever, density, temperature);
            EquivalentLever += kN1Gain * (N1Command - cf6N1);
        }
    }
    // Bounding the stored value stops it from winding up while a command is out of reach, so it
    // can turn back at once.
    EquivalentLever = Clamp(1.0, EquivalentLever, 100.0);

    Command = eprType ? EprCommand : N1Command;
    PredictedN1 = eprType ? ModelPredictedN1 : cf6N1;
    PredictedEpr = predictedEpr;
    return EquivalentLever;
}

double KWP0001_A330_FADEC::CommandedLever(bool autothrustEngaged, const AutothrustLeverBlock& block)
{
    const AutoflightInterfaceArea* a = SharedRecord ? &SharedRecord->autoflight : nullptr;
    double lever = EquivalentLeverOut;
    if (autothrustEngaged) {
        if (a) {
            // Autothrust may not exceed the lever set by the pilot: a throttle box at 85 with an
            // equivalent lever of 70 gives 70. TOGA lock or alpha floor lifts the bound to 100,
            // and 85 passes.
            const double upper = (a->athrTogaLock || a->athrAlphaFloor) ? 100.0 : EquivalentLeverOut;
            lever = Clamp(0.0, SideLeverAngle(), upper);
        }
    } else if (AutothrustCopy.Active) {
        lever = AutothrustCopy.Lever;
    } else if (a && a->athrMode12) {
        lever = SideLeverAngle();
    }
    // Stored after the choice, so the block passed in now takes effect at the next call.
    AutothrustCopy = block;
    return lever;
}
