#pragma once
// One wheel with its tyre and brake: from the leg's velocity at the ground, the wheel angle, the
// load and the brake demand it gives the longitudinal force (rolling resistance, brake, steering
// drag) and the lateral force (tyre side force) along the body axes, opposing the motion, and keeps
// a simple thermal state for the brake temperature and the tyre pressure. There is no anti-skid and
// no friction limit: the brake force is proportional to the demand.

#include "core/Angle.h"

#include <cstdint>
#include <memory>

class EngineeringFilter;

struct WheelConfig
{
    double MaxBrakeForce = 10.0; // N at demand 1.0
    double MaxWheelAngle = 5.0;  // rad, limit of the input wheel angle
    double SideDamping = 100000.0;
    double Spare = 50000.0;       // not read
    double ReferenceSpeed = 80.0; // m/s, where the side-force fades reach their floor
    double TimeStep = 0.0;        // s, of the wheel's filters and brake timer
    double TyreHeatGain = 1.0;
    double BrakeHeatGain = 1.0;
    double PressurePerDegree = 1.0; // bar per deg C of brake temperature
    double NominalPressure = 14.0;  // bar at 0 deg C
    bool Castoring = false;         // a steerable nose wheel
};

struct WheelInput
{
    bool BrakeFans = false;
    bool LockAlongSpeed = false;
    double WheelAngle = 0.0;   // rad, rolling direction from the body x axis
    double ForwardSpeed = 0.0; // m/s, body axes
    double LateralSpeed = 0.0; // m/s, positive right
    double Load = 0.0;         // N, positive
    double BrakeDemand = 0.0;  // 0 off, 1 full
    double RollingFriction = 0.0;
};

struct WheelThermalOutput
{
    double BrakeOnTime = 0.0;      // s
    double BrakeTemperature = 0.0; // deg C
    double TyrePressure = 0.0;     // Pa
    bool BrakesApplied = false;
};

class AircraftWheel
{
public:
    AircraftWheel();
    ~AircraftWheel();
    AircraftWheel(const AircraftWheel&) = delete;
    AircraftWheel& operator=(const AircraftWheel&) = delete;

    void Configure(const WheelConfig& config);
    // Outside 0..9 the number stays 0: it indexes the spread table.
    void SetNumber(int number);
    double LateralForce(const WheelInput& in);
    double LongitudinalForce(const WheelInput& in);
    // Only for a configured wheel.
    void ThermalStep(double ambientTemperature, bool airborne, WheelThermalOutput& out);

    double GetWheelAngleDegrees() const { return m_wheelAngle.GetDegrees(); }
    double GetAcrossSpeed() const { return m_acrossSpeed; }
    double GetAlongSpeed() const { return m_alongSpeed; }
    int GetNumber() const { return m_wheelNumber; }
    double GetBrakeOnTime() const { return m_brakeOnTime; }
    double GetBrakeHeat() const { return m_brakeHeat; }
    double GetTyreHeat() const { return m_tyreHeat; }
    double GetTyreSideForce() const { return m_tyreSideForce; }
    double GetRollingResistance() const { return m_rollingResistance; }
    double GetBrakeTemperature() const { return m_brakeTemperature; }

    static void RegisterVersion();

private:
    void Kinematics(const WheelInput& in);
    void TyreForceStep();
    double BrakeStep(double demand);
    double RollingStep(const WheelInput& in);

    std::unique_ptr<EngineeringFilter> m_thermalFilter;
    std::unique_ptr<EngineeringFilter> m_brakeTemperatureFilter;
    std::unique_ptr<EngineeringFilter> m_sideForceFilter;
    double m_steeringDrag = 0.0;
    double m_rollingResistance = 0.0;
    double m_lastBrakeForce = 0.0;
    WheelConfig m_config;
    std::int32_t m_wheelNumber = 0;
    double m_alongSpeed = 0.0;
    double m_acrossSpeed = 0.0;
    double m_tyreSideForce = 0.0;
    double m_tyreSideForceLateral = 0.0;
    double m_tyreSideForceDrag = 0.0;
    Angle m_wheelAngle;
    double m_brakeOnTime = 0.0;
    double m_brakeTemperature = 15.0;
    double m_tyrePressure = 20.0;
    bool m_brakesApplied = false;
    bool m_configured = false;
    double m_brakeForce = 0.0;
    double m_brakeHeat = 0.0;
    double m_tyreHeat = 0.0;
    double m_brakeCoolingRate = 0.025;
    double m_tyreCoolingRate = 1.0 / 48.0;
    bool m_fansOn = false;
    double m_airborneHeatOffset = 64.0;
};
