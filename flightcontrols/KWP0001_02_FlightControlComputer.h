#pragma once
// One channel's flight-control computer. It reads its sensors from the data buses, chooses its
// mode, runs the matching control laws with the protections and the alpha speeds, blends its
// outputs over one second after a change and publishes its surface commands, its channel block and
// its bus 4 signals.
//
// Built with the default constructor it holds only its laws and its alpha-speed tables, with no
// record: the performance predictions keep one for the stall speeds.
#include "core/EngineeringFilter.h"
#include "core/KW_ErrorReport.h"
#include "flightcontrols/FccAlphaSpeeds.h"
#include "flightcontrols/PitchCLaw.h"
#include "flightcontrols/RollCLaw.h"
#include "flightcontrols/YawCLaw.h"

#include <memory>

class KWP0001_02_ArincBus;
class KWP0001_02_InitMessage;
struct GenericSimSharedMemory;

// The law a computer flies, and the law the flight-control system allows.
enum FccMode : int
{
    FccDirect = 0,
    FccAlternate = 1,
    FccNormal = 2,
    FccUnpowered = 3,
    FccInvalid = 4
};

// The channel's demands of the step, filled by the flight-control system.
struct FccInputs
{
    double column = 0.0;
    double wheel = 0.0;
    double pedals = 0.0; // pedals plus rudder trim
    double apPitch = 0.0;
    double apRoll = 0.0;
    double apYaw = 0.0;
    double apPitchUpperLimit = 0.0;
    double apPitchLowerLimit = 0.0;
    bool powered = false;
    bool hydraulics = false;
    bool apEngaged = false;
    int lawRequest = FccUnpowered;
};

class KWP0001_02_FlightControlComputer
{
public:
    static constexpr int kMessageSlot = 2;

    KWP0001_02_FlightControlComputer();
    KWP0001_02_FlightControlComputer(GenericSimSharedMemory* record, int side);
    ~KWP0001_02_FlightControlComputer();

    KWP0001_02_FlightControlComputer(const KWP0001_02_FlightControlComputer&) = delete;
    KWP0001_02_FlightControlComputer& operator=(const KWP0001_02_FlightControlComputer&) = delete;

    // Clears the alpha speeds and builds their tables.
    void InitialiseAlphaSpeeds() { alphaSpeeds.InitialiseAlphaSpeeds(); }
    void ReleaseAlphaSpeeds() { alphaSpeeds.ReleaseAlphaSpeeds(); }
    // The stall speed (m/s) of the flap angle (deg) and weight (kg); 0 while the tables are not built.
    double AlphaSpeedLookup(double flapAngle, double weightKg) const
    {
        return alphaSpeeds.AlphaSpeedLookup(flapAngle, weightKg);
    }

    // One model step with the channel's demands; does nothing unless constructed.
    void Step(double dt, const FccInputs& inputs);

    FccMode GetMode() const { return mode; }
    bool IsLawValid() const { return lawValid; }
    double GetElevatorCommand() const { return commands[0]; }
    double GetAileronCommand() const { return commands[1]; }
    double GetRudderCommand() const { return commands[2]; }
    bool GetHydraulicsFlag() const { return hydraulics; }
    void GetAlphaSpeeds(AlphaSpeedBlock& out) const { out = alphaSpeeds.GetBlock(); }
    bool IsBelowAlphaProtSpeed() const;
    bool IsPitchLimiting() const { return pitchLaw.IsLimiting(); }
    double GetNoseLowerBias() const { return pitchLaw.GetLowHeightBias(); }
    bool IsConstructed() const { return constructed; }
    // The last construction or bus error, "" when none.
    const char* GetErrorText() { return errors.GetErrorText(); }

    void ResetLaws();
    // The flight model's trim pass: outputs cleared, laws re-centred, held in UNPOWERED.
    void EnterTrim();
    void LeaveTrim() { trimFlag = false; }

    double GetCalibratedAirspeed() const { return calibratedAirspeed; }
    double GetSpeedTrend() const { return speedTrend; }
    bool IsAirDataValid() const { return airDataValid; }
    bool IsInertialValid() const { return inertialValid; }
    bool IsGearDown() const { return gearDown; }
    int GetFlapConfiguration() const { return flapConfiguration; }

private:
    void Report(const char* where, const char* text);
    void Initialise();
    void SetSide(int side);
    void SetUpSignalSources();
    void OutputOnBus();
    void SetArincBusOutputs();
    void ReadBusInputs();
    void ReadFlapConfiguration();
    void ReadSlats();
    void ReadGearDown();
    FccMode ChooseMode() const;
    void StepMode(FccMode newMode);
    void NormalModeLaw();
    void DirectModeLaw();
    void FinishLawStep();
    void CheckSurfaceTracking();
    void EnterUnpowered();
    void EnterInvalid();
    void ClearOutputs(std::uint8_t health);
    void Recentre();
    void WriteChannelBlock();
    void SetHealth(std::uint8_t healthy);
    AlphaSpeedConfiguration FlapReading() const;

    bool trimFlag = false;
    // Published positions read back from the record.
    double readElevator = 0.0;
    double readAileron = 0.0;
    double readRudder = 0.0;
    double readFlapLeft = 0.0;
    double readFlapRight = 0.0;
    double readStabiliser = 0.0;
    FccMode mode = FccAlternate;
    double commands[3] = {0.0, 0.0, 0.0};
    bool apEngaged = false;
    double apPitch = 0.0;
    double apRoll = 0.0;
    double apYaw = 0.0;
    double apPitchUpperLimit = 0.0;
    double apPitchLowerLimit = 0.0;
    double column = 0.0;
    double wheel = 0.0;
    double pedals = 0.0;
    bool powered = false;
    bool hydraulics = false;
    bool airDataValid = false;
    bool inertialValid = false;
    bool radioHeightValid = false;
    bool surfacesTrack = false;
    ControlLawRates rates;
    double calibratedAirspeed = 200.0;
    double mach = 0.0;
    double lawOutputs[3] = {0.0, 0.0, 0.0};
    double blended[3] = {0.0, 0.0, 0.0};
    double blendStart[3] = {0.0, 0.0, 0.0};
    double blendTimer = 0.0;
    double trimRateCommand = 0.0;
    bool trimCommandValid = false;
    double apPitchSync = 0.0;
    double apRollSync = 0.0;
    bool belowFiftyFeet = false;
    bool belowTenFeet = false;
    bool apEngagedLastStep = false;
    double dt = 0.0;
    int side = 0;
    int slot = 0;
    int lri = 0;
    bool reportErrors = true;
    std::unique_ptr<KWP0001_02_InitMessage> startMessage;
    KW_ErrorReport errors;
    GenericSimSharedMemory* record = nullptr;
    std::unique_ptr<KWP0001_02_ArincBus> bus4;
    std::unique_ptr<KWP0001_02_ArincBus> bus1;
    std::unique_ptr<KWP0001_02_ArincBus> bus3;
    // Sensor values of the step.
    double sensorQ = 0.0;
    double sensorR = 0.0;
    double sensorP = 0.0;
    double sensorAirspeed = 0.0;
    double sensorPitch = 0.0;
    double sensorRoll = 0.0;
    double sensorRadioHeight = 0.0;
    double sensorAltitude = 0.0;
    double sensorMach = 0.0;
    double sensorSideslip = 0.0;
    bool lawValid = false;
    int lawRequest = FccUnpowered;
    double trackingTolerance = 1.5;
    bool constructed = false;
    int flapConfiguration = 1;
    bool clean = true;
    bool gearDown = false;
    double vmax = 0.0;
    PitchCLaw pitchLaw;
    RollCLaw rollLaw;
    YawCLaw yawLaw;
    double speedTrend = 0.0;
    std::unique_ptr<EngineeringFilter> trendFilter;
    double flapMean = 0.0;
    double slatMean = 0.0;
    FccAlphaSpeeds alphaSpeeds;
};
