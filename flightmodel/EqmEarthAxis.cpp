#include "flightmodel/EqmEarthAxis.h"

#include "core/Limiters.h"
#include "flightmodel/EqmData.h"

#include <cmath>

void EqmEarthAxis::Update()
{
    EqmData& d = *owner_;
    const double* m = d.m;
    const double* f = d.specificForce;
    // The matrix is earth to body, so its transpose takes body axes to earth axes.
    d.acceleration[0] = Clamp(-kMaxAcceleration, m[0] * f[0] + m[3] * f[1] + m[6] * f[2], kMaxAcceleration);
    d.acceleration[1] = Clamp(-kMaxAcceleration, m[1] * f[0] + m[4] * f[1] + m[7] * f[2], kMaxAcceleration);
    d.acceleration[2] = Clamp(-kMaxAcceleration, m[2] * f[0] + m[5] * f[1] + m[8] * f[2], kMaxAcceleration);
    for (int i = 0; i < 3; ++i) {
        d.velocity[i] = Clamp(-kMaxVelocity, d.velocity[i] + d.acceleration[i] * d.dt, kMaxVelocity);
    }
    d.groundSpeed = std::sqrt(d.velocity[0] * d.velocity[0] + d.velocity[1] * d.velocity[1]);
}
