// Side-force, rolling- and yawing-moment build-ups of the A330 aerodynamic model.
#include "core/MathConstants.h"
#include "flightmodel/A330_Aero.h"

double A330_Aero::ComputeCY()
{
    const double betaRad = betaDeg * MathConstants::kDegToRad;
    const double deltaRRad = deltaR * MathConstants::kDegToRad;
    // betaDeg is in degrees as a table axis, but the sideslip term multiplies by radians. The
    // yaw-rate term vanishes below 20 m/s, where PreCompute zeroes rHat.
    return (Lookup(T_CYBTO, mach) + Lookup(T_CYBV, mach) * FV * CYBVER) * betaRad +
           Lookup(T_CYDR, alphaF, betaDeg) * CYDRER * FV * KDR * deltaRRad +
           Lookup(T_CYR, alphaF, mach) * FV * CYBVER * rHat;
}

double A330_Aero::ComputeCll()
{
    // No rolling moment due to sideslip in this model.
    const double deltaRRad = deltaR * MathConstants::kDegToRad;
    const double clpto = Lookup(T_CLPTO, alphaF, mach);
    // Roll damping is split in two: the clpto share is scaled by CLPER, the rest of CLP by FV *
    // CYBVER. With all those factors at 1 the shares add up to CLP again, for example -0.3 and
    // -0.1 to -0.4. The sign s gives the unsigned spoiler deflection deltaRs its rolling
    // direction.
    return Lookup(T_CLDA, deltaA, alphaF) + Lookup(T_CLDR, alphaF, mach) * deltaRRad * CYDRER * FV +
           s * Lookup(T_CLDS, alphaF, deltaRs) + clpto * CLPER * pHat +
           Lookup(T_CLPDOT, qBar, mach) * pRollAcceleration +
           (Lookup(T_CLP, alphaF, mach) - clpto) * FV * CYBVER * pHat +
           Lookup(T_CLR, alphaF, mach) * FV * CYBVER * rHat;
}

double A330_Aero::ComputeCN()
{
    const double betaRad = betaDeg * MathConstants::kDegToRad;
    const double deltaRRad = deltaR * MathConstants::kDegToRad;
    // Uses the FV, CYBVER, CYDRER and KDR of this step, so PreCompute must have run first.
    return 2.0 * Lookup(T_CNDR, betaDeg, alphaF) * deltaRRad * CYDRER * FV * KDR +
           Lookup(T_CNP, alphaF, mach) * FV * CYBVER * pHat +
           Lookup(T_CNR, alphaF, mach) * FV * CYBVER * rHat +
           (Lookup(T_CNBTO, mach) + Lookup(T_CNBV, mach) * CYBVER * FV) * betaRad;
}
