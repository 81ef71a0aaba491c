#pragma once
// The pitch output law of one autopilot channel: turns the active pitch mode's command (degrees) into the
// elevator demand of the autopilot and the flight director's pitch bar, with a turn compensation, a PI law
// with pitch-rate damping and gains set by the pitch mode. The bar is removed (90) with no pitch mode, in
// steep bank or at extreme pitch attitudes.
#include "autoflight/CApBase.h"
#include "core/EngineeringFilter.h"

class CApPitch : public CApBase
{
public:
    static constexpr double kBarRemoved = 90.0;

    CApPitch();
    ~CApPitch() override = default;

    // The gains of pitch mode m (1..13); any other m keeps the gains and takes the integrator hold from the
    // pitch sync and attitude. The integrator is then reloaded from the hold in every case.
    void SetModeGains(int mode);
    void Update(double command, double dt);

    double GetIntegrator() const { return integrator; }
    double GetKi() const { return ki; }
    double GetKp() const { return kp; }
    double GetKq() const { return kq; }
    bool IsPitchUpLatched() const { return pitchUpLatch; }
    bool IsPitchDownLatched() const { return pitchDownLatch; }

private:
    EngineeringFilter fdPitchFilter;
    bool pitchUpLatch = false;
    bool pitchDownLatch = false;
    double integrator = 0.0;
    double integratorUpperLimit = 14.0;
    double integratorLowerLimit = -14.0;
    double commandGain = 1.0;
    double ki = 0.0;
    double kp = 0.0;
    double kq = 0.0;
};
