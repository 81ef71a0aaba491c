#pragma once
// One landing-gear leg: an oleo strut that turns its present length into a vertical force along
// the body z axis (positive down, so a compressed strut returns a negative force), and the owner
// of the wheels on that leg. It works on the values it is given and knows nothing of the aircraft.

#include "systems/blocks/AircraftWheel.h"

#include <cstdint>

struct StrutConfig
{
    double ExtendedLength = 0.0;   // m, no load
    double CompressedLength = 0.0; // m
    double Stiffness = 0.0;        // N/m
    double Damping = 0.0;          // N s/m, in compression only
    std::int32_t WheelCount = 0;
    std::int32_t LegId = 0; // 0 nose, 1 left, 2 right
};

class LandingGearStrut
{
public:
    static constexpr int MaxWheels = 4;

    LandingGearStrut();
    LandingGearStrut(const LandingGearStrut&) = delete;
    LandingGearStrut& operator=(const LandingGearStrut&) = delete;

    void Configure(const StrutConfig& config);
    void ConfigureWheel(const WheelConfig& config, int wheelNumber, int slot);
    double VerticalForce(double length, double dt);
    double DampingForce(double length, double dt);
    // Each wheel sees its share of the load: the record is changed in place.
    double LateralForce(WheelInput& in);
    double LongitudinalForce(WheelInput& in);
    void WheelThermalStep(double ambientTemperature, bool airborne, WheelThermalOutput& out, int slot);
    double MeanWheelAngle() const;
    double MeanAcrossSpeed() const;
    double MeanAlongSpeed() const;

    int GetWheelCount() const { return m_wheelCount; }
    int GetLegId() const { return m_legId; }
    double GetForce() const { return m_force; }
    double GetLengthRate() const { return m_lengthRate; }
    const AircraftWheel& GetWheel(int slot) const { return m_wheels[slot]; }

    static void RegisterVersion();

private:
    AircraftWheel m_wheels[MaxWheels];
    double m_extendedLength = 0.0;
    double m_compressedLength = 0.0;
    double m_stiffness = 0.0;
    double m_damping = 0.0;
    std::int32_t m_wheelCount = 0;
    std::int32_t m_legId = 0;
    double m_force = 0.0;
    double m_length = 0.0;
    double m_previousLength = 0.0;
    double m_lengthRate = 0.0;
    bool m_firstEvaluation = true;
};
