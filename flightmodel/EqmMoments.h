#pragma once

#include "core/MathConstants.h"

struct EqmData;

// Rotational dynamics of the equations of motion: total moments to angular
// accelerations through Euler's equations with one product of inertia, then
// the body rates by an explicit Euler step, both bounded.
class EqmMoments
{
public:
    EqmMoments();

    void SetOwner(EqmData* owner) { owner_ = owner; }
    // Uses the rates of the previous step for the accelerations.
    void Update();
    void ZeroRates();

    double GetP() const { return p_; }
    double GetQ() const { return q_; }
    double GetR() const { return r_; }
    double GetPDot() const { return pDot_; }
    double GetQDot() const { return qDot_; }
    double GetRDot() const { return rDot_; }

    static constexpr double kMaxAngularAcceleration = 50.0 * MathConstants::kDegToRad;
    static constexpr double kMaxRate = 150.0 * MathConstants::kDegToRad;

private:
    EqmData* owner_ = nullptr;
    double dpqrMax_;
    double pqrMax_;
    double l_ = 0.0;
    double m_ = 0.0;
    double n_ = 0.0;
    double c1_ = 0.0;
    double c2_ = 0.0;
    double c3_ = 0.0;
    double c4_ = 0.0;
    double pDot_ = 0.0;
    double qDot_ = 0.0;
    double rDot_ = 0.0;
    double p_ = 0.0;
    double q_ = 0.0;
    double r_ = 0.0;
};
