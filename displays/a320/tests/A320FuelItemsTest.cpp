// The A320 fuel items drawn on their own: the wing outline's points, the
// transfer valve's stubs and the fuel-on-board line.
#include "A320Pictures.h"

#include "cockpit/ItemPlacement.h"
#include "displays/a320/A320FuelXfr.h"
#include "displays/a320/A320WingOutline.h"

namespace {

using namespace a320test;
namespace colour = DisplayColour;

// Checks two fuel items without a page: each test places an item on the fixture's surface,
// compares the line ends it computed, then draws it and probes single pixels through dc. Placement
// has to come before the line checks and the draw.
class A320FuelItemsTest : public SurfaceFixture
{
protected:
    // Sizes and positions are percentages of the 800-unit design square, multiplied by scale: x 10
    // at scale 1.0 gives pixel 80.
    ItemPlacement Place(double width, double height, double x, double y, double scale)
    {
        ItemPlacement p;
        p.width = width;
        p.height = height;
        p.x = x;
        p.y = y;
        p.scale = scale;
        p.surface = &surface;
        return p;
    }
};

// Compares the ends in order, so a line running the other way fails. EXPECT rather than ASSERT
// reports all the wrong coordinates at once.
void ExpectLine(const DisplayLine& line, int x1, int y1, int x2, int y2)
{
    EXPECT_EQ(line.x1, x1);
    EXPECT_EQ(line.y1, y1);
    EXPECT_EQ(line.x2, x2);
    EXPECT_EQ(line.y2, y2);
}

TEST_F(A320FuelItemsTest, wing_outline_at_half_scale)
{
    A320WingOutline wing;
    wing.SetPlacement(Place(100, 100, 0, 0, 0.5));
    // At scale 0.5 the full width is 400 pixels, so 80 and 320 are 20 % and 80 % across, and 272
    // is 68 % down.
    ExpectLine(wing.GetSegment(0), 80, 272, 320, 272); // top
    ExpectLine(wing.GetSegment(1), 80, 308, 320, 308); // bottom
    ExpectLine(wing.GetSegment(2), 160, 308, 160, 272);
    ExpectLine(wing.GetSegment(3), 240, 308, 240, 272);
    ExpectLine(wing.GetSegment(4), 20, 264, 20, 300); // left end
    ExpectLine(wing.GetSegment(5), 380, 264, 380, 300);
    ExpectLine(wing.GetSegment(6), 20, 264, 80, 272);
    ExpectLine(wing.GetSegment(9), 380, 300, 320, 308);
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    wing.Draw();
    // White along the top line, nothing on the open root line at x 80 between the rows.
    EXPECT_EQ(dc.GetPixel(200, 272), colour::White);
    EXPECT_EQ(dc.GetPixel(20, 280), colour::White);
    EXPECT_EQ(dc.GetPixel(80, 290), colour::Black);
}

TEST_F(A320FuelItemsTest, transfer_valve_stubs)
{
    // 10 pixels wide at scale 1: 1.25 % of the design square.
    A320FuelXfr valve;
    valve.SetLengthFactor(6);
    valve.SetPlacement(Place(1.25, 1.25, 10, 10, 1.0));
    // The body covers pixels 80 to 90 with its centre line at 85; each stub is 6 × 10 = 60 pixels
    // long, here 90 to 150.
    ExpectLine(valve.GetRightStub(), 90, 85, 150, 85);
    ExpectLine(valve.GetLeftStub(), 80, 85, 20, 85);
    ExpectLine(valve.GetDownStub(), 85, 90, 85, 150);
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    valve.DrawHorizontal(colour::Green);
    EXPECT_EQ(dc.GetPixel(120, 85), colour::Green);
    EXPECT_EQ(dc.GetPixel(50, 85), colour::Black);
    valve.SetDirection(1);
    // Without this clear, the green right stub of the first draw would still be at x 120.
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    valve.DrawHorizontal(colour::Green);
    EXPECT_EQ(dc.GetPixel(50, 85), colour::Green);
    EXPECT_EQ(dc.GetPixel(120, 85), colour::Black);
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    valve.DrawVerticalAmber();
    EXPECT_EQ(dc.GetPixel(85, 120), colour::Amber);
    ExpectLine(valve.GetDownStub(), 85, 90, 85, 150);
    // Direction is still 1, so the left stub is the one drawn.
    valve.DrawHorizontalAmber();
    EXPECT_EQ(dc.GetPixel(50, 85), colour::Amber);
}

TEST_F(A320FuelItemsTest, transfer_direction_is_held_to_its_two_values)
{
    A320FuelXfr valve;
    // Values outside the range go to the nearer end: 5 becomes 1, -2 becomes 0. The first element
    // must name std::pair, since the bare braces cannot give the list its type.
    for (auto [given, kept] : {std::pair{5, 1}, {-2, 0}, {1, 1}, {0, 0}}) {
        valve.SetDirection(given);
        EXPECT_EQ(valve.GetDirection(), kept) << given;
    }
}

} // namespace
