// The PFD logic of one side on a scripted record and buses: what the PFD block carries for
// attitude, speeds, altitude, vertical speed and heading, its flags for invalid sources, the
// source selection and the edge cases of the speed, Mach, baro and marker rules.
#include "BusScript.h"

#include "core/BusSignals.h"
#include "core/Units.h"
#include "displays/DisplaySystem.h"
#include "displays/DisplaySystemPfd.h"
#include "fmc/A320_PerformanceTables.h"
#include "fmc/A330_PerformanceTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

using namespace busscript;
constexpr double kStep = 1.0 / 60.0;

class PfdLogic : public ::testing::Test
{
protected:
    PfdLogic() : pfd(0, s.record.get()), pfd1(1, s.record.get())
    {
        pfd.SetSpeedTables(PfdSpeedTablesOf(tablesA330), PfdSpeedTablesOf(tablesA320));
        pfd1.SetSpeedTables(PfdSpeedTablesOf(tablesA330), PfdSpeedTablesOf(tablesA320));
        pfd1.SetSources(1, 1);
        // Normal law: the roll scale shows without the amber warning.
        rec().aircraftState.controlLawFlags[0] = 1;
        LevelFlight(kIrs1, kAdc1);
        s.PutRadioAltitude(2865.0);
    }

    GenericSimSharedMemory& rec() { return *s.record; }
    PfdOutputBlock& block() { return rec().displayOutputs.pfd[0]; }

    void LevelFlight(int irs, int adc)
    {
        s.PutIrs(irs, 2.5, 0.0, 93.0);
        s.PutAdc(adc, 250.0 * Units::kKnotLegacy, 10000.0 * Units::kFoot, 0.418);
        // The first officer's side on IRS 2 and ADC 2, agreeing.
        s.PutIrs(kIrs2, 2.5, 0.0, 93.0);
        s.PutAdc(kAdc2, 250.0 * Units::kKnotLegacy, 10000.0 * Units::kFoot, 0.418);
    }
    // Both sides, side 0 first, as the display management runs them.
    void Run(int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            pfd.Update(kStep);
            pfd1.Update(kStep);
        }
    }

    A330_PerformanceTables tablesA330;
    A320_PerformanceTables tablesA320;
    ScriptedRecord s;
    DisplaySystemPfd pfd;
    DisplaySystemPfd pfd1;
};

TEST_F(PfdLogic, level_flight_fills_attitude_speeds_altitude_and_heading)
{
    AutoflightInterfaceArea& af = rec().autoflight;
    af.fcuSpeedTarget = 250.0;
    af.fcuMachTarget = 0.78;
    af.fcuAltitude = 100.0;
    af.fcuInputCopy.selectedHeading = 93;
    af.managedSpeedSelected = 1;
    af.alphaSpeedsFromNormal = 1;
    af.vlsNormal = 214.0 * Units::kKnotLegacy;
    af.alphaProtSpeed = 200.0 * Units::kKnotLegacy;
    af.alphaMaxSpeed = 180.0 * Units::kKnotLegacy;
    af.alphaSpeedsValid = 1;
    af.greenDotSpeed = static_cast<float>(228.0 * Units::kKnotLegacy);
    // The speed filters start from 0: let them settle.
    Run(900);

    const PfdOutputBlock& b = block();
    EXPECT_FLOAT_EQ(b.pitchDeg, 2.5f);
    EXPECT_EQ(b.pitchStatus, 0);
    EXPECT_FLOAT_EQ(b.rollDeg, 0.0f);
    EXPECT_EQ(b.rollStatus, 0);
    EXPECT_FLOAT_EQ(b.headingDeg, 93.0f);
    EXPECT_EQ(b.headingStatus, 0);
    EXPECT_NEAR(b.airspeedMps, 250.0 * Units::kKnotLegacy, 1e-3);
    EXPECT_EQ(b.airspeedStatus, 0);
    EXPECT_FLOAT_EQ(b.altitudeM, static_cast<float>(10000.0 * Units::kFoot));
    EXPECT_EQ(b.altitudeStatus, 0);
    EXPECT_FLOAT_EQ(b.verticalSpeedMps, 0.0f);
    EXPECT_EQ(b.verticalSpeedStatus, 0);
    EXPECT_FLOAT_EQ(b.radioHeightM, 862.0f);
    EXPECT_EQ(b.radioHeightStatus, 1);
    EXPECT_FLOAT_EQ(b.mach, 0.418f);
    EXPECT_EQ(b.machStatus, 0);
    EXPECT_EQ(b.speedTrendStatus, 1); // steady: no trend arrow
    EXPECT_STREQ(b.baroText, "Std");
    EXPECT_FLOAT_EQ(b.driftDeg, 0.0f);
    // Clean at FL100: VMO, under the Mach limit there.
    EXPECT_NEAR(b.overspeedMps, DisplaySystemPfd::kVmoA330, 1e-3);
    EXPECT_EQ(b.overspeedStatus, 0);
    // Targets.
    EXPECT_EQ(b.speedTargetKt, 250);
    EXPECT_EQ(b.machTargetThousandths, 780);
    EXPECT_EQ(b.fcuAltitudeHundredsFt, 100);
    EXPECT_EQ(b.altitudeTargetManaged, 0);
    EXPECT_EQ(b.selectedHeadingDeg, 93);
    EXPECT_EQ(b.speedTargetShown, 1);
    EXPECT_EQ(b.speedTargetManaged, 1);
    EXPECT_EQ(b.machTargetManaged, 1);
    EXPECT_EQ(b.machTargetShown, 0);
    // Low-speed bands and markers: green dot, and the next flap limit below FL150.
    EXPECT_EQ(b.lowSpeedThreeLimit, 1);
    EXPECT_EQ(b.lowSpeedBandsShown, 1);
    EXPECT_NEAR(b.lowSpeedMps[0], 214.0 * Units::kKnotLegacy, 1e-4);
    EXPECT_NEAR(b.lowSpeedMps[1], 200.0 * Units::kKnotLegacy, 1e-4);
    EXPECT_NEAR(b.lowSpeedMps[2], 180.0 * Units::kKnotLegacy, 1e-4);
    EXPECT_NEAR(b.markerSpeedMps[0], 228.0 * Units::kKnotLegacy, 1e-4);
    EXPECT_FLOAT_EQ(b.markerSpeedMps[1], -1.0f);
    EXPECT_FLOAT_EQ(b.markerSpeedMps[2], -1.0f);
    EXPECT_NEAR(b.markerSpeedMps[3], 124.75306609597497, 1e-4);
    EXPECT_EQ(b.groundPhase, 0);
}

TEST_F(PfdLogic, invalid_sources_raise_their_flags)
{
    // Every slot of IRS 1 and ADC 1 invalid, the radio altimeter unhealthy.
    for (int signal : {13, 15, 19, 20, 21, 22, 29}) {
        s.Put1(signal, kIrs1, 0.0, false);
    }
    for (int signal : {40, 42, 43, 44, 47}) {
        s.Put1(signal, kAdc1, 0.0, false);
    }
    s.bus1.SetLriStatus(0, kRadioAltimeter);
    Run();
    const PfdOutputBlock& b = block();
    EXPECT_EQ(b.pitchStatus, 4);
    EXPECT_EQ(b.rollStatus, 1);
    EXPECT_EQ(b.headingStatus, 1);
    EXPECT_EQ(b.airspeedStatus, 1);
    EXPECT_FLOAT_EQ(b.airspeedMps, 0.0f);
    EXPECT_EQ(b.altitudeStatus, 1);
    EXPECT_EQ(b.verticalSpeedStatus, 1);
    EXPECT_EQ(b.machStatus, 1);
    EXPECT_EQ(b.speedTrendStatus, 1);
    EXPECT_EQ(b.radioHeightStatus, 3);
    EXPECT_FLOAT_EQ(b.driftDeg, 999.0f);
    EXPECT_STREQ(b.baroText, "xxxx");
}

TEST_F(PfdLogic, an_unhealthy_source_counts_as_invalid)
{
    s.bus1.SetLriStatus(0, kIrs1);
    Run();
    EXPECT_EQ(block().pitchStatus, 4);
    EXPECT_EQ(block().headingStatus, 1);
    EXPECT_EQ(block().airspeedStatus, 0); // the ADC is still healthy
}

TEST_F(PfdLogic, reads_the_selected_sources_only)
{
    s.PutIrs(kIrs3, -4.0, 12.0, 181.0);
    s.PutAdc(kAdc3, 180.0 * Units::kKnotLegacy, 5000.0 * Units::kFoot, 0.3);
    Run();
    EXPECT_FLOAT_EQ(block().pitchDeg, 2.5f);

    pfd.SetSources(2, 2);
    Run();
    EXPECT_FLOAT_EQ(block().pitchDeg, -4.0f);
    EXPECT_FLOAT_EQ(block().rollDeg, 12.0f);
    EXPECT_FLOAT_EQ(block().headingDeg, 181.0f);
    EXPECT_FLOAT_EQ(block().altitudeM, static_cast<float>(5000.0 * Units::kFoot));
    EXPECT_FLOAT_EQ(block().mach, 0.3f);

    // Attitude from IRS 3, air data still from ADC 1.
    pfd.SetSources(2, 0);
    Run();
    EXPECT_FLOAT_EQ(block().pitchDeg, -4.0f);
    EXPECT_FLOAT_EQ(block().altitudeM, static_cast<float>(10000.0 * Units::kFoot));
}

TEST_F(PfdLogic, mach_status_by_the_limits)
{
    struct Case
    {
        double mach;
        int status;
    };
    for (const Case& c :
         {Case{0.855, 2}, Case{0.86, 2}, Case{0.861, 3}, Case{0.39, 1}, Case{0.4, 1}, Case{0.6, 0}}) {
        s.Put1(bussignal::kMach, kAdc1, c.mach);
        Run();
        EXPECT_EQ(block().machStatus, c.status) << "Mach " << c.mach;
        EXPECT_FLOAT_EQ(block().mach, static_cast<float>(c.mach));
    }
    // An invalid Mach keeps the last value.
    s.Put1(bussignal::kMach, kAdc1, 0.7, false);
    Run();
    EXPECT_EQ(block().machStatus, 1);
    EXPECT_FLOAT_EQ(block().mach, 0.6f);
}

TEST_F(PfdLogic, baro_text)
{
    struct Case
    {
        double baroHpa;
        bool valid;
        float setting;
        const char* text;
    };
    for (const Case& c : {Case{1013.25, true, 1020.0f, "Std"}, Case{1013.25, false, 1013.25f, "xxxx"},
                          Case{1020.0, false, 1020.0f, "xxxx"}, Case{1020.0, true, 1020.0f, "1020"},
                          Case{998.0, true, 998.0f, " 998"}, Case{1015.0, true, 2998.0f, "2998"}}) {
        s.Put1(bussignal::kBaroSet, kAdc1, c.baroHpa, c.valid);
        rec().panels.efisControls[0].baroSetting = c.setting;
        Run();
        EXPECT_STREQ(block().baroText, c.text) << c.baroHpa << " " << c.setting;
    }
}

TEST_F(PfdLogic, baro_text_blinks_when_the_transition_was_crossed)
{
    McduFmsExchangeArea& fms = rec().mcduFms;
    rec().blink.fast = 1;
    // Climb phase above the transition altitude on QNH: blinks.
    rec().autoflight.fmgsFlightPhase = 2;
    fms.transitionAltitude = 1500.0f;
    s.Put1(bussignal::kBaroSet, kAdc1, 1020.0);
    rec().panels.efisControls[0].baroSetting = 1020.0f;
    Run();
    EXPECT_STREQ(block().baroText, "");
    rec().blink.fast = 0;
    Run();
    EXPECT_STREQ(block().baroText, "1020");
    // Standard in climb does not blink.
    rec().blink.fast = 1;
    s.Put1(bussignal::kBaroSet, kAdc1, 1013.25);
    Run();
    EXPECT_STREQ(block().baroText, "Std");
    // Descent below the transition level on Std: blinks.
    rec().autoflight.fmgsFlightPhase = 6;
    fms.transitionAltitude = 5000.0f;
    Run();
    EXPECT_STREQ(block().baroText, "");
    // No transition altitude entered: never blinks.
    fms.transitionAltitude = 0.0f;
    Run();
    EXPECT_STREQ(block().baroText, "Std");
}

TEST_F(PfdLogic, speed_trend_shown_only_when_fast_enough_and_changing)
{
    Run(900);
    EXPECT_EQ(block().speedTrendStatus, 1);
    // Accelerating 2 kt/s: the 10 s prediction leads by about 20 kt.
    double speed = 250.0;
    for (int i = 0; i < 600; ++i) {
        speed += 2.0 * kStep;
        s.Put1(bussignal::kVcas, kAdc1, speed * Units::kKnotLegacy);
        Run();
    }
    EXPECT_EQ(block().speedTrendStatus, 0);
    EXPECT_NEAR(block().speedTrendMps - block().airspeedMps, 20.0 * Units::kKnotLegacy,
                1.0 * Units::kKnotLegacy);
    // The same acceleration below 40 kt on the take-off roll: hidden.
    speed = 20.0;
    s.Put1(bussignal::kVcas, kAdc1, speed * Units::kKnotLegacy, false);
    Run();
    for (int i = 0; i < 300; ++i) {
        speed += 2.0 * kStep;
        s.Put1(bussignal::kVcas, kAdc1, speed * Units::kKnotLegacy);
        Run();
    }
    EXPECT_LT(block().airspeedMps, 40.0 * Units::kKnotLegacy);
    EXPECT_EQ(block().speedTrendStatus, 1);
    // A slow change (0.1 kt/s, about 1 kt in 10 s): hidden.
    speed = 250.0;
    s.Put1(bussignal::kVcas, kAdc1, speed * Units::kKnotLegacy);
    Run(600);
    for (int i = 0; i < 600; ++i) {
        speed += 0.1 * kStep;
        s.Put1(bussignal::kVcas, kAdc1, speed * Units::kKnotLegacy);
        Run();
    }
    EXPECT_EQ(block().speedTrendStatus, 1);
}

TEST_F(PfdLogic, maximum_speed_with_gear_and_high_lift)
{
    // Gear down (position 0 of the gear discrete): at most 250 kt at any Mach.
    const std::uint8_t down = 1;
    s.bus3.SetLriStatus(1, kGearInterface);
    s.bus3.SetSource(bussignal::kLgDiscrete272, 0, kGearInterface);
    s.bus3.PutSignal(bussignal::kLgDiscrete272, &down, KWP0001_02_ArincBus::kTypeDiscrete, kGearInterface, 0,
                     1);
    for (double altitude : {0.0, 3000.0, 12000.0}) {
        s.Put1(bussignal::kAltitude, kAdc1, altitude);
        Run();
        EXPECT_LE(block().overspeedMps, 250.0 * Units::kKnotLegacy + 1e-3) << altitude;
    }
    // Flaps 22 (from the flap computer on bus 3): the VFE of 22 less the margin.
    const int flapComputer = 34;
    s.Put3(bussignal::kFlapLeft, flapComputer, 22.0);
    Run();
    EXPECT_NEAR(block().overspeedMps, 102.11745822701457 - 2.5 * Units::kKnotLegacy, 1e-3);
    // Slats only.
    s.Put3(bussignal::kFlapLeft, flapComputer, 0.0);
    s.Put3(bussignal::kSlatLeft, flapComputer, 18.0);
    Run();
    EXPECT_NEAR(block().overspeedMps, 241.0 * Units::kKnotLegacy - 2.5 * Units::kKnotLegacy, 1e-3);
}

TEST_F(PfdLogic, next_flap_speed_hidden_from_15000_ft)
{
    rec().panels.flapLever1 = 1;
    struct Case
    {
        double altitude;
        bool shown;
    };
    for (const Case& c : {Case{4571.9, true}, Case{4572.0, false}, Case{9000.0, false}}) {
        s.Put1(bussignal::kAltitude, kAdc1, c.altitude);
        Run();
        if (c.shown) {
            EXPECT_NEAR(block().markerSpeedMps[3], 124.75306609597497, 1e-4) << c.altitude; // lever 1: 17
        } else {
            EXPECT_FLOAT_EQ(block().markerSpeedMps[3], -1.0f) << c.altitude;
        }
    }
}

TEST_F(PfdLogic, s_and_f_marks_come_from_the_s_and_f_speed_tables)
{
    // 175 t lies halfway between the 150 t and 200 t breakpoints: S 202.5 kt, F 162.5 kt.
    rec().aircraftState.grossWeight = 175000.0;
    rec().panels.flapLever1 = 1;
    Run();
    EXPECT_NEAR(block().markerSpeedMps[2], 202.5 * Units::kKnotLegacy, 1e-3);
    EXPECT_FLOAT_EQ(block().markerSpeedMps[1], -1.0f);
    rec().panels.flapLever2 = 1;
    Run();
    EXPECT_NEAR(block().markerSpeedMps[1], 162.5 * Units::kKnotLegacy, 1e-3);

    // The A320 reads its own set: 65 t, halfway between 60 t and 70 t.
    DisplaySystemPfd a320(0, s.record.get());
    a320.SetSpeedTables(PfdSpeedTablesOf(tablesA330), PfdSpeedTablesOf(tablesA320));
    a320.SetA320();
    rec().aircraftState.grossWeight = 65000.0;
    rec().a320Cockpit.flapLever[0] = 1;
    rec().a320Cockpit.flapLever[1] = 1;
    a320.Update(kStep);
    a320.Update(kStep);
    EXPECT_NEAR(block().markerSpeedMps[2], 192.5 * Units::kKnotLegacy, 1e-3);
    EXPECT_NEAR(block().markerSpeedMps[1], 148.5 * Units::kKnotLegacy, 1e-3);
}

TEST_F(PfdLogic, take_off_speeds_on_ground_and_clamped_vertical_speed)
{
    rec().aircraftState.weightOnWheels1 = 1;
    rec().aircraftState.weightOnWheels2 = 1;
    rec().autoflight.v1 = 150.0 * Units::kKnotLegacy;
    rec().autoflight.vr = 155.0 * Units::kKnotLegacy;
    s.Put1(bussignal::kVerticalSpeed, kIrs1, 12.0);
    Run(); // the ground flag takes effect from the next step
    EXPECT_FLOAT_EQ(block().verticalSpeedMps, 12.0f);
    Run();
    EXPECT_EQ(block().groundPhase, 1);
    EXPECT_FLOAT_EQ(block().verticalSpeedMps, 10.0f);
    EXPECT_NEAR(block().markerSpeedMps[0], 150.0 * Units::kKnotLegacy, 1e-4);
    EXPECT_NEAR(block().markerSpeedMps[1], 155.0 * Units::kKnotLegacy, 1e-4);
}

TEST_F(PfdLogic, vertical_speed_colour_by_radio_altitude)
{
    struct Case
    {
        double radioAltitude;
        double rate;
        int status;
    };
    // Rates in m/s: 1200, 2000 and 6000 ft/min are 6.096, 10.16 and 30.48.
    for (const Case& c :
         {Case{200.0, -6.096, 2}, Case{200.0, -6.0, 0}, Case{500.0, -10.16, 2}, Case{500.0, -10.0, 0},
          Case{2000.0, -30.0, 0}, Case{2000.0, 30.48, 2}, Case{2000.0, -30.48, 2}}) {
        s.PutRadioAltitude(c.radioAltitude);
        s.Put1(bussignal::kVerticalSpeed, kIrs1, c.rate);
        Run(2); // the colour uses the radio altitude of the previous step
        EXPECT_EQ(block().verticalSpeedStatus, c.status) << c.radioAltitude << " " << c.rate;
    }
    // From the air data when the IRS rate is lost: 3 amber, 4 normal.
    s.Put1(bussignal::kVerticalSpeed, kIrs1, 0.0, false);
    s.Put1(bussignal::kAltRate, kAdc1, 35.0);
    Run();
    EXPECT_EQ(block().verticalSpeedStatus, 3);
    s.Put1(bussignal::kAltRate, kAdc1, 0.0);
    Run();
    EXPECT_EQ(block().verticalSpeedStatus, 4);
}

TEST_F(PfdLogic, radio_altitude_status)
{
    s.PutRadioAltitude(300.0);
    Run();
    EXPECT_FLOAT_EQ(block().radioHeightM, 300.0f);
    EXPECT_EQ(block().radioHeightStatus, 0);
    s.PutRadioAltitude(800.0);
    Run();
    EXPECT_FLOAT_EQ(block().radioHeightM, 862.0f);
    EXPECT_EQ(block().radioHeightStatus, 1);
    s.PutRadioAltitude(300.0, false);
    Run();
    EXPECT_FLOAT_EQ(block().radioHeightM, 862.0f);
    EXPECT_EQ(block().radioHeightStatus, 1);
}

TEST_F(PfdLogic, attitude_disagree_uses_the_other_sides_last_update)
{
    // Side 1 on IRS 2 with 3 degrees more pitch.
    s.PutIrs(kIrs2, 5.5, 0.0, 93.0);
    s.PutAdc(kAdc2, 250.0 * Units::kKnotLegacy, 10000.0 * Units::kFoot, 0.418);
    // Side 0 first: side 1 has not run, its block says pitch 0 with status 0.
    pfd.Update(kStep);
    EXPECT_EQ(block().pitchStatus, 2);
    pfd1.Update(kStep);
    EXPECT_EQ(rec().displayOutputs.pfd[1].pitchStatus, 2);
    // IRS 2 agrees again: side 0 still sees side 1's old pitch this step, side 1 sees side 0's new one.
    s.PutIrs(kIrs2, 3.0, 0.0, 93.0);
    pfd.Update(kStep);
    EXPECT_EQ(block().pitchStatus, 2);
    pfd1.Update(kStep);
    EXPECT_EQ(rec().displayOutputs.pfd[1].pitchStatus, 0);
    pfd.Update(kStep);
    EXPECT_EQ(block().pitchStatus, 0);
    // A failed other side is not compared.
    s.Put1(bussignal::kPitch, kIrs2, 20.0, false);
    pfd1.Update(kStep);
    pfd.Update(kStep);
    EXPECT_EQ(rec().displayOutputs.pfd[1].pitchStatus, 4);
    EXPECT_EQ(block().pitchStatus, 0);
}

TEST_F(PfdLogic, roll_status_by_the_control_law_flags)
{
    AircraftStateArea& state = rec().aircraftState;
    state.controlLawFlags[0] = 0;
    Run();
    EXPECT_EQ(block().rollStatus, 2);
    state.controlLawFlags[2] = 1;
    Run();
    EXPECT_EQ(block().rollStatus, 0);
    state.allChannelsDirect = 1;
    Run();
    EXPECT_EQ(block().rollStatus, 2);
}

TEST_F(PfdLogic, flight_director_orders_and_their_status)
{
    AutoflightInterfaceArea& af = rec().autoflight;
    af.fdPitchOrderDegrees = 1.5;
    af.fdRollOrderDegrees = -3.0;
    af.fdStatusFlags[0] = 1;
    af.fdStatusFlags[1] = 1;
    Run();
    EXPECT_FLOAT_EQ(block().fdPitchCommand, 1.5f);
    EXPECT_FLOAT_EQ(block().fdRollCommand, -3.0f);
    EXPECT_EQ(block().fdDisplayMode, 0);
    af.fdStatusFlags[2] = 1;
    af.fdStatusFlags[3] = 1;
    Run();
    EXPECT_FLOAT_EQ(block().fdPitchCommand, 90.0f);
    EXPECT_FLOAT_EQ(block().fdRollCommand, 90.0f);
    // Later rules win.
    struct Case
    {
        std::uint8_t trkFpa, flag16, flag17, flag20;
        int pitchMode;
        int status;
    };
    for (const Case& c : {Case{1, 1, 1, 0, 0, 3}, Case{1, 1, 1, 1, 0, 7}, Case{0, 0, 1, 1, 0, 5},
                          Case{1, 0, 1, 0, 10, 4}, Case{0, 1, 0, 0, 10, 6}}) {
        af.trkFpaSelected = c.trkFpa;
        af.fdStatusFlags[0] = c.flag16;
        af.fdStatusFlags[1] = c.flag17;
        af.fdStatusFlags[4] = c.flag20;
        af.activePitchMode = c.pitchMode;
        Run();
        EXPECT_EQ(block().fdDisplayMode, c.status) << c.pitchMode;
    }
}

TEST_F(PfdLogic, ils_deviations_and_station)
{
    AutoflightInterfaceArea& af = rec().autoflight;
    rec().panels.efisControls[0].optionButtons[EfisControlBlock::kLs] = 1;
    af.ilsReceiving = 1;
    af.ilsSelected1 = 1;
    std::memcpy(af.ilsIdent, "ILSX", 5);
    af.ilsDistance = 1234;
    af.ilsCourse = 268;
    af.ilsFrequency = 110.3f;
    af.ilsLocaliserDeviation = 0.4f;
    af.ilsGlideDeviation = -0.2f;
    Run();
    const PfdOutputBlock& b = block();
    EXPECT_EQ(b.verticalDeviationKind, 1);
    EXPECT_EQ(b.localiserStatus, 0);
    EXPECT_EQ(b.verticalDeviationStatus, 0);
    EXPECT_FLOAT_EQ(b.localiserDeviation, -0.4f);
    EXPECT_FLOAT_EQ(b.verticalDeviation, -0.2f);
    EXPECT_STREQ(b.ils.ident, "ILSX");
    EXPECT_EQ(b.ils.distance, 1234);
    EXPECT_EQ(b.ils.course, 268);
    EXPECT_FLOAT_EQ(b.ils.frequency, 110.3f);

    // LOC* with a large deviation above 100 ft flashes with the blink phase.
    af.activeRollMode = 7;
    rec().blink.fast = 1;
    Run();
    EXPECT_EQ(block().localiserStatus, 3);
    EXPECT_EQ(block().verticalDeviationStatus, 0);
    // LS without the receiver: deviations not available; LS off: off.
    af.ilsReceiving = 0;
    rec().blink.fast = 0;
    Run();
    EXPECT_EQ(block().localiserStatus, 1);
    rec().panels.efisControls[0].optionButtons[EfisControlBlock::kLs] = 0;
    Run();
    EXPECT_EQ(block().localiserStatus, 4);
    EXPECT_EQ(block().verticalDeviationKind, 0);
}

TEST_F(PfdLogic, an_ils_ident_without_terminator_is_cut_to_four_characters)
{
    std::memcpy(rec().autoflight.ilsIdent, "ABCDE", 5);
    Run();
    EXPECT_STREQ(block().ils.ident, "ABCD");
}

TEST_F(PfdLogic, vertical_and_final_approach_deviation)
{
    AutoflightInterfaceArea& af = rec().autoflight;
    McduFmsExchangeArea& fms = rec().mcduFms;
    af.fmgsFlightPhase = 5;
    fms.verticalDeviation = 150.0f;
    fms.verticalDeviationValid = 1;
    Run();
    EXPECT_EQ(block().verticalDeviationKind, 2);
    EXPECT_EQ(block().verticalDeviationStatus, 1);
    EXPECT_FLOAT_EQ(block().verticalDeviation, 150.0f);
    fms.verticalDeviationValid = 0;
    Run();
    EXPECT_EQ(block().verticalDeviationStatus, 4);

    // FINAL APP: the final approach deviation through its lag from the last value.
    af.fmgsFlightPhase = 6;
    af.activePitchMode = 13;
    af.approachFlagB = 1;
    af.approachFlagC = 1;
    fms.finalApproachDeviation = 0.0f;
    Run();
    EXPECT_EQ(block().verticalDeviationKind, 4);
    EXPECT_EQ(block().verticalDeviationStatus, 1);
    fms.finalApproachDeviation = 1.0f;
    Run();
    EXPECT_NEAR(block().verticalDeviation, 1.0 / 60.0, 1e-6); // one step of the 1 s lag from 0
    Run(600);
    EXPECT_NEAR(block().verticalDeviation, 1.0f, 1e-3);
}

TEST_F(PfdLogic, slip_clamped_or_beta_target)
{
    s.Put1(bussignal::kSideslip, kIrs1, 0.5);
    Run();
    EXPECT_FLOAT_EQ(block().sideslipRad, 0.12f);
    s.Put1(bussignal::kSideslip, kIrs1, -0.05);
    Run();
    EXPECT_FLOAT_EQ(block().sideslipRad, -0.05f);
    rec().aircraftState.betaTargetActive[0] = 1;
    rec().aircraftState.betaTargetActive[1] = 1;
    rec().aircraftState.betaTarget = -3.0f;
    Run();
    EXPECT_FLOAT_EQ(block().sideslipRad, -93.0f);
    rec().aircraftState.betaTarget = 2.0f;
    Run();
    EXPECT_FLOAT_EQ(block().sideslipRad, 92.0f);
}

TEST_F(PfdLogic, side_stick_on_ground_from_the_pilot_inputs)
{
    rec().aircraftState.weightOnWheels1 = 1;
    rec().aircraftState.weightOnWheels2 = 1;
    rec().aircraftState.engine1Running = 1;
    rec().pilotInputs.pitchInput = 0.0;
    rec().pilotInputs.rollInput = 0.0;
    Run(2);
    EXPECT_EQ(block().sidestickPitch, 99 - 49);
    EXPECT_EQ(block().sidestickRoll, 49);
    EXPECT_EQ(block().targetRangeShown, 1);
}

TEST_F(PfdLogic, a320_settings)
{
    pfd.SetA320();
    EXPECT_DOUBLE_EQ(pfd.GetVmo(), DisplaySystemPfd::kVmoA320);
    EXPECT_DOUBLE_EQ(pfd.GetMmo(), 0.82);
    s.Put1(bussignal::kMach, kAdc1, 0.815);
    Run();
    EXPECT_EQ(block().machStatus, 2);
    // No flap margin on the A320: clean, the Mach limit or VMO.
    EXPECT_LE(block().overspeedMps, DisplaySystemPfd::kVmoA320 + 1e-3);
}

} // namespace
