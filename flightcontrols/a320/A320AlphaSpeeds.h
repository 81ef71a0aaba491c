#pragma once
// The A320 computer's alpha speeds: the stall speed of the family for a flap angle and weight,
// and the block of characteristic speeds (VLS, protection speed, stall speed) of the active
// pitch law that the pitch laws' alpha protection reads.
#include "flightcontrols/a320/BaseClaw.h"

#include <memory>

class Table;
struct GenericSimSharedMemory;

class A320AlphaSpeeds
{
public:
    // Entries of the block.
    enum Entry
    {
        NormalVls = 0,
        AlternateVls = 2,
        ProtectionSpeed = kAlphaProtectionSpeedIndex,
        NormalStallSpeed = 6,
        AlternateStallSpeed = 8,
        ComputedFlag = 10
    };

    // The flap inputs of the computer's bus-3 interface.
    struct FlapInputs
    {
        int flapConfig = 1; // 1 .. 5
        double meanFlap = 0.0;
        double meanSlat = 0.0;
    };

    A320AlphaSpeeds();
    ~A320AlphaSpeeds();

    A320AlphaSpeeds(const A320AlphaSpeeds&) = delete;
    A320AlphaSpeeds& operator=(const A320AlphaSpeeds&) = delete;

    // Entries 0 to 9 not computed (-1); builds the tables when they are not built.
    void ResetAlphaSpeeds();
    // m/s, from the table in knots at (flapAngle, weightKg / 1000).
    double StallSpeed(double flapAngle, double weightKg) const;
    double StallSpeedWithCorrections(double flapAngle, double weightKg,
                                     const GenericSimSharedMemory& record) const;
    double AltitudeIncrement(double altitudeFt) const;
    static double SpeedBrakeIncrement(const GenericSimSharedMemory& record);

    double EffectiveFlapAngle(const FlapInputs& flaps);
    // By the active pitch law: 2 the normal computation, any other the alternate one.
    void ComputeAlphaSpeeds(int pitchLaw, const FlapInputs& flaps, const GenericSimSharedMemory& record);
    void ComputeAlphaSpeedsNormal(const FlapInputs& flaps, const GenericSimSharedMemory& record);
    void ComputeAlphaSpeedsAlternate(const FlapInputs& flaps, const GenericSimSharedMemory& record);
    void SetAircraftType(int type);

    void CopyAlphaSpeeds(double dst[kAlphaSpeedCount]) const;
    const double* Block() const { return block_; }
    bool IsComputed() const;
    double GetVlsFactor() const { return vlsFactor_; }
    double GetMaximumFlapAngle() const { return maximumFlapAngle_; }
    double GetDefaultWeight() const { return defaultWeight_; }

private:
    double BlockWeight(const GenericSimSharedMemory& record) const;

    double block_[kAlphaSpeedCount]{};
    double protectionFactor_ = 1.1;
    double vlsFactorMin_ = 1.13;
    double vlsFactorMax_ = 1.23;
    double maximumFlapAngle_ = 40.0;
    double defaultWeight_ = 100.0;
    double vlsFactor_ = 0.0;
    std::unique_ptr<Table> stallTable_;
    std::unique_ptr<Table> altitudeTable_;
};
