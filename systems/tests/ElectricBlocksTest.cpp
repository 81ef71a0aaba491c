// The electrical blocks with the numbers of their definitions: the random source's fraction table
// and draw schedule, the bus voltage drop, the generator's temperature ceilings and the battery's
// health, discharge and charge latch.
#include "systems/blocks/BatteryModel.h"
#include "systems/blocks/ElectricalBus.h"
#include "systems/blocks/ElectricalGenerator.h"
#include "systems/blocks/KWRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Draws from a script, then repeats its last value.
class ScriptedSource : public KWRandomSource
{
public:
    // The script needs at least one value, because the last one is repeated once the script has
    // run out.
    explicit ScriptedSource(std::vector<int> draws) : m_draws(std::move(draws)) {}
    int Draw() override
    {
        const int r = m_draws[m_next < m_draws.size() ? m_next : m_draws.size() - 1];
        ++m_next;
        return r;
    }
    // Counts the draws made, including repeats of the last value, so a test can tell whether a
    // call drew at all.
    std::size_t Count() const { return m_next; }

private:
    std::vector<int> m_draws;
    std::size_t m_next = 0;
};

// Installs a source for the length of a scope and puts the previous one back. Declare it after the
// source it installs: it is then destroyed first, and the generator is never left pointing at a
// source that no longer exists.
struct ScopedSource
{
    explicit ScopedSource(KWRandomSource* s) : previous(KWRandom::SetSource(s)) {}
    ~ScopedSource() { KWRandom::SetSource(previous); }
    KWRandomSource* previous;
};

TEST(KWRandom, the_fraction_follows_the_integer_quotient_of_the_draw)
{
    // The quotients agree with 32767 / (r + 1) in integers, and the table index with the remainder
    // after division by 73. For r 442, 32767 / 443 is 73 and the index 0; for r 441, 32767 / 442
    // is 74 and the index 1. For r 0 the remainder of 32767 is 63. The value is simply r / 32767
    // and does not use the table.
    const struct
    {
        int r;
        double fraction;
        double value;
    } cases[] = {
        {0, 0.474, 0.0},                 // q 32767, index 63
        {32767, 0.05, 1.0},              // q 0
        {442, 0.05, 442 / 32767.0},      // q 73
        {447, 0.05, 447 / 32767.0},      // q 73
        {441, 0.951, 441 / 32767.0},     // q 74, index 1
        {16383, 0.951, 16383 / 32767.0}, // q 1
        {910, 0.991, 910 / 32767.0},     // q 35
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        ScriptedSource source({c.r});
        ScopedSource scoped(&source);
        KWRandom random;
        EXPECT_DOUBLE_EQ(random.Next(), c.fraction);
        EXPECT_DOUBLE_EQ(random.GetValue(), c.value);
    }
}

TEST(KWRandom, next_every_holds_its_draw_for_n_calls)
{
    ScriptedSource source({32767, 16383});
    ScopedSource scoped(&source);
    KWRandom every3;
    // Until the first draw the held value is 0. The third call draws 32767, which is a value of 1,
    // and scales it by 2.
    EXPECT_EQ(every3.NextEvery(3, 2.0), 0.0);
    EXPECT_EQ(every3.NextEvery(3, 2.0), 0.0);
    EXPECT_EQ(every3.NextEvery(3, 2.0), 2.0); // the third call draws 32767
    EXPECT_EQ(source.Count(), 1u);
    EXPECT_EQ(every3.NextEvery(3, 2.0), 2.0); // held
    EXPECT_EQ(every3.NextEvery(3, 2.0), 2.0);
    EXPECT_DOUBLE_EQ(every3.NextEvery(3, 2.0), 2.0 * 16383 / 32767.0);
    EXPECT_EQ(source.Count(), 2u);

    KWRandom always;
    // An interval of 0 draws on each call: the count goes from 2 to 4, with the script repeating
    // its last value.
    always.NextEvery(0, 1.0);
    always.NextEvery(0, 1.0);
    EXPECT_EQ(source.Count(), 4u);

    KWRandom never;
    // A negative interval never draws, so the value stays 0. Multiplied by -1.2 it becomes -0.0,
    // which compares equal to 0.0.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(never.NextEvery(-1, -1.2), -0.0);
    EXPECT_EQ(source.Count(), 4u);
}

TEST(KWRandom, the_toggles_change_state_only_past_their_strict_thresholds)
{
    // 0.474, 0.991, 0.474, 0.05: kept false, set, kept, cleared.
    ScriptedSource source({0, 910, 0, 32767});
    ScopedSource scoped(&source);
    KWRandom random;
    // The middle fraction 0.474 keeps whichever state is present: false here, and true two calls
    // later. Only 0.991 sets the state and only 0.05 clears it.
    EXPECT_FALSE(random.Toggle());
    EXPECT_TRUE(random.Toggle());
    EXPECT_TRUE(random.Toggle());
    EXPECT_FALSE(random.Toggle());
    // The script is used up, so its last draw is repeated.
    EXPECT_EQ(random.ToggleOne(), 1.0); // 0.05 again: false gives 1.0
}

TEST(KWRandom, the_default_source_repeats_its_sequence_in_range)
{
    // The default source is shared between generators, so it is reset here to be independent of
    // draws made earlier.
    KWRandom::ResetDefaultSource();
    KWRandom a;
    std::vector<double> first;
    for (int i = 0; i < 200; ++i) {
        a.Next();
        first.push_back(a.GetValue());
        EXPECT_GE(a.GetValue(), 0.0);
        EXPECT_LE(a.GetValue(), 1.0);
    }
    // Without this reset the second generator would carry on from the draw where the first one
    // stopped.
    KWRandom::ResetDefaultSource();
    KWRandom b;
    for (int i = 0; i < 200; ++i) {
        b.Next();
        EXPECT_EQ(b.GetValue(), first[i]);
    }
}

// The capacity is the current that counts as full load, so with the default of 100 a load in
// amperes is also its percentage.
ElectricalBusConfig BusConfig(std::int32_t type, double capacity = 100.0)
{
    ElectricalBusConfig c;
    c.BusId = 3;
    c.BusType = type;
    c.Capacity = capacity;
    std::strcpy(c.Name, "ELEX_BUS_DC_2");
    return c;
}

TEST(ElectricalBus, the_voltage_drop_of_one_update_lowers_the_next)
{
    ElectricalBus ac(BusConfig(ElectricalBus::Ac115));
    // The load has to be set before the first powered update, which still gives the full 115 V but
    // works out the drop for the next one. At 50 A that drop is 1.5 V, so the second update gives
    // 113.5 V.
    ac.SetLoad(50.0);
    ac.SetPowered(true);
    EXPECT_DOUBLE_EQ(ac.GetVoltage(), 115.0);
    ac.SetPowered(true);
    EXPECT_DOUBLE_EQ(ac.GetVoltage(), 113.5);
    ac.SetLoad(500.0);
    for (int i = 0; i < 20; ++i) {
        ac.SetPowered(true);
        EXPECT_GE(ac.GetVoltage(), 115.0 - 3.45); // the drop never exceeds 3 % of 115 V
        // The first update after the load change still uses the drop from 50 A, which is why 113.5
        // V is allowed as the upper bound.
        EXPECT_LE(ac.GetVoltage(), 113.5);
    }
    ac.SetPowered(false);
    EXPECT_EQ(ac.GetVoltage(), 0.0);

    ElectricalBus unloaded(BusConfig(ElectricalBus::Ac115));
    unloaded.SetPowered(true);
    unloaded.SetPowered(true);
    // Even without load 0.2 % is lost: 115 × 0.998 = 114.77, and for the 28 V bus below 28 × 0.998
    // = 27.944.
    EXPECT_NEAR(unloaded.GetVoltage(), 114.77, 1e-9);

    ElectricalBus dc(BusConfig(ElectricalBus::Dc28));
    dc.SetPowered(true);
    EXPECT_DOUBLE_EQ(dc.GetVoltage(), 28.0);
    dc.SetPowered(true);
    EXPECT_NEAR(dc.GetVoltage(), 27.944, 1e-9);
    EXPECT_STREQ(dc.GetName(), "ELEX_BUS_DC_2");
    EXPECT_EQ(dc.GetSource(), -1);
}

TEST(ElectricalBus, an_external_bus_gives_its_supply_and_slots_outside_the_range_are_ignored)
{
    ElectricalBus ext(BusConfig(ElectricalBus::External));
    ext.SetExternalVoltage(26.5);
    ext.SetLoad(90.0);
    ext.SetPowered(true);
    ext.SetPowered(true);
    // Neither the load of 90 A nor the second update lowers an external supply.
    EXPECT_EQ(ext.GetVoltage(), 26.5);

    ElectricalBus bus(BusConfig(ElectricalBus::Dc28, 50.0));
    EXPECT_EQ(bus.SumLoads(), 0.0);
    // Slots run from 0 to 75, so 76 and -1 are the first numbers outside on either side.
    bus.ConnectLoad(76);
    bus.ConnectLoad(-1);
    EXPECT_FALSE(bus.IsLoadConnected(76));
    EXPECT_FALSE(bus.IsLoadConnected(-1));
    const double a = 10.0;
    const double b = 2.5;
    // Slot 0 is bound but never connected, so its 10 A must not enter the sum. Only slot 75
    // counts: SumLoads gives 2.5 / 50 = 5 %, while GetLoad keeps the amperes.
    bus.BindLoadSlot(0, &a);
    bus.BindLoadSlot(75, &b);
    bus.ConnectLoad(75);
    EXPECT_DOUBLE_EQ(bus.SumLoads(), 5.0); // 2.5 A of 50 A
    EXPECT_EQ(bus.GetLoad(), 2.5);
}

ElectricalGeneratorConfig GenConfig(int limitIndex)
{
    // The first figure is the load that counts as 100 %: 175 of 350 gives 50 %.
    return {350.0, 360.0, 400.0, limitIndex};
}

TEST(ElectricalGenerator, the_raw_temperature_climbs_with_load_to_its_ceiling)
{
    ElectricalGenerator gen;
    gen.Configure(GenConfig(1));
    // The generator must be enabled before SetOnline can succeed.
    gen.SetEnabled(true);
    ASSERT_TRUE(gen.SetOnline(true));
    gen.SetLoad(175.0);
    EXPECT_DOUBLE_EQ(gen.UpdateLoadPercent(), 50.0);
    gen.Step(1.0 / 60.0, 20.0);
    EXPECT_DOUBLE_EQ(gen.GetRawTemperature(), 20.0); // held at ambient
    gen.Step(1.0 / 60.0, 20.0);
    EXPECT_NEAR(gen.GetRawTemperature(), 20.05, 1e-9);
    // The climb from 20 to 130.39 takes about 2208 steps at 0.05 each, so 3000 steps are enough to
    // reach the ceiling.
    for (int i = 0; i < 3000; ++i)
        gen.Step(1.0 / 60.0, 20.0);
    EXPECT_DOUBLE_EQ(gen.GetRawTemperature(), 130.39);
    // At 70 % the higher ceiling applies: 130.39 × 1.03 = 134.3017. The percentage is refreshed by
    // UpdateLoadPercent, so that call has to follow SetLoad.
    gen.SetLoad(245.0); // 70 %
    gen.UpdateLoadPercent();
    for (int i = 0; i < 200; ++i)
        gen.Step(1.0 / 60.0, 20.0);
    EXPECT_NEAR(gen.GetRawTemperature(), 134.3017, 1e-9);

    const struct
    {
        int index;
        double limit;
        // The higher ceiling is 3 % above the normal one. Indices 0 and 6 lie outside the table
        // and share a default pair, where 141.23 × 1.03 = 145.4669.
        double high;
    } limits[] = {{2, 137.56, 137.56 * 1.03}, {3, 141.18, 141.18 * 1.03}, {4, 138.45, 138.45 * 1.03},
                  {5, 131.87, 131.87 * 1.03}, {0, 141.23, 145.4669},      {6, 141.23, 145.4669}};
    for (const auto& l : limits) {
        gen.Configure(GenConfig(l.index));
        EXPECT_DOUBLE_EQ(gen.GetTemperatureLimit(), l.limit);
        EXPECT_DOUBLE_EQ(gen.GetTemperatureLimitHighLoad(), l.high);
    }
}

TEST(ElectricalGenerator, outputs_online_scatter_in_their_bands_and_vanish_offline)
{
    ElectricalGenerator gen;
    gen.Configure(GenConfig(2));
    gen.SetEnabled(true);
    gen.SetOnline(true);
    gen.SetLoad(100.0);
    gen.UpdateLoadPercent();
    // The outputs scatter, so many samples are taken; the first one outside its band ends the
    // test.
    for (int i = 0; i < 5000; ++i) {
        gen.Step(1.0 / 60.0, 15.0);
        const double v = gen.UpdateVoltage();
        ASSERT_GE(v, 115.2);
        ASSERT_LE(v, 115.4);
        ASSERT_GE(gen.GetFrequency(), 399.3);
        ASSERT_LE(gen.GetFrequency(), 400.5);
    }
    gen.SetEnabled(false);
    EXPECT_FALSE(gen.SetOnline(true)); // driven but disconnected
    gen.Step(1.0 / 60.0, 15.0);
    EXPECT_EQ(gen.UpdateVoltage(), 0.0);
    EXPECT_EQ(gen.GetFrequency(), 0.0);
}

TEST(ElectricalGenerator, fault_heat_and_extra_load_ramp_within_their_bounds)
{
    ElectricalGenerator gen;
    gen.Configure(GenConfig(1));
    gen.UpdateFaultHeat(false);
    EXPECT_EQ(gen.GetFaultHeat(), 0.0);
    for (int i = 0; i < 10; ++i)
        gen.UpdateFaultHeat(true);
    // Ten calls give 2.0, or 0.2 a call. The limit of 100 is therefore reached after 500 calls,
    // and the 1000 below run well into it.
    EXPECT_NEAR(gen.GetFaultHeat(), 2.0, 1e-9);
    for (int i = 0; i < 1000; ++i)
        gen.UpdateFaultHeat(true);
    EXPECT_EQ(gen.GetFaultHeat(), 100.0);

    gen.SetLoad(340.0);
    gen.UpdateExtraLoad(true);
    // The first call adds 8. The second stops at 10, where 340 + 10 reaches the full load of 350.
    // When the condition ends, the extra load drops to 0 at once and does not ramp down.
    EXPECT_EQ(gen.GetExtraLoad(), 8.0);
    gen.UpdateExtraLoad(true);
    EXPECT_EQ(gen.GetExtraLoad(), 10.0);
    gen.UpdateExtraLoad(false);
    EXPECT_EQ(gen.GetExtraLoad(), 0.0);
}

TEST(BatteryModel, health_is_held_between_1_and_1_03_and_scales_the_voltage)
{
    const struct
    {
        double health;
        double held;
        // The voltage is 25.6 times the held health: 1.1234 is cut to 1.03 and gives 26.368 V.
        double volts;
    } cases[] = {{0.8855, 1.0, 25.6}, {1.1234, 1.03, 26.368}, {1.000105, 1.000105, 25.602688}};
    for (const auto& c : cases) {
        BatteryModel battery;
        battery.SetHealth(c.health);
        EXPECT_DOUBLE_EQ(battery.GetHealth(), c.held);
        EXPECT_NEAR(battery.GetVoltage(), c.volts, 1e-9);
    }
}

BatteryStepInput Input(int mode, double dt = 0.1)
{
    BatteryStepInput in;
    in.AmbientTemperature = 15.0;
    in.TimeStep = dt;
    in.Mode = mode;
    return in;
}

TEST(BatteryModel, discharge_lowers_the_voltage_and_a_charge_starts_from_45_amps)
{
    BatteryModel battery;
    battery.SetLoad(10.0);
    for (int i = 0; i < 10; ++i)
        battery.Step(Input(BatteryModel::Discharge));
    // Ten steps of 0.1 s make one second at 10 A, which costs about 0.0019 V.
    EXPECT_NEAR(25.6 - battery.GetVoltage(), 1.0 / 720.0 + 1.0 / 1800.0, 1e-9);
    EXPECT_EQ(battery.GetCurrent(), 10.0);
    EXPECT_FALSE(battery.IsCharging());

    // At 25.6 V less a little the demand is 0 and the gap tiny: the current decays from 45 A.
    battery.Step(Input(BatteryModel::Charge));
    // One step of 0.1 s removes a tenth of the distance to the demand of 0, so 45 A become 40.5 A.
    EXPECT_NEAR(battery.GetChargeCurrent(), 45.0 * 0.9, 0.01);
    // Discharge is reported as a positive current and charging as zero or negative.
    EXPECT_LE(battery.GetCurrent(), 0.0);
    // With a factor of 0.9 a step, 45 A fall below 0.1 A after about 58 steps, so 200 leave a wide
    // margin.
    for (int i = 0; i < 200; ++i)
        battery.Step(Input(BatteryModel::Charge));
    EXPECT_LT(battery.GetChargeCurrent(), 0.1);
    EXPECT_FALSE(battery.IsCharging());
    EXPECT_LE(battery.GetCurrent(), 0.0);
}

TEST(BatteryModel, a_low_battery_keeps_asking_for_charge_until_it_is_full)
{
    BatteryModel battery;
    battery.SetVoltage(22.9);
    battery.Step(Input(BatteryModel::Charge));
    EXPECT_TRUE(battery.IsChargeNeeded());
    // 2.7 V below 25.6 V gives 27, and the fixed 3 makes 30.
    EXPECT_NEAR(battery.GetChargeDemand(), (25.6 - 22.9) * 10.0 + 3.0, 1e-9);
    bool passed23 = false;
    // The step limit only ends the loop if the battery never fills.
    for (int i = 0; i < 200000 && battery.GetVoltage() <= 25.6; ++i) {
        battery.Step(Input(BatteryModel::Charge));
        if (battery.GetVoltage() > 23.5 && battery.GetVoltage() < 25.0) {
            // Records that the band between 23.5 and 25.0 V was really visited; otherwise the
            // checks inside it could be skipped unnoticed.
            passed23 = true;
            ASSERT_TRUE(battery.IsChargeNeeded());
            ASSERT_TRUE(battery.IsCharging());
        }
    }
    EXPECT_TRUE(passed23);
    // The request is updated during a step, so one more is needed after the voltage has passed
    // 25.6 V.
    battery.Step(Input(BatteryModel::Charge));
    EXPECT_FALSE(battery.IsChargeNeeded());
    EXPECT_GT(battery.GetVoltage(), 25.6);
}

TEST(BatteryModel, the_temperature_follows_ambient_and_current_with_bounded_scatter)
{
    BatteryModel battery;
    battery.SetLoad(100.0); // the current counts at most 35 A
    for (int i = 0; i < 200000; ++i)
        battery.Step(Input(BatteryModel::Discharge, 1.0));
    // Ambient 15 plus the current held at 35 gives a centre of 50. The scatter may carry the
    // result from 49.5 to 52.5, whereas the full 100 A would have led far beyond that.
    EXPECT_GE(battery.GetTemperature(), 15.0 + 35.0 - 0.5);
    EXPECT_LE(battery.GetTemperature(), 15.0 + 35.0 + 2.5);
}

} // namespace
