#pragma once
// The A320 elevator-aileron / spoiler-elevator computer of the A320 law set: it chooses the
// pitch law from sensor, hydraulic, power and computer failures, blends its pitch laws by
// flight mode (ground, flight, flare, autopilot rotation) with high-speed and alpha
// protections, commands the automatic pitch trim and holds the A320 alpha speeds.
//
// A host attaches it to the record and a shared computer block, sets its computer number and
// aircraft type, and each step sets the input block, reads inputs, updates the hydraulics and
// the autopilot values, reconfigures the laws, updates the flight mode, computes the pitch laws,
// runs the trim control and computes the alpha speeds. Built alone it gives the stall speeds.
#include "flightcontrols/a320/A320AlphaSpeeds.h"
#include "flightcontrols/a320/A320_AileronNormal.h"
#include "flightcontrols/a320/A320_PitchAlternate.h"
#include "flightcontrols/a320/A320_PitchDirect.h"
#include "flightcontrols/a320/A320_PitchNormal.h"
#include "flightcontrols/a320/A320_RollAlternate.h"
#include "flightcontrols/a320/BaseFcc.h"
#include "flightcontrols/a320/StabCLaw.h"

#include <cstdint>

class CElacSec : public BaseFcc
{
public:
    enum Computer
    {
        Elac1 = 1,
        Elac2 = 2,
        Sec1 = 3,
        Sec2 = 4,
        Sec3 = 5,
        NoComputer = 99
    };
    enum PitchLaw
    {
        DirectLaw = 0,
        AlternateLaw = 1,
        NormalLaw = 2
    };
    static constexpr int kMonitorFlagCount = 5;
    static constexpr int kReasonCount = 5;
    static constexpr int kSnapshotCount = 5;
    static constexpr int kSurfaceCount = 8;

    // One set of flight-mode weights: set A for the normal law, set B for the alternate law.
    struct ModeWeightSet
    {
        double groundW = 0.0;
        double flareW = 0.0;
        double flightW = 0.0;
        double spare = 0.0;
        bool toFlight = false;  // F0
        bool toFlare = false;   // F1
        bool flareExit = false; // F2
        bool toGround = false;  // F3
    };

    // A record of set A when the monitored weights stop adding up to 1.
    struct Snapshot
    {
        std::uint8_t flags[4];
        double weights[4];
        std::uint8_t belowFiftyFeet;
        double airTime;
        double groundTime;
        double pitch;
        double radioAltitude;
    };
    static_assert(sizeof(Snapshot) == 80, "a snapshot entry is 80 bytes");

    CElacSec();
    ~CElacSec() override;

    void ResetModeWeights() override;

    void SetComputerNumber(int number) { computerNumber_ = number; }
    void SetAircraftType(int type) { alphaSpeeds_.SetAircraftType(type); }
    void SetStickThresholds(double neutral, double second);

    void ReconfigureLaws();
    void UpdateFlightMode(double dt);
    void ComputePitchLaws(double dt);
    void StabTrimControl(double dt);
    void ComputeAlphaSpeeds();
    void Reset();
    void ClearStabTrimHold() { stabTrimHold_ = false; }

    // Marks the alpha-speed block not computed; the construction has built the tables.
    void ResetAlphaSpeeds() { alphaSpeeds_.ResetAlphaSpeeds(); }
    // m/s, for a flap angle in degrees and a weight in kg.
    double StallSpeed(double flapAngle, double weightKg) const
    {
        return alphaSpeeds_.StallSpeed(flapAngle, weightKg);
    }

    void SetSurfaceStatus(int index, bool a, bool b);
    bool IsActiveLawLowerLimited() const;
    bool IsFlare() const { return flareLaw_.IsFlare(); }
    int GetFlightModeState() const { return flightModeState_; }
    int GetComputerNumber() const { return computerNumber_; }
    int GetLawReported() const { return lawReported_; }
    double GetPitchCommand() const { return pitchCommand_; }
    double GetTrimOutput() const { return trimOutput_; }
    double GetRotationBlend() const { return rotationBlend_; }
    double GetHighSpeedIntegrator() const { return highSpeedIntegrator_; }
    double GetAirTime() const { return airTime_; }
    double GetGroundTime() const { return groundTime_; }
    bool IsMonitorLatched() const { return monitorLatched_; }
    int GetSnapshotIndex() const { return snapshotIndex_; }
    const Snapshot& GetSnapshot(int i) const;
    std::uint8_t GetSurfaceStatus(int array, int index) const;
    // The normal, alternate and direct indications of the pitch law (array 0) and roll law (1).
    const std::uint8_t* GetLawIndications(int array) const { return indications_[array == 0 ? 0 : 1]; }

    // landing, settle, flight, high-lift and ground counts
    void CopyTimers(double dst[5]) const;
    // ground, flare, flight and rotation weights
    void CopyBlendWeights(double dst[4]) const;
    // rotation, direct, flare and normal law outputs
    void CopyLawOutputs(double dst[4]) const;
    void CopyNormalLawOutputs(PitchLawOutputs& dst) const { normalLaw_.CopyOutputs(dst); }
    void CopyModeWeights(bool setB, ModeWeightSet& dst) const { dst = setB ? setB_ : setA_; }
    void CopyMonitorFlags(std::uint8_t dst[kMonitorFlagCount]) const;
    void CopyLatchedMonitorFlags(std::uint8_t dst[kMonitorFlagCount]) const;
    // reasons R1 .. R(n+1), at most the five there are
    void CopyReconfigurationReasons(std::uint8_t* dst, int n) const;
    void CopyAlphaSpeeds(double dst[kAlphaSpeedCount]) const { alphaSpeeds_.CopyAlphaSpeeds(dst); }

private:
    int ComputerState(int k) const;
    bool A320HydraulicsAvailable() const;
    void UpdateModeWeights(ModeWeightSet& set, bool setB, bool a, bool b, bool e, bool f, double dt);
    void MonitorModeWeights(double dt);
    void RecordSnapshot();
    void NormalModeStateMachine(bool c, bool d);
    void AlternateModeStateMachine();
    void EnterFlight();
    void EnterGround();
    double HighSpeedProtection(double dt);
    void ResetLaws();
    void UseWeights(const ModeWeightSet& set);

    A320_PitchNormal normalLaw_;
    A320_PitchAlternate alternateLaw_;
    A320_PitchDirect directLaw_;
    A320_PitchNormal flareLaw_;
    A320_PitchDirect rotationLaw_;
    StabCLaw trimLaw_;
    A320_AileronNormal rollNormalLaw_;
    A320_RollAlternate rollAlternateLaw_;

    std::uint8_t indications_[2][3] = {};
    std::uint8_t surfaceStatus_[2][kSurfaceCount] = {};

    int lawReported_ = 0;
    int flightModeState_ = 0;
    double groundFraction_ = 0.0;
    double secondGroundFraction_ = 0.0;
    double flightFraction_ = 0.0;
    double highLiftFraction_ = 0.0;
    double airTime_ = 0.0;
    double groundTime_ = 0.0;
    double flareEntryPitch_ = 0.0;

    double groundWeight_ = 0.0;
    double flareWeight_ = 0.0;
    double flightWeight_ = 0.0;
    double rotationWeight_ = 0.0;
    double rotationLawOutput_ = 0.0;
    double directLawOutput_ = 0.0;
    double flareLawOutput_ = 0.0;
    double normalLawOutput_ = 0.0;

    ModeWeightSet setA_;
    ModeWeightSet setB_;

    double rotationBlend_ = 0.0;
    Snapshot snapshots_[kSnapshotCount] = {};
    int snapshotIndex_ = 0;

    double rotationOutput_ = 0.0;
    double landingCount_ = 0.0;
    double settleCount_ = 0.0;
    double flightCount_ = 0.0;
    double highLiftCount_ = 0.0;
    double groundCount_ = 0.0;

    std::uint8_t monitorFlags_[kMonitorFlagCount] = {};
    bool monitorLatched_ = false;
    double pitchCommand_ = 0.0;
    double saturationTimer_ = 0.0;
    double monitorTimer_ = 0.0;
    std::uint8_t latchedMonitorFlags_[kMonitorFlagCount] = {};

    int computerNumber_ = NoComputer;
    // Compared with 5 in the reconfiguration; nothing sets it.
    int spareStatus_ = 0;
    std::uint8_t reasons_[kReasonCount] = {};

    A320AlphaSpeeds alphaSpeeds_;

    double overspeedGain_ = -1.0;
    double trendGain_ = -8.0;
    double highSpeedGain_ = 0.5;
    double highSpeedIntegrator_ = 0.0;

    double trimDemand_ = 0.0;
    double trimValues_[2] = {};
    double trimOutput_ = 0.0;
    bool stabTrimHold_ = false;
    int outputIndex_[2] = {0, 0};
};
