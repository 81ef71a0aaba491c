#include "flightmodel/EquationsOfMotion.h"

#include "core/Limiters.h"

#include <cmath>

EquationsOfMotion::EquationsOfMotion()
{
    moments_.SetOwner(&d_);
    attitude_.SetOwner(this);
    earthAxis_.SetOwner(&d_);
    bodyAxis_.SetOwner(&d_);
    wind_.SetOwner(this);
    SetInitialConditions(0.0, 0.0, 0.0, 0.0, 0.0);
}

void EquationsOfMotion::SetInitialConditions(double pitch, double roll, double heading, double speed,
                                             double altitude)
{
    moments_.ZeroRates();
    attitude_.SetFromAngles(pitch, roll, heading);
    d_.velocity[0] =
        Clamp(-EqmEarthAxis::kMaxVelocity, speed * std::cos(heading), EqmEarthAxis::kMaxVelocity);
    d_.velocity[1] =
        Clamp(-EqmEarthAxis::kMaxVelocity, speed * std::sin(heading), EqmEarthAxis::kMaxVelocity);
    d_.velocity[2] = 0.0;
    d_.altitude = altitude;
}

void EquationsOfMotion::SetAltitude(double altitude)
{
    d_.altitude = Clamp(kMinAltitude, altitude, kMaxAltitude);
}

void EquationsOfMotion::SetWind(double north, double east, double down)
{
    wind_.Set(north, east, down);
}

void EquationsOfMotion::SetAeroForces(double lift, double drag, double sideForce)
{
    d_.lift = lift;
    d_.drag = drag;
    d_.sideForce = sideForce;
}

void EquationsOfMotion::SetEngineForce(double x, double y, double z)
{
    d_.engineForce[0] = x;
    d_.engineForce[1] = y;
    d_.engineForce[2] = z;
}

void EquationsOfMotion::SetGearForce(double x, double y, double z)
{
    d_.gearForce[0] = x;
    d_.gearForce[1] = y;
    d_.gearForce[2] = z;
}

void EquationsOfMotion::SetAeroMoments(double rolling, double pitching, double yawing)
{
    d_.aeroRollingMoment = rolling;
    d_.aeroPitchingMoment = pitching;
    d_.aeroYawingMoment = yawing;
}

void EquationsOfMotion::SetGearMoment(double l, double m, double n)
{
    d_.gearMoment[0] = l;
    d_.gearMoment[1] = m;
    d_.gearMoment[2] = n;
}

void EquationsOfMotion::SetEngineMoment(double l, double m, double n)
{
    d_.engineMoment[0] = l;
    d_.engineMoment[1] = m;
    d_.engineMoment[2] = n;
}

void EquationsOfMotion::SetAlphaResolution(double cosAlpha, double sinAlpha)
{
    d_.cosAlpha = cosAlpha;
    d_.sinAlpha = sinAlpha;
}

void EquationsOfMotion::Update(double dt)
{
    EqmData& d = d_;
    d.dt = dt;
    d.ixx = GetIxx();
    d.iyy = GetIyy();
    d.izz = GetIzz();
    d.ixz = GetIxz();
    d.mass = GetMass();
    d.weight = GetWeight();

    // Aerodynamic force and moments in body axes, resolved with the owner's angle of attack.
    const double ca = d.cosAlpha;
    const double sa = d.sinAlpha;
    d.aeroForce[0] = d.lift * sa - d.drag * ca;
    d.aeroForce[1] = d.sideForce;
    d.aeroForce[2] = -d.lift * ca - d.drag * sa;
    d.aeroMoment[0] = d.aeroRollingMoment * ca - d.aeroYawingMoment * sa;
    d.aeroMoment[1] = d.aeroPitchingMoment;
    d.aeroMoment[2] = d.aeroRollingMoment * sa + d.aeroYawingMoment * ca;

    moments_.Update();

    BodyRates rates{d.p, d.q, d.r, dt};
    attitude_.Update(rates);
    AttitudeOutput att{};
    attitude_.Extract(att);
    d.rollRate = att.rollRate;
    d.headingRate = att.headingRate;
    d.pitchRate = att.pitchRate;
    d.roll = att.roll;
    d.heading = att.heading;
    d.pitch = att.pitch;
    d.cosPitch = att.cosPitch;
    d.cosRoll = att.cosRoll;
    d.cosHeading = att.cosHeading;
    d.sinPitch = att.sinPitch;
    d.sinRoll = att.sinRoll;
    d.sinHeading = att.sinHeading;
    attitude_.GetMatrix(d.m);

    const double w = d.weight;
    d.gravity[0] = -w * d.sinPitch;
    d.gravity[1] = w * d.cosPitch * d.sinRoll;
    d.gravity[2] = w * d.cosPitch * d.cosRoll;
    for (int i = 0; i < 3; ++i) {
        d.totalForce[i] = d.aeroForce[i] + d.gearForce[i] + d.engineForce[i];
        d.specificForce[i] = (d.gravity[i] + d.totalForce[i]) / d.mass;
    }

    earthAxis_.Update();
    bodyAxis_.Update();
    ComputeAirData();

    d.downVelocity = d.velocity[2];
    d.altitude = Clamp(kMinAltitude, d.altitude - d.velocity[2] * dt, kMaxAltitude);
}

void EquationsOfMotion::ComputeAirData()
{
    EqmData& d = d_;
    d.windNed[0] = wind_.North();
    d.windNed[1] = wind_.East();
    d.windNed[2] = wind_.Down();
    for (int i = 0; i < 3; ++i) {
        d.airVelocityNed[i] = d.velocity[i] - d.windNed[i];
    }
    const double* a = d.airVelocityNed;
    d.trueAirspeed = Clamp(0.0, std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]), 1000.0);
    const double* m = d.m;
    const double ua = m[0] * a[0] + m[1] * a[1] + m[2] * a[2];
    const double va = m[3] * a[0] + m[4] * a[1] + m[5] * a[2];
    const double wa = m[6] * a[0] + m[7] * a[1] + m[8] * a[2];
    d.airVelocityBody[0] = ua;
    d.airVelocityBody[1] = va;
    d.airVelocityBody[2] = wa;

    if (ua * ua > 1.0) {
        d.alpha = std::atan(wa / ua);
        d.alphaRate = (ua * d.wDot - wa * d.uDot) / (ua * ua + wa * wa + 1e-10);
    } else {
        d.alpha = 0.0;
        d.alphaRate = 0.0;
    }
    if (d.trueAirspeed > 1.0) {
        d.beta = std::asin(Clamp(-1.0, va / d.trueAirspeed, 1.0));
        d.betaRate = d.vDot / (std::sqrt(ua * ua + wa * wa) + 1e-10);
    } else {
        d.beta = 0.0;
        d.betaRate = 0.0;
    }
    double h = std::sqrt(d.velocity[0] * d.velocity[0] + d.velocity[1] * d.velocity[1]);
    if (h < 1e-10) {
        h = 1e-10;
    }
    d.gamma = std::atan2(-d.velocity[2], h);
}
