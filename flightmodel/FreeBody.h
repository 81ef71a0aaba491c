#pragma once

#include "core/Angle.h"
#include "core/CInertia.h"
#include "flightmodel/AircraftStateBlock.h"

// Six-degree-of-freedom rigid body with Euler-angle attitude, integrated in
// body axes. Base of the equations-of-motion model: it keeps the mass
// bookkeeping, the force inputs that the model reads each step, the request
// holders and the axis holds, and an alternative integrator whose output
// block has the layout of the record's aircraft-state area.
class FreeBody : public CInertia
{
public:
    explicit FreeBody(int aircraftType);

    static void RegisterVersion();

    void StartState(double speed, double reference);
    void Step();
    void ComputeOutputs();

    void SetAttitudeDegrees(double pitch, double roll, double heading);
    void SetAltitude(double h) { altitude_ = h; }
    void SetAirspeed(double speed, double alphaDegrees);
    void SetAirspeedKeepAlpha(double speed);

    void SetAltitudeHold(bool on) { altitudeHold_ = on; }
    void SetSpeedHold(bool on) { speedHold_ = on; }
    void SetPitchHold(bool on) { pitchHold_ = on; }
    void SetRollHold(bool on) { rollHold_ = on; }
    void SetHeadingHold(bool on) { headingHold_ = on; }

    double GetNormalLoadFactor() const { return output_.normalLoadFactor; }
    const AircraftStateBlock& GetOutput() const { return output_; }
    double GetTrueAirspeed() const { return trueAirspeed_; }
    double GetAltitude() const { return altitude_; }
    double GetAlphaRadians() const { return alpha_.GetRadians(); }
    double GetBetaRadians() const { return beta_.GetRadians(); }
    double GetPitchRadians() const { return theta_.GetRadians(); }
    double GetRollRadians() const { return phi_.GetRadians(); }
    double GetHeadingRadians() const { return psi_.GetRadians(); }
    double GetU() const { return u_; }
    double GetV() const { return v_; }
    double GetW() const { return w_; }
    int GetMode() const { return mode_; }

protected:
    // Force inputs, written by the owner each step (SI, body axes unless said).
    struct ForceInputs
    {
        double engineMoment[3] = {};
        double engineForce[3] = {};
        double gearMoment[3] = {};
        double gearForce[3] = {};
        double lift = 0.0; // wind axes
        double sideForce = 0.0;
        double drag = 0.0;
        double rollingMoment = 0.0; // stability axes
        double yawingMoment = 0.0;  // stability axes
        double pitchingMoment = 0.0;
        double airDensity = 0.0;
        double speedOfSound = 0.0;
        unsigned char groundHold = 0;
    };

    AircraftStateBlock output_{};
    double dt_ = 0.01;
    ForceInputs in_;

private:
    void ComputeAirData(bool speedFromVelocity);
    void BuildMatrix();

    double lowSpeedFactor_ = 0.0;
    double u_ = 0.0, v_ = 0.0, w_ = 0.0;
    double uDot_ = 0.0, vDot_ = 0.0, wDot_ = 0.0;
    double p_ = 0.0, q_ = 0.0, r_ = 0.0;
    double pDot_ = 0.0, qDot_ = 0.0, rDot_ = 0.0;
    double fx_ = 0.0, fy_ = 0.0, fz_ = 0.0;
    double nxAero_ = 0.0, nzAero_ = 0.0;
    double totalForce_[3] = {};
    double totalMoment_[3] = {};
    double gravity_[3] = {};
    Angle alpha_, beta_, gamma_, theta_, phi_, psi_;
    double alphaRate_ = 0.0;
    double sideslipRatio_ = 0.0;
    double mach_ = 0.0;
    double trueAirspeed_ = 0.0;
    double dynamicPressure_ = 0.0;
    double altitude_ = 1000.0;
    double aeroForce_[3] = {};
    double aeroMoment_[3] = {};
    double forceSum_[3] = {};
    double momentSum_[3] = {};
    double m_[9] = {};
    double northVelocity_ = 0.0, eastVelocity_ = 0.0, downVelocity_ = 0.0;
    double downAcceleration_ = 0.0;
    double minAltitude_, maxAltitude_;
    double minSpeed_, maxSpeed_;
    double minRate_, maxRate_;
    double minAngularAcceleration_, maxAngularAcceleration_;
    double c1_ = 0.0, c2_ = 0.0, c3_ = 0.0, c4_ = 0.0;
    bool altitudeHold_ = false;
    bool speedHold_ = false;
    bool pitchHold_ = false;
    bool rollHold_ = false;
    bool headingHold_ = false;
    int mode_ = 4;
    double trimSpeed_ = 0.0;
    double trimReference_ = 0.0;
    double trimReferenceLessAlpha_ = 0.0;
};
