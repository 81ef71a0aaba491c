// The autopilot page of the data-screen page area and the pitch-law trace of channel 0.
#include "AfcsRig.h"
#include "core/BusSignals.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using afcstest::AfcsRig;

// The spaces at both ends belong to the expected text, since whole lines are compared.
constexpr char kTitle[] = "   AUTO  PILOT ";

// Tests either step the whole model or write values into channel 0's block and draw the page
// directly. The second way puts no step between setting and drawing, so the page shows the values
// the test chose.
struct ApDebugPage : ::testing::Test
{
    AfcsRig rig;

    OptionsArea& O() { return rig.record->options; }
    APDataBlock& Block() { return rig.Channel(0).GetDataBlock(); }
    std::string Line(int n)
    {
        // The size bounds the read, because a line filled by Fill has no terminator; a written
        // line ends at its own.
        return std::string(O().dataScreenLines[n], sizeof O().dataScreenLines[n]).c_str();
    }
    void Fill(char c) { std::memset(O().dataScreenLines, c, sizeof O().dataScreenLines); }
    // The channel's page for a sub-page, on a page area filled with '#' (no terminators).
    void Write(int subPage)
    {
        // The filling makes lines the page leaves alone recognisable. It must come before the
        // drawing.
        Fill('#');
        O().dataScreenPage = CApMain::kDebugPage;
        O().dataScreenSubPage = static_cast<std::int16_t>(subPage);
        rig.Channel(0).WriteDebugPage();
    }
    void SetPitchLaw(double proportional, double integral, double rate, double demand)
    {
        Block().pitchProportionalTerm = proportional;
        Block().pitchIntegralTerm = integral;
        Block().pitchRateTerm = rate;
        Block().pitchDemandCopy = demand;
    }
    // All 24 characters have to survive. Even an empty text written to the line would put a
    // terminator in it and make it shorter.
    std::string Untouched() { return std::string(24, '#'); }
};

TEST_F(ApDebugPage, the_trace_follows_the_pitch_law_with_no_page_selected_and_the_area_is_left_alone)
{
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    // The altitude disturbance below is meant for a channel holding altitude, so the test stops
    // here if it is in another mode.
    ASSERT_EQ(rig.Channel(0).GetActivePitchMode(), CApMode::kPitchAltHold);
    Fill('#');
    O().dataScreenPage = 0;
    // 15 lies outside the valid sub-pages. With the page not selected it must stay as it is, which
    // the last check confirms.
    O().dataScreenSubPage = 15;
    char saved[20][24];
    std::memcpy(saved, O().dataScreenLines, sizeof saved);

    // Both lambdas read afresh at each call and list their six values in the same order. The
    // comparison is exact, since the trace holds copies of the block's values. Index 5 is the
    // pitch demand.
    auto trace = [&] {
        const OptionsArea& o = O();
        return std::vector<double>{o.apTraceModeProportional, o.apTraceModeDamping, o.apTracePitchIntegral,
                                   o.apTraceModeTarget,       o.apTraceModeActual,  o.apTracePitchDemand};
    };
    auto fromBlock = [&] {
        const APDataBlock& b = Block();
        return std::vector<double>{b.modeProportional, b.modeDamping, b.pitchIntegralTerm,
                                   b.modeTarget,       b.modeActual,  b.pitchDemandCopy};
    };
    rig.Step();
    const std::vector<double> level = trace();
    EXPECT_EQ(level, fromBlock());
    // Leaving the held altitude moves the pitch law's demand.
    rig.SetAltitude(3030.0);
    // The aircraft is now 30 m above the held altitude and climbing at 3 m/s. Both signals are
    // given, as the rig does not derive one from the other.
    rig.PutInertial(bussignal::kVerticalSpeed, 3.0);
    rig.Step(5);
    EXPECT_EQ(trace(), fromBlock());
    EXPECT_NE(trace()[5], level[5]);
    EXPECT_NE(trace()[5], 0.0);

    EXPECT_EQ(std::memcmp(saved, O().dataScreenLines, sizeof saved), 0);
    EXPECT_EQ(O().dataScreenSubPage, 15);
}

TEST_F(ApDebugPage, the_model_step_writes_the_page_and_returns_a_sub_page_outside_0_to_11_to_0)
{
    // 12 is the first number above the range and -1 the first below it.
    for (int subPage : {12, -1, 300}) {
        SCOPED_TRACE(subPage);
        Fill('#');
        O().dataScreenPage = CApMain::kDebugPage;
        O().dataScreenSubPage = static_cast<std::int16_t>(subPage);
        // A model step is used here instead of Write, so the check covers the path by which the
        // model itself draws the page.
        rig.Step();
        EXPECT_EQ(O().dataScreenSubPage, 0);
        EXPECT_EQ(Line(0), kTitle);
        EXPECT_EQ(Line(1), "STD:");
        // The value comes from a real step, so only the label is compared.
        EXPECT_EQ(Line(14).substr(0, 4), "ELV ");
        EXPECT_EQ(Line(2), Untouched());
    }
}

TEST_F(ApDebugPage, sub_page_0_shows_the_pitch_law_lines_and_11_only_the_title)
{
    // The values check rounding to two decimals and the padding: 12.345 is shown as 12.35 and
    // fills the space that 1.23 leaves blank.
    SetPitchLaw(1.234, -0.5, 12.345, -3.0);
    Write(0);
    EXPECT_EQ(Line(0), kTitle);
    EXPECT_EQ(Line(1), "STD:");
    EXPECT_EQ(Line(11), "Cp    1.23");
    EXPECT_EQ(Line(12), "Ci   -0.50");
    EXPECT_EQ(Line(13), "Qdmp 12.35");
    EXPECT_EQ(Line(14), "ELV  -3.00");
    for (int n : {2, 3, 10, 15, 19})
        EXPECT_EQ(Line(n), Untouched()) << n;

    Write(11);
    // 11 is the highest valid number, so it is kept and not returned to 0, although its page has
    // nothing under the title.
    EXPECT_EQ(O().dataScreenSubPage, 11);
    EXPECT_EQ(Line(0), kTitle);
    for (int n = 1; n < 20; ++n)
        EXPECT_EQ(Line(n), Untouched()) << n;
}

TEST_F(ApDebugPage, the_mode_law_views_are_active_only_in_their_pitch_mode)
{
    // The text for an inactive law is given in full for each view, because the longest one does
    // not fit its line and cannot be built from the name alone.
    struct View
    {
        int subPage;
        const char* name;
        int activeMode;
        const char* notActive;
    } views[] = {
        {2, "V/S C LAW", 1, "-V/S C LAW NOT ACTIVE-"},
        {3, "LVL CHG", 5, "-LVL CHG NOT ACTIVE-"},
        {4, "G/S", 7, "-G/S NOT ACTIVE-"},
        {5, "ALT * LAW", 4, "-ALT * LAW NOT ACTIVE-"},
        {6, "FLT PATH ANGLE", 2, "-FLT PATH ANGLE NOT ACT"}, // cut to 23 characters
    };
    APDataBlock& b = Block();
    // Six different values, so that a term shown under the wrong label is noticed. They also cover
    // rounding: 99.999 becomes 100.00, 0.125 becomes 0.12, and -0.004 keeps its sign as -0.00.
    b.modeTarget = 5.08;
    b.modeActual = -1.5;
    b.modeProportional = 0.125;
    b.modeIntegral = -0.004;
    b.modeDamping = 2.0;
    b.modeCommand = 99.999;
    SetPitchLaw(0.25, 0.5, 0.75, 1.0);
    for (const View& v : views) {
        for (int mode = 0; mode <= CApMode::kPitchFinal; ++mode) {
            SCOPED_TRACE(std::to_string(v.subPage) + " in pitch mode " + std::to_string(mode));
            b.activePitchMode = mode;
            Write(v.subPage);
            EXPECT_EQ(Line(0), kTitle);
            EXPECT_EQ(Line(1), v.name);
            if (v.subPage != 5) {
                EXPECT_EQ(Line(10), mode == v.activeMode ? std::string(v.name) + " ACTIVE" : v.notActive);
            }
            EXPECT_EQ(Line(2), Untouched());
            EXPECT_EQ(Line(3), "TGT   5.08");
            EXPECT_EQ(Line(4), "ACT  -1.50");
            EXPECT_EQ(Line(5), "PROP  0.12");
            EXPECT_EQ(Line(6), "INT  -0.00");
            EXPECT_EQ(Line(7), "DMP   2.00");
            EXPECT_EQ(Line(8), "CMD  100.00");
            EXPECT_EQ(Line(13), "Qdmp  0.75");
            EXPECT_EQ(Line(14), "ELV   1.00");
            if (v.subPage == 5) {
                // The altitude-capture lines follow and replace two pitch-law lines.
                EXPECT_EQ(Line(9), "Bleed    0.00");
                // These numbers belong to the capture object, which this test does not set, so
                // only their labels are compared.
                EXPECT_EQ(Line(10).substr(0, 8), "Tgt Vs  ");
                EXPECT_EQ(Line(11).substr(0, 8), "Entry   ");
                EXPECT_EQ(Line(12), "Forced  N");
            } else {
                EXPECT_EQ(Line(9), Untouched());
                EXPECT_EQ(Line(11), "Cp    0.25");
                EXPECT_EQ(Line(12), "Ci    0.50");
            }
        }
    }
}

TEST_F(ApDebugPage, a_value_too_wide_for_its_line_is_cut_to_23_characters)
{
    Block().modeTarget = -1.0e20;
    Write(2);
    // The full text would be 30 characters long. 23 of them are kept, and the terminator takes the
    // last of the 24 bytes.
    EXPECT_EQ(Line(3), std::string("TGT  -100000000000000000000.00").substr(0, 23));
    EXPECT_EQ(O().dataScreenLines[3][23], '\0');
}

TEST_F(ApDebugPage, sub_page_1_shows_the_localiser_lines_of_channel_0)
{
    rig.Step();
    Write(1);
    EXPECT_EQ(Line(1), "LOC C LAW:");
    EXPECT_EQ(Line(2), "BALANCED"); // no course and no deviation command yet
    EXPECT_EQ(Line(3), "LOC DEV... 0.00");
    EXPECT_EQ(Line(11), "NOT CAPTURED");
    EXPECT_EQ(Line(8), Untouched());
}

TEST_F(ApDebugPage, the_yaw_view_shows_the_build_up_the_commands_and_the_record_values)
{
    rig.Step(20); // the yaw build-up blends in over 0.25 s
    APDataBlock& b = Block();
    b.rudderTrimCommand = 0.5;
    b.yawCommandOut = -1.25;
    b.fdYawBar = 90.0;
    AircraftStateArea& a = rig.record->aircraftState;
    // Given in radians and shown in degrees: 0.01 * 57.296 = 0.573.
    a.eqmBeta = 0.01;
    a.rudderPosition = -2.5;
    // A whole number in the record, yet shown with three decimals like its neighbours.
    a.rudderTrimWhole = -3;
    a.noseWheelSteeringCommand = 4.125;
    a.noseWheelSteeringAngle = 65.0;
    const struct
    {
        int mode;
        // 0 has a text of its own; numbers outside 0 to 2, on either side, share NOT ASSIGNED.
        const char* text;
    } modes[] = {{0, "NO YAW MODE"},
                 {1, "RNWY_ALIGN"},
                 {2, "NWS_ROLL_OUT"},
                 {3, "NOT ASSIGNED"},
                 {-1, "NOT ASSIGNED"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        b.yawMode = m.mode;
        Write(7);
        EXPECT_EQ(Line(1), "YAW");
        EXPECT_EQ(Line(3), m.text);
    }
    EXPECT_EQ(Line(2), Untouched());
    EXPECT_EQ(Line(4), "EasyOn... 1.00");
    EXPECT_EQ(Line(5), "C Law Cmd... 0.000");
    EXPECT_EQ(Line(6).substr(0, 10), "E O Cmd...");
    EXPECT_EQ(Line(7), "YAW CMD... 0.000");
    EXPECT_EQ(Line(8), Untouched());
    EXPECT_EQ(Line(9), "TRM CMD... 0.500");
    EXPECT_EQ(Line(10), "CMD...-1.250");
    // Numbers here are padded to six characters: 0.500 and 4.125 get a space after the dots, while
    // -1.250 and 65.000 fill the width.
    EXPECT_EQ(Line(11), "FD...90.000");
    EXPECT_EQ(Line(12), "Beta... 0.573");
    EXPECT_EQ(Line(13), "Rudder...-2.500");
    EXPECT_EQ(Line(14), "Rdr Trim...-3.000");
    EXPECT_EQ(Line(15), "NWS Cmd... 4.125");
    EXPECT_EQ(Line(16), "NWS ...65.000");
    EXPECT_EQ(Line(17), Untouched());
}

// Builds an expected line from a format and a value. The text is returned as a string, so it
// outlives the local buffer.
std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST_F(ApDebugPage, the_course_law_views_show_each_law_record_field_under_its_label)
{
    // The localiser law run off the beam and off its course gives distinct terms.
    rig.SetIls(0.4);
    rig.Step();
    APMemberTable& o = Block().objects;
    // 5 degrees off the rig's localiser course of 90, which gives the law a course error.
    Block().track = 85.0;
    for (int i = 0; i < 10; ++i) {
        // The deviation grows by 0.1 per call so that its rate is not zero. Only the first call
        // passes true.
        Block().locDeviation = 0.1f * static_cast<float>(i);
        o.loc->CaptureCondition(i == 0);
    }

    const struct
    {
        int subPage;
        CTrack* law;
        const char* name;
        char isLoc;
    } views[] = {
        {8, o.loc, "LOC C LAW", 'T'}, {9, o.nav, "NAV C LAW", 'F'}, {10, o.rollOut, "ROLL OUT", 'F'}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.subPage);
        TrackLawDebugRecord d{};
        // The record is read just before the page is drawn, with no step between, so both describe
        // the same state of the law.
        v.law->GetDebugData(d);
        Write(v.subPage);
        EXPECT_EQ(Line(1), std::string("C LAW...") + v.name);
        const struct
        {
            int line;
            const char* format;
            double value;
        } rows[] = {
            {2, "DEV...%5.2f", d.deviation},
            {3, "DEV LM...%5.2f", d.deviationLimit},
            {4, "DEV G...%5.2f", d.deviationGain},
            {5, "BM...%5.2f", d.deviationRate},
            {6, "DEV CMD... %5.2f", d.deviationCommand},
            {7, "CRS TGT...%5.2f", d.courseTarget},
            {8, "CRS...%5.2f", d.course},
            {9, "CRS ERR...%5.2f", d.courseError},
            {10, "CRS G...%5.2f", d.courseGain},
            {11, "CMD...%5.2f", d.command},
            {12, "CMD LM...%5.2f", d.commandLimit},
            {13, "CMD G... %5.2f", d.commandGain},
            {14, "CMD OUT... %5.2f", d.commandOut},
            {15, "CMD INTEG... %5.2f", d.integrator},
            {16, "CMD FINAL... %5.2f", d.commandFinal},
        };
        for (const auto& r : rows)
            EXPECT_EQ(Line(r.line), Format(r.format, r.value)) << r.line;
        // T appears for the localiser law only, although the three laws share the same page
        // layout.
        EXPECT_EQ(Line(17), std::string("IS LOC... ") + v.isLoc);
        EXPECT_EQ(Line(18), Untouched());
    }
    // The localiser's terms differ, so a field under the wrong label shows.
    TrackLawDebugRecord d{};
    o.loc->GetDebugData(d);
    // These checks guard the test itself: if the terms were equal or zero, two swapped fields
    // would still match their lines above.
    EXPECT_NE(d.courseGain, d.command);
    EXPECT_NE(d.deviation, d.deviationLimit);
    EXPECT_NE(d.deviationCommand, 0.0);
    EXPECT_NE(d.deviationRate, 0.0);
    EXPECT_NE(d.commandOut, d.commandFinal);
}

} // namespace
