/*
 * Integrates the air mass in a fixed volume and derives cabin pressure, altitude and climb rate
 * from it. Update works out leak and relief flow from the previous step's cabin pressure, steps
 * the vessel, then passes the vessel pressure through a lag; altitude and rate follow from the
 * lagged value. Reset has to leave vessel, lag and previous altitude in agreement, or the next
 * step would show a false rate.
 */
#include "systems/KWP0001_02_Cabin.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

namespace {

constexpr double kMinimumVolume = 0.001; // m3
constexpr double kMinimumTimeStep = 1e-6;
constexpr int kDoors = 12;
constexpr int kDoorWithoutLeak = 7;

} // namespace

void PressureVessel::SetState(const State& state)
{
    // The floor keeps the density division in Step away from zero.
    m_volume = std::max(state.volume, kMinimumVolume);
    m_initialMass = state.mass;
    m_initialTemperature = state.temperature;
    m_initialPressure = state.pressure;
    m_mass = state.mass;
    m_temperature = state.temperature;
    m_pressure = state.pressure;
}

void PressureVessel::Step(const StepInput& input)
{
    m_inflow = input.inflow;
    m_outflow = input.outflow;
    m_mass += (input.inflow - input.outflow - input.leak) * input.timeStep;
    if (m_mass < 0.0) {
        m_mass = 0.0;
    }
    m_density = m_mass / m_volume;
    // The air takes the supply temperature at once, with no mixing. For example, 960 kg in 800 m3
    // is 1.2 kg/m3, which at 15 deg C gives about 99 kPa.
    m_temperature = input.supplyTemperature + Units::kZeroCelsius;
    m_pressure = m_temperature * Units::kAirGasConstant * m_density;
}

KWP0001_02_Cabin::KWP0001_02_Cabin() : m_pressureLag(1.0)
{
    m_pressureLag.SetTimeStep(0.1);
    KWP0001_02_Cabin::Reset(0.0);
}

void KWP0001_02_Cabin::Reset(double altitude)
{
    // A quarter of the aircraft altitude, up to the limit: 8000 m gives 2000 m, while 12000 m
    // would give 3000 m and is held to about 2438 m.
    const double cabinAltitude = std::clamp(altitude / 4.0, 0.0, kMaximumCabinAltitude);
    const double p = m_atmosphere.Pressure(cabinAltitude);
    const double t = m_atmosphere.Temperature(cabinAltitude);
    const double rho = m_atmosphere.Density(t, p);
    m_vessel.SetState({kVolume, kVolume * rho, t, p});
    m_pressureLag.Reset(p);
    m_cabinAltitude = m_atmosphere.PressureAltitudeOf(p);
    m_previousCabinAltitude = m_cabinAltitude;
    m_cabinVerticalSpeed = 0.0;
    m_cabinTemperature = t;
    m_cabinPressure = p;
}

void KWP0001_02_Cabin::PresetPressure(double pressure)
{
    m_cabinPressure = m_pressureLag.Reset(pressure);
}

// Positive means air leaving; a cabin below ambient gives a negative leak, which adds mass. At
// 60000 Pa the structure leaks 1 kg/s, and an open door adds 60 limited to 6, so 7 in all. Without
// a record the result is 0, structural part included.
double KWP0001_02_Cabin::LeakRate(double differentialPressure)
{
    if (m_record == nullptr) {
        return 0.0;
    }
    const double structural = std::clamp(differentialPressure / 60000.0, -2.0, 2.0);
    bool doorOpen = false;
    for (int door = 0; door < kDoors; ++door) {
        if (door != kDoorWithoutLeak && m_record->autoflight.doorFlags[door][0] != 0) {
            doorOpen = true;
        }
    }
    const double doorLeak = doorOpen ? std::clamp(0.001 * differentialPressure, -6.0, 6.0) : 0.0;
    return structural + doorLeak;
}

void KWP0001_02_Cabin::ApplyRateDeadband()
{
    if (m_cabinVerticalSpeed > -1.0 && m_cabinVerticalSpeed < 1.0) {
        m_cabinVerticalSpeed = 0.0;
    }
}

void KWP0001_02_Cabin::Update(const CabinInput& input, CabinOutput& output)
{
    // Also protects the division by the time step below; the output keeps its former values.
    if (input.timeStep < kMinimumTimeStep) {
        return;
    }
    const double dp = std::clamp(m_cabinPressure - input.ambientPressure, -1000000.0, 1000000.0);
    // Flows only when the cabin is below ambient, and reaches its full -100 at a difference of
    // just -5 Pa.
    const double reliefInflow = std::clamp(20.0 * dp, -100.0, 0.0);
    m_negativeRelief = reliefInflow < -0.01;
    m_inflow = input.inflow;
    m_leak = LeakRate(dp);
    // The relief inflow is negative: it enters the cabin as negative outflow.
    m_outflow = dp * input.outflowCoefficient + reliefInflow;

    m_vessel.Step({m_inflow, m_outflow, m_leak, input.timeStep, input.supplyTemperature});
    m_cabinPressure = m_pressureLag.Filter(m_vessel.GetPressure(), input.timeStep);
    m_cabinTemperature = m_vessel.GetTemperature();
    m_cabinAltitude = m_atmosphere.PressureAltitudeOf(m_cabinPressure);
    m_cabinVerticalSpeed = (m_cabinAltitude - m_previousCabinAltitude) / input.timeStep;
    m_previousCabinAltitude = m_cabinAltitude;
    // Runs after the altitude is stored, so only the shown rate is zeroed and a slow altitude
    // change still adds up.
    ApplyRateDeadband();

    output.pressure = m_cabinPressure;
    output.temperature = m_cabinTemperature;
    output.altitude = m_cabinAltitude;
    output.verticalSpeed = m_cabinVerticalSpeed;
    output.unset = m_unsetOutput;
    output.differential = dp;
    output.negativeRelief = m_negativeRelief;
}
