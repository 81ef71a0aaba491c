/*
 * Turns the flight state into six coefficients and scales them into forces and moments. The
 * concrete model's overrides supply the coefficients and leave intermediate terms in members for
 * one another, so the call order in ComputeForces matters. Until its first run the coefficients,
 * forces and moments read zero.
 */
#include "flightmodel/AerodynamicModel.h"

#include "core/RevisionRegistry.h"

namespace {
const char kSourceRevision[] = "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-002 AerodynamicModel.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ZZ-FLIGHTMODEL-002 AerodynamicModel.h $Revision: 1.3 $";
} // namespace

void AerodynamicModel::RegisterVersion()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
}

AerodynamicModel::AerodynamicModel()
    : CL(0.0), CD(0.0), CY(0.0), Cl(0.0), Cm(0.0), Cn(0.0), L(0.0), D(0.0), Y(0.0), M_pitch(0.0), L_roll(0.0),
      N_yaw(0.0)
{
}

void AerodynamicModel::ComputeDynamicPressure()
{
    q_dyn = 0.5 * rho * V * V;
}

void AerodynamicModel::ComputeForces()
{
    ComputeDynamicPressure();
    PreCompute();
    // The drag and pitching-moment build-ups use terms of the lift build-up of the same step.
    CL = ComputeCL();
    CD = ComputeCD();
    CY = ComputeCY();
    Cl = ComputeCll();
    Cm = ComputeCM();
    Cn = ComputeCN();
    L = CL * q_dyn * S;
    D = CD * q_dyn * S;
    Y = CY * q_dyn * S;
    // Pitch scales with the chord c, roll and yaw with the span b.
    M_pitch = Cm * q_dyn * S * c;
    L_roll = Cl * q_dyn * S * b;
    N_yaw = Cn * q_dyn * S * b;
}
