#pragma once

#include "core/CInertia.h"
#include "core/DirectionalCosines.h"
#include "flightmodel/EqmBodyAxis.h"
#include "flightmodel/EqmData.h"
#include "flightmodel/EqmEarthAxis.h"
#include "flightmodel/EqmMoments.h"
#include "flightmodel/Wind.h"

// Six-degree-of-freedom rigid body over a flat earth with a quaternion
// attitude: rates from the moments, attitude from the rates, earth velocity
// from the specific force, altitude from the down velocity, and the derived
// body-axis values, air-data angles, flight-path angle and load factor.
// The owner sets the forces, mass and wind and reads the results; the object
// never touches the shared record.
class EquationsOfMotion : public CInertia
{
public:
    EquationsOfMotion();

    void SetInitialConditions(double pitch, double roll, double heading, double speed, double altitude);
    void Update(double dt);
    void SetAltitude(double altitude);
    void SetWind(double north, double east, double down);

    // Inputs.
    void SetAeroForces(double lift, double drag, double sideForce);
    void SetEngineForce(double x, double y, double z);
    void SetGearForce(double x, double y, double z);
    void SetAeroMoments(double rolling, double pitching, double yawing);
    void SetGearMoment(double l, double m, double n);
    void SetEngineMoment(double l, double m, double n);
    void SetAlphaResolution(double cosAlpha, double sinAlpha);

    // Results of the last update.
    const EqmData& Data() const { return d_; }
    double GetDt() const { return d_.dt; }
    double GetP() const { return d_.p; }
    double GetQ() const { return d_.q; }
    double GetR() const { return d_.r; }
    double GetPDot() const { return moments_.GetPDot(); }
    double GetQDot() const { return moments_.GetQDot(); }
    double GetRDot() const { return moments_.GetRDot(); }
    double GetAltitude() const { return d_.altitude; }
    double GetDownVelocity() const { return d_.downVelocity; }
    double GetTrueAirspeed() const { return d_.trueAirspeed; }
    double GetAlpha() const { return d_.alpha; }
    double GetBeta() const { return d_.beta; }
    double GetGamma() const { return d_.gamma; }
    double GetNormalLoadFactor() const { return d_.nz; }
    double GetSpecificForceX() const { return d_.specificForce[0]; }
    double GetWDot() const { return d_.wDot; }
    const Wind& GetWind() const { return wind_; }

    static constexpr double kMinAltitude = -2000.0;
    static constexpr double kMaxAltitude = 30000.0;

private:
    void ComputeAirData();

    EqmData d_;
    EqmMoments moments_;
    DirectionalCosines attitude_;
    EqmEarthAxis earthAxis_;
    EqmBodyAxis bodyAxis_;
    Wind wind_;
};
