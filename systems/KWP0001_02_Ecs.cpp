/*
 * Steps nine duct temperatures, three hot-air valves and six zone temperatures once per call of
 * Update. A step sets the demands, moves hot-air valves 0 and 1, works out two hot-air source
 * temperatures, and then lets each trim valve integrate towards its duct's demand. Zone
 * temperatures are lagged mixes of the ducts. Initialise binds the output record; without one the
 * ducts and valves still move, but the zone temperatures stand still. The zone 7 and 8 setters
 * store demands that take effect at the next Update.
 */
#include "systems/KWP0001_02_Ecs.h"

#include "core/record/EcsOutputRecord.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr double kInitialDemand[KWP0001_02_Ecs::kDucts] = {26.0, 18.0, 14.0, 16.0, 20.0,
                                                           17.0, 15.0, 14.0, 18.0};
constexpr double kLagStart = 15.0;
constexpr double kValveRate = 20.0; // % per second
constexpr double kErrorLimit = 1.5; // deg C

} // namespace

KWP0001_02_Ecs::KWP0001_02_Ecs()
    : m_ductLag{EngineeringFilter(55.0), EngineeringFilter(30.0), EngineeringFilter(70.0),
                EngineeringFilter(50.0), EngineeringFilter(40.0), EngineeringFilter(50.0),
                EngineeringFilter(20.0), EngineeringFilter(50.0), EngineeringFilter(80.0)},
      m_zoneLag{EngineeringFilter(200.0), EngineeringFilter(302.0), EngineeringFilter(406.0),
                EngineeringFilter(180.0), EngineeringFilter(300.0), EngineeringFilter(500.0)},
      m_ambientLag(200.0), m_hotAirLag1(3.0), m_hotAirLag2(2.0)
{
    for (auto& lag : m_zoneLag) {
        lag.Reset(kLagStart);
    }
    m_ambientLag.Reset(kLagStart);
}

void KWP0001_02_Ecs::Initialise(EcsOutput* output)
{
    m_output = output;
    std::copy(std::begin(kInitialDemand), std::end(kInitialDemand), m_zoneDemand);
    std::fill(std::begin(m_trimValve), std::end(m_trimValve), 0.0);
    for (auto& lag : m_ductLag) {
        lag.Reset(kLagStart);
    }
    for (auto& lag : m_zoneLag) {
        lag.Reset(kLagStart);
    }
    m_ambientLag.Reset(kLagStart);
    m_hotAirLag1.Reset(kLagStart);
    m_hotAirLag2.Reset(kLagStart);
}

bool KWP0001_02_Ecs::SelectedTemperature(int position, double& temperature)
{
    static constexpr double kTemperature[8] = {24.0, 26.0, 28.0, 30.0, 24.0, 18.0, 20.0, 22.0};
    if (position < 0 || position > 7) {
        return false;
    }
    temperature = kTemperature[position];
    return true;
}

// Adds a step and a flag offset to the base of the type: type 2, step 0 and flag false give 18 + 1
// + 0.3 = 19.3. A type outside 0..7 keeps the former demand; a step outside 0..7 adds nothing.
void KWP0001_02_Ecs::SetZone7Demand(int type, int step, bool flag)
{
    static constexpr double kBase[8] = {14.0, 16.0, 18.0, 20.0, 8.0, 8.0, 10.0, 12.0};
    if (type < 0 || type > 7) {
        return;
    }
    double demand = kBase[type];
    if (step == 0) {
        demand += 1.0;
    } else if (step == 1) {
        demand += 0.1;
    } else if (step >= 2 && step <= 7) {
        demand += 2.0;
    }
    if (!flag) {
        demand += 0.3;
    }
    m_zone7Demand = demand;
}

void KWP0001_02_Ecs::SetZone8Demand(bool flag)
{
    m_zone8Demand = flag ? 18.0 : 12.0;
}

double KWP0001_02_Ecs::GetHotAirTemperature(int side) const
{
    return side != 0 ? m_hotAir2 : m_hotAir1;
}

std::int32_t KWP0001_02_Ecs::MoveHotAirValve(int valve, bool commanded)
{
    double& position = m_hotAirValve[valve];
    position += (commanded ? kValveRate : -kValveRate) * m_timeStep;
    position = std::clamp(position, 0.0, 100.0);
    std::int32_t state;
    if (commanded) {
        state = position > 99.0 ? Open : Opening;
    } else {
        state = position < 1.0 ? Closed : Closing;
    }
    if (m_output) {
        m_output->hotAirValveState[valve] = state;
    }
    return state;
}

// Integrates the demand error into the trim valve, then mixes. fraction, the hot-air valve opening
// from 0 to 1, scales the movement, so a shut hot-air valve freezes the trim valve where it
// stands. The error uses the duct temperature of the previous step.
void KWP0001_02_Ecs::UpdateDuct(int duct, double hotAir, double fraction)
{
    const double error = std::clamp(m_zoneDemand[duct] - m_ductTemperature[duct], -kErrorLimit, kErrorLimit);
    m_trimValve[duct] = std::clamp(m_trimValve[duct] + fraction * error * m_timeStep, 0.0, 100.0);
    const double f = m_trimValve[duct] / 100.0;
    // Linear mix by trim opening: 20 % with hot air at 77 and ambient at 10 gives 0.2 * 77 + 0.8 *
    // 10 = 23.4 as the filter input.
    m_ductTemperature[duct] = m_ductLag[duct].Filter(f * hotAir + (1.0 - f) * m_laggedAmbient, m_timeStep);
    if (m_output) {
        m_output->trimValvePosition[duct] = m_trimValve[duct];
        m_output->ductTemperature[duct] = m_ductTemperature[duct];
    }
}

void KWP0001_02_Ecs::Update(const EcsInput& input)
{
    m_input = input;
    m_timeStep = input.timeStep;

    m_zoneDemand[0] = input.cockpitSelectedTemperature;
    for (int zone = 1; zone <= 6; ++zone) {
        m_zoneDemand[zone] = input.cabinSelectedTemperature;
    }
    m_zoneDemand[7] = m_zone7Demand;
    m_zoneDemand[8] = m_zone8Demand;

    MoveHotAirValve(0, input.hotAir1Button);
    MoveHotAirValve(1, input.hotAir2Button);
    // Tested after the valves have moved: from shut, a valve reaches 75 % after 3.75 s of opening,
    // and the side also needs its supply flowing.
    m_side1Active = m_hotAirValve[0] > 75.0 && input.leftSupplyFlowing;
    m_side2Active = m_hotAirValve[1] > 75.0 && input.rightSupplyFlowing;

    m_laggedAmbient = m_ambientLag.Filter(
        std::clamp(input.ambientTemperature, m_ambientFloor, m_hotAirCeiling), m_timeStep);
    const double m1 = m_hotAirValve[0] / 100.0;
    const double m2 = m_hotAirValve[1] / 100.0;

    // The ceiling is tested first, so both nominal temperatures end at it.
    const auto hold = [this](double value) {
        if (value > m_hotAirCeiling) {
            return m_hotAirCeiling;
        }
        return value < m_input.ambientTemperature ? m_input.ambientTemperature : value;
    };
    const double side1 = hold(m_nominalHotAir1);
    const double side2 = hold(m_nominalHotAir2);

    bool supplied1;
    bool supplied2;
    double common;
    if (m_side1Active && m_side2Active) {
        supplied1 = supplied2 = true;
        common = 0.5 * (side1 + side2);
    } else if (m_side1Active) {
        supplied1 = true;
        supplied2 = m_sidesJoined;
        common = side1;
    } else if (m_side2Active) {
        supplied1 = m_sidesJoined;
        supplied2 = true;
        common = side2;
    } else {
        supplied1 = supplied2 = false;
        common = m_laggedAmbient;
    }

    double input1;
    double input2;
    if (m_sidesJoined) {
        input1 = input2 = common;
    } else {
        input1 = m_side1Active ? side1 : m_laggedAmbient;
        input2 = m_side2Active ? side2 : m_laggedAmbient;
    }
    m_hotAir1 = m_hotAirLag1.Filter(input1, m_timeStep);
    m_hotAir2 = m_hotAirLag2.Filter(input2, m_timeStep);
    if (m_output) {
        m_output->hotAirSupplied1 = supplied1 ? 1 : 0;
        m_output->hotAirSupplied2 = supplied2 ? 1 : 0;
    }

    // Source side of each duct, by duct index; the same choice picks the hot air and the valve
    // opening that scales the trim movement.
    static constexpr int kDuctSide[kDucts] = {2, 1, 2, 2, 1, 2, 1, 1, 2};
    for (int duct = 0; duct < kDucts; ++duct) {
        const bool side1Duct = kDuctSide[duct] == 1;
        UpdateDuct(duct, side1Duct ? m_hotAir1 : m_hotAir2, side1Duct ? m1 : m2);
    }

    // The duct weights of each zone add up to 1, and ambient air adds a twentieth of its
    // temperature: 1 degree at 20.
    if (m_output) {
        const double d = 0.05 * input.ambientTemperature;
        const double* duct = m_ductTemperature;
        m_zoneTemperature[0] = m_zoneLag[0].Filter(d + duct[0], m_timeStep);
        m_zoneTemperature[1] = m_zoneLag[1].Filter(d + duct[1], m_timeStep);
        m_zoneTemperature[2] =
            m_zoneLag[2].Filter(d + 0.4 * duct[2] + 0.3 * duct[3] + 0.3 * duct[4], m_timeStep);
        m_zoneTemperature[3] = m_zoneLag[3].Filter(d + 0.6 * duct[5] + 0.4 * duct[6], m_timeStep);
        m_zoneTemperature[4] = m_zoneLag[4].Filter(d + duct[7], m_timeStep);
        m_zoneTemperature[5] = m_zoneLag[5].Filter(d + duct[8], m_timeStep);
        std::memcpy(m_output->zoneTemperature, m_zoneTemperature, sizeof m_zoneTemperature);
        m_output->zoneTemperaturesWritten = 1;
    }

    // Moves last because it needs this step's side flags: valve 2 opens unless both sides are
    // active. Its position takes no part in the mixing above.
    MoveHotAirValve(2, !(m_side1Active && m_side2Active));
}
