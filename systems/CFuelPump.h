/*
 * Keeps the state of one pump, which its owner drives by choosing a mode and then calling Update,
 * and reads back through the getters.
 */
#pragma once
// A boost or transfer pump of the fuel plant: spin-up, dry-running protection and failure.
#include <cstdint>

struct CFuelPumpSetUp
{
    double NominalFlow = 0.0;
    double NominalPressure = 0.0;
    double DryRunLimit = 0.0;
    bool DryRunFault = false;
    std::int32_t Mode = 1;
    std::int32_t PumpId = 0;
};

class CFuelPump
{
public:
    enum : std::int32_t
    {
        kOff = 1,
        kOnDry = 2,
        kOnWithFuel = 3,
        // Update has no case for this mode, so pressure, flow and timers hold their last values
        // while it lasts.
        kMode7 = 7
    };

    CFuelPump();

    void SetUp(const CFuelPumpSetUp& setUp);
    void SetCommand(bool on, bool fuelAvailable);
    void SetOff() { Mode = kOff; }
    void SetMode7() { Mode = kMode7; }
    void SetMode(std::int32_t mode) { Mode = mode; }
    void Update(double dt);

    bool IsRunning() const { return Running; }
    bool IsDryRunFault() const { return DryRunFault; }
    bool IsOnCommanded() const { return OnCommand; }
    double GetPressure() const { return Pressure; }
    double GetFlow() const { return Flow; }
    std::int32_t GetMode() const { return Mode; }
    double GetDryRunTime() const { return DryRunTime; }
    void SetNominalFlow(double flow);

    // Failure is only a flag: Update computes pressure and flow regardless of it, while
    // LowPressure, UpdateFaultLatch and GetStatus act on it.
    void Fail() { Failed = true; }
    void ClearFailure();
    // If a cause is still present, the next UpdateFaultLatch sets the latch again.
    void ClearFaultLatch() { FaultLatched = false; }
    bool IsFailed() const { return Failed; }
    bool LowPressure() const;
    bool UpdateFaultLatch();
    // 4 dry-run fault, 6 failed, 5 fault latched, else the mode.
    int GetStatus() const;

    static void RegisterVersion();

private:
    double NominalFlow = 0.0;
    double NominalPressure = 0.0;
    double DryRunLimit = 0.0;
    bool DryRunFault = false;
    std::int32_t Mode = kOff;
    std::int32_t PumpId = 0;
    // Rises by dt in kOnDry and falls by dt, down to zero, when off or fed with fuel.
    double DryRunTime = 0.0;
    double Pressure = 0.0;
    double Flow = 0.0;
    bool Running = false;
    bool Failed = false;
    bool FaultLatched = false;
    bool OnCommand = false;
    double RunTime = 0.0;
};
