/*
 * Tests the air data computer block alone and then the whole system of three computers on a
 * simulated record. IsaAir turns a chosen altitude and airspeed into the pressures and temperature
 * a sensor would see, and the tests check that the computers recover the chosen values. The
 * fixture prepares a powered, healthy record, and each test changes one condition, runs some steps
 * and reads the data bus, health flags, lamps and messages.
 */
#include "systems/AirDataSystem.h"
#include "systems/ADC.h"
#include "systems/KWP0001_02_AirDataComputer.h"
#include "systems/tests/SensorTestRecord.h"

#include "core/CAtmosphere.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// One step is 1/30 s, so 30 steps make 1 s and 600 make 20 s.
constexpr double kDt = 2.0 / 60.0;
enum
{
    // Labels of the values the tests read from data bus 1.
    kAltitude = 40,
    kAltitudeStd = 41,
    kBaroSet = 42,
    kMach = 43,
    kCas = 44,
    kTat = 45,
    kOat = 46,
    kAltRate = 47,
    kTas = 48
};

// Static and total pressure and total temperature of ISA air at a pressure altitude and CAS.
struct Air
{
    double ps, pt, tat;
};
Air IsaAir(double altitude, double cas)
{
    CAtmosphere isa;
    const double ps = isa.Pressure(altitude);
    const double qc = isa.ImpactPressureFromCas(cas);
    const double mach = isa.MachFromPressures(ps, qc);
    // Total temperature includes the heating by the airflow: at 10000 ft and Mach 0.452, 268.34 K
    // becomes about 279.3 K. The computer has to undo this to find the static temperature.
    const double tat = isa.Temperature(altitude) * (1.0 + 0.2 * mach * mach);
    return {ps, ps + qc, tat};
}

TEST(AdcBlock, computes_the_air_data_of_isa_air_and_settles_its_filters)
{
    ADC adc;
    const Air air = IsaAir(10000 * Units::kFoot, 250 * Units::kKnot);
    ADC_Out out{};
    for (int i = 0; i < 600; ++i) // 20 s: the altitude-rate washout forgets its start from 0
        adc.Step({kDt, air.ps, air.pt, air.tat, 1.0, Units::kIsaSeaLevelPressure});
    adc.GetOutputs(out);
    EXPECT_NEAR(out.pressureAltitude, 3048.0, 1.0);
    EXPECT_NEAR(out.baroAltitude, out.pressureAltitude, 1e-6); // reference at standard
    EXPECT_NEAR(out.calibratedAirspeed, 250 * Units::kKnot, 0.05);
    EXPECT_NEAR(out.mach, 0.452, 0.002);
    EXPECT_NEAR(out.staticTemperatureC, 15.0 - 0.0065 * 3048.0, 0.05);
    // The speed is checked against the block's own Mach and temperature, hence the tight
    // tolerance. At 268.34 K the root is about 328.4 m/s, and times 0.452 that is 148.4 m/s, or
    // 288.5 kt.
    EXPECT_NEAR(out.trueAirspeed, out.mach * std::sqrt(401.87 * (out.staticTemperatureC + 273.15)), 1e-9);
    EXPECT_NEAR(out.trueAirspeed / Units::kKnot, 288.5, 1.0);
    EXPECT_NEAR(out.altitudeRate, 0.0, 1e-3);
    EXPECT_EQ(out.altitudeRate, out.altitudeRateCopy);
}

TEST(AdcBlock, total_pressure_below_static_pressure_gives_no_speed_and_sat_equals_tat)
{
    ADC adc;
    // Total pressure is 1000 Pa too low. Mach and airspeed must be exactly 0, not merely small,
    // and with Mach 0 the static temperature equals the total temperature of 280 K.
    adc.Step({kDt, 90000.0, 89000.0, 280.0, 1.0, Units::kIsaSeaLevelPressure});
    ADC_Out out{};
    adc.GetOutputs(out);
    EXPECT_EQ(out.mach, 0.0);
    EXPECT_EQ(out.calibratedAirspeed, 0.0);
    EXPECT_NEAR(out.staticTemperatureC, 280.0 - 273.15, 1e-9);
}

TEST(AdcBlock, altitude_rate_follows_a_climb_and_restarts_from_zero_after_a_reset)
{
    ADC adc;
    CAtmosphere isa;
    double h = 1000.0;
    ADC_Out out{};
    for (int i = 0; i < 600; ++i) { // 20 s: twenty time constants
        // Equal pressures keep the airspeed at 0, so the climb of 10 m/s is the one thing that
        // changes.
        adc.Step({kDt, isa.Pressure(h), isa.Pressure(h), 288.0, 1.0, Units::kIsaSeaLevelPressure});
        h += 10.0 * kDt;
    }
    adc.GetOutputs(out);
    // One explicit Euler step per call: the washout settles a time step's worth short.
    EXPECT_NEAR(out.altitudeRate, 10.0 * (1.0 - kDt), 0.01);

    // By now h is 1200 m, so the restarted filter sees a jump from 0 to 1200 in one step.
    adc.ResetAltitudeRate();
    adc.Step({kDt, isa.Pressure(h), isa.Pressure(h), 288.0, 1.0, Units::kIsaSeaLevelPressure});
    adc.GetOutputs(out);
    // The washout restarted from 0 sees the whole altitude as a step.
    EXPECT_GT(out.altitudeRate, 1000.0);
}

TEST(AirDataSystemSettings, converts_the_baro_settings)
{
    const struct
    {
        double efis;
        // The first two settings are converted to hPa, while 1013 and 1100 come back unchanged, so
        // one field serves both scales.
        double hpa;
    } efis[] = {{2992.0, 1013.2615}, {3000.0, 1015.9607}, {1013.0, 1013.0}, {1100.0, 1100.0}};
    for (const auto& c : efis)
        EXPECT_NEAR(AirDataSystem::EfisSettingToHpa(c.efis), c.hpa, 5e-5) << c.efis;
    // The standby setting is a whole number, so 1013 stands for the standard 1013.25 while 1012 is
    // taken literally.
    EXPECT_EQ(AirDataSystem::StandbySettingToHpa(1013), 1013.25);
    EXPECT_EQ(AirDataSystem::StandbySettingToHpa(1012), 1012.0);
}

struct AirDataSystemTest : ::testing::Test, SensorTestRecord
{
    AirDataSystemTest()
    {
        PowerBuses(true);
        for (int lri = 4; lri <= 6; ++lri) // the inertial units of each side healthy
            R().buses[0].lriHealth[lri] = 1;
        for (int n = 0; n < 3; ++n) {
            R().panels.adirsSwitches[n] = 1;
            R().options.irsUnitPowered[n] = 1;
        }
        R().panels.efisControls[0].baroSetting = 1013.25f;
        R().panels.efisControls[1].baroSetting = 1013.25f;
        R().panels.standbyBaroSetting = 1013;
        SetAir(10000 * Units::kFoot, 250 * Units::kKnot);
        // Created last, when the record already holds power, switches and air, so the first Update
        // sees a complete state.
        system = std::make_unique<AirDataSystem>(record.get());
    }
    void SetAir(double altitude, double cas)
    {
        // Pressures and temperature are set together, so they describe the same air.
        const Air air = IsaAir(altitude, cas);
        R().aircraftState.staticPressure = air.ps;
        R().aircraftState.totalPressure = air.pt;
        R().aircraftState.totalAirTemperature = air.tat;
    }
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            system->Update(kDt);
    }
    // As a member of the derived fixture it is destroyed before the base that holds the record it
    // was given.
    std::unique_ptr<AirDataSystem> system;
};

TEST_F(AirDataSystemTest, puts_altitude_speeds_and_temperatures_on_data_bus_1_from_all_three_computers)
{
    Run(600);
    double v = 0.0;
    ASSERT_TRUE(Read(1, kAltitude, v));
    EXPECT_NEAR(v / Units::kFoot, 10000.0, 5.0);
    ASSERT_TRUE(Read(1, kAltitudeStd, v));
    EXPECT_NEAR(v / Units::kFoot, 10000.0, 5.0);
    ASSERT_TRUE(Read(1, kCas, v));
    EXPECT_NEAR(v / Units::kKnot, 250.0, 0.2);
    ASSERT_TRUE(Read(1, kMach, v));
    EXPECT_NEAR(v, 0.452, 0.002);
    ASSERT_TRUE(Read(1, kTas, v));
    EXPECT_NEAR(v / Units::kKnot, 288.0, 2.0);
    ASSERT_TRUE(Read(1, kOat, v));
    // This is in degrees Celsius: 15 - 0.0065 * 3048 = -4.81. The total temperature below is in
    // kelvin, about 279.3, so a Celsius value would fail its check.
    EXPECT_NEAR(v, -4.81, 0.05);
    ASSERT_TRUE(Read(1, kTat, v));
    EXPECT_GT(v, 273.15);
    ASSERT_TRUE(Read(1, kAltRate, v));
    EXPECT_NEAR(v, 0.0, 0.01);
    ASSERT_TRUE(Read(1, kBaroSet, v));
    EXPECT_NEAR(v, 1013.25, 1e-3);
    // Read yields one value per label, so each computer's slot and health flag are checked
    // separately. Computers 1 to 3 use health entries 1 to 3, the inertial units 4 to 6.
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(SlotValid(1, kCas, slot)) << slot;
        EXPECT_EQ(R().buses[0].lriHealth[1 + slot], 1) << slot;
    }
    EXPECT_EQ(R().options.adc1SpeedAbove100Kt, 1);
}

TEST_F(AirDataSystemTest, a_baro_setting_moves_the_baro_altitude_only)
{
    R().panels.efisControls[0].baroSetting = 1023.0f; // about 270 ft above standard
    Run(10);
    // The setting is 9.75 hPa above standard, at roughly 27.7 ft per hPa. Side 2 keeps 1013.25, so
    // its two altitudes must still agree.
    EXPECT_NEAR((SlotValue(1, kAltitude, 0) - SlotValue(1, kAltitudeStd, 0)) / Units::kFoot, 270.0, 10.0);
    EXPECT_NEAR(SlotValue(1, kAltitude, 1), SlotValue(1, kAltitudeStd, 1), 1e-6);
    EXPECT_NEAR(SlotValue(1, kBaroSet, 0), 1023.0, 1e-9);
}

TEST_F(AirDataSystemTest, at_rest_mach_and_tas_are_invalid_and_the_rest_valid)
{
    // Equal pressures mean no airspeed. Mach and true airspeed are then flagged invalid, but a
    // calibrated airspeed of 0 is still a valid reading.
    R().aircraftState.totalPressure = R().aircraftState.staticPressure;
    Run(10);
    EXPECT_FALSE(SlotValid(1, kMach, 0));
    EXPECT_FALSE(SlotValid(1, kTas, 0));
    EXPECT_TRUE(SlotValid(1, kCas, 0));
    EXPECT_TRUE(SlotValid(1, kAltitude, 0));
    EXPECT_EQ(R().options.adc1SpeedAbove100Kt, 0);
}

TEST_F(AirDataSystemTest, a_computer_whose_inertial_unit_is_off_goes_invalid_and_unhealthy)
{
    // Health entry 5 belongs to the second inertial unit, so slot 1 and health entry 2, those of
    // the second computer, must fail while the others carry on.
    R().buses[0].lriHealth[5] = 0; // IR 2
    Run(30); // past the flashing of the other two computers' lamps after their health came up
    EXPECT_FALSE(SlotValid(1, kAltitude, 1));
    EXPECT_EQ(R().buses[0].lriHealth[2], 0);
    EXPECT_EQ(R().buses[0].lriHealth[1], 1);
    EXPECT_TRUE(Listed(AirDataSystem::kInopId)); // "ADR 2": one unit failed
    double v;
    EXPECT_TRUE(Read(1, kAltitude, v)); // the other two still give it
}

TEST_F(AirDataSystemTest, failures_push_buttons_and_power_loss)
{
    const struct
    {
        const char* name;
        int failure;   // 0 none, 1 ADR failure 1
        // Buttons count from 0 and health entries from 1, so button 2 stops computer 3. A lamp of
        // -1 is not checked.
        int buttonOff; // computer whose push-button is off, or -1
        int lri;       // the computer that stops
        int lampA, lampB;
        int inopId;
    } cases[] = {
        {"failure 1 with the push-button on", 1, -1, 1, 0, -1, AirDataSystem::kInopId},
        {"push-button 3 off", 0, 2, 3, -1, 5, AirDataSystem::kInopId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SensorTestRecord fresh;
        // Each case starts on a new record, so the fixture's setup is repeated below. The
        // swapped-out record lives in fresh until the end of the pass, so it still exists when the
        // previous system is replaced.
        record.swap(fresh.record);
        PowerBuses(true);
        for (int lri = 4; lri <= 6; ++lri)
            R().buses[0].lriHealth[lri] = 1;
        for (int n = 0; n < 3; ++n) {
            R().panels.adirsSwitches[n] = 1;
            R().options.irsUnitPowered[n] = 1;
        }
        R().panels.standbyBaroSetting = 1013;
        SetAir(3000.0, 100.0);
        system = std::make_unique<AirDataSystem>(record.get());
        // Set after construction but before Run, so the first Update already sees the failure or
        // the released button.
        R().systemStatus.adrFailure1 = c.failure == 1;
        if (c.buttonOff >= 0)
            R().panels.adirsSwitches[c.buttonOff] = 0;
        Run(30);
        EXPECT_EQ(R().buses[0].lriHealth[c.lri], 0);
        if (c.lampA >= 0) {
            EXPECT_EQ(R().mcduFms.overheadLamps[c.lampA], 1);
        }
        if (c.lampB >= 0) {
            EXPECT_EQ(R().mcduFms.overheadLamps[c.lampB], 1);
        }
        EXPECT_TRUE(Listed(c.inopId));
        if (c.buttonOff >= 0) {
            EXPECT_TRUE(system->GetComputer(c.buttonOff)->IsSwitchedOff());
        }
    }
}

TEST_F(AirDataSystemTest, without_supply_every_computer_stops_and_keeps_its_last_values)
{
    Run(10);
    const double before = SlotValue(1, kAltitude, 0);
    PowerBuses(false);
    // The air changes after power is lost, so a computer still working would move the stored
    // altitude away from its earlier value.
    SetAir(5000.0, 120.0);
    Run(10);
    for (int lri = 1; lri <= 3; ++lri)
        EXPECT_EQ(R().buses[0].lriHealth[lri], 0);
    // The slot keeps its number exactly, yet Read must fail because no computer supplies a valid
    // value.
    EXPECT_EQ(SlotValue(1, kAltitude, 0), before);
    double v;
    EXPECT_FALSE(Read(1, kAltitude, v));
}

} // namespace

TEST_F(AirDataSystemTest, writes_the_title_line_of_its_debug_page_only_while_selected)
{
    // The 24 bytes are 23 characters and the terminator, longer than the title that will replace
    // them.
    std::memcpy(R().options.dataScreenLines[0], "an older and longer lin", 24);
    R().options.dataScreenPage = 6;
    Run(1);
    EXPECT_STREQ(R().options.dataScreenLines[0], "an older and longer lin");
    R().options.dataScreenPage = AirDataSystem::kDebugPageId;
    Run(1);
    EXPECT_STREQ(R().options.dataScreenLines[0], "   AIR DATA SYS ");
    // The title has 16 characters, so its own terminator is at 16. Position 20 held a letter of
    // the old text, so a zero there shows that the rest of the line was cleared too.
    EXPECT_EQ(R().options.dataScreenLines[0][20], '\0');
}
