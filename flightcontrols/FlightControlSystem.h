/*
 * Runs one flight control computer and three surface servos per channel from a single stepped
 * model. Per-channel data sits in arrays of length kChannels, while power and self-test progress
 * is followed for five computers through status entries, so the two index ranges must not be
 * mixed. Many private methods take no argument and return nothing: they hand their results on
 * through the members and the record, so the order in which a step calls them is part of the
 * behaviour.
 */
#pragma once
// The aircraft's flight-control system: three channel computers, an elevator, aileron and rudder
// servo per channel and the stabiliser trim. Each step it works out which of the five computers
// (PRIM 1 to 3, SEC 1 and 2) run, derives the law the channels may fly, steps the computers, moves
// the surfaces and publishes them with the spoilers, rudder trim and travel limit, the lights, the
// inoperative-systems entries and the F/CTL debug page.
#include "core/KW_Remember.h"
#include "core/RecordInputs.h"
#include "core/SteppedModel.h"
#include "flightcontrols/KWP0001_02_FlightControlComputer.h"

#include <memory>

class InopSystem;
class KWP0001_02_InitMessage;
class KWP0001_02_StabTrim;
class PowerControlUnit;
struct FlightComputerStatus;
struct GenericSimSharedMemory;

class FlightControlSystem : public SteppedModel
{
public:
    // The computer class accepts only sides 0 to 2 and stays inactive for a higher one, so raising
    // this number alone does not give a working fourth channel.
    static constexpr int kChannels = 3;
    static constexpr int kMessageSlot = 2;
    // Computer status entries in the record.
    enum Computer
    {
        Prim1 = 0,
        Prim2 = 1,
        Prim3 = 2,
        Sec1 = 3,
        Sec2 = 4,
        // Stays last so that its value equals the number of entries above it; it is a count and
        // not a computer.
        kComputers = 5
    };
    // ComputerState values of a status entry.
    enum ComputerState
    {
        // The values start at 1, so a zeroed status entry matches none of these states.
        Unpowered = 1,
        PowerUp = 2,
        SelfTest = 3,
        Operating = 4,
        SwitchedOff = 5
    };

    explicit FlightControlSystem(GenericSimSharedMemory* record);
    // Must be defined where the servo, trim, message and inoperative-list classes are complete
    // types, because the unique_ptr members delete them there and this header only
    // forward-declares them.
    ~FlightControlSystem();

    FlightControlSystem(const FlightControlSystem&) = delete;
    FlightControlSystem& operator=(const FlightControlSystem&) = delete;

    static void RegisterVersion();
    bool PostInitialise();
    void SetTrimMode(bool on);
    const char* GetStepName() const override { return "FlightControlSystem::Update"; }
    void Update(double dt) override;

    // The channel is not range checked, so it must be 0 to 2. The pointer stays owned by this
    // object and must not be deleted or kept beyond its life.
    const KWP0001_02_FlightControlComputer* GetComputer(int channel) const { return computer[channel].get(); }
    const KWP0001_02_StabTrim* GetStabTrim() const { return stabTrim.get(); }
    double GetRudderTrim() const { return rudderTrim; }
    int LawRequest() const;

private:
    void StepComputers();
    void UpdateComputerPower();
    void StepComputerStatus(FlightComputerStatus& entry, bool powered, bool on, bool fault);
    void LampTest();
    void UpdateStickLights();
    void UpdateSlatRetractionInhibit();
    void UpdateSurfaces();
    double RudderTravelLimit();
    void UpdateSpoilers();
    double SpeedBrakeDeflection();
    double GroundSpoilerDeploy() const;
    void UpdateGroundSpoilerLatches();
    void ClearGroundSpoilerLatches();
    void UpdateRudderTrim();
    double AutoRudderTrimRate(double demand);
    void WriteOutputs();
    void SetChannelLoad(int load, int channel);
    void PublishAlphaSpeeds();
    void VoteModes();
    void UpdateInopList();
    void ResetStartingChannels();
    void CompleteSelfTests();
    void ShowDebugPage();
    void DebugLine(int line, const char* format, ...);
    bool BusPowered(int bus) const;
    bool OnGround() const;
    bool MainGearOnGround() const;

    std::unique_ptr<PowerControlUnit> elevatorServo[kChannels];
    std::unique_ptr<PowerControlUnit> aileronServo[kChannels];
    std::unique_ptr<PowerControlUnit> rudderServo[kChannels];
    std::unique_ptr<KWP0001_02_FlightControlComputer> computer[kChannels];
    std::unique_ptr<KWP0001_02_StabTrim> stabTrim;
    // A plain pointer, so destroying this object leaves the record alone; the record has to
    // outlive every step.
    GenericSimSharedMemory* record = nullptr;
    bool initialised = false;
    bool constructing = false;
    // A parameter that is also called dt hides this member, which is then reached only as
    // this->dt.
    double dt = 0.0;
    double hydraulicThreshold = 100.0;
    double channelElevator[kChannels] = {};
    double channelAileron[kChannels] = {};
    double channelRudder[kChannels] = {};
    int primaryBus[kChannels] = {};
    int alternateBus[kChannels] = {};
    bool channelPowered[kChannels] = {};
    bool channelHydraulics[kChannels] = {};
    double elevator = 0.0;
    double aileron = 0.0;
    double rudder = 0.0;
    double rollSpoilerGain = 2.3;
    double leftSpoilers = 0.0;
    double rightSpoilers = 0.0;
    double rudderTrim = 0.0;
    double stickOverrideTimer = 0.0;
    RecordInputCheck inputCheck{"FlightControlSystem"};
    double rollSpoilerDeadBand = 1.0;
    bool stepEnabled = false;
    bool lightPhase = false;
    bool airborneSeen = false;
    bool takeOffPowerSeen = false;
    bool anySecOperating = false;
    bool anyPrimOperating = false;
    KW_Remember armedMemory;
    std::unique_ptr<KWP0001_02_InitMessage> startMessage;
    std::unique_ptr<InopSystem> inop;
    // Starts at the same mode that a computer's own Initialise sets, so both agree before the
    // first step.
    int modeOfChannel[kChannels] = {FccAlternate, FccAlternate, FccAlternate};
    bool flightPhase = false;
    double rudderTrimIdleTimer = 0.0;
};
