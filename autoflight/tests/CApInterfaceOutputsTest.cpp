/*
 * Checks what the autopilot interface writes: the flight mode annunciator cells, the PFD altitude
 * alert, the FCU window requests and the saved FCU section. The annunciator tests set modes and
 * values directly in the data block, run the output step alone and compare text and attribute
 * bits, mostly from tables. The window tests call the synchronise methods, which raise a flag
 * beside each target and share one countdown that the output step runs down. The scenario tests
 * write a settings file in a scratch folder and load it, which ends in the same window requests
 * with a longer countdown.
 */
#include "ApInterfaceFixture.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "testsupport/ScratchFolder.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

using aptest::ApInterfaceTest;
using aptest::kDt;
using aptest::Text;

constexpr int kVertical = FmaBlock::kVerticalColumn;
constexpr int kLateral = FmaBlock::kLateralColumn;

// The output step alone, on block fields the test sets.
struct ApOutputsTest : ApInterfaceTest
{
    // Calls WriteOutputs without ReadInputs, so block fields set by a test are not overwritten
    // from the bus between steps.
    void Out(int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            apInterface.WriteOutputs();
        }
    }
    // Sets all four modes together. A call with two arguments also clears the roll modes, so
    // nothing is left over from an earlier row or part of a test.
    void Modes(int pitch, int armedPitch, int roll = 0, int armedRoll = 0)
    {
        block.activePitchMode = pitch;
        block.armedPitchMode = armedPitch;
        block.activeRollMode = roll;
        block.armedRollMode = armedRoll;
    }
    // Managed altitude as the FCU interface publishes it: the target kind and the ALT-push flag.
    void ManagedAltitude(int kind, bool selected)
    {
        // The ReadInputs below refreshes other block fields too, for example the airspeed and its
        // validity. Tests therefore call this first and set their own block values afterwards.
        Af().altitudeTargetKind = kind;
        Af().managedAltitudeSelected = selected ? 1 : 0;
        apInterface.ReadInputs(); // takes the flag
    }
    // A speed predicted outside its range with an autopilot engaged.
    void SpeedExcursion()
    {
        // The speed of 165 lies inside 60 to 170. Only the trend of 1.0 carries the prediction
        // past the upper limit, so both validity flags are needed.
        Af().autopilot1Engaged = 1;
        block.calibratedAirspeedValid = true;
        block.speedTrendValid = true;
        block.minSpeed = 60.0;
        block.maxSpeed = 170.0;
        block.calibratedAirspeed = 165.0;
        block.speedTrend = 1.0;
    }
};

TEST_F(ApOutputsTest, vertical_active_texts_and_attributes)
{
    struct Case
    {
        int mode, vnavSubMode, kind;
        bool managed, climb, expedite;
        const char* text;
        std::uint16_t attribute;
    };
    // ALT CST needs kind 1 together with the managed flag; kind 1 alone shows plain ALT. Under
    // mode 12 the sub-mode picks the text: 2 holds an altitude, 3 captures one, 4 climbs and 5
    // descends, the last two with EXP in front while expedite is set. A mode without text keeps
    // the attribute 0x11.
    const Case cases[] = {
        {3, 0, 0, false, false, false, "ALT", 0x11},      {3, 0, 1, true, false, false, "ALT CST ", 0x11},
        {3, 0, 1, false, false, false, "ALT", 0x11},      {11, 0, 3, true, false, false, "ALT CRZ", 0x11},
        {4, 0, 0, false, false, false, "ALT *", 0x11},    {4, 0, 1, true, false, false, "ALT CST *", 0x11},
        {4, 0, 3, true, false, false, "ALT CRZ *", 0x11}, {5, 0, 0, false, true, false, "OP CLB", 0x11},
        {5, 0, 0, false, false, false, "OP DES", 0x11},   {6, 0, 0, false, false, false, "G/S *", 0x11},
        {7, 0, 0, false, false, false, "G/S", 0x11},      {8, 0, 0, false, false, false, "FLARE", 0x11},
        {9, 0, 0, false, false, false, "SRS", 0x11},      {10, 0, 0, false, false, false, "SRS", 0x11},
        {12, 2, 1, true, false, false, "ALT CST ", 0x11}, {12, 3, 0, false, false, false, "ALT *", 0x11},
        {12, 4, 0, false, true, false, "CLB", 0x11},      {12, 5, 0, false, false, false, "DES", 0x11},
        {12, 4, 0, false, true, true, "EXP CLB", 0x11},   {12, 5, 0, false, false, true, "EXP DES", 0x11},
        {12, 0, 0, false, false, false, "", 0x11},        {0, 0, 0, false, false, false, "", 0x11},
        {13, 0, 0, false, false, false, "", 0x11},
    };
    for (const Case& c : cases) {
        // Has to come before the block fields: its ReadInputs runs the expedite logic, which can
        // clear the flag that this row sets below.
        ManagedAltitude(c.kind, c.managed);
        Modes(c.mode, 0);
        block.vnavSubMode = c.vnavSubMode;
        block.levelChangeClimb = c.climb;
        block.expedite = c.expedite;
        Out();
        EXPECT_EQ(Text(Cell(kVertical, 0)), c.text) << "mode " << c.mode << " sub " << c.vnavSubMode;
        EXPECT_EQ(Cell(kVertical, 0).attribute, c.attribute) << "mode " << c.mode;
    }
}

TEST_F(ApOutputsTest, vs_and_fpa_texts_carry_the_window_value_after_the_at)
{
    Modes(1, 0);
    // Goes into the autoflight record and not the block. The output step reads it there, so the
    // new value shows without an input step.
    Af().fcuVerticalSpeed = -1000.0;
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 0)), " V/S @-1000");
    EXPECT_EQ(Cell(kVertical, 0).attribute, 0x8012);
    Af().fcuVerticalSpeed = 700.0;
    Out();
    // The number is padded to five characters with its sign, so +700 gets a space after the @
    // where -1000 has none.
    EXPECT_EQ(Text(Cell(kVertical, 0)), " V/S @ +700");

    Modes(2, 0);
    Af().trkFpaSelected = 1;
    Af().fcuVerticalSpeed = -30.0; // tenths of a degree
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 0)), " FPA @-3.0");
    EXPECT_EQ(Cell(kVertical, 0).attribute, 0x8012);
}

// Bit 0x200 is the box. The change flag is true for a single step, as in normal running, and the
// box must then last on its own timer. Both columns run through the same checks, each with its own
// timer.
TEST_F(ApOutputsTest, a_mode_change_boxes_the_cell_for_exactly_ten_seconds)
{
    struct Column
    {
        int column;
        int APDataBlock::*mode;
        bool APDataBlock::*changed;
        int value;
    };
    const Column columns[] = {
        {kVertical, &APDataBlock::activePitchMode, &APDataBlock::pitchModeChanged, 7},
        {kLateral, &APDataBlock::activeRollMode, &APDataBlock::rollModeChanged, 1},
    };
    for (const Column& c : columns) {
        block.*c.mode = c.value;
        block.*c.changed = true;
        Out();
        block.*c.changed = false;
        // The step with the change flag is counted here, so the total of 600 is that step and 599
        // of the 700 that follow. The surplus of steps shows that the box goes out and does not
        // return.
        int boxed = (Cell(c.column, 0).attribute & 0x200) != 0 ? 1 : 0;
        for (int i = 0; i < 700; ++i) {
            Out();
            boxed += (Cell(c.column, 0).attribute & 0x200) != 0 ? 1 : 0;
        }
        EXPECT_EQ(boxed, 600) << "column " << c.column; // 10 s of 1/60 s steps

        // A change to no mode removes the box at once.
        block.*c.changed = true;
        Out();
        EXPECT_NE(Cell(c.column, 0).attribute & 0x200, 0);
        // The change flag is still true from the lines above, so this is a change into no mode. It
        // must end a box that has just started, not start another.
        block.*c.mode = 0;
        Out();
        EXPECT_EQ(Cell(c.column, 0).attribute & 0x200, 0);
        // The timer is set to -100 and then counted down once in the same step, which gives -100 -
        // dt. A value so far below zero cannot be mistaken for a box about to end.
        EXPECT_DOUBLE_EQ(c.column == kVertical ? apInterface.GetVerticalBoxTimer()
                                               : apInterface.GetLateralBoxTimer(),
                         -100.0 - kDt);
        block.*c.changed = false;
    }
}

TEST_F(ApOutputsTest, a_predicted_speed_excursion_flashes_the_vs_cell)
{
    Modes(1, 0);
    Af().fcuVerticalSpeed = 1500.0;
    SpeedExcursion();
    // The blink phase decides whether the number is drawn: phase 1 leaves the bare V/S, phase 0
    // shows the value again.
    record->blink.slow = 1;
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 0)), " V/S");
    record->blink.slow = 0;
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 0)), " V/S @+1500");

    int amber = 0;
    // 210 steps are ten full cycles of 21, so the count is 10 x 10 whatever point of the cycle the
    // two steps above have reached.
    for (int i = 0; i < 210; ++i) {
        Out();
        amber += (Cell(kVertical, 0).attribute & 0x400) != 0 ? 1 : 0;
    }
    EXPECT_EQ(amber, 100); // 10 steps in 21

    // Without an engaged autopilot nothing flashes.
    Af().autopilot1Engaged = 0;
    record->blink.slow = 1;
    // A full cycle of 21 steps with the blink phase on, so neither the amber bit nor the missing
    // number can hide in an untested phase.
    for (int i = 0; i < 21; ++i) {
        Out();
        EXPECT_EQ(Cell(kVertical, 0).attribute & 0x400, 0);
        EXPECT_EQ(Text(Cell(kVertical, 0)), " V/S @+1500");
    }
    Af().autopilot2Engaged = 1;
    EXPECT_TRUE(apInterface.IsSpeedExcursionPredicted(false));
}

TEST_F(ApOutputsTest, vertical_armed_texts_and_attributes)
{
    struct Case
    {
        int mode, armed, vnavSubMode, kind;
        bool managed;
        double fcuAltitudeFt, baro, selectedAltitude, selectedVs;
        const char* text;
        std::uint16_t attribute;
    };
    // The V/S rows depend on direction: from 1000 to a selected 2000 a speed of +5 leads there and
    // arms ALT, while -5 leads away and leaves only what else is armed. A glide slope or final
    // approach that is armed comes first in the text, followed by the altitude part.
    const Case cases[] = {
        // Level change and go-around: the altitude to be captured, or the approach with ALT.
        {5, 0, 0, 0, false, 0, 0, 0, 0, "ALT", 0x102},
        {5, 7, 0, 0, false, 0, 0, 0, 0, "G/S ALT", 0x101},
        {10, 13, 0, 1, true, 0, 0, 0, 0, "FINAL ALT", 0x81},
        // V/S towards the selected altitude, and away from it.
        {1, 0, 0, 0, false, 0, 1000, 2000, 5, "ALT", 0x102},
        {1, 7, 0, 0, false, 0, 1000, 2000, -5, "G/S", 0x101},
        {1, 0, 0, 0, false, 0, 1000, 2000, -5, "", 0x101},
        {3, 13, 0, 0, false, 0, 0, 0, 0, "FINAL", 0x101},
        {6, 7, 0, 0, false, 0, 0, 0, 0, "", 0x101},
        // VNAV armed from the ground or SRS: ALT when the FMS altitude is above the target.
        {9, 12, 0, 1, false, 0, 0, 0, 0, "CLB", 0x82},
        // VNAV sub-modes.
        {12, 0, 2, 1, false, 10000, 1000, 0, 0, "CLB", 0x81},
        {12, 7, 2, 2, false, 1000, 3000, 0, 0, "G/S DES", 0x81},
        {12, 13, 2, 2, false, 1000, 300, 0, 0, "FINAL", 0x81},
        {12, 0, 2, 2, false, 1000, 300, 0, 0, " ", 0x81},
        {12, 0, 2, 0, false, 1000, 300, 0, 0, "", 0x101},
        {12, 7, 3, 1, true, 0, 0, 0, 0, "G/S ALT CST", 0x81},
        {12, 13, 3, 0, false, 0, 0, 0, 0, "FINAL ALT", 0x101},
        {12, 0, 3, 0, false, 0, 0, 0, 0, "", 0x101},
        {12, 0, 4, 3, false, 0, 0, 0, 0, "ALT CRZ", 0x102},
        {12, 0, 5, 1, false, 0, 0, 0, 0, "ALT", 0x82},
        {12, 7, 4, 1, true, 0, 0, 0, 0, "G/S ALT", 0x81},
    };
    for (const Case& c : cases) {
        ManagedAltitude(c.kind, c.managed);
        Modes(c.mode, c.armed);
        block.vnavSubMode = c.vnavSubMode;
        // This field counts hundreds of feet while baroAltitude is in metres. A row with 1000 ft
        // stores 10 and means 304.8 m: from 3000 m that is a descent and shows DES, from 300 m it
        // is less than 5 m away and shows neither CLB nor DES.
        Af().fcuAltitude = c.fcuAltitudeFt / 100.0;
        block.baroAltitude = c.baro;
        block.selectedAltitude = c.selectedAltitude;
        block.selectedVerticalSpeed = c.selectedVs;
        Out();
        EXPECT_EQ(Text(Cell(kVertical, 1)), c.text)
            << "mode " << c.mode << " armed " << c.armed << " sub " << c.vnavSubMode;
        EXPECT_EQ(Cell(kVertical, 1).attribute, c.attribute) << "mode " << c.mode << " armed " << c.armed;
    }
    // VNAV armed with the FMS altitude above the target: ALT.
    Modes(0, 12);
    record->mcduFms.takeOffAccelerationAltitude = 1000.0f;
    Af().altitudeTarget = 500.0;
    ManagedAltitude(0, false);
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 1)), "ALT");
    EXPECT_EQ(Cell(kVertical, 1).attribute, 0x102);
}

// The same mode, sub-mode and target kind give ALT CRZ in the table above; the A320 fit falls back
// to plain ALT.
TEST_F(ApOutputsTest, vnav_crz_is_not_shown_in_the_a320_fit)
{
    Bind(0, 10);
    ManagedAltitude(3, false);
    Modes(12, 0);
    block.vnavSubMode = 4;
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 1)), "ALT");
}

TEST_F(ApOutputsTest, lateral_texts_and_the_managed_dot)
{
    struct Case
    {
        int roll, armed, pitch;
        bool onGround;
        const char* active;
        std::uint16_t activeAttribute;
        const char* armedText;
        int dot;
    };
    // The dot shows while NAV (5) or APP NAV (13) is active. An armed NAV gives it with RWY, or
    // with no roll mode on the ground, but not with HDG or in the air without a mode. With pitch
    // mode 13 as well, the APP NAV text is left empty, because the common cell then says FINAL
    // APP.
    const Case cases[] = {
        {1, 5, 0, true, "HDG", 0x11, "NAV", 0},         {0, 5, 0, true, "", 0x41, "NAV", 1},
        {0, 5, 0, false, "", 0x41, "NAV", 0},           {2, 0, 0, false, "HDG HLD", 0x11, "", 0},
        {3, 13, 0, false, "TRACK", 0x11, "APP NAV", 0}, {5, 7, 0, false, "NAV", 0x11, "LOC", 1},
        {13, 0, 0, false, "APP NAV", 0x11, "", 1},      {13, 0, 13, false, "", 0x11, "", 1},
        {6, 0, 0, false, "VOR", 0x11, "", 0},           {8, 0, 0, false, "LOC *", 0x11, "", 0},
        {10, 5, 0, false, "RWY", 0x11, "NAV", 1},       {11, 0, 0, false, "RWYTRK", 0x11, "", 0},
        {12, 0, 0, false, "GA TRK", 0x11, "", 0},       {4, 1, 0, false, "", 0x41, "HDG", 0},
        {9, 2, 0, false, "", 0x41, "HDG HLD", 0},
    };
    for (const Case& c : cases) {
        Modes(c.pitch, 0, c.roll, c.armed);
        block.onGround = c.onGround;
        // Cleared for each row, so that a 1 must have been written by this row's output step.
        Windows().headingManaged = 0;
        Out();
        EXPECT_EQ(Text(Cell(kLateral, 0)), c.active) << "roll " << c.roll;
        EXPECT_EQ(Cell(kLateral, 0).attribute, c.activeAttribute) << "roll " << c.roll;
        EXPECT_EQ(Text(Cell(kLateral, 1)), c.armedText) << "armed " << c.armed;
        EXPECT_EQ(Cell(kLateral, 1).attribute, 0x101);
        EXPECT_EQ(Windows().headingManaged, c.dot) << "roll " << c.roll << " armed " << c.armed;
    }
}

TEST_F(ApOutputsTest, loc_during_roll_out_hides_its_text_and_shows_roll_out)
{
    Modes(7, 0, 7, 0);
    // 300 m is well above the LAND limit of 400 ft (121.92 m), so the common cell starts empty and
    // LOC is visible before the yaw mode is set.
    block.radioAltitude = 300.0; // above 400 ft: no LAND yet
    Out();
    EXPECT_EQ(Text(Cell(kLateral, 0)), "LOC");
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kCommonCell]), "");
    EXPECT_EQ(Fma().wide[FmaBlock::kCommonCell].attribute, 0);

    for (int yaw : {1, 2}) {
        block.yawMode = yaw;
        Out();
        EXPECT_EQ(Cell(kLateral, 0).attribute, 0) << yaw;
    }
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kCommonCell]), "ROLL OUT");
    EXPECT_EQ(Fma().wide[FmaBlock::kCommonCell].attribute, 0x10);
}

TEST_F(ApOutputsTest, common_cell_land_flare_and_final_app)
{
    // An invalid radio altitude reads 0: LAND with G/S and LOC active.
    Modes(7, 0, 7, 0);
    block.radioAltitude = 0.0;
    block.radioAltitudeValid = false;
    Out();
    EXPECT_TRUE(block.landDisplayed);
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kCommonCell]), "LAND");
    EXPECT_EQ(Fma().wide[FmaBlock::kCommonCell].attribute, 0x10);
    // The next step's LOC cell shows nothing while LAND is shown.
    Out();
    EXPECT_EQ(Cell(kLateral, 0).attribute, 0);

    Modes(8, 0, 7, 0);
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kCommonCell]), "FLARE");
    // Final approach needs mode 13 in both pitch and roll. It also ends LAND, and with it the flag
    // that the input step uses to block knob edges.
    Modes(13, 0, 13, 0);
    Out();
    EXPECT_FALSE(block.landDisplayed);
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kCommonCell]), "FINAL APP");
    Modes(7, 0, 7, 0);
    // 121.92 m is exactly 400 ft. LAND stays off at this value, so the limit itself is excluded.
    block.radioAltitude = 121.92;
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kCommonCell]), "");
}

TEST_F(ApOutputsTest, message_cell_priorities_and_texts)
{
    const std::pair<int, const char*> codes[] = {{2, "SET MNG SPD"},       {3, "SET HOLD SPD"},
                                                 {4, "SET GREEN DOT SPD"}, {5, "VERT DISC AHEAD"},
                                                 {6, "CHECK APP SEL"},     {8, "MORE DRAG"}};
    for (const auto& [code, text] : codes) {
        block.fmsMessageCode = code;
        Out();
        EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), text);
        EXPECT_EQ(Fma().wide[FmaBlock::kMessageCell].attribute, 0x40);
    }
    // Codes without a text must clear the attribute as well, or the message of the code before
    // would stay visible.
    for (int code : {0, 1, 7, 9}) {
        block.fmsMessageCode = code;
        Out();
        EXPECT_EQ(Fma().wide[FmaBlock::kMessageCell].attribute, 0) << code;
    }

    // MAN PITCH TRIM ONLY flashes with the fast phase for 9 s, then stays.
    block.fmsMessageCode = 2;
    // Three messages now compete: both trim flags and FMS code 2. MAN PITCH TRIM ONLY must win,
    // then USE MAN PITCH TRIM once the first flag is cleared, and the FMS text comes last.
    apInterface.SetManPitchTrimOnly(true);
    apInterface.SetUseManPitchTrim(true);
    record->blink.fast = 1;
    Out();
    // The dark phase writes as many spaces as the text has characters, 19 here and 18 for the
    // other trim message, and keeps the attribute. The cell is blanked, not switched off.
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), std::string(19, ' '));
    EXPECT_EQ(Fma().wide[FmaBlock::kMessageCell].attribute, 0x20);
    record->blink.fast = 0;
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), "MAN PITCH TRIM ONLY");
    record->blink.fast = 1;
    // 540 steps are 9 s, on top of the two already run. The phase is still the dark one, so
    // visible text proves that the flashing has ended.
    Out(9 * 60);
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), "MAN PITCH TRIM ONLY");

    apInterface.SetManPitchTrimOnly(false);
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), std::string(18, ' '));
    EXPECT_EQ(Fma().wide[FmaBlock::kMessageCell].attribute, 0x28);
    record->blink.fast = 0;
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), "USE MAN PITCH TRIM");

    // DECELERATE in ALT HOLD once the FMS asks, while altitude and speed stay put.
    apInterface.SetUseManPitchTrim(false);
    // Kind 3 with the managed flag, pitch mode 3 and a valid altitude prepare DECELERATE, but the
    // message waits for the FMS flag. It ranks above the FMS code, which stays at 2 throughout and
    // shows again as soon as one condition fails.
    ManagedAltitude(3, true);
    Modes(3, 0);
    block.fmsMessageCode = 2;
    block.baroAltitudeValid = true;
    block.baroAltitude = 3000.0;
    block.calibratedAirspeed = 130.0;
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), "SET MNG SPD");
    block.fmsDecelerateFlag = true;
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), "DECELERATE");
    EXPECT_EQ(Fma().wide[FmaBlock::kMessageCell].attribute, 0x40);
    block.baroAltitudeValid = false;
    Out();
    EXPECT_EQ(Text(Fma().wide[FmaBlock::kMessageCell]), "SET MNG SPD");
}

// The message cell is the FMA block's last wide cell: its text never runs into the record after it.
TEST_F(ApOutputsTest, message_texts_stay_inside_their_cell)
{
    const FmaWideCell& cell = Fma().wide[FmaBlock::kMessageCell];
    auto* after = reinterpret_cast<unsigned char*>(const_cast<FmaWideCell*>(&cell)) + sizeof cell;
    constexpr std::size_t kGuard = 600;
    // Fills the bytes behind the cell with a pattern that is not zero, so that even a stray
    // terminator or zero padding written past the end changes a byte and is found.
    std::memset(after, 0xA5, kGuard);
    // Covers a cell without a message as well as a long and a short text, since clearing and
    // padding also write to the cell.
    for (int code : {0, 4, 8}) {
        block.fmsMessageCode = code;
        Out();
    }
    for (std::size_t n = 0; n < kGuard; ++n) {
        ASSERT_EQ(after[n], 0xA5) << "byte " << n << " after the message cell";
    }
}

TEST_F(ApOutputsTest, decelerate_latch_ends_when_the_speed_drops_away)
{
    ManagedAltitude(3, true);
    block.baroAltitudeValid = true;
    block.baroAltitude = 3000.0;
    block.calibratedAirspeed = 130.0;
    Modes(3, 0);
    block.fmsDecelerateFlag = true;
    // This call does more than ask: it starts the latch and remembers the altitude of 3000 and the
    // speed of 130. The later calls compare against those values, so it cannot be left out or
    // moved.
    EXPECT_TRUE(apInterface.IsDecelerateRequired());
    // The target kind leaves 3: the remembered values stay.
    ManagedAltitude(0, false);
    // Set again because ManagedAltitude has just run ReadInputs, which refreshes the block.
    block.baroAltitudeValid = true;
    block.baroAltitude = 3000.0;
    block.fmsDecelerateFlag = false;
    // A loss of 1.5 from the remembered 130 keeps the latch and a loss of 2.1 ends it. Returning
    // to 130 does not bring it back, since the FMS flag is off by then.
    block.calibratedAirspeed = 128.5;
    EXPECT_TRUE(apInterface.IsDecelerateRequired());
    block.calibratedAirspeed = 127.9;
    EXPECT_FALSE(apInterface.IsDecelerateRequired());
    block.calibratedAirspeed = 130.0;
    EXPECT_FALSE(apInterface.IsDecelerateRequired()); // the latch has gone
}

TEST_F(ApOutputsTest, the_altitude_alert_goes_to_the_side_pfd)
{
    Bind(1, 8);
    block.altitudeAlert = true;
    Out();
    EXPECT_EQ(record->displayOutputs.pfd[1].altitudeFlash, 1);
    EXPECT_EQ(record->displayOutputs.pfd[0].altitudeFlash, 0);
    block.altitudeAlert = false;
    Out();
    EXPECT_EQ(record->displayOutputs.pfd[1].altitudeFlash, 0);
}

TEST_F(ApOutputsTest, another_fma_source_copies_its_cells)
{
    Bind(1, 8);
    // This interface serves side 1, so the cells of side 0 are filled by hand to stand for the
    // other autopilot's output. Mode 3 below would give ALT on the own side; G/S in its place
    // proves the copy.
    FmaBlock& source = Fma(0);
    BoundedCopy(source.cells[FmaBlock::Cell(kVertical, 0)].text, "G/S", 14);
    source.cells[FmaBlock::Cell(kVertical, 0)].attribute = 0x211;
    BoundedCopy(source.wide[FmaBlock::kMessageCell].text, "MORE DRAG", 28);
    source.wide[FmaBlock::kMessageCell].attribute = 0x40;
    Modes(3, 0);
    apInterface.SetFmaSource(0);
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 0, 1)), "G/S");
    EXPECT_EQ(Cell(kVertical, 0, 1).attribute, 0x211);
    EXPECT_EQ(Text(Fma(1).wide[FmaBlock::kMessageCell]), "MORE DRAG");

    apInterface.SetFmaSource(7); // keeps the choice
    EXPECT_EQ(apInterface.GetFmaSourceSide(), 0);
    // 3 is the choice for the own side: the source becomes side 1 and the cell shows its own ALT
    // again. Unlike 7, it is an accepted value.
    apInterface.SetFmaSource(3);
    Out();
    EXPECT_EQ(Text(Cell(kVertical, 0, 1)), "ALT");
    EXPECT_EQ(apInterface.GetFmaSourceSide(), 1);
}

// ---- FCU window requests ------------------------------------------------------------------------

TEST_F(ApOutputsTest, vs_synchronisation_rounds_to_the_nearest_hundred_both_ways)
{
    // The speeds are in m/s and the window in ft/min. -6.1 is -1200.8 and goes to -1200, -5.0 is
    // -984 and goes to -1000, 0.2 is 39 and goes to 0, and -0.3 is -59 and goes to -100. Plain
    // truncation after adding half a step would fail for the negative ones.
    const std::pair<double, float> cases[] = {{-6.1, -1200.0f}, {6.1, 1200.0f},  {-5.0, -1000.0f},
                                              {0.2, 0.0f},      {-0.3, -100.0f}, {0.0, 0.0f}};
    for (const auto& [mps, ftPerMin] : cases) {
        apInterface.SynchroniseVsWindow(mps);
        EXPECT_EQ(Windows().vsTargetGiven, 1);
        EXPECT_FLOAT_EQ(Windows().vsTarget, ftPerMin) << mps;
    }
    // Not while the V/S window is held after a pull.
    block.vsWindowHoldCount = 5;
    // A running hold count blocks both vertical windows, so the pilot's pulled value is not
    // overwritten. The zero seen below is what the last row of the table left.
    apInterface.SynchroniseVsWindow(-3.0);
    apInterface.SynchroniseFpaWindow(-3.0);
    EXPECT_FLOAT_EQ(Windows().vsTarget, 0.0f);
    EXPECT_EQ(Windows().fpaTargetGiven, 0);
    block.vsWindowHoldCount = 0;
    apInterface.SynchroniseFpaWindow(-3.0);
    // The window holds the angle in tenths of a degree, so -3.0 is written as -30.
    EXPECT_FLOAT_EQ(Windows().fpaTarget, -30.0f);
}

TEST_F(ApOutputsTest, speed_synchronisation_takes_mach_or_the_limited_cas)
{
    block.minSpeed = 60.0;
    block.calibratedAirspeed = 100.0;
    // The first argument is a Mach number and the second a speed in m/s. A Mach of 0.78 goes to
    // the window unchanged; 0.3 further down is passed over in favour of the speed.
    apInterface.SynchroniseSpeedWindow(0.78, 0.0);
    EXPECT_FLOAT_EQ(Windows().speedTarget, 0.78f);
    apInterface.SynchroniseSpeedWindow(0.0, 128.6);
    // Half a metre per second is added before the change to knots: 128.6 becomes 129.1 m/s, about
    // 251 kt.
    EXPECT_FLOAT_EQ(Windows().speedTarget, static_cast<float>((128.6 + 0.5) * Units::kKnotsPerMpsLegacy));
    // A CAS at or below the lowest speed takes the measured CAS, limited to the lowest speed.
    apInterface.SynchroniseSpeedWindow(0.3, 50.0);
    EXPECT_FLOAT_EQ(Windows().speedTarget, static_cast<float>((100.0 + 0.5) * Units::kKnotsPerMpsLegacy));
    // Now the measured speed is below the lowest speed too, so the lowest speed of 60 is used.
    block.calibratedAirspeed = 40.0;
    apInterface.SynchroniseSpeedWindow(0.0, 0.0);
    EXPECT_FLOAT_EQ(Windows().speedTarget, static_cast<float>((60.0 + 0.5) * Units::kKnotsPerMpsLegacy));
    // At the other end the speed is cut to 1000 m/s before the half is added.
    apInterface.SynchroniseSpeedWindow(0.0, 2000.0);
    EXPECT_FLOAT_EQ(Windows().speedTarget, static_cast<float>((1000.0 + 0.5) * Units::kKnotsPerMpsLegacy));
    EXPECT_EQ(Windows().speedTargetGiven, 1);
}

TEST_F(ApOutputsTest, the_engagement_pulse_resynchronises_the_speed_window)
{
    block.minSpeed = 60.0;
    block.calibratedAirspeed = 120.0;
    Af().engagementPulse = 1;
    Out();
    EXPECT_EQ(Windows().speedTargetGiven, 1);
    EXPECT_FLOAT_EQ(Windows().speedTarget, static_cast<float>(120.5 * Units::kKnotsPerMpsLegacy));
    // The pulse is still 1 during these steps. The request has to run out after its ten steps and
    // not be renewed, because only the rise of the pulse counts.
    Out(12);
    EXPECT_EQ(Windows().speedTargetGiven, 0); // held pulse: one request only
}

TEST_F(ApOutputsTest, requests_hold_for_ten_output_steps_and_share_the_count)
{
    block.heading = 90.0;
    apInterface.SynchroniseVsWindow(-5.0);
    apInterface.SynchroniseHeadingValue();
    // One counter serves all windows. It starts at 10, the flags stay up through ten output steps,
    // and the eleventh clears them together, so a new request also sets the life of those already
    // running.
    EXPECT_EQ(block.windowRequestCount, 10);
    for (int i = 0; i < 10; ++i) {
        Out();
        ASSERT_EQ(Windows().vsTargetGiven, 1) << i;
        ASSERT_EQ(Windows().headingTargetGiven, 1) << i;
    }
    Out();
    EXPECT_EQ(Windows().vsTargetGiven, 0);
    EXPECT_EQ(Windows().headingTargetGiven, 0);
}

TEST_F(ApOutputsTest, all_windows_are_requested_only_when_no_request_is_running)
{
    apInterface.SynchroniseVsWindow(-5.0);
    apInterface.RequestAllWindows();
    EXPECT_EQ(Windows().speedTargetGiven, 0);
    // Eleven steps are the fewest that end the running request: ten that hold it and one that
    // clears its flag. Before that the call for all windows is ignored, so it cannot overwrite a
    // value still being handed over.
    Out(11);
    apInterface.RequestAllWindows();
    EXPECT_EQ(Windows().speedTargetGiven, 1);
    EXPECT_FLOAT_EQ(Windows().speedTarget, 100.0f);
    EXPECT_EQ(Windows().headingTargetGiven, 1);
    EXPECT_EQ(Windows().altitudeTargetGiven, 1);
    EXPECT_EQ(Windows().fpaTargetGiven, 1);
    EXPECT_EQ(Windows().vsTargetGiven, 1);
    EXPECT_FLOAT_EQ(Windows().vsTarget, 0.0f);

    apInterface.Reset();
    EXPECT_EQ(Windows().speedTargetGiven, 0);
    EXPECT_EQ(Windows().vsTargetGiven, 0);
}

// ---- Scenario section -----------------------------------------------------------------------------

struct ApScenarioTest : ApOutputsTest
{
    ScratchFolder folder;

    // Writes the text to a real file and loads it through the settings reader, so each case passes
    // through the same parsing as a saved scenario.
    bool Restore(const std::string& content)
    {
        const std::string path = folder.Write("scenario.ini", content);
        SettingsFileClass file(path, SettingsFileClass::kRead);
        return apInterface.RestoreFcuData(&file);
    }
    int RequestFlags()
    {
        // Each flag is 0 or 1, so the sum is the number of windows requested.
        return Windows().speedTargetGiven + Windows().headingTargetGiven + Windows().altitudeTargetGiven +
               Windows().fpaTargetGiven + Windows().vsTargetGiven;
    }
};

TEST_F(ApScenarioTest, saves_the_seven_lines_of_the_fcu_section)
{
    Af().fcuSpeedTarget = 250.0;
    Af().fcuMachTarget = 0.0;
    Af().fcuAltitude = 100.0;
    Af().fcuSelectedHeading = 90.0;
    Af().fcuVerticalSpeed = -1000.0;
    Af().fcuFlightPathAngle = 0.0;
    const std::string path = folder.Path("saved.ini");
    {
        // The inner scope ends the file object before the text is read back below, so that
        // everything it wrote has reached the disk.
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        EXPECT_TRUE(apInterface.SaveFcuData(&file));
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The text is compared character by character, including the tabs in the last three lines, so
    // a change of layout fails here even if the values would still load.
    EXPECT_EQ(text.str(), "[FCU_DATA]\n"
                          "SPD     = 250.000000\n"
                          "MACH    = 0.000000\n"
                          "ALT     = 100.000000\n"
                          "HDG     = 90.000000\n"
                          "VS\t\t= -1000.000000\n"
                          "FPA\t\t= 0.000000\n"
                          "FPATRK\t= FALSE\n");
    EXPECT_FALSE(apInterface.SaveFcuData(nullptr));

    // What was saved loads back.
    EXPECT_TRUE(Restore(text.str()));
    // The saved Mach is 0, so the load falls back to the speed of 250. VS is not 0 and FPATRK is
    // FALSE, which is why the V/S window is requested.
    EXPECT_FLOAT_EQ(Windows().speedTarget, 250.0f);
    EXPECT_FLOAT_EQ(Windows().altitudeTarget, 100.0f);
    EXPECT_FLOAT_EQ(Windows().headingTarget, 90.0f);
    EXPECT_EQ(Windows().vsTargetGiven, 1);
    EXPECT_FLOAT_EQ(Windows().vsTarget, -1000.0f);
}

TEST_F(ApScenarioTest, load_requests_the_windows_for_fifty_output_steps)
{
    EXPECT_TRUE(Restore("[FCU_DATA]\nSPD = 180\nMACH = 0.80\nALT = 350\nHDG = 270\n"
                        "VS\t\t= 0\nFPA\t\t= -3.0\nFPATRK\t= TRUE\n"));
    EXPECT_FLOAT_EQ(Windows().speedTarget, 0.80f); // Mach above 0.4 wins
    EXPECT_FLOAT_EQ(Windows().altitudeTarget, 350.0f);
    EXPECT_FLOAT_EQ(Windows().headingTarget, 270.0f);
    EXPECT_EQ(Windows().fpaTargetGiven, 1);
    EXPECT_FLOAT_EQ(Windows().fpaTarget, -30.0f);
    EXPECT_EQ(Windows().vsTargetGiven, 0);
    // Four flags are speed, heading, altitude and flight path angle. A load holds them for 50
    // output steps, against ten for an ordinary request, and the step after that clears them all.
    for (int i = 0; i < 50; ++i) {
        Out();
        ASSERT_EQ(RequestFlags(), 4) << i;
    }
    Out();
    EXPECT_EQ(RequestFlags(), 0);
}

TEST_F(ApScenarioTest, load_requests_what_the_file_gives_and_refuses_a_damaged_section)
{
    // The section as saved, with its key lines replaced.
    const auto section = [](const std::string& spd, const std::string& mach, const std::string& fpa,
                            const std::string& vs, const std::string& trk) {
        // The parameters take fpa before vs, while the text writes VS before FPA. In the case rows
        // the fourth value is therefore the vertical speed.
        return "[FCU_DATA]\nSPD = " + spd + "\nMACH = " + mach + "\nALT = 100\nHDG = 45\nVS = " + vs +
               "\nFPA = " + fpa + "\nFPATRK = " + trk + "\n";
    };
    struct Case
    {
        std::string content;
        bool restored;
        int flags;
        int count;
    };
    // The number of flags starts at 2 for heading and altitude and grows by one for a usable speed
    // or Mach and by one for a vertical target. A section counts as a whole: with MAYBE in its
    // last line nothing is requested, although all the values before it are good.
    const Case cases[] = {
        // No section: nothing requested, no count.
        {"[OTHER]\nSPD = 250\n", false, 0, 0},
        // Heading and altitude always; FPATRK FALSE and VS 0: the V/S window is left alone.
        {section("0", "0", "0", "0", "FALSE"), true, 2, 50},
        // SPD of 10 or less and Mach of 0.4 or less give no speed.
        {section("10", "0.4", "0", "0", "FALSE"), true, 2, 50},
        {section("250", "0", "0", "0", "FALSE"), true, 3, 50},
        // FPATRK with no FPA falls back to the V/S.
        {section("0", "0", "0.0", "500", "TRUE"), true, 3, 50},
        // A missing key, a value that is no number or out of its window's range refuses the section.
        {"[FCU_DATA]\nSPD = 250\nMACH = 0\nALT = 100\n", false, 0, 0},
        {section("1e9", "0", "0", "0", "FALSE"), false, 0, 0},
        {section("250", "nan", "0", "0", "FALSE"), false, 0, 0},
        {section("250", "0", "0", "fast", "FALSE"), false, 0, 0},
        {section("250", "0", "0", "0", "MAYBE"), false, 0, 0},
    };
    for (const Case& c : cases) {
        apInterface.Reset();
        // Set by hand so that a count of 50 left by the row before cannot pass for a result of
        // this one.
        block.windowRequestCount = 0;
        EXPECT_EQ(Restore(c.content), c.restored) << c.content;
        EXPECT_EQ(RequestFlags(), c.flags) << c.content;
        EXPECT_EQ(block.windowRequestCount, c.count) << c.content;
    }
    apInterface.Reset();
    ASSERT_TRUE(Restore(section("0", "0", "0.0", "500", "TRUE")));
    EXPECT_FLOAT_EQ(Windows().vsTarget, 500.0f);
}

TEST_F(ApScenarioTest, a_file_that_cannot_be_opened_changes_nothing)
{
    // The folder does not exist, so opening fails, but the object can still be handed over.
    // Restoring must notice this itself and return false, as it does for a null pointer, with no
    // flag raised and no countdown started.
    SettingsFileClass file(folder.Path("missing/none.ini"), SettingsFileClass::kRead);
    EXPECT_FALSE(apInterface.RestoreFcuData(&file));
    EXPECT_FALSE(apInterface.RestoreFcuData(nullptr));
    EXPECT_EQ(RequestFlags(), 0);
    EXPECT_EQ(block.windowRequestCount, 0);
}

} // namespace
