#pragma once
// The engine control of one engine position for the A330 engine types: each
// half-rate step it turns the thrust-lever angle into the commanded EPR
// (Trent 700, PW4000) or N1 (CF6) through the detent schedule (IDLE 2, CL 80,
// MCT/FLX 92, TOGA 100) scaled by the thrust limits, and finds the equivalent
// lever: the lever at which its prediction model of the engine type gives that
// EPR or N1 in the present air. The equivalent lever is the engine model's
// lever command while the autothrust is not engaged.
#include "core/RecordInputs.h"
#include "engines/EnginePredictor.h"
#include "engines/FADEC.h"
#include "engines/ThrustLimits.h"

#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;

// The container's autothrust block of one side: while the flag is set its
// lever is the manual lever command, from the call after it was handed over.
struct AutothrustLeverBlock
{
    std::uint8_t Active = 0;
    double Lever = 0.0;
};

// One prediction model per A330 engine type, each over a model that is
// initialised as engine index 0 with wear factor 1.0 and never stepped.
struct A330Predictors
{
    std::unique_ptr<EnginePredictor> Trent;
    std::unique_ptr<EnginePredictor> Pw4000;
    std::unique_ptr<EnginePredictor> Cf6;
};

class KWP0001_A330_FADEC : public FADEC
{
public:
    enum LimitBandCode : std::int32_t
    {
        kBandIdle = 0,
        kBandCl = 1,
        kBandMct = 2,
        kBandToga = 3
    };

    KWP0001_A330_FADEC(int side, GenericSimSharedMemory* record, A330Predictors predictors);
    ~KWP0001_A330_FADEC();

    KWP0001_A330_FADEC(const KWP0001_A330_FADEC&) = delete;
    KWP0001_A330_FADEC& operator=(const KWP0001_A330_FADEC&) = delete;

    // The class's revision strings; nothing calls it.
    static void RegisterVersion();

    // The thrust limits of this side: once per half-rate step, before the schedule.
    void SelectLimits() { Limits.SelectLimits(); }
    void GetLimitTable(ThrustLimitTable& table) const { Limits.GetLimitTable(table); }
    const ThrustLimits& GetThrustLimits() const { return Limits; }

    // Once per step, before CommandedLever.
    void UpdateEquivalentLever();
    // The lever command for the engine model.
    double CommandedLever(bool autothrustEngaged, const AutothrustLeverBlock& block);
    // The detent schedule and the equivalent-lever integrator for a lever angle.
    double LeverSchedule(double tla);

    std::int32_t GetLimitBand() const { return LimitBand; }
    double GetEquivalentLever() const { return EquivalentLever; }
    double GetEquivalentLeverOut() const { return EquivalentLeverOut; }
    double GetPredictedFuelFlow() const { return PredictedFuelFlow; }
    double GetPredictedN1() const { return PredictedN1; }
    double GetCommand() const { return Command; }
    double GetPredictedEpr() const { return PredictedEpr; }
    int GetSide() const { return Side; }

private:
    double SideLeverAngle() const;
    EnginePredictor* PredictorOf(std::int32_t engineType) const;

    int Side = 0;
    GenericSimSharedMemory* SharedRecord = nullptr;
    std::unique_ptr<EnginePredictor> TrentPredictor;
    std::unique_ptr<EnginePredictor> Pw4000Predictor;
    std::unique_ptr<EnginePredictor> Cf6Predictor;
    double EquivalentLeverOut = 0.0;
    RecordInputCheck InputCheck{"KWP0001_A330_FADEC"};
    AutothrustLeverBlock AutothrustCopy;
    ThrustLimits Limits;
    double Command = 0.0;
    double PredictedFuelFlow = 0.0;
    double PredictedN1 = 0.0;
    double PredictedEpr = 0.0;
    std::int32_t LimitBand = kBandIdle;
    double ModelPredictedN1 = 0.0;
    double EprCommand = 0.0;
    double N1Command = 0.0;
    double EquivalentLever = 0.0;
};
