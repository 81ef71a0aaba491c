// The electrical network on a zeroed record: what its construction writes, and its step driven
// through the record (panel switches, engine and APU drives, gear, malfunctions) as table cases of
// the source priorities, the essential buses, the DC side, the lamps, the contactor bits and the
// inoperative entries.
#include "ElectricNetworkFixture.h"

#include "core/InopSystem.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Step counts below are times at 60 steps a second: 15 steps are 0.25 s, 30 are half a second and
// 60 are one second.
constexpr double kDt = 1.0 / 60.0;
using EM = ElectricModel;

// One row of the load table as the record should hold it. A bus of -1 means that side has no bus,
// and its current is then 0.
struct ExpectedLoad
{
    int primary;
    double primaryCurrent;
    int alternate;
    double alternateCurrent;
};

// The load table the construction must give: load n at index n.
ExpectedLoad ExpectedLoadTable(int n)
{
    // Rows read {load, {primary bus, amps, alternate bus, amps}}. Load 46, {1, 8, 3, 3}, draws 8 A
    // from bus 1 (AC_2), or 3 A from bus 3 (DC_2) when AC_2 is unpowered.
    constexpr struct
    {
        int load;
        ExpectedLoad e;
    } listed[] = {
        {0, {0, 0, 1, 0}},   {1, {0, 4, 2, 4}},   {2, {1, 4, 3, 4}},   {3, {4, 4, -1, 0}},
        {4, {4, 4, 5, 6}},   {5, {1, 4, -1, 0}},  {6, {6, 4, -1, 0}},  {7, {2, 4, -1, 0}},
        {8, {3, 3, -1, 0}},  {9, {4, 3, 6, 4}},   {13, {0, 2, -1, 0}}, {14, {1, 2, -1, 0}},
        {17, {0, 4, -1, 0}}, {25, {0, 3, -1, 0}}, {26, {1, 5, -1, 0}}, {27, {4, 3, -1, 0}},
        {28, {0, 2, -1, 0}}, {32, {1, 4, -1, 0}}, {34, {0, 3, -1, 0}}, {35, {1, 5, -1, 0}},
        {37, {0, 5, -1, 0}}, {38, {1, 6, -1, 0}}, {39, {0, 3, -1, 0}}, {40, {1, 6, -1, 0}},
        {41, {0, 2, 6, 5}},  {42, {1, 4, -1, 0}}, {44, {1, 2, 4, 6}},  {46, {1, 8, 3, 3}},
        {47, {1, 2, -1, 0}}, {48, {4, 5, -1, 0}}, {49, {1, 7, -1, 0}}, {50, {4, 5, -1, 0}},
        {51, {1, 6, -1, 0}}, {52, {4, 4, -1, 0}}, {53, {1, 7, -1, 0}}, {54, {0, 4, 2, 3}},
        {55, {1, 8, 3, 5}},  {58, {1, 5, 3, 4}},  {60, {2, 2, -1, 0}}, {61, {0, 7, -1, 0}},
        {62, {1, 7, -1, 0}}, {63, {2, 2, -1, 0}}, {64, {0, 3, -1, 0}}, {65, {1, 3, -1, 0}},
        {66, {0, 7, -1, 0}}, {67, {1, 7, -1, 0}}, {68, {4, 5, -1, 0}}, {69, {5, 4, -1, 0}},
        {70, {0, 1, -1, 0}}, {71, {1, 1, -1, 0}}, {72, {2, 2, -1, 0}}, {73, {3, 2, -1, 0}},
        {74, {2, 2, -1, 0}},
    };
    for (const auto& l : listed) {
        if (l.load == n)
            return l.e;
    }
    // A load not listed, such as 10, must have no bus on either side. The construction test
    // therefore also catches an entry written at a wrong index.
    return {-1, 0, -1, 0};
}

// Each test gets its own record and a model built on it. A test writes inputs into the record,
// calls Run, then reads results from the model's getters and from the record, which should agree.
class ElectricNetwork : public ::testing::Test
{
protected:
    ElectricNetwork()
    {
        // Both lists start as zero bytes, whatever the record's own construction leaves there, so
        // an entry found later was written by the model.
        std::memset(static_cast<void*>(&r().systemStatus.inoperativeSystems), 0,
                    sizeof r().systemStatus.inoperativeSystems);
        std::memset(static_cast<void*>(&r().systemStatus.statusTexts), 0,
                    sizeof r().systemStatus.statusTexts);
        OnGround(true);
        model = BuildElectricNetwork(record.get());
    }

    GenericSimSharedMemory& r() { return *record; }
    // Returns a reference, so tests set a switch by assigning to it.
    std::uint8_t& Sw(int n) { return r().panels.elecPanel.switches[n]; }
    // Takes the panel's lamp number, not an array index. A number below kFirstLamp would read
    // before the array.
    std::uint8_t Lamp(int n) { return r().mcduFms.elecPanelLamps.lamps[n - ElecPanelLampBlock::kFirstLamp]; }
    const ElectricalBusRecord& Bus(int b) { return r().aircraftState.electricalBuses[b]; }
    // Sets the ground flag and both wheel flags together, so the model never sees a mixed state
    // whichever of them it reads.
    void OnGround(bool on)
    {
        r().aircraftState.onGround = on;
        r().aircraftState.weightOnWheels1 = on;
        r().aircraftState.weightOnWheels2 = on;
    }
    // The normal panel: batteries, drives, generators and the bus tie on.
    void NormalPanel()
    {
        // SwExtA is on as well, but the buses stay off external power until a test also sets
        // groundPowerAvailable. Switches not listed here keep their value, so call this first and
        // make a test's own changes after it.
        for (int n : {EM::SwBat1, EM::SwBat2, EM::SwApuBat, EM::SwBusTie, EM::SwIdg1, EM::SwIdg2, EM::SwGen1,
                      EM::SwGen2, EM::SwApuGen, EM::SwExtA})
            Sw(n) = 1;
    }
    void Engines(bool e1, bool e2)
    {
        r().aircraftState.engine1N1Above17 = e1;
        r().aircraftState.engine2N1Above17 = e2;
    }
    // Some effects need several steps to pass from one bus to the next, so the number of steps is
    // part of what a test checks.
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            model->Step(kDt);
    }
    // Searches the whole list, because the position of an entry is not fixed. An id of 0 would
    // match any cleared entry.
    bool Listed(int id)
    {
        for (const InoperativeSystemEntry& e : r().systemStatus.inoperativeSystems.entries)
            if (e.systemId == id)
                return true;
        return false;
    }

    // Declared before the model, so it is constructed first and destroyed last; the model works on
    // this memory for its whole life.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<ElectricModel> model;
};

TEST_F(ElectricNetwork, construction_writes_the_bus_names_numbers_and_the_whole_load_table)
{
    const char* names[] = {"AC_1",        "AC_2",   "DC_1",        "DC_2",       "AC_ESS",
                           "AC_ESS_SHED", "DC_ESS", "DC_ESS_SHED", "DC_BAT_BUS", "APU_BAT_BUS"};
    // The index is the bus number used throughout: 0 is AC_1 and 9 is APU_BAT_BUS. The names array
    // must have an entry for each of the kBusCount buses.
    for (int b = 0; b < EM::kBusCount; ++b) {
        EXPECT_STREQ(Bus(b).name, names[b]);
        EXPECT_EQ(Bus(b).number, b);
        EXPECT_EQ(Bus(b).powered, 0); // left to others
    }
    for (int n = 0; n < EM::kLoadCount; ++n) {
        SCOPED_TRACE(n);
        const ElectricalLoadRecord& load = r().aircraftState.electricalLoads[n];
        const ExpectedLoad e = ExpectedLoadTable(n);
        EXPECT_EQ(load.primaryBus, e.primary);
        EXPECT_EQ(load.primaryCurrent, e.primaryCurrent);
        EXPECT_EQ(load.alternateBus, e.alternate);
        EXPECT_EQ(load.alternateCurrent, e.alternateCurrent);
        // No step has run yet, and the draw flags are worked out only in a step.
        EXPECT_EQ(load.drawFromPrimary, 0);
        EXPECT_EQ(load.drawFromAlternate, 0);
    }
    EXPECT_DOUBLE_EQ(model->GetBatteryVoltage(EM::Bat1), 25.6);
    EXPECT_NEAR(model->GetBatteryVoltage(EM::Bat2), 26.368, 1e-9);
    EXPECT_NEAR(model->GetBatteryVoltage(EM::ApuBattery), 25.602688, 1e-9);
    const IdentitySlot& slot = r().identities.slots[EM::kMessageSlot];
    EXPECT_STREQ(slot.name, "ElectricModel");
    EXPECT_STREQ(slot.version, "Version 4.0");
    EXPECT_STREQ(slot.description, "After Malfs Added");
}

TEST_F(ElectricNetwork, the_load_interfaces_read_their_buses_from_the_table)
{
    // Load 46: AC 2, else DC 2; load 10 is on no bus; load numbers outside 0..75 are unpowered.
    KWP0001_02_ElectricalInterface dmc(record.get(), 46);
    KWP0001_02_ElectricalInterface none(record.get(), 10);
    KWP0001_02_ElectricalInterface below(record.get(), -1);
    KWP0001_02_ElectricalInterface above(record.get(), 76);
    // The range is given in full because the helper stops at bus 8 by default, which would leave
    // out bus 9.
    SetBusesPowered(r(), true, 0, 9);
    r().aircraftState.electricalBuses[1].powered = 0;
    // AC 2 is off but DC 2 is still on, so load 46 is powered through its alternate bus. With both
    // off, the next check must fail.
    EXPECT_TRUE(dmc.UpdatePower());
    r().aircraftState.electricalBuses[3].powered = 0;
    EXPECT_FALSE(dmc.UpdatePower());
    // All ten buses are powered again, so the three refusals below come from the load numbers and
    // not from a dead network.
    SetBusesPowered(r(), true, 0, 9);
    EXPECT_FALSE(none.UpdatePower());
    EXPECT_FALSE(below.UpdatePower());
    EXPECT_FALSE(above.UpdatePower());
}

TEST_F(ElectricNetwork, getters_refuse_numbers_outside_their_ranges)
{
    // The network is brought up first and shown to give non-zero values. Otherwise a zero for a
    // bad number could just be the value of an idle network.
    NormalPanel();
    Engines(true, true);
    Run(3);
    ASSERT_TRUE(model->IsBusPowered(EM::Ac1));
    EXPECT_EQ(model->GetBusSource(EM::Ac1), EM::Gen1Source);
    EXPECT_GT(model->GetBusLoad(EM::Ac1), 0.0);
    EXPECT_GT(model->GetGeneratorFrequency(EM::Gen1), 0.0);
    // The upper values here and in the next two loops, 10, 4 and 3, are the first numbers past the
    // buses, generators and batteries. A bad bus number gives -1 as its source, while the numeric
    // getters give 0.
    for (int bad : {-1, 10, 1000}) {
        EXPECT_EQ(model->GetBusSource(bad), -1);
        EXPECT_FALSE(model->IsBusPowered(bad));
        EXPECT_EQ(model->GetBusLoad(bad), 0.0);
    }
    for (int bad : {-1, 4}) {
        EXPECT_EQ(model->GetGeneratorLoadPercent(bad), 0.0);
        EXPECT_EQ(model->GetGeneratorTemperature(bad), 0.0);
        EXPECT_EQ(model->GetGeneratorFrequency(bad), 0.0);
    }
    for (int bad : {-1, 3}) {
        EXPECT_EQ(model->GetBatteryVoltage(bad), 0.0);
        EXPECT_EQ(model->GetBatteryTemperature(bad), 0.0);
        EXPECT_EQ(model->GetBatteryCurrent(bad), 0.0);
    }
}

// Each row sets the available sources and gives the source expected on AC 1 and AC 2 after a set
// number of steps. Rows that differ only in steps show that a source arrives late.
TEST_F(ElectricNetwork, the_main_ac_buses_take_their_sources_by_priority_and_over_the_bus_tie)
{
    const struct
    {
        const char* name;
        bool gen1, gen2, apu, groundPower, busTie;
        // External power is not there after one step but is after three. GEN 2 reaches AC 1 over
        // the tie only on the second step; with the tie open it has not arrived even after five.
        int steps;
        int ac1, ac2;
    } cases[] = {
        {"both generators", true, true, false, false, true, 1, EM::Gen1Source, EM::Gen2Source},
        {"GEN 1 lost, APU generator", false, true, true, false, true, 1, EM::ApuGenSource, EM::Gen2Source},
        {"APU generator alone", false, false, true, false, true, 1, EM::ApuGenSource, EM::ApuGenSource},
        {"APU before external power", false, false, true, true, true, 3, EM::ApuGenSource, EM::ApuGenSource},
        {"external power, first step", false, false, false, true, true, 1, EM::NoSource, EM::NoSource},
        {"external power A", false, false, false, true, true, 3, EM::ExtASource, EM::ExtASource},
        {"GEN 2 alone, first step", false, true, false, false, true, 1, EM::NoSource, EM::Gen2Source},
        {"GEN 2 alone, over the tie", false, true, false, false, true, 2, EM::Gen2Source, EM::Gen2Source},
        {"GEN 2 alone, tie open", false, true, false, false, false, 5, EM::NoSource, EM::Gen2Source},
        {"GEN 1 alone, over the tie", true, false, false, false, true, 2, EM::Gen1Source, EM::Gen1Source},
        {"nothing", false, false, false, false, true, 3, EM::NoSource, EM::NoSource},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model drops timers and latches left by the previous case. The record is the same
        // one, so its inputs have to be set again for every row.
        model = BuildElectricNetwork(record.get());
        // Construction leaves the powered bytes alone, so those of the previous case have to be
        // cleared here.
        SetBusesPowered(r(), false, 0, 9);
        NormalPanel();
        // Must follow NormalPanel, which switches the tie on.
        Sw(EM::SwBusTie) = c.busTie;
        Engines(c.gen1, c.gen2);
        r().aircraftState.apuGeneratorDrive = c.apu;
        r().requests.groundPowerAvailable = c.groundPower;
        Run(c.steps);
        EXPECT_EQ(model->GetBusSource(EM::Ac1), c.ac1);
        EXPECT_EQ(model->GetBusSource(EM::Ac2), c.ac2);
        // For the main AC buses, having a source and being powered are the same thing. This does
        // not hold for DC_BAT, as the DC test shows.
        EXPECT_EQ(model->IsBusPowered(EM::Ac1), c.ac1 != EM::NoSource);
        EXPECT_EQ(Bus(EM::Ac1).source, c.ac1);
        EXPECT_EQ(Bus(EM::Ac2).powered, c.ac2 != EM::NoSource ? 1 : 0);
        // A bus on external power gives its load to no generator.
        if (c.ac1 == EM::ExtASource) {
            EXPECT_EQ(model->GetGeneratorLoadPercent(EM::Gen1), 0.0);
            EXPECT_EQ(model->GetGeneratorLoadPercent(EM::ApuGen), 0.0);
            EXPECT_EQ(Lamp(37), 1); // EXT PWR A on
        }
    }
}

// The source of AC ESS is the generator behind the bus that feeds it, so Gen2Source here means fed
// from AC 2. The two acEssFedBy flags in the record name the feeding bus itself.
TEST_F(ElectricNetwork, the_ac_essential_bus_follows_ac1_then_ac2_with_its_feed_switch)
{
    const struct
    {
        const char* name;
        bool gen1, gen2, feed;
        bool powered;
        int source;
        bool fromAc1, fromAc2;
    } cases[] = {
        {"from AC 1", true, true, false, true, EM::Gen1Source, true, false},
        {"from AC 2 with the feed switch", false, true, true, true, EM::Gen2Source, false, true},
        {"not from AC 2 without it", false, true, false, false, EM::NoSource, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = BuildElectricNetwork(record.get());
        NormalPanel();
        // With the tie closed, AC 1 would take GEN 2 when GEN 1 is lost and AC ESS would stay on
        // AC 1. Opening it makes AC 1 go dead, so that the feed switch decides.
        Sw(EM::SwBusTie) = 0;
        Sw(EM::SwAcEssFeed) = c.feed;
        Engines(c.gen1, c.gen2);
        Run(3);
        EXPECT_EQ(model->IsBusPowered(EM::AcEss), c.powered);
        EXPECT_EQ(model->GetBusSource(EM::AcEss), c.source);
        // AC_ESS_SHED follows AC_ESS as long as the overload latch is not set.
        EXPECT_EQ(model->IsBusPowered(EM::AcEssShed), c.powered);
        EXPECT_EQ(r().aircraftState.acEssFedByAc1, c.fromAc1);
        EXPECT_EQ(r().aircraftState.acEssFedByAc2, c.fromAc2);
    }
}

TEST_F(ElectricNetwork, the_essential_tr_runs_only_after_a_quarter_second_of_ac_essential_power)
{
    NormalPanel();
    Run(1); // unpowered: the delay is set
    Engines(true, true);
    // 14 steps are 0.233 s, just short of the delay. The two steps that follow make 0.267 s, so
    // the TR has come on by then.
    Run(14);
    EXPECT_TRUE(model->IsBusPowered(EM::AcEss));
    EXPECT_FALSE(model->GetEssTr().TrOn);
    EXPECT_EQ(r().aircraftState.trOutputs[2].on, 0);
    Run(2);
    EXPECT_TRUE(model->GetEssTr().TrOn);
    EXPECT_EQ(model->GetEssTr().TrVoltage, 28.0);
    EXPECT_EQ(model->GetEssTr().TrSource, EM::Gen1Source);
    // The bus takes up the TR's output a step later. The source is the telling check, since the
    // batteries could power DC ESS too; GEN 1 shows that the power comes through the TR.
    Run(1);
    EXPECT_TRUE(model->IsBusPowered(EM::DcEss));
    EXPECT_EQ(model->GetBusSource(EM::DcEss), EM::Gen1Source);
}

TEST_F(ElectricNetwork, an_ac_essential_load_above_56_amps_sheds_its_shed_bus_until_a_reposition)
{
    NormalPanel();
    Engines(true, true);
    Run(5);
    ASSERT_TRUE(model->IsBusPowered(EM::AcEssShed));
    ElectricalLoadRecord& heavy = r().aircraftState.electricalLoads[3]; // on AC_ESS
    // Raises the load from 4 A to 30 A in the record. The model reads the currents again in each
    // step, so the change counts without rebuilding anything.
    heavy.primaryCurrent = 30.0;
    Run(1); // the load is summed at the end of the step
    EXPECT_GT(model->GetBusLoad(EM::AcEss), 56.0);
    EXPECT_TRUE(model->IsBusPowered(EM::AcEssShed));
    // Shedding takes three steps: the first sums the load above 56 A, the second sets the latch
    // from that sum, and the third drops the shed bus.
    Run(1); // the latch is taken
    EXPECT_TRUE(model->IsAcEssShedLatched());
    Run(1);
    EXPECT_FALSE(model->IsBusPowered(EM::AcEssShed));
    heavy.primaryCurrent = 4.0;
    // A full second at the normal load does not bring the bus back, which shows that the latch
    // holds and the load is not simply compared again.
    Run(60);
    EXPECT_FALSE(model->IsBusPowered(EM::AcEssShed));
    // The reposition request clears the latch and restores the bus within the same step.
    r().requests.repositionPending = 1;
    Run(1);
    EXPECT_TRUE(model->IsBusPowered(EM::AcEssShed));
    EXPECT_FALSE(model->IsAcEssShedLatched());
}

TEST_F(ElectricNetwork, the_dc_side_and_batteries_by_configuration)
{
    const struct
    {
        const char* name;
        bool inFlight, gens;
        int steps;
        // Power and source are separate columns because DC_BAT in flight on batteries keeps
        // BothBatSource while unpowered. Test IsBusPowered for power on this bus, not its source.
        bool dcBatPowered;
        int dcBatSource;
        bool dcEssPowered;
        int dcEssSource;
        int batteryMode;
        // The whole word is compared, so a change to any contactor bit fails the row. Between the
        // two battery rows only 0x0018 differs: those bits are set on the ground, where DC_BAT is
        // powered, and clear in flight.
        std::uint16_t contactors;
        int dcBatBusBattery;
    } cases[] = {
        {"generators, on the ground", false, true, 30, true, EM::Gen1Source, true, EM::Gen1Source,
         BatteryModel::Charge, 0x0A61, 0},
        {"batteries, on the ground", false, false, 3, true, EM::BothBatSource, true, EM::BothBatSource,
         BatteryModel::Discharge, 0x0198, 0},
        {"batteries, in flight", true, false, 3, false, EM::BothBatSource, true, EM::BothBatSource,
         BatteryModel::Discharge, 0x0180, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = BuildElectricNetwork(record.get());
        OnGround(!c.inFlight);
        NormalPanel();
        // NormalPanel switches the APU battery on, so this has to come after it. Off, it must show
        // mode Off and 0 V in every row.
        Sw(EM::SwApuBat) = 0;
        Engines(c.gens, c.gens);
        // The generator row runs 30 steps so that the 0.25 s delay of the essential TR has passed
        // and DC ESS is on GEN 1. The battery rows need only three.
        Run(c.steps);
        EXPECT_EQ(model->IsBusPowered(EM::DcBat), c.dcBatPowered);
        EXPECT_EQ(model->GetBusSource(EM::DcBat), c.dcBatSource);
        EXPECT_EQ(model->IsBusPowered(EM::DcEss), c.dcEssPowered);
        EXPECT_EQ(model->GetBusSource(EM::DcEss), c.dcEssSource);
        EXPECT_EQ(model->GetBatteryMode(EM::Bat1), c.batteryMode);
        EXPECT_EQ(model->GetBatteryMode(EM::Bat2), c.batteryMode);
        EXPECT_EQ(model->GetBatteryMode(EM::ApuBattery), BatteryModel::Off); // its switch is off
        EXPECT_EQ(r().aircraftState.contactorWord, c.contactors);
        EXPECT_EQ(r().aircraftState.dcBatBusBattery, c.dcBatBusBattery);
        EXPECT_EQ(r().aircraftState.batteryOutputs[0].voltage, 0.0); // APU battery switched off
        // In batteryOutputs the APU battery comes first, so index 1 is BAT 1.
        EXPECT_EQ(r().aircraftState.batteryOutputs[1].voltage, model->GetBatteryVoltage(EM::Bat1));
    }
}

// With no engine running, only the batteries are left. The bus names them as its source, and the
// inverter flag tells this feed from the others. On the ground the bus can stay dead with the
// batteries on, as the feed switch test shows.
TEST_F(ElectricNetwork, in_flight_on_batteries_the_ac_essential_bus_takes_the_static_inverter)
{
    OnGround(false);
    NormalPanel();
    Run(4);
    EXPECT_TRUE(model->IsBusPowered(EM::AcEss));
    EXPECT_EQ(model->GetBusSource(EM::AcEss), EM::BothBatSource);
    EXPECT_EQ(r().aircraftState.acEssOnStaticInverter, 1);
    EXPECT_EQ(Lamp(22), 0); // AC ESS FEED fault: the bus is powered
}

TEST_F(ElectricNetwork, batteries_feeding_the_essential_buses_carry_their_loads)
{
    OnGround(false);
    NormalPanel();
    Run(10);
    ASSERT_EQ(model->GetBusSource(EM::DcBat), EM::BothBatSource);
    // Half of each battery-fed bus goes to each battery; the battery bus counts the currents the
    // buses before it gave them in the step.
    double before = 0.0;
    // Adds up the buses numbered below DC_BAT, counting only those fed by both batteries. This
    // relies on DC_BAT having a higher number than the buses it sums up.
    for (int bus = EM::Ac1; bus < EM::DcBat; ++bus)
        before += model->GetBusSource(bus) == EM::BothBatSource ? model->GetBusLoad(bus) : 0.0;
    // More than 6.9 A, three times the 2.3 A that DC_BAT carries by itself, so the sums below are
    // not checked on a nearly empty network.
    EXPECT_GT(before, 2.3 * 3);
    EXPECT_NEAR(model->GetBusLoad(EM::DcBat), 2.3 + before, 1e-9);
    // The sum enters once directly and once through DC_BAT. If it were 20 A, DC_BAT would carry
    // 22.3 A and each battery (20 + 22.3) / 2 = 21.15 A.
    EXPECT_NEAR(model->GetBatteryCurrent(EM::Bat1), (before + model->GetBusLoad(EM::DcBat)) / 2.0, 1e-9);
    EXPECT_NEAR(model->GetBatteryCurrent(EM::Bat1), model->GetBatteryCurrent(EM::Bat2), 1e-9);
}

TEST_F(ElectricNetwork, the_draw_flags_follow_the_bus_table_of_the_previous_step)
{
    SetBusesPowered(r(), false, 0, 9);
    r().aircraftState.electricalBuses[3].powered = 1; // DC 2 alone
    // One step only: the draw flags are taken from the bytes set by hand above, before this step's
    // own bus results can count.
    Run(1);
    const ElectricalLoadRecord* loads = r().aircraftState.electricalLoads;
    EXPECT_EQ(loads[46].drawFromPrimary, 0);
    EXPECT_EQ(loads[46].drawFromAlternate, 1);
    EXPECT_EQ(loads[8].drawFromPrimary, 1);
    EXPECT_EQ(loads[10].drawFromPrimary, 0);
    EXPECT_EQ(loads[10].drawFromAlternate, 0);
    EXPECT_EQ(loads[1].drawFromPrimary + loads[1].drawFromAlternate, 0);
    // DC 2 carried 2.3 + 15 A and the currents drawn from it: loads 2, 8, 46, 55, 58, 73 (alternates
    // where the primary is unpowered).
    EXPECT_NEAR(model->GetBusLoad(EM::Dc2), 2.3 + 15.0 + 4 + 3 + 3 + 5 + 4 + 2, 1e-9);
}

TEST_F(ElectricNetwork, the_lamps_by_power_and_light_test)
{
    // DC_ESS unpowered: dark even in the light test.
    r().annunciatorLightTest = 1;
    // No switch is on and no engine runs, so DC_ESS has no source.
    Run(2);
    for (int n = 12; n <= 39; ++n)
        EXPECT_EQ(Lamp(n), 0) << n;
    EXPECT_EQ(r().mcduFms.emerElecLampA, 0);

    // Powered, light test: all lit.
    NormalPanel();
    Engines(true, true);
    // Half a second, so that DC_ESS has settled on its TR before the lamps are read.
    Run(30);
    // The range stops at 39 because the lamps above it are written elsewhere: 40 by CopyLampTest,
    // and 42 follows the freeze indication.
    for (int n = 12; n <= 39; ++n)
        EXPECT_EQ(Lamp(n), 1) << n;
    EXPECT_EQ(r().mcduFms.emerElecLampA, 1);
    EXPECT_EQ(r().mcduFms.emerElecLampD, 1);

    // Powered, no test: the switch and fault lamps.
    r().annunciatorLightTest = 0;
    Sw(EM::SwBat2) = 0;
    Sw(EM::SwIdg1) = 0; // GEN 1 drive disconnected: AC 1 takes GEN 2 over the tie
    // Two steps, as AC 1 gets GEN 2 over the tie only in the second one.
    Run(2);
    EXPECT_EQ(Lamp(13), 0); // BAT 1 on
    EXPECT_EQ(Lamp(15), 1); // BAT 2 off
    EXPECT_EQ(Lamp(12), 0); // battery faults stay dark
    EXPECT_EQ(Lamp(27), 1); // IDG 1 disconnected
    EXPECT_EQ(Lamp(26), 0);
    EXPECT_EQ(Lamp(33), 0); // GEN 2 line on
    EXPECT_EQ(Lamp(32), 0);
    EXPECT_EQ(Lamp(31), 0);
    // Only the drive was switched off. SwGen1 is still on, so the missing generator shows as a
    // fault.
    EXPECT_EQ(Lamp(30), 1); // GEN 1 off line with its switch on
    EXPECT_EQ(Lamp(25), 0); // bus tie on
    EXPECT_EQ(Lamp(23), 0);
    EXPECT_EQ(r().mcduFms.emerElecLampA, 0);
    EXPECT_EQ(r().aircraftState.idgOutputs[0].disconnected, 1);
    // Index 1 is BAT 2 in this block, while batteryOutputs in the aircraft state has BAT 1 at
    // index 1. The block holds floats, so the model's double is narrowed before comparing.
    EXPECT_FLOAT_EQ(r().mcduFms.elecPanelLamps.batteryVoltage[1],
                    static_cast<float>(model->GetBatteryVoltage(EM::Bat2)));
}

TEST_F(ElectricNetwork, a_frozen_step_changes_nothing_and_the_freeze_lamp_follows_the_indication)
{
    // The request is present during the whole freeze, yet lamp 42 stays dark: a frozen step does
    // not write the lamps either.
    r().requests.panelRequest4 = 1;
    r().requests.frozen = 1;
    NormalPanel();
    Engines(true, true);
    Run(5);
    EXPECT_EQ(Lamp(42), 0);
    EXPECT_EQ(Bus(EM::Ac1).powered, 0);
    EXPECT_FALSE(model->IsBusPowered(EM::Ac1));
    r().requests.frozen = 0;
    // The inputs set during the freeze take effect in the first step after it, for the record as
    // well as the model.
    Run(1);
    EXPECT_EQ(Lamp(42), 1);
    EXPECT_EQ(Bus(EM::Ac1).powered, 1);
    EXPECT_NEAR(Bus(EM::Ac1).voltage, 115.0, 1e-9);
}

TEST_F(ElectricNetwork, the_inoperative_entries_change_only_in_flight)
{
    NormalPanel();
    Engines(true, true);
    Sw(EM::SwIdg1) = 0;
    // GEN 1 is already lost here, so the empty list comes from being on the ground and not from a
    // fault still on its way.
    Run(3);
    EXPECT_FALSE(Listed(EM::kInopGen1)); // on the ground nothing is listed
    OnGround(false);
    Run(1);
    EXPECT_TRUE(Listed(EM::kInopGen1));
    EXPECT_FALSE(Listed(EM::kInopGen2));
    OnGround(true);
    Sw(EM::SwIdg1) = 1;
    Run(3);
    // On the ground entries are neither added nor removed. GEN 1 is back, but its entry goes only
    // at the next flight step, checked further down.
    EXPECT_TRUE(Listed(EM::kInopGen1)); // kept after landing

    // A latched APU TR fault: the TR stays off for the run, listed only in flight.
    r().systemStatus.malfunctions21[SystemStatusArea::kApuTrMalfunction - 21].active = 1;
    Run(1);
    r().systemStatus.malfunctions21[SystemStatusArea::kApuTrMalfunction - 21].active = 0;
    Run(3);
    // The malfunction was active for one step and has been clear for three, so the fault is held
    // by the model and not by the input.
    EXPECT_TRUE(model->IsApuTruFailed());
    EXPECT_EQ(r().aircraftState.trOutputs[3].on, 0);
    EXPECT_FALSE(Listed(EM::kInopApuTru));
    OnGround(false);
    Run(1);
    EXPECT_TRUE(Listed(EM::kInopApuTru));
    EXPECT_FALSE(Listed(EM::kInopGen1)); // GEN 1 back on line
    const StatusTextEntry& text = r().systemStatus.statusTexts[0];
    EXPECT_STREQ(text.text, "APU TRU ... 5000VU");
    EXPECT_STREQ(text.shortText, "3PU3");
    // The key is the id of the inoperative entry, which ties the text to it.
    EXPECT_EQ(text.key, EM::kInopApuTru);
    // Both main buses on one source in flight: the galley is shed.
    Engines(true, false);
    Run(3);
    EXPECT_TRUE(Listed(EM::kInopPartGalley));
    EXPECT_EQ(r().aircraftState.galleyShedFlag, 1);
}

TEST_F(ElectricNetwork, the_generator_overload_ramps_its_load_by_8_amps_a_step)
{
    NormalPanel();
    Engines(true, true);
    Sw(EM::SwGalley2) = 1; // galley 2 on: the overload is not inhibited
    Run(3);
    const double before = model->GetGeneratorLoadPercent(EM::Gen2);
    r().systemStatus.malfunctions[SystemStatusArea::kGen2OverloadMalfunction].active = 1;
    Run(5);
    // Five steps of 8 A are 40 A, and with 350 A as full load that is 11.4 %. One step is 2.3 %,
    // so the tolerance of 0.5 would catch a step too many or too few.
    EXPECT_NEAR(model->GetGeneratorLoadPercent(EM::Gen2) - before, 5 * 8.0 / 350.0 * 100.0, 0.5);
    r().systemStatus.malfunctions[SystemStatusArea::kGen2OverloadMalfunction].active = 0;
    // The added load goes away in one step; it does not ramp down.
    Run(1);
    EXPECT_NEAR(model->GetGeneratorLoadPercent(EM::Gen2), before, 0.5);
    // GEN 2's output is unsound above 99.9 % load.
    EXPECT_EQ(r().aircraftState.generatorOutputs[EM::Gen2].ok, 1);
}

} // namespace

namespace {

// These calls act at once, without a step, on whatever the record holds at that moment.
TEST_F(ElectricNetwork, the_operations_outside_the_step_work_on_the_record)
{
    NormalPanel();
    Sw(EM::SwBusTie) = 0;
    Engines(false, true); // GEN 2 alone, tie open: AC 1 unpowered
    Run(3);
    ASSERT_EQ(Bus(EM::Ac1).source, EM::NoSource);
    // The model has no source for AC 1, but the record now says it is powered. WriteRecordSources
    // goes by the record's byte and gives the bus the first available generator, here GEN 2.
    r().aircraftState.electricalBuses[EM::Ac1].powered = 1;
    model->WriteRecordSources();
    EXPECT_EQ(Bus(EM::Ac1).source, EM::Gen2Source); // first available of 0, 2, 1, 3, 4
    EXPECT_EQ(Bus(EM::Dc1).source, EM::Gen2Source);
    EXPECT_EQ(Bus(EM::AcEss).source, EM::NoSource); // unpowered in the record
    // Setting the byte is enough to give AC ESS a source on the next call, although the feed
    // switch is off and the step had left the bus dead.
    r().aircraftState.electricalBuses[EM::AcEss].powered = 1;
    model->WriteRecordSources();
    EXPECT_EQ(Bus(EM::AcEss).source, EM::Gen2Source); // AC 1's

    Sw(3) = 1;
    // Switch 3 selects between two lamps: on lights 18, off lights 19.
    model->UpdateAc1Galley();
    EXPECT_EQ(Lamp(18), 1);
    EXPECT_EQ(Lamp(19), 0);
    Sw(3) = 0;
    model->UpdateAc1Galley();
    EXPECT_EQ(Lamp(19), 1);
    r().annunciatorLightTest = 1;
    model->CopyLampTest();
    EXPECT_EQ(Lamp(40), 1);
}

} // namespace

namespace {

// Uses no fixture, because the fixture's model has its record from construction on.
TEST(ElectricNetworkBind, a_model_built_without_a_record_writes_nothing_until_it_is_bound)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    ElectricModel model;
    model.Step(kDt); // no record: nothing to do
    // The value-initialized record holds 0 here, so the 1 read after Bind can only have been
    // written by Bind.
    EXPECT_EQ(record->aircraftState.electricalLoads[46].primaryBus, 0);
    // Bind does the writing that construction with a record does: the load table, the bus names
    // and the battery start values checked below.
    EXPECT_TRUE(model.Bind(record.get()));
    EXPECT_EQ(record->aircraftState.electricalLoads[46].primaryBus, 1);
    EXPECT_EQ(record->aircraftState.electricalLoads[46].alternateBus, 3);
    EXPECT_STREQ(record->aircraftState.electricalBuses[9].name, "APU_BAT_BUS");
    EXPECT_NEAR(model.GetBatteryVoltage(ElectricModel::Bat2), 26.368, 1e-9);
}

} // namespace
