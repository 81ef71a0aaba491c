// The HYD page drawn through the system-display unit: its two reference pictures, the PSI values
// rounded to tens, the system names and triangles of the pressurised flags and the engine numbers.
#include "PageUnitFixture.h"

#include "core/record/SdHydPageData.h"

#include <limits>

namespace {

using namespace pageunit;

// Shows the hydraulics page through the shared unit fixture and judges it by pixels: whole
// reference pictures, differences between snapshots, and colours counted in small areas. A typical
// test fills the record with AllPressurised, alters the fields it is about, calls Show, then looks
// up the drawn item's position on the page object. The order matters, because AllPressurised
// overwrites whatever was set before it and the picture changes only when a frame is drawn.
constexpr int kCode = 11;

class HydPage : public PageUnit
{
protected:
    SdHydPageData& data() { return block->hydPage; }
    DisplayHydraulics& page() { return PageOf<DisplayHydraulics>(SdPageId::Hydraulics); }

    // Each record is cleared before its fields are set, so a field not named here is zero whatever
    // an earlier call or test step left. The loop covers the whole array, including the fourth
    // record.
    void AllPressurised()
    {
        SdHydPageData& d = data();
        d.engineAvailable[0] = d.engineAvailable[1] = 1;
        for (SdHydSystemData& s : d.systems) {
            s = {};
            s.pressurised = 1;
            s.elecPumpPowered = 1;
            s.enginePumpRunning = 1;
            s.fireValveOpen = 1;
            s.reservoirPressurised = 1;
            s.reservoirOk = 1;
            s.enginePumpNormal = 1;
            s.pressurisedCopy = 1;
            s.pressure = 206.84f;
            s.pressureStatus = 0;
            s.reservoirLevel = 70.0f;
            s.reservoirStatus = 0;
        }
    }
    gdi::Rect NameArea(int line) { return TextArea(page().GetLabelPoint(line), 30); }
};

TEST_F(HydPage, all_systems_at_3000_psi_match_their_reference)
{
    AllPressurised();
    Show(kCode);
    ExpectReferenceTwice("hyd_all_pressurised");
}

TEST_F(HydPage, green_lost_matches_its_reference)
{
    AllPressurised();
    SdHydSystemData& green = data().systems[0];
    green.pressurised = 0;
    green.pressurisedCopy = 0;
    green.enginePumpLowPressure = 1;
    green.enginePumpNormal = 0;
    green.pressure = 0.3f;
    green.pressureStatus = 2;
    Show(kCode);
    ExpectReferenceTwice("hyd_green_lost");
}

TEST_F(HydPage, pressures_show_psi_rounded_to_tens)
{
    struct Case
    {
        float bar;
        double shown;
    };
    // The expected values fit adding half a ten and then cutting toward zero: 1 bar is 14.5 PSI,
    // 1.45 + 0.5 = 1.95, shown as 10, while -2 bar is -29 PSI, -2.9 + 0.5 = -2.4, shown as -20.
    // NaN gives 0, and infinity stops at the largest int, 2147483647, times ten.
    const Case cases[] = {
        {206.84f, 3000.0},
        {0.3f, 0.0},
        {1.0f, 10.0},
        {-1.0f, 0.0},
        {-2.0f, -20.0},
        {0.0f, 0.0},
        {std::numeric_limits<float>::quiet_NaN(), 0.0},
        {std::numeric_limits<float>::infinity(), 21474836470.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DisplayHydraulics::ShownPressure(c.bar), c.shown) << c.bar;
    }
    // The drawn value is the rounded one: 206.5 bar (2995 PSI) draws as 206.84 bar does.
    AllPressurised();
    const auto drawn = [this](float bar) {
        data().systems[0].pressure = bar;
        Show(kCode);
        return Snapshot();
    };
    const std::vector<gdi::ColorRef> at3000 = drawn(206.84f);
    // The returned snapshot is not needed, as DifferencesFrom compares the picture now on the
    // surface with the one passed in.
    drawn(206.5f);
    EXPECT_EQ(DifferencesFrom(at3000), 0);
    drawn(207.6f); // 3011 PSI shows 3010
    EXPECT_GT(DifferencesFrom(at3000), 0);
}

TEST_F(HydPage, a_pressure_takes_its_status_colour_and_the_name_its_flag)
{
    AllPressurised();
    data().systems[1].pressureStatus = 3;
    Show(kCode);
    const gdi::Rect blue = TextArea(page().GetPressure(1).GetValuePoint(), 24);
    EXPECT_TRUE(Has(colour::Red, blue));
    EXPECT_TRUE(Has(colour::White, NameArea(1)));
    data().systems[1].pressureStatus = 2;
    // The page code is unchanged, so one frame is enough to bring in the new status.
    Frame();
    EXPECT_TRUE(Has(colour::Amber, blue));
}

TEST_F(HydPage, green_not_pressurised_turns_both_green_names_and_triangle_1_amber)
{
    AllPressurised();
    data().systems[0].pressurised = 0;
    data().systems[3].pressurised = 1; // the fourth record's flag is not read for the name
    Show(kCode);
    EXPECT_TRUE(Has(colour::Amber, NameArea(0)));
    EXPECT_TRUE(Has(colour::Amber, NameArea(3)));
    EXPECT_TRUE(Has(colour::White, NameArea(1)));
    EXPECT_TRUE(Has(colour::Amber, page().GetTriangle(0).GetRect()));
    EXPECT_TRUE(Has(colour::Green, page().GetTriangle(1).GetRect()));
    EXPECT_FALSE(Has(colour::Amber, page().GetTriangle(2).GetRect()));
}

TEST_F(HydPage, psi_is_drawn_once_and_the_engine_numbers_follow_their_flags)
{
    AllPressurised();
    data().engineAvailable[1] = 0;
    Show(kCode);
    const gdi::Rect units = page().GetUnitsLabel().GetRect();
    // The label's left edge serves as the centre of the text, so the area reaches 20 pixels to
    // both sides of it.
    const gdi::Rect psi = TextArea({units.left, units.top}, 20);
    EXPECT_GT(Count(colour::Cyan, psi), 0);
    // Equal counts over the top 290 rows and the small PSI area mean that no cyan pixel lies
    // elsewhere in those rows.
    EXPECT_EQ(Count(colour::Cyan, {0, 0, kSize, 290}), Count(colour::Cyan, psi)) << "one PSI, no value units";
    const gdi::Rect engine1 = page().GetEngineLabel(0).GetRect();
    const gdi::Rect engine2 = page().GetEngineLabel(1).GetRect();
    EXPECT_TRUE(Has(colour::White, {engine1.left - 6, engine1.top, engine1.left + 6, engine1.top + 11}));
    EXPECT_TRUE(Has(colour::Amber, {engine2.left - 6, engine2.top, engine2.left + 6, engine2.top + 11}));
}

} // namespace
