/*
 * Drives a FireSystem through a shared record: a test writes malfunctions, exhaust temperatures
 * and panel switches into it, steps the model, then reads back the fire flags and lamp bytes. The
 * model holds its timers and latches between steps, so elapsed time is simply the number of steps
 * times their length. Timed checks come in pairs, one just before and one just after a limit.
 * Tests that loop over cases call Initialise first, since the model and the record outlive a case.
 */
#include "systems/FireSystem.h"
#include "systems/Doors.h"
#include "systems/KWP0001_02_Lights.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

namespace {

// One 60 Hz frame. Seconds() multiplies by 60 on its own, so the two must change together.
constexpr double kDt = 1.0 / 60.0;

// The record comes from SensorTestRecord and the model keeps working on it through the raw pointer
// it was given. What a test writes through R() therefore reaches the model at its next step.
struct FireSystemTest : ::testing::Test, SensorTestRecord
{
    // The buses are powered before the model is built, so lamp checks do not fail for want of
    // panel power.
    FireSystemTest()
    {
        PowerBuses(true);
        fire = std::make_unique<FireSystem>(record.get());
    }
    void Steps(int n, double dt = kDt)
    {
        for (int i = 0; i < n; ++i)
            fire->Step(dt);
    }
    // The added 0.5 rounds to the nearest whole step, so a product that lands just under an
    // integer does not lose a frame. For example 3.4 s gives 204 steps and 0.2 s gives 12.
    void Seconds(double s) { Steps(static_cast<int>(s * 60.0 + 0.5)); }
    // Malfunction numbers are split over two arrays: 35 and up index malfunctions35 from 35, lower
    // ones index malfunctions21 from 21. A number below 21 would give a negative index, so n must
    // be at least 21.
    void SetMalfunction(int n, bool on)
    {
        if (n >= 35)
            R().systemStatus.malfunctions35[n - 35].active = on;
        else
            R().systemStatus.malfunctions21[n - 21].active = on;
    }
    // These accessors return references and pointers into the record, so a value read through them
    // after a step is the current one, not a copy.
    AutoflightInterfaceArea& Flags() { return R().autoflight; }
    std::uint8_t* EngineLamps() { return R().mcduFms.engineFireLamps; }
    std::uint8_t* ApuLamps() { return R().mcduFms.apuFireLamps; }
    std::uint8_t* CargoLamps() { return R().mcduFms.cargoSmokeLamps; }
    std::unique_ptr<FireSystem> fire;
};

TEST(FireConstruction, the_models_built_in_the_executive_order_show_no_fire_door_0_open_and_no_light_test)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    // The bytes are set to 1 first because a fresh record is already zero. Without this the checks
    // for 0 below would pass even if the constructors cleared nothing.
    record->autoflight.engineFire1 = 1;
    record->autoflight.engineFire2 = 1;
    record->autoflight.apuFire = 1;
    record->mcduFms.engineFireLamps[8] = 1;
    record->mcduFms.cargoSmokeLamps[0] = 1;
    auto electrics = BuildElectricNetwork(record.get());
    KWP0001_02_Lights lights(record.get());
    Doors doors(record.get());
    FireSystem fire(record.get());
    EXPECT_EQ(record->autoflight.engineFire1, 0);
    EXPECT_EQ(record->autoflight.engineFire2, 0);
    EXPECT_EQ(record->autoflight.apuFire, 0);
    EXPECT_EQ(record->mcduFms.engineFireLamps[8], 0);
    EXPECT_EQ(record->mcduFms.cargoSmokeLamps[0], 0);
    EXPECT_EQ(record->autoflight.doorFlags[0][0], 1);
    EXPECT_EQ(record->autoflight.doorFlags[0][1], 0);
    EXPECT_EQ(record->annunciatorLightTest, 0);
}

// The limit is strict: 901 raises the fire, exactly 900 never does, even after ten more seconds.
TEST_F(FireSystemTest, an_egt_above_900_is_detected_after_just_over_5_s)
{
    struct Case
    {
        double egt;
        bool fire;
    };
    for (const Case c : {Case{901.0, true}, Case{900.0, false}}) {
        SCOPED_TRACE(c.egt);
        // The first case ends with both fires burning, so the second one relies on Initialise to
        // drop them.
        fire->Initialise();
        R().aircraftState.engine1Egt = c.egt;
        R().aircraftState.engine2Egt = c.egt;
        // 299 steps are 4.98 s, still short of the delay; the three that follow bring the total to
        // 302 steps, or 5.03 s.
        Steps(299);
        EXPECT_EQ(Flags().engineFire1, 0);
        Steps(3);
        EXPECT_EQ(Flags().engineFire1, c.fire);
        EXPECT_EQ(Flags().engineFire2, c.fire);
        EXPECT_EQ(EngineLamps()[8], c.fire);
        EXPECT_EQ(EngineLamps()[10], c.fire);
        Steps(600);
        EXPECT_EQ(Flags().engineFire1, c.fire);
    }
}

TEST_F(FireSystemTest, engine_1_agent_held_for_3_6_s_early_puts_the_fire_out_once_for_a_held_malfunction)
{
    // The fire starts on the rising edge of the malfunction, which is why one step is enough to
    // raise it and why holding the malfunction later does not relight it.
    SetMalfunction(FireSystem::kEngine1FireMalfunction, true);
    fire->Step(kDt);
    ASSERT_EQ(Flags().engineFire1, 1);
    EXPECT_EQ(Flags().engineFire2, 0);
    R().panels.engineFirePanel[0] = 1;
    Seconds(3.4);
    EXPECT_EQ(Flags().engineFire1, 1);
    // Brings the press to 204 + 12 = 216 steps, or 3.6 s, which is enough while the fire is young.
    Seconds(0.2);
    EXPECT_EQ(Flags().engineFire1, 0);
    R().panels.engineFirePanel[0] = 0;
    // The malfunction is still held: no new rising edge, no new fire.
    Seconds(10.0);
    EXPECT_EQ(Flags().engineFire1, 0);
}

TEST_F(FireSystemTest, after_the_early_burn_time_the_agents_must_run_much_longer)
{
    struct Case
    {
        int engine;
        int malfunction;
        // The quantity builds at 2 per second of press, hence the division by 2 below: 16 needs 8
        // s for engine 1, 18 needs 9 s for engine 2.
        double late; // agent quantity needed after the early burn time
    };
    for (const Case c : {Case{0, FireSystem::kEngine1FireMalfunction, 16.0},
                         Case{1, FireSystem::kEngine2FireMalfunction, 18.0}}) {
        SCOPED_TRACE(c.engine);
        fire->Initialise();
        SetMalfunction(c.malfunction, true);
        fire->Step(kDt);
        // A reference, so the later checks see the byte change as the model steps.
        const std::uint8_t& flag = c.engine == 0 ? Flags().engineFire1 : Flags().engineFire2;
        ASSERT_EQ(flag, 1);
        // Lets the fire burn past the early period before the agent is pressed, which selects the
        // larger quantity.
        Seconds(6.0);
        R().panels.engineFirePanel[2 * c.engine] = 1;
        Seconds(c.late / 2.0 - 0.1);
        EXPECT_EQ(flag, 1);
        Seconds(0.2);
        EXPECT_EQ(flag, 0);
        // Past 10 s of press the agent shows discharged.
        Seconds(10.0 - c.late / 2.0 + 0.2);
        // The pressed agent's lamp is at 1 or 5. Lamps 3 and 7 belong to the agent that was not
        // pressed and must stay dark.
        EXPECT_EQ(EngineLamps()[c.engine == 0 ? 1 : 5], 1);
        EXPECT_EQ(EngineLamps()[c.engine == 0 ? 3 : 7], 0);
        // Switch and malfunction are released so that the next case starts with its own inputs
        // alone.
        R().panels.engineFirePanel[2 * c.engine] = 0;
        SetMalfunction(c.malfunction, false);
    }
}

TEST_F(FireSystemTest, the_engine_fire_test_lights_for_10_s_and_keeps_a_real_fire)
{
    SetMalfunction(FireSystem::kEngine1FireMalfunction, true);
    fire->Step(kDt);
    ASSERT_EQ(Flags().engineFire1, 1);
    // The switch is pressed for one step only. The model latches the test and times the 10 s
    // itself, so the checks fall at about 9.9 s and 10.1 s.
    R().panels.engineFirePanel[6] = 1;
    fire->Step(kDt);
    R().panels.engineFirePanel[6] = 0;
    EXPECT_EQ(Flags().engineFire2, 1);
    EXPECT_EQ(EngineLamps()[8], 1);
    EXPECT_EQ(EngineLamps()[10], 1);
    // Lamp 0 follows the test and not the fire: it goes dark at the end although engine 1 still
    // burns.
    EXPECT_EQ(EngineLamps()[0], 1);
    Seconds(9.9);
    EXPECT_EQ(EngineLamps()[10], 1);
    Seconds(0.2);
    EXPECT_EQ(Flags().engineFire1, 1); // the real fire stays
    EXPECT_EQ(Flags().engineFire2, 0); // the test's own flag ends with it
    EXPECT_EQ(EngineLamps()[8], 1);
    EXPECT_EQ(EngineLamps()[10], 0);
    EXPECT_EQ(EngineLamps()[0], 0);
}

TEST_F(FireSystemTest, the_apu_fire_test_keeps_a_real_apu_fire_and_clears_its_own)
{
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real);
        fire->Initialise();
        // The malfunction and the test switch rise in the same step, so the model must still tell
        // its own test flag from the real fire when the test ends.
        SetMalfunction(FireSystem::kApuFireMalfunction, real);
        R().panels.apuFirePanel[0] = 1;
        fire->Step(kDt);
        R().panels.apuFirePanel[0] = 0;
        EXPECT_EQ(Flags().apuFire, 1);
        EXPECT_EQ(ApuLamps()[2], 1);
        Seconds(10.1);
        EXPECT_EQ(Flags().apuFire, real);
        // This lamp belongs to the test, so it goes out even when the real fire keeps the flag at
        // 1.
        EXPECT_EQ(ApuLamps()[2], 0);
        SetMalfunction(FireSystem::kApuFireMalfunction, false);
        fire->Step(kDt);
    }
}

TEST_F(FireSystemTest, the_apu_agent_puts_the_apu_fire_out)
{
    SetMalfunction(FireSystem::kApuFireMalfunction, true);
    fire->Step(kDt);
    ASSERT_EQ(Flags().apuFire, 1);
    EXPECT_EQ(ApuLamps()[4], 1);
    EXPECT_EQ(ApuLamps()[3], 1);
    // The fire has already burned for 3 s when the agent is pressed; the press then has to last
    // about 7 s, between the 6.9 s and 7.1 s checks.
    Seconds(3.0);
    R().panels.apuFirePanel[1] = 1;
    Seconds(6.9);
    EXPECT_EQ(Flags().apuFire, 1);
    Seconds(0.2);
    EXPECT_EQ(Flags().apuFire, 0);
    EXPECT_EQ(ApuLamps()[4], 0);
}

TEST_F(FireSystemTest, the_light_test_lights_the_fire_lamps_only_with_bus_2)
{
    R().annunciatorLightTest = 1;
    fire->Step(kDt);
    for (int lamp : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10})
        EXPECT_EQ(EngineLamps()[lamp], 1) << lamp;
    for (int lamp : {2, 3, 4})
        EXPECT_EQ(ApuLamps()[lamp], 1) << lamp;
    for (int lamp = 0; lamp < 6; ++lamp)
        EXPECT_EQ(CargoLamps()[lamp], 1) << lamp;
    for (int lamp : {0, 2, 3, 5, 7})
        EXPECT_EQ(R().mcduFms.fireTestLamps[lamp], 1) << lamp;
    // The light test drives lamps and must not raise a fire flag.
    EXPECT_EQ(Flags().engineFire1, 0);

    // The light test is still requested here, so the lamps go dark through the loss of the panel
    // bus alone.
    R().aircraftState.electricalBuses[FireSystem::kPanelBus].powered = 0;
    fire->Step(kDt);
    EXPECT_EQ(EngineLamps()[8], 0);
    EXPECT_EQ(ApuLamps()[4], 0);
    EXPECT_EQ(CargoLamps()[0], 0);
    EXPECT_EQ(R().mcduFms.fireTestLamps[0], 0);
}

TEST_F(FireSystemTest, cargo_smoke_shows_only_in_its_test)
{
    Seconds(60.0);
    EXPECT_EQ(CargoLamps()[0], 0);
    EXPECT_EQ(CargoLamps()[2], 0);
    R().panels.cargoSmokePanel[3] = 1;
    fire->Step(kDt);
    R().panels.cargoSmokePanel[3] = 0;
    // The lamps are checked two steps after the press, not in the same step.
    Steps(2);
    EXPECT_EQ(CargoLamps()[0], 1);
    EXPECT_EQ(CargoLamps()[2], 1);
    Seconds(10.1);
    EXPECT_EQ(CargoLamps()[0], 0);
    EXPECT_EQ(CargoLamps()[2], 0);
}

TEST_F(FireSystemTest, the_aft_discharge_empties_bottle_1_in_30_s_and_bottle_2_after_14400_s)
{
    R().panels.cargoSmokePanel[1] = 1;
    // One-second steps keep the four simulated hours to 14401 steps instead of 864060. The switch
    // stays pressed throughout.
    fire->Step(1.0);
    EXPECT_EQ(CargoLamps()[3], 1);
    EXPECT_EQ(CargoLamps()[1], 0);
    Steps(29, 1.0);
    EXPECT_EQ(CargoLamps()[3], 0); // at 30 s: no longer discharging, not yet shown discharged
    EXPECT_EQ(CargoLamps()[4], 0);
    Steps(1, 1.0);
    EXPECT_EQ(CargoLamps()[4], 1);
    // Brings the total to exactly 14400 s, where bottle 2 is not yet shown empty; one more second
    // passes the limit.
    Steps(14400 - 31, 1.0);
    EXPECT_EQ(CargoLamps()[5], 0);
    Steps(1, 1.0);
    EXPECT_EQ(CargoLamps()[5], 1);
}

TEST_F(FireSystemTest, does_nothing_while_frozen)
{
    // Freezing must block the malfunction and the light test alike, so both are set before the
    // step.
    R().requests.frozen = 1;
    SetMalfunction(FireSystem::kEngine1FireMalfunction, true);
    R().annunciatorLightTest = 1;
    fire->Step(kDt);
    EXPECT_EQ(Flags().engineFire1, 0);
    EXPECT_EQ(EngineLamps()[8], 0);
}

} // namespace
