/*
 * Drives the autopilot mode logic one update at a time and checks the pitch, roll and yaw modes it
 * chooses. A test writes sensor values, knob flags and pushbutton bytes into the data block and
 * the shared record, runs the update, then reads the active and armed mode numbers back from the
 * same block. Nothing else moves the inputs between updates, so a value stays until the test
 * changes it. Most waits are counted in updates of a sixtieth of a second, and the order of steps
 * matters because buttons, thrust and reference changes act as transitions.
 */
#include "ApModeObjects.h"
#include "autoflight/APDataBlock.h"
#include "autoflight/CApMode.h"
#include "autoflight/KWP0001_02_AfcsFgpInterface.h"
#include "core/LogFileClass.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using Mode = CApMode;

// Waits in seconds become update counts through this: 5.0 / kStep is 300 updates and 2.0 / kStep
// is 120. Tests that wait for a timer to run out add 2 or 3 updates, so they don't depend on the
// exact update in which it expires.
constexpr double kStep = 1.0 / 60.0;

// The mode logic of one channel with the mode objects it consults, set up and initialised as the channel
// does, on a block filled as the interface fills it: in the air at 3000 m, level, valid air and inertial
// data, the radio altitude out of range (invalid), FD 1 on.
struct ModeLogicTest : ::testing::Test, aptest::ApModeObjects
{
    // GoogleTest builds a new fixture object for each test, so record, block and mode objects
    // start afresh and no latch or timer carries over from one test to the next. Rows looped
    // inside one test do share them, which is why such loops reset the state themselves.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<APDataBlock> block = std::make_unique<APDataBlock>();

    APDataBlock& B() { return *block; }
    AutoflightInterfaceArea& Af() { return record->autoflight; }

    void SetUp() override
    {
        // Wiring comes before the flight state is written, so InFlight has the last word on the
        // fields it sets. No update runs in SetUp: the first Step() of a test is the one that sees
        // FD 1 come on and engages the basic modes 1 and 1.
        WireModeObjects(B(), record.get());

        B().deltaTime = kStep;
        InFlight();
        Af().fd1On = 1;
    }

    void InFlight()
    {
        B().onGround = false;
        // More than the 30 s the airborne latch asks for, so with take-off thrust off the latch
        // can set at the first update.
        B().timeInAir = 100.0;
        B().timeOnGround = 0.0;
        B().stdAltitude = B().baroAltitude = 3000.0;
        B().stdAltitudeValid = B().baroAltitudeValid = true;
        B().selectedAltitude = 6000.0;
        // The same altitude as selectedAltitude in another unit: metres there, hundreds of feet
        // here, so 6000 m is stored as about 196.85. The two fields are used separately, so a test
        // that moves the target has to decide which of them it means.
        Af().fcuAltitude = 6000.0 / Units::kFoot / 100.0;
        B().verticalSpeed = 0.0;
        B().verticalSpeedValid = true;
        B().calibratedAirspeed = 130.0;
        B().calibratedAirspeedValid = true;
        B().speedTrendValid = true;
        B().trueAirspeedValid = true;
        B().heading = B().track = B().magneticTrack = 90.0;
        B().headingValid = B().trackValid = B().magneticTrackValid = true;
        // The number is 0 but marked invalid, which the mode logic treats as high above the
        // ground. Tests therefore run above the 400 ft limit until they call SetRadioAltitude.
        B().radioAltitude = 0.0;
        B().radioAltitudeValid = false;
        B().radioAltimeterHealthy = true;
        B().selectedSpeed = 130.0;
    }

    // Changes only what differs from InFlight, which SetUp has already run; the validity flags,
    // the heading of 90 degrees and the selected altitude stay as they were.
    void OnRunway()
    {
        B().onGround = true;
        B().timeInAir = 0.0;
        B().timeOnGround = 100.0;
        B().stdAltitude = B().baroAltitude = 25.0;
        B().radioAltitude = 0.0;
        B().radioAltitudeValid = true;
        B().calibratedAirspeed = 0.0;
    }

    // A valid ILS ahead: the localiser on course, the glide slope centred.
    void SetIls(double course = 90.0)
    {
        // The default course equals the heading and track of InFlight, so the aircraft is aligned
        // with the beam. A centred glide slope is already inside the capture limit, so tests that
        // want it to stay armed beside a localiser mode must move the deviation afterwards.
        B().locValid = true;
        B().glideSlopeValid = true;
        B().ilsCourse = static_cast<float>(course);
        B().locDeviation = 0.0f;
        B().glideSlopeDeviation = 0.0f;
    }

    // Takes metres, while the limits in the tests are spoken of in feet: 400 ft is 121.92 m, so
    // 100.0 is below it and 122.3 just above.
    void SetRadioAltitude(double metres)
    {
        B().radioAltitude = metres;
        B().radioAltitudeValid = true;
    }

    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            mode.Update();
        }
    }

    // A one-step edge flag of the interface.
    void Edge(bool APDataBlock::*flag)
    {
        // The flag has to drop after one update, because no interface runs here to clear it and
        // the next Step() would see a second push or pull. Unlike Press, no update follows the
        // release, so the checks see the state straight after the update that handled the flag.
        B().*flag = true;
        Step();
        B().*flag = false;
    }

    // An FCU pushbutton byte as the panel copy carries it: pressed for a step, then released.
    void Press(std::uint8_t FcuInputBlock::*button)
    {
        // Runs two updates, one with the button down and one with it up, so that the next Press is
        // a new push. The checks after it therefore see the state one update later than the action
        // itself.
        Af().fcuInputCopy.*button = 1;
        Step();
        Af().fcuInputCopy.*button = 0;
        Step();
    }

    // Writes the modes straight into the block, past all engagement conditions. The next update
    // carries on from them as if they had been reached in flight, but latches such as the approach
    // latch are not touched and must be set by a press.
    void SetModes(int activePitch, int armedPitch, int activeRoll, int armedRoll)
    {
        B().activePitchMode = activePitch;
        B().armedPitchMode = armedPitch;
        B().activeRollMode = activeRoll;
        B().armedRollMode = armedRoll;
    }

    // The plain numbers used in the tests are, for pitch, 0 none, 1 V/S, 2 FPA, 3 ALT, 5 level
    // change, 7 glide slope, 12 VNAV and 13 FINAL; for roll, 0 none, 1 heading, 3 track, 5 NAV, 7
    // localiser and 13 APP NAV. A failure is reported at the lines below, not at the caller, so
    // loops pass a label to tell the rows apart.
    void ExpectModes(int activePitch, int armedPitch, int activeRoll, int armedRoll, const char* what = "")
    {
        EXPECT_EQ(B().activePitchMode, activePitch) << what;
        EXPECT_EQ(B().armedPitchMode, armedPitch) << what;
        EXPECT_EQ(B().activeRollMode, activeRoll) << what;
        EXPECT_EQ(B().armedRollMode, armedRoll) << what;
    }
};

TEST_F(ModeLogicTest, an_fd_on_the_runway_starts_with_no_modes_and_take_off_thrust_gives_srs_and_runway)
{
    OnRunway();
    SetIls(90.0);
    B().v2Speed = 75.0;
    B().v2SpeedValid = true;
    B().calibratedAirspeed = 0.0;
    Step();
    ExpectModes(0, 0, 0, 0);
    // Both change flags are set although the modes are 0 before and after: the first update with a
    // flight director on counts as a mode change in itself.
    EXPECT_TRUE(B().pitchModeChanged);
    EXPECT_TRUE(B().rollModeChanged);

    B().takeOffThrust = true;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchTakeOff);
    // On the runway centreline within 20 degrees of the ILS course: RWY, held by the unassigned yaw mode.
    EXPECT_EQ(B().activeRollMode, Mode::kRollRunway);
    EXPECT_EQ(B().yawMode, 3);

    // Lift-off: above 30 ft RWY becomes RWY TRK.
    B().onGround = false;
    // 9.2 m is 30.2 ft, just over the 30 ft at which RWY gives way to RWY TRK.
    SetRadioAltitude(9.2);
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchTakeOff);
    EXPECT_EQ(B().activeRollMode, Mode::kRollRunwayTrack);
    EXPECT_EQ(B().yawMode, 0);
}

// Take-off thrust and V2 are as in the test before, so the course alone makes the difference: 115
// against a heading of 90 is 25 degrees, over the limit of 20. The pitch side still engages.
TEST_F(ModeLogicTest, no_runway_mode_off_the_localiser_course)
{
    OnRunway();
    SetIls(115.0); // 25 degrees off the heading
    B().v2Speed = 75.0;
    B().v2SpeedValid = true;
    Step();
    B().takeOffThrust = true;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchTakeOff);
    EXPECT_EQ(B().activeRollMode, Mode::kRollNone);
}

TEST_F(ModeLogicTest, the_first_engagement_in_the_air_starts_in_the_basic_modes_of_the_reference)
{
    struct Row
    {
        bool trkFpa;
        int pitch;
        int roll;
    };
    for (const Row row : {Row{false, 1, 1}, Row{true, 2, 3}}) {
        // Everything off for one update makes the next engagement a first one again. Without it
        // the autopilot would join the modes the flight director had already chosen, and the
        // second row would not test the reference.
        Af().fd1On = 0;
        Step();
        ExpectModes(0, 0, 0, 0, "all off");
        Af().trkFpaSelected = row.trkFpa;
        Af().autopilot1Engaged = 1;
        Step();
        ExpectModes(row.pitch, 0, row.roll, 0, row.trkFpa ? "TRK/FPA" : "HDG/V/S");
        EXPECT_TRUE(B().pitchModeChanged);
        EXPECT_TRUE(B().rollModeChanged);
        Af().autopilot1Engaged = 0;
        Af().fd1On = 1;
    }
}

TEST_F(ModeLogicTest, all_off_clears_every_mode_and_the_approach_latch)
{
    SetIls();
    Step();
    Press(&FcuInputBlock::apprButton);
    ASSERT_TRUE(mode.IsApproachLatched());
    // All four numbers are non-zero, so a mode that all-off failed to clear would show up.
    SetModes(4, 3, 8, 7);

    Af().fd1On = 0;
    Step();
    ExpectModes(0, 0, 0, 0);
    EXPECT_FALSE(B().pitchModeChanged);
    EXPECT_FALSE(B().rollModeChanged);
    EXPECT_FALSE(mode.IsApproachLatched());
    EXPECT_TRUE(mode.IsAllOff());

    // The other side's FD counts as well.
    Af().fd2On = 1;
    Step();
    ExpectModes(1, 0, 1, 0);
}

TEST_F(ModeLogicTest, appr_latches_only_with_localiser_glide_slope_and_radio_altimeter_and_arms_loc_and_gs)
{
    struct Row
    {
        bool loc, glide, altimeter;
    };
    // The first row has all three conditions and each other row drops one, which shows that each
    // is needed. The altimeter condition is its health, not a valid altitude: radioAltitudeValid
    // stays false throughout, and the first row still latches.
    const Row rows[] = {{true, true, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Row& row : rows) {
        // Clears the latch from the row before. APPR toggles, so with the latch still set the
        // press would leave the approach instead of arming it.
        Af().fd1On = 0;
        Step();
        Af().fd1On = 1;
        Step(2);
        SetIls();
        B().locValid = row.loc;
        B().glideSlopeValid = row.glide;
        B().radioAltimeterHealthy = row.altimeter;
        Af().fcuInputCopy.apprButton = 1;
        Step();
        Af().fcuInputCopy.apprButton = 0;
        const bool all = row.loc && row.glide && row.altimeter;
        EXPECT_EQ(mode.IsApproachLatched(), all) << row.loc << row.glide << row.altimeter;
        // Armed in the same update, in the basic modes.
        ExpectModes(1, all ? 7 : 0, 1, all ? 7 : 0);
    }
}

TEST_F(ModeLogicTest, arming_the_glide_slope_writes_the_arm_log_once)
{
    // The process number in the name keeps test processes that run at the same time from writing
    // to one file.
    const std::string path =
        std::filesystem::temp_directory_path() / ("ap-mode-log-" + std::to_string(getpid()) + ".txt");
    LogFileClass::SetEnabled(true);
    {
        LogFileClass log(path.c_str());
        ASSERT_TRUE(LogFileClass::IsOpen());
        Step();
        SetIls();
        Press(&FcuInputBlock::apprButton);
        // The glide slope stays armed during these updates, so a log written on every update
        // instead of on the change would leave further PITCH ARM lines, which the last search
        // would find.
        Step(3);
        log.CloseLogFile();
    }
    LogFileClass::SetEnabled(false);
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::filesystem::remove(path);
    const std::string line = "A/P : PITCH ARM Mode change from NO PITCH MODE to GLIDE SLOPE\n";
    const std::size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find("PITCH ARM", at + line.size()), std::string::npos) << text;
}

TEST_F(ModeLogicTest, the_latch_arms_nothing_in_take_off_go_around_or_an_active_approach)
{
    Step();
    SetIls();
    SetRadioAltitude(100.0); // below 400 ft the presses leave the active modes as they are
    for (int pitch : {Mode::kPitchGlideSlopeCapture, Mode::kPitchGlideSlope, Mode::kPitchFlare,
                      Mode::kPitchGoAround, Mode::kPitchTakeOff}) {
        SetModes(pitch, 0, Mode::kRollLoc, 0);
        Press(&FcuInputBlock::apprButton); // latch on
        ASSERT_TRUE(mode.IsApproachLatched()) << pitch;
        EXPECT_EQ(B().armedPitchMode, 0) << pitch;
        EXPECT_EQ(B().armedRollMode, 0) << pitch;
        Press(&FcuInputBlock::apprButton);
        ASSERT_FALSE(mode.IsApproachLatched()) << pitch;
    }
    // Nor a localiser in a localiser mode or with no roll mode.
    B().glideSlopeDeviation = 1.0f;
    for (int roll : {Mode::kRollLocCapture, Mode::kRollNone}) {
        // With the deviation of 1.0 set above, the glide slope is outside its 0.25 degree capture
        // limit. Centred, it could capture beside LOC* and leave the armed slot, and the expected
        // 7 would be gone.
        SetModes(Mode::kPitchAltHold, 0, roll, 0);
        Press(&FcuInputBlock::apprButton);
        ASSERT_TRUE(mode.IsApproachLatched()) << roll;
        ExpectModes(Mode::kPitchAltHold, 7, roll, 0);
        Press(&FcuInputBlock::apprButton);
    }
}

TEST_F(ModeLogicTest, a_second_appr_press_leaves_the_approach_above_400_ft_only)
{
    struct Row
    {
        const char* what;
        bool radioValid;
        double radioAltitude;
        bool leaves;
    };
    // An invalid radio altitude counts as 5000 ft, never as 0.
    const Row rows[] = {{"radio altitude invalid", false, 0.0, true},
                        {"at 401 ft", true, 122.3, true},
                        {"at 300 ft", true, 91.44, false}};
    for (const Row& row : rows) {
        Af().fd1On = 0;
        Step();
        Af().fd1On = 1;
        Step(2);
        SetIls();
        Press(&FcuInputBlock::apprButton);
        ASSERT_TRUE(mode.IsApproachLatched()) << row.what;
        SetModes(Mode::kPitchGlideSlope, 0, Mode::kRollLoc, 0);
        B().radioAltitude = row.radioAltitude;
        B().radioAltitudeValid = row.radioValid;
        // The press clears the latch in every row; the height decides only whether the active
        // modes fall back to V/S and heading. At 300 ft the aircraft stays on the glide slope and
        // localiser with the latch off.
        Press(&FcuInputBlock::apprButton);
        EXPECT_FALSE(mode.IsApproachLatched()) << row.what;
        if (row.leaves) {
            ExpectModes(1, 0, 1, 0, row.what);
        } else {
            ExpectModes(Mode::kPitchGlideSlope, 0, Mode::kRollLoc, 0, row.what);
        }
        B().radioAltitudeValid = false;
    }
}

TEST_F(ModeLogicTest, the_loc_pushbutton_arms_the_localiser_alone_and_a_second_press_disarms_it)
{
    Step();
    SetIls();
    Press(&FcuInputBlock::locButton);
    ExpectModes(1, 0, 1, 7);
    Press(&FcuInputBlock::locButton);
    ExpectModes(1, 0, 1, 0);

    // With G/S armed by APPR, LOC takes the approach back to the localiser alone.
    Press(&FcuInputBlock::apprButton);
    ExpectModes(1, 7, 1, 7);
    // The localiser stays armed here, whereas the second LOC press above disarmed it. Since the
    // approach latch is on, this press removes only the glide slope and the latch.
    Press(&FcuInputBlock::locButton);
    EXPECT_FALSE(mode.IsApproachLatched());
    ExpectModes(1, 0, 1, 7);
}

TEST_F(ModeLogicTest, localiser_and_glide_slope_capture_from_the_armed_approach)
{
    Step();
    SetIls();
    B().track = B().magneticTrack = 60.0; // a 30 degree intercept
    B().locDeviation = 1.0f;
    // Outside the 0.25 degree capture limit, so the glide slope is still armed when LOC* engages;
    // it captures only once the test lowers the deviation to 0.2.
    B().glideSlopeDeviation = 0.6f;
    Press(&FcuInputBlock::apprButton);
    ExpectModes(1, 7, 1, 7);
    // Converging on the beam: LOC* 5 s after the localiser capture latch sets.
    Step(static_cast<int>(5.0 / kStep) + 2);
    EXPECT_EQ(B().activeRollMode, Mode::kRollLocCapture);
    EXPECT_EQ(B().armedRollMode, 0);
    EXPECT_EQ(B().armedPitchMode, 7);
    // The glide slope within 0.25 degrees with a localiser mode active: G/S*.
    B().glideSlopeDeviation = 0.2f;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchGlideSlopeCapture);
    EXPECT_EQ(B().armedPitchMode, 0);
    EXPECT_TRUE(mode.IsApproachEngaged());
}

TEST_F(ModeLogicTest, an_fms_final_approach_arms_app_nav_and_final_and_a_second_push_disarms_them)
{
    Step();
    // No ILS is set up, so the localiser is invalid and the approach is taken from the FMS.
    B().fmsApproachPhase = true;
    Press(&FcuInputBlock::apprButton);
    ExpectModes(1, 13, 1, 13);
    Press(&FcuInputBlock::apprButton);
    ExpectModes(1, 0, 1, 0);
    EXPECT_FALSE(mode.IsApproachLatched());

    // A valid localiser makes it an ILS approach even in the FMS approach phase.
    SetIls();
    Press(&FcuInputBlock::apprButton);
    ExpectModes(1, 7, 1, 7);
}

TEST_F(ModeLogicTest, final_app_engages_on_the_fms_path_and_reverts_to_the_basic_modes_at_minimums)
{
    Step();
    B().fmsApproachPhase = true;
    B().navAvailable = true;
    B().fmsCourse = 90.0;
    Press(&FcuInputBlock::apprButton);
    ExpectModes(1, 13, 1, 13);

    // The two axes engage separately: pitch goes to FINAL in the next update, while roll waits for
    // its 5 s.
    B().fmsFinalApproachAvailable = true;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchFinal);
    EXPECT_EQ(B().armedPitchMode, 0);
    // APP NAV when the NAV condition has held for 5 s.
    Step(static_cast<int>(5.0 / kStep) + 2);
    ExpectModes(13, 0, 13, 0);

    // No MDA or DH entered (the FMC leaves them 0): the minimums are 400 ft radio altitude.
    SetRadioAltitude(125.0);
    Step();
    ExpectModes(13, 0, 13, 0);
    // 125 m is 410 ft and 120 m is 394 ft, one on each side of the 400 ft minimums.
    SetRadioAltitude(120.0);
    Step();
    ExpectModes(1, 0, 1, 0, "at minimums");

    // With an MDA the baro altitude decides: MDA + 50 ft.
    SetModes(13, 0, 13, 0);
    B().radioAltitudeValid = false;
    // The entry is compared in metres: 2990 plus 50 ft (15.24 m) gives 3005.24, which lies between
    // the two baro altitudes tried below. The radio altitude is invalid by now, so it cannot end
    // the approach first.
    record->mcduFms.mdaEntry = 2990.0f;
    B().baroAltitude = 3005.3;
    Step();
    ExpectModes(13, 0, 13, 0);
    B().baroAltitude = 3005.2;
    Step();
    ExpectModes(1, 0, 1, 0, "at the MDA");
}

TEST_F(ModeLogicTest, pulling_the_alt_knob_gives_level_change_with_alt_armed_or_keeps_an_armed_approach)
{
    Step();
    Edge(&APDataBlock::altKnobPulled);
    ExpectModes(5, 3, 1, 0);

    // Not with the altitude target within 30 m.
    SetModes(1, 0, 1, 0);
    // 29 m above the aircraft at 3000 m, so the pull is ignored and V/S stays.
    B().selectedAltitude = 3029.0;
    Edge(&APDataBlock::altKnobPulled);
    EXPECT_EQ(B().activePitchMode, 1);
    B().selectedAltitude = 6000.0;

    // G/S armed: level change at once, the approach stays armed.
    SetIls();
    Press(&FcuInputBlock::apprButton);
    ExpectModes(1, 7, 1, 7);
    // There is one armed pitch slot. The first pull filled it with ALT (3); here the glide slope
    // (7) keeps it.
    Edge(&APDataBlock::altKnobPulled);
    ExpectModes(5, 7, 1, 7);
}

TEST_F(ModeLogicTest, a_new_selected_speed_in_take_off_or_go_around_gives_level_change)
{
    Step(2);
    for (int pitch : {Mode::kPitchTakeOff, Mode::kPitchGoAround}) {
        SetModes(pitch, 0, 12, 0);
        // Lets the logic take in the current selected speed with the mode already set, so that the
        // steps of 2.0 below are the only changes it sees.
        Step();
        ASSERT_EQ(B().activePitchMode, pitch);
        B().managedSpeed = true;
        B().selectedSpeed += 2.0;
        Step();
        EXPECT_EQ(B().activePitchMode, pitch) << "managed speed";
        B().managedSpeed = false;
        B().selectedSpeed += 2.0;
        Step();
        EXPECT_EQ(B().activePitchMode, Mode::kPitchLevelChange) << pitch;
        EXPECT_EQ(B().armedPitchMode, Mode::kPitchAltHold) << pitch;
    }
}

TEST_F(ModeLogicTest, vnav_arms_on_an_alt_push_and_engages_only_with_nav_active)
{
    Step();
    Edge(&APDataBlock::altKnobPushed);
    ExpectModes(1, 12, 1, 0);
    Step(600);
    ExpectModes(1, 12, 1, 0, "no NAV");

    // NAV active: another ALT push engages VNAV.
    B().activeRollMode = Mode::kRollNav;
    // NAV alone does not engage an armed VNAV. It also takes an ALT push or the FMS permission
    // tried further down.
    Step();
    EXPECT_EQ(B().activePitchMode, 1);
    Edge(&APDataBlock::altKnobPushed);
    ExpectModes(12, 0, 5, 0);

    // With the FMS permission VNAV engages from the armed state without a push.
    SetModes(1, 12, 5, 0);
    record->mcduFms.aboveAccelerationAltitude = 1;
    Step();
    ExpectModes(12, 0, 5, 0);

    // VNAV without NAV becomes level change.
    B().activeRollMode = Mode::kRollHeading;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchLevelChange);
}

TEST_F(ModeLogicTest, the_heading_knob_push_arms_nav_when_the_fms_gives_it_and_nav_engages_after_5_s)
{
    Step();
    B().navAvailable = true;
    B().fmsCourse = 120.0;
    B().fmsDeviation = 1.0;
    Edge(&APDataBlock::hdgKnobPushed);
    EXPECT_EQ(B().armedRollMode, Mode::kRollNav);
    // The push has already run one update, so this makes 299 in all, one short of 5 s. The three
    // after it bring the count to 302 and NAV is engaged.
    Step(static_cast<int>(5.0 / kStep) - 2);
    EXPECT_EQ(B().activeRollMode, 1);
    Step(3);
    EXPECT_EQ(B().activeRollMode, Mode::kRollNav);
    EXPECT_EQ(B().armedRollMode, 0);

    mode.DisarmNav(); // nothing armed: nothing changes
    EXPECT_EQ(B().activeRollMode, Mode::kRollNav);
    B().armedRollMode = Mode::kRollNav;
    mode.DisarmNav();
    EXPECT_EQ(B().armedRollMode, 0);
    B().armedRollMode = Mode::kRollLoc;
    mode.DisarmNav();
    EXPECT_EQ(B().armedRollMode, Mode::kRollLoc);
}

// Without the FMC (its fields read 0): NAV, VNAV and FINAL APP never engage, whatever the pilot presses.
TEST_F(ModeLogicTest, without_the_fmc_nav_vnav_and_final_app_never_engage)
{
    Step();
    for (int i = 0; i < 3; ++i) {
        Edge(&APDataBlock::hdgKnobPushed);
        Edge(&APDataBlock::altKnobPushed);
        Press(&FcuInputBlock::apprButton);
        // 400 updates are 6.7 s, longer than the 5 s after which an armed NAV would engage.
        Step(400);
        EXPECT_EQ(B().armedRollMode, 0);
        EXPECT_NE(B().armedPitchMode, Mode::kPitchFinal);
        EXPECT_EQ(B().activePitchMode, 1);
        EXPECT_EQ(B().activeRollMode, 1);
        EXPECT_FALSE(mode.IsApproachLatched());
    }
    // The ALT push arms VNAV without any FMC data, but engaging needs an active NAV, so it stays
    // armed.
    EXPECT_EQ(B().armedPitchMode, Mode::kPitchVnav);
}

TEST_F(ModeLogicTest, pushing_the_vs_knob_levels_off_with_a_preset_of_zero)
{
    Step();
    SetModes(Mode::kPitchLevelChange, 3, 1, 0);
    Edge(&APDataBlock::vsKnobPushed);
    EXPECT_EQ(B().activePitchMode, Mode::kPitchVerticalSpeed);
    EXPECT_TRUE(verticalSpeed.IsPreset());
    EXPECT_DOUBLE_EQ(verticalSpeed.GetPresetTarget(), 0.0);
    EXPECT_FALSE(fpa.IsPreset());

    // Removes the preset of the first push, so that the later check on verticalSpeed shows that
    // the second push went to FPA alone.
    verticalSpeed.ClearPreset();
    Af().trkFpaSelected = 1;
    Step();
    SetModes(Mode::kPitchGlideSlope, 0, Mode::kRollLoc, 0);
    Edge(&APDataBlock::vsKnobPushed);
    // Above 400 ft the push leaves the approach too.
    ExpectModes(Mode::kPitchFlightPathAngle, 0, Mode::kRollTrack, 0);
    EXPECT_TRUE(fpa.IsPreset());
    EXPECT_DOUBLE_EQ(fpa.GetPresetTarget(), 0.0);
    EXPECT_FALSE(verticalSpeed.IsPreset());

    // Without valid altitude data nothing happens.
    SetModes(Mode::kPitchLevelChange, 3, 3, 0);
    // The target of 6000 m is above the aircraft, so a climbing level change has no cause of its
    // own to revert, and an unchanged mode shows that the push was refused.
    B().levelChangeClimb = true;
    B().stdAltitudeValid = false;
    Edge(&APDataBlock::vsKnobPushed);
    EXPECT_EQ(B().activePitchMode, Mode::kPitchLevelChange);
}

TEST_F(ModeLogicTest, pulling_the_vs_knob_or_the_target_passing_the_aircraft_reverts_to_vs)
{
    Step();
    SetModes(Mode::kPitchLevelChange, 3, 1, 0);
    Edge(&APDataBlock::vsKnobPulled);
    EXPECT_EQ(B().activePitchMode, Mode::kPitchVerticalSpeed);

    // A climbing level change whose target is now below the aircraft.
    SetModes(Mode::kPitchLevelChange, 3, 1, 0);
    B().levelChangeClimb = true;
    B().selectedAltitude = 2000.0;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchVerticalSpeed);

    // A descending one with the target still below: no reversion.
    SetModes(Mode::kPitchLevelChange, 3, 1, 0);
    B().levelChangeClimb = false;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchLevelChange);

    // No valid vertical speed: V/S cannot engage.
    B().verticalSpeedValid = false;
    Edge(&APDataBlock::vsKnobPulled);
    EXPECT_EQ(B().activePitchMode, Mode::kPitchLevelChange);
}

TEST_F(ModeLogicTest, alt_star_reverts_to_vs_when_the_fcu_altitude_moves_more_than_250_ft)
{
    Step();
    B().selectedAltitude = 3100.0; // 100 m to go, no capture completion
    B().captureFcuAltitude = 3100.0;
    for (double feet : {240.0, 260.0}) {
        SetModes(Mode::kPitchAltAcquire, 0, 1, 0);
        // Only the FCU altitude moves, by 240 or 260 ft from the captured 3100 m; the target
        // itself stays put.
        Af().fcuAltitude = (3100.0 + feet * Units::kFoot) / Units::kFoot / 100.0;
        Step();
        EXPECT_EQ(B().activePitchMode, feet > 250.0 ? Mode::kPitchVerticalSpeed : Mode::kPitchAltAcquire)
            << feet;
    }
}

TEST_F(ModeLogicTest, alt_star_starts_on_the_capture_condition_and_alt_follows_within_20_ft)
{
    Step();
    SetModes(Mode::kPitchLevelChange, 3, 1, 0);
    B().levelChangeClimb = true;
    B().selectedAltitude = 3250.0;
    B().verticalSpeed = 10.0;
    B().captureFcuAltitude = Af().fcuAltitude * 100.0 * Units::kFoot; // as ALT* takes it
    Step(static_cast<int>(2.0 / kStep) + 2);                   // the 2 s hold-off after the altitude change
    ExpectModes(Mode::kPitchAltAcquire, 0, 1, 0);

    // 20 ft is 6.096 m, so 6.2 m to go keeps ALT* and 6.0 m gives ALT. The 6.0 m left at that
    // moment is kept as the capture residual.
    B().baroAltitude = 3250.0 - 6.2;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchAltAcquire);
    B().baroAltitude = 3250.0 - 6.0;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchAltHold);
    EXPECT_NEAR(B().captureResidual, 6.0, 1e-9);
    Step(600);
    EXPECT_EQ(B().activePitchMode, Mode::kPitchAltHold);
}

// The FCU interface picks the altitude VNAV flies: with a managed altitude (case 8, kind 3) VNAV keeps its
// own capture; with the FCU altitude (case 9, and after a pull) the mode logic's ALT* takes over.
TEST_F(ModeLogicTest, vnav_flying_a_managed_altitude_has_no_alt_star_and_kind_0_gives_alt_star)
{
    Step();
    KWP0001_02_AfcsFgpInterface fcu(record.get());
    record->aircraftState.electricalBuses[2].powered = 1;
    McduFmsExchangeArea& fms = record->mcduFms;
    FcuInputBlock& panel = record->panels.fcuInput;
    fms.altitudeTargetValid = 1;
    Af().fcuSpeedMachAltitude = 2000.0;
    // Carries data between the two sides by hand: the FCU interface picks the target, the block
    // receives it, and the active pitch mode goes back to the record. The mode comes last, so the
    // FCU interface sees it at its next update.
    auto fcuStep = [&] {
        fcu.Update(kStep);
        B().selectedAltitude = Af().altitudeTarget;
        Af().activePitchMode = B().activePitchMode; // as the AFCS model publishes
    };
    auto pushAltKnob = [&](std::uint8_t state) {
        panel.altKnob = state;
        fcuStep();
        panel.altKnob = 0;
    };

    struct Row
    {
        const char* what;
        int constraint, cruise, window; // hundreds of feet
        bool pull;
        int kind;
    };
    const Row rows[] = {{"case 8", 100, 100, 100, false, 3},
                        {"case 9", 101, 350, 100, false, 0},
                        {"case 8, then a pull", 100, 100, 100, true, 0}};
    for (const Row& row : rows) {
        fms.fmsTargetFlightLevel = static_cast<std::uint16_t>(row.constraint);
        fms.cruiseFlightLevel = static_cast<std::uint16_t>(row.cruise);
        panel.selectedAltitude = static_cast<std::uint16_t>(row.window);
        pushAltKnob(1);
        if (row.pull) {
            pushAltKnob(2);
        }
        fcuStep();
        // Stops the test if the FCU interface chose another kind of altitude, since the mode check
        // below would then prove nothing.
        ASSERT_EQ(Af().altitudeTargetKind, row.kind) << row.what;

        // VNAV with NAV, close enough to the target for the forced capture.
        SetModes(Mode::kPitchVnav, 0, Mode::kRollNav, 0);
        B().baroAltitude = B().selectedAltitude - 40.0;
        // Matches the reference to the FCU altitude, so that the 250 ft reversion cannot throw
        // ALT* out again.
        B().captureFcuAltitude = Af().fcuAltitude * 100.0 * Units::kFoot;
        Step(static_cast<int>(2.0 / kStep) + 2);
        EXPECT_EQ(B().activePitchMode, row.kind == 0 ? Mode::kPitchAltAcquire : Mode::kPitchVnav) << row.what;
    }
}

TEST_F(ModeLogicTest, the_heading_knob_pull_leaves_the_approach_above_400_ft_only)
{
    Step();
    SetIls();
    Press(&FcuInputBlock::apprButton);
    SetModes(Mode::kPitchGlideSlope, 0, Mode::kRollLoc, 0);
    SetRadioAltitude(100.0);
    Edge(&APDataBlock::hdgKnobPulled);
    ExpectModes(Mode::kPitchGlideSlope, 0, Mode::kRollLoc, 0, "below 400 ft");
    EXPECT_TRUE(mode.IsApproachLatched());

    B().radioAltitudeValid = false;
    Edge(&APDataBlock::hdgKnobPulled);
    ExpectModes(1, 0, 1, 0, "above 400 ft");
    EXPECT_FALSE(mode.IsApproachLatched());

    // LOC alone: back to HDG with the approach latch cleared.
    Press(&FcuInputBlock::apprButton);
    // ALT is not an approach mode, so the pull leaves it active and takes away only the armed
    // glide slope and the localiser.
    SetModes(Mode::kPitchAltHold, 7, Mode::kRollLoc, 0);
    Edge(&APDataBlock::hdgKnobPulled);
    ExpectModes(Mode::kPitchAltHold, 0, 1, 0, "LOC");
    EXPECT_FALSE(mode.IsApproachLatched());

    SetModes(Mode::kPitchAltHold, 0, Mode::kRollNav, 0);
    Edge(&APDataBlock::hdgKnobPulled);
    EXPECT_EQ(B().activeRollMode, 1);
}

TEST_F(ModeLogicTest, toga_in_the_approach_gives_go_around_and_ga_trk)
{
    Step();
    SetIls();
    Step(static_cast<int>(31.0 / kStep)); // 30 s airborne without take-off thrust
    ASSERT_TRUE(mode.IsAirborneLatched());
    Press(&FcuInputBlock::apprButton);
    SetModes(Mode::kPitchGlideSlope, 0, Mode::kRollLoc, 0);
    SetRadioAltitude(60.0);

    B().configuration1 = true; // not in configuration 1
    B().togaThrust = B().takeOffThrust = true;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchGlideSlope);
    // Go-around needs thrust to rise to TOGA, so it is lowered for one update before the
    // configuration changes and then raised again.
    B().togaThrust = false;
    Step();
    B().configuration1 = false;
    B().togaThrust = true;
    Step();
    ExpectModes(Mode::kPitchGoAround, 0, Mode::kRollGoAroundTrack, 0);
    EXPECT_FALSE(mode.IsApproachLatched());
    EXPECT_TRUE(B().pitchModeChanged);
    EXPECT_EQ(B().previousPitchMode, Mode::kPitchGlideSlope);
    EXPECT_EQ(B().previousRollMode, Mode::kRollLoc);
    // Only the rising edge: the modes then move on as usual.
    B().activePitchMode = Mode::kPitchAltHold;
    Step();
    EXPECT_EQ(B().activePitchMode, Mode::kPitchAltHold);
}

TEST_F(ModeLogicTest, the_yaw_mode_follows_the_approach_to_the_runway)
{
    Step();
    SetIls();
    SetModes(Mode::kPitchFlare, 0, Mode::kRollLoc, 0);
    SetRadioAltitude(12.0);
    Step();
    EXPECT_EQ(B().yawMode, 0);
    // 12 m is 39 ft and 9 m is 29.5 ft; runway align begins somewhere between them.
    SetRadioAltitude(9.0);
    Step();
    EXPECT_EQ(B().yawMode, 1); // runway align
    B().onGround = true;
    Step();
    EXPECT_EQ(B().yawMode, 2); // roll-out
    B().togaThrust = true;
    Step();
    EXPECT_EQ(B().yawMode, 0);
}

TEST_F(ModeLogicTest, the_trk_fpa_reference_swaps_vs_and_fpa_heading_and_track_seen_at_the_next_update)
{
    Step(2);
    ExpectModes(1, 0, 1, 0);
    Af().trkFpaSelected = 1;
    Step();
    ExpectModes(2, 0, 3, 0);
    // The swap comes after the update has compared the modes with the previous ones, so the change
    // flags follow one update later.
    EXPECT_FALSE(B().pitchModeChanged);
    Step();
    EXPECT_TRUE(B().pitchModeChanged);
    EXPECT_TRUE(B().rollModeChanged);
    EXPECT_EQ(B().previousPitchMode, 1);
    EXPECT_EQ(B().previousRollMode, 1);

    // Other modes are not touched.
    SetModes(Mode::kPitchAltHold, 0, Mode::kRollNav, 0);
    Af().trkFpaSelected = 0;
    Step();
    ExpectModes(3, 0, 5, 0);
    SetModes(2, 0, 3, 0);
    // The reference goes to TRK/FPA first, where modes 2 and 3 already fit, so that the return to
    // HDG/V/S is a real change and turns them into 1 and 1.
    Af().trkFpaSelected = 1;
    Step();
    Af().trkFpaSelected = 0;
    Step();
    ExpectModes(1, 0, 1, 0);
}

TEST_F(ModeLogicTest, the_airborne_latch_needs_30_s_in_the_air_without_take_off_thrust)
{
    // Both limits are strict: 30.0 s leaves the latch as it is and 30.1 s changes it. Once set,
    // neither a zero time in the air nor exactly 30 s on the ground clears it.
    B().timeInAir = 30.0;
    Step();
    EXPECT_FALSE(mode.IsAirborneLatched());
    B().timeInAir = 30.1;
    B().takeOffThrust = true;
    Step();
    EXPECT_FALSE(mode.IsAirborneLatched());
    B().takeOffThrust = false;
    Step();
    EXPECT_TRUE(mode.IsAirborneLatched());
    B().timeInAir = 0.0;
    B().timeOnGround = 30.0;
    Step();
    EXPECT_TRUE(mode.IsAirborneLatched());
    B().timeOnGround = 30.1;
    Step();
    EXPECT_FALSE(mode.IsAirborneLatched());
}

} // namespace
