#include "flightmodel/EqmBodyAxis.h"

#include "core/MathConstants.h"
#include "flightmodel/EqmData.h"

void EqmBodyAxis::Update()
{
    EqmData& d = *owner_;
    const double* m = d.m;
    const double* v = d.velocity;
    // Ground-relative: the wind does not enter.
    d.u = m[0] * v[0] + m[1] * v[1] + m[2] * v[2];
    d.v = m[3] * v[0] + m[4] * v[1] + m[5] * v[2];
    d.w = m[6] * v[0] + m[7] * v[1] + m[8] * v[2];
    d.uDot = d.specificForce[0] + d.r * d.v - d.q * d.w;
    d.vDot = d.specificForce[1] + d.p * d.w - d.r * d.u;
    d.wDot = d.specificForce[2] + d.q * d.u - d.p * d.v;
    // Normal load factor: the non-gravity force along -z over the weight (1 in level flight, 0 in free fall).
    d.nz = (MathConstants::kGravity * m[8] - d.specificForce[2]) / MathConstants::kGravity;
}
