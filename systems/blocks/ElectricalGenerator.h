#pragma once
// One AC generator with its drive: enabled (drive connected) and online (driven and enabled), its
// load, output voltage and frequency with a little scatter, and a drive temperature that climbs with
// load up to a limit, rises under a fault and follows a slow lag.

#include "systems/blocks/KWRandom.h"

#include <cstdint>
#include <memory>

class EngineeringFilter;

struct ElectricalGeneratorConfig
{
    double Capacity = 0.0;                  // A
    double AvailabilityThreshold = 0.0;     // for IsAvailable
    double NominalFrequency = 0.0;          // Hz
    std::int32_t TemperatureLimitIndex = 0; // 1..5, else the default limit
};

class ElectricalGenerator
{
public:
    ElectricalGenerator();
    ~ElectricalGenerator();
    ElectricalGenerator(const ElectricalGenerator&) = delete;
    ElectricalGenerator& operator=(const ElectricalGenerator&) = delete;

    void Initialise();
    void Configure(const ElectricalGeneratorConfig& config);
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    void SetThreshold(double threshold) { m_threshold = threshold; }
    bool IsAvailable(double value) const { return value > m_threshold && m_enabled; }
    // Online while driven and enabled.
    bool SetOnline(bool driveAvailable);
    bool IsOnline() const { return m_online; }
    void SetLoad(double amps) { m_load = amps; }
    void AddLoad(double amps) { m_load += amps; }
    double GetLoad() const { return m_load; }
    double UpdateLoadPercent();
    double UpdateVoltage();
    void Step(double timeStep, double ambientCelsius);
    void UpdateFaultHeat(bool fault);
    void UpdateExtraLoad(bool fault);

    double GetTemperature() const { return m_temperature; }
    double GetFrequency() const { return m_frequency; }
    double GetScaledTemperature() const { return m_scaledTemperature; }
    double GetRawTemperature() const { return m_rawTemperature; }
    double GetLoadPercent() const { return m_loadPercent; }
    double GetVoltage() const { return m_voltage; }
    double GetFaultHeat() const { return m_faultHeat; }
    double GetExtraLoad() const { return m_extraLoad; }
    double GetTemperatureLimit() const { return m_temperatureLimit; }
    double GetTemperatureLimitHighLoad() const { return m_temperatureLimitHighLoad; }

    static void RegisterVersion();

private:
    double m_capacity = 0.0;
    double m_configuredThreshold = 0.0;
    double m_nominalFrequency = 0.0;
    bool m_enabled = false;
    double m_threshold = 0.0;
    double m_load = 0.0;
    double m_temperature = 0.0;
    double m_frequency = 0.0;
    std::unique_ptr<EngineeringFilter> m_temperatureFilter;
    KWRandom m_frequencyNoise;
    KWRandom m_temperatureNoise;
    KWRandom m_voltageNoise;
    bool m_online = false;
    double m_temperatureLimit = 141.23;
    double m_temperatureLimitHighLoad = 145.4669;
    double m_faultHeat = 0.0;
    double m_extraLoad = 0.0;
    double m_loadPercent = 0.0;
    double m_voltage = 0.0;
    double m_scaledTemperature = 0.0;
    double m_rawTemperature = 0.0;
};
