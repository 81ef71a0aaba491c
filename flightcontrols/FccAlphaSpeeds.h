#pragma once
// The characteristic low speeds of a flight-control computer for the present configuration and
// weight (VLS, alpha-protection, alpha-max and stall-warning speeds), and the alpha-floor and
// overspeed terms that bound the normal pitch law. The stall-speed table also serves the
// performance predictions, which use only AlphaSpeedLookup.
#include <memory>

class Table;
struct GenericSimSharedMemory;

// The speeds as the flight-control system publishes them, each followed by its spare entry; m/s,
// -1.0 until computed.
struct AlphaSpeedBlock
{
    double vlsNormal = -1.0;
    double vlsNormalSpare = -1.0;
    double vlsDirect = -1.0;
    double vlsDirectSpare = -1.0;
    double alphaProtSpeed = -1.0;
    double alphaProtSpare = -1.0;
    double alphaMaxSpeed = -1.0;
    double alphaMaxSpare = -1.0;
    double stallWarningSpeed = -1.0;
    double stallWarningSpare = -1.0;
    bool valid = false; // set by the first computation
};

// The computer's flap and slat reading of the step.
struct AlphaSpeedConfiguration
{
    double flapMean = 0.0;     // deg
    double slatMean = 0.0;     // deg
    int flapConfiguration = 1; // 1 clean .. 5 full
};

// The computer's sensed state of the step for the protection terms.
struct ProtectionInputs
{
    double calibratedAirspeed = 0.0; // m/s
    double pitch = 0.0;              // deg
    double speedTrend = 0.0;         // m/s
    double vmax = 0.0;               // m/s, maximum operating speed
    double dt = 0.0;                 // s
};

class FccAlphaSpeeds
{
public:
    FccAlphaSpeeds();
    ~FccAlphaSpeeds();

    FccAlphaSpeeds(const FccAlphaSpeeds&) = delete;
    FccAlphaSpeeds& operator=(const FccAlphaSpeeds&) = delete;

    // Clears the speeds and builds the tables.
    void InitialiseAlphaSpeeds();
    void ReleaseAlphaSpeeds();
    // The stall speed (m/s) of the flap angle (deg) and weight (kg); 0 while the tables are not built.
    double AlphaSpeedLookup(double flapAngle, double weightKg) const;

    // The NORMAL speeds from the record's density ratio, spoilers and gross weight; the alpha-max speed.
    double NormalAlphaSpeeds(const GenericSimSharedMemory& record, const AlphaSpeedConfiguration& flaps);
    // The DIRECT and ALTERNATE speeds; the 1-g stall speed.
    double AlternateAlphaSpeeds(const GenericSimSharedMemory& record, const AlphaSpeedConfiguration& flaps);

    // The normal pitch law takes the smaller of its demand and this term.
    double AlphaFloorTerm(const ProtectionInputs& in);
    // The normal pitch law takes the larger of its limited demand and this term.
    double OverspeedTerm(const ProtectionInputs& in);

    const AlphaSpeedBlock& GetBlock() const { return block; }
    double GetVlsFactor() const { return vlsFactor; }

private:
    double FlapAngleForSpeeds(const AlphaSpeedConfiguration& flaps);
    double LookupSpeedCorrection(double densityRatio) const;
    static double Weight(const GenericSimSharedMemory& record);
    static double SpoilerSpeedIncrement(const GenericSimSharedMemory& record);

    AlphaSpeedBlock block;
    double vlsFactor = 1.13;
    std::unique_ptr<Table> stallSpeedTable;
    std::unique_ptr<Table> stallCorrectionTable;
    double alphaFloorState = 0.0;
    double overspeedState = 0.0;
};
