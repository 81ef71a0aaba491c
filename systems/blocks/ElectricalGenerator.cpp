#include "systems/blocks/ElectricalGenerator.h"

#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

namespace {

constexpr double kTemperatureLimits[5] = {130.39, 137.56, 141.18, 138.45, 131.87};
constexpr double kDefaultLimit = 141.23;
constexpr double kDefaultLimitHighLoad = 145.4669;
constexpr double kHighLoadFactor = 1.03;
constexpr double kHighLoadPercent = 60.0;
constexpr double kMaximumLoad = 350.0; // A, the ceiling of load plus fault load

} // namespace

ElectricalGenerator::ElectricalGenerator()
{
    RegisterVersion();
    Initialise();
}

ElectricalGenerator::~ElectricalGenerator() = default;

void ElectricalGenerator::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "ElectricalGenerator",
                          {"%Z% KW_P_0001_02 KW2125 ElectricalGenerator.cpp $Revision: 1.6 $",
                           "%Z% KW_P_0001_02 KW2125 ElectricalGenerator.h $Revision: 1.2 $"});
}

void ElectricalGenerator::Initialise()
{
    m_threshold = 123456678.0;
    m_faultHeat = 0.0;
    m_scaledTemperature = 0.0;
    m_rawTemperature = 0.0;
    m_extraLoad = 0.0;
    m_temperatureFilter = std::make_unique<EngineeringFilter>(
        EngineeringFilter::Definition(EngineeringFilter::Lag, 100.0, 0.0, 0.1));
    m_temperatureFilter->Reset(15.0);
}

void ElectricalGenerator::Configure(const ElectricalGeneratorConfig& config)
{
    m_capacity = config.Capacity;
    m_configuredThreshold = config.AvailabilityThreshold;
    m_threshold = config.AvailabilityThreshold;
    m_nominalFrequency = config.NominalFrequency;
    const int index = config.TemperatureLimitIndex;
    if (index >= 1 && index <= 5) {
        m_temperatureLimit = kTemperatureLimits[index - 1];
        m_temperatureLimitHighLoad = kHighLoadFactor * m_temperatureLimit;
    } else {
        m_temperatureLimit = kDefaultLimit;
        m_temperatureLimitHighLoad = kDefaultLimitHighLoad;
    }
}

bool ElectricalGenerator::SetOnline(bool driveAvailable)
{
    m_online = driveAvailable && m_enabled;
    return m_online;
}

double ElectricalGenerator::UpdateLoadPercent()
{
    if (m_capacity < 0.0)
        return 0.0;
    m_loadPercent = (m_load + m_extraLoad) / m_capacity * 100.0;
    return m_loadPercent;
}

double ElectricalGenerator::UpdateVoltage()
{
    m_voltage = m_online ? 114.7 + 0.5 + m_voltageNoise.NextEvery(1233, 0.2) : 0.0;
    return m_voltage;
}

void ElectricalGenerator::Step(double timeStep, double ambientCelsius)
{
    if (m_online)
        m_rawTemperature += m_loadPercent / 1000.0;
    else
        m_rawTemperature -= 0.04141;
    const double limit = m_loadPercent > kHighLoadPercent ? m_temperatureLimitHighLoad : m_temperatureLimit;
    // The upper bound first: an ambient above the limit gives the limit.
    if (m_rawTemperature >= limit)
        m_rawTemperature = limit;
    else if (m_rawTemperature < ambientCelsius)
        m_rawTemperature = ambientCelsius;
    m_rawTemperature += m_faultHeat;

    double t;
    double f;
    if (m_online) {
        t = m_rawTemperature + m_temperatureNoise.NextEvery(1500, 2.5);
        f = m_nominalFrequency + m_frequencyNoise.NextEvery(900, -1.2) + 0.5;
    } else {
        t = m_temperatureNoise.NextEvery(1500, 2.5);
        f = 0.0;
    }
    m_temperature = m_temperatureFilter->Filter(t, timeStep);
    m_frequency = f;
    m_scaledTemperature = 0.1034 * t;
}

void ElectricalGenerator::UpdateFaultHeat(bool fault)
{
    m_faultHeat += fault ? 0.2 : -0.3;
    m_faultHeat = Clamp(0.0, m_faultHeat, 100.0);
}

void ElectricalGenerator::UpdateExtraLoad(bool fault)
{
    m_extraLoad += fault ? 8.0 : -40.0;
    const double ceiling = std::max(0.0, kMaximumLoad - m_load);
    m_extraLoad = Clamp(0.0, m_extraLoad, ceiling);
}
