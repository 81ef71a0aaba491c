// Pitching-moment build-up of the A330 aerodynamic model.
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/A330_Aero.h"

#include <cmath>

double A330_Aero::ComputeCM()
{
    Cm_w = CMWR(alphaF, mach, deltaF) + Lookup(T_DCMNZE, qBar, mach) * nz;
    const double cmHOwn =
        Lookup(T_CM0H, mach) + Lookup(T_CMAH, mach) * alpha_H + Lookup(T_CMDE, mach) * deltaE;
    tailOwnPitchTerm = (S_H * c_H / (S * c)) * cmHOwn;
    tailLiftPitchTerm = CL_H * l_t * std::cos(alphaF * MathConstants::kDegToRad) / c;
    Cm_t = tailOwnPitchTerm - tailLiftPitchTerm;
    const double cmStatic = Cm_w + eta * Cm_t;
    // Faded in with airspeed, and ramped in over 3 s after a reposition.
    Cm_faded = cmStatic * Clamp(0.0, V, 30.0) / 30.0;
    const double cm = Cm_faded * RangeFraction(t_r, 3.0);

    OptionsArea& o = rec_->options;
    o.aeroCmBeforeRamp = Cm_faded;
    o.aeroCmWing = Cm_w;
    o.aeroDiagnosticZero = 0.0;
    o.aeroCmTail = Cm_t;
    return cm;
}
