#pragma once
// The auxiliary power unit's gas generator: the spool with the APU's input logic (master switch,
// start latch, starter cut-out, fuel) and its output record, with the EGT rise of an APU fire.
#include "systems/blocks/HpStageGeneral.h"

#include <cstdint>

// The APU output record, copied field for field into the record's APU output area.
struct ApuOut
{
    double ApuSpeedOut = 0.0; // rpm
    double ApuEgtOut = 0.0;   // deg C
    double ApuLoadOut = 0.0;
    std::uint8_t ApuRunning = 0;
    std::uint8_t ApuStarting = 0;
    std::uint8_t ApuRunning2 = 0;
    double ApuFuelFactor = 0.0;
    std::uint8_t ApuStarting2 = 0;
    std::uint8_t ApuSpare = 0;
    double ApuSpeedPercent = 0.0; // %
    double ApuAmbientC = 0.0;     // deg C
};
static_assert(sizeof(ApuOut) == 64, "the APU output record is 64 bytes");

class APU : public HpStageGeneral
{
public:
    enum ApuState : std::int32_t
    {
        ApuStarting = 0,
        ApuRunning = 1,
        ApuStopping = 2,
        ApuOff = 3
    };

    APU();
    ~APU() = default;

    static void RegisterVersion();

    void Step(double dt);
    std::int32_t GetState() const;
    const ApuOut& GetApuOut() const { return Output; }

    std::uint8_t MasterSwitch = 0;
    std::uint8_t StartSwitch = 0;
    double AmbientTemperatureK = 0.0;
    double StarterDrive = 0.0; // times 10 into the start drive
    std::uint8_t FuelAvailable = 0;
    double GovernedSpeedIn = 0.0; // rpm
    double LoadIn = 0.0;
    double StarterCutOut = 0.0; // %: the starter stops at this speed
    std::uint8_t FireActive = 0;

protected:
    ApuOut Output;

private:
    void ReadInputs();
    void WriteOutputs();

    std::uint8_t StartLatch = 0;
    std::uint8_t MasterOff = 0;
    double FireTimer = 0.0; // s left of the after-fire EGT fall
};
