// Inputs and outputs of the A330 aerodynamic model through the shared record.
#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/A330_Aero.h"

#include <cmath>

void A330_Aero::ReadInputs()
{
    const AircraftStateArea& a = rec_->aircraftState;
    V = a.airDataTrueAirspeed;
    rho = a.airDensity;
    mach = a.mach;
    // Serves only as a table axis; the forces use q_dyn, which ComputeDynamicPressure forms from
    // rho and V.
    qBar = a.dynamicPressure;
    p = a.rollRate;
    q = a.pitchRate;
    r = a.yawRate;
    pRollAcceleration = p;
    alpha = a.alpha;
    beta = a.beta;
    // alphaF is the filtered angle in degrees for the tables, while alpha stays unfiltered in
    // radians. The filter advances by dt_ at each call, so this should run once per step.
    alphaF = alphaFilter_->Filter(alpha * MathConstants::kRadToDeg, dt_);
    betaDeg = beta * MathConstants::kRadToDeg;
    nz = a.normalLoadFactor;
    deltaE = a.elevatorPosition;
    deltaA = a.aileronPosition;
    deltaR = a.rudderPosition;
    iH = a.stabiliserPosition;
    // Slats count for a fifth of their mean: flaps at 15 and slats at 20 give 15 + 0.2 * 20 = 19,
    // the value FlapBlend then interpolates on.
    deltaF = (a.flapLeft + a.flapRight) / 2.0 + 0.2 * (a.slatLeft + a.slatRight) / 2.0;
    const double gear0 = a.landingGear[0].position;
    const double gear1 = a.landingGear[1].position;
    gearFraction = Clamp(0.0, (gear0 + gear1) / 2.0, 1.0);

    const double left = a.spoilerLeft;
    const double right = a.spoilerRight;
    // Spoiler drag needs both sides out: 0.4 and 0.6 give 0.5, but 0.4 and 0 give 0.
    deltaSp = (left > 0.1 && right > 0.1) ? (left + right) / 2.0 : 0.0;

    // A single deployed spoiler rolls; the side is kept while none (or both) is deployed.
    const double la = std::fabs(left);
    const double rb = std::fabs(right);
    if (la * rb > 0.1) {
        deltaRs = 0.0;
    } else {
        deltaRs = 0.0;
        if (la > 0.1) {
            deltaRs = la;
            s = -1.0;
        }
        if (rb > 0.1) {
            deltaRs = rb;
            s = 1.0;
        }
    }
}

void A330_Aero::WriteOutputs()
{
    AircraftStateArea& a = rec_->aircraftState;
    a.aeroCL = CL;
    a.aeroCD = CD;
    a.aeroCY = CY;
    a.aeroCm = Cm;
    a.aeroCn = Cn;
    a.aeroCl = Cl;
    a.aeroLift = L;
    a.aeroDrag = D;
    a.aeroSideForce = Y;
    a.aeroPitchingMoment = M_pitch;
    a.aeroRollingMoment = L_roll;
    a.aeroYawingMoment = N_yaw;
    a.aeroTailLiftPitchTerm = tailLiftPitchTerm;
    a.aeroTailOwnPitchTerm = tailOwnPitchTerm;
    // The increment goes only into the published drag; D and CD stay without it.
    a.aeroDrag = a.aeroDrag + deltaD;
}
