// The complete PFD drawn by the captain's unit over the registered items at
// the trainer's scale: level flight, a climbing turn and an ILS approach, each
// compared with its committed reference picture (a changed picture is written
// into the build folder; ZZ_UPDATE_REFERENCES=1 makes it the reference). The
// FMA separators, the heading read under the reference line and the drum
// digits are checked against points computed from the geometry, and a frame
// allocates nothing.
#include "CompletePfdScenes.h"
#include "core/Units.h"

#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"
#include "displays/items/AltDigit.h"
#include "platform/ui/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using pfdscene::kSize;
namespace colour = DisplayColour;

const char* const kReferenceFolder = ZZ_SOURCE_DIR "/displays/tests/reference/";
const char* const kOutputFolder = ZZ_BINARY_DIR "/test-output/displays";

// The speed symbols need about two seconds of frames to settle.
constexpr int kSettlingFrames = 80;

struct Case
{
    const char* name;
    completepfd::Scene (*scene)();
};

const Case kCases[] = {
    {"pfd_complete_level_flight", completepfd::LevelFlight},
    {"pfd_complete_climbing_turn", completepfd::ClimbingTurn},
    {"pfd_complete_ils_approach", completepfd::IlsApproach},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class PfdCompletePicture : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bench.bitmapsLoaded);
        scene = GetParam().scene();
        completepfd::Draw(bench, scene, kSettlingFrames);
    }
    gdi::ColorRef At(int x, int y) const { return bench.dc.GetPixel(x, y); }

    pfdscene::PfdBench bench;
    completepfd::Scene scene;
};

TEST_P(PfdCompletePicture, matches_its_reference_picture)
{
    ExpectMatchesReferenceFile(bench.bitmap, bench.dc,
                               std::string(kReferenceFolder) + GetParam().name + ".png", kOutputFolder);
}

// The FMA box as the PFD places it: the whole width, 15 % high from 2 % down.
struct FmaBox
{
    int top = static_cast<int>(0.02 * kSize);
    int bottom = top + static_cast<int>(0.15 * kSize);
    int height = bottom - top;
    int rowHeight = static_cast<int>(0.66 * height) - static_cast<int>(0.33 * height);
    int Column(int c) const { return static_cast<int>(0.2 * c * kSize); }
    int Row(int r) const { return top + static_cast<int>(0.33 * r * height); }
};

TEST_P(PfdCompletePicture, fma_separators_run_white_at_20_60_and_80_percent_and_at_40_above_row_2)
{
    const FmaBox box;
    for (int c : {1, 3, 4}) {
        const int x = box.Column(c);
        for (int y = box.top + 1; y < box.bottom - 1; ++y) {
            ASSERT_EQ(At(x, y), colour::White) << "column " << c << " x " << x << " y " << y;
        }
    }
    // The separator between the vertical and lateral columns stops a row short,
    // where the wide cell of row 2 goes.
    const int x2 = box.Column(2);
    for (int y = box.top + 1; y < box.bottom - box.rowHeight - 1; ++y) {
        ASSERT_EQ(At(x2, y), colour::White) << "x " << x2 << " y " << y;
    }
    EXPECT_NE(At(x2, box.bottom - 3), colour::White);
}

// The ink of one FMA cell in a colour.
int CellInk(const gdi::DeviceContext& dc, int column, int row, gdi::ColorRef c)
{
    const FmaBox box;
    const int right = column < 4 ? box.Column(column + 1) : kSize;
    return FindColour(dc, c, {box.Column(column) + 1, box.Row(row), right, box.Row(row) + box.rowHeight})
        .count;
}

TEST_P(PfdCompletePicture, fma_texts_stand_in_their_cells_in_their_colours)
{
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row) {
            const FmaCell& cell = scene.fma.cells[3 * column + row];
            const int green = CellInk(bench.dc, column, row, colour::Green);
            const int white = CellInk(bench.dc, column, row, colour::White);
            const int cyan = CellInk(bench.dc, column, row, colour::Cyan);
            const int ink = green + white + cyan;
            const std::string where = std::to_string(column) + "," + std::to_string(row) + " " + cell.text;
            if (cell.text[0] == '\0') {
                EXPECT_EQ(ink, 0) << where;
                continue;
            }
            const gdi::ColorRef expected = Fma::TextColour(cell.attribute);
            const int in = expected == colour::Green ? green : expected == colour::White ? white : cyan;
            EXPECT_GT(in, 20) << where;
            if (cell.attribute & Fma::kWhiteBox) {
                EXPECT_GT(white, 60) << where << " box";
            } else {
                EXPECT_EQ(in, ink) << where;
            }
        }
    }
}

// A white glyph found in the picture: its bounding box's horizontal centre.
struct Found
{
    bool found = false;
    double centreX = 0.0;
};

// The pixels of `text` drawn alone by the surface as the tape draws its labels
// (white on grey, centred), searched for in a band of the picture: every
// pixel of the glyph's bounding box must match white for white.
Found FindLabel(const pfdscene::PfdBench& bench, const char* text, int size, int bandTop, int bandBottom)
{
    gdi::Bitmap bitmap;
    bitmap.CreateBitmap(kSize, kSize);
    gdi::DeviceContext dc;
    dc.SelectObject(&bitmap);
    BaseDisplay surface;
    surface.SetTarget(&dc, nullptr);
    surface.SetScale(kSize / 800.0);
    surface.FillRect({0, 0, kSize, kSize}, colour::Grey);
    surface.DrawTextCentred({100, 100}, text, colour::Grey, colour::White, size);
    const PixelBox glyph = FindColour(dc, colour::White, {0, 0, kSize, kSize});
    if (glyph.count == 0) {
        return {};
    }
    const int w = glyph.right - glyph.left + 1;
    const int h = glyph.bottom - glyph.top + 1;
    for (int y = bandTop; y + h <= bandBottom; ++y) {
        for (int x = 0; x + w <= kSize; ++x) {
            bool same = true;
            for (int gy = 0; gy < h && same; ++gy) {
                for (int gx = 0; gx < w && same; ++gx) {
                    same = (dc.GetPixel(glyph.left + gx, glyph.top + gy) == colour::White) ==
                           (bench.dc.GetPixel(x + gx, y + gy) == colour::White);
                }
            }
            if (same) {
                return {true, x + (w - 1) / 2.0};
            }
        }
    }
    return {};
}

TEST_P(PfdCompletePicture, heading_under_the_reference_line_reads_the_heading_of_the_block)
{
    // The tape band at the bottom: 85 % down, 7.5 % high, around the yellow line.
    const int bandTop = static_cast<int>(0.85 * kSize);
    const int bandBottom = bandTop + static_cast<int>(0.075 * kSize);
    const PixelBox line = FindColour(bench.dc, colour::Yellow, {0, bandTop - 10, kSize, bandBottom});
    ASSERT_GT(line.count, 0);
    const double reference = (line.left + line.right) / 2.0;
    EXPECT_NEAR(reference, 0.1775 * kSize + 0.5625 * kSize / 2, 2.0);

    // The nearest labels either side of the line, every 10 degrees, large at
    // 30s; one that the course bar or the track diamond covers gives way to
    // the next.
    const double heading = scene.pfd.headingDeg;
    const int below = static_cast<int>(heading / 10);
    int value[2] = {};
    Found labels[2];
    for (int side = 0; side < 2; ++side) {
        for (int step = 0; step < 2 && !labels[side].found; ++step) {
            const int n = side == 0 ? below - step : below + 1 + step;
            const int shown = (n + 36) % 36;
            char text[4];
            std::snprintf(text, sizeof text, "%02d", shown);
            labels[side] = FindLabel(bench, text, shown % 3 == 0 ? 240 : 160, bandTop, bandBottom);
            value[side] = 10 * n;
        }
        ASSERT_TRUE(labels[side].found) << "side " << side;
    }
    ASSERT_LT(labels[0].centreX, reference);
    ASSERT_GT(labels[1].centreX, reference);
    const double read = value[0] + (value[1] - value[0]) * (reference - labels[0].centreX) /
                                       (labels[1].centreX - labels[0].centreX);
    EXPECT_NEAR(read, heading, 0.5);
}

TEST_P(PfdCompletePicture, drums_show_the_ten_thousands_thousands_and_hundreds_of_the_altitude)
{
    // The digit windows of the strip, each drum's digit d from row 200 - 16 d.
    ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Zidoziz");
    AltDigit strip;
    strip.SetResource(137);
    ASSERT_TRUE(strip.Load(&bench.dc));
    ui::Bitmap::SetResourceFolder("");
    const gdi::DeviceContext& digits = strip.GetStrip();
    // The altitude window's frame covers the top and bottom rows of a window.
    auto shows = [&](int x, int y, int d) {
        for (int row = 1; row < 15; ++row) {
            for (int column = 0; column < 9; ++column) {
                if (bench.dc.GetPixel(x + column, y + row) != digits.GetPixel(column, 200 - 16 * d + row)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Search the altitude tape's side of the sphere for whole drum windows.
    struct Window
    {
        int x, y, digit;
    };
    std::vector<Window> found;
    for (int y = static_cast<int>(0.225 * kSize); y + 16 <= static_cast<int>(0.7875 * kSize); ++y) {
        for (int x = static_cast<int>(0.75 * kSize); x + 9 <= kSize; ++x) {
            for (int d = 0; d < 10; ++d) {
                if (shows(x, y, d)) {
                    found.push_back({x, y, d});
                }
            }
        }
    }
    const double feet = scene.pfd.altitudeM / Units::kFoot;
    const int expected[3] = {static_cast<int>(feet / 10000 + 1e-6) % 10,
                             static_cast<int>(feet / 1000 + 1e-6) % 10,
                             static_cast<int>(feet / 100 + 1e-6) % 10};
    ASSERT_EQ(found.size(), 3u) << feet << " ft";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(found[i].digit, expected[i]) << feet << " ft, drum " << i;
        EXPECT_EQ(found[i].y, found[0].y) << i;
        if (i > 0) {
            EXPECT_EQ(found[i].x - found[i - 1].x, static_cast<int>(23 * kSize / 800.0 + 0.5)) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PfdCompletePicture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(PfdCompleteFrame, a_frame_with_fma_heading_tape_and_drums_allocates_nothing)
{
    pfdscene::PfdBench bench;
    ASSERT_TRUE(bench.bitmapsLoaded);
    for (const Case& c : kCases) {
        completepfd::Draw(bench, c.scene(), 3);
    }
    for (const Case& c : kCases) {
        const completepfd::Scene scene = c.scene();
        AllocationCounter::Start();
        completepfd::Draw(bench, scene);
        EXPECT_EQ(AllocationCounter::Stop(), 0) << c.name;
    }
}

} // namespace
