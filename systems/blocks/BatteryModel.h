#pragma once
// One aircraft battery (28 V class): its voltage falls while it supplies a load and recovers on
// charge, with a charge demand latched below the low voltage and released above the full voltage,
// a lagged charge current and a slowly lagged temperature. A health factor 1.0 .. 1.03 scales
// voltage, charge and temperature.

#include "systems/blocks/KWRandom.h"

#include <cstdint>
#include <memory>

class EngineeringFilter;

struct BatteryConfig
{
    double LowVoltage = 23.0;
    double SecondVoltage = 25.0; // kept, not used
    double FullVoltage = 25.6;
    double FourthValue = 13.0; // kept, not used
    double ClampHigh = 35.0;
    double ClampLow = -5.0;
    double ChargeStepLimit = 1.0 / 300.0;
};

struct BatteryStepInput
{
    double AmbientTemperature = 0.0; // deg C
    double TimeStep = 0.0;           // s
    double Unused = 0.0;
    std::int32_t Mode = 2; // 0 charge, 1 discharge, 2 off
};

class BatteryModel
{
public:
    enum Mode : std::int32_t
    {
        Charge = 0,
        Discharge = 1,
        Off = 2
    };

    BatteryModel();
    ~BatteryModel();
    BatteryModel(const BatteryModel&) = delete;
    BatteryModel& operator=(const BatteryModel&) = delete;

    void Configure(const BatteryConfig& config);
    void Reset();
    void Initialise();
    void SetHealth(double health);
    void SetVoltage(double volts) { m_voltage = volts; }
    void ResetVoltage() { m_voltage = m_config.FullVoltage; }
    void SetLoad(double amps) { m_load = amps; }
    void AddLoad(double amps) { m_load += amps; }
    double GetVoltage() const { return m_voltage; }
    double GetTemperature() const { return m_temperature; }
    bool IsCharging() const { return m_charging; }
    std::int32_t GetMode() const { return m_mode; }
    // Charging current is negative.
    double GetCurrent() const;
    double SelectChargeStep(double value);
    void Step(const BatteryStepInput& input);

    double GetHealth() const { return m_health; }
    double GetChargeDemand() const { return m_chargeDemand; }
    double GetChargeCurrent() const { return m_chargeCurrent; }
    bool IsChargeNeeded() const { return m_chargeNeeded; }

    static void RegisterVersion();

private:
    double m_voltage = 0.0;
    double m_chargeStep = 0.0;
    double m_stepLimit = 0.0;
    double m_stepLimitFifth = 0.0;
    double m_dischargeRate = 0.0;
    double m_dischargeRatePerAmp = 1.0 / 7200.0;
    double m_load = 0.0;
    BatteryConfig m_config;
    double m_temperature = 0.0;
    KWRandom m_spareNoise;
    KWRandom m_temperatureNoise;
    std::unique_ptr<EngineeringFilter> m_temperatureFilter;
    std::unique_ptr<EngineeringFilter> m_spareFilter;
    std::unique_ptr<EngineeringFilter> m_chargeFilter;
    bool m_charging = false;
    double m_chargeDemand = 0.0;
    double m_chargeCurrent = 0.0;
    double m_health = 1.0;
    double m_dischargeRateBase = 1.0 / 1800.0;
    bool m_chargeNeeded = false;
    std::int32_t m_mode = Off;
};
