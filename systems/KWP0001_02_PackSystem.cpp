/*
 * Simulates bleed air on its way from two engines and the APU through manifolds and two packs to
 * the cabin supply. Update runs the stages roughly in flow order, and they hand on pressure,
 * temperature and flow through m_duct and through numbered sources in the shared record. Valve
 * positions, supply paths, flow modes and faults persist between steps, so an early stage works
 * with what a later stage left one step before. Duct and Pack are plain filter models without
 * access to the record. Initialise has to supply the record before Update does anything.
 */
#include "systems/KWP0001_02_PackSystem.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

namespace {

constexpr double kMaximumPressure = 2000000.0; // Pa
constexpr double kOverheatTemperature = 275.0; // deg C
constexpr double kOverheatTime = 10.0;         // s
// Number for side 0; side 1 uses the next one, 36.
constexpr int kBleedOverheatMalfunction = 35;

} // namespace

// ---- Duct

Duct::Duct() : m_pressureLag(0.25), m_temperatureLag(4.0)
{
    m_pressureLag.SetTimeStep(0.1);
    m_temperatureLag.SetTimeStep(0.1);
    // Same 15 deg C and sea-level pressure that Initialise writes to the sources, so ducts and
    // record start in agreement.
    m_pressureLag.Reset(Units::kIsaSeaLevelPressure);
    m_temperatureLag.Reset(15.0);
}

void Duct::Update(double dt, const DuctInput& input)
{
    m_downstreamPressure = input.downstreamPressure;
    // Air flows only towards a lower pressure; equal pressures give zero. Pressure and temperature
    // below are filtered whether or not air flows, so a shut duct drifts to its new values instead
    // of jumping.
    m_flow = input.flowing && input.open && input.downstreamPressure < input.upstreamPressure
                 ? 0.999 * input.flow
                 : 0.0;
    m_pressure = m_pressureLag.Filter(input.upstreamPressure, dt) * m_pressureGain;
    m_temperature = m_temperatureLag.Filter(input.temperature, dt) * m_temperatureGain;
}

// Takes the input values without lag, and without the gains that Update applies.
void Duct::Preset(const DuctInput& input)
{
    m_pressure = m_pressureLag.Reset(input.upstreamPressure);
    m_temperature = m_temperatureLag.Reset(input.temperature);
    m_flow = 0.0;
}

void Duct::SetGain(double gain)
{
    // Gains outside 0.97 to 1.03 are cut, so the constructor's 0.95 for duct 3 becomes 0.97 and
    // its 1.05 for duct 9 becomes 1.03. The pressure gain is derived from the limited value.
    m_temperatureGain = std::clamp(gain, 0.97, 1.03);
    m_pressureGain = 0.999 * m_temperatureGain;
}

void Duct::Read(double& pressure, double& temperature, double& flow) const
{
    pressure = m_pressure;
    temperature = m_temperature;
    flow = m_flow;
}

void Duct::UpdateClosed(double dt, double pressure, double temperature)
{
    m_downstreamPressure = pressure;
    m_flow = 0.0;
    m_pressure = m_pressureLag.Filter(pressure, dt) * m_pressureGain;
    m_temperature = m_temperatureLag.Filter(temperature, dt) * m_temperatureGain;
}

void Duct::Bleed(double percent)
{
    // Lowers the output but not the filter state, so the loss does not build up: the next Update
    // computes the pressure afresh from the filter. Five percent off 200000 Pa gives 190000 Pa,
    // unless the downstream pressure is higher.
    m_pressure -= m_pressure * percent / 100.0;
    m_pressure = std::min(std::max(m_pressure, m_downstreamPressure), 1000000.0);
}

// Takes the upstream duct's outputs as input, so that duct has to be updated earlier in the same
// step. With bleed set it also lowers the upstream pressure before reading it.
void Duct::UpdateFrom(double dt, double downstreamPressure, Duct& upstream, bool bleed)
{
    if (bleed) {
        upstream.Bleed(5.0);
    }
    m_downstreamPressure = downstreamPressure;
    m_flow = 0.999 * upstream.m_flow;
    m_pressure = m_pressureLag.Filter(upstream.m_pressure, dt) * m_pressureGain;
    m_temperature = m_temperatureLag.Filter(upstream.m_temperature, dt) * m_temperatureGain;
}

void Duct::Decay(double dt, double minimumTemperature, double minimumPressure, double pressureRate)
{
    // Pressure falls by pressureRate per second and temperature by 1 deg per second, down to the
    // minimum values. A value already below its minimum is lifted to it at once.
    m_pressure = std::max(m_pressure - pressureRate * dt, std::min(minimumPressure, 1000000.0));
    m_temperature = std::max(m_temperature - dt, std::min(minimumTemperature, 500.0));
    // Without these resets the next Update would continue from the filters' old state and undo the
    // decay.
    m_pressureLag.Reset(m_pressure);
    m_temperatureLag.Reset(m_temperature);
}

// ---- Pack

Pack::Pack() : m_compressorLag(10.0), m_outletLag(15.0)
{
    m_compressorLag.Reset(15.0);
    m_outletLag.Reset(15.0);
}

void Pack::SetEfficiency(double gain)
{
    // Also zeroes the flow, so a call during operation makes the pack ramp up again from nothing.
    m_efficiency = std::clamp(gain, 0.97, 1.03);
    m_temperatureGain = 0.999 * m_efficiency;
    m_flow = 0.0;
}

void Pack::SetEfficiencyAndCooling(double gain, double rate)
{
    SetEfficiency(gain);
    // Uses the efficiency after limiting, so SetEfficiency has to come first.
    m_coolingRate = rate * m_efficiency;
}

void Pack::UpdateCompression()
{
    // The ceiling follows the flow demand: 80 gives the lower bound 1.23, 150 gives 1.5 and 210
    // gives 2.1. With the valve open the value climbs by a net 0.009 per call, with it closed it
    // sinks by 0.001 to 1.0. Both rates count calls, not seconds.
    const double limit = std::clamp(m_flowDemand * 0.01, 1.23, 2.5);
    if (m_valveOpen) {
        m_compression = std::clamp(m_compression + 0.01, 1.0, limit);
    }
    m_compression = std::clamp(m_compression - 0.001, 1.0, 2.5);
}

void Pack::Update(double dt, const PackInput& input)
{
    const double g = 0.998 * input.manifoldTemperature;
    m_flowDemand = input.flowDemand;
    // Flow change per call, not per second, growing with bleed pressure. At 300000 Pa it is 0.3,
    // so a rise from 0 to 150 takes 500 calls.
    const double step = std::clamp(input.bleedPressure / 1000000.0, 0.2, 5.0);
    // Gap to the demand before the flow moves in this step. Held to +-10, it shifts the compressor
    // temperature target by at most about 3.3 deg.
    const double e = std::clamp(m_flowDemand - m_flow, -10.0, 10.0);

    if (m_flow > m_flowDemand) {
        m_flow = std::max(m_flow - step, m_flowDemand);
    } else if (m_flow < m_flowDemand) {
        m_flow = std::min(m_flow + step, m_flowDemand);
    }
    if (!input.valveOpen) {
        m_flow = 0.0;
    }

    if (input.valveOpen) {
        // With 200 deg C in the manifold, efficiency 1.0 and the flow on demand, the filter input
        // is 199.6 - 12 = 187.6, and the output settles near 187.4 deg C.
        m_compressorTemperature =
            m_compressorLag.Filter(e / 3.0 + g - 12.0 * m_efficiency, dt) * m_temperatureGain;
        m_timeSinceShutDown = 0.0;
    } else {
        m_timeSinceShutDown += dt;
        // After the valve closes the compressor keeps warming for about 6 s, then cools at
        // m_coolingRate.
        if (m_timeSinceShutDown <= m_efficiency + 5.0) {
            m_compressorTemperature += dt * m_efficiency;
        } else {
            m_compressorTemperature -= dt * m_coolingRate;
        }
        // Keeps the filter on the drifting temperature, so that reopening the valve continues from
        // there without a jump.
        m_compressorLag.Reset(m_compressorTemperature);
    }
    // Min around max stays defined even if the ambient temperature lies above the upper limit,
    // where std::clamp would not.
    m_compressorTemperature = std::min(std::max(m_compressorTemperature, input.ambientTemperature), 500.0);

    // Measured against the outlet temperature of the preceding call, since the new one is computed
    // last. This closes the control loop with one step of delay.
    m_temperatureError = input.targetTemperature - m_outletTemperature;
    m_valveOpen = input.valveOpen;

    if (m_valveOpen) {
        // Integrates the error, more strongly with a hot compressor: 5 deg of error at 200 deg C
        // adds 0.1 deg per call. With the valve closed the command falls by 1 deg per second to
        // ambient.
        m_temperatureCommand += m_temperatureError * m_compressorTemperature * 0.0001;
    } else {
        m_temperatureCommand -= dt;
    }
    m_temperatureCommand =
        std::min(std::max(m_temperatureCommand, input.ambientTemperature), 100.0 * m_efficiency);
    m_outletTemperature = m_outletLag.Filter(m_temperatureCommand, dt) * m_efficiency;
}

void Pack::Read(PackReading& out) const
{
    out.compressorTemperature = m_compressorTemperature;
    out.outletTemperature = m_outletTemperature;
    out.flow = m_flow;
    // Opens in proportion to how far the outlet is below its target: 10 deg too cold gives 0.5. At
    // 4 deg or less, or when too warm, it rests at 0.2.
    out.bypassValve = std::clamp(m_temperatureError / 20.0, 0.2, 1.0);
}

// ---- Network

KWP0001_02_PackSystem::KWP0001_02_PackSystem()
    : m_precoolerLag{EngineeringFilter(15.0), EngineeringFilter(15.0)},
      m_precoolerWashout{EngineeringFilter(EngineeringFilter::Washout, 5.0, 10.0),
                         EngineeringFilter(EngineeringFilter::Washout, 5.0, 10.0)}
{
    for (int side = 0; side < 2; ++side) {
        m_precoolerLag[side].SetTimeStep(0.1);
        m_precoolerLag[side].Reset(15.0);
        m_precoolerWashout[side].SetTimeStep(0.1);
        m_precoolerWashout[side].Reset(0.0);
    }
    // Slightly different gains keep parallel ducts from showing identical values. Ducts 6, 10 and
    // 11 are not listed and keep the gains they were constructed with.
    static constexpr struct
    {
        int duct;
        double gain;
    } kGains[] = {{0, 0.999}, {1, 0.998}, {2, 1.001}, {3, 0.95}, {4, 1.02},
                  {5, 0.98},  {7, 0.97},  {8, 1.01},  {9, 1.05}};
    for (const auto& g : kGains) {
        m_duct[g.duct].SetGain(g.gain);
    }
    m_pack[0].SetEfficiency(0.97);
    m_pack[1].SetEfficiency(1.0);
}

// Sources 0 and 1 are the engine bleeds, 3 the APU, 4 and 5 the left and right manifolds, 6 and 7
// the pack inlets and 8 the cabin supply. This numbering differs from that of m_duct, where the
// APU is duct 6. Other numbers are ignored. ReadSource has to mirror this mapping, including the
// right manifold's flow, which lies in the autoflight area unlike its pressure and temperature.
void KWP0001_02_PackSystem::WriteSource(GenericSimSharedMemory& r, int n, double temperature, double pressure,
                                        double flow)
{
    AircraftStateArea& a = r.aircraftState;
    AutoflightInterfaceArea& f = r.autoflight;
    switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
        a.bleedSources[n].temperature = temperature;
        a.bleedSources[n].pressure = pressure;
        a.bleedSources[n].flow = flow;
        break;
    case 4:
        a.bleedLeftManifoldTemperature = temperature;
        a.bleedLeftManifoldPressure = pressure;
        a.bleedLeftManifoldFlow = flow;
        break;
    case 5:
        a.bleedRightManifoldTemperature = temperature;
        a.bleedRightManifoldPressure = pressure;
        f.bleedRightManifoldFlow = flow;
        break;
    case 6:
    case 7:
        f.packInletSources[n - 6].temperature = temperature;
        f.packInletSources[n - 6].pressure = pressure;
        f.packInletSources[n - 6].flow = flow;
        break;
    case 8:
        f.cabinSupplySource.temperature = temperature;
        f.cabinSupplySource.pressure = pressure;
        f.cabinSupplySource.flow = flow;
        break;
    default:
        break;
    }
}

void KWP0001_02_PackSystem::ReadSource(const GenericSimSharedMemory& r, int n, double& temperature,
                                       double& pressure, double& flow)
{
    const AircraftStateArea& a = r.aircraftState;
    const AutoflightInterfaceArea& f = r.autoflight;
    switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
        temperature = a.bleedSources[n].temperature;
        pressure = a.bleedSources[n].pressure;
        flow = a.bleedSources[n].flow;
        break;
    case 4:
        temperature = a.bleedLeftManifoldTemperature;
        pressure = a.bleedLeftManifoldPressure;
        flow = a.bleedLeftManifoldFlow;
        break;
    case 5:
        temperature = a.bleedRightManifoldTemperature;
        pressure = a.bleedRightManifoldPressure;
        flow = f.bleedRightManifoldFlow;
        break;
    case 6:
    case 7:
        temperature = f.packInletSources[n - 6].temperature;
        pressure = f.packInletSources[n - 6].pressure;
        flow = f.packInletSources[n - 6].flow;
        break;
    case 8:
        temperature = f.cabinSupplySource.temperature;
        pressure = f.cabinSupplySource.pressure;
        flow = f.cabinSupplySource.flow;
        break;
    default:
        // An unknown number yields -1 in all three values, so the caller's variables are never
        // left unset.
        temperature = pressure = flow = -1.0;
        break;
    }
}

// The record must not be null here, because it is dereferenced at once; the null test in Update
// covers only the time before this call.
void KWP0001_02_PackSystem::Initialise(GenericSimSharedMemory* record)
{
    m_record = record;
    for (int n = 0; n < kSources; ++n) {
        WriteSource(*record, n, 15.0, Units::kIsaSeaLevelPressure, 0.0);
    }
}

// The position is a clock in seconds and the valve counts as open above zero. The negative part is
// the opening delay: with a low limit of -0.5 a closed valve opens just over 0.5 s after the
// command, while a fully open one closes after 1 s. Losing either the command or the permission
// drives it closed.
bool KWP0001_02_PackSystem::MoveValve(int valve, bool command, bool mayOpen)
{
    static constexpr double kLow[6] = {-0.5, -0.5, -0.5, -0.5, -1.0, -0.1};
    double& position = m_valve[valve];
    position += command && mayOpen ? m_timeStep : -m_timeStep;
    position = std::clamp(position, kLow[valve], 1.0);
    return position > 0.0;
}

// With fan flow the output settles at 200 deg C. A rise above 200 also passes through the washout
// as a temporary overshoot, which fades while the temperature holds steady. Without fan flow the
// incoming temperature is used as it is.
double KWP0001_02_PackSystem::Precooler(int side, double temperature, double flow)
{
    const double excess = temperature > 200.0 ? (temperature - 200.0) * 2.0 : 0.0;
    const double w = m_precoolerWashout[side].Filter(excess, m_timeStep);
    const double base = flow > 0.2 ? 200.0 : temperature;
    return m_precoolerLag[side].Filter(0.4 * w + base, m_timeStep);
}

void KWP0001_02_PackSystem::UpdateDuct(int duct, const Air& air, bool flowing, bool open)
{
    DuctInput input;
    input.downstreamPressure = m_ambientPressure;
    input.upstreamPressure = air.pressure;
    input.temperature = air.temperature;
    input.flow = air.flow;
    input.flowing = flowing;
    input.open = open;
    m_duct[duct].Update(m_timeStep, input);
}

KWP0001_02_PackSystem::Air KWP0001_02_PackSystem::DuctAir(int duct) const
{
    return {m_duct[duct].GetPressure(), m_duct[duct].GetTemperature(), m_duct[duct].GetFlow()};
}

void KWP0001_02_PackSystem::EngineBleed(int side)
{
    GenericSimSharedMemory& r = *m_record;
    const AircraftStateArea& a = r.aircraftState;
    const double n1 = side == 0 ? a.engine1N1 : a.engine2N1;
    const bool running = (side == 0 ? a.engine1Running : a.engine2Running) != 0;
    const bool starting = (side == 0 ? a.engine1Starting : a.engine2Starting) != 0;
    const double ambient = m_ambientPressure;
    const double ambientT = m_ambientTemperature;

    // Share of N1 turned into flow, from the mode that PackControl stored in the preceding step.
    // With mode 2, N1 at 80 and a supply path in use, the IP flow is 8 and the HP flow 4; with no
    // path the IP flow is 0.8.
    double k = 0.0;
    switch (m_flowMode[side]) {
    case 1:
        k = 0.05;
        break;
    case 2:
        k = 0.1;
        break;
    case 3:
        k = 0.2;
        break;
    default:
        break;
    }

    const int ip = side;
    const int hp = 2 + side;
    if (running) {
        // Paths 0 and 1 stand for engines 1 and 2 feeding the left manifold, 2 and 3 for the same
        // engines feeding the right one, hence the offset of 2.
        const bool supplying = m_supplyPath[side] || m_supplyPath[side + 2];
        UpdateDuct(ip,
                   {std::clamp(ambient + 202650.0 + (n1 - 21.0) * 3039.75, ambient, kMaximumPressure),
                    ambientT + 130.0 + 1.5 * n1, supplying ? k * n1 : 0.01 * n1},
                   true, true);
        UpdateDuct(hp,
                   {std::clamp(ambient + 253312.5 + (n1 - 21.0) * 1013.25, ambient, kMaximumPressure),
                    ambientT + 210.0 + 4.0 * n1, k / 2.0 * n1},
                   true, true);
    } else {
        // A stopped engine leaves its ducts at ambient pressure, which also stops the flow, while
        // any remaining N1 still adds some heat.
        UpdateDuct(ip, {ambient, ambientT + 1.5 * n1, 0.0}, true, true);
        UpdateDuct(hp, {ambient, ambientT + 4.0 * n1, 0.0}, true, false);
    }
    const int fan = 8 + side;
    UpdateDuct(fan, {ambient + 1000.0 * n1, ambientT + 0.5 * n1, 0.1 * n1}, true, true);

    Air mixed = DuctAir(ip);
    // At sea level the IP pressure settles below this limit up to an N1 of about 28, so HP air is
    // added at low power. The blend follows the command at once; the reported HP valve position is
    // moved later, in Update.
    m_hpCommand[side] = mixed.pressure < 324240.0 && running;
    if (m_hpCommand[side]) {
        const Air high = DuctAir(hp);
        mixed = {(mixed.pressure + high.pressure) / 2.0, 0.4 * mixed.temperature + 0.6 * high.temperature,
                 mixed.flow + high.flow};
    }

    const bool button = r.panels.airPanelButtons[side == 0 ? 3 : 7] != 0;
    BleedValveStatus& v = r.autoflight.bleedValves;
    (side == 0 ? v.engBleedValveCommand1 : v.engBleedValveCommand2) =
        button && !m_apuBleedOpen && !m_bleedFault[side] ? 1 : 0;
    // m_apuBleedOpen is the value of the preceding step, since ApuBleedAir runs after both
    // engines. An open APU valve or an engine start drives the engine valve closed even with the
    // button in.
    const bool open = MoveValve(side, button && !m_bleedFault[side], running && !starting && !m_apuBleedOpen);
    (side == 0 ? v.engBleedValveOpen1 : v.engBleedValveOpen2) = open ? 1 : 0;
    if (open) {
        const double factor = side == 0 ? 1.002 : 0.991;
        WriteSource(r, side, Precooler(side, mixed.temperature, m_duct[fan].GetFlow()) * factor,
                    mixed.pressure, mixed.flow);
    } else {
        // The precooler is still fed while the valve is closed, so the temperature sinks to
        // ambient through its filters instead of dropping at once.
        WriteSource(r, side, Precooler(side, ambientT, 0.0), ambient, 0.0);
    }
    r.autoflight.hpDuctPressure = m_duct[hp].GetPressure();
}

void KWP0001_02_PackSystem::ApuBleedAir()
{
    GenericSimSharedMemory& r = *m_record;
    const double speed = r.aircraftState.apuSpeed;
    // Needs the button and an APU speed above 95. At 100 the duct is fed with ambient pressure
    // plus 200000 Pa and a flow of 5.
    const bool available = r.panels.airPanelButtons[5] != 0 && speed > 95.0;
    if (available) {
        UpdateDuct(6, {m_ambientPressure + 2000.0 * speed, m_ambientTemperature + 0.5 * speed, 0.05 * speed},
                   true, true);
    } else {
        UpdateDuct(6, {m_ambientPressure, m_ambientTemperature, 0.0}, false, true);
    }
    WriteSource(r, 3, m_duct[6].GetTemperature(), m_duct[6].GetPressure(), m_duct[6].GetFlow());
    m_apuBleedOpen = MoveValve(ApuBleed, available, true);
    r.autoflight.bleedValves.apuBleedAvailable = available ? 1 : 0;
    r.autoflight.bleedValves.apuBleedValveOpen = m_apuBleedOpen ? 1 : 0;
}

void KWP0001_02_PackSystem::LeftManifold()
{
    const bool crossbleed = m_valve[Crossbleed] > 0.0;
    const bool engine1 = m_valve[EngineBleed1] > 0.0;
    const bool engine2 = m_valve[EngineBleed2] > 0.0;
    double t;
    double p;
    double f;
    ReadSource(*m_record, 3, t, p, f);
    // Judged by flow, not by valve position: the duct carries about 4.7 just above speed 95 and
    // exactly 0 when the APU is unavailable, so a limit of 1 separates the two.
    m_apuSupplying = f > 1.0;

    Air engineSide = DuctAir(0);
    if (!engine1) {
        engineSide.pressure = 0.0;
    }
    // Right manifold air from the preceding step, because RightManifold runs afterwards and itself
    // reads the new left value. Swapping the two calls would reverse this delay.
    const Air right = DuctAir(5);
    Air air;
    bool flowing = true;
    if (crossbleed && engine1) {
        air = {(engineSide.pressure + right.pressure) / 2.0,
               (engineSide.temperature + right.temperature) / 2.0, (engineSide.flow + right.flow) / 2.0};
        m_supplyPath[0] = m_supplyPath[1] = true;
    } else if (crossbleed && !m_apuSupplying && engine2) {
        // Engine 1's valve is closed in this branch and its pressure was set to 0 above, so the
        // right manifold wins as long as its pressure is positive.
        air = engineSide.pressure > right.pressure ? engineSide : right;
        m_supplyPath[0] = false;
        m_supplyPath[1] = engine2;
    } else {
        // The APU goes before engine 1 here, whereas with the crossbleed open engine 1 was already
        // chosen above.
        if (m_apuSupplying) {
            air = DuctAir(6);
        } else if (engine1) {
            air = {engineSide.pressure, engineSide.temperature * 0.78, engineSide.flow};
        } else {
            air = {m_ambientPressure, m_ambientTemperature, 0.0};
            flowing = false;
        }
        m_supplyPath[0] = !m_apuSupplying && engine1;
        m_supplyPath[1] = false;
    }
    UpdateDuct(4, air, flowing, true);
    WriteSource(*m_record, 4, m_duct[4].GetTemperature(), m_duct[4].GetPressure(), m_duct[4].GetFlow());
}

void KWP0001_02_PackSystem::RightManifold()
{
    const bool crossbleed = m_valve[Crossbleed] > 0.0;
    const bool engine1 = m_valve[EngineBleed1] > 0.0;
    const bool engine2 = m_valve[EngineBleed2] > 0.0;
    const Air engineSide = DuctAir(1);
    const Air left = DuctAir(4);
    Air air;
    bool flowing = true;
    // Engine 2 goes first, with or without crossbleed. Engine 1 and the APU reach this side only
    // through an open crossbleed valve, and with no supply the manifold drifts to ambient.
    if (crossbleed && engine2) {
        air = {(engineSide.pressure + left.pressure) / 2.0, (engineSide.temperature + left.temperature) / 2.0,
               (engineSide.flow + left.flow) / 2.0};
        m_supplyPath[2] = engine1;
        m_supplyPath[3] = true;
    } else if (engine2) {
        air = {engineSide.pressure, engineSide.temperature * 0.82, engineSide.flow};
        m_supplyPath[2] = false;
        m_supplyPath[3] = true;
    } else if (crossbleed && engine1) {
        air = left;
        m_supplyPath[2] = true;
        m_supplyPath[3] = false;
    } else if (crossbleed && m_apuSupplying) {
        air = DuctAir(6);
        m_supplyPath[2] = m_supplyPath[3] = false;
    } else {
        air = {m_ambientPressure, m_ambientTemperature, 0.0};
        flowing = false;
        m_supplyPath[2] = m_supplyPath[3] = false;
    }
    UpdateDuct(5, air, flowing, true);
    WriteSource(*m_record, 5, m_duct[5].GetTemperature(), m_duct[5].GetPressure(), m_duct[5].GetFlow());
}

void KWP0001_02_PackSystem::PackInlet(int n)
{
    const int duct = 10 + n;
    // The valve state comes from PackControl in the preceding step. An open valve costs 3 percent
    // of the pressure and 2 percent of the temperature.
    if (m_packValveOpen[n]) {
        const Air manifold = DuctAir(4 + n);
        UpdateDuct(duct, {manifold.pressure * 0.97, manifold.temperature * 0.98, manifold.flow}, true, true);
    } else {
        UpdateDuct(duct, {m_ambientPressure, m_ambientTemperature, 0.0}, false, true);
    }
    WriteSource(*m_record, 6 + n, m_duct[duct].GetTemperature(), m_duct[duct].GetPressure(),
                m_duct[duct].GetFlow());
}

void KWP0001_02_PackSystem::CabinSupply()
{
    GenericSimSharedMemory& r = *m_record;
    double pressure = std::max(m_duct[10].GetPressure(), m_duct[11].GetPressure());
    double flow = (m_duct[10].GetFlow() + m_duct[11].GetFlow()) / 2.0;
    const double ram = r.aircraftState.totalPressure;
    // Ram air replaces the pack air when its button is in and its pressure is higher. A total
    // pressure of 100000 Pa gives a flow of 10.
    if (r.panels.airPanelButtons[0] != 0 && ram > pressure) {
        flow = 0.0001 * ram;
        pressure = ram;
    }
    const double temperature =
        (r.autoflight.packOutputs[0].outletTemperature + r.autoflight.packOutputs[1].outletTemperature) / 2.0;
    WriteSource(r, 8, temperature, pressure, flow);
}

void KWP0001_02_PackSystem::Lamps()
{
    GenericSimSharedMemory& r = *m_record;
    const bool power = r.aircraftState.electricalBuses[elecbus::Dc1].powered != 0;
    const bool test = r.annunciatorLightTest != 0;
    const std::uint8_t* buttons = r.panels.airPanelButtons;
    const bool engine1 = m_valve[EngineBleed1] > 0.0;
    const bool engine2 = m_valve[EngineBleed2] > 0.0;
    bool lamp[16] = {};
    // Lit unless the button is in and either the engine valve is open or the APU supplies air.
    lamp[7] = !((engine1 || m_apuSupplying) && buttons[3] != 0);
    lamp[15] = !((engine2 || m_apuSupplying) && buttons[7] != 0);
    lamp[6] = m_bleedFault[0];
    lamp[14] = m_bleedFault[1];
    lamp[11] = m_apuBleedOpen;
    lamp[10] = false;
    // With the pack valve closed, lamps 2 and 4 light when the button is in and lamps 3 and 5 when
    // it is out, so the two of a pair exclude each other outside the lamp test.
    lamp[2] = buttons[1] != 0 && !m_packValveOpen[0];
    lamp[4] = buttons[2] != 0 && !m_packValveOpen[1];
    lamp[3] = !m_packValveOpen[0] && buttons[1] == 0;
    lamp[5] = !m_packValveOpen[1] && buttons[2] == 0;
    // Lamp numbers start at 2 in the record array. The lamp test lights all the listed ones, but
    // nothing lights without DC bus 1.
    for (int k : {2, 3, 4, 5, 6, 7, 10, 11, 14, 15}) {
        r.mcduFms.airLamps.bleedLamps[k - 2] = power && (test || lamp[k]) ? 1 : 0;
    }
}

void KWP0001_02_PackSystem::PackControl(int n)
{
    GenericSimSharedMemory& r = *m_record;
    double apuT;
    double apuP;
    double apuF;
    ReadSource(r, 3, apuT, apuP, apuF);

    double demand;
    // Selector 7 is the lowest flow, 0 the middle one and any other position the highest. The mode
    // stored here sets the engine flow in the next step.
    switch (r.panels.packFlowSelector) {
    case 7:
        demand = 80.0;
        m_flowMode[n] = 1;
        break;
    case 0:
        demand = 150.0;
        m_flowMode[n] = 2;
        break;
    default:
        demand = 210.0;
        m_flowMode[n] = 3;
        break;
    }
    // APU pressure forces the highest demand whatever the selector says, but leaves m_flowMode as
    // selected.
    if (apuP > kPackPressure) {
        demand = 210.0;
    }

    const bool engineStarting = r.aircraftState.engine1Starting != 0 || r.aircraftState.engine2Starting != 0;
    const double bleedPressure = r.autoflight.bleedSideMonitor[n].pressureAboveAmbient;
    const bool button = r.panels.airPanelButtons[1 + n] != 0;
    // Set only when the open door is what keeps the valve shut: the button is in and the pressure
    // is sufficient. An open APU bleed valve lifts the inhibit.
    m_doorInhibit[n] = button && m_doorInhibitSource && bleedPressure > kPackPressure && !m_apuBleedOpen;
    // A start of either engine closes both pack valves.
    const bool open = button && bleedPressure > kPackPressure && !engineStarting && !m_doorInhibit[n];
    m_packValveOpen[n] = open;
    BleedValveStatus& v = r.autoflight.bleedValves;
    (n == 0 ? v.packValveCommand1 : v.packValveCommand2) = open ? 1 : 0;
    (n == 0 ? v.packValveOpen1 : v.packValveOpen2) = open ? 1 : 0;

    double manifoldT;
    double manifoldP;
    double manifoldF;
    ReadSource(r, 4 + n, manifoldT, manifoldP, manifoldF);
    PackInput input;
    input.bleedPressure = bleedPressure;
    input.flowDemand = demand;
    input.manifoldTemperature = manifoldT;
    input.targetTemperature = n == 0 ? 15.0 : 16.0;
    input.ambientTemperature = m_ambientTemperature;
    input.valveOpen = open;
    m_pack[n].Update(m_timeStep, input);
    PackReading out;
    m_pack[n].Read(out);
    PackOutputRecord& rec = r.autoflight.packOutputs[n];
    rec.compressorTemperature = out.compressorTemperature;
    rec.outletTemperature = out.outletTemperature;
    rec.flow = out.flow;
    rec.bypassValve = out.bypassValve;

    // The time above the limit has to be unbroken; one step at or below 275 deg C restarts the
    // count.
    if (r.autoflight.bleedSideMonitor[n].temperature > kOverheatTemperature) {
        m_overheatTimer[n] += m_timeStep;
    } else {
        m_overheatTimer[n] = 0.0;
    }
    // Once set, the fault outlasts the overheat only while the malfunction for this side is
    // active. Otherwise it clears as soon as the timer falls back. EngineBleed closes the engine
    // valve on it in the next step.
    m_bleedFault[n] = m_overheatTimer[n] > kOverheatTime ||
                      (m_bleedFault[n] && MalfunctionActive(r.systemStatus, kBleedOverheatMalfunction + n));
}

void KWP0001_02_PackSystem::Update(double dt)
{
    if (m_record == nullptr) {
        return;
    }
    GenericSimSharedMemory& r = *m_record;
    m_timeStep = dt;
    m_ambientPressure = r.aircraftState.staticPressure;
    m_ambientTemperature = r.aircraftState.staticAirTemperatureCelsius;

    EngineBleed(0);
    EngineBleed(1);
    ApuBleedAir();
    LeftManifold();
    RightManifold();
    PackInlet(0);
    PackInlet(1);
    CabinSupply();

    for (int n = 0; n < kSources; ++n) {
        double t;
        double p;
        double f;
        ReadSource(r, n, t, p, f);
        // Keeps the recorded pressures between ambient and the maximum. The inner min stops the
        // lower bound from passing the upper one, which std::clamp does not allow.
        WriteSource(r, n, t, std::clamp(p, std::min(m_ambientPressure, kMaximumPressure), kMaximumPressure),
                    f);
    }

    Lamps();
    BleedValveStatus& v = r.autoflight.bleedValves;
    v.hpValveCommand1 = m_hpCommand[0] ? 1 : 0;
    v.hpValveOpen1 = MoveValve(HpValve1, m_hpCommand[0], true) ? 1 : 0;
    v.hpValveCommand2 = m_hpCommand[1] ? 1 : 0;
    v.hpValveOpen2 = MoveValve(HpValve2, m_hpCommand[1], true) ? 1 : 0;
    r.autoflight.apuBleedReady = r.aircraftState.apuSpeed > 70.0 ? 1 : 0;
    r.autoflight.apuBleedSpare = 0;

    const int selector = r.panels.crossbleedSelector;
    // Position 7 keeps the crossbleed closed and 1 opens it; any other position follows the APU
    // bleed valve. The manifolds see the moved valve in the next step.
    const bool crossbleed = ((m_apuBleedOpen && selector != 7) || selector == 1) && selector != 7;
    v.crossbleedCommand = crossbleed ? 1 : 0;
    v.crossbleedOpen = MoveValve(Crossbleed, crossbleed, true) ? 1 : 0;

    PackControl(0);
    PackControl(1);

    bool doorOpen = false;
    for (const auto& door : r.autoflight.doorFlags) {
        doorOpen = doorOpen || door[0] != 0;
    }
    // Set after both PackControl calls, so a door opened on the ground shuts the packs one step
    // later.
    m_doorInhibitSource = r.aircraftState.weightOnWheels1 != 0 && doorOpen;
}

void KWP0001_02_PackSystem::ReadDuct(int index, DuctReading& out) const
{
    // An index out of range gives a default reading instead of an access outside m_duct.
    if (index < 0 || index >= kDucts) {
        out = DuctReading{};
        return;
    }
    m_duct[index].Read(out.pressure, out.temperature, out.flow);
    out.flowing = out.flow > 0.0;
}

// Writes entries 0, 1, 5 and 6 and leaves the others untouched, so the caller has to provide at
// least seven entries and preset the rest.
void KWP0001_02_PackSystem::ReadFaults(std::uint8_t* faults) const
{
    faults[0] = m_doorInhibit[0] ? 1 : 0;
    faults[1] = m_doorInhibit[1] ? 1 : 0;
    faults[5] = m_bleedFault[0] ? 1 : 0;
    faults[6] = m_bleedFault[1] ? 1 : 0;
}
