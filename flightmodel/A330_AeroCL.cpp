// Lift and drag build-ups of the A330 aerodynamic model, the per-step factors and the flap blends.
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/A330_Aero.h"

#include <cmath>

namespace {
constexpr double kHalfPi = 1.5707963267948966;
} // namespace

void A330_Aero::PreCompute()
{
    CYBVER = Lookup(T_CYBVER, qBar, mach);
    FV = Lookup(T_FV, qBar, mach);
    CYDRER = Lookup(T_CYDRER, qBar, mach);
    CLPER = Lookup(T_CLPER, qBar, mach);
    KDR = Lookup(T_KDR, deltaR);
    // The rates are divided by V, so below 20 m/s both are set to zero instead of growing without
    // limit. At V 100, b 60.3 and p 0.1, pHat is 0.1 * 60.3 / 200 = 0.03015.
    if (V < 20.0) {
        pHat = rHat = 0.0;
    } else {
        pHat = p * b / (2.0 * V);
        rHat = r * b / (2.0 * V);
    }
}

double A330_Aero::FlapBlend(TableId t0, TableId t15, TableId t40, double aF, double m, double flap) const
{
    if (flap < 15.0) {
        const double v0 = Lookup(t0, aF, m);
        return v0 + (Lookup(t15, aF, m) - v0) * flap / 15.0;
    }
    // From 15 the blend runs over the next 25 degrees: flap 19 gives 4 / 25, so 16% of the way
    // from t15 to t40. Both branches meet at the t15 value, and from 40 on the t40 value is held.
    if (flap < 40.0) {
        const double v15 = Lookup(t15, aF, m);
        return v15 + (Lookup(t40, aF, m) - v15) * (flap - 15.0) / 25.0;
    }
    return Lookup(t40, aF, m);
}

double A330_Aero::CLW(double aF, double m, double flap) const
{
    return FlapBlend(T_CLW0, T_CLW15, T_CLW40, aF, m, flap);
}

double A330_Aero::CMWR(double aF, double m, double flap) const
{
    return FlapBlend(T_CMWR0, T_CMWR15, T_CMWR40, aF, m, flap);
}

double A330_Aero::ComputeCL()
{
    // Pitch rate adds to the tail's angle of attack over the tail arm.
    const double a = Clamp(-kHalfPi, q * l_t / (V + 1e-10), kHalfPi);
    // Works in radians, so iH is converted from degrees; alpha_H stays stored for ComputeCM.
    alpha_H = alpha + std::atan(a) + iH * MathConstants::kDegToRad;
    CLDE_term = Lookup(T_CLDE, deltaE);
    CL_H = Lookup(T_CLH, alpha_H * MathConstants::kRadToDeg, mach) + CLDE_term;
    // The stall factor scales only this wing part; the body and tail lift below are added
    // unscaled.
    CL_wb = StallFactor() * (CLW(alphaF, mach, deltaF) + Lookup(T_CL0, deltaF));
    CL_f = Lookup(T_CL0F, mach) + Lookup(T_CLAF, mach) * alpha;
    const double cl = CL_wb + CL_f + eta * CL_H;

    OptionsArea& o = rec_->options;
    o.aeroCLDiagnostic = cl;
    o.aeroCLWingBody = CL_wb;
    o.aeroCLTail = CL_H;
    o.aeroCLElevator = CLDE_term;
    return cl;
}

double A330_Aero::ComputeCD()
{
    CD_w = Lookup(T_CD0, mach) + Lookup(T_KD, mach) * CL_wb * CL_wb / (A + 1e-10) +
           Lookup(T_CDDS, alphaF, deltaSp);
    CD_g = Lookup(T_CDGEAR, gearFraction);
    const double tailLift = CL_H * S / S_H;
    // tailLift refers the tail lift to the tail's own area, and S_H / S brings the drag back to
    // the wing area. With S 361.6 and S_H 80, CL_H 0.1 becomes 0.452.
    CD_t = Lookup(T_CD0H, mach) + Lookup(T_KH, mach) * tailLift * tailLift * (S_H / S) / (A + 1e-10);
    return CD_w + CD_g + CD_t;
}
