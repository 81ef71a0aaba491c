/*
 * Drives the FCU interface through a shared record: a test writes panel, knob, FMS, power and mode
 * fields, calls Update, and reads the targets in the autoflight area and the lamps. Knobs and
 * buttons act through changes between steps, so they are held for a step and then released. The
 * interface also remembers things across steps, such as managed selections, the engagement pulse
 * and the reminder time, which makes the order of writes and steps part of each scenario. Later
 * tests fly altitude profiles to time the reminders, bind the A320 blocks in place of the A330
 * ones and run with no record at all.
 */
#include "autoflight/KWP0001_02_AfcsFgpInterface.h"

#include "core/MathConstants.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Fcu = KWP0001_02_AfcsFgpInterface;

// At this step 1 s is 60 updates, the number the reminder tests count.
constexpr double kStep = 1.0 / 60.0;

// Calibrated airspeed (kt) of a Mach number at a pressure altitude below 11000 m, from the ISA
// relations and the subsonic pitot formula.
double IsaCasKnots(double mach, double altitude)
{
    const double t0 = 288.15, p0 = Units::kIsaSeaLevelPressure, r = 287.05, g = MathConstants::kGravity,
                 lapse = 0.0065;
    // Static pressure in the layer with a constant lapse rate; above 11000 m the temperature stops
    // falling and this no longer holds.
    const double p = p0 * std::pow((t0 - lapse * altitude) / t0, g / (lapse * r));
    const double qc = p * (std::pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0);
    const double a0 = std::sqrt(1.4 * r * t0);
    // The subsonic formula solved for Mach with sea-level pressure, times the sea-level speed of
    // sound of about 340.3 m/s.
    return a0 * std::sqrt(5.0 * (std::pow(qc / p0 + 1.0, 2.0 / 7.0) - 1.0)) * Units::kKnotsPerMpsLegacy;
}

// A zeroed record as the neighbours leave it after the Power action (DC 1 powered), the
// aircraft in the air, and the FCU interface built on it.
struct FcuInterfaceTest : ::testing::Test
{
    // Comes before the interface, so it outlives the object that is given its raw pointer.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<Fcu> fcu;

    void SetUp() override
    {
        // Bus 2 is DC 1 in the A330 fit. Power is already on at construction, yet the FCU stays
        // blank until a step has read it.
        record->aircraftState.electricalBuses[2].powered = 1;
        fcu = std::make_unique<Fcu>(record.get());
    }

    AutoflightInterfaceArea& Af() { return record->autoflight; }
    FcuInputBlock& Panel() { return record->panels.fcuInput; }
    FcuLampBlock& Lamps() { return record->panels.fcuLamps; }
    McduFmsExchangeArea& Fms() { return record->mcduFms; }

    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            fcu->Update(kStep);
    }

    void SetOnGround(bool onGround)
    {
        // All three flags move together, so the tests do not rest on which of them the interface
        // reads.
        record->aircraftState.onGround = onGround;
        record->aircraftState.weightOnWheels1 = onGround;
        record->aircraftState.weightOnWheels2 = onGround;
    }

    // One knob push or pull as the panel writes it: held for a step, then back at rest.
    void Knob(std::uint8_t FcuInputBlock::*knob, std::uint8_t state)
    {
        Panel().*knob = state;
        Step();
        Panel().*knob = 0;
    }
};

TEST_F(FcuInterfaceTest, writes_its_identity_and_starts_blank_until_a_dc_bus_is_powered)
{
    const IdentitySlot& slot = record->identities.slots[Fcu::kMessageSlot];
    EXPECT_STREQ(slot.name, "KWP0001_02_AfcsFgpInterface");
    EXPECT_STREQ(slot.version, "Version 1.3");
    EXPECT_STREQ(slot.description, "Approach Pb");
    // Blank straight from the constructor, before any update.
    EXPECT_EQ(Lamps().fcuBlank, 1);

    Step();
    EXPECT_TRUE(fcu->IsPowered());
    EXPECT_EQ(Lamps().fcuBlank, 0);

    // DC 1 goes off as DC 2 comes on, so DC 2 is what keeps the FCU powered.
    record->aircraftState.electricalBuses[2].powered = 0;
    record->aircraftState.electricalBuses[3].powered = 1; // DC 2 alone feeds it as well
    Step();
    EXPECT_TRUE(fcu->IsPowered());
}

TEST_F(FcuInterfaceTest, copies_the_panel_block_and_publishes_the_windows)
{
    Panel().locButton = 1;
    Panel().selectedSpeed = 250;
    Panel().selectedHeading = 93;
    Panel().selectedAltitude = 120;
    Panel().selectedVerticalSpeed = -1500;
    Panel().byte25 = 1;
    // Four bytes take the terminating zero along with the three digits.
    std::memcpy(Panel().speedText, "250", 4);
    Step();

    // The panel block is copied byte for byte, including fields that no check below looks at.
    EXPECT_EQ(std::memcmp(&Af().fcuInputCopy, &Panel(), sizeof(FcuInputBlock)), 0);
    EXPECT_DOUBLE_EQ(Af().fcuAltitude, 120.0);
    EXPECT_DOUBLE_EQ(Af().fcuSelectedHeading, 93.0);
    EXPECT_DOUBLE_EQ(Af().fcuVerticalSpeed, -1500.0);
    EXPECT_DOUBLE_EQ(Af().fcuFlightPathAngle, 0.0);
    EXPECT_EQ(Af().trkFpaSelected, 0);
    EXPECT_EQ(Af().fcuByte25, 1);
    // The window counts hundreds of feet and the target is in metres: 120 is 12000 ft, or 3657.6
    // m.
    EXPECT_DOUBLE_EQ(Af().altitudeTarget, 120 * 100 * Units::kFoot);
    EXPECT_EQ(Af().altitudeTargetKind, 0);
}

TEST_F(FcuInterfaceTest, fpa_is_a_tenth_of_the_vs_window_only_with_trk_fpa)
{
    Panel().selectedVerticalSpeed = -30;
    Panel().trkFpaSelected = 1;
    Step();
    EXPECT_DOUBLE_EQ(Af().fcuFlightPathAngle, -3.0);
    // The vertical-speed field keeps the raw window value even when the window shows a flight path
    // angle.
    EXPECT_DOUBLE_EQ(Af().fcuVerticalSpeed, -30.0);
    EXPECT_EQ(Af().trkFpaSelected, 1);

    Panel().trkFpaSelected = 0;
    Step();
    EXPECT_DOUBLE_EQ(Af().fcuFlightPathAngle, 0.0);
    EXPECT_EQ(Af().trkFpaSelected, 0);
}

TEST_F(FcuInterfaceTest, speed_window_gives_knots_mach_with_its_cas_or_no_target)
{
    const double altitude = 30000 * Units::kFoot;
    struct Case
    {
        int window;
        double speed; // kt; below 0: the CAS of the Mach
        double mach;
        int shown; // lamp block +56
    };
    // The window value alone decides its meaning: below 10 there is no target, 10 to 400 are
    // knots, and from 401 up it is Mach in thousandths, so 401 is Mach 0.401. Both sides of each
    // limit are covered.
    const Case cases[] = {
        {250, 250.0, 0.0, 250}, {780, -1.0, 0.78, 780}, {5, 0.0, 0.0, 0},        {9, 0.0, 0.0, 0},
        {10, 10.0, 0.0, 10},    {400, 400.0, 0.0, 400}, {401, -1.0, 0.401, 401},
    };
    // A Mach window needs an altitude for its CAS, so this is set before the first step.
    Af().fcuSpeedMachAltitude = altitude;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Panel().selectedSpeed = static_cast<std::uint16_t>(c.window);
        Step();
        const double speed = c.speed < 0.0 ? IsaCasKnots(c.mach, altitude) : c.speed;
        EXPECT_NEAR(Af().fcuSpeedTarget, speed, 0.05);
        EXPECT_DOUBLE_EQ(Af().fcuMachTarget, c.mach);
        EXPECT_EQ(fcu->IsTargetMach(), c.speed < 0.0);
        EXPECT_EQ(Lamps().managedSpeed, c.shown);
        EXPECT_EQ(Af().managedSpeedSelected, 0);
        EXPECT_EQ(Lamps().speedManaged, 0);
    }
    // The altitude used for the conversion is also passed to the lamp block, as a float.
    EXPECT_FLOAT_EQ(Lamps().baroAltitude, static_cast<float>(altitude));
}

TEST_F(FcuInterfaceTest, mach_window_cas_follows_the_baro_altitude)
{
    Panel().selectedSpeed = 780;
    Af().fcuSpeedMachAltitude = 25000 * Units::kFoot;
    Step();
    const double low = Af().fcuSpeedTarget;
    Af().fcuSpeedMachAltitude = 35000 * Units::kFoot;
    Step();
    EXPECT_NEAR(low, IsaCasKnots(0.78, 25000 * Units::kFoot), 0.05);
    // The same Mach is about 328 kt at 25000 ft and 264 kt at 35000 ft, so a margin of 40 kt is
    // met comfortably.
    EXPECT_LT(Af().fcuSpeedTarget, low - 40.0);
}

TEST_F(FcuInterfaceTest, managed_speed_follows_the_knob_and_the_fms_target)
{
    Panel().selectedSpeed = 250;
    Fms().speedTargetValid = 1;
    Fms().machTargetValid = 1;
    Fms().fmsTargetSpeed = 150; // m/s
    Knob(&FcuInputBlock::spdKnob, 1);
    EXPECT_TRUE(fcu->IsManagedSpeedSelected());
    EXPECT_EQ(Af().managedSpeedSelected, 1);
    EXPECT_EQ(Lamps().speedManaged, 1);
    EXPECT_EQ(Lamps().managedSpeedAvailable, 1);
    // The FMS speed comes in m/s and is published in knots, in place of the 250 in the window.
    EXPECT_NEAR(Af().fcuSpeedTarget, 150 * Units::kKnotsPerMpsLegacy, 1e-9);
    EXPECT_DOUBLE_EQ(Af().fcuMachTarget, 0.0);
    // The display value is cut and not rounded: 150 m/s is about 291.6 kt and shows as 291.
    EXPECT_EQ(Lamps().managedSpeed, static_cast<int>(150 * Units::kKnotsPerMpsLegacy));

    Step(); // the selection holds with the knob at rest
    EXPECT_EQ(Af().managedSpeedSelected, 1);

    Af().fcuSpeedMachAltitude = 10000.0;
    // The FMS Mach is in thousandths. The FMS speed of 150 is still present, so this shows that a
    // usable Mach takes precedence.
    Fms().fmsTargetMach = 800;
    Step();
    EXPECT_DOUBLE_EQ(Af().fcuMachTarget, 0.8);
    EXPECT_NEAR(Af().fcuSpeedTarget, IsaCasKnots(0.8, 10000.0), 0.05);
    EXPECT_EQ(Lamps().managedSpeed, 800);

    // The pull falls back to the panel window, which has held 250 all along.
    Knob(&FcuInputBlock::spdKnob, 2);
    EXPECT_EQ(Af().managedSpeedSelected, 0);
    EXPECT_EQ(Lamps().speedManaged, 0);
    EXPECT_EQ(Lamps().managedSpeedAvailable, 0);
    EXPECT_DOUBLE_EQ(Af().fcuSpeedTarget, 250.0);
    EXPECT_DOUBLE_EQ(Af().fcuMachTarget, 0.0);
}

TEST_F(FcuInterfaceTest, managed_speed_drops_out_without_an_fms_speed)
{
    Panel().selectedSpeed = 250;
    Fms().speedTargetValid = 1;
    Fms().fmsTargetSpeed = 0;
    Fms().fmsTargetMach = 350; // Mach 0.35: below both limits
    Knob(&FcuInputBlock::spdKnob, 1);
    // The push was seen, but with no usable FMS target the selection does not last even for its
    // own step.
    EXPECT_EQ(Af().managedSpeedSelected, 0);
    EXPECT_EQ(Lamps().managedSpeedAvailable, 0);
    EXPECT_EQ(Lamps().speedManaged, 0);
    EXPECT_DOUBLE_EQ(Af().fcuSpeedTarget, 250.0);

    // The knob held pushed keeps trying, and each step drops it again.
    Panel().spdKnob = 1;
    Step(3);
    EXPECT_EQ(Af().managedSpeedSelected, 0);
}

TEST_F(FcuInterfaceTest, managed_speed_ends_when_the_fms_speed_becomes_invalid)
{
    Fms().speedTargetValid = 1;
    Fms().fmsTargetSpeed = 150;
    Knob(&FcuInputBlock::spdKnob, 1);
    ASSERT_EQ(Af().managedSpeedSelected, 1);

    // The knob is at rest by now, so the lost validity is what ends the selection.
    Fms().speedTargetValid = 0;
    Step();
    EXPECT_EQ(Af().managedSpeedSelected, 0);

    Fms().speedTargetValid = 1; // valid again: the selection does not come back by itself
    Step();
    EXPECT_EQ(Af().managedSpeedSelected, 0);
}

// Managed altitude: the aircraft (A), constraint (C), cruise (R) and FCU (F) altitudes pick the case.
TEST_F(FcuInterfaceTest, managed_altitude_cases_pick_the_kind_and_the_target)
{
    struct Case
    {
        const char* what;
        double aircraft;                   // m
        int constraint, cruise, fcuWindow; // hundreds of feet
        // The kind is what gets published: 0 for the FCU altitude, 1 for the constraint, 2 for the
        // cruise altitude, and 3 when all three are equal. The case number is finer and comes from
        // the interface itself.
        int altitudeCase, kind;
        char target; // 'C', 'R' or 'F'
    };
    // The FCU altitude limits the way to the constraint. Below at 2000 m, a constraint of 101 with
    // the window at 100 stops at the window. Above at 5000 m, a window of 150 (4572 m) is met
    // before the constraint of 100 (3048 m), so it wins again. 3048.0 m is exactly 10000 ft, the
    // "at the constraint" case.
    const Case cases[] = {
        {"below, constraint = cruise = FCU", 2000.0, 100, 100, 100, 8, 3, 'F'},
        {"below, constraint just above the FCU", 2000.0, 101, 350, 100, 9, 0, 'F'},
        {"below, constraint under the FCU", 2000.0, 100, 350, 150, 5, 1, 'C'},
        {"below, constraint = FCU", 2000.0, 100, 350, 100, 6, 1, 'C'},
        {"below, constraint = cruise under the FCU", 2000.0, 100, 100, 150, 7, 2, 'R'},
        {"at the constraint", 3048.0, 100, 350, 150, 0, 1, 'C'},
        {"at the constraint = cruise = FCU", 3048.0, 100, 100, 100, 3, 3, 'F'},
        {"at the constraint = cruise", 3048.0, 100, 100, 150, 1, 2, 'R'},
        {"above, constraint over the FCU", 5000.0, 100, 350, 50, 10, 1, 'C'},
        {"above, constraint under the FCU", 5000.0, 100, 350, 150, 12, 0, 'F'},
        {"above, constraint = cruise = FCU", 5000.0, 100, 100, 100, 14, 3, 'F'},
        {"above, constraint = FCU", 5000.0, 100, 350, 100, 13, 1, 'C'},
        {"above, constraint = cruise over the FCU", 5000.0, 100, 100, 50, 11, 2, 'R'},
        {"at the constraint = FCU", 3048.0, 100, 350, 100, 4, 1, 'C'},
    };
    Fms().altitudeTargetValid = 1;
    // One push serves the whole table, as the selection persists from case to case.
    Knob(&FcuInputBlock::altKnob, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Af().fcuSpeedMachAltitude = c.aircraft;
        Fms().fmsTargetFlightLevel = static_cast<std::uint16_t>(c.constraint);
        Fms().cruiseFlightLevel = static_cast<std::uint16_t>(c.cruise);
        Panel().selectedAltitude = static_cast<std::uint16_t>(c.fcuWindow);
        Step();
        const int hundreds = c.target == 'C' ? c.constraint : c.target == 'R' ? c.cruise : c.fcuWindow;
        EXPECT_EQ(fcu->GetAltitudeCase(), c.altitudeCase);
        EXPECT_EQ(Af().altitudeTargetKind, c.kind);
        EXPECT_DOUBLE_EQ(Af().altitudeTarget, hundreds * 100 * Units::kFoot);
        // Managed altitude stays selected even where the target is the FCU altitude.
        EXPECT_EQ(Af().managedAltitudeSelected, 1);
        // Constraint and cruise altitude are passed on in hundreds of feet, whereas the target is
        // in metres.
        EXPECT_DOUBLE_EQ(Af().fmsConstraintAltitude, c.constraint);
        EXPECT_DOUBLE_EQ(Af().fmsCruiseAltitude, c.cruise);
    }
}

TEST_F(FcuInterfaceTest, pulling_the_alt_knob_or_leaving_vnav_returns_to_the_fcu_altitude)
{
    Fms().altitudeTargetValid = 1;
    Fms().fmsTargetFlightLevel = 100;
    Fms().cruiseFlightLevel = 350;
    Panel().selectedAltitude = 150;
    Af().fcuSpeedMachAltitude = 2000.0;
    Knob(&FcuInputBlock::altKnob, 1);
    ASSERT_EQ(Af().altitudeTargetKind, 1);

    Knob(&FcuInputBlock::altKnob, 2);
    EXPECT_EQ(Af().altitudeTargetKind, 0);
    EXPECT_EQ(Af().managedAltitudeSelected, 0);
    EXPECT_DOUBLE_EQ(Af().altitudeTarget, 150 * 100 * Units::kFoot);

    Knob(&FcuInputBlock::altKnob, 1);
    // VNAV has to be seen active for a step first, since it is leaving mode 12 that ends the
    // managed selection.
    Af().activePitchMode = 12;
    Step();
    EXPECT_EQ(Af().altitudeTargetKind, 1);
    Af().activePitchMode = 3; // VNAV ends
    Step();
    EXPECT_EQ(Af().managedAltitudeSelected, 0);
    EXPECT_EQ(Af().altitudeTargetKind, 0);

    Knob(&FcuInputBlock::altKnob, 1); // managed again, but the FMS gives no altitude
    Fms().altitudeTargetValid = 0;
    Step();
    // Unlike managed speed, the selection survives missing FMS data; just the target falls back to
    // the FCU window.
    EXPECT_EQ(Af().managedAltitudeSelected, 1);
    EXPECT_EQ(Af().altitudeTargetKind, 0);
    EXPECT_DOUBLE_EQ(Af().altitudeTarget, 150 * 100 * Units::kFoot);
}

TEST_F(FcuInterfaceTest, ap_athr_and_availability_lamps_follow_the_published_flags)
{
    Af().autopilot1Engaged = 1;
    Af().autopilot2Available = 1;
    Af().athrOn = 1;
    Af().athrArmed = 1;
    Fms().fmsCourseValid = 1;
    Step();
    // The engaged flags light the AP lamps, and the separate available flags light their own.
    EXPECT_EQ(Lamps().ap1Lamp, 1);
    EXPECT_EQ(Lamps().ap2Lamp, 0);
    EXPECT_EQ(Lamps().ap1Available, 0);
    EXPECT_EQ(Lamps().ap2Available, 1);
    EXPECT_EQ(Lamps().athrOn, 1);
    EXPECT_EQ(Lamps().athrLamp, 1);
    EXPECT_EQ(Lamps().navValid, 1);

    // The A/THR lamp means armed or engaged, so it stays lit when one flag replaces the other and
    // goes out when both are 0.
    Af().athrArmed = 0;
    Af().athrEngaged = 1;
    Af().autopilot2Engaged = 1;
    Step();
    EXPECT_EQ(Lamps().athrLamp, 1);
    EXPECT_EQ(Lamps().ap2Lamp, 1);

    Af().athrEngaged = 0;
    Step();
    EXPECT_EQ(Lamps().athrLamp, 0);
}

TEST_F(FcuInterfaceTest, approach_loc_exped_and_altitude_dot_lamps_follow_the_modes)
{
    struct Case
    {
        int activePitch, armedPitch, activeRoll, armedRoll;
        bool onGround, expedite;
        int appr, loc, exped, altitudeDot;
    };
    // The first four numbers are active pitch, armed pitch, active roll and armed roll. An
    // approach mode in any of them lights APPR, and that keeps LOC dark even with roll mode 7
    // active.
    const Case cases[] = {
        {0, 7, 0, 0, false, false, 1, 0, 0, 0},  // G/S armed
        {6, 0, 7, 0, false, false, 1, 0, 0, 0},  // G/S* with LOC: APPR wins
        {7, 0, 0, 0, false, false, 1, 0, 0, 0},  // G/S
        {0, 0, 13, 0, false, false, 1, 0, 0, 0}, // APP NAV
        {0, 0, 0, 13, false, false, 1, 0, 0, 0}, {0, 13, 0, 0, false, false, 1, 0, 0, 0}, // FINAL armed
        {13, 0, 0, 0, false, false, 1, 0, 0, 0}, {0, 0, 0, 7, false, false, 0, 1, 0, 0},  // LOC armed
        {0, 0, 7, 0, false, false, 0, 1, 0, 0},                                           // LOC
        {0, 0, 8, 0, false, false, 0, 1, 0, 0},                                           // LOC*
        {8, 0, 7, 0, false, false, 0, 1, 0, 0},  // FLARE is no approach mode of the lamp
        {11, 0, 1, 0, false, false, 0, 0, 1, 0}, // ALT HOLD PB
        {1, 0, 1, 0, false, true, 0, 0, 1, 0},   // expedite
        {12, 0, 5, 0, false, false, 0, 0, 0, 1}, // VNAV
        {0, 12, 5, 0, false, false, 0, 0, 0, 0}, // VNAV armed in the air
        {0, 12, 0, 0, true, false, 0, 0, 0, 1},  // VNAV armed on the ground
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.activePitch << "/" << c.armedPitch << " " << c.activeRoll << "/" << c.armedRoll);
        Af().activePitchMode = c.activePitch;
        Af().armedPitchMode = c.armedPitch;
        Af().activeRollMode = c.activeRoll;
        Af().armedRollMode = c.armedRoll;
        Af().expedite = c.expedite;
        SetOnGround(c.onGround);
        Step(2); // the ground flag is taken after the dot
        EXPECT_EQ(Lamps().apprLamp, c.appr);
        EXPECT_EQ(Lamps().locLamp, c.loc);
        // The EXPED expectation is read from altLamp, which pitch mode 11 or the expedite flag
        // lights.
        EXPECT_EQ(Lamps().altLamp, c.exped);
        EXPECT_EQ(Lamps().altitudeManaged, c.altitudeDot);
    }
}

TEST_F(FcuInterfaceTest, light_test_lights_every_fcu_lamp_while_powered)
{
    record->annunciatorLightTest = 1;
    Step();
    const FcuLampBlock& l = Lamps();
    // The braced list copies the lamp values as they are now, so it has to be written out again
    // after the next step, although l still refers to the live block.
    for (std::uint8_t lamp : {l.athrOn, l.ap1Available, l.ap2Available, l.apprLamp, l.locLamp, l.altLamp,
                              l.athrLamp, l.ap1Lamp, l.ap2Lamp, l.lampTest})
        EXPECT_EQ(lamp, 1);

    record->annunciatorLightTest = 0;
    Step();
    for (std::uint8_t lamp : {l.athrOn, l.ap1Available, l.ap2Available, l.apprLamp, l.locLamp, l.altLamp,
                              l.athrLamp, l.ap1Lamp, l.ap2Lamp, l.lampTest})
        EXPECT_EQ(lamp, 0);
}

TEST_F(FcuInterfaceTest, an_unpowered_fcu_shows_blank_and_no_lamp_even_in_the_light_test)
{
    record->annunciatorLightTest = 1;
    Af().autopilot1Engaged = 1;
    Fms().speedTargetValid = 1;
    Fms().fmsTargetSpeed = 150;
    Knob(&FcuInputBlock::spdKnob, 1);
    // Lamps and selection must be on beforehand, or the checks after the power loss would prove
    // nothing.
    ASSERT_EQ(Lamps().lampTest, 1);
    ASSERT_TRUE(fcu->IsManagedSpeedSelected());

    record->aircraftState.electricalBuses[2].powered = 0;
    Step();
    EXPECT_FALSE(fcu->IsPowered());
    // The power loss cancels the managed selection itself, besides darkening its lamps.
    EXPECT_FALSE(fcu->IsManagedSpeedSelected());
    const FcuLampBlock& l = Lamps();
    EXPECT_EQ(l.fcuBlank, 1);
    EXPECT_EQ(l.lampTest, 0);
    for (std::uint8_t lamp : {l.athrOn, l.ap1Available, l.ap2Available, l.apprLamp, l.locLamp, l.altLamp,
                              l.athrLamp, l.ap1Lamp, l.ap2Lamp, l.selectSpeedRequest, l.selectMachRequest})
        EXPECT_EQ(lamp, 0);

    record->aircraftState.electricalBuses[2].powered = 1;
    record->annunciatorLightTest = 0;
    Step();
    EXPECT_EQ(l.fcuBlank, 0);
    // The autopilot flag was never cleared, so its lamp returns with the power.
    EXPECT_EQ(l.ap1Lamp, 1);
}

TEST_F(FcuInterfaceTest, models_frozen_byte_stops_the_step)
{
    // A normal step first records the powered state, which the frozen steps must then leave alone.
    Step();
    record->requests.frozen = 1;
    Panel().selectedAltitude = 200;
    record->aircraftState.electricalBuses[2].powered = 0;
    // Neither the new window value nor the lost bus gets through, however many steps run.
    Step(5);
    EXPECT_DOUBLE_EQ(Af().fcuAltitude, 0.0);
    EXPECT_EQ(Lamps().fcuBlank, 0);
    EXPECT_TRUE(fcu->IsPowered());

    record->requests.frozen = 0;
    record->aircraftState.electricalBuses[2].powered = 1;
    // The first step after the freeze takes the panel value that was written during it.
    Step();
    EXPECT_DOUBLE_EQ(Af().fcuAltitude, 200.0);
}

// Steps until the pulse ends, counting the steps it was raised; stops after a cap.
int PulseSteps(FcuInterfaceTest& t)
{
    int raised = 0;
    // All 30 steps are run, three times the length of a pulse, so a pulse that is too long or
    // raised twice shows in the sum.
    for (int i = 0; i < 30; ++i) {
        t.Step();
        raised += t.Af().engagementPulse;
    }
    return raised;
}

TEST_F(FcuInterfaceTest, first_engagement_in_the_air_raises_the_pulse_for_ten_steps)
{
    // A step with nothing engaged, so that the next one sees an engagement begin.
    Step();
    Af().athrEngaged = 1;
    EXPECT_EQ(PulseSteps(*this), 10);

    // Another engagement while one holds gives no pulse; after all disengage, a new one does.
    Af().autopilot1Engaged = 1;
    EXPECT_EQ(PulseSteps(*this), 0);
    Af().athrEngaged = 0;
    Af().autopilot1Engaged = 0;
    // The interface must see everything disengaged for a step; otherwise the flight director would
    // count as joining an engagement that still holds.
    Step();
    record->mcduFms.efisLamps[1].fdLamp = 1; // FD 2
    EXPECT_EQ(PulseSteps(*this), 10);
}

TEST_F(FcuInterfaceTest, no_pulse_on_the_ground_nor_from_the_light_test)
{
    // The ground state is stepped in before the engagement, so the interface already knows it when
    // the flag rises.
    SetOnGround(true);
    Step();
    Af().athrEngaged = 1;
    EXPECT_EQ(PulseSteps(*this), 0);

    Af().athrEngaged = 0;
    SetOnGround(false);
    Step();
    // The pulse follows the engaged flags and not the lamps, which the light test turns on by
    // itself.
    record->annunciatorLightTest = 1; // lights the AP lamps, engages nothing
    EXPECT_EQ(PulseSteps(*this), 0);
}

// Climbs or descends at a steady rate, returning the pressure altitudes (ft) at which the lamp
// was lit, first and last, and the number of lit steps.
struct LampRun
{
    // -1 means that the lamp was never lit; the flown altitudes are all positive, so the value
    // cannot be mistaken for one.
    double firstFt = -1.0;
    double lastFt = -1.0;
    int steps = 0;
};

LampRun Fly(FcuInterfaceTest& t, double fromFt, double toFt, double ftPerMin,
            std::uint8_t FcuLampBlock::*lamp)
{
    LampRun run;
    // The rate is given as a positive number and the sign comes from the two altitudes. 1200
    // ft/min is 20 ft/s, or a third of a foot per step.
    const double perStep = ftPerMin / 60.0 * kStep * (toFt > fromFt ? 1.0 : -1.0);
    // The end altitude is not flown, and the comparison turns round with the direction.
    for (double ft = fromFt; toFt > fromFt ? ft < toFt : ft > toFt; ft += perStep) {
        // Written before the step, so the lamp read afterwards belongs to this altitude.
        t.record->aircraftState.pressureAltitude = ft * Units::kFoot;
        t.Step();
        if (t.Lamps().*lamp) {
            if (run.firstFt < 0.0)
                run.firstFt = ft;
            run.lastFt = ft;
            ++run.steps;
        }
    }
    return run;
}

TEST_F(FcuInterfaceTest, climbing_through_fl270_with_selected_speed_lights_the_mach_reminder_for_1_s)
{
    Panel().selectedSpeed = 300;
    Panel().selectedAltitude = 350;
    // The run crosses the whole band between 27000 and 27500 ft. At a third of a foot per step,
    // the 60 lit steps cover just 20 ft of it.
    const LampRun run = Fly(*this, 26000.0, 29000.0, 1200.0, &FcuLampBlock::selectMachRequest);
    EXPECT_GT(run.firstFt, 27000.0);
    EXPECT_LE(run.lastFt, 27500.0);
    EXPECT_NEAR(run.steps, 60, 1); // 1 s at the model step
    EXPECT_EQ(Lamps().selectSpeedRequest, 0);

    // A climb that starts above the band gets no reminder.
    Panel().selectedAltitude = 100;
    // One step with the window at 10000 ft, far below the aircraft, breaks off the climb, so the
    // next run counts as a new one.
    Step();
    Panel().selectedAltitude = 350;
    EXPECT_EQ(Fly(*this, 27600.0, 29000.0, 1200.0, &FcuLampBlock::selectMachRequest).steps, 0);
}

TEST_F(FcuInterfaceTest, descending_through_fl305_with_selected_speed_lights_the_speed_reminder)
{
    // 780 is a Mach selection, and the reminder asks for a change to speed.
    Panel().selectedSpeed = 780;
    Panel().selectedAltitude = 100;
    // 1800 ft/min is half a foot per step, so the lit second covers about 30 ft inside the band of
    // 30500 to 30000 ft.
    const LampRun run = Fly(*this, 33000.0, 29000.0, 1800.0, &FcuLampBlock::selectSpeedRequest);
    EXPECT_LT(run.firstFt, 30500.0);
    EXPECT_GE(run.lastFt, 30000.0);
    EXPECT_NEAR(run.steps, 60, 1);
    EXPECT_EQ(Lamps().selectMachRequest, 0);
}

TEST_F(FcuInterfaceTest, managed_mach_in_the_climb_lights_the_mach_reminder)
{
    Fms().machTargetValid = 1;
    Fms().fmsTargetMach = 800;
    Panel().selectedAltitude = 370;
    Knob(&FcuInputBlock::spdKnob, 1);
    const LampRun run = Fly(*this, 20000.0, 20100.0, 1000.0, &FcuLampBlock::selectMachRequest);
    // With managed Mach the reminder does not wait for FL270: it is lit from the first step, at
    // 20000 ft.
    EXPECT_DOUBLE_EQ(run.firstFt, 20000.0);
    EXPECT_GT(run.steps, 0);

    // Level at the FCU altitude: no reminder.
    Panel().selectedAltitude = 201;
    const LampRun level = Fly(*this, 20100.0, 20110.0, 100.0, &FcuLampBlock::selectMachRequest);
    EXPECT_FALSE(fcu->IsMachReminder());
    EXPECT_EQ(level.steps, 0);
}

TEST_F(FcuInterfaceTest, managed_speed_in_the_descent_phase_lights_the_speed_reminder)
{
    Fms().speedTargetValid = 1;
    Fms().fmsTargetSpeed = 150;
    Panel().selectedAltitude = 100;
    // Set before the push, because the knob helper runs a step and the interface must already see
    // the aircraft at altitude.
    record->aircraftState.pressureAltitude = 25000 * Units::kFoot;
    Knob(&FcuInputBlock::spdKnob, 1);
    Af().fmgsFlightPhase = 3;
    // Descending with managed speed is not enough: 8 s in flight phase 3 light nothing.
    EXPECT_EQ(Fly(*this, 25000.0, 24800.0, 1500.0, &FcuLampBlock::selectSpeedRequest).steps, 0);

    Af().fmgsFlightPhase = 5;
    // The change to phase 5 starts the reminder at once, and it ends after 1 s although the
    // descent goes on.
    const LampRun run = Fly(*this, 24800.0, 24600.0, 1500.0, &FcuLampBlock::selectSpeedRequest);
    EXPECT_DOUBLE_EQ(run.firstFt, 24800.0);
    EXPECT_NEAR(run.steps, 60, 1);

    // Below FL180 the descent gives no reminder.
    Knob(&FcuInputBlock::spdKnob, 2);
    // Pulling and pushing again makes a fresh managed selection, so the altitude is what holds the
    // reminder back.
    Knob(&FcuInputBlock::spdKnob, 1);
    EXPECT_EQ(Fly(*this, 17900.0, 17700.0, 1500.0, &FcuLampBlock::selectSpeedRequest).steps, 0);
}

TEST_F(FcuInterfaceTest, a_reposition_above_fl270_asks_for_mach)
{
    Panel().selectedAltitude = 350;
    record->aircraftState.pressureAltitude = 33000 * Units::kFoot;
    // With a reposition pending the altitude alone decides, without any climb through the band.
    record->requests.repositionPending = 1;
    Step();
    EXPECT_TRUE(fcu->IsMachReminder());
    EXPECT_EQ(Lamps().selectMachRequest, 1);

    record->aircraftState.pressureAltitude = 20000 * Units::kFoot;
    // The request is still pending here; the lower altitude is enough to take the reminder away.
    Step();
    EXPECT_FALSE(fcu->IsMachReminder());
    EXPECT_EQ(Lamps().selectMachRequest, 0);
}

TEST_F(FcuInterfaceTest, third_small_button_toggles_its_flag_on_each_press)
{
    Step();
    EXPECT_EQ(Af().fcuToggle, 0);
    for (int press = 1; press <= 3; ++press) {
        Panel().metricAltButton = 1;
        Step(4); // held: one toggle only
        // The release needs its own step, or the next press would look like the same one still
        // held.
        Panel().metricAltButton = 0;
        Step();
        // Starting from 0, presses 1, 2 and 3 leave 1, 0 and 1.
        EXPECT_EQ(Af().fcuToggle, press % 2);
    }
}

TEST_F(FcuInterfaceTest, a320_fit_uses_the_a320_blocks_and_power_buses)
{
    // The type switches the input, lamp and power sources together, so the steps below use the
    // A320 areas of the record.
    fcu->SetAircraftType(11);
    EXPECT_TRUE(fcu->IsA320Fit());
    Step(); // the A330 DC 1 powers nothing in this fit
    EXPECT_FALSE(fcu->IsPowered());
    EXPECT_EQ(record->a320Cockpit.fcuLamps.fcuBlank, 1);

    // In this fit the supply is read from the A320 bus list of the system display area, at index
    // 6.
    record->systemDisplay.electricalBusesA320[6].powered = 1;
    FcuInputBlock& panel = record->a320Cockpit.fcuInput;
    panel.selectedAltitude = 90;
    panel.selectedSpeed = 210;
    Af().autopilot2Engaged = 1;
    Step();
    EXPECT_TRUE(fcu->IsPowered());
    EXPECT_DOUBLE_EQ(Af().fcuAltitude, 90.0);
    EXPECT_DOUBLE_EQ(Af().fcuSpeedTarget, 210.0);
    EXPECT_EQ(record->a320Cockpit.fcuLamps.ap2Lamp, 1);
    EXPECT_EQ(record->a320Cockpit.fcuLamps.fcuBlank, 0);
    // The A330 lamp block is not written while the A320 blocks are bound.
    EXPECT_EQ(Lamps().ap2Lamp, 0);

    // The autopilot is released for a step first, so the flight director lamp of the A320 block
    // can start a new pulse.
    Af().autopilot2Engaged = 0;
    Step();
    record->a320Cockpit.efisLamps[0].fdLamp = 1;
    EXPECT_EQ(PulseSteps(*this), 10);

    // Types outside the fits leave the binding alone; 8 binds the A330 blocks again.
    fcu->SetAircraftType(5);
    EXPECT_TRUE(fcu->IsA320Fit());
    fcu->SetAircraftType(14);
    EXPECT_TRUE(fcu->IsA320Fit());
    fcu->SetAircraftType(8);
    EXPECT_FALSE(fcu->IsA320Fit());
    Panel().selectedAltitude = 310;
    Step();
    // The value comes from the A330 panel again; the A320 panel still holds 90.
    EXPECT_DOUBLE_EQ(Af().fcuAltitude, 310.0);
}

// With a null record, construction, type change and step must all pass without touching it, and
// the FCU then reports no power.
TEST(FcuInterfaceWithoutRecord, builds_and_steps_without_a_record)
{
    Fcu fcu(nullptr);
    fcu.SetAircraftType(10);
    fcu.Update(kStep);
    EXPECT_FALSE(fcu.IsPowered());
}

} // namespace
