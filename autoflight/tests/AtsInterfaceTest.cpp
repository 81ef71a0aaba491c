/*
 * Checks both ends of the autothrust interface: how inputs become data block values, and how data
 * block values become FMA cells, lever rates and output bytes. The first group runs the whole
 * model on a rig, so an input must pass through a step before its effect is read. The
 * AtsOutputsTest group leaves the model out: it fills a data block by hand, calls WriteOutputs and
 * reads the shared record. The interface keeps latches and timers between writes, so the order and
 * number of writes within a test matter.
 */
#include "AtsTestRig.h"
#include "core/BusSignals.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ats_test;
using D = AtsDataBlock;

// ---- Inputs and the published flags, through the model ------------------------------------------

TEST(AtsInterfaceTest, lever_detents_by_position)
{
    // The pairs sit on either side of each limit and show that a limit belongs to the detent above
    // it: idle runs from -10 up to but not including 2, the active range from 2 to 80, MCT from 80
    // to 97, and TOGA from 97.
    const struct
    {
        double lever;
        int detent;
    } cases[] = {{-10.01, D::kDetentMaxReverse}, {-10.0, D::kDetentIdle},        {1.99, D::kDetentIdle},
                 {2.0, D::kDetentActiveRange},   {79.99, D::kDetentActiveRange}, {80.0, D::kDetentMct},
                 {96.99, D::kDetentMct},         {97.0, D::kDetentToga},         {100.0, D::kDetentToga}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lever);
        EXPECT_EQ(CAtInterface::ComputeDetent(c.lever), c.detent);
    }

    AtsRig rig;
    rig.PowerUp();
    // The same limits again through a model step, with a different detent on each side so that
    // swapped levers would show.
    rig.SetLevers(1.99, 80.0);
    rig.Step();
    EXPECT_EQ(rig.A().leftThrustLeverDetent, D::kDetentIdle);
    EXPECT_EQ(rig.A().rightThrustLeverDetent, D::kDetentMct);
    EXPECT_EQ(rig.ats->GetLeverDetent1(), D::kDetentIdle);
}

TEST(AtsInterfaceTest, a_press_counts_once_and_only_after_four_released_steps)
{
    AtsRig rig;
    rig.PowerUp();
    // The rows are consecutive steps on one rig, not separate cases. A press counts in the one
    // step where the button goes down, provided that four released steps came before it; a release
    // of a single step, as in the eighth row and the last, is too short.
    const struct
    {
        bool button;
        bool pressed;
    } steps[] = {
        {false, false}, {false, false}, {false, false}, {false, false},
        {true, true},   {true, false}, // held: one press
        {false, false}, {true, false}, // released for one step only
        {false, false}, {false, false}, {false, false}, {false, false},
        {true, true},   {false, false}, {true, false}, // pressed again in the next step but one
    };
    int index = 0;
    for (const auto& s : steps) {
        // Several rows are alike, so the index is what identifies a failing step.
        SCOPED_TRACE(index++);
        rig.SetButton(s.button);
        rig.Step();
        EXPECT_EQ(rig.D().pbPressed, s.pressed);
    }
}

TEST(AtsInterfaceTest, the_lever_rate_is_limited_to_6_on_the_a330_and_18_on_the_a320)
{
    for (const int type : {8, 10}) {
        SCOPED_TRACE(type);
        AtsRig rig;
        // The type is given to the record's options and to the model, and the two must agree.
        rig.R().options.aircraftType = type;
        rig.ats->SetAircraftType(type);
        // Speed low and N1 below 38 %: the law asks for 18 lever units per second.
        rig.SetEngines(30.0, 30.0);
        rig.A().fcuSpeedTarget = 280.0;
        rig.Engage();
        // The limit can only be seen if the speed law is the one asking, so any other mode ends
        // the test here.
        ASSERT_EQ(rig.D().mode, D::kModeSpeed);
        // The data block keeps the full 18 on both types; the limit is applied only to the
        // published rates, so type 8 gives 6 and type 10 passes 18 on.
        EXPECT_EQ(rig.D().leverRateCommand, 18.0);
        const double expected = type == 8 ? 6.0 : 18.0;
        EXPECT_EQ(rig.A().athrLeverRate[0], expected);
        EXPECT_EQ(rig.A().athrLeverRate[1], expected);
    }
}

TEST(AtsInterfaceTest, speed_limits_fall_back_from_side_0_to_side_1_to_the_fit)
{
    AtsRig rig;
    rig.PowerUp();
    PfdOutputBlock* pfd = rig.R().displayOutputs.pfd;
    // Side 0 is made unusable for both limits, by an overspeed status of 1 and a low speed of 0,
    // so the values 160 and 70 can only come from side 1.
    pfd[0].overspeedStatus = 1;
    pfd[1].overspeedStatus = 0;
    pfd[1].overspeedMps = 160.0f;
    pfd[0].lowSpeedMps[0] = 0.0f;
    pfd[1].lowSpeedMps[0] = 70.0f;
    rig.Step();
    EXPECT_DOUBLE_EQ(rig.D().maxSpeed, 160.0);
    EXPECT_DOUBLE_EQ(rig.D().minSpeed, 70.0);
    EXPECT_DOUBLE_EQ(rig.D().mmo, 0.86);

    // Now side 1 fails as well, with another status and a negative speed, and the constants of the
    // fit remain. At 0.5144456 m/s to the knot, the two values are 330 kt and 100 kt.
    pfd[1].overspeedStatus = 4;
    pfd[1].lowSpeedMps[0] = -1.0f;
    rig.Step();
    EXPECT_DOUBLE_EQ(rig.D().maxSpeed, 169.76705901720305);
    EXPECT_DOUBLE_EQ(rig.D().minSpeed, 51.44456333854638);

    // Another type brings its own constants: 180.056 m/s is 350 kt, and the MMO falls from 0.86 to
    // 0.82.
    rig.ats->SetAircraftType(11);
    rig.Step();
    EXPECT_DOUBLE_EQ(rig.D().maxSpeed, 180.05597168491232);
    EXPECT_DOUBLE_EQ(rig.D().mmo, 0.82);
}

TEST(AtsInterfaceTest, a_flex_temperature_outside_3_to_98_reads_as_none)
{
    // 100 is the value that stands for no flex temperature. 2 and 99 lie just outside the range, 3
    // and 98 are its ends, and 65535 is the most the 16-bit field can hold.
    const struct
    {
        int written;
        int read;
    } cases[] = {{0, 100}, {2, 100}, {3, 3}, {45, 45}, {98, 98}, {99, 100}, {100, 100}, {65535, 100}};
    AtsRig rig;
    rig.PowerUp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        rig.R().mcduFms.flexTemperature = static_cast<std::uint16_t>(c.written);
        rig.Step();
        EXPECT_EQ(rig.D().flexTemperature, c.read);
    }
}

TEST(AtsInterfaceTest, reads_the_fits_alpha_floor)
{
    AtsRig rig;
    rig.PowerUp();
    // One source is raised at a time and lowered again before the next, so each of the three is
    // shown to be enough alone.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        DataBusArea& bus = rig.R().buses[3];
        BusSlot& s = bus.signal[bussignal::kFccDiscrete270].slot[k];
        s.sourceLri = CAtInterface::kFirstFccLri + k;
        s.value[CAtInterface::kAlphaFloorPosition] = 1;
        rig.Step();
        EXPECT_TRUE(rig.D().alphaFloor);
        s.value[CAtInterface::kAlphaFloorPosition] = 0;
        rig.Step();
        EXPECT_FALSE(rig.D().alphaFloor);
    }
    // The A320 fit takes the flight controls' byte instead of the bus.
    rig.R().options.aircraftType = 10;
    rig.ats->SetAircraftType(10);
    // The bus signal is raised and must have no effect on this type.
    rig.SetAlphaFloor(true);
    rig.Step();
    EXPECT_FALSE(rig.D().alphaFloor);
    // Whatever its name suggests, this is the byte that alphaFloor follows on this type.
    rig.R().aircraftState.slatRetractionInhibit = 1;
    rig.Step();
    EXPECT_TRUE(rig.D().alphaFloor);
}

TEST(AtsInterfaceTest, an_unpowered_athr_shows_off_and_stops_the_levers)
{
    AtsRig rig;
    rig.A().fcuSpeedTarget = 280.0;
    rig.R().autoflight.fmgsFlightPhase = 4;
    rig.Engage();
    rig.Step(5);
    // Both checks make sure that there is something to switch off before the power goes.
    ASSERT_EQ(rig.A().athrEngaged, 1);
    ASSERT_NE(rig.A().athrLeverRate[0], 0.0);
    rig.A().athrMode12 = 1; // as a thrust lock would have left it
    // Set by hand so that the zeros below prove the flags are written when unpowered, and not just
    // left as they were.
    rig.A().athrArmed = 1;

    rig.SetPower(false);
    rig.Step();
    EXPECT_EQ(rig.A().athrOn, 0);
    EXPECT_EQ(rig.A().athrEngaged, 0);
    EXPECT_EQ(rig.A().athrArmed, 0);
    EXPECT_EQ(rig.A().athrMode12, 0);
    EXPECT_EQ(rig.A().athrLeverRate[0], 0.0);
    EXPECT_EQ(rig.A().athrLeverRate[1], 0.0);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        for (int row = 0; row < 3; ++row) {
            EXPECT_STREQ(rig.AthrCell(row, side).text, "  ");
            EXPECT_EQ(rig.AthrCell(row, side).attribute, 0);
        }
        // The blank engagement cell is five spaces with attribute 0x21, unlike the mode cells,
        // which are two spaces with attribute 0.
        EXPECT_STREQ(rig.EngagementCell(side).text, "     ");
        EXPECT_EQ(rig.EngagementCell(side).attribute, 0x21);
    }
    EXPECT_EQ(rig.D().engagementState, D::kStateOff);
}

// ---- FMA cells and output bytes, from the data block --------------------------------------------

struct AtsOutputsTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    AtsDataBlock d;
    // Holds pointers to the record and to the data block. Both are declared before it and so are
    // destroyed after it.
    CAtInterface out;

    void SetUp() override
    {
        out.SetUp(&d, record.get());
        out.SetUpBuses();
        out.SetAircraftType(8);
        // One write stands for one model step, and the timers of the interface advance by this
        // time.
        d.deltaTime = kStep;
        // 100 means no flex temperature. Zero would not, as the inputs that normally map it are
        // not run here.
        d.flexTemperature = 100;
    }

    void Write() { out.WriteOutputs(); }
    const FmaCell& Cell(int row, int side = 0) const
    {
        return record->displayOutputs.fma[side].cells[FmaBlock::Cell(FmaBlock::kAutothrustColumn, row)];
    }

    // Checks both sides, since the same cell must appear on each.
    void ExpectCell(int row, const char* text, int attribute)
    {
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            EXPECT_STREQ(Cell(row, side).text, text);
            EXPECT_EQ(Cell(row, side).attribute, attribute);
        }
    }

    // Sets position and detent together. No input step runs here, so a position changed alone
    // would leave the old detent in the block.
    void SetLevers(double first, double second)
    {
        d.leverPosition[0] = first;
        d.leverPosition[1] = second;
        d.leverDetent[0] = CAtInterface::ComputeDetent(first);
        d.leverDetent[1] = CAtInterface::ComputeDetent(second);
    }
};

TEST_F(AtsOutputsTest, the_mode_cell_shows_the_mode_with_its_box)
{
    // With the timer running, the usual modes carry 0x200 more than afterwards (0x211 against
    // 0x11), while TOGA LK and A FLOOR carry 0x400 more. The timer and the flash are switched
    // together, so a row alone does not tell which of them made the difference.
    const struct
    {
        int mode;
        const char* text;
        int boxed;   // while the mode-change timer runs, fast flash on
        int unboxed; // after it, fast flash off
    } cases[] = {
        {D::kModeNone, "  ", 0, 0},
        {D::kModeSpeed, "SPEED", 0x211, 0x11},
        {D::kModeMach, "MACH", 0x211, 0x11},
        {D::kModeTakeOff, "THR TO", 0x211, 0x11},
        {D::kModeMct, "THR MCT", 0x211, 0x11},
        {D::kModeFlex, "THR MCT", 0x211, 0x11},
        {D::kModeClimb, "THR CLB", 0x211, 0x11},
        {D::kModeNotEngaged, " ", 0x41, 0x41},
        {D::kModeTogaLockout, "TOGA LK", 0x411, 0x11},
        {D::kModeAlphaLockout, "A LOCKOUT", 0x209, 0x409},
        {D::kModeIdle, "THR IDLE", 0x211, 0x11},
        {D::kModeThrustLock, "  ", 0, 0},
        {D::kModeAlphaProt, "A FLOOR", 0x411, 0x11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        d.mode = c.mode;
        // Set anew for each row, so no time left from the previous mode plays a part.
        d.modeBoxTimer = 0.1;
        d.fastFlash = true;
        Write();
        ExpectCell(0, c.text, c.boxed);
        d.modeBoxTimer = 0.0;
        d.fastFlash = false;
        Write();
        ExpectCell(0, c.text, c.unboxed);
        ExpectCell(1, "  ", 0);
    }
}

TEST_F(AtsOutputsTest, the_climb_cell_names_the_derated_climb_below_fl250_in_the_climb_phase)
{
    AutoflightInterfaceArea& a = record->autoflight;
    d.mode = D::kModeClimb;
    d.baroAltitudeValid = true;
    // The first derate wins when both are selected. Phase 4 gives the plain text, and so does 7620
    // m, which is exactly 25,000 ft: the altitude must be below the limit, not on it.
    const struct
    {
        int phase;
        double altitude;
        bool dclb1;
        bool dclb2;
        const char* text;
    } cases[] = {
        {3, 7000.0, true, true, "THR DCLB1"}, {3, 7000.0, false, true, "THR DCLB2"},
        {3, 7000.0, false, false, "THR CLB"}, {4, 7000.0, true, false, "THR CLB"},
        {3, 7620.0, true, false, "THR CLB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        a.fmgsFlightPhase = c.phase;
        d.baroAltitude = c.altitude;
        a.dclb1Selected = c.dclb1;
        a.dclb2Selected = c.dclb2;
        Write();
        ExpectCell(0, c.text, 0x11);
    }
}

TEST_F(AtsOutputsTest, manual_thrust_cells_by_the_higher_lever)
{
    d.mode = D::kModeArmed;
    d.athrArmed = true;
    // The cell limits are not the detent limits. 80.0 is already the MCT detent but shows nothing,
    // and 96.0 shows TOGA although that detent starts at 97. Between them, 91.0 shows MCT, 92.9
    // with a temperature of 45 shows FLX, and 93.0 is back to THR.
    const struct
    {
        double lever;
        int flex;
        const char* row0;
        int attribute0;
        const char* row1;
        int attribute1;
    } cases[] = {
        {80.0, 100, "  ", 0, "  ", 0},
        {80.1, 100, "MAN", 0x1441, "THR", 0x1441},
        {91.0, 100, "MAN", 0x1241, "MCT", 0x1241},
        {92.9, 45, "MAN", 0x1241, "FLX@ 45", 0x9241},
        {93.0, 45, "MAN", 0x1441, "THR", 0x1441},
        {95.0, 100, "MAN", 0x1441, "THR", 0x1441},
        {96.0, 100, "MAN", 0x1241, "TOGA", 0x1241},
        {100.0, 100, "MAN", 0x1241, "TOGA", 0x1241},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lever);
        // The first lever stays in the active range, so the text must come from the higher one.
        SetLevers(50.0, c.lever);
        d.flexTemperature = c.flex;
        Write();
        ExpectCell(0, c.row0, c.attribute0);
        ExpectCell(1, c.row1, c.attribute1);
    }
    // Nothing while the A/THR is active.
    d.athrActive = true;
    Write();
    ExpectCell(0, "  ", 0);
}

TEST_F(AtsOutputsTest, the_engagement_cell_of_both_sides)
{
    const struct
    {
        bool active;
        bool armed;
        const char* text;
        int attribute;
    } cases[] = {{true, false, "A/THR", 0x41}, {false, true, "A/THR", 0x101}, {false, false, "     ", 0x21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        d.athrActive = c.active;
        d.athrArmed = c.armed;
        Write();
        for (int side = 0; side < 2; ++side) {
            const FmaCell& cell =
                record->displayOutputs.fma[side].cells[FmaBlock::Cell(FmaBlock::kEngagementColumn, 2)];
            EXPECT_STREQ(cell.text, c.text);
            EXPECT_EQ(cell.attribute, c.attribute);
        }
    }
}

TEST_F(AtsOutputsTest, lever_messages_on_row_2)
{
    d.bothEnginesRunning = true;
    d.mode = D::kModeSpeed;
    // Asymmetric levers: steady, whatever the flash.
    SetLevers(85.0, 50.0);
    Write();
    ExpectCell(2, "LVR ASYM", 0x29);
    EXPECT_EQ(record->autoflight.athrThrustMessage, 0);
    // None of these pairs has one lever at MCT and the other in the active range: both at MCT,
    // both active, idle with MCT, and TOGA with active.
    for (const auto& levers :
         {std::pair{85.0, 85.0}, std::pair{50.0, 60.0}, std::pair{1.0, 85.0}, std::pair{98.0, 50.0}}) {
        SetLevers(levers.first, levers.second);
        Write();
        ExpectCell(2, "  ", 0);
    }

    // One engine out and no lever at MCT in a thrust mode: LVR MCT flashes.
    d.bothEnginesRunning = false;
    d.oneEngineRunning = true;
    SetLevers(50.0, 50.0);
    d.fastFlash = true;
    Write();
    ExpectCell(2, "LVR MCT", 0x41);
    EXPECT_EQ(record->autoflight.athrThrustMessage, 1);
    // The flash blanks only the cell; the message byte follows the condition and stays 1.
    d.fastFlash = false;
    Write();
    ExpectCell(2, "  ", 0);
    EXPECT_EQ(record->autoflight.athrThrustMessage, 1);
    // One lever at MCT is enough to end the request.
    SetLevers(85.0, 50.0);
    Write();
    EXPECT_EQ(record->autoflight.athrThrustMessage, 0);
}

TEST_F(AtsOutputsTest, lvr_clb_shows_once_armed_before_take_off_until_the_levers_come_back)
{
    d.bothEnginesRunning = true;
    d.mode = D::kModeTakeOff;
    d.fastFlash = true;
    record->autoflight.fmgsFlightPhase = 1;
    SetLevers(97.0, 97.0);
    // This write is needed although it shows nothing: it arms the message with the levers at 97
    // while the phase is still 1.
    Write();
    ExpectCell(2, "  ", 0); // no LVR CLB request yet

    record->autoflight.fmgsFlightPhase = 3;
    record->mcduFms.fmcClimb = 1;
    Write();
    ExpectCell(2, "LVR CLB", 0x241);
    EXPECT_EQ(record->autoflight.athrThrustMessage, 1);

    // Back in the climb detent the latches clear; at MCT again, in the climb phase, nothing shows.
    SetLevers(70.0, 70.0);
    Write();
    ExpectCell(2, "  ", 0);
    SetLevers(85.0, 85.0);
    Write();
    ExpectCell(2, "  ", 0);
    EXPECT_EQ(record->autoflight.athrThrustMessage, 0);
}

TEST_F(AtsOutputsTest, the_speed_selection_line_of_both_sides)
{
    McduFmsExchangeArea& f = record->mcduFms;
    // 0.78 is shown as a Mach number with three decimals. 250.7 is shown as a speed and cut to
    // 250, not rounded. 3e9 is beyond a 32-bit int and is held at its maximum, 2147483647.
    const struct
    {
        float value;
        const char* text;
    } cases[] = {
        {0.78f, "   MACH SEL : 0.780"}, {250.7f, "   SPD SEL : 250"}, {3e9f, "   SPD SEL : 2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        f.presetState = 1;
        f.presetValue = c.value;
        Write();
        for (const FmaBlock& block : record->displayOutputs.fma) {
            EXPECT_STREQ(block.message, c.text);
            EXPECT_EQ(block.messageAttribute, 0x101);
            EXPECT_EQ(block.messageShown, 1);
        }
    }
    // State 2 withdraws the line through its shown flag; the text itself is not checked.
    f.presetState = 2;
    Write();
    for (const FmaBlock& block : record->displayOutputs.fma)
        EXPECT_EQ(block.messageShown, 0);
}

TEST_F(AtsOutputsTest, the_off_warning_follows_a_disconnection)
{
    std::uint8_t& warning = record->autoflight.athrOffWarning;
    d.athrActive = true;
    // The warning needs a change from active to not active, so the active state must be written
    // once first.
    Write();
    EXPECT_EQ(warning, 0);
    d.athrActive = false;
    Write();
    EXPECT_EQ(warning, 1);
    // A second write without a new change shows that the warning is latched.
    Write();
    EXPECT_EQ(warning, 1);
    // The disconnect switch clears it.
    d.disconnectSwitch = true;
    Write();
    EXPECT_EQ(warning, 0);
    // Released again, so that it cannot clear the next warning.
    d.disconnectSwitch = false;

    // On the ground it clears by itself after 10 s.
    d.athrArmed = true;
    Write();
    d.athrArmed = false;
    d.onGround = true;
    Write();
    EXPECT_EQ(warning, 1);
    // The write above and these make 10 s less one step, so the warning must still be on. Four
    // more writes pass the limit.
    for (int i = 0; i < 10 * kStepsPerSecond - 2; ++i)
        Write();
    EXPECT_EQ(warning, 1);
    for (int i = 0; i < 4; ++i)
        Write();
    EXPECT_EQ(warning, 0);
}

TEST_F(AtsOutputsTest, the_take_off_hold_sets_above_80_kt_and_holds_up_to_400_ft)
{
    std::uint8_t& hold = record->autoflight.athrTakeOffHold;
    // Both values must be valid for the hold to set, and the speeds below are converted from knots
    // to m/s.
    d.radioAltitudeValid = d.calibratedAirspeedValid = true;
    d.radioAltitude = 0.0;
    d.mode = D::kModeTakeOff;
    d.calibratedAirspeed = 79.0 * Units::kKnotLegacy;
    Write();
    EXPECT_EQ(hold, 0);
    d.calibratedAirspeed = 81.0 * Units::kKnotLegacy;
    Write();
    EXPECT_EQ(hold, 1);
    // The speed falls to 60 kt and the hold stays, so speed matters only for setting it. 121.92 m
    // is exactly 400 ft and still holds; 122.0 m releases it.
    d.calibratedAirspeed = 60.0 * Units::kKnotLegacy;
    d.radioAltitude = 121.92;
    Write();
    EXPECT_EQ(hold, 1);
    d.radioAltitude = 122.0;
    Write();
    EXPECT_EQ(hold, 0);
    d.radioAltitude = 10.0;
    d.calibratedAirspeed = 100.0 * Units::kKnotLegacy;
    // Height and speed would allow the hold here, but the speed mode does not; flex, like
    // take-off, does.
    d.mode = D::kModeSpeed;
    Write();
    EXPECT_EQ(hold, 0);
    d.mode = D::kModeFlex;
    Write();
    EXPECT_EQ(hold, 1);
    // Losing the radio altitude drops the hold at once, with the mode and speed unchanged.
    d.radioAltitudeValid = false;
    Write();
    EXPECT_EQ(hold, 0);
}

TEST_F(AtsOutputsTest, publishes_the_detents_altitude_and_thrust_lock_flag)
{
    SetLevers(1.0, 97.0);
    d.baroAltitude = 3048.0;
    d.mode = D::kModeThrustLock;
    Write();
    EXPECT_EQ(record->autoflight.leftThrustLeverDetent, D::kDetentIdle);
    EXPECT_EQ(record->autoflight.rightThrustLeverDetent, D::kDetentToga);
    EXPECT_EQ(record->autoflight.fcuSpeedMachAltitude, 3048.0);
    EXPECT_EQ(record->autoflight.athrMode12, 1);
    // The limit works in both directions: on type 8, -18 is published as -6.
    d.leverRateCommand = -18.0;
    d.mode = D::kModeIdle;
    Write();
    EXPECT_EQ(record->autoflight.athrMode12, 0);
    EXPECT_EQ(record->autoflight.athrLeverRate[0], -6.0);
}

} // namespace
