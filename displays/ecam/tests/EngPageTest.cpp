// The ENGINE page drawn by the real system display: the igniters and the
// start-air pressures of the start view, the nacelle view and its labels,
// the N3 row, and the pictures of the page.
#include "SdUnitFixture.h"

#include "displays/ecam/DisplayEng.h"

#include <limits>

namespace {

using ecamtest::SdUnitFixture;
namespace colour = DisplayColour;

// Fills the page data in the shared block, has the display unit draw it through Show() or Frame(),
// and then searches the picture for text and colours. Points and rectangles come from the page
// object itself, so these checks follow a moved item without being edited. Cruise() supplies
// ordinary values, and a test changes single fields on top of it. A change becomes visible only at
// the next draw, so each write has to come before the Frame() whose picture is examined.
constexpr int kEngineCode = 6;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

class EngPage : public SdUnitFixture
{
protected:
    // The cast to a reference throws std::bad_cast if another page type is registered under
    // Engine, so the test stops there.
    DisplayEng& Eng() { return dynamic_cast<DisplayEng&>(sd->GetPage(SdPageId::Engine)); }
    SdEnginePageData& Data() { return block->enginePage; }
    // Leaves the start view, valve, igniter and start-air fields alone; a test of the start view
    // sets them itself.
    void Cruise()
    {
        SdEnginePageData& d = Data();
        for (int k = 0; k < 2; ++k) {
            d.n2[k] = {95.3f, 0};
            // Gives 1230 for engine 1 and 1270 for engine 2, so that swapped sides would change
            // the picture.
            d.fuelUsed[k] = {1230.0f + 40.0f * k, 0};
            d.oil[k].quantity = {18.5f, 0};
            d.oil[k].pressure = {3.5f, 0};
            d.oil[k].temperature = {95.0f, 0};
            d.vibration[k].n1 = {0.6f, 0};
            d.vibration[k].n2 = {1.1f, 0};
            d.vibration[k].n3 = {0.9f, 0};
            d.nacelleTemperature[k] = {120.0f, 0};
        }
        d.showN3Vibration = 1;
    }
    bool ShowsIgniter(int engine, const char* letter)
    {
        // Only the first character picks the point: 'A' takes the A position, anything else the B
        // position.
        const gdi::Point at =
            letter[0] == 'A' ? Eng().GetIgniterAPoint(engine) : Eng().GetIgniterBPoint(engine);
        return ShowsTextRecord(at, letter, colour::Green, TextRecord::kSize160);
    }
};

TEST_F(EngPage, the_igniters_show_by_their_first_set_bit)
{
    struct Case
    {
        std::uint8_t ignition;
        bool a;
        bool b;
    };
    // The lowest set bit decides: bit 0 gives A, bit 1 gives B and bit 2 gives both. So 3 (bits 0
    // and 1) shows A alone, and 6 (bits 1 and 2) shows B alone although it contains 4.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true},
                          {3, true, false},  {4, true, true},  {6, false, true}};
    Cruise();
    // Only engine 2 asks for the start view, yet the loop expects letters on both engines: one
    // flag switches both sides.
    Data().startView[1] = 1;
    Show(kEngineCode);
    for (const Case& c : cases) {
        Data().ignition[0] = c.ignition;
        Data().ignition[1] = c.ignition;
        Frame();
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(ShowsIgniter(k, "A"), c.a) << int(c.ignition) << " engine " << k + 1;
            EXPECT_EQ(ShowsIgniter(k, "B"), c.b) << int(c.ignition) << " engine " << k + 1;
        }
    }
}

TEST_F(EngPage, the_start_air_pressure_keeps_two_characters)
{
    struct Case
    {
        float pascals;
        int status;
        const char* text; // null: a blank
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The text is the whole psi value cut to two characters, sign included: -70000 Pa is about
    // -10.15 psi, so "-10" becomes "-1". The largest int, 2147483647, is cut to "21". Status 2
    // blanks a value that would otherwise read "29".
    const Case cases[] = {
        {200000.0f, 0, "29"},                                               // 29.008 psi
        {1000000.0f, 0, "14"},                                              // 145 psi cut to two characters
        {50000.0f, 0, "7"},    {-70000.0f, 0, "-1"},    {1.0e30f, 0, "21"}, // held at the int range
        {nan, 0, "0"},         {200000.0f, 2, nullptr},
    };
    Cruise();
    Data().startView[0] = 1;
    Show(kEngineCode);
    for (const Case& c : cases) {
        Data().startAirPressure[0] = {c.pascals, c.status};
        Frame();
        const gdi::Point at = Eng().GetStartAirPoint(0);
        if (c.text != nullptr) {
            EXPECT_TRUE(ShowsTextRecord(at, c.text, colour::Green, kCentred160)) << c.pascals;
        } else {
            // The text is centred on its point, so the box reaches equally far to both sides of
            // it.
            EXPECT_EQ(Count(colour::Green, {at.x - 12, at.y, at.x + 12, at.y + 12}), 0) << c.status;
        }
    }
}

TEST_F(EngPage, the_start_view_replaces_the_nacelle_dials)
{
    Cruise();
    Show(kEngineCode);
    EXPECT_TRUE(ShowsTextRecord(Eng().GetZeroLabelPoint(), "0", colour::White, kCentred160));
    EXPECT_TRUE(ShowsTextRecord(Eng().GetTopLabelPoint(), "350", colour::White, kCentred160));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Count(colour::Green, Eng().GetBlankingRect(i)), 0) << "the gauge numbers are covered";
    }
    const gdi::Rect valve = Eng().GetStartValve(0).GetRect();
    // Baseline for the valve checks below: green found here later can only come from the start
    // view.
    EXPECT_EQ(Count(colour::Green, valve), 0);

    Data().startView[1] = 1;
    Data().startValveOpen[1] = 1;
    Frame();
    EXPECT_FALSE(ShowsTextRecord(Eng().GetTopLabelPoint(), "350", colour::White, kCentred160));
    const gdi::Rect dials = Eng().GetNacelleDials().GetRect();
    // Stops two pixels short of engine 1's valve, which keeps the valve symbol out of the search
    // for leftover white.
    EXPECT_EQ(Count(colour::White, {dials.left, dials.top, valve.left - 2, dials.bottom}), 0);
    // Both valves: engine 1 shut across its duct, engine 2 open in line.
    for (int k = 0; k < 2; ++k) {
        const gdi::Rect v = Eng().GetStartValve(k).GetRect();
        const int cx = (v.left + v.right) / 2;
        const int cy = (v.top + v.bottom) / 2;
        // Looks at a small patch near the top edge on the centre column, and the next line at one
        // near the left edge on the centre row. A bar in line with the duct reaches only the
        // first, a bar across it only the second.
        const bool vertical = Count(colour::Green, {cx - 1, v.top + 2, cx + 2, v.top + 5}) > 0;
        const bool horizontal = Count(colour::Green, {v.left + 2, cy - 1, v.left + 5, cy + 2}) > 0;
        EXPECT_EQ(vertical, k == 1) << k;
        EXPECT_EQ(horizontal, k == 0) << k;
    }
}

TEST_F(EngPage, without_a_third_spool_the_n3_row_is_left_out)
{
    Cruise();
    Show(kEngineCode);
    // From the values' top at 68 % to the label's units at 70 %.
    const gdi::Rect row{0, Percent(68), kSize, Percent(72)};
    // Shows that the row has both colours first; otherwise the zero counts after the flag is
    // cleared would prove nothing.
    EXPECT_GT(Count(colour::Green, row), 0);
    EXPECT_GT(Count(colour::Cyan, row), 0);
    Data().showN3Vibration = 0;
    Frame();
    EXPECT_EQ(Count(colour::Green, row), 0);
    EXPECT_EQ(Count(colour::Cyan, row), 0);
}

TEST_F(EngPage, pictures_of_the_cruise_and_of_an_engine_2_start)
{
    Cruise();
    Show(kEngineCode);
    ExpectPicture("eng_cruise_nacelle");
    ExpectSameOnRedraw();

    Data().startView[1] = 1;
    Data().startValveOpen[1] = 1;
    Data().startAirPressure[1] = {200000.0f, 0};
    // Value 4 lights both igniter letters, and the 200000 Pa above reads "29".
    Data().ignition[1] = 4;
    Data().n2[1] = {30.0f, 0};
    Data().showN3Vibration = 0;
    Frame();
    ExpectPicture("eng_start_engine_2");
}

} // namespace
