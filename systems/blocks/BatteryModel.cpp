#include "systems/blocks/BatteryModel.h"

#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

#include <algorithm>

namespace {

std::unique_ptr<EngineeringFilter> MakeFilter(std::int32_t type, double t1, double t2, double reset)
{
    auto f = std::make_unique<EngineeringFilter>(EngineeringFilter::Definition(type, t1, t2, 0.1));
    f->Reset(reset);
    return f;
}

} // namespace

BatteryModel::BatteryModel()
{
    Reset();
    RegisterVersion();
    Initialise();
}

BatteryModel::~BatteryModel() = default;

void BatteryModel::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Battery Model Class ",
                          {"%Z% KW_P_0001_02 KW2085:01 BatteryModel.cpp $Revision: 1.4 $",
                           "%Z% KW_P_0001_02 KW2085:02 BatteryModel.h $Revision: 1.3 $"});
}

void BatteryModel::Configure(const BatteryConfig& config)
{
    m_config = config;
    Reset();
}

void BatteryModel::Reset()
{
    m_voltage = m_config.FullVoltage;
    m_dischargeRate = 0.0;
    m_stepLimit = m_config.ChargeStepLimit;
    m_stepLimitFifth = m_config.ChargeStepLimit / 5.0;
    m_dischargeRatePerAmp = 1.0 / 7200.0;
    m_chargeDemand = 0.0;
    m_health = 1.0;
    m_dischargeRateBase = 1.0 / 1800.0;
    m_chargeNeeded = false;
}

void BatteryModel::Initialise()
{
    m_temperatureFilter = MakeFilter(EngineeringFilter::Lag, 1000.0, 0.0, 15.0);
    m_spareFilter = MakeFilter(EngineeringFilter::LeadLag, 1.0, 1.0, 0.0);
    m_chargeFilter = MakeFilter(EngineeringFilter::Lag, 1.0, 0.0, 0.0);
    m_load = 0.0;
}

void BatteryModel::SetHealth(double health)
{
    m_health = Clamp(1.0, health, 1.03);
    m_voltage *= m_health;
}

double BatteryModel::GetCurrent() const
{
    switch (m_mode) {
    case Charge:
        return -m_chargeCurrent;
    case Discharge:
        return m_load;
    default:
        return 0.0;
    }
}

double BatteryModel::SelectChargeStep(double value)
{
    if (value <= 15.0)
        m_chargeStep = value * m_stepLimit / 5.0;
    else if (m_voltage >= 15.0)
        m_chargeStep = m_stepLimit;
    else
        m_chargeStep = m_stepLimitFifth;
    return m_chargeStep;
}

void BatteryModel::Step(const BatteryStepInput& input)
{
    m_mode = input.Mode;
    const double dt = input.TimeStep;
    double current = 0.0;
    if (m_mode == Charge) {
        if (m_voltage < m_config.LowVoltage)
            m_chargeNeeded = true;
        else if (m_voltage > m_config.FullVoltage)
            m_chargeNeeded = false;
        m_chargeDemand = m_chargeNeeded ? (m_config.FullVoltage - m_voltage) * 10.0 + 3.0 * m_health : 0.0;
        const double gap = Clamp(0.0, m_config.FullVoltage - m_voltage, m_config.ChargeStepLimit);
        m_chargeCurrent = m_chargeFilter->Filter(gap < m_chargeDemand ? m_chargeDemand : gap, dt);
        m_voltage += 0.001 * m_chargeCurrent * dt * m_health;
        m_charging = m_chargeCurrent > 0.1;
        current = m_chargeCurrent;
    } else if (m_mode == Discharge) {
        m_dischargeRate = m_load * m_dischargeRatePerAmp + m_dischargeRateBase;
        m_voltage -= m_dischargeRate * dt;
        m_charging = false;
        m_chargeCurrent = 0.0;
        current = m_load;
        m_chargeFilter->Reset(45.0 * m_health);
    } else {
        m_charging = false;
        m_chargeCurrent = 0.0;
    }
    const double a = Clamp(m_config.ClampLow, input.AmbientTemperature, m_config.ClampHigh);
    const double b = Clamp(m_config.ClampLow, current, m_config.ClampHigh);
    m_temperature =
        m_temperatureFilter->Filter(m_temperatureNoise.NextEvery(720, 2.0) + b + a, dt) * m_health;
}
