#include "flightmodel/EqmMoments.h"

#include "core/Limiters.h"
#include "flightmodel/EqmData.h"

EqmMoments::EqmMoments() : dpqrMax_(kMaxAngularAcceleration), pqrMax_(kMaxRate) {}

void EqmMoments::ZeroRates()
{
    p_ = q_ = r_ = 0.0;
    if (owner_ != nullptr) {
        owner_->p = owner_->q = owner_->r = 0.0;
    }
}

void EqmMoments::Update()
{
    EqmData& d = *owner_;
    l_ = d.aeroMoment[0] + d.gearMoment[0] + d.engineMoment[0];
    m_ = d.aeroMoment[1] + d.gearMoment[1] + d.engineMoment[1];
    n_ = d.aeroMoment[2] + d.gearMoment[2] + d.engineMoment[2];

    const double ixx = d.ixx;
    const double iyy = d.iyy;
    const double izz = d.izz;
    const double ixz = d.ixz;
    c1_ = izz * (izz - iyy) + ixz * ixz + 1.0;
    c2_ = ixx * (ixx - iyy) + ixz * ixz + 1.0;
    c3_ = izz * ixx - ixz * ixz + 1.0;
    c4_ = ixz * (izz - iyy + ixx) + 1.0;

    const double p = p_;
    const double q = q_;
    const double r = r_;
    pDot_ = Clamp(-dpqrMax_, (l_ * izz + n_ * ixz - q * r * c1_ + p * q * c4_) / c3_, dpqrMax_);
    qDot_ = Clamp(-dpqrMax_, (m_ - r * p * (ixx - izz) + ixz * (r * r - p * p)) / iyy, dpqrMax_);
    rDot_ = Clamp(-dpqrMax_, (l_ * ixz + n_ * ixx + p * q * c2_ - q * r * c4_) / c3_, dpqrMax_);

    p_ = Clamp(-pqrMax_, p_ + pDot_ * d.dt, pqrMax_);
    q_ = Clamp(-pqrMax_, q_ + qDot_ * d.dt, pqrMax_);
    r_ = Clamp(-pqrMax_, r_ + rDot_ * d.dt, pqrMax_);
    d.p = p_;
    d.q = q_;
    d.r = r_;
}
