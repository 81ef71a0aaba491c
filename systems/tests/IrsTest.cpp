/*
 * Checks the inertial reference at two levels: one IRS object stepped directly through UnitRun,
 * and the three-unit KWP0001_02_Irs driven through the shared record that comes with
 * SensorTestRecord. The unit tests hand in power and inputs ahead of each Step and then read back
 * mode, alignment time or outputs. The system tests preset the aircraft state in the fixture, call
 * Build, advance in 1/60 s steps and read bus signals, lamps and text out of the record. Simulated
 * time alone moves a unit from self-test through alignment to NAV, so the length of each run
 * decides which phase a check sees.
 */
#include "systems/IRS.h"
#include "core/BusSignals.h"
#include "core/MathConstants.h"
#include "systems/KWP0001_02_Irs.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr double kDt = 1.0 / 60.0;
// Must stay the inverse of kDt: the Run helpers turn seconds into steps with this number, while
// the units count time with kDt.
constexpr int kStepsPerSecond = 60;
// ---- the unit block ----

struct UnitRun
{
    // The 720 is the full alignment time in seconds that the tests below count on. The fourth
    // argument is the drift, which the 180-degree test sets to 0.
    IRS unit{12.53, 0.0, -0.45, 0.0012, 720.0};
    IRS_In in{};

    UnitRun()
    {
        in.onGround = 1;
        unit.SetModeSelect(IRS::Nav);
    }
    void Run(double seconds, bool powered = true)
    {
        // Adding 0.5 rounds to the nearest step. Without it 0.6 s, which is 36 steps, would lose
        // one whenever the product came out a hair under 36.
        const int steps = static_cast<int>(seconds * kStepsPerSecond + 0.5);
        for (int i = 0; i < steps; ++i) {
            // Power, inputs and position are renewed ahead of every Step, so a change made between
            // two runs counts from the next step on. An unpowered run still steps the unit, which
            // is how it can measure the time it has been off.
            unit.SetPower(powered, kDt);
            unit.SetInputs(in);
            unit.SetPosition(2.0, 51.0);
            unit.Step(kDt);
        }
    }
};

TEST(IrsUnit, holds_its_alignment_60_s_before_the_end_until_the_position_is_entered)
{
    UnitRun r;
    r.Run(0.6); // self-test
    EXPECT_EQ(r.unit.GetMode(), IRS::Align);
    r.Run(700.0);
    // With nothing to stop it, 720 s less roughly 700 s would leave about 20 s. The 60 s expected
    // here show that the countdown has stopped.
    EXPECT_NEAR(r.unit.GetAlignTimeRemaining(), 60.0, kDt);
    EXPECT_TRUE(r.unit.IsAwaitingPosition());
    // Preset to values the unit would not deliver, so the checks below prove that a refused
    // GetPosition leaves both arguments untouched.
    double lon = -5.0, lat = -5.0;
    EXPECT_FALSE(r.unit.GetPosition(lon, lat));
    EXPECT_EQ(lon, -5.0);
    EXPECT_EQ(lat, -5.0);

    r.unit.SetPositionEntered();
    // 59.9 s is 3594 steps and leaves 0.1 s to go; the 0.2 s after it cross the end, which pins
    // the change to NAV to within a few steps.
    r.Run(59.9);
    EXPECT_EQ(r.unit.GetMode(), IRS::Align);
    r.Run(0.2);
    EXPECT_EQ(r.unit.GetMode(), IRS::Nav);
    EXPECT_TRUE(r.unit.GetPosition(lon, lat));
}

TEST(IrsUnit, off_periods_cost_the_alignment_and_keep_the_entered_position_up_to_6_s)
{
    const struct
    {
        double offSeconds;
        double realignSeconds; // alignment time after the self-test
        // When true, the alignment stops again for want of a position, and the unit is not in NAV
        // even after its full time.
        bool needsPosition;
    } cases[] = {
        {3.0, 15.0, false},  // quick re-alignment on the ground
        {5.5, 720.0, false}, // full time, the entry kept
        {6.5, 720.0, true},  // full time and a new entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offSeconds);
        UnitRun r;
        // With the position entered beforehand there is no hold, so 721 s cover the self-test and
        // the whole 720 s.
        r.unit.SetPositionEntered();
        r.Run(721.0);
        ASSERT_EQ(r.unit.GetMode(), IRS::Nav);
        r.Run(c.offSeconds, false);
        EXPECT_EQ(r.unit.GetMode(), IRS::Off);
        r.Run(0.6);
        EXPECT_EQ(r.unit.GetMode(), IRS::Align);
        EXPECT_NEAR(r.unit.GetAlignTimeRemaining(), c.realignSeconds, 0.15); // less what passed the test
        r.Run(c.realignSeconds + 0.1);
        // One check for both outcomes: NAV is expected exactly when no new entry is needed. After
        // 6.5 s off, the final run lasts 720.1 s and the unit must still not be in NAV.
        EXPECT_EQ(r.unit.GetMode() == IRS::Nav, !c.needsPosition);
    }
}

TEST(IrsUnit, a_level_unit_at_rest_reads_minus_1_g_normal_force_at_any_lever_arm)
{
    // Without rotation a lever arm adds no acceleration, so each offset has to give the same
    // forces. The 1e-12 leaves room for rounding only.
    for (double x : {0.0, 12.53, -30.0}) {
        IRS unit(x, 1.0, -0.45);
        IRS_In in{};
        in.onGround = 1;
        unit.SetModeSelect(IRS::Nav);
        unit.SetPower(true, kDt);
        unit.SetInputs(in);
        // Stands in for the 720 s of alignment; the 60 steps after it, one second, bring the unit
        // to NAV.
        unit.ForceAligned();
        for (int i = 0; i < 60; ++i) {
            unit.SetPower(true, kDt);
            unit.SetInputs(in);
            unit.Step(kDt);
        }
        ASSERT_EQ(unit.GetMode(), IRS::Nav);
        const IRS_Out& out = unit.GetOutputs();
        EXPECT_NEAR(out.longitudinalForce, 0.0, 1e-12);
        EXPECT_NEAR(out.lateralForce, 0.0, 1e-12);
        // The sign convention at rest: the normal force reads -1, while the load factor reads 0
        // and not 1.
        EXPECT_NEAR(out.normalForce, -1.0, 1e-12);
        EXPECT_NEAR(out.loadFactor, 0.0, 1e-12);
    }
}

TEST(IrsUnit, a_track_across_the_180_line_resets_the_filter_instead_of_swinging_through_0)
{
    IRS unit(0.0, 0.0, 0.0, 0.0); // no drift
    IRS_In in{};
    unit.SetModeSelect(IRS::Nav);
    unit.SetPower(true, kDt);
    unit.ForceAligned();
    // Flying south-west then south-east: the raw track jumps from about -179 to +179.
    double lon = 0.0, lat = 0.0;
    // Each step goes 1e-4 degrees south and 1e-6 degrees sideways, an angle of about 0.57 degrees
    // off south. The raw track is therefore near -179.4 for the first 300 steps and near +179.4
    // afterwards, and plain averaging of the two would pass through 0.
    for (int i = 0; i < 600; ++i) {
        const bool west = i < 300;
        lon += west ? -1e-6 : 1e-6;
        lat -= 1e-4;
        unit.SetPower(true, kDt);
        unit.SetInputs(in);
        unit.SetPosition(lon, lat);
        unit.Step(kDt);
        const double track = unit.GetOutputs().track;
        if (i > 200) { // settled on the south-westerly track, then straight across
            EXPECT_GT(std::fabs(track), 170.0) << i;
        }
    }
}

// ---- the system ----

struct IrsTest : ::testing::Test, SensorTestRecord
{
    IrsTest()
    {
        PowerBuses(true);
        // The later expectations follow from these values: velocities of 30 and 40 give a ground
        // speed of 50, heading 90 less a variation of 3 gives 87 magnetic, and a downward velocity
        // of -2 gives a vertical speed of +2.
        AircraftStateArea& a = R().aircraftState;
        a.onGround = a.weightOnWheels1 = a.weightOnWheels2 = 1;
        a.latitudeDegrees = 51.47;
        a.longitudeDegrees = -0.46;
        a.headingDegrees = 90.0;
        a.pitchDegrees = 2.5;
        a.pitch = 2.5 / MathConstants::kRadToDeg;
        a.bankDegrees = -3.0;
        a.roll = -3.0 / MathConstants::kRadToDeg;
        a.verticalVelocityDown = -2.0;
        a.magneticVariation = 3.0;
        a.horizontalVelocity0 = 30.0;
        a.horizontalVelocity1 = 40.0;
        a.eqmAlpha = 0.05;
        a.eqmFlightPathAngle = 0.02;
        a.eqmBeta = 0.125;
    }
    // Kept out of the constructor so that a test can alter the record first, for example the
    // supply of a unit, or swap in another record.
    void Build() { irs = std::make_unique<KWP0001_02_Irs>(record.get()); }
    void Run(double seconds)
    {
        // Rounds like the unit runner, so Run(kDt) is exactly one step.
        const int steps = static_cast<int>(seconds * kStepsPerSecond + 0.5);
        for (int i = 0; i < steps; ++i)
            irs->Update(kDt);
    }
    // Aligned at once by the ADIRU align request held for a step, then NAV after the self-test.
    void AlignNow()
    {
        R().requests.irsAlignRequest = 1;
        Run(kDt);
        R().requests.irsAlignRequest = 0;
        Run(1.0);
        // A failed ASSERT leaves only this helper; the calling test carries on. Unit 0 stands for
        // all three here.
        ASSERT_EQ(irs->GetUnit(0)->GetMode(), IRS::Nav);
    }
    bool Discrete(int slot, int position)
    {
        // Reads the stored value alone, without looking at whether the slot is valid. The slot
        // number is the unit, 0 to 2.
        return R().buses[0].signal[bussignal::kIruDiscrete271].slot[slot].value[position] != 0;
    }
    // A member of the derived fixture, so it is destroyed before the record it was given, which
    // belongs to the base.
    std::unique_ptr<KWP0001_02_Irs> irs;
};

TEST_F(IrsTest, aligns_in_its_time_holding_for_the_position_and_then_publishes_the_navigation_data)
{
    Build();
    Run(0.6);
    Run(20.0);
    EXPECT_EQ(R().options.irsAligning, 1);
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(irs->GetUnit(u)->GetMode(), IRS::Align);
        // Positions 2 and 3 change places when the alignment ends: 2 is set while aligning and 3
        // in NAV. Position 0 is set in both phases.
        EXPECT_TRUE(Discrete(u, 0));
        EXPECT_TRUE(Discrete(u, 2));
        EXPECT_FALSE(Discrete(u, 3));
        // The units are LRIs 4 to 6 on the bus, hence the offset of 4.
        EXPECT_EQ(R().buses[0].lriHealth[4 + u], 1);
    }
    double v;
    EXPECT_FALSE(Read(1, bussignal::kYaw, v));
    EXPECT_FALSE(Read(1, bussignal::kLatitude, v));
    // With 670 s to go the attitude goes out.
    Run(40.0);
    // About 60 s have gone by, so some 660 s remain. Yaw stays invalid although pitch is already
    // sent.
    EXPECT_TRUE(Read(1, bussignal::kPitch, v));
    EXPECT_FALSE(Read(1, bussignal::kYaw, v));

    Run(700.0);
    for (int u = 0; u < 3; ++u)
        EXPECT_NEAR(irs->GetUnit(u)->GetAlignTimeRemaining(), 60.0, kDt);
    EXPECT_NEAR(R().options.irsAlignTimeRemaining, 60.0, kDt);

    // The entry reaches the units through the MCDU area of the record, not through a call as in
    // the unit test.
    R().mcduFms.irsEnteredLatitude = 51.47;
    R().mcduFms.irsEnteredLongitude = -0.46;
    R().mcduFms.irsPositionEntered = 1;
    Run(59.9);
    EXPECT_EQ(irs->GetUnit(0)->GetMode(), IRS::Align);
    Run(0.2);
    for (int u = 0; u < 3; ++u)
        EXPECT_EQ(irs->GetUnit(u)->GetMode(), IRS::Nav);
    EXPECT_EQ(R().options.irsAligning, 0);
    EXPECT_EQ(R().options.irsAlignTimeRemaining, 0.0);
    Run(1.0);

    ASSERT_TRUE(Read(1, bussignal::kPitch, v));
    EXPECT_NEAR(v, 2.5, 1e-9);
    ASSERT_TRUE(Read(1, bussignal::kRoll, v));
    EXPECT_NEAR(v, -3.0, 1e-9);
    ASSERT_TRUE(Read(1, bussignal::kYaw, v));
    EXPECT_NEAR(v, 87.0, 1e-9); // magnetic
    ASSERT_TRUE(Read(1, bussignal::kGroundSpeed, v));
    EXPECT_NEAR(v, 50.0, 1e-9);
    ASSERT_TRUE(Read(1, bussignal::kVerticalSpeed, v));
    EXPECT_NEAR(v, 2.0, 1e-9);
    ASSERT_TRUE(Read(1, bussignal::kLatitude, v));
    EXPECT_NEAR(v, 51.47, 1e-5);
    ASSERT_TRUE(Read(1, bussignal::kLongitude, v));
    EXPECT_NEAR(v, -0.46, 1e-5);
    ASSERT_TRUE(Read(1, bussignal::kAngleOfAttack, v));
    EXPECT_NEAR(v, 0.05 * MathConstants::kRadToDeg, 1e-9);
    ASSERT_TRUE(Read(1, bussignal::kVertAccel, v));
    EXPECT_NEAR(v, 0.0, 1e-9);
    ASSERT_TRUE(Read(1, bussignal::kLongAccel, v));
    // Standing still with the nose 2.5 degrees up, the longitudinal reading is gravity's share
    // along the body, -sin(2.5 degrees) or about -0.044.
    EXPECT_NEAR(v, -std::sin(2.5 / MathConstants::kRadToDeg), 1e-9);
    EXPECT_NEAR(SlotValue(1, bussignal::kSideslip, 0), 0.125, 1e-12);
    EXPECT_FALSE(Read(1, bussignal::kFlightPathAngle, v)); // on the ground
    for (int u = 0; u < 3; ++u) {
        EXPECT_TRUE(Discrete(u, 0));
        EXPECT_FALSE(Discrete(u, 2));
        EXPECT_TRUE(Discrete(u, 3));
    }
}

TEST_F(IrsTest, an_entered_position_fades_into_the_true_position_over_120_s)
{
    Build();
    AlignNow();
    // Both coordinates are entered 0.2 degrees too high. The error shrinks evenly: after 60 of the
    // 120 s half is left, which gives 51.57 and -0.36, and after 120 s the true 51.47 is back.
    R().mcduFms.irsEnteredLatitude = 51.67;
    R().mcduFms.irsEnteredLongitude = -0.26;
    R().mcduFms.irsPositionEntered = 1;
    Run(2 * kDt);
    double v;
    ASSERT_TRUE(Read(1, bussignal::kLatitude, v));
    EXPECT_NEAR(v, 51.67, 0.001);
    Run(60.0);
    ASSERT_TRUE(Read(1, bussignal::kLatitude, v));
    EXPECT_NEAR(v, 51.57, 0.001);
    ASSERT_TRUE(Read(1, bussignal::kLongitude, v));
    EXPECT_NEAR(v, -0.36, 0.001);
    Run(60.0);
    ASSERT_TRUE(Read(1, bussignal::kLatitude, v));
    EXPECT_NEAR(v, 51.47, 1e-4);
}

TEST_F(IrsTest, heading_track_and_reference_edges)
{
    const struct
    {
        const char* name;
        double groundSpeed;
        double variation;
        bool trueRef;
        bool bus2;
        bool lightTest;
        bool trackValid;
        // Heading 90 less the variation, unless TRUE is in force: 87 for 3 degrees and 20 for 80
        // degrees, because the variation stops at 70. TRUE needs bus 2, and so does its lamp, even
        // in the lamp test.
        double heading;
        int trueLamp;
    } cases[] = {
        {"ground speed exactly 20", 20.0, 3.0, false, true, false, true, 87.0, 0},
        {"ground speed below 20", 19.9, 3.0, false, true, false, false, 87.0, 0},
        {"variation of 80 counts as 70", 50.0, 80.0, false, true, false, true, 20.0, 0},
        {"TRUE reference", 50.0, 3.0, true, true, false, true, 90.0, 1},
        {"TRUE reference without bus 2", 50.0, 3.0, true, false, false, true, 87.0, 0},
        {"TRUE reference without bus 2, lamp test", 50.0, 3.0, true, false, true, true, 87.0, 0},
        {"lamp test", 50.0, 3.0, false, true, true, true, 87.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SensorTestRecord fresh;
        // The swap gives the case a new record object, and the copy fills it with the complete
        // content of the old one. Settings of earlier cases therefore come along, and every field
        // the table varies has to be written again below.
        record.swap(fresh.record);
        *record = *fresh.record; // the aircraft state of the fixture
        R().aircraftState.horizontalVelocity0 = c.groundSpeed;
        // With the second component at 0 the first one alone is the ground speed, which puts the
        // cases exactly on 20 and just under it.
        R().aircraftState.horizontalVelocity1 = 0.0;
        R().aircraftState.magneticVariation = c.variation;
        Build();
        AlignNow();
        R().panels.headingRefTrueSwitch = c.trueRef;
        R().aircraftState.electricalBuses[2].powered = c.bus2;
        R().annunciatorLightTest = c.lightTest;
        Run(0.5);
        double v;
        ASSERT_TRUE(Read(1, bussignal::kYaw, v));
        EXPECT_NEAR(v, c.heading, 1e-9);
        EXPECT_EQ(Read(1, bussignal::kTrack, v), c.trackValid);
        EXPECT_EQ(R().mcduFms.trueReference, c.trueLamp);
    }
}

TEST_F(IrsTest, a_unit_without_supply_for_more_than_4_s_goes_off_and_the_others_carry_on)
{
    // IR 1 fed from bus 5 alone.
    R().aircraftState.electricalLoads[4].primaryBus = 5;
    // -1 leaves the load without a second source, so switching bus 5 off really starves the unit.
    R().aircraftState.electricalLoads[4].alternateBus = -1;
    Build();
    AlignNow();
    R().aircraftState.electricalBuses[5].powered = 0;
    Run(3.9);
    EXPECT_EQ(R().buses[0].lriHealth[4], 1);
    Run(0.2);
    EXPECT_EQ(irs->GetUnit(0)->GetMode(), IRS::Off);
    Run(kDt); // the bus follows a step later
    EXPECT_EQ(R().buses[0].lriHealth[4], 0);
    EXPECT_FALSE(SlotValid(1, bussignal::kPitch, 0));
    EXPECT_FALSE(Discrete(bussignal::kAdc270Valid, 0));
    double v;
    // Read still finds a pitch although slot 0 has just been shown invalid: the other units keep
    // the signal alive.
    EXPECT_TRUE(Read(1, bussignal::kPitch, v));
    EXPECT_NEAR(v, 2.5, 1e-9);
    Run(1.0);                                     // every unit takes its turn in the mode report
    EXPECT_TRUE(Listed(KWP0001_02_Irs::kInopId)); // "IR 1"
    EXPECT_EQ(R().mcduFms.overheadLamps[7], 1);   // unit 1 OFF lamp: its bus 2 is powered
    EXPECT_EQ(R().aircraftState.electricalLoads[4].drawFromPrimary, 0);
    EXPECT_STREQ(R().options.messageSlots[KWP0001_02_Irs::kMessageSlot].text, "IRU L... OFF");
}

TEST_F(IrsTest, selector_align_in_the_air_keeps_the_command_and_drops_the_position)
{
    Build();
    AlignNow();
    R().aircraftState.onGround = 0;
    R().panels.adirsSelector1 = KWP0001_02_Irs::kSelectorAlign;
    Run(1.0);
    EXPECT_EQ(irs->GetUnit(0)->GetMode(), IRS::Nav);
    EXPECT_FALSE(irs->IsPositionValid(0));
    EXPECT_FALSE(SlotValid(1, bussignal::kLatitude, 0));
    // Selector 1 moves unit 0 only, so the second unit must keep its position.
    EXPECT_TRUE(SlotValid(1, bussignal::kLatitude, 1));
    EXPECT_TRUE(SlotValid(1, bussignal::kFlightPathAngle, 0)); // in the air

    // The selector has stayed at ALIGN. The held command takes effect with the first step on the
    // ground, without a new selection.
    R().aircraftState.onGround = 1;
    Run(kDt);
    EXPECT_EQ(irs->GetUnit(0)->GetMode(), IRS::Align);

    R().panels.adirsSelector1 = KWP0001_02_Irs::kSelectorOff;
    Run(kDt);
    EXPECT_EQ(irs->GetUnit(0)->GetMode(), IRS::Off);
}

TEST_F(IrsTest, writes_its_debug_pages_and_wraps_a_sub_page_out_of_range)
{
    Build();
    AlignNow();
    R().options.dataScreenPage = KWP0001_02_Irs::kDebugPageId;
    // The wrapped number is written back to the record, so the next step starts from a valid
    // sub-page.
    R().options.dataScreenSubPage = 11;
    Run(kDt);
    EXPECT_EQ(R().options.dataScreenSubPage, 0);
    EXPECT_STREQ(R().options.dataScreenLines[0], "  IRU Page 0");
    R().options.dataScreenSubPage = 1;
    Run(kDt);
    EXPECT_STREQ(R().options.dataScreenLines[2], "  Pitch    ...   2.5");
    EXPECT_STREQ(R().options.dataScreenLines[5], "  Roll     ...  -3.0");
}

TEST_F(IrsTest, the_constructor_reports_the_model_and_declares_every_slot)
{
    Build();
    const MessageSlot& slot = R().options.messageSlots[KWP0001_02_Irs::kMessageSlot];
    EXPECT_STREQ(slot.source, "KWP0001_02_Irs::KWP0001_02_Irs");
    EXPECT_EQ(slot.count, 1);
    // No Update has run, so all of this must come from the constructor: signals 13 to 30 in three
    // slots, slot u belonging to LRI 4 + u.
    for (int u = 0; u < 3; ++u)
        for (int signal : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
            EXPECT_EQ(R().buses[0].signal[signal].slot[u].sourceLri, 4 + u) << signal;
}

} // namespace
