/*
 * Holds an angle whose radians are the master value; the other cached values follow from them in
 * Update. Changes go through SetRadians, except in Normalise, which calls Update itself, and
 * AssignAngle, which copies the finished values. The folding methods read the cached sine, cosine
 * or degrees, so the cache must be current before they run. Sum and Difference return plain
 * radians and leave the object alone.
 */
#include "core/Angle.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"

#include <cmath>
#include <limits>

using namespace MathConstants;

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-001 Angle.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-001 Angle.h $Revision: 1.1 $";
} // namespace

void Angle::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Angle Class ", {kSourceRevision, kHeaderRevision});
}

Angle::Angle()
{
    RegisterVersion();
    Update();
}

void Angle::Update()
{
    degrees_ = radians_ * kRadToDeg;
    sine_ = std::sin(radians_);
    cosine_ = std::cos(radians_);
    // At 90 degrees the cosine is about 6e-17, so the tangent comes out near 1e10.
    tangent_ = sine_ / (cosine_ + 1e-10);
}

double Angle::SetRadians(double x)
{
    radians_ = x;
    Update();
    return radians_;
}

void Angle::Assign(double x)
{
    SetRadians(x);
}

double Angle::AssignAngle(const Angle& other)
{
    // The other angle's cached values are current already, so no trigonometry is repeated. turns_
    // keeps the count of this object's own last Normalise.
    radians_ = other.radians_;
    degrees_ = other.degrees_;
    sine_ = other.sine_;
    cosine_ = other.cosine_;
    tangent_ = other.tangent_;
    return radians_;
}

void Angle::Normalise()
{
    // 7 rad has one whole turn and becomes 0.717. -1 rad has none and becomes 5.283. -7 rad counts
    // -1 turn, is brought to -0.717 and then lifted by 2 pi to 5.566.
    const double turns = std::trunc(radians_ / kTwoPi);
    if (radians_ > 0.0) {
        radians_ = radians_ - turns * kTwoPi;
    } else {
        radians_ = radians_ - turns * kTwoPi + kTwoPi;
    }
    // The count is kept as an integer; an angle of more turns than that holds saturates it.
    constexpr double limit = std::numeric_limits<int>::max();
    // The limits are applied before the cast because converting a double beyond the range of int
    // is undefined; an infinite or NaN count becomes 0.
    turns_ = std::isfinite(turns) ? static_cast<int>(std::fmax(-limit, std::fmin(limit, turns))) : 0;
    Update();
}

void Angle::FoldFromCosine()
{
    // The arc cosine gives 0 to pi only, so the sine decides the half: 270 degrees has a negative
    // sine and becomes -90.
    double x = std::acos(cosine_);
    if (sine_ < 0.0) {
        x = -x;
    }
    SetRadians(x);
}

void Angle::FoldFromSine()
{
    // The cosine's sign is lost here: 150 degrees becomes 30.
    SetRadians(std::asin(sine_));
}

void Angle::FoldSigned()
{
    SetRadians(Wrap180(degrees_) * kDegToRad);
}

void Angle::FoldLatitude()
{
    SetRadians(WrapLatitude(degrees_) * kDegToRad);
}

void Angle::Add(double x)
{
    SetRadians(radians_ + x);
}

void Angle::Add(Angle other)
{
    SetRadians(radians_ + other.radians_);
}

void Angle::Subtract(double x)
{
    SetRadians(radians_ - x);
}

void Angle::Subtract(Angle other)
{
    SetRadians(radians_ - other.radians_);
}

void Angle::Scale(double x)
{
    // The unfolded value is scaled: half of 370 degrees is 185, not 5.
    SetRadians(radians_ * x);
}

double Angle::Sum(double x) const
{
    return x + radians_;
}

double Angle::Sum(Angle other) const
{
    return other.radians_ + radians_;
}

double Angle::Difference(double x) const
{
    return radians_ - x;
}

double Angle::Difference(Angle other) const
{
    return radians_ - other.radians_;
}

double Angle::IncrementDegree()
{
    const double before = radians_;
    SetRadians(radians_ + kDegToRad);
    return before;
}

double Angle::IncrementDegree(int)
{
    return SetRadians(radians_ + kDegToRad);
}

double Angle::DecrementDegree()
{
    const double before = radians_;
    SetRadians(radians_ - kDegToRad);
    return before;
}

double Angle::DecrementDegree(int)
{
    return SetRadians(radians_ - kDegToRad);
}
