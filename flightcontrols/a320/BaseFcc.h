#pragma once
// Base of the A320 law-set computer: its interface to the simulated data buses and the shared
// record (sensors, flaps and slats, gear, hydraulics, autopilot values) and the law state that
// the computer's reconfiguration sets.
#include <cstdint>
#include <memory>

class EngineeringFilter;
class KWP0001_02_ArincBus;
struct GenericSimSharedMemory;

// The pilot input block that a host copies in each step.
struct ElacInputBlock
{
    double stick; // +0 pitch stick
    double reserved_8[3];
    double trimInhibitInput; // +32
    double reserved_40[3];
    double deadBand; // +64 stick dead band
    std::uint8_t reserved_72[18];
    std::uint8_t flag90;   // +90
    std::uint8_t trimFlag; // +91 the trim law's tighter thresholds
    std::uint8_t reserved_92[4];
};
static_assert(sizeof(ElacInputBlock) == 96, "the pilot input block is 96 bytes");

// The block that the A320 computers share: elevator range, trim outputs and trim inhibits.
struct A320ComputerBlock
{
    double elevatorUpper = 0.0;
    double elevatorLower = 0.0;
    double trimOutputs[2][2] = {};
    std::uint8_t trimInhibit[2] = {};
};

class BaseFcc
{
public:
    // LRIs of bus 1 whose health the computer reads, in its order.
    static constexpr int kLriCount = 8;
    enum LriIndex
    {
        Irs1 = 0, // LRI 4
        Irs2,     // LRI 5
        Irs3,     // LRI 6
        Adc1,     // LRI 1
        Adc2,     // LRI 2
        Adc3,     // LRI 3
        Ra1,      // LRI 58
        Ra2       // LRI 59
    };

    BaseFcc();
    virtual ~BaseFcc();

    BaseFcc(const BaseFcc&) = delete;
    BaseFcc& operator=(const BaseFcc&) = delete;

    // Slot 0: the flag byte that follows the pilot input block.
    virtual bool GetInputFlag() const { return inputFlag_; }
    // Slot 1: the negation of byte 90 of the pilot input block.
    virtual bool IsInputFlag90Clear() const { return inputs_.flag90 == 0; }
    // Slot 2.
    virtual void ResetModeWeights() {}

    void Attach(int side, GenericSimSharedMemory* record, A320ComputerBlock* shared);
    void Attach(int side, GenericSimSharedMemory* record);
    void SetSharedBlock(A320ComputerBlock* shared);
    void SetInputs(const ElacInputBlock& inputs) { inputs_ = inputs; }

    void ReadInputs(double dt);
    void UpdateHydraulics();
    void ReadAutopilot();

    void SetLaw(int law) { law_ = law; }
    bool IsLawFour() const { return law_ == 4; }
    static double NormaliseDeflection(double a, double b, double c);

    int GetLaw() const { return law_; }
    int GetPitchLaw() const { return pitchLaw_; }
    int GetRollLaw() const { return rollLaw_; }
    int GetSpareLaw() const { return spareLaw_; }
    int GetFlapConfig() const { return flapConfig_; }
    bool IsInterfaceReady() const { return interfaceReady_; }
    bool IsIrsValid() const { return irsValid_; }
    bool IsAdcValid() const { return adcValid_; }
    bool IsRaValid() const { return raValid_; }
    bool IsBelowFiftyFeet() const { return belowFiftyFeet_; }
    bool IsOnGround() const { return onGround_; }
    bool IsGearOrHighLift() const { return gearOrHighLift_; }
    bool IsApEngaged() const { return apEngaged_; }
    double GetSpeedTrend() const { return speedTrend_; }
    double GetVmax() const { return vmax_; }
    double GetVcas() const { return vcas_; }
    double GetMach() const { return mach_; }
    double GetAngleOfAttack() const { return angleOfAttack_; }
    double GetMeanFlap() const { return meanFlap_; }
    double GetMeanSlat() const { return meanSlat_; }
    bool IsLriHealthy(LriIndex i) const { return lriHealthy_[i]; }
    const char* GetHydraulicCharacters() const { return hydraulicCharacters_; }

protected:
    void SetUpInterface();
    void ReadDiscretes();
    void ReadFlaps();
    void ReadSlats();
    void ReadLriHealth();

    // Interface inputs, cleared each read.
    double standardAltitude_ = 0.0;
    double radioAltitude_ = 0.0;
    double q_ = 0.0;
    double r_ = 0.0;
    double p_ = 0.0;
    double vcas_ = 0.0;
    double pitch_ = 0.0;
    double bank_ = 0.0;
    double mach_ = 0.0;
    double sideslip_ = 0.0; // rad
    double angleOfAttack_ = 0.0;
    bool irsValid_ = true;
    bool adcValid_ = true;
    bool raValid_ = true;
    bool fourthValid_ = true;

    bool greenCopy_ = false;
    bool yellowCopy_ = false;
    bool blueCopy_ = false;
    bool interfaceReady_ = false;

    int side_ = 0;
    GenericSimSharedMemory* record_ = nullptr;
    A320ComputerBlock* shared_ = nullptr;

    ElacInputBlock inputs_{};
    bool inputFlag_ = false;

    int law_ = 1;

    char hydraulicCharacters_[3] = {'g', 'y', 'b'};
    std::unique_ptr<KWP0001_02_ArincBus> bus1_;
    std::unique_ptr<KWP0001_02_ArincBus> bus3_;
    double speedTrend_ = 0.0;
    std::unique_ptr<EngineeringFilter> speedTrendFilter_;
    double vmax_ = 0.0;

    int flapConfig_ = 1;
    bool flapConfigIsOne_ = true;
    int pitchLaw_ = 5;
    int rollLaw_ = 5;
    int spareLaw_ = 5;

    double meanFlap_ = 0.0;
    double meanSlat_ = 0.0;
    bool belowFiftyFeet_ = false;
    bool onGround_ = false;
    bool gearOrHighLift_ = false;
    bool greenOk_ = false;
    bool blueOk_ = false;
    bool yellowOk_ = false;

    bool apEngaged_ = false;
    double apPitchCommand_ = 0.0;
    double apRollCommand_ = 0.0;
    double apYawCommand_ = 0.0;
    double apPitchUpperLimit_ = 0.0;
    double apPitchLowerLimit_ = 0.0;

    bool slatsExtended_ = false;
    bool flapsExtended_ = false;
    bool lriHealthy_[kLriCount] = {};
};
