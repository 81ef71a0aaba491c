/*
 * Steps the autothrottle in a test rig and compares the text lines it writes to the record's data
 * screen area with exact strings, trailing spaces included. Sub-pages 0 and 1 show the terms of
 * the speed law, 2 to 10 show the mode, the detent and their own number, and a value outside that
 * range is set back to 0. The lines are filled with a marker beforehand, which shows both what a
 * step wrote and what it left alone. Inputs and page selection must therefore be in place before
 * the Step whose output is read.
 */
#include "AtsTestRig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace ats_test;
using D = AtsDataBlock;

constexpr int kLines = 20;
// 23 characters and the terminator. MarkLines writes this many bytes to each line, so the value
// must not exceed the record's line length.
constexpr int kLineSize = 24;
constexpr const char* kTitle = "      AUTO THROTTLE  ";

std::string Line(GenericSimSharedMemory& record, int n)
{
    return std::string(record.options.dataScreenLines[n]);
}

// Every line of the area holds a marker, so a line the page does not write shows it.
void MarkLines(GenericSimSharedMemory& record)
{
    for (auto& line : record.options.dataScreenLines) {
        std::memset(line, 'x', kLineSize);
        line[kLineSize - 1] = '\0';
    }
}

const std::string kMarker(kLineSize - 1, 'x');

// Does not cut the text to the line length, so it serves only for values that fit in 23
// characters.
std::string Formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Engaged in SPEED in flight, with the page selected on the given sub-page.
struct PageRig : AtsRig
{
    explicit PageRig(int subPage = 0)
    {
        Engage();
        Step(5);
        R().options.dataScreenPage = CAts::kDebugPage;
        R().options.dataScreenSubPage = static_cast<std::int16_t>(subPage);
        // Marking comes last, so nothing written during the engagement steps can be taken for
        // output of the step under test.
        MarkLines(R());
    }
};

TEST(AtsDebugPageTest, status_lines_give_the_mode_detent_and_cause_texts)
{
    // One code is passed for all three texts. Detents are known from 0 to 5, causes from 0 to 7
    // and modes from 1 to 13; other codes give the unknown texts. Causes that break off inside a
    // word have exactly 23 characters, all a line can hold.
    const struct
    {
        int code;
        const char* mode;
        const char* detent;
        const char* cause;
    } cases[] = {
        {-1, "MODE ==> UNKNOWN ", "DETENT UNKNOWN ", "UNKNOWN REASON"},
        {0, "MODE ==> UNKNOWN ", "DETENT MAX REV", "FCU A/THR SW PRESSED"},
        {1, "MODE ==> SPEED", "DETENT REV IDLE", "THRUST LEVER DISC SW PR"},
        {2, "MODE ==> MACH   ", "DETENT IDLE", "A/THR INTERNAL FAULT"},
        {3, "MODE ==> TO_MODE   ", "DETENT ACTIVE RANGE", "THRUST LEVERS IN REVERS"},
        {4, "MODE ==> MCT  ", "DETENT MCT", "THRUST LEVERS SET TO ID"},
        {5, "MODE ==> FLEX", "DETENT TOGA", "A/THR EXTERNAL SIG FAUL"},
        {6, "MODE ==> CL  ", "DETENT UNKNOWN ", "THRUST LEVERS SET > CL"},
        {7, "MODE ==> ARMED ", "DETENT UNKNOWN ", "ENGINE RUNNING ON GROUN"},
        {8, "MODE ==> NOT_ENGAGED", "DETENT UNKNOWN ", "UNKNOWN REASON"},
        {9, "MODE ==> TO_LOCKOUT ", "DETENT UNKNOWN ", "UNKNOWN REASON"},
        {10, "MODE ==> ALPHA_LOCKOUT", "DETENT UNKNOWN ", "UNKNOWN REASON"},
        {11, "MODE ==> IIDLE  ", "DETENT UNKNOWN ", "UNKNOWN REASON"},
        {12, "MODE ==> THRUST_LOCK", "DETENT UNKNOWN ", "UNKNOWN REASON"},
        {13, "MODE ==> ALPHA_PROT ", "DETENT UNKNOWN ", "UNKNOWN REASON"},
        {14, "MODE ==> UNKNOWN ", "DETENT UNKNOWN ", "UNKNOWN REASON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        char lines[kLines][kLineSize];
        std::memset(lines, 'x', sizeof lines);
        CAts::WriteStatusLines(lines, c.code, c.code, c.code);
        EXPECT_EQ(std::string(lines[1]), c.mode);
        EXPECT_EQ(std::string(lines[2]), c.detent);
        EXPECT_EQ(std::string(lines[3]), c.cause);
        // The neighbouring lines must stay as they were, since the title and the sub-page content
        // belong to other code.
        EXPECT_EQ(lines[0][0], 'x');
        EXPECT_EQ(lines[4][0], 'x');
    }
}

TEST(AtsDebugPageTest, sub_pages_2_to_10_keep_the_mode_and_detent_lines_and_show_their_number)
{
    for (int subPage = 2; subPage <= CAts::kDebugLastSubPage; ++subPage) {
        SCOPED_TRACE(subPage);
        PageRig rig(subPage);
        ASSERT_EQ(rig.D().mode, D::kModeSpeed);
        rig.Step();
        EXPECT_EQ(Line(rig.R(), 0), kTitle);
        EXPECT_EQ(Line(rig.R(), 1), "MODE ==> SPEED");
        EXPECT_EQ(Line(rig.R(), 2), "DETENT ACTIVE RANGE");
        EXPECT_EQ(Line(rig.R(), 3), std::to_string(subPage));
        for (int n = 4; n < kLines; ++n)
            EXPECT_EQ(Line(rig.R(), n), kMarker) << "line " << n;
        EXPECT_EQ(rig.R().options.dataScreenSubPage, subPage);
    }
}

TEST(AtsDebugPageTest, the_speed_view_shows_the_law_terms_of_the_last_step)
{
    PageRig rig(0);
    // The page shows the mean of the two levers: (40 + 61) / 2 = 50.5.
    rig.R().aircraftState.throttleBoxOut[0].leverAngle = 40.0;
    rig.R().aircraftState.throttleBoxOut[1].leverAngle = 61.0;
    CAtSpd::DebugData d = {};
    rig.ats->GetSpeedLaw().GetDebugData(&d, sizeof d);
    rig.Step();
    GenericSimSharedMemory& r = rig.R();
    EXPECT_EQ(Line(r, 0), kTitle);
    EXPECT_EQ(Line(r, 1), "Speed Mode Debug");
    // The FCU's 250 kt against 250 kt flown; the A330 law leaves its five terms at 0.
    EXPECT_EQ(Line(r, 2), "TGT...+128.611");
    // Speeds appear in metres per second, 250 kt being 128.611. The number is padded to 7 places,
    // so +0.000 gets a leading space and +128.611 gets none; the space here belongs to the label.
    EXPECT_EQ(Line(r, 3), "CAS/MACH... +128.611");
    EXPECT_EQ(Line(r, 4), "ERR... +0.000");
    EXPECT_EQ(Line(r, 5), "DMP... +0.000");
    EXPECT_EQ(Line(r, 6), "N1 DMP... +0.000");
    EXPECT_EQ(Line(r, 7), "FWD... +0.000");
    EXPECT_EQ(Line(r, 8), kMarker);
    EXPECT_EQ(Line(r, 9), "CMD... +0.000");
    EXPECT_EQ(Line(r, 10), "TLA...+50.500");
    for (int n = 11; n < kLines; ++n)
        EXPECT_EQ(Line(r, n), kMarker) << "line " << n;
    EXPECT_EQ(Line(r, 2), Formatted("TGT...%+7.3f", d.target));
}

TEST(AtsDebugPageTest, each_law_term_has_its_own_line)
{
    // The A320 law writes all seven terms; a low speed and a pitch change make each of them differ.
    PageRig rig(0);
    rig.R().options.aircraftType = 10;
    // The type is set in the record and on the autothrottle itself, so both agree before the next
    // step.
    rig.ats->SetAircraftType(10);
    rig.A().fcuSpeedTarget = 260.0;
    // Speed falls by 0.3 kt a step while pitch and N1 rise, which keeps the error, damping and
    // feed-forward terms away from 0.
    for (int i = 0; i < 20; ++i) {
        rig.SetPitch(2.0 + 0.2 * i);
        rig.SetCas(250.0 - 0.3 * i);
        rig.SetEngines(60.0 + i, 60.0 + i);
        rig.Step();
    }
    CAtSpd::DebugData d = {};
    rig.ats->GetSpeedLaw().GetDebugData(&d, sizeof d);
    // A term of 0 would look the same on every line, so a swapped line could go unnoticed.
    ASSERT_NE(d.errorTerm, 0.0);
    ASSERT_NE(d.dampingTerm, 0.0);
    ASSERT_NE(d.n1DampingTerm, 0.0);
    ASSERT_NE(d.feedForwardTerm, 0.0);
    ASSERT_NE(d.command, 0.0);
    // The terms were read before this step, and the page matches them because it shows what the
    // law left from the step before.
    rig.Step();
    GenericSimSharedMemory& r = rig.R();
    EXPECT_EQ(Line(r, 2), Formatted("TGT...%+7.3f", d.target));
    EXPECT_EQ(Line(r, 3), Formatted("CAS/MACH... %+7.3f", d.actual));
    EXPECT_EQ(Line(r, 4), Formatted("ERR...%+7.3f", d.errorTerm));
    EXPECT_EQ(Line(r, 5), Formatted("DMP...%+7.3f", d.dampingTerm));
    EXPECT_EQ(Line(r, 6), Formatted("N1 DMP...%+7.3f", d.n1DampingTerm));
    EXPECT_EQ(Line(r, 7), Formatted("FWD...%+7.3f", d.feedForwardTerm));
    EXPECT_EQ(Line(r, 9), Formatted("CMD...%+7.3f", d.command));
}

TEST(AtsDebugPageTest, the_mach_view_has_its_title_on_line_1)
{
    PageRig rig(1);
    // The Mach target takes the rig from SPEED to MACH, which the assertion confirms after three
    // steps.
    rig.A().fcuMachTarget = 0.78;
    rig.Step(3);
    ASSERT_EQ(rig.D().mode, D::kModeMach);
    GenericSimSharedMemory& r = rig.R();
    EXPECT_EQ(Line(r, 0), kTitle);
    EXPECT_EQ(Line(r, 1), "Mach Mode Debug");
    EXPECT_EQ(Line(r, 2), "TGT... +0.780");
    // Two spaces: one from the label and one from padding +0.500 to 7 places.
    EXPECT_EQ(Line(r, 3), "CAS/MACH...  +0.500");
    EXPECT_EQ(Line(r, 4), "ERR... +0.000");
    EXPECT_EQ(Line(r, 8), kMarker);
    EXPECT_EQ(r.options.dataScreenSubPage, 1);
}

TEST(AtsDebugPageTest, a_value_too_wide_for_its_line_is_cut_to_23_characters)
{
    PageRig rig(0);
    // Both levers get the same value, so the mean stays 1e30. The label and sign take 7
    // characters, leaving room for 16 of its 31 digits.
    rig.R().aircraftState.throttleBoxOut[0].leverAngle = 1.0e30;
    rig.R().aircraftState.throttleBoxOut[1].leverAngle = 1.0e30;
    rig.Step();
    EXPECT_EQ(Line(rig.R(), 10), "TLA...+1000000000000000");
    EXPECT_EQ(Line(rig.R(), 11), kMarker);
}

TEST(AtsDebugPageTest, a_sub_page_outside_0_to_10_returns_to_the_speed_view)
{
    for (const int subPage : {-1, 11, 300}) {
        SCOPED_TRACE(subPage);
        PageRig rig(subPage);
        rig.Step();
        // The corrected number is written back to the record, and the speed view already appears
        // in the same step.
        EXPECT_EQ(rig.R().options.dataScreenSubPage, 0);
        EXPECT_EQ(Line(rig.R(), 1), "Speed Mode Debug");
        EXPECT_EQ(Line(rig.R(), 2), "TGT...+128.611");
    }
}

TEST(AtsDebugPageTest, nothing_is_written_while_another_page_is_selected)
{
    for (const int page : {0, 24, 27, 29}) {
        SCOPED_TRACE(page);
        // Sub-page 15 is out of range, yet it stays: the number is corrected only while the page
        // is selected.
        PageRig rig(15);
        rig.R().options.dataScreenPage = static_cast<std::int16_t>(page);
        rig.Step(3);
        for (int n = 0; n < kLines; ++n)
            EXPECT_EQ(Line(rig.R(), n), kMarker) << "line " << n;
        EXPECT_EQ(rig.R().options.dataScreenSubPage, 15);
    }
}

TEST(AtsDebugPageTest, the_page_is_written_while_unpowered_or_frozen)
{
    {
        // This rig was never engaged or stepped, so its mode has no text yet and reads as UNKNOWN.
        AtsRig rig;
        rig.SetPower(false);
        rig.R().options.dataScreenPage = CAts::kDebugPage;
        rig.R().options.dataScreenSubPage = 4;
        rig.Step();
        EXPECT_EQ(Line(rig.R(), 0), kTitle);
        EXPECT_EQ(Line(rig.R(), 1), "MODE ==> UNKNOWN ");
        EXPECT_EQ(Line(rig.R(), 2), "DETENT MAX REV"); // no inputs read yet: detent 0
        EXPECT_EQ(Line(rig.R(), 3), "4");
    }
    {
        PageRig rig(7);
        // PageRig marked the lines after its last step, so the text found below was written during
        // the frozen step, with the mode kept from before.
        rig.R().requests.frozen = 1;
        rig.Step();
        EXPECT_EQ(Line(rig.R(), 0), kTitle);
        EXPECT_EQ(Line(rig.R(), 1), "MODE ==> SPEED");
        EXPECT_EQ(Line(rig.R(), 3), "7");
    }
}

} // namespace
