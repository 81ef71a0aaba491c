/*
 * The attitude lives in quat_, which SetFromAngles fills and Update advances by one Euler step
 * from the body rates. Both end with Normalise and then MatrixFromQuaternion, so quatNorm_ and m_
 * match quat_ when they return. Extract works from m_ and the rates stored by the last Update, so
 * it belongs after either of them; the angles it computes are not fed back into the quaternion.
 */
#include "core/DirectionalCosines.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"

#include <cmath>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-006 DirectionalCosines.cpp $Revision: 1.1 $";
const char* const kHeaderRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-006 DirectionalCosines.h $Revision: 1.1 $";

// Keeps the pitch and heading sines off +-1 so that sec(pitch) stays finite.
constexpr double kSineLimit = 0.99999999999;
constexpr double kGuard = 1e-10;

enum
{
    Q0 = 0,
    QZ = 1,
    QY = 2,
    QX = 3
};
enum
{
    M11,
    M12,
    M13,
    M21,
    M22,
    M23,
    M31,
    M32,
    M33
};

} // namespace

void DirectionalCosines::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DirectionalCosines Class ", {kSourceRevision, kHeaderRevision});
}

DirectionalCosines::DirectionalCosines() = default;

void DirectionalCosines::SetFromAngles(double pitch, double roll, double heading)
{
    pitchAngle_.SetRadians(pitch);
    rollAngle_.SetRadians(roll);
    headingAngle_.SetRadians(heading);
    pitch_ = pitch;
    roll_ = roll;
    heading_ = heading;

    const double ct = pitchAngle_.GetCos(), st = pitchAngle_.GetSin();
    const double cf = rollAngle_.GetCos(), sf = rollAngle_.GetSin();
    const double cp = headingAngle_.GetCos(), sp = headingAngle_.GetSin();
    m_[M11] = ct * cp;
    m_[M12] = ct * sp;
    m_[M13] = -st;
    m_[M21] = sf * st * cp - cf * sp;
    m_[M22] = sf * st * sp + cf * cp;
    m_[M23] = sf * ct;
    m_[M31] = cf * st * cp + sf * sp;
    m_[M32] = cf * st * sp - sf * cp;
    m_[M33] = cf * ct;

    // The quaternion is built from half angles. A heading of 90 degrees alone gives q0 = qz =
    // 0.7071, from which the matrix gets m11 = 0 and m12 = 1.
    const double ca = std::cos(pitch / 2.0), sa = std::sin(pitch / 2.0);
    const double cb = std::cos(roll / 2.0), sb = std::sin(roll / 2.0);
    const double cc = std::cos(heading / 2.0), sc = std::sin(heading / 2.0);
    quat_[Q0] = cc * ca * cb + sc * sa * sb;
    quat_[QZ] = sc * ca * cb - cc * sa * sb;
    quat_[QY] = cc * sa * cb + sc * ca * sb;
    quat_[QX] = cc * ca * sb - sc * sa * cb;
    for (int i = 0; i < 4; ++i) {
        quatNorm_[i] = quat_[i];
    }
    Normalise();
    MatrixFromQuaternion();
}

void DirectionalCosines::Update(const BodyRates& rates)
{
    // A negative step counts as 0 and one above 1 s as 1 s, which bounds how far a single Euler
    // step can go.
    timeStep_ = Clamp(0.0, rates.timeStep, 1.0);
    p_ = rates.p;
    q_ = rates.q;
    r_ = rates.r;

    // All four rates are formed from the old attitude; quat_ changes only in the loop after them.
    const double a = quat_[Q0], b = quat_[QZ], c = quat_[QY], d = quat_[QX];
    const double ek = normError_ * gain_;
    quatRate_[Q0] = 0.5 * (-d * p_ - c * q_ - b * r_) + a * ek;
    quatRate_[QZ] = 0.5 * (-c * p_ + d * q_ + a * r_) + b * ek;
    quatRate_[QY] = 0.5 * (b * p_ + a * q_ - d * r_) + c * ek;
    quatRate_[QX] = 0.5 * (a * p_ - b * q_ + c * r_) + d * ek;
    for (int i = 0; i < 4; ++i) {
        quat_[i] += quatRate_[i] * timeStep_;
    }
    Normalise();
    MatrixFromQuaternion();
}

void DirectionalCosines::Normalise()
{
    // The integrated quaternion itself is not rescaled, only its copy.
    const double s =
        quat_[Q0] * quat_[Q0] + quat_[QZ] * quat_[QZ] + quat_[QY] * quat_[QY] + quat_[QX] * quat_[QX];
    normError_ = 1.0 - s;
    // A zero quaternion keeps the previous factor instead of dividing by zero; its copy, and so
    // the matrix, is then all zeros.
    if (s != 0.0) {
        normFactor_ = 1.0 / std::sqrt(s);
    }
    for (int i = 0; i < 4; ++i) {
        quatNorm_[i] = quat_[i] * normFactor_;
    }
}

void DirectionalCosines::MatrixFromQuaternion()
{
    const double a = quatNorm_[Q0], b = quatNorm_[QZ], c = quatNorm_[QY], d = quatNorm_[QX];
    m_[M11] = a * a - b * b - c * c + d * d;
    m_[M12] = 2.0 * (a * b + c * d);
    m_[M13] = 2.0 * (b * d - a * c);
    m_[M21] = 2.0 * (c * d - a * b);
    m_[M22] = a * a - b * b + c * c - d * d;
    m_[M23] = 2.0 * (b * c + a * d);
    m_[M31] = 2.0 * (a * c + b * d);
    m_[M32] = 2.0 * (b * c - a * d);
    m_[M33] = a * a + b * b - c * c - d * d;
}

void DirectionalCosines::Extract(AttitudeOutput& out)
{
    using MathConstants::kPi;
    using MathConstants::kTwoPi;

    // m13 is minus the sine of the pitch. At the limit the cosine is about 4.5e-6, so the secant
    // peaks near 224,000.
    sinPitch_ = Clamp(-kSineLimit, -m_[M13], kSineLimit);
    pitch_ = std::asin(sinPitch_);
    cosPitch_ = std::cos(pitch_);
    secPitch_ = 1.0 / (cosPitch_ + kGuard);

    roll_ = std::atan(m_[M23] / (m_[M33] + kGuard));
    // atan covers only -90 to 90 degrees, so an inverted attitude needs a half turn: m23 = 0.5 and
    // m33 = -0.866 give -30 degrees, corrected to 150.
    if (m_[M33] < 0.0) {
        roll_ = m_[M23] > 0.0 ? roll_ + kPi : roll_ - kPi;
    }
    cosRoll_ = std::cos(roll_);
    sinRoll_ = std::sin(roll_);

    cosHeading_ = Clamp(-kSineLimit, secPitch_ * m_[M11], kSineLimit);
    sinHeading_ = Clamp(-kSineLimit, secPitch_ * m_[M12], kSineLimit);
    heading_ = std::atan2(sinHeading_, cosHeading_);
    // atan2 gives -pi to pi; a heading of -90 degrees becomes 270.
    if (heading_ < 0.0) {
        heading_ += kTwoPi;
    }

    // The heading rate comes first because the roll rate contains a share of it. Until the first
    // Update the body rates are zero.
    headingRate_ = (r_ * cosRoll_ + q_ * sinRoll_) * secPitch_;
    rollRate_ = p_ + headingRate_ * sinPitch_;
    pitchRate_ = q_ * cosRoll_ - r_ * sinRoll_;

    out.rollRate = rollRate_;
    out.headingRate = headingRate_;
    out.pitchRate = pitchRate_;
    out.roll = roll_;
    out.heading = heading_;
    out.pitch = pitch_;
    out.cosPitch = cosPitch_;
    out.cosRoll = cosRoll_;
    out.cosHeading = cosHeading_;
    out.sinPitch = sinPitch_;
    out.sinRoll = sinRoll_;
    out.sinHeading = sinHeading_;
}

void DirectionalCosines::GetMatrix(double out[9]) const
{
    for (int i = 0; i < 9; ++i) {
        out[i] = m_[i];
    }
}

void DirectionalCosines::GetQuaternion(double out[4]) const
{
    for (int i = 0; i < 4; ++i) {
        out[i] = quatNorm_[i];
    }
}

// Only quat_ is zeroed, so the getters and Extract still give the old attitude until the next
// Update. Update cannot leave zero, since each quaternion rate is a sum of products with the
// elements; SetFromAngles must follow.
void DirectionalCosines::ClearQuaternion()
{
    for (double& element : quat_) {
        element = 0.0;
    }
}
