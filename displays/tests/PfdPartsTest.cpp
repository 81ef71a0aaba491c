// The complete PFD drawn part by part where it changed looks, pixel for pixel,
// as the PFD drawn whole at every frame; a change of one read-out draws only
// where its part was or is, and a lost power or source draws the whole area.
#include "CompletePfdScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using pfdscene::kSize;

// The speed symbols need about two seconds of frames to settle.
constexpr int kSettlingFrames = 80;

struct Change
{
    // Serves as the printed form of the case and, with its spaces turned into underscores, as the
    // end of the googletest name, so it has to stay unique and free of punctuation.
    const char* name;
    void (*apply)(completepfd::Scene&);
    // The parts it may draw in; none: the whole area.
    std::vector<Pfd::Part> parts;
};

// Googletest finds this overload by argument-dependent lookup and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

float Knots(double kt)
{
    return static_cast<float>(kt * Units::kKnotLegacy);
}

// Some rows add to the level-flight value and others set a fixed one. A fixed value has to differ
// from what LevelFlight gives, since the test asserts that the next frame draws something.
const Change kChanges[] = {
    {"speed", [](completepfd::Scene& s) { s.pfd.airspeedMps += Knots(3); }, {Pfd::PartSpeedTape}},
    {"speed target", [](completepfd::Scene& s) { s.pfd.speedTargetKt = 262; }, {Pfd::PartSpeedTape}},
    {"altitude",
     [](completepfd::Scene& s) { s.pfd.altitudeM += static_cast<float>(30 * Units::kFoot); },
     {Pfd::PartAltitudeTape}},
    {"vertical speed",
     [](completepfd::Scene& s) { s.pfd.verticalSpeedMps = static_cast<float>(900 * pfdscene::kMpsPerFpm); },
     {Pfd::PartAltitudeTape}},
    // The horizon carries heading marks too.
    {"heading",
     [](completepfd::Scene& s) { s.pfd.headingDeg += 2.0f; },
     {Pfd::PartAttitude, Pfd::PartHeadingTape}},
    {"FMA text",
     [](completepfd::Scene& s) { completepfd::SetCell(s.fma, 1, 0, "ALT*", completepfd::kGreenMode); },
     {Pfd::PartFma}},
    {"FMA box",
     [](completepfd::Scene& s) {
         completepfd::SetCell(s.fma, 2, 0, "NAV", completepfd::kGreenMode | Fma::kWhiteBox);
     },
     {Pfd::PartFma}},
    {"roll", [](completepfd::Scene& s) { s.pfd.rollDeg = 12.0f; }, {Pfd::PartAttitude}},
    {"metric altitudes",
     [](completepfd::Scene& s) { s.pfd.metricAltitudeOn = 1; },
     {Pfd::PartMetricAltitudes}},
    {"power lost", [](completepfd::Scene& s) { s.pfd.powerBits = 0; }, {}},
    {"source lost", [](completepfd::Scene& s) { s.pfd.sourceAvailable = 0; }, {}},
};

// A rectangle without width or height counts as empty and yields the other one. This lets a sum
// start from {}: with {10, 20, 30, 40} the result is {10, 20, 30, 40}, where plain minimums would
// stretch it to the origin.
gdi::Rect Union(const gdi::Rect& a, const gdi::Rect& b)
{
    if (a.left >= a.right || a.top >= a.bottom) {
        return b;
    }
    if (b.left >= b.right || b.top >= b.bottom) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool Within(const gdi::Rect& r, const gdi::Rect& place)
{
    return r.left >= place.left && r.top >= place.top && r.right <= place.right && r.bottom <= place.bottom;
}

// Both benches receive the same scene every frame and differ just in how they draw it, so a
// differing pixel points at the partial drawing.
class PfdParts : public ::testing::TestWithParam<Change>
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so missing bitmaps do not
        // turn up as pixel differences.
        ASSERT_TRUE(changes.bitmapsLoaded);
        ASSERT_TRUE(whole.bitmapsLoaded);
        scene = completepfd::LevelFlight();
        for (int i = 0; i < kSettlingFrames; ++i) {
            Frame();
        }
    }

    // One frame of the scene: drawn whole on one bench, where it changed on the other.
    bool Frame()
    {
        for (pfdscene::PfdBench* bench : {&changes, &whole}) {
            bench->record->displayOutputs.pfd[0] = scene.pfd;
            bench->record->displayOutputs.fma[0] = scene.fma;
        }
        whole.pfd.Draw(&whole.record->displayOutputs.pfd[0], &whole.record->displayOutputs.fma[0]);
        // The result tells whether this frame drew anything; the test relies on it being false for
        // a settled scene.
        return changes.pfd.DrawChanges(&changes.record->displayOutputs.pfd[0],
                                       &changes.record->displayOutputs.fma[0], false);
    }

    int DifferingPixels() const
    {
        int differing = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                differing += changes.dc.GetPixel(x, y) != whole.dc.GetPixel(x, y);
            }
        }
        return differing;
    }

    // The bounds are those of the changing bench at the moment of the call, so calls before and
    // after a frame can give different rectangles. An empty list gives an empty rectangle.
    gdi::Rect PartsBounds(const std::vector<Pfd::Part>& parts) const
    {
        gdi::Rect all{};
        for (Pfd::Part part : parts) {
            all = Union(all, changes.pfd.GetPartBounds(part));
        }
        return all;
    }

    pfdscene::PfdBench changes;
    pfdscene::PfdBench whole;
    completepfd::Scene scene;
};

TEST_P(PfdParts, one_change_draws_only_its_part_and_the_picture_equals_the_whole_drawing)
{
    const Change& change = GetParam();
    // The pictures must agree before the change; otherwise a later difference could not be put
    // down to it.
    ASSERT_EQ(DifferingPixels(), 0);
    EXPECT_FALSE(Frame()) << "a settled scene drew";

    // Taken before the change, because a part may move or resize with it and its old place must
    // then be redrawn too.
    const gdi::Rect before = PartsBounds(change.parts);
    change.apply(scene);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(DifferingPixels(), 0);
    const int count = changes.pfd.GetChangedCount();
    ASSERT_GT(count, 0);
    if (change.parts.empty()) {
        ASSERT_EQ(count, 1);
        const gdi::Rect r = changes.pfd.GetChanged(0);
        const gdi::Rect area = changes.pfd.GetArea();
        EXPECT_TRUE(r.left == area.left && r.top == area.top && r.right == area.right &&
                    r.bottom == area.bottom)
            << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    } else {
        // One rectangle spans the old and new places of all the parts in the row. For "heading" it
        // therefore encloses both the attitude and the heading tape.
        const gdi::Rect place = Union(before, PartsBounds(change.parts));
        for (int i = 0; i < count; ++i) {
            const gdi::Rect r = changes.pfd.GetChanged(i);
            EXPECT_TRUE(Within(r, place))
                << r.left << "," << r.top << " " << r.right << "," << r.bottom << " beyond " << place.left
                << "," << place.top << " " << place.right << "," << place.bottom;
        }
    }

    // The changed scene flown on, and back again.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(DifferingPixels(), 0);
    // Replacing the whole scene undoes the change whatever field it touched, so the way back is
    // compared as well, including the return from lost power or source.
    scene = completepfd::LevelFlight();
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(DifferingPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, PfdParts, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             // Googletest does not accept spaces in test names, so "FMA text"
                             // becomes FMA_text.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
