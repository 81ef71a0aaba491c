#pragma once
// The speed and Mach law of the A/THR modes SPEED and MACH: a lever rate from the speed error,
// washed-out speed, N1 and pitch terms, with the gains the model writes into the record by engine
// type.
#include "autoflight/autothrust/CAtBase.h"
#include "core/EngineeringFilter.h"

class CAtSpd : public CAtBase
{
public:
    static constexpr double kMachToSpeedGain = 200.0; // m/s per unit of Mach
    static constexpr double kFastAdvanceRate = 18.0;  // lever units per second
    static constexpr double kLowN1 = 38.0;            // %
    static constexpr double kMinimumMach = 0.4;

    // The law's terms of the last step, in this order, for the A/THR debug page.
    struct DebugData
    {
        double target;
        double actual;
        double errorTerm;
        double dampingTerm;
        double n1DampingTerm;
        double feedForwardTerm;
        double command;
    };
    static_assert(sizeof(DebugData) == 56);

    CAtSpd();

    // The filters restart from the present values, so that a later SPEED or MACH step starts
    // without a jump in its damping terms.
    void Reset();
    void SpeedLaw();
    void SpeedLawA320();
    // Copies at most length bytes of the seven debug values.
    void GetDebugData(void* buffer, int length) const;

    double GetSpeedError() const { return m_speedError; }

private:
    double SpeedDamping();
    double N1Damping(bool reset);
    double PitchFeedForward();
    // The error of the FCU speed, or of the FCU Mach turned into a speed error, in m/s.
    double Error();
    double SpeedError();
    double MachError();
    bool LowN1() const;
    // Kerr, Kdmp and Kfwd from the record.
    void ReadGains(double& kerr, double& kdmp, double& kfwd) const;

    EngineeringFilter m_speedFilter;
    EngineeringFilter m_pitchFilter;
    EngineeringFilter m_n1Filter;
    double m_machToSpeedGain = kMachToSpeedGain;
    double m_casUsed = 0.0;
    double m_speedError = 0.0;
    double m_pitchFeedForward = 0.0;
    DebugData m_debug = {};
};
