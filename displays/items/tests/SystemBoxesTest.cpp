// The boxes of the SD pages: the value box and its rows, the generator and
// battery boxes, the bus-bar label and the red cross, drawn offscreen and
// compared with texts and frames drawn by the surface's primitives at points
// computed here from the layout rules.
#include "ItemFixture.h"

#include "displays/items/ElexBus.h"
#include "displays/items/Generator.h"
#include "displays/items/SdBattery.h"
#include "displays/items/SdRedCross.h"
#include "displays/items/SystemBox.h"

#include <cstring>
#include <vector>

namespace {

namespace colour = DisplayColour;

// 20 % × 25 % at (10 %, 10 %): L = T = 33, R = 33 + 67, B = 33 + 84; the
// normal pen is 1, so the title point is (66, 35).
constexpr gdi::Rect kBox{33, 33, 100, 117};

// Checks the boxes of the SD pages against pictures built from primitive texts, lines and frames
// at points worked out by hand. Each fixture places its item first, because the points follow from
// the placement; SystemBox and Generator then need their set-up before titles and rows appear. A
// test draws the item, draws the same content on expectedSurface and asks for zero differences,
// starting both pictures afresh with Clear between steps. Tables cover the rules by value and
// status, and getters are checked directly where a point matters more than a picture.
class SystemBoxTest : public ItemFixture
{
protected:
    // The box is placed but not set up, since some tests begin with what it draws in that state.
    void SetUp() override
    {
        ItemFixture::SetUp();
        box.SetPlacement(At(20, 25, 10, 10));
    }
    // Title and line code are the parts that decide the number and height of the rows. The columns
    // are percentages of the box width, and unit1 to unit4 belong to the rows from the top down.
    SystemBoxLayout Layout(const char* title, int lineCode)
    {
        SystemBoxLayout layout;
        layout.fontSize = 213;
        layout.valueColumn = 25.0;
        layout.unitColumn = 65.0;
        layout.title = title;
        layout.lineCode = lineCode;
        layout.unitColour = colour::Cyan;
        layout.unit1 = "PSI";
        layout.unit2 = "%";
        layout.unit3 = "V";
        layout.unit4 = "HZ";
        return layout;
    }
    SystemBox box;
};

// In the formulas below n is the line code plus 1, and a title takes one extra step at the top.
// For GEN with code 3, n is 4 and the step is 84 / 5, cut to 16, so the rows stand at 33 + 16 + 2
// = 51, then 67, 83 and 99. Without a title the step is 84 / 4 = 21 and the first row is at 36.
TEST_F(SystemBoxTest, rows_divide_the_height_with_or_without_a_title)
{
    struct Case
    {
        const char* title;
        int lineCode;
        std::vector<int> rows;
    } const cases[] = {
        // With a title: step = 84 / (n + 1), row i at T + step (i + 1) + 2.
        {"GEN", 0, {77}},
        {"GEN", 1, {63, 91}},
        {"GEN", 2, {56, 77, 98}},
        {"GEN", 3, {51, 67, 83, 99}},
        // Without: step = 84 / n, row i at T + step i + 3.
        {"", 0, {36}},
        {"", 1, {36, 78}},
        {"", 2, {36, 64, 92}},
        {"", 3, {36, 57, 78, 99}},
        // Outside 0 to 3: no rows.
        {"GEN", 4, {}},
        {"GEN", -1, {}},
    };
    for (const Case& c : cases) {
        // A new box for each case, so that no rows or title remain from the layout before.
        SystemBox b;
        b.SetPlacement(At(20, 25, 10, 10));
        b.Setup(Layout(c.title, c.lineCode));
        // This has to stop the test on a mismatch: the loop below indexes c.rows by the box's own
        // row count and would otherwise read past the vector.
        ASSERT_EQ(b.GetRowCount(), static_cast<int>(c.rows.size())) << c.lineCode;
        for (int i = 0; i < b.GetRowCount(); ++i) {
            EXPECT_EQ(b.GetValuePoint(i).y, c.rows[i]) << c.title << c.lineCode << " row " << i;
            EXPECT_EQ(b.GetUnitPoint(i).y, c.rows[i]);
            // 25 % and 65 % of 67: 16 and 43.
            EXPECT_EQ(b.GetValuePoint(i).x, 49);
            EXPECT_EQ(b.GetUnitPoint(i).x, 76);
        }
        // Title point and frame depend on the placement alone, so they hold for an empty title and
        // for line codes without rows too.
        EXPECT_EQ(b.GetTitlePosition().x, 66);
        EXPECT_EQ(b.GetTitlePosition().y, 35);
        EXPECT_EQ(b.GetBox().left, kBox.left);
        EXPECT_EQ(b.GetBox().bottom, kBox.bottom);
    }
}

// Mode 0 moves both columns left by the value and mode 1 moves them right, so 49 becomes 39 or 59
// and 76 becomes 66 or 86. The modes 2 and -1 leave them in place.
TEST_F(SystemBoxTest, text_shift_moves_both_columns_from_the_next_set_up)
{
    struct Case
    {
        int mode, value, valueX, unitX;
    } const cases[] = {{0, 10, 39, 66}, {1, 10, 59, 86}, {2, 10, 49, 76}, {-1, 10, 49, 76}};
    for (const Case& c : cases) {
        SystemBox b;
        b.SetPlacement(At(20, 25, 10, 10));
        b.Setup(Layout("GEN", 0));
        // The shift is only stored here; the points change when Setup computes them again, which
        // is why Setup is called on both sides of this line.
        b.SetTextShift(c.mode, c.value);
        EXPECT_EQ(b.GetValuePoint(0).x, 49) << "before the set-up";
        b.Setup(Layout("GEN", 0));
        EXPECT_EQ(b.GetValuePoint(0).x, c.valueX) << c.mode;
        EXPECT_EQ(b.GetUnitPoint(0).x, c.unitX) << c.mode;
    }
}

TEST_F(SystemBoxTest, values_are_whole_numbers_under_the_title_in_a_frame)
{
    // Each row holds a value and its own colour. The fraction is cut towards zero, so 99.9 shows
    // as 99, and -0.5 as 0 without a minus sign.
    SystemBoxValues values;
    values.rows[0] = {99.9, static_cast<int>(colour::Green)};
    values.rows[1] = {-0.5, static_cast<int>(colour::Amber)};

    // Never set up: the frame only.
    box.DrawValues(colour::White, values);
    expectedSurface.DrawRect(kBox, 1, colour::White);
    EXPECT_EQ(Differences(), 0);

    Clear();
    box.Setup(Layout("GEN", 1));
    // The first colour is for the title and the second for the frame; the units keep the colour of
    // the layout whatever the colours of their values.
    box.DrawValuesTitled(colour::Amber, colour::Green, values);
    expectedSurface.DrawTextCentred({66, 35}, "GEN", colour::Black, colour::Amber, 213);
    expectedSurface.DrawTextCentred({49, 63}, "99", colour::Black, colour::Green, 213);
    expectedSurface.DrawTextAt(76, 63, "PSI", colour::Black, colour::Cyan, 213);
    expectedSurface.DrawTextCentred({49, 91}, "0", colour::Black, colour::Amber, 213);
    expectedSurface.DrawTextAt(76, 91, "%", colour::Black, colour::Cyan, 213);
    // The frame comes after the texts, whose black background would cover part of it wherever the
    // two meet.
    expectedSurface.DrawRect(kBox, 1, colour::Green);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(SystemBoxTest, a_line_code_outside_the_rows_draws_title_and_frame)
{
    // Code 7 gives no rows, but the set-up still stores the title. That is the difference from a
    // box never set up, which shows the frame alone.
    box.Setup(Layout("GEN", 7));
    SystemBoxValues values;
    // One colour serves both title and frame here, unlike in DrawValuesTitled.
    box.DrawValues(colour::White, values);
    expectedSurface.DrawTextCentred({66, 35}, "GEN", colour::Black, colour::White, 213);
    expectedSurface.DrawRect(kBox, 1, colour::White);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(SystemBoxTest, texts_in_the_box)
{
    // Before the set-up the titled text draws nothing, the centred one does.
    box.DrawTitleAndText("OFF", colour::Amber);
    EXPECT_EQ(CountNotBlack(), 0);
    box.DrawCentredText("FAULT", colour::Amber);
    // The centred text starts half the width of an X above the middle row of the box, (33 + 117) /
    // 2 = 75. The text under a title, further down, starts at row 75 itself.
    const int halfX = expectedSurface.GetTextWidth(213, "X") / 2;
    expectedSurface.DrawTextCentred({66, 75 - halfX}, "FAULT", colour::Black, colour::Amber, 213);
    // The frame takes the colour of the text, while the title drawn further down stays white.
    expectedSurface.DrawRect(kBox, 1, colour::Amber);
    EXPECT_EQ(Differences(), 0);

    Clear();
    box.Setup(Layout("GEN", 1));
    box.DrawTitleAndText("OFF", colour::Amber);
    expectedSurface.DrawTextCentred({66, 35}, "GEN", colour::Black, colour::White, 213);
    expectedSurface.DrawTextCentred({66, 75}, "OFF", colour::Black, colour::Amber, 213);
    expectedSurface.DrawRect(kBox, 1, colour::Amber);
    EXPECT_EQ(Differences(), 0);

    Clear();
    // The flag chooses between pen 3 and the normal pen 1. Although the box is set up by now,
    // neither title nor rows are drawn.
    box.DrawFrameWide(colour::Green, true);
    expectedSurface.DrawRect(kBox, 3, colour::Green);
    EXPECT_EQ(Differences(), 0);
    Clear();
    box.DrawFrameWide(colour::Green, false);
    expectedSurface.DrawRect(kBox, 1, colour::Green);
    EXPECT_EQ(Differences(), 0);
}

class GeneratorTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        generator.SetPlacement(At(20, 25, 10, 10));
        // Initialise comes after the placement, from which the title and row points are worked
        // out. The box is the same as in SystemBoxTest, so the title point is again (66, 35).
        generator.Initialise("GEN 1");
    }
    Generator generator;
};

TEST_F(GeneratorTest, three_rows_of_load_volts_and_hertz)
{
    // The rows take load, volts and hertz in this order, each with its own colour, and the
    // fractions are cut: 45.7 shows as 45 and 400.2 as 400.
    GeneratorValues values;
    values.rows[0] = {45.7, static_cast<int>(colour::Green)};
    values.rows[1] = {115.0, static_cast<int>(colour::Green)};
    values.rows[2] = {400.2, static_cast<int>(colour::Amber)};
    values.frameColour = static_cast<int>(colour::White);
    values.titleColour = static_cast<int>(colour::Amber);
    generator.Draw(values);
    // A title and three rows: step 84 / 4 = 21.
    expectedSurface.DrawTextCentred({66, 35}, "GEN 1", colour::Black, colour::Amber, 213);
    const char* const texts[3] = {"45", "115", "400"};
    const char* const units[3] = {"%", "V", "Hz"};
    const int rows[3] = {56, 77, 98};
    // The rows go from the bottom up, so where the backgrounds of two texts meet, the upper text
    // is painted last and stays whole.
    for (int i = 2; i >= 0; --i) {
        expectedSurface.DrawTextCentred({49, rows[i]}, texts[i], colour::Black,
                                        i == 2 ? colour::Amber : colour::Green, 213);
        expectedSurface.DrawTextAt(76, rows[i], units[i], colour::Black, colour::Cyan, 213);
    }
    expectedSurface.DrawRect(kBox, 1, colour::White);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(GeneratorTest, off_and_off_with_the_generator_number)
{
    generator.DrawOff();
    expectedSurface.DrawTextCentred({66, 35}, "GEN 1", colour::Black, colour::White, 213);
    expectedSurface.DrawTextCentred({66, 75}, "OFF", colour::Black, colour::Amber, 213);
    expectedSurface.DrawRect(kBox, 1, colour::Amber);
    EXPECT_EQ(Differences(), 0);

    // Index 0 shows the digit 1 and index 1 the digit 2, white when valid is true and amber when
    // it is false. An index of 2 or -1 adds no digit, but OFF, frame and title are still drawn.
    struct Case
    {
        bool valid;
        int index;
        const char* digit;
        gdi::ColorRef digitColour;
    } const cases[] = {{true, 0, "1", colour::White},
                       {false, 1, "2", colour::Amber},
                       {true, 2, nullptr, 0},
                       {true, -1, nullptr, 0}};
    for (const Case& c : cases) {
        Clear();
        generator.DrawOffNumbered(c.valid, c.index);
        expectedSurface.DrawTextCentred({66, 75}, "OFF", colour::Black, colour::White, 213);
        expectedSurface.DrawRect(kBox, 1, colour::White);
        // Here the title is amber and the frame white, the reverse of DrawOff. The title is drawn
        // after the frame and before the digit, whose background replaces what the title left at
        // that spot.
        expectedSurface.DrawTextCentred({66, 35}, "GEN 1", colour::Black, colour::Amber, 213);
        if (c.digit != nullptr) {
            // 25 units to the right of the title point: 11 pixels.
            expectedSurface.DrawTextAt(66 + 11, 35, c.digit, colour::Black, c.digitColour, 213);
        }
        EXPECT_EQ(Differences(), 0) << c.index;
    }
}

class SdBatteryTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // 20 % × 20 % at (10 %, 10 %): L = T = 33, R = B = 100; 67.4 design
        // pixels: 76 % → 51, 50 % → 33, 35 % → 23, 62 % → 41, 10 % → 6,
        // 40 % → 26.
        battery.SetPlacement(At(20, 20, 10, 10));
        battery.SetTitle("BAT 1");
    }
    static constexpr gdi::Rect kBatteryBox{33, 33, 100, 100};
    SdBattery battery;
};

// Each point is the corner 33 plus a share of the 67.4 pixels. The volts label stands at 33 + 51 =
// 84 across and 33 + 23 = 56 down, the amps row at 33 + 41 = 74, the title at 33 + 6 = 39 and OFF
// at 33 + 26 = 59.
TEST_F(SdBatteryTest, points_of_the_box)
{
    EXPECT_EQ(battery.GetVoltsLabelPoint().x, 84);
    EXPECT_EQ(battery.GetVoltsLabelPoint().y, 56);
    EXPECT_EQ(battery.GetVoltsValuePoint().x, 66);
    EXPECT_EQ(battery.GetAmpsLabelPoint().y, 74);
    EXPECT_EQ(battery.GetAmpsValuePoint().x, 66);
    EXPECT_EQ(battery.GetAmpsValuePoint().y, 74);
    EXPECT_EQ(battery.GetBatteryTitlePoint().y, 39);
    EXPECT_EQ(battery.GetOffPoint().y, 59);
}

// Draw colours each value by its size, with the low colour below 1 and green from 1 up.
// DrawWithOff replaces the rows by OFF for volts status 1 or 2, while DrawByVoltage does so when
// the voltage is too low and otherwise colours the values by status. In all three the outline is
// amber for volts status 2 and white for the other statuses tried.
TEST_F(SdBatteryTest, the_three_variants)
{
    enum Variant
    {
        Plain,
        WithOff,
        ByVoltage
    };
    constexpr gdi::ColorRef none = 1; // no row
    struct Case
    {
        Variant variant;
        float volts;
        int voltsStatus;
        float amps;
        int ampsStatus;
        // Only Draw takes this colour; the rows of the other two variants leave it 0.
        gdi::ColorRef low;
        gdi::ColorRef outline, voltsColour, ampsColour, title;
        bool off;
    } const cases[] = {
        // 1.0 V is green (not below 1) but the title is amber (not above 1).
        {Plain, 1.0f, 4, 0.5f, 0, colour::Red, colour::White, colour::Green, colour::Red, colour::Amber,
         false},
        {Plain, 0.5f, 4, 0.5f, 4, colour::Red, colour::White, colour::Red, colour::Red, colour::Amber, false},
        {Plain, 28.0f, 2, 5.0f, 3, colour::Red, colour::Amber, colour::Green, colour::Green, colour::White,
         false},
        {Plain, 28.0f, 1, 5.0f, 9, colour::Red, colour::White, colour::Green, colour::Green, colour::White,
         false},
        {WithOff, 28.0f, 0, 5.0f, 0, 0, colour::White, colour::Green, colour::Green, colour::White, false},
        {WithOff, 28.0f, 0, 5.0f, 3, 0, colour::White, colour::Green, colour::Green, colour::White, false},
        {WithOff, 28.0f, 2, 5.0f, 0, 0, colour::Amber, none, none, colour::Amber, true},
        {WithOff, 28.0f, 1, 5.0f, 0, 0, colour::White, none, none, colour::Amber, true},
        // 0.1 V is not above 0.1: off, no amps row.
        {ByVoltage, 0.1f, 0, 5.0f, 0, 0, colour::White, none, none, colour::White, true},
        {ByVoltage, 27.5f, 2, 5.0f, 2, 0, colour::Amber, colour::Amber, colour::Amber, colour::Amber, false},
        {ByVoltage, 27.5f, 4, 5.0f, 4, 0, colour::White, colour::Green, colour::Green, colour::Amber, false},
        {ByVoltage, 27.5f, 0, -3.0f, 7, 0, colour::White, colour::Green, colour::Green, colour::White, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        Clear();
        switch (c.variant) {
        case Plain:
            // The title depends on the voltage, not on the status: 28 V gives white even with
            // status 2, and 1.0 V gives amber.
            battery.Draw(c.volts, c.voltsStatus, c.amps, c.ampsStatus, c.low);
            break;
        case WithOff:
            battery.DrawWithOff(c.volts, c.voltsStatus, c.amps, c.ampsStatus);
            break;
        case ByVoltage:
            // 0.1f is stored slightly above 0.1, so a comparison with the double 0.1 would count
            // it as above the limit and show the rows instead of OFF.
            battery.DrawByVoltage(c.volts, c.voltsStatus, c.amps, c.ampsStatus);
            break;
        }
        expectedSurface.DrawRect(kBatteryBox, 1, c.outline);
        if (c.off) {
            expectedSurface.DrawTextCentred({66, 59}, "OFF", colour::Black, colour::White, 213);
        }
        if (c.voltsColour != none) {
            expectedSurface.DrawTextAt(84, 56, "V", colour::Black, colour::Cyan, 213);
            // The same primitive is given the same status, so what it shows for each status is
            // taken over here and not tested.
            expectedSurface.DrawValueOrXXX(66, 56, c.volts, c.voltsStatus, false, colour::Black,
                                           c.voltsColour);
        }
        if (c.ampsColour != none) {
            expectedSurface.DrawTextAt(84, 74, "A", colour::Black, colour::Cyan, 213);
            expectedSurface.DrawValueOrXXX(66, 74, c.amps, c.ampsStatus, false, colour::Black, c.ampsColour);
        }
        expectedSurface.DrawTextCentred({66, 39}, "BAT 1", colour::Black, c.title, 213);
        // The index is printed because several rows differ only in a status, and the values alone
        // would not tell which one failed.
        EXPECT_EQ(Differences(), 0) << "case " << index;
        ++index;
    }
}

// Looks at the item's own pixels, without an expected picture. The three areas do not overlap in
// height, so the colour of one line cannot be counted for another, and they leave out the cyan
// labels from x = 84 on in the two value rows.
TEST_F(SdBatteryTest, a_status_4_value_takes_the_colour_given)
{
    battery.Draw(1.0f, 4, 0.5f, 4, colour::Red);
    // 1.0 V green, 0.5 A in the low colour.
    EXPECT_GT(FindIn(colour::Green, {33, 56, 84, 70}).count, 0);
    EXPECT_GT(FindIn(colour::Red, {33, 74, 84, 95}).count, 0);
    EXPECT_GT(FindIn(colour::Amber, {33, 34, 100, 55}).count, 0); // title
}

class ElexBusTest : public ItemFixture
{
protected:
    BusPlacementPercent Placement(const char* name, bool centre)
    {
        BusPlacementPercent p;
        // strncpy fills the rest of the field with zeros, so the short names used here end
        // properly. A name as long as the field would be left without a terminator.
        std::strncpy(p.name, name, sizeof p.name);
        p.x = 30.0;
        p.y = 20.0;
        p.centre = centre;
        p.scale = kScale;
        // An origin other than zero makes a forgotten offset show up in the points.
        p.originX = 5;
        p.originY = 7;
        p.surface = &surface;
        return p;
    }
    ElexBus bus;
};

TEST_F(ElexBusTest, a_new_bus_holds_28_blanks)
{
    EXPECT_EQ(std::strlen(bus.GetName()), 28u);
    // strspn counts the leading blanks; as it equals the length, the whole name is blank.
    EXPECT_EQ(std::strspn(bus.GetName(), " "), 28u);
}

TEST_F(ElexBusTest, placed_in_percent_and_drawn_on_grey)
{
    // 30 % and 20 % of 337: 101 and 67 from the origin (5, 7).
    bus.SetPlacementPercent(Placement("AC BUS 1", false));
    EXPECT_EQ(bus.GetTextPoint().x, 106);
    EXPECT_EQ(bus.GetTextPoint().y, 74);
    bus.DrawPowered(true);
    expectedSurface.DrawTextAt(106, 74, "AC BUS 1", colour::Grey, colour::Green, 213);
    EXPECT_EQ(Differences(), 0);

    Clear();
    bus.DrawPowered(false);
    expectedSurface.DrawTextAt(106, 74, "AC BUS 1", colour::Grey, colour::Amber, 213);
    EXPECT_EQ(Differences(), 0);

    Clear();
    // With both flags true the invalid text wins over the powered state. Its blanks count as well,
    // because each of them paints grey background.
    bus.DrawPoweredOrInvalid(true, true);
    expectedSurface.DrawTextAt(106, 74, "      XX       ", colour::Grey, colour::Amber, 213);
    EXPECT_EQ(Differences(), 0);

    const int w = expectedSurface.GetTextWidth(213, "AC BUS 1");
    ElexBus centred;
    centred.SetPlacementPercent(Placement("AC BUS 1", true));
    // Centring moves the start of the text left by half its width, so the given x becomes its
    // middle.
    EXPECT_EQ(centred.GetTextPoint().x, 106 - w / 2);
    BusPlacement at;
    std::strncpy(at.name, "DC BAT", sizeof at.name);
    at.x = 150;
    at.y = 40;
    at.surface = &surface;
    // This placement is in pixels, so neither percentage nor origin is applied, and the text is
    // centred on 150 by the width of the new name.
    centred.SetPosition(at);
    EXPECT_EQ(centred.GetTextPoint().x, 150 - expectedSurface.GetTextWidth(213, "DC BAT") / 2);
    EXPECT_EQ(centred.GetTextPoint().y, 40);
}

// Left and top anchors lie on the text point, while right and bottom ones are a full width or
// height away. The halves are integer divisions, so an odd width or height loses half a pixel.
TEST_F(ElexBusTest, anchors_follow_the_text)
{
    bus.SetPlacementPercent(Placement("AC BUS 1", false));
    const int w = expectedSurface.GetTextWidth(213, "AC BUS 1");
    const int h = expectedSurface.GetTextHeight(213, "X");
    gdi::Point t, b, l, r;
    bus.GetTopCentre(t);
    bus.GetBottomCentre(b);
    bus.GetLeftCentre(l);
    bus.GetRightCentre(r);
    EXPECT_EQ(t.x, 106 + w / 2);
    EXPECT_EQ(t.y, 74);
    EXPECT_EQ(b.x, 106 + w / 2);
    EXPECT_EQ(b.y, 74 + h);
    EXPECT_EQ(l.x, 106);
    EXPECT_EQ(l.y, 74 + h / 2);
    EXPECT_EQ(r.x, 106 + w);
    EXPECT_EQ(r.y, 74 + h / 2);

    // The marker is a red line from the top anchor 20 pixels upwards, 74 to 54. The name is not
    // drawn with it, or the pictures would differ.
    bus.DrawMarker();
    expectedSurface.DrawLine({t.x, 74, t.x, 54}, 1, colour::Red);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(ElexBusTest, a_name_field_without_terminator_is_cut_to_29_characters)
{
    BusPlacementPercent p = Placement("", false);
    // Overwrites the whole field, including the place of a terminator, so the bus must limit the
    // copy by itself; searching for the end of the string would run past the field.
    std::memset(p.name, 'A', sizeof p.name);
    bus.SetPlacementPercent(p);
    EXPECT_EQ(std::strlen(bus.GetName()), 29u);
}

// Adds nothing to ItemFixture; TEST_F takes the name of the suite from the fixture class.
class SdRedCrossTest : public ItemFixture
{
};

TEST_F(SdRedCrossTest, red_frame_and_centre_lines)
{
    SdRedCross cross;
    // The centre is cut to whole pixels: (134 + 167) / 2 is 150.5 and gives 150. The lines cross
    // there upright and level, each from edge to edge, not along the diagonals.
    cross.SetPlacement(At(10, 6, 40, 40));
    // L = T = 134, R = 134 + 33, B = 134 + 20; centre (150, 144).
    cross.Draw();
    expectedSurface.DrawRect({134, 134, 167, 154}, 1, colour::Red);
    expectedSurface.DrawLine({150, 134, 150, 154}, 1, colour::Red);
    expectedSurface.DrawLine({134, 144, 167, 144}, 1, colour::Red);
    EXPECT_EQ(Differences(), 0);
}

} // namespace
