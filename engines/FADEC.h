#pragma once
// The engine control unit of the generic engine: turns the thrust-lever angle
// into a lever command for the engine model, lowered so that the N1 it would
// give stays within the N1 limit and cut when the fuel supply is short, and
// predicts the N1 of the raw lever input for the data bus.
#include <cstdint>

class Table;

// One output word of the FADEC: a value with its status and a step counter.
struct FadecOutputWord
{
    static constexpr std::int32_t kValid = 3;
    static constexpr std::int32_t kNotValid = 0;

    double value = 0.0;
    std::int32_t status = kNotValid;
    std::int32_t counter = 0;
};

class FADEC
{
public:
    FADEC();
    ~FADEC();

    FADEC(const FADEC&) = delete;
    FADEC& operator=(const FADEC&) = delete;

    static void RegisterVersion();

    void SetLeverAngle(double angle) { LeverAngle = angle; }
    void SetLeverInput(double input) { LeverInput = input; }

    // One step: limit is the N1 limit in %, fuelSupply the supply fraction 0..1.
    void Step(double limit, bool powered, double fuelSupply);

    // The command for the engine; a failed engine's command runs down by 0.01
    // per call from the last one.
    double GetN1Command(bool engineFailed);

    bool IsPowered() const { return Powered; }
    void GetPredictionOutput(FadecOutputWord& word) const { word = PredictionOutput; }
    void GetCommandOutput(FadecOutputWord& word) const { word = CommandOutput; }

private:
    double LeverPercent(double angle) const;
    double LeverForN1(double n1) const;
    double N1ForLever(double lever) const;

    bool Powered = false;
    double N1Limit = 0.0;
    double LimitedLever = 0.0;
    double LeverGain = 0.99;
    double LeverAngle = 0.0;
    double LeverInput = 0.0;
    double PredictedN1 = 0.0;
    double N1CommandOut = 0.0;
    double SpareHigh = 100.0; // kept from construction; nothing reads them
    double SpareLow = 0.0;
    Table* N1ToLever = nullptr;
    Table* LeverToN1 = nullptr;
    FadecOutputWord CommandOutput;
    FadecOutputWord PredictionOutput;
};
