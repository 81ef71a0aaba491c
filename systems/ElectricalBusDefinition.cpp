// The static bus and load definitions of the electrical network and the record tables built from
// them at initialisation.
#include "systems/ElectricModel.h"

#include "core/KWP0001_02_InitMessage.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// One row per bus. The block name goes into the ElectricalBus configuration, while the record gets
// its names from elecbus::kNames.
struct BusDefinition
{
    const char* blockName;
    std::int32_t type;
    double capacity; // A
};

// Initialise uses the row number as the bus number, so the rows must stay in the order of the bus
// enumeration.
constexpr BusDefinition kBuses[ElectricModel::kBusCount] = {
    {"ELEX_BUS_AC_1", ElectricalBus::Ac115, 100.0},
    {"ELEX_BUS_AC_2", ElectricalBus::Ac115, 100.0},
    {"ELEX_BUS_DC_1", ElectricalBus::Dc28, 100.0},
    {"ELEX_BUS_DC_2", ElectricalBus::Dc28, 100.0},
    {"ELEX_BUS_AC_ESSENTIAL", ElectricalBus::Ac115, 100.0},
    {"ELEX_BUS_AC_ESS_SHED", ElectricalBus::Ac115, 50.0},
    {"ELEX_BUS_DC_ESSENTIAL", ElectricalBus::Dc28, 100.0},
    {"ELEX_BUS_DC_ESS_SHED", ElectricalBus::Dc28, 50.0},
    {"ELEX_BUS_DC_BAT_BUS", ElectricalBus::Dc28, 100.0},
    {"ELEX_BUS_DC_APU_BUS", ElectricalBus::Dc28, 150.0},
};

// The padding entries matter to the search: they make load 0 appear on AC 1 and AC 2 with 0 A, so
// load 0 gets these two as its primary and alternate bus, and the load 0 entries of the later rows
// are not reached.
struct LoadEntry
{
    int load;
    double current; // A
};

// Each bus's list of 76 entries {load, current}; the entries not given are load 0 with 0 A.
struct BusLoads
{
    LoadEntry entries[ElectricModel::kLoadCount];
};

// clang-format off
constexpr BusLoads kBusLoads[ElectricModel::kBusCount] = {
    {{{1, 4}, {17, 4}, {25, 3}, {13, 2}, {28, 2}, {37, 5}, {39, 3}, {41, 2}, {54, 4}, {61, 7}, {64, 3},
      {66, 7}, {34, 3}, {70, 1}}},
    {{{2, 4}, {5, 4}, {26, 5}, {14, 2}, {32, 4}, {38, 6}, {40, 6}, {42, 4}, {44, 2}, {46, 8}, {58, 5},
      {55, 8}, {62, 7}, {65, 3}, {67, 7}, {35, 5}, {49, 7}, {51, 6}, {53, 7}, {47, 2}, {71, 1}}},
    {{{1, 4}, {7, 4}, {54, 3}, {60, 2}, {63, 2}, {72, 2}, {74, 2}}},
    {{{2, 4}, {8, 3}, {55, 5}, {46, 3}, {58, 4}, {73, 2}}},
    {{{3, 4}, {4, 4}, {9, 3}, {27, 3}, {44, 6}, {48, 5}, {50, 5}, {52, 4}, {68, 5}, {1, 4}}},
    {{{2, 2}, {55, 9}, {46, 7}, {4, 6}, {69, 4}}},
    {{{6, 4}, {41, 5}, {9, 4}}},
    {{{0, 2}, {0, 4}, {0, 2}}},
    {{{0, 7}, {0, 7}}},
    {{{0, 2}, {0, 4}, {0, 2}}},
};
// clang-format on

// The current of the load in the bus's list, or a negative value when the bus does not hold it.
double FindLoad(int bus, int load)
{
    // The first match wins. A padding entry can give 0 A as a valid answer, which is why absence
    // is signalled by a negative value: load 1 gives 4 on AC 1 and -1 on AC 2.
    for (const LoadEntry& e : kBusLoads[bus].entries) {
        if (e.load == load)
            return e.current;
    }
    return -1.0;
}

} // namespace

void ElectricModel::WriteBusNames()
{
    for (int b = 0; b < kBusCount; ++b) {
        ElectricalBusRecord& entry = m_record->aircraftState.electricalBuses[b];
        // Clearing first and copying one byte less than the field keeps the name terminated and
        // removes the rest of an older one.
        std::memset(entry.name, 0, sizeof entry.name);
        std::strncpy(entry.name, elecbus::kNames[b], sizeof entry.name - 1);
        entry.number = b;
    }
    // UpdateBusLoads adds these to AC 1 and AC 2 on top of the load table.
    m_ac1ExtraLoad = 9.6;
    m_ac2ExtraLoad = 9.1;
}

void ElectricModel::FillLoadTable()
{
    for (int n = 0; n < kLoadCount; ++n) {
        ElectricalLoadRecord& entry = m_record->aircraftState.electricalLoads[n];
        std::int32_t primary = -1;
        double primaryCurrent = 0.0;
        std::int32_t alternate = -1;
        double alternateCurrent = 0.0;
        // Buses are searched in number order: the first that holds the load becomes its primary,
        // the second its alternate, and the search ends there. Load 55 is listed on AC 2 with 8 A,
        // DC 2 with 5 A and the AC essential shed bus with 9 A, so it gets AC 2 and DC 2 and the 9
        // A is not used. Reordering the buses would therefore change the supply of loads.
        for (int b = 0; b < kBusCount && alternate < 0; ++b) {
            const double current = FindLoad(b, n);
            if (current < 0.0)
                continue;
            if (primary < 0) {
                primary = b;
                primaryCurrent = current;
            } else {
                alternate = b;
                alternateCurrent = current;
            }
        }
        // A load on no list, such as load 10, keeps -1 for both buses; UpdateBusLoads checks for
        // that before it indexes the bus table.
        entry.primaryBus = primary;
        entry.primaryCurrent = primaryCurrent;
        entry.alternateBus = alternate;
        entry.alternateCurrent = alternateCurrent;
    }
}

// Serves the constructor and Bind alike, so it resets state as well as building it. Without a
// record the generators, buses and batteries are still configured, but no table is written.
void ElectricModel::Initialise()
{
    m_startupMessage = std::make_unique<KWP0001_02_InitMessage>(m_record, kMessageSlot);
    m_startupMessage->SetIdentity("ElectricModel", "Version 4.0", "After Malfs Added");
    if (m_record) {
        WriteBusNames();
        FillLoadTable();
    }

    // The row number is the Generator enumerator, so the last row belongs to EmerGen.
    constexpr ElectricalGeneratorConfig kGenerators[kGeneratorCount] = {{350.0, 360.0, 400.0, 1},
                                                                        {350.0, 360.0, 400.0, 2},
                                                                        {350.0, 360.0, 400.0, 3},
                                                                        {100.0, 360.0, 400.0, 4}};
    for (int g = 0; g < kGeneratorCount; ++g)
        m_generators[g].Configure(kGenerators[g]);
    m_generators[Gen1].SetEnabled(true);
    m_generators[Gen2].SetEnabled(true);

    for (int b = 0; b < kBusCount; ++b) {
        ElectricalBusConfig config;
        config.BusId = b;
        config.BusType = kBuses[b].type;
        config.Capacity = kBuses[b].capacity;
        std::strncpy(config.Name, kBuses[b].blockName, sizeof config.Name - 1);
        m_buses[b].Configure(config);
    }
    // A shed latch or feed choice from an earlier binding must not carry over to the new one.
    m_emergencyGeneratorRunning = false;
    m_acEssShedLatch = false;
    m_acEssFromAc1 = false;
    m_acEssFromAc2 = false;
    m_dcEssShedLatch = false;
    m_batteries[Bat1].SetHealth(0.8855);
    m_batteries[Bat2].SetHealth(1.1234);
    m_batteries[ApuBattery].SetHealth(1.000105);

    // Both pointers lead into the record itself, so the record must outlive their use. With a null
    // record they are left as they were, and Step returns before it reads the panel.
    if (m_record) {
        m_panelSwitches = m_record->panels.elecPanel.switches;
        m_panelLamps = &m_record->mcduFms.elecPanelLamps;
    }
    m_essTrOn = false;
    // Starting at zero skips the 0.25 s wait: if the AC essential bus is powered in the first
    // step, subtracting a positive time step already makes the delay negative and the essential TR
    // runs.
    m_essTrDelay = 0.0;
}
