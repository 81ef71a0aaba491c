// The ND logic of one side on a scripted record and buses: the mode and range tables, the mode
// areas with their pointer records, the option pushbuttons and their lamps, the wind and the
// present position that every mode carries.
#include "BusScript.h"

#include "core/BusSignals.h"
#include "displays/DisplaySystemHsi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace busscript;
constexpr double kStep = 1.0 / 60.0;

// Mode selector positions of the EFIS panel.
constexpr int kSelRoseNav = 0, kSelArc = 1, kSelPlan = 2, kSelEng = 3, kSelIls = 6, kSelVor = 7;

// The constructor puts a valid set of inertial and air data on the buses and powers the panel, so
// a test changes just the inputs it is about. Run steps the captain's side, index 0, and block()
// and lamps() read what it wrote into the record.
class NdLogic : public ::testing::Test
{
protected:
    NdLogic() : nd(0, s.record.get())
    {
        s.PutIrs(kIrs1, 0.0, 0.0, 0.0);
        s.Put1(bussignal::kLatitude, kIrs1, 52.5);
        s.Put1(bussignal::kLongitude, kIrs1, -1.25);
        s.Put1(bussignal::kGroundSpeed, kIrs1, 100.0);
        s.Put1(bussignal::kVtas, kAdc1, 100.0);
        PanelPowered(true);
    }

    GenericSimSharedMemory& rec() { return *s.record; }
    NdOutputBlock& block() { return rec().displayOutputs.nd[0]; }
    EfisControlBlock& efis() { return rec().panels.efisControls[0]; }
    EfisLampBlock& lamps() { return rec().mcduFms.efisLamps[0]; }
    void PanelPowered(bool on) { rec().aircraftState.electricalBuses[2].powered = on ? 1 : 0; }

    void Run(int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            nd.Update(kStep);
        }
    }
    void Press(int button)
    {
        // Two steps make one press: the toggle comes from the change to 1, and the step with the
        // button released lets the next press count as a new one.
        efis().optionButtons[button] = 1;
        Run();
        efis().optionButtons[button] = 0;
        Run();
    }
    // Holds the wind in its settling steps, where the filters pass the raw values.
    void SettleWind()
    {
        // A step with runState 4 restarts the settling count, and the return to 2 takes effect in
        // the next step. Calling this repeatedly therefore keeps the wind settling.
        rec().runStatus.runState = 4;
        Run();
        rec().runStatus.runState = 2;
    }

    // Must stay ahead of nd: members are initialised in declaration order, and nd takes the
    // record's pointer in the initialiser list.
    ScriptedRecord s;
    DisplaySystemHsi nd;
};

// The block's mode codes are numbered differently from the selector positions: ARC is position 1
// and mode 3, ENG position 3 and mode 32.
TEST_F(NdLogic, mode_selector_gives_the_mode_code_and_positions_without_a_mode_keep_the_block)
{
    struct Case
    {
        int selector;
        std::int32_t mode;
    };
    const Case cases[] = {{kSelRoseNav, 4}, {kSelArc, 3}, {kSelPlan, 5},
                          {kSelEng, 32},    {kSelIls, 2}, {kSelVor, 1}};
    for (const Case& c : cases) {
        efis().modeKnob = c.selector;
        Run();
        EXPECT_EQ(block().mode, c.mode) << "selector " << c.selector;
    }

    efis().modeKnob = kSelArc;
    efis().rangeKnob = 2;
    Run();
    // 160 is the mark for the loop below: range position 0 would give 40 in ARC, so a range that
    // stays at 160 shows that the range knob is ignored along with the mode.
    ASSERT_EQ(block().range, 160);
    for (int selector : {4, 5, -1, 8, 1000}) {
        efis().modeKnob = selector;
        efis().rangeKnob = 0;
        s.Put1(bussignal::kLatitude, kIrs1, 10.0);
        Run();
        EXPECT_EQ(block().mode, 3) << "selector " << selector;
        EXPECT_EQ(block().range, 160) << "selector " << selector;
        EXPECT_DOUBLE_EQ(block().latitude, 52.5) << "selector " << selector;
        // The present position moves on whatever the mode.
        EXPECT_DOUBLE_EQ(block().presentLatitude, 10.0);
        s.Put1(bussignal::kLatitude, kIrs1, 52.5);
    }
}

TEST_F(NdLogic, range_selector_follows_the_arc_and_the_rose_and_plan_tables)
{
    struct Case
    {
        int selector;
        int arc;
        int rose;
    };
    // The rose and plan range is half the ARC range at the same position. Positions 6 and 7 hold
    // the shortest ones, 10 and 20 in ARC, below the 40 of position 0.
    const Case cases[] = {{0, 40, 20}, {1, 80, 40}, {2, 160, 80}, {3, 320, 160}, {6, 10, 5}, {7, 20, 10}};
    for (const Case& c : cases) {
        efis().rangeKnob = c.selector;
        for (int mode : {kSelArc, kSelRoseNav, kSelPlan}) {
            efis().modeKnob = mode;
            Run();
            EXPECT_EQ(block().range, mode == kSelArc ? c.arc : c.rose)
                << "range " << c.selector << " mode " << mode;
        }
    }
    // Positions without a range, range 0 among them, and out-of-table values keep the last range.
    efis().modeKnob = kSelArc;
    efis().rangeKnob = 3;
    Run();
    // 65536 has its low 16 bits clear and would pass as position 0 if the selector were narrowed
    // to them; the range would then turn to 40.
    for (int selector : {4, 5, -1, 8, 65536}) {
        efis().rangeKnob = selector;
        Run();
        EXPECT_EQ(block().range, 320) << "range " << selector;
    }
}

TEST_F(NdLogic, map_modes_write_position_autoflight_flags_and_pointer_records_at_96_and_128)
{
    AutoflightInterfaceArea& af = rec().autoflight;
    // Needle index 1 of side 0 fills the record at byte 128, and index 0 the one at 96. The two
    // records stay 32 bytes apart in the rose modes, where just the start moves: 120 and 152 in
    // ROSE VOR, 148 and 180 in ROSE ILS.
    NeedleRecord& needle = af.needles[0][1];
    needle.valid = 1;
    std::memcpy(needle.ident, "TOU", 4);
    needle.dmeDistance = 1234;
    needle.bearing = 271.5f;
    needle.frequency = 117.7f;
    needle.navaidIndex = 4711;
    af.needleSource[0][1] = 1;
    af.radioManualFlagCopy[1] = 1;
    af.vorCourseOutputs[0].toFlag = 1;
    rec().mcduFms.vorCourse[0] = 123;
    af.activeRollMode = 13;
    af.activePitchMode = 12;
    af.managedSpeedSelected = 7;

    efis().modeKnob = kSelRoseNav;
    Run();
    const NdOutputBlock& b = block();
    EXPECT_EQ(b.positionValid, 1);
    EXPECT_DOUBLE_EQ(b.latitude, 52.5);
    EXPECT_DOUBLE_EQ(b.longitude, -1.25);
    EXPECT_EQ(b.lateralNav, 1);
    EXPECT_EQ(b.managedVertical, 1);
    EXPECT_EQ(b.fcuLamp, 7);

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&b);
    const auto& p = *reinterpret_cast<const NdPointerRecord*>(bytes + 128);
    EXPECT_EQ(p.status, 0); // the TO flag only in the rose modes
    EXPECT_EQ(p.shown, 1);
    EXPECT_STREQ(p.tuneMode, "M");
    EXPECT_STREQ(p.ident, "TOU");
    EXPECT_EQ(p.dmeDistance, 1234);
    EXPECT_EQ(p.source, 1);
    EXPECT_FLOAT_EQ(p.bearing, 271.5f);
    EXPECT_FLOAT_EQ(p.frequency, 117.7f);
    EXPECT_EQ(p.stationFlag, 4711);
    EXPECT_EQ(p.selectedCourse, 123);
    EXPECT_STREQ(reinterpret_cast<const NdPointerRecord*>(bytes + 96)->tuneMode, "A");

    // The signal turns invalid while carrying 0.0. The flag drops, but the longitude does not jump
    // to 0.
    s.Put1(bussignal::kLongitude, kIrs1, 0.0, false);
    Run();
    EXPECT_EQ(b.positionValid, 0);
    EXPECT_DOUBLE_EQ(b.longitude, -1.25); // the last value read
}

TEST_F(NdLogic, rose_vor_and_ils_write_their_views_and_pointer_records_and_keep_the_present_position)
{
    AutoflightInterfaceArea& af = rec().autoflight;
    VorCourseRecord& vor = af.vorCourseOutputs[0];
    vor.inRange = 1;
    vor.toFlag = 1;
    std::memcpy(vor.ident, "ABCDE", 5); // no terminator
    // ROSE VOR takes its course from this record, whereas the pointer record of the map modes
    // takes it from mcduFms.vorCourse.
    vor.selectedCourse = 250;
    vor.deviation = -3.5f;
    vor.frequency = 113.25f;
    af.vorPowered1 = 1;
    af.needles[0][0].navaidIndex = 17;
    af.needles[0][1].navaidIndex = 18;

    efis().modeKnob = kSelVor;
    Run();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&block());
    const NdRoseVorArea& v = block().roseVor;
    EXPECT_EQ(v.vorValid, 1);
    EXPECT_EQ(v.vorStatus, 1);
    EXPECT_FLOAT_EQ(v.vorCourse, 250.0f);
    EXPECT_FLOAT_EQ(v.vorDeviation, -3.5f);
    EXPECT_FLOAT_EQ(v.vorFrequency, 113.25f);
    EXPECT_STREQ(v.vorIdent, "ABCD");
    EXPECT_EQ(reinterpret_cast<const NdPointerRecord*>(bytes + 120)->stationFlag, 17);
    EXPECT_EQ(reinterpret_cast<const NdPointerRecord*>(bytes + 152)->stationFlag, 18);
    EXPECT_EQ(reinterpret_cast<const NdPointerRecord*>(bytes + 152)->status, 1);
    // The pointer record lies over the map modes' position; the present position does not.
    EXPECT_DOUBLE_EQ(block().presentLatitude, 52.5);
    EXPECT_DOUBLE_EQ(block().presentLongitude, -1.25);

    std::memcpy(af.ilsIdent, "IABC", 5);
    af.ilsCourse = 271;
    af.ilsLocaliserDeviation = 0.4f;
    af.ilsGlideDeviation = -0.8f;
    af.ilsFrequency = 110.3f;
    efis().modeKnob = kSelIls;
    Run();
    const NdRoseIlsArea& i = block().roseIls;
    EXPECT_EQ(i.ilsValid, 0); // receiving, but not selected
    // Course 271 is already in the record, but ilsSelected1 and ilsReceiving are still 0. The view
    // then carries -366 and the common field -999 instead of a course, and both change to 271 once
    // the two flags are set.
    EXPECT_DOUBLE_EQ(i.ilsCourseDouble, -366.0);
    EXPECT_FLOAT_EQ(block().ilsCourse, -999.0f);
    EXPECT_EQ(block().ilsCourseInvalid, 1);
    af.ilsSelected1 = 1;
    af.ilsReceiving = 1;
    Run();
    EXPECT_EQ(i.ilsValid, 1);
    EXPECT_DOUBLE_EQ(i.ilsCourseDouble, 271.0);
    EXPECT_FLOAT_EQ(i.ilsCourseFloat, 271.0f);
    // The expected value keeps its f suffix: 0.4f widened to double differs from 0.4 by about
    // 6e-9, far more than EXPECT_DOUBLE_EQ accepts.
    EXPECT_DOUBLE_EQ(i.locDeviation, 0.4f);
    EXPECT_DOUBLE_EQ(i.glideDeviation, -0.8f);
    EXPECT_FLOAT_EQ(i.ilsValue, 110.3f);
    EXPECT_STREQ(i.ilsIdent, "IABC");
    EXPECT_EQ(reinterpret_cast<const NdPointerRecord*>(bytes + 148)->stationFlag, 17);
    EXPECT_EQ(reinterpret_cast<const NdPointerRecord*>(bytes + 180)->stationFlag, 18);
    EXPECT_FLOAT_EQ(block().ilsCourse, 271.0f);
    EXPECT_EQ(block().ilsCourseInvalid, 0);
    EXPECT_DOUBLE_EQ(block().presentLongitude, -1.25);
}

TEST_F(NdLogic, option_pushbuttons_toggle_and_the_lamps_follow_the_panel_power)
{
    efis().modeKnob = kSelArc;
    struct Case
    {
        int button;
        int option;
        // Pointers to members let one table name the lamp and the layer byte of each button;
        // applied to lamps() or block() they read the current byte after a step.
        std::uint8_t EfisLampBlock::*lamp;
        std::uint8_t NdOutputBlock::*shown;
    };
    const Case cases[] = {
        {EfisControlBlock::kVorD, 0, &EfisLampBlock::vorDLamp, &NdOutputBlock::showVorDme},
        {EfisControlBlock::kNdb, 1, &EfisLampBlock::ndbLamp, &NdOutputBlock::showNdb},
        {EfisControlBlock::kWpt, 2, &EfisLampBlock::wptLamp, &NdOutputBlock::showWaypoints},
        {EfisControlBlock::kArpt, 3, &EfisLampBlock::arptLamp, &NdOutputBlock::showAirports},
        {EfisControlBlock::kCstr, 4, &EfisLampBlock::cstrLamp, &NdOutputBlock::showConstraints},
    };
    // Adds up the lamp bytes, so a sum of 1 while the tested lamp is 1 means the others are off.
    // This rests on the bytes being 0 or 1.
    auto litLamps = [&] {
        int n = 0;
        for (const Case& c : cases) {
            n += lamps().*c.lamp;
        }
        return n;
    };
    auto shownLayers = [&] {
        int n = 0;
        for (const Case& c : cases) {
            n += block().*c.shown;
        }
        return n;
    };
    for (const Case& c : cases) {
        Press(c.button);
        EXPECT_EQ(nd.GetOption(), c.option);
        EXPECT_EQ(lamps().*c.lamp, 1) << "option " << c.option;
        EXPECT_EQ(litLamps(), 1);
        EXPECT_EQ(block().*c.shown, 1);
        EXPECT_EQ(shownLayers(), 1);
        EXPECT_EQ(lamps().baroBlank, 0);
    }
    // A held button toggles once; the selected one pressed again clears the selection.
    efis().optionButtons[EfisControlBlock::kCstr] = 1;
    Run(5);
    EXPECT_EQ(nd.GetOption(), DisplaySystemHsi::kNoOption);
    EXPECT_EQ(litLamps(), 0);
    EXPECT_EQ(shownLayers(), 0);
    efis().optionButtons[EfisControlBlock::kCstr] = 0;

    Press(EfisControlBlock::kWpt);
    rec().annunciatorLightTest = 1;
    Run();
    EXPECT_EQ(lamps().lampTest, 1);
    PanelPowered(false);
    // Loss of panel power turns off the lamps and the light test and raises baroBlank, but the
    // selection itself does not depend on the power.
    Run();
    EXPECT_EQ(litLamps(), 0);
    EXPECT_EQ(lamps().lampTest, 0);
    EXPECT_EQ(lamps().baroBlank, 1);
    EXPECT_EQ(block().showWaypoints, 1); // the layer stays selected
}

TEST_F(NdLogic, option_bytes_stay_untouched_outside_the_map_modes)
{
    efis().modeKnob = kSelEng;
    // 9 serves as a marker, since the option logic writes 1 for a shown layer and 0 for a hidden
    // one. The lamp still follows the button in ENG.
    block().showAirports = 9;
    block().showWaypoints = 9;
    Press(EfisControlBlock::kWpt);
    EXPECT_EQ(lamps().wptLamp, 1);
    EXPECT_EQ(block().showAirports, 9);
    EXPECT_EQ(block().showWaypoints, 9);

    // In ROSE VOR the bytes belong to a pointer record, which the option does not change.
    efis().modeKnob = kSelVor;
    Run();
    // A copy and not a reference, because the following steps write to the block again. The press
    // clears WPT, which was chosen in ENG, and the ASSERT makes sure the option did change before
    // the bytes are compared.
    const NdRoseVorArea withOption = block().roseVor;
    Press(EfisControlBlock::kWpt);
    ASSERT_EQ(nd.GetOption(), DisplaySystemHsi::kNoOption);
    EXPECT_EQ(std::memcmp(&withOption, &block().roseVor, sizeof(NdRoseVorArea)), 0);
}

// The wind is the ground vector minus the air vector, with speeds in metres per second and the
// result in knots. 110 - 100 = 10 m/s is 19.4384 kt. With the air vector 100 east and the ground
// vector 100 north the difference is 100 west and 100 north, 141.42 m/s long or 274.90 kt,
// pointing to 315°.
TEST_F(NdLogic, wind_from_the_triangle_of_ground_and_air_vectors)
{
    struct Case
    {
        double groundSpeed;
        double trueAirspeed;
        double heading;
        double track;
        float speedKt;
        float direction;
    };
    const Case cases[] = {
        {110.0, 100.0, 0.0, 0.0, 19.4384f, 0.0f},    // tailwind, blowing toward north
        {90.0, 100.0, 0.0, 0.0, 19.4384f, 180.0f},   // headwind
        {100.0, 100.0, 0.0, 0.0, 0.0f, 180.0f},      // no wind
        {100.0, 100.0, 90.0, 0.0, 274.9006f, 315.0f} // air east, ground north: wind toward north-west
    };
    for (const Case& c : cases) {
        s.Put1(bussignal::kGroundSpeed, kIrs1, c.groundSpeed);
        s.Put1(bussignal::kVtas, kAdc1, c.trueAirspeed);
        s.Put1(bussignal::kYaw, kIrs1, c.heading);
        s.Put1(bussignal::kTrack, kIrs1, c.track);
        SettleWind();
        // The airspeed filter has to come up to the bus value first.
        for (int i = 0; i < 60 * 30; ++i) {
            SettleWind();
        }
        Run();
        EXPECT_NEAR(block().windSpeed, c.speedKt, 0.01f) << c.groundSpeed << " " << c.heading;
        if (c.speedKt > 0.0f) {
            EXPECT_NEAR(block().windDirection, c.direction, 0.01f) << c.groundSpeed << " " << c.heading;
        }
    }

    // Any input invalid: no wind.
    s.Put1(bussignal::kYaw, kIrs1, 0.0, false);
    Run();
    EXPECT_EQ(block().windSpeed, 0.0f);
    EXPECT_EQ(block().windDirection, 0.0f);
}

TEST_F(NdLogic, wind_filters_run_slowly_and_hardly_at_all_while_turning)
{
    s.Put1(bussignal::kGroundSpeed, kIrs1, 110.0);
    for (int i = 0; i < 60 * 30; ++i) {
        SettleWind();
    }
    // The last settling step hands the raw value to the filters.
    Run(DisplaySystemHsi::kWindSettleSteps - 1);
    ASSERT_NEAR(block().windSpeed, 19.4384f, 0.001f);

    s.Put1(bussignal::kGroundSpeed, kIrs1, 120.0); // raw wind 38.88 kt
    struct Case
    {
        // Degrees per step: at 60 steps a second 0.01 is 0.6° per second and 0.02 is 1.2° per
        // second, and the limit that counts as turning lies between them.
        double headingStep;
        bool moves;
    };
    // The heading swings between 0 and the step, so each change is exactly the step.
    for (const Case c : {Case{0.01, true}, Case{0.02, false}}) {
        s.Put1(bussignal::kYaw, kIrs1, 0.0);
        s.Put1(bussignal::kTrack, kIrs1, 0.0);
        Run();
        const float before = block().windSpeed;
        for (int i = 1; i <= 10; ++i) {
            const double heading = i % 2 == 1 ? c.headingStep : 0.0;
            // Heading and track move together, so the raw wind speed stays at 38.88 kt and a
            // difference between the two cases comes from the turn itself.
            s.Put1(bussignal::kYaw, kIrs1, heading);
            s.Put1(bussignal::kTrack, kIrs1, heading);
            Run();
        }
        const float moved = block().windSpeed - before;
        if (c.moves) {
            EXPECT_GT(moved, 0.05f) << "step " << c.headingStep;
        } else {
            EXPECT_LT(moved, 0.001f) << "step " << c.headingStep;
        }
    }
}

TEST_F(NdLogic, heading_track_and_selected_heading_with_their_flags)
{
    // The variation is added to the heading and the sum wrapped at 360: 359 + 2 = 361 gives a map
    // heading of 1. With true reference the map heading is the plain 359.
    rec().aircraftState.magneticVariation = 2.0;
    s.Put1(bussignal::kYaw, kIrs1, 359.0);
    s.Put1(bussignal::kTrack, kIrs1, 350.0);
    rec().autoflight.fcuSelectedHeading = 45.0;
    Run();
    EXPECT_FLOAT_EQ(block().heading, 359.0f);
    EXPECT_FLOAT_EQ(block().mapHeading, 1.0f);
    EXPECT_FLOAT_EQ(block().track, 350.0f);
    EXPECT_FLOAT_EQ(block().selectedHeading, 45.0f);
    EXPECT_EQ(block().selectedHeadingInvalid, 0);

    rec().mcduFms.trueReference = 1;
    Run();
    EXPECT_FLOAT_EQ(block().mapHeading, 359.0f);
    EXPECT_EQ(block().trueReference, 1);

    // NAV engaged hides the selected heading unless it was just changed.
    rec().autoflight.navEngaged = 1;
    Run();
    EXPECT_FLOAT_EQ(block().selectedHeading, -999.0f);
    EXPECT_EQ(block().selectedHeadingInvalid, 1);
    // The override brings 45 back while NAV is still engaged. It stays set below, where the
    // invalid heading marks the selected heading invalid all the same.
    nd.SetShowSelectedHeading(true);
    Run();
    EXPECT_FLOAT_EQ(block().selectedHeading, 45.0f);

    s.Put1(bussignal::kYaw, kIrs1, 0.0, false);
    s.Put1(bussignal::kTrack, kIrs1, 0.0, false);
    s.Put1(bussignal::kGroundSpeed, kIrs1, 0.0, false);
    s.Put1(bussignal::kVtas, kAdc1, 0.0, false);
    Run();
    EXPECT_EQ(block().headingInvalid, 1);
    EXPECT_EQ(block().mapHeadingInvalid, 1);
    EXPECT_EQ(block().selectedHeadingInvalid, 1);
    // Invalid inputs are handled in two ways: the track is replaced by the marker -999, while the
    // ground speed keeps its last 100 and relies on its flag.
    EXPECT_FLOAT_EQ(block().track, -999.0f);
    EXPECT_EQ(block().trackInvalid, 1);
    EXPECT_EQ(block().groundSpeedInvalid, 1);
    EXPECT_FLOAT_EQ(block().groundSpeed, 100.0f); // the last value
    EXPECT_EQ(block().trueAirspeedInvalid, 1);
}

TEST_F(NdLogic, chrono_text_and_offside_fm_control)
{
    // A clock text of 0000 counts as nothing to show. Filling the output with x first makes sure
    // that the empty string is written by this step and was not there before.
    std::memcpy(rec().mcduFms.clockChronoText, "0000", 5);
    std::memset(block().chronoText, 'x', sizeof block().chronoText);
    Run();
    EXPECT_EQ(block().chronoText[0], '\0');
    std::memcpy(rec().mcduFms.clockChronoText, "12345", 5); // no terminator
    Run();
    EXPECT_EQ(std::string(block().chronoText), "12345");

    // A second instance for side 1 on the same record. It writes nd[1] and needs its own Update,
    // because Run steps the captain's side alone.
    DisplaySystemHsi firstOfficer(1, s.record.get());
    struct Case
    {
        std::int32_t selector;
        std::uint8_t captain;
        std::uint8_t firstOfficer;
    };
    for (const Case c : {Case{1, 1, 0}, Case{7, 0, 1}, Case{0, 0, 0}}) {
        rec().panels.fmsSourceSelector = c.selector;
        Run();
        firstOfficer.Update(kStep);
        EXPECT_EQ(block().offsideFmControl, c.captain) << c.selector;
        EXPECT_EQ(rec().displayOutputs.nd[1].offsideFmControl, c.firstOfficer) << c.selector;
    }
}

TEST_F(NdLogic, a320_panel_areas_serve_the_a320)
{
    nd.SetA320();
    // Knobs, button and supply are set in the A320 areas alone, with bus 7 in place of bus 2, so
    // mode 5 and range 40 can come from nowhere else.
    rec().a320Cockpit.efisControls[0].modeKnob = kSelPlan;
    rec().a320Cockpit.efisControls[0].rangeKnob = 1;
    rec().systemDisplay.electricalBusesA320[7].powered = 1;
    rec().a320Cockpit.efisControls[0].optionButtons[EfisControlBlock::kArpt] = 1;
    Run();
    EXPECT_EQ(block().mode, 5);
    EXPECT_EQ(block().range, 40);
    EXPECT_EQ(rec().a320Cockpit.efisLamps[0].arptLamp, 1);
    EXPECT_EQ(rec().a320Cockpit.efisLamps[0].baroBlank, 0);
    // The usual lamp block must stay dark: the lamp output moves to the A320 area together with
    // the input.
    EXPECT_EQ(lamps().arptLamp, 0);
}

} // namespace
