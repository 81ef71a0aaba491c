#include "flightmodel/FreeBody.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBody.cpp $Revision: 2.4 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBody.h $Revision: 2.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyDefs.h $Revision: 1.3 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyLimits.h $Revision: 1.1 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyDcm.cpp $Revision: 1.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyEarthAxis.cpp $Revision: 1.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyLinear.cpp $Revision: 1.3 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyReactions.cpp $Revision: 1.1 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyRotational.cpp $Revision: 1.2 $",
    "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-003 FreeBodyTrim.cpp $Revision: 1.1 $",
};

// Pitch and roll are shown in -180 .. 180 degrees, the heading in 0 .. 360.
double SignedDegrees(double radians)
{
    double d = std::fmod(radians * MathConstants::kRadToDeg, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d < -180.0) {
        d += 360.0;
    }
    return d;
}

double HeadingDegrees(double radians)
{
    double d = std::fmod(radians * MathConstants::kRadToDeg, 360.0);
    if (d < 0.0) {
        d += 360.0;
    }
    return d;
}

double ShownVelocity(double x)
{
    return (x > -0.01 && x < 0.01) ? 0.0 : x;
}
} // namespace

void FreeBody::RegisterVersion()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    BeginRevisionGroup("Free Body Class ");
    for (const char* r : kRevisions) {
        AddRevision(r);
    }
    EndRevisionGroup();
}

FreeBody::FreeBody(int aircraftType)
    : minAltitude_(-1000.0), maxAltitude_(20000.0), minSpeed_(-1000.0), maxSpeed_(1000.0), minRate_(-20.0),
      maxRate_(20.0), minAngularAcceleration_(-4.0), maxAngularAcceleration_(4.0)
{
    Select(aircraftType, 0);
    const double ixx = GetIxx();
    const double iyy = GetIyy();
    const double izz = GetIzz();
    const double ixz = GetIxz();
    c1_ = izz * (izz - iyy) + ixz * ixz + 1.0;
    c2_ = ixx * (ixx - iyy) + ixz * ixz + 1.0;
    c3_ = izz * ixx - ixz * ixz + 1.0;
    c4_ = ixz * (izz - iyy + ixx) + 1.0;
    BuildMatrix();
    RegisterVersion();
    ComputeOutputs();
}

void FreeBody::StartState(double speed, double reference)
{
    uDot_ = vDot_ = wDot_ = 0.0;
    pDot_ = qDot_ = rDot_ = 0.0;
    p_ = q_ = r_ = 0.0;
    mode_ = 1;
    SetAttitudeDegrees(0.0, 0.0, 0.0);
    alpha_.SetRadians(0.0);
    SetAirspeed(speed, 0.0);
    Step();
    trimSpeed_ = speed;
    trimReference_ = reference;
    trimReferenceLessAlpha_ = reference - alpha_.GetDegrees();
}

void FreeBody::SetAttitudeDegrees(double pitch, double roll, double heading)
{
    theta_.SetRadians(pitch * MathConstants::kDegToRad);
    theta_.Normalise();
    phi_.SetRadians(roll * MathConstants::kDegToRad);
    phi_.Normalise();
    psi_.SetRadians(heading * MathConstants::kDegToRad);
    psi_.Normalise();
    BuildMatrix();
}

void FreeBody::SetAirspeed(double speed, double alphaDegrees)
{
    const double t = std::tan(alphaDegrees * MathConstants::kDegToRad);
    u_ = std::sqrt(speed * speed / (t * t + 1.0));
    v_ = 0.0;
    w_ = t * u_;
    trueAirspeed_ = Clamp(minSpeed_, std::sqrt(u_ * u_ + v_ * v_ + w_ * w_), maxSpeed_);
    ComputeAirData(false);
}

void FreeBody::SetAirspeedKeepAlpha(double speed)
{
    SetAirspeed(speed, alpha_.GetDegrees());
}

void FreeBody::ComputeAirData(bool speedFromVelocity)
{
    if (speedFromVelocity && !in_.groundHold && !speedHold_) {
        trueAirspeed_ = Clamp(minSpeed_, std::sqrt(u_ * u_ + v_ * v_ + w_ * w_), maxSpeed_);
    }
    dynamicPressure_ = 0.5 * in_.airDensity * trueAirspeed_ * trueAirspeed_;
    mach_ = trueAirspeed_ / (in_.speedOfSound + 1e-10);
    lowSpeedFactor_ = Clamp(0.0, trueAirspeed_, 5.0) / 5.0;

    if (mode_ != 2) {
        alpha_.SetRadians(u_ == 0.0 ? std::atan(1e12) : std::atan(w_ / u_));
        beta_.SetRadians(trueAirspeed_ == 0.0 ? 0.0 : std::asin(Clamp(-1.0, v_ / trueAirspeed_, 1.0)));
        alphaRate_ = (u_ * wDot_ - w_ * uDot_) / (u_ * u_ + w_ * w_ + 1e-10);
        sideslipRatio_ = v_ / (trueAirspeed_ + 1e-10);
    } else {
        alphaRate_ = 0.0;
        sideslipRatio_ = 0.0;
    }
    alpha_.Scale(lowSpeedFactor_);
    beta_.Scale(lowSpeedFactor_);
    alphaRate_ *= lowSpeedFactor_;
    sideslipRatio_ *= lowSpeedFactor_;
    gamma_.SetRadians((theta_.GetRadians() - alpha_.GetRadians()) * lowSpeedFactor_);
}

void FreeBody::BuildMatrix()
{
    const double ct = theta_.GetCos(), st = theta_.GetSin();
    const double cf = phi_.GetCos(), sf = phi_.GetSin();
    const double cp = psi_.GetCos(), sp = psi_.GetSin();
    m_[0] = ct * cp;
    m_[1] = ct * sp;
    m_[2] = -st;
    m_[3] = sf * st * cp - cf * sp;
    m_[4] = sf * st * sp + cf * cp;
    m_[5] = sf * ct;
    m_[6] = cf * st * cp + sf * sp;
    m_[7] = cf * st * sp - sf * cp;
    m_[8] = cf * ct;
}

void FreeBody::Step()
{
    for (int i = 0; i < 3; ++i) {
        forceSum_[i] = in_.engineForce[i] + in_.gearForce[i];
    }

    const double weight = GetWeight();
    const double st = theta_.GetSin(), ct = theta_.GetCos();
    const double sf = phi_.GetSin(), cf = phi_.GetCos();
    gravity_[0] = -weight * st;
    gravity_[1] = weight * ct * sf;
    gravity_[2] = weight * ct * cf;
    const double e = u_ >= 0.0 ? 1.0 : -1.0;
    const double sa = alpha_.GetSin(), ca = alpha_.GetCos();
    aeroForce_[0] = in_.lift * sa - e * in_.drag * ca;
    aeroForce_[1] = in_.sideForce;
    aeroForce_[2] = -in_.lift * ca - e * in_.drag * sa;
    nxAero_ = -aeroForce_[0] / weight;
    nzAero_ = aeroForce_[2] / weight;

    for (int i = 0; i < 3; ++i) {
        totalForce_[i] = aeroForce_[i] + forceSum_[i];
    }

    const double mass = GetMass();
    fx_ = (gravity_[0] + totalForce_[0]) / mass;
    fy_ = (gravity_[1] + totalForce_[1]) / mass;
    fz_ = (gravity_[2] + totalForce_[2]) / mass;
    uDot_ = fx_ - q_ * w_ + r_ * v_;
    vDot_ = fy_ - r_ * u_ + p_ * w_;
    wDot_ = fz_ - p_ * v_ + q_ * u_;
    u_ = Clamp(minSpeed_, u_ + uDot_ * dt_, maxSpeed_);
    v_ = Clamp(minSpeed_, v_ + vDot_ * dt_, maxSpeed_);
    w_ = Clamp(minSpeed_, w_ + wDot_ * dt_, maxSpeed_);

    ComputeAirData(true);

    for (int i = 0; i < 3; ++i) {
        momentSum_[i] = in_.engineMoment[i] + in_.gearMoment[i];
    }
    // The moments are resolved with the angle of attack of this step's air data.
    const double sa2 = alpha_.GetSin(), ca2 = alpha_.GetCos();
    aeroMoment_[0] = in_.rollingMoment * ca2 - in_.yawingMoment * sa2;
    aeroMoment_[1] = in_.pitchingMoment;
    aeroMoment_[2] = in_.rollingMoment * sa2 + in_.yawingMoment * ca2;
    for (int i = 0; i < 3; ++i) {
        totalMoment_[i] = aeroMoment_[i] + momentSum_[i];
    }

    const double ixx = GetIxx(), iyy = GetIyy(), ixz = GetIxz();
    const double izz = GetIzz();
    const double l = totalMoment_[0], m = totalMoment_[1], n = totalMoment_[2];
    pDot_ = Clamp(minAngularAcceleration_, (l * izz + n * ixz - q_ * r_ * c1_ + p_ * q_ * c4_) / c3_,
                  maxAngularAcceleration_);
    qDot_ = Clamp(minAngularAcceleration_, (m - r_ * p_ * (ixx - izz) + ixz * (r_ * r_ - p_ * p_)) / iyy,
                  maxAngularAcceleration_);
    rDot_ = Clamp(minAngularAcceleration_, (l * ixz + n * ixx + p_ * q_ * c2_ - q_ * r_ * c4_) / c3_,
                  maxAngularAcceleration_);
    p_ = Clamp(minRate_, p_ + pDot_ * dt_, maxRate_);
    q_ = Clamp(minRate_, q_ + qDot_ * dt_, maxRate_);
    r_ = Clamp(minRate_, r_ + rDot_ * dt_, maxRate_);

    const double tanTheta = theta_.GetSin() / (theta_.GetCos() + 1e-10);
    const double secTheta = 1.0 / (theta_.GetCos() + 1e-10);
    const double sphi = phi_.GetSin(), cphi = phi_.GetCos();
    const double thetaRate = q_ * cphi - r_ * sphi;
    const double phiRate = p_ + q_ * sphi * tanTheta + r_ * cphi * tanTheta;
    const double psiRate = q_ * sphi * secTheta + r_ * cphi * secTheta;
    if (!pitchHold_) {
        theta_.Add(thetaRate * dt_);
    }
    if (!rollHold_) {
        phi_.Add(phiRate * dt_);
    }
    if (!headingHold_) {
        psi_.Add(psiRate * dt_);
    }
    BuildMatrix();

    northVelocity_ = m_[0] * u_ + m_[3] * v_ + m_[6] * w_;
    eastVelocity_ = m_[1] * u_ + m_[4] * v_ + m_[7] * w_;
    downVelocity_ = m_[2] * u_ + m_[5] * v_ + m_[8] * w_;
    downAcceleration_ = m_[2] * uDot_ + m_[5] * vDot_ + m_[8] * wDot_;

    if (!in_.groundHold && !altitudeHold_) {
        altitude_ = Clamp(minAltitude_, altitude_ - downVelocity_ * dt_, maxAltitude_);
    }
}

void FreeBody::ComputeOutputs()
{
    AircraftStateBlock& o = output_;
    o.altitude = altitude_;
    o.trueAirspeed = trueAirspeed_;
    o.flightPathAngle = gamma_.GetRadians();
    o.pitch = theta_.GetRadians();
    o.roll = phi_.GetRadians();
    o.heading = psi_.GetRadians();
    o.headingDegrees = HeadingDegrees(psi_.GetRadians());
    o.pitchDegrees = SignedDegrees(theta_.GetRadians());
    o.rollDegrees = SignedDegrees(phi_.GetRadians());
    o.alpha = alpha_.GetRadians();
    o.beta = beta_.GetRadians();
    o.northVelocity = northVelocity_;
    o.eastVelocity = eastVelocity_;
    o.downVelocity = downVelocity_;
    o.downAcceleration = downAcceleration_;
    o.normalLoadFactor = nzAero_;
    o.trimStabiliser = trimReferenceLessAlpha_;
    o.trimThrust = 0.0;
    o.u = ShownVelocity(u_);
    o.v = ShownVelocity(v_);
    o.w = ShownVelocity(w_);
    o.uDot = uDot_;
    o.vDot = vDot_;
    o.wDot = wDot_;
    o.fx = fx_;
    o.fy = fy_;
    o.fz = fz_;
    o.p = p_;
    o.q = q_;
    o.r = r_;
    o.pDot = pDot_;
    o.qDot = qDot_;
    o.rDot = rDot_;
    o.extra[0] = totalForce_[0];
    o.extra[1] = totalForce_[1];
    o.extra[2] = totalForce_[2];
    o.extra[3] = r_ * r_ * GetIxz();
    o.unwritten[0] = uDot_;
    o.unwritten[1] = vDot_;
    o.unwritten[2] = wDot_;
    o.unwritten[3] = pDot_;
    o.unwritten[4] = qDot_;
    o.unwritten[5] = rDot_;
    o.trueAirspeedKnots = trueAirspeed_ * Units::kKnotsPerMpsLegacy;
    o.totalMass = GetMass();
    o.weight = GetMass() * MathConstants::kGravity;
    o.trimState = mode_;
    o.spare2 = o.headingDegrees;
}
