/*
 * Runs the network step in a fixed order and answers range-checked queries about buses, generators
 * and batteries. A record, given to the constructor or to Bind, must be present before Step does
 * any work. Step feeds the AC buses first, then the DC buses that hang on them, then adds up the
 * loads and writes the results out. Several decisions use loads, battery modes or bus states left
 * by the previous step, so moving a call changes which values are one step old.
 */
#include "systems/ElectricModel.h"

#include "core/InopSystem.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

ElectricModel::ElectricModel() = default;

ElectricModel::ElectricModel(GenericSimSharedMemory* record) : m_record(record)
{
    Initialise();
    m_inop = std::make_unique<InopSystem>(record);
}

// Defined here, where InopSystem and the message class are complete types; the header only
// declares them, and their unique_ptr members could not be destroyed there.
ElectricModel::~ElectricModel() = default;

// Binding again repeats the whole initialisation and replaces the inoperative-systems object. The
// result is true even for a null record.
bool ElectricModel::Bind(GenericSimSharedMemory* record)
{
    m_record = record;
    Initialise();
    m_inop = std::make_unique<InopSystem>(record);
    return true;
}

void ElectricModel::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(
        registered, nullptr,
        {"%Z% KW-P-00001-02 KW-P-0001-02-7005 ElectricalModel.cpp $Revision: 1.6 $",
         "%Z% KW_P_0001_02_XXX KW-P-0001-02-7005 ElectricModel.h $Revision: 1.3 $",
         "%Z% KW_P_0001_02_XXX KW-P-0001-02-7005 ElectricModelOut.h $Revision: 1.10 $",
         "%Z% KW_P_0001_02_XXX KW-P-0001-02-7005 ElectricalBusDefinition.h $Revision: 1.17 $"});
}

void ElectricModel::Step(double timeStep)
{
    m_timeStep = timeStep;
    if (!m_record || m_record->requests.frozen)
        return;
    Lamp(42) = m_record->requests.panelRequest4;
    // The distribution code sets these latches but does not clear them. Clearing them before it
    // runs lets both shed buses come back in this same step.
    if (m_record->requests.repositionPending) {
        m_acEssShedLatch = false;
        m_dcEssShedLatch = false;
    }
    ReadPanel();
    DistributeAc();
    DistributeDc();
    UpdatePanelLamps();
    UpdateBusLoads();
    WriteBusTable();
    WriteDisplayOutputs();
    const double ambient = m_record->aircraftState.staticAirTemperatureCelsius;
    for (ElectricalGenerator& g : m_generators)
        g.Step(timeStep, ambient);
    // Equal sources include two dead buses, as -1 equals -1. The flag is set after the loads were
    // added up, so AC 1 drops its extra load in the next step.
    m_galleyShed = m_buses[Ac1].GetSource() == m_buses[Ac2].GetSource() && m_inFlight;
    if (m_inFlight)
        UpdateInoperativeSystems();
    UpdateMalfunctions();
}

std::int32_t ElectricModel::GetBusSource(int bus) const
{
    // NoSource is also the answer for a valid bus that has no source, so a caller cannot tell the
    // two apart.
    return bus >= 0 && bus < kBusCount ? m_buses[bus].GetSource() : NoSource;
}

bool ElectricModel::IsBusPowered(int bus) const
{
    return bus >= 0 && bus < kBusCount && m_buses[bus].IsPowered();
}

double ElectricModel::GetBusLoad(int bus) const
{
    return bus >= 0 && bus < kBusCount ? m_buses[bus].GetLoad() : 0.0;
}

double ElectricModel::GetBusVoltage(int bus) const
{
    return bus >= 0 && bus < kBusCount ? m_buses[bus].GetVoltage() : 0.0;
}

// Not const like its neighbours, since it calls UpdateLoadPercent on the generator.
double ElectricModel::GetGeneratorLoadPercent(int generator)
{
    return generator >= 0 && generator < kGeneratorCount ? m_generators[generator].UpdateLoadPercent() : 0.0;
}

double ElectricModel::GetGeneratorTemperature(int generator) const
{
    return generator >= 0 && generator < kGeneratorCount ? m_generators[generator].GetTemperature() : 0.0;
}

double ElectricModel::GetGeneratorFrequency(int generator) const
{
    return generator >= 0 && generator < kGeneratorCount ? m_generators[generator].GetFrequency() : 0.0;
}

double ElectricModel::GetBatteryVoltage(int battery) const
{
    return battery >= 0 && battery < kBatteryCount ? m_batteries[battery].GetVoltage() : 0.0;
}

double ElectricModel::GetBatteryTemperature(int battery) const
{
    return battery >= 0 && battery < kBatteryCount ? m_batteries[battery].GetTemperature() : 0.0;
}

double ElectricModel::GetBatteryCurrent(int battery) const
{
    return battery >= 0 && battery < kBatteryCount ? m_batteries[battery].GetCurrent() : 0.0;
}

std::int32_t ElectricModel::GetBatteryMode(int battery) const
{
    return battery >= 0 && battery < kBatteryCount ? m_batteries[battery].GetMode() : BatteryModel::Off;
}
