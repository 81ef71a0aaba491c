// The bearing pointers drawn offscreen and compared with lines at points
// computed from the pointers' geometry: a layout of large radius 200, small
// radius 100, arrowhead depth 15 and shaft width 20 (small depth 10, small
// shaft 16, pen 2, half-angles 2.8636° and 5.7200°), drawn between the
// radii 100 and 50 around (150, 150): m = 75, p1 = 98, p2 = 88, d = 10.
#include "displays/DisplayNavPointer.h"

#include "displays/items/tests/ItemFixture.h"

#include <cstring>
#include <initializer_list>

namespace {

namespace colour = DisplayColour;

// Builds a record for either pointer slot. Source 1 draws white, source 0 green, and 4 stands for
// no source. The shown flag defaults to 1, so unless a test passes 0 it is the source that decides
// whether a pointer appears.
NdPointerRecord Entry(int source, float bearing, std::uint8_t shown = 1)
{
    NdPointerRecord entry{};
    entry.shown = shown;
    entry.source = source;
    entry.bearing = bearing;
    return entry;
}

class NavPointerTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        NavPointerLayout layout;
        layout.largeRadius = 200;
        layout.smallRadius = 100;
        layout.arrowheadDepth = 15;
        layout.shaftWidth = 20;
        pointer.SetLayout(layout);
    }

    // The pixel coordinates written out below depend on the radii 100 and 50 and the centre 150
    // set here. The first record goes to the single-line pointer, the second to the double one.
    NavPointerFrame Frame(const NdPointerRecord& first, const NdPointerRecord& second, double heading,
                          bool large)
    {
        NavPointerFrame frame;
        frame.surface = &surface;
        frame.first = first;
        frame.second = second;
        frame.outerRadius = 100;
        frame.innerRadius = 50;
        frame.heading = heading;
        frame.largeSymbols = large ? 1 : 0;
        frame.centreX = 150;
        frame.centreY = 150;
        return frame;
    }

    // Strokes are laid down in call order with pen 2, so a black line given after the green ones
    // erases part of them.
    void ExpectLines(std::initializer_list<DisplayLine> lines, gdi::ColorRef c)
    {
        for (const DisplayLine& line : lines) {
            expectedSurface.DrawLine(line, 2, c);
        }
    }

    DisplayNavPointer pointer;
    const NdPointerRecord none = Entry(4, 0.0f);
};

TEST_F(NavPointerTest, single_pointer_straight_up_and_to_the_right)
{
    struct Case
    {
        double heading;
        float bearing;
        // Offsets from the centre are cut toward zero before 150 is added. The arrowhead's base
        // corner at radius 88 and 2.8636° is 4.40 across and 87.89 up, which gives (154, 63) and,
        // mirrored, (146, 63).
        DisplayLine lines[10];
    } const cases[] = {
        // Bearing on the heading: head line, arrowhead, tail chevron, inner and tail lines.
        {0.0,
         0.0f,
         {{150, 50, 150, 52},
          {150, 52, 154, 63},
          {150, 52, 146, 63},
          {154, 63, 146, 63},
          {150, 228, 146, 237},
          {150, 228, 154, 237},
          {146, 237, 154, 237},
          {150, 100, 150, 62},
          {150, 200, 150, 230},
          {150, 240, 150, 250}}},
        // 90° right of the heading.
        {30.0,
         120.0f,
         {{250, 150, 248, 150},
          {248, 150, 237, 154},
          {248, 150, 237, 146},
          {237, 154, 237, 146},
          {72, 150, 63, 146},
          {72, 150, 63, 154},
          {63, 146, 63, 154},
          {200, 150, 238, 150},
          {100, 150, 70, 150},
          {60, 150, 50, 150}}},
    };
    for (const Case& c : cases) {
        Clear();
        // The pointer is drawn at bearing minus heading, clockwise from straight up: 120 - 30 = 90
        // puts the head at (250, 150).
        pointer.Draw(Frame(Entry(1, c.bearing), none, c.heading, true));
        for (const DisplayLine& line : c.lines) {
            expectedSurface.DrawLine(line, 2, colour::White);
        }
        EXPECT_EQ(Differences(), 0) << c.heading << " " << c.bearing;
    }
}

// The same cut toward zero gives these numbers. For the small symbol 78 · sin 5.72° = 7.77 leads
// to x 157 and 143, and 78 · cos 5.72° = 77.6 to y 73. The shaft offsets come out a little under 4
// and 5, so they land 3 and 4 pixels from the axis.
TEST_F(NavPointerTest, double_pointer_small_and_large_symbols)
{
    // Small: arrowhead base a = 88 - 10 = 78, half-angle 5.72°, shafts to
    // m - 10 = 65 at the angles sin(4 / rho). Large: a = 88 - 15 = 73,
    // half-angle 2.86°, shafts to m = 75 at the angles sin(5 / rho).
    pointer.Draw(Frame(none, Entry(0, 0.0f), 0.0, false));
    ExpectLines({{150, 50, 150, 62}, {150, 62, 157, 73}, {150, 62, 143, 73}, {157, 73, 143, 73}},
                colour::Green);
    ExpectLines({{153, 73, 153, 86}, {147, 73, 147, 86}, {153, 73, 147, 73}}, colour::Green);
    // The black stroke has to follow the green ones: it opens the arrowhead's base between the two
    // shafts. The tail's base stays closed.
    ExpectLines({{153, 73, 147, 73}}, colour::Black);
    ExpectLines({{147, 227, 147, 214}, {153, 227, 153, 214}, {147, 227, 153, 227}, {150, 250, 150, 228}},
                colour::Green);
    EXPECT_EQ(Differences(), 0);

    Clear();
    pointer.Draw(Frame(none, Entry(0, 0.0f), 0.0, true));
    ExpectLines({{150, 50, 150, 62}, {150, 62, 153, 78}, {150, 62, 147, 78}, {153, 78, 147, 78}},
                colour::Green);
    ExpectLines({{154, 78, 154, 76}, {146, 78, 146, 76}, {154, 78, 146, 78}}, colour::Green);
    ExpectLines({{154, 78, 146, 78}}, colour::Black);
    ExpectLines({{146, 222, 146, 224}, {154, 222, 154, 224}, {146, 222, 154, 222}, {150, 250, 150, 223}},
                colour::Green);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(NavPointerTest, colours_by_source_and_true_reference)
{
    struct Case
    {
        int firstSource, secondSource;
        std::uint8_t magenta;
        gdi::ColorRef first, second;
    } const cases[] = {
        {1, 0, 0, colour::White, colour::Green},
        {0, 1, 0, colour::Green, colour::White},
        {1, 0, 1, colour::Magenta, colour::Magenta},
    };
    for (const Case& c : cases) {
        Clear();
        // The first pointer up, the second to the right.
        NavPointerFrame frame = Frame(Entry(c.firstSource, 0.0f), Entry(c.secondSource, 90.0f), 0.0, true);
        frame.magenta = c.magenta;
        pointer.Draw(frame);
        // Both probes lie on the line from the outer radius to the arrowhead's tip, which is a
        // single stroke in the double pointer too.
        EXPECT_EQ(Pixel(150, 51), c.first) << c.firstSource;
        EXPECT_EQ(Pixel(249, 150), c.second) << c.secondSource;
        // The counts must add up to all non-black pixels, so no third colour appears. When both
        // pointers share a colour it is counted once.
        EXPECT_EQ(Find(c.first).count + (c.first == c.second ? 0 : Find(c.second).count), CountNotBlack());
    }
}

TEST_F(NavPointerTest, a_pointer_not_shown_or_without_source_is_not_drawn)
{
    pointer.Draw(Frame(Entry(1, 0.0f), Entry(0, 90.0f), 0.0, true));
    const int both = CountNotBlack();
    Clear();
    pointer.Draw(Frame(Entry(1, 0.0f), none, 0.0, true));
    const int firstOnly = CountNotBlack();
    // These two bounds make firstOnly a usable reference: the first pointer draws something, and
    // the second adds to it.
    EXPECT_GT(firstOnly, 0);
    EXPECT_LT(firstOnly, both);

    struct Case
    {
        NdPointerRecord first, second;
        int expected;
    } const cases[] = {
        {Entry(1, 0.0f, 0), Entry(0, 90.0f, 0), 0},
        {Entry(4, 0.0f), Entry(4, 90.0f), 0},
        {Entry(1, 0.0f), Entry(0, 90.0f, 0), firstOnly},
        {Entry(1, 0.0f), Entry(4, 90.0f), firstOnly},
    };
    for (const Case& c : cases) {
        Clear();
        pointer.Draw(Frame(c.first, c.second, 0.0, true));
        EXPECT_EQ(CountNotBlack(), c.expected);
    }
    // No surface: nothing to draw on, and nothing breaks.
    NavPointerFrame frame = Frame(Entry(1, 0.0f), Entry(0, 90.0f), 0.0, true);
    frame.surface = nullptr;
    // The test passes if this call returns; there is no picture to compare.
    pointer.Draw(frame);
}

} // namespace
