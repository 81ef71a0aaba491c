/*
 * Runs three air-data computers on the shared simulation record. Update first settles power,
 * failures and the flash counters, then feeds each computer its pressures and baro setting, and at
 * the end writes the lamps and the inoperative states. Those steps depend on each other: the
 * computers need the power and failure flags, and the unit states need both lamps. Units 0 and 1
 * take their baro setting from the EFIS panels, unit 2 from the standby instrument.
 */
#include "systems/AirDataSystem.h"

#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

constexpr int kFlashBytes[3] = {7, 9, 11};
constexpr int kFirstLoad = 1;

} // namespace

AirDataSystem::AirDataSystem(GenericSimSharedMemory* record)
    : m_record(record), m_computers{KWP0001_02_AirDataComputer(record, 0),
                                    KWP0001_02_AirDataComputer(record, 1),
                                    KWP0001_02_AirDataComputer(record, 2)},
      m_inop(record)
{
    for (int n = 0; n < kComputerCount; ++n)
        m_loads[n].SetUp(record, kFirstLoad + n);
    for (int n = 0; n < kComputerCount; ++n) {
        m_flashMemory[n].SetBool(false);
        m_flashMemory[n].Remember();
    }
    DataDisplaySetUp page;
    page.PageId = kDebugPageId;
    page.SharedRecord = record;
    m_page.Initialise(page);
}

void AirDataSystem::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 KW-P-0001-02-7009:02 Ads.cpp $Revision: 1.5 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7009:01 AirDataSystem.h $Revision: 1.3 $"});
}

// Gives null for an index outside 0 to 2, so callers must check the result.
const KWP0001_02_AirDataComputer* AirDataSystem::GetComputer(int n) const
{
    return n >= 0 && n < kComputerCount ? &m_computers[n] : nullptr;
}

double AirDataSystem::EfisSettingToHpa(double setting)
{
    // Up to 1100 the setting is already in hPa. Anything larger is read as hundredths of an inch
    // of mercury, so 2992 means 29.92 inches.
    if (setting <= 1100.0)
        return setting;
    double hpa = setting / 100.0 * Units::kPascalsPerInHgLegacy / 100.0;
    // A standard setting in inches must not read as a hair off standard.
    if (std::fabs(hpa - Units::kIsaSeaLevelPressureHpa) < 0.009)
        hpa += 0.01;
    return hpa;
}

double AirDataSystem::StandbySettingToHpa(int setting)
{
    // The whole number 1013 stands for the exact standard pressure with its fraction; 1014 simply
    // becomes 1014.0.
    return setting == 1013 ? Units::kIsaSeaLevelPressureHpa : static_cast<double>(setting);
}

void AirDataSystem::Update(double dt)
{
    if (!m_record)
        return;
    GenericSimSharedMemory& r = *m_record;
    // While frozen nothing moves on: counters, lamps and outputs keep their last values.
    if (r.requests.frozen)
        return;

    m_timeStep = dt;
    for (int n = 0; n < kComputerCount; ++n)
        m_supplied[n] = m_loads[n].UpdatePower();

    // The record has failure flags for the first two units only; the third gets none here.
    const bool failures[2] = {r.systemStatus.adrFailure1 != 0, r.systemStatus.adrFailure2 != 0};
    for (int n = 0; n < 2; ++n) {
        m_failed[n] = failures[n];
        m_lampA[n] = failures[n] && r.panels.adirsSwitches[n] != 0;
    }
    // Cleared on each update, so that only the flash below can light it.
    m_lampA[2] = false;
    for (int n = 0; n < kComputerCount; ++n) {
        m_flashMemory[n].SetBool(r.a320Cockpit.alternateLampTable[kFlashBytes[n]] != 0);
        // The count drops to 9 in the same update, and the lamp is lit while it is above 1. One
        // edge thus lights it for eight updates, whatever the time step.
        if (m_flashMemory[n].RisingEdge())
            m_flashCounter[n] = 10;
        // The floor stops the counter from running down without end.
        if (--m_flashCounter[n] < -100)
            m_flashCounter[n] = -100;
        // Asks for the state of the previous update, since the computers run further below.
        if (m_flashCounter[n] > 1 && !m_computers[n].IsSwitchedOff())
            m_lampA[n] = true;
    }

    for (int n = 0; n < kComputerCount; ++n) {
        m_staticPressure[n] = r.aircraftState.staticPressure;
        m_totalPressure[n] = r.aircraftState.totalPressure;
        m_totalTemperature[n] = r.aircraftState.totalAirTemperature;
    }

    const bool bus2Powered = r.aircraftState.electricalBuses[elecbus::Dc1].powered != 0;
    for (int n = 0; n < kComputerCount; ++n) {
        AirDataComputerInput in{};
        if (n < 2) {
            const double efis =
                m_inputCheck.Limit(r.panels.efisControls[n].baroSetting, EfisControlBlock::kBaroSettingRange,
                                   "EFIS baro setting", n);
            in.baroSetting = EfisSettingToHpa(efis);
        } else {
            const std::int32_t standby = r.panels.standbyBaroSetting;
            in.baroSetting = StandbySettingToHpa(standby);
        }
        in.staticPressure = m_staticPressure[n];
        in.totalPressure = m_totalPressure[n];
        in.totalTemperature = m_totalTemperature[n];
        in.timeStep = dt;
        in.supplied = m_supplied[n];
        in.switchOn = r.panels.adirsSwitches[n] != 0;
        in.failed = m_failed[n];
        m_computers[n].Update(in);

        m_loads[n].SetLoadOn(true);
        // The flashing needs the bus; the lamp for a switched-off unit does not. Read after the
        // computer's Update, so it shows this step's state.
        m_lampB[n] = (m_computers[n].IsLampFlashing() && bus2Powered) || !in.switchOn;
        // Two lamps per unit, side by side: unit 2 uses entries 4 and 5.
        r.mcduFms.overheadLamps[2 * n] = m_lampA[n] ? 1 : 0;
        r.mcduFms.overheadLamps[2 * n + 1] = m_lampB[n] ? 1 : 0;
        if (r.options.dataScreenPage == kDebugPageId)
            m_page.WriteText(0, "   AIR DATA SYS ");
    }

    {
        bool works[kComputerCount];
        // A unit works only with both lamps dark, a healthy bus and its IRS unit powered, so the
        // short flash counts as not working too.
        for (int n = 0; n < kComputerCount; ++n)
            works[n] = !m_lampB[n] && !m_lampA[n] && m_computers[n].GetBusHealth() &&
                       r.options.irsUnitPowered[n] != 0;
        m_inop.SetUnitStates(works[0], works[1], works[2], "ADR", kInopId);
    }
}
