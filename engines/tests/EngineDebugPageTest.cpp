/*
 * Checks the text that the engine container writes into the data screen lines of the record when
 * its debug page is selected. Each test picks a sub page, runs Update and compares single lines,
 * either with fixed text or with text formatted from the record after the step, so the page has to
 * show the values of that same step. Lines filled with "old" beforehand reveal which ones a sub
 * page leaves untouched.
 */
#include "engines/tests/EngineContainerFixture.h"

#include "core/TextFunctions.h"

namespace {

struct EngineDebugPageTest : EngineContainerFixture
{
    EngineDebugPageTest() { R().options.dataScreenPage = KWP0001_02_Engines::kDebugPageId; }

    void SelectSubPage(int page) { R().options.dataScreenSubPage = static_cast<std::int16_t>(page); }
    void FillLines()
    {
        for (auto& line : R().options.dataScreenLines)
            BoundedCopy(line, "old", sizeof line);
    }
};

TEST_F(EngineDebugPageTest, overview_names_the_selected_engine_type)
{
    struct Case
    {
        int type;
        const char* text;
    } cases[] = {
        {0, "Engine...RR TRENT 700"}, {1, "Engine...GE CF6"},   {2, "Engine...PW 4000"},
        {3, "Engine...GENERIC"},      {-1, "Engine...GENERIC"}, {7, "Engine...GENERIC"},
    };
    // Types without a model of their own, -1 and 7 as well as 3, share the generic name.
    for (const Case& c : cases) {
        SelectType(c.type);
        Step(1);
        EXPECT_EQ(Line(2), c.text) << c.type;
    }
}

TEST_F(EngineDebugPageTest, overview_shows_both_engines)
{
    SetLever(0, 41.0);
    SetLever(1, 2.5);
    Step(1);
    EXPECT_EQ(Line(0), "   ENGINES ");
    EXPECT_EQ(Line(1), "           ");
    EXPECT_EQ(Line(4), "LEFT");
    EXPECT_EQ(Line(5), "TLA...  41.00");
    EXPECT_EQ(Line(9), "RIGHT");
    EXPECT_EQ(Line(10), "TLA...   2.50");
    char text[24];
    BoundedFormat(text, sizeof text, "N1...%5.1f", Engine(1).engineN1);
    EXPECT_EQ(Line(12), text);
    // Thrust is kept in newtons and shown in thousands of them.
    BoundedFormat(text, sizeof text, "Thrust...%5.1f", Engine(0).engineThrust / 1000.0);
    EXPECT_EQ(Line(6), text);
}

TEST_F(EngineDebugPageTest, sub_pages_out_of_range_go_back_to_the_overview)
{
    // The sub page is reset in the record itself, and the same step already draws the overview, so
    // no blank or stale page appears in between.
    for (int page : {-1, 11, 300}) {
        SelectSubPage(page);
        FillLines();
        Step(1);
        EXPECT_EQ(R().options.dataScreenSubPage, 0) << page;
        EXPECT_EQ(Line(2), "Engine...RR TRENT 700") << page;
    }
}

TEST_F(EngineDebugPageTest, spare_sub_pages_write_only_the_first_two_lines)
{
    SelectSubPage(7);
    FillLines();
    Step(1);
    EXPECT_EQ(R().options.dataScreenSubPage, 7);
    EXPECT_EQ(Line(0), "   ENGINES ");
    EXPECT_EQ(Line(1), "           ");
    for (int line = 2; line < 20; ++line)
        EXPECT_EQ(Line(line), "old") << line;
}

TEST_F(EngineDebugPageTest, another_page_is_left_alone)
{
    // The sub page 11, which the engine page would reset to 0, must survive here because it
    // belongs to another page.
    R().options.dataScreenPage = 13;
    SelectSubPage(11);
    FillLines();
    Step(1);
    EXPECT_EQ(R().options.dataScreenSubPage, 11);
    for (int line = 0; line < 20; ++line)
        EXPECT_EQ(Line(line), "old") << line;
}

TEST_F(EngineDebugPageTest, thrust_page_of_an_engine)
{
    R().aircraftState.trueAirspeed = 128.6;
    // Sub page 2 shows the right engine, index 1; sub page 1 shows the left one.
    SelectSubPage(2);
    SetLever(1, 80.0);
    Step(1);
    EXPECT_EQ(Line(5), "TLA...  80.00");
    EXPECT_EQ(Line(8), "Vtas...128.6");
    EXPECT_EQ(Line(10), "Rho...1.2250");
    char text[24];
    BoundedFormat(text, sizeof text, "T/Rho...%5.1f", Engine(1).engineThrust / 1.225 / 1000.0);
    EXPECT_EQ(Line(9), text);
}

TEST_F(EngineDebugPageTest, thrust_page_holds_the_air_density_off_zero)
{
    R().aircraftState.airDensity = 0.0;
    SelectSubPage(1);
    Step(1);
    EXPECT_EQ(Line(10), "Rho...0.0000");
    // rfind with position 0 tests for a prefix. Only the label is compared, which leaves the
    // figure for zero density open.
    EXPECT_EQ(Line(9).rfind("T/Rho...", 0), 0u);
}

TEST_F(EngineDebugPageTest, fadec_page_of_an_engine)
{
    SelectSubPage(4);
    Step(1);
    // The number in the title is the engine index counted from 0, so ENG 1 goes with Engine(1) and
    // GetFadec(1).
    EXPECT_EQ(Line(0), "A330 ENG 1");
    char text[24];
    BoundedFormat(text, sizeof text, "FF ... %8.3f", Engine(1).engineFuelFlow);
    EXPECT_EQ(Line(7), text);
    BoundedFormat(text, sizeof text, "PRED EPR... %8.3f", engines->GetFadec(1)->GetPredictedEpr());
    EXPECT_EQ(Line(12), text);
    const std::string band = Line(17);
    EXPECT_EQ(band.rfind("UPPER LIM ... ", 0), 0u);
    // The label takes 14 characters; what follows is the name of the thrust band.
    const std::string name = band.substr(14);
    EXPECT_TRUE(name == "IDLE" || name == "CL" || name == "MCT" || name == "TOGA") << name;
}

TEST_F(EngineDebugPageTest, thrust_limit_page_shows_the_current_table)
{
    SelectSubPage(5);
    Step(2);
    EXPECT_EQ(Line(0), "A330 ENG THRUST LIMIT");
    EXPECT_EQ(Line(2), "TOGA N1 ...  94.0");
    EXPECT_EQ(Line(3), "TOGA EPR ... 1.710");
    // The longest line fits: 16 characters of label, 6 of figure and the terminator make 23.
    char text[24];
    BoundedFormat(text, sizeof text, "CURRENT LIMIT...%6.3f", R().autoflight.thrustLimitCurrent);
    EXPECT_EQ(Line(14), text);
}

} // namespace
