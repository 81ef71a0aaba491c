#pragma once

// Generic aerodynamic model: the six coefficients, the dynamic pressure, the
// reference geometry and the resulting forces and moments. ComputeForces runs
// a fixed sequence of operations that a concrete aircraft model supplies.
class AerodynamicModel
{
public:
    AerodynamicModel();
    virtual ~AerodynamicModel() = default;

    static void RegisterVersion();

    // Forms the dynamic pressure, runs PreCompute and the six coefficient
    // build-ups in order, then the forces and moments.
    void ComputeForces();
    void ComputeDynamicPressure();

    double GetCL() const { return CL; }
    double GetCD() const { return CD; }
    double GetCY() const { return CY; }
    double GetCl() const { return Cl; }
    double GetCm() const { return Cm; }
    double GetCn() const { return Cn; }
    double GetLift() const { return L; }
    double GetDrag() const { return D; }
    double GetSideForce() const { return Y; }
    double GetPitchingMoment() const { return M_pitch; }
    double GetRollingMoment() const { return L_roll; }
    double GetYawingMoment() const { return N_yaw; }
    double GetDynamicPressure() const { return q_dyn; }

protected:
    virtual void PreCompute() {}
    virtual double ComputeCL() { return -1.0; }
    virtual double ComputeCD() { return -1.0; }
    virtual double ComputeCY() { return -1.0; }
    virtual double ComputeCll() { return -1.0; }
    virtual double ComputeCM() { return -1.0; }
    virtual double ComputeCN() { return -1.0; }
    virtual void ReadInputs() {}

    double CL, CD, CY, Cl, Cm, Cn;
    double q_dyn = 0.0; // Pa
    double l_t = 0.0;   // tail arm, m
    double S = 0.0;     // wing reference area, m2
    double c = 0.0;     // reference chord, m
    double b = 0.0;     // reference span, m
    double S_H = 0.0;   // horizontal tail area, m2
    double c_H = 0.0;   // horizontal tail reference length, m
    double A = 0.0;     // aspect-ratio divisor of the induced drag
    double tailLiftPitchTerm = 0.0;
    double tailOwnPitchTerm = 0.0;
    double L, D, Y;                // N
    double M_pitch, L_roll, N_yaw; // N m
    double alpha_H = 0.0;          // tail angle of attack, rad
    double alpha = 0.0;            // rad
    double beta = 0.0;             // rad
    double rho = 0.0;              // kg/m3
    double V = 0.0;                // true airspeed, m/s
};
