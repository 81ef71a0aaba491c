// The five ND pages drawn offscreen at the trainer's scale from the captain's
// ND block: their layout, what each frame hands its items (clamped
// deviations, the glide-slope index, the track line, the message line), the
// PLAN centre from the map-object list without touching the record, the ND
// unit reaching each page's own set-up, and frames that allocate nothing.
#include "NdPageFixture.h"
#include "core/Units.h"

#include "cockpit/NavDisplay.h"
#include "testsupport/AllocationCounter.h"
#include "testsupport/DrawingTestEnvironment.h"
#include "displays/DisplayArch.h"
#include "displays/DisplayIls.h"
#include "displays/DisplayNav.h"
#include "displays/DisplayPlan.h"
#include "displays/DisplayVor.h"

#include <cmath>
#include <tuple>

namespace {

namespace colour = DisplayColour;

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DrawingTestEnvironment);

// Runs whole ND pages and checks the pictures they leave, mostly by counting coloured pixels in an
// area or by comparing two frames. A test initialises a page, fills the ND block for its view and
// calls Frames, which hands the block to the page; Keep holds a picture to compare with a later
// one. RoseVorBlock, RoseIlsBlock and MapFields overwrite each other's data in the block, so the
// one that fits the page has to run before its frames. PlanCentre adds published map objects for
// the PLAN view.
constexpr gdi::Rect kWholePicture{0, 0, SurfaceFixture::kSize, SurfaceFixture::kSize};
// The message line with its box, 93 % down the square.
constexpr gdi::Rect kMessageArea{0, 305, 337, 337};
// The glide-slope scale of ROSE ILS: 5 % wide at 95 %, 70 % high from 15 %.
constexpr gdi::Rect kGlideSlopeArea{320, 50, 337, 286};

// The defaults of the two ROSE helpers describe a valid station with small deviations, so a test
// passes only the value it is about.
class NdPages : public NdPageFixture
{
protected:
    // ROSE VOR: CGC tuned, TO, 4 degrees of deviation on course 120; VOR 1
    // and ADF 2 bearings.
    void RoseVorBlock(float deviation = 4.0f)
    {
        NdOutputBlock& b = Block();
        b.mode = NdOutputBlock::kRoseVor;
        NdRoseVorArea& v = b.roseVor;
        // Clears the whole area first, so that nothing of an earlier view is read as VOR data. A
        // map page drawn afterwards needs MapFields again.
        std::memset(&v, 0, sizeof v);
        v.vorStatus = 1;
        v.vorValid = 1;
        v.vorFrequency = 115.3f;
        std::memcpy(v.vorIdent, "CGC", 4);
        v.vorCourse = 120.0f;
        v.vorDeviation = deviation;
        Pointer(v.pointers[0], 1, "CGC", 118.0f, 115.3f, 1234);
        Pointer(v.pointers[1], 0, "AGO", 60.0f, 0.385f, 0);
    }
    // ROSE ILS: localiser and glide slope slightly off on course 093.
    void RoseIlsBlock(double localiser = 0.4, double glide = -0.3, std::uint8_t valid = 1)
    {
        NdOutputBlock& b = Block();
        b.mode = NdOutputBlock::kRoseIls;
        NdRoseIlsArea& i = b.roseIls;
        std::memset(&i, 0, sizeof i);
        i.locDeviation = localiser;
        i.glideDeviation = glide;
        i.ilsValue = 109.9f;
        std::memcpy(i.ilsIdent, "ANG", 4);
        i.ilsCourseFloat = 93.0f;
        i.ilsValid = valid;
        // The fresh block carries -999 with the invalid flag set, so both the value and the flag
        // have to change to give the page a course.
        b.ilsCourse = 93.0f;
        b.ilsCourseInvalid = 0;
        Pointer(i.pointers[0], 1, "CGC", 118.0f, 115.3f, 1234);
        Pointer(i.pointers[1], 0, "AGO", 60.0f, 0.385f, 0);
    }
    static void Pointer(NdPointerRecord& p, int source, const char* ident, float bearing, float frequency,
                        int dme)
    {
        p.shown = 1;
        p.tuneMode[0] = 'M';
        BoundedCopy(p.ident, ident, sizeof p.ident);
        p.dmeDistance = static_cast<std::int16_t>(dme);
        p.source = source;
        p.bearing = bearing;
        p.frequency = frequency;
        p.stationFlag = -1;
    }

    // Pixels of a colour within one pixel of the ray from (x, y) at the
    // angle (degrees clockwise from up) between two radii.
    int CountAlongRay(gdi::ColorRef c, int x, int y, double degrees, int from, int to) const
    {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        int n = 0;
        for (int r = from; r <= to; ++r) {
            const int px = x + static_cast<int>(r * std::sin(a));
            const int py = y - static_cast<int>(r * std::cos(a));
            // Counts radii, not pixels: a step adds at most 1 however many pixels match, so an
            // unbroken line from 60 to 100 gives 41. The 3 by 3 window makes up for the
            // coordinates being cut to whole pixels.
            n += CountIn(c, {px - 1, py - 1, px + 2, py + 2}) > 0;
        }
        return n;
    }
};

TEST_F(NdPages, layout_of_the_rose_arc_and_plan_from_the_display_square)
{
    // Rose: centre of the square, radius 38 % = 304 design units; arc: centre
    // 90 % down, radius 75 % of the height.
    struct Case
    {
        double scale;
        int left, top, size;
        // For the 337 square: 337 / 2 = 168.5, 38 % = 128.06, 90 % = 303.3 and 75 % = 252.75, cut
        // to whole pixels. In the second case the square starts at (10, 20), so the rose centre is
        // (410, 420) and the arc's lies at 20 + 720 = 740.
        int cx, cy, rose, arcY, arc;
    } const cases[] = {
        {kScale, 0, 0, 337, 168, 168, 128, 303, 252},
        {1.0, 10, 20, 800, 410, 420, 304, 740, 600},
    };
    for (const Case& c : cases) {
        DisplayHeadInit at = init;
        at.scale = c.scale;
        at.left = c.left;
        at.top = c.top;
        at.right = c.left + c.size;
        at.bottom = c.top + c.size;
        DisplayVor vor;
        DisplayIls ils;
        DisplayNav nav;
        DisplayArch arc;
        DisplayPlan plan;
        vor.Initialise(at);
        ils.Initialise(at);
        nav.Initialise(at);
        arc.Initialise(at);
        plan.Initialise(at);
        // These four pages share one centre and one radius, so one check serves them; the arc has
        // its own below.
        for (auto [name, x, y, r] :
             {std::tuple{"VOR", vor.GetCentreX(), vor.GetCentreY(), vor.GetRoseRadius()},
              std::tuple{"ILS", ils.GetCentreX(), ils.GetCentreY(), ils.GetRoseRadius()},
              std::tuple{"NAV", nav.GetCentreX(), nav.GetCentreY(), nav.GetRoseRadius()},
              std::tuple{"PLAN", plan.GetCentreX(), plan.GetCentreY(), plan.GetCircleRadius()}}) {
            EXPECT_EQ(x, c.cx) << name << " scale " << c.scale;
            EXPECT_EQ(y, c.cy) << name << " scale " << c.scale;
            EXPECT_EQ(r, c.rose) << name << " scale " << c.scale;
        }
        EXPECT_EQ(arc.GetCentreX(), c.cx) << c.scale;
        EXPECT_EQ(arc.GetCentreY(), c.arcY) << c.scale;
        EXPECT_EQ(arc.GetArcRadius(), c.arc) << c.scale;
        EXPECT_TRUE(arc.GetMap().IsArcLayout());
        EXPECT_TRUE(plan.GetMap().IsPlanLayout());
        EXPECT_FALSE(nav.GetMap().IsArcLayout() || nav.GetMap().IsPlanLayout());
    }
}

TEST_F(NdPages, plan_markers_and_their_letters_stand_inside_the_circle)
{
    DisplayPlan plan;
    Initialise(plan);
    Block().mode = NdOutputBlock::kPlan;
    Frames(plan);
    // Markers 5 % square at (47.5, 12), (47.5, 82), (12, 47.5), (82, 47.5):
    // boxes of 16 pixels at 160 and 40, 160 and 276, 40 and 160, 276 and 160.
    struct Case
    {
        int marker;
        // Cut from percentages of 337: 47.5 % is 160.1, 12 % is 40.4, 82 % is 276.3 and the 5 %
        // side is 16.9.
        gdi::Rect box;
        int direction;
    } const markers[] = {{0, {160, 40, 176, 56}, 0},
                         {1, {160, 276, 176, 292}, 2},
                         {2, {40, 160, 56, 176}, 4},
                         {3, {276, 160, 292, 176}, 6}};
    for (const Case& c : markers) {
        const gdi::Rect r = plan.GetMarker(c.marker).GetRect();
        EXPECT_EQ(r.left, c.box.left) << c.marker;
        EXPECT_EQ(r.top, c.box.top) << c.marker;
        EXPECT_EQ(r.right, c.box.right) << c.marker;
        EXPECT_EQ(r.bottom, c.box.bottom) << c.marker;
        EXPECT_EQ(plan.GetMarker(c.marker).GetDirection(), c.direction) << c.marker;
        EXPECT_GT(CountIn(colour::White, c.box), 0) << "marker " << c.marker;
    }
    // Letters centred at: N (168, 56 + S(15) = 62), S (168, 276 - S(40) = 259),
    // W (56 + S(25) = 67, 168 - S(12) = 163), E (276 - 11 = 265, 163).
    struct Letter
    {
        const char* text;
        gdi::Point at;
    } const letters[] = {{"N", {168, 62}}, {"S", {168, 259}}, {"W", {67, 163}}, {"E", {265, 163}}};
    for (const Letter& l : letters) {
        // The letter is drawn alone on a second picture at the page's scale, to learn which pixels
        // it should colour.
        ExpectedPicture alone;
        BaseDisplay painter;
        painter.SetTarget(&alone.dc, nullptr);
        painter.SetScale(kScale);
        painter.FillRect(kWholePicture, colour::Black);
        painter.DrawTextCentred(l.at, l.text, colour::Black, colour::White, 213);
        const PixelBox box = FindColour(alone.dc, colour::White, kWholePicture);
        // Without white pixels here the loops below would find nothing missing and pass.
        ASSERT_GT(box.count, 0) << l.text;
        int missing = 0;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                // Works in one direction only: the letter's pixels must be white on the page,
                // while other white there, such as a marker or the circle, is allowed. Right and
                // bottom of the pixel box are inclusive, unlike those of the Rect areas.
                missing += alone.dc.GetPixel(x, y) == colour::White && dc.GetPixel(x, y) != colour::White;
            }
        }
        EXPECT_EQ(missing, 0) << l.text;
    }
    // The white circle of radius 128 about the centre.
    EXPECT_GT(CountIn(colour::White, {168 + 126, 167, 168 + 129, 170}), 0);
    EXPECT_GT(CountIn(colour::White, {167, 168 - 129, 170, 168 - 126}), 0);
    // The circle's right edge is at 168 + 128 = 296; from 299 to 307 nothing white may follow.
    EXPECT_EQ(CountIn(colour::White, {168 + 131, 150, 168 + 140, 186}), 0);
}

TEST_F(NdPages, deviations_beyond_the_scale_are_drawn_at_its_end)
{
    struct Case
    {
        const char* name;
        // The value beyond full deflection, 10 for the VOR and 1.6 for the ILS, must look like the
        // end value. The inside value is half of it and must look different, since a page that
        // drew no deviation at all would pass the first comparison.
        double beyond, end, inside;
    } const cases[] = {{"VOR", 15.0, 10.0, 5.0},
                       {"VOR", -40.0, -10.0, -5.0},
                       {"ILS", -2.3, -1.6, -0.8},
                       {"ILS", 7.0, 1.6, 0.8}};
    for (const Case& c : cases) {
        const bool vor = c.name[0] == 'V';
        DisplayVor vorPage;
        DisplayIls ilsPage;
        // Frames works on the common base, while the fixture's Initialise is a template that takes
        // the concrete page, hence both names for one object.
        StandardHsi& page = vor ? static_cast<StandardHsi&>(vorPage) : ilsPage;
        vor ? Initialise(vorPage) : Initialise(ilsPage);
        auto draw = [&](double deviation, ExpectedPicture& into) {
            // The whole area is rewritten for each picture, so the deviation is the only input
            // that differs.
            vor ? RoseVorBlock(static_cast<float>(deviation)) : RoseIlsBlock(deviation);
            Frames(page);
            Keep(into);
        };
        ExpectedPicture atEnd, beyond, inside;
        draw(c.end, atEnd);
        draw(c.beyond, beyond);
        draw(c.inside, inside);
        EXPECT_EQ(CountDifferences(beyond.dc, atEnd.dc, kSize, kSize), 0) << c.name << " " << c.beyond;
        EXPECT_GT(CountDifferences(inside.dc, atEnd.dc, kSize, kSize), 0) << c.name << " " << c.inside;
    }
}

TEST_F(NdPages, station_idents_filling_their_field_are_cut_at_it)
{
    DisplayVor vor;
    DisplayIls ils;
    Initialise(vor);
    Initialise(ils);
    for (StandardHsi* page : {static_cast<StandardHsi*>(&vor), static_cast<StandardHsi*>(&ils)}) {
        const bool isVor = page == &vor;
        isVor ? RoseVorBlock() : RoseIlsBlock();
        char* ident = isVor ? Block().roseVor.vorIdent : Block().roseIls.ilsIdent;
        // The reserved bytes behind the ident: text that ran on past the field would show them.
        std::uint8_t* after = isVor ? Block().roseVor.reserved_109 : Block().roseIls.reserved_121;
        // The letters fill the field and leave no room for a terminating zero, so the drawing has
        // to stop at the field's size.
        std::memcpy(ident, "ABCDE", NdPointerRecord::kIdentSize);
        Frames(*page);
        ExpectedPicture cut;
        Keep(cut);
        // The bytes after the field are not read as more of the ident.
        std::memset(after, 'X', 3);
        Frames(*page);
        EXPECT_EQ(DifferencesFrom(cut), 0) << (isVor ? "VOR" : "ILS");
        // A shorter ident draws differently, so the text is drawn at all.
        std::memcpy(ident, "AB", 3);
        Frames(*page);
        EXPECT_GT(DifferencesFrom(cut), 0) << (isVor ? "VOR" : "ILS");
    }
}

TEST_F(NdPages, glide_slope_index_only_while_the_ils_is_valid_and_its_scale_always)
{
    DisplayIls page;
    Initialise(page);
    RoseIlsBlock(0.4, -0.3, 1);
    Frames(page);
    EXPECT_GT(CountIn(colour::Magenta, kGlideSlopeArea), 0);
    // Counted with the index in place and expected to be the same without it. This holds only
    // while the index hides none of the dots, so another glide value could change the count.
    const int dots = CountIn(colour::White, kGlideSlopeArea);
    EXPECT_GT(dots, 0);

    // The deviations stay the same and only the validity is withdrawn, so the flag alone must
    // remove the index.
    RoseIlsBlock(0.4, -0.3, 0);
    Frames(page);
    EXPECT_EQ(CountIn(colour::Magenta, kGlideSlopeArea), 0);
    EXPECT_EQ(CountIn(colour::White, kGlideSlopeArea), dots);
}

TEST_F(NdPages, the_message_line_shows_on_the_map_pages_only)
{
    DisplayVor vor;
    DisplayIls ils;
    DisplayNav nav;
    DisplayArch arc;
    DisplayPlan plan;
    struct Case
    {
        const char* name;
        StandardHsi& page;
        bool shown;
    } cases[] = {{"ROSE VOR", vor, false},
                 {"ROSE ILS", ils, false},
                 {"ROSE NAV", nav, true},
                 {"ARC", arc, true},
                 {"PLAN", plan, true}};
    for (Case& c : cases) {
        c.page.Initialise(init);
        if (&c.page == &vor) {
            RoseVorBlock();
        } else if (&c.page == &ils) {
            RoseIlsBlock();
        } else {
            // The ROSE pages come earlier in the list and have written over the position and
            // range, which a map page needs back.
            MapFields();
        }
        Block().offsideFmControl = 0;
        Frames(c.page);
        ExpectedPicture without;
        Keep(without);
        Block().offsideFmControl = 1;
        Frames(c.page);
        // The message is judged by what changes between two frames, so fixed drawing in the same
        // area does not count. On the two pages marked false the flag must change nothing.
        EXPECT_EQ(DifferencesIn(without, kMessageArea) > 0, c.shown) << c.name;
        // Nothing else of the page changes with the message.
        EXPECT_EQ(DifferencesFrom(without), DifferencesIn(without, kMessageArea)) << c.name;
    }
}

TEST_F(NdPages, heading_flagged_invalid_on_the_map_pages_leaves_out_lubber_line_and_aircraft_symbol)
{
    DisplayNav nav;
    DisplayArch arc;
    struct Case
    {
        const char* name;
        StandardHsi& page;
        // The scale's top is at 168 - 128 = 40 on the rose and at 303 - 252 = 51 on the arc; the
        // areas start about 20 pixels above it and end a few below.
        gdi::Rect lubber; // above the scale's top
        gdi::Rect aircraft;
    } cases[] = {{"ROSE NAV", nav, {160, 20, 177, 44}, {148, 160, 189, 200}},
                 {"ARC", arc, {160, 30, 177, 54}, {148, 295, 189, 337}}};
    for (Case& c : cases) {
        c.page.Initialise(init);
        MapFields();
        Block().headingInvalid = 0;
        Frames(c.page);
        // The valid frame comes first and proves that the areas catch the symbols; otherwise
        // finding none below would mean nothing.
        EXPECT_GT(CountIn(colour::Amber, c.lubber), 0) << c.name;
        EXPECT_GT(CountIn(colour::Yellow, c.aircraft), 0) << c.name;
        EXPECT_EQ(CountIn(colour::Red, kWholePicture), 0) << c.name;

        Block().headingInvalid = 1;
        Frames(c.page);
        EXPECT_EQ(CountIn(colour::Amber, c.lubber), 0) << c.name;
        // Searched over the whole picture, so a symbol drawn in another place fails too.
        EXPECT_EQ(CountIn(colour::Yellow, kWholePicture), 0) << c.name;
        EXPECT_GT(CountIn(colour::Red, kWholePicture), 0) << c.name << ": the red scale";
        // The map is still drawn: its cyan range labels.
        EXPECT_GT(CountIn(colour::Cyan, kWholePicture), 0) << c.name;
        Block().headingInvalid = 0;
    }

    // The ROSE VOR page draws them regardless.
    DisplayVor vor;
    Initialise(vor);
    RoseVorBlock();
    Block().headingInvalid = 1;
    Frames(vor);
    EXPECT_GT(CountIn(colour::Amber, {160, 20, 177, 44}), 0);
    EXPECT_GT(CountIn(colour::Yellow, {148, 160, 189, 200}), 0);
}

TEST_F(NdPages, in_lateral_nav_no_track_line_and_the_cross_track_error_instead)
{
    DisplayNav nav;
    DisplayArch arc;
    struct Case
    {
        const char* name;
        StandardHsi& page;
        int cx, cy;
    } cases[] = {{"ROSE NAV", nav, 168, 168}, {"ARC", arc, 168, 303}};
    // The record holds metres. 1.5 NM is within the 2 NM limit, so the figure is green, and it is
    // positive, so it stands to the right of the centre.
    Fmc().crossTrackError = static_cast<float>(1.5 * Units::kNmLegacy);
    for (Case& c : cases) {
        c.page.Initialise(init);
        MapFields();
        Block().track = 123.0f; // 30 degrees right of the heading
        Block().lateralNav = 0;
        Frames(c.page);
        const int alongTrack = CountAlongRay(colour::Green, c.cx, c.cy, 30.0, 60, 100);
        // 41 radii are sampled, so more than 35 tolerates a few gaps where something else covers
        // the line.
        EXPECT_GT(alongTrack, 35) << c.name << ": the track line";
        const gdi::Rect crossTrack{c.cx + 50, c.cy, c.cx + 90, c.cy + 20};
        // The area must be free of green beforehand, or the later count could not be put down to
        // the cross-track error.
        EXPECT_EQ(CountIn(colour::Green, crossTrack), 0) << c.name;

        Block().lateralNav = 1;
        Frames(c.page);
        EXPECT_EQ(CountAlongRay(colour::Green, c.cx, c.cy, 30.0, 60, 100), 0) << c.name;
        EXPECT_GT(CountIn(colour::Green, crossTrack), 0) << c.name << ": 1.5 NM to the right";
        Block().lateralNav = 0;
    }
}

TEST_F(NdPages, arc_labels_of_the_first_frame_stand_where_later_frames_put_them)
{
    DisplayArch arc;
    Initialise(arc);
    MapFields();
    Block().range = 40;
    // Heading 0 brings the label "0" to the top of the arc, at y = 303 - 252 = 51.
    Block().heading = 0.0f;
    Block().mapHeading = 0.0f;
    // One frame at a time: the default of two would hide labels that reach their places only after
    // a first frame.
    Frames(arc, 1);
    ExpectedPicture first;
    Keep(first);
    Frames(arc, 1);
    EXPECT_EQ(DifferencesFrom(first), 0);
    // The "0" label stands above the arc's top, nothing is drawn about (0, 0)
    // below the wind block.
    EXPECT_GT(CountIn(colour::White, {150, 20, 187, 303 - 252}), 0);
    EXPECT_EQ(CountIn(colour::White, {0, 40, 30, 60}), 0);
}

// Publishes two objects whose ids, 3 and 7, differ from their places in the list, 0 and 1, so that
// a test can tell an id from a place.
class PlanCentre : public NdPages
{
protected:
    void SetUp() override
    {
        NdPages::SetUp();
        Initialise(plan);
        Block().mode = NdOutputBlock::kPlan;
        Block().range = 20;
        // A waypoint some 10 NM north-east of the aircraft, listed as object 7.
        const MapObjectRecord objects[] = {Waypoint(3, "LFBU", 45.729515, 0.218672),
                                           Waypoint(7, "FISTO", 45.82, 0.32)};
        // Goes through the map of the page under test. The maps share the lists and building one
        // clears them, so a further page built in a test would lose both objects.
        Publish(objects, 2, plan.GetMap());
    }
    // The yellow pixels are those of the symbol alone at the point and heading.
    void ExpectAircraftSymbol(gdi::Point at, double heading)
    {
        // The comparison symbol is drawn by the item itself at the page's scale, which leaves
        // position and heading as what is tested.
        ExpectedPicture alone;
        BaseDisplay painter;
        painter.SetTarget(&alone.dc, nullptr);
        painter.SetScale(kScale);
        painter.FillRect(kWholePicture, colour::Black);
        AcSymbol symbol;
        ItemPlacement p;
        p.width = 3.0;
        p.height = 3.0;
        p.scale = kScale;
        p.surface = &painter;
        symbol.SetPlacement(p);
        symbol.Draw(at.x, at.y, heading);
        int differing = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Counts pixels that are yellow in just one of the pictures, so a missing part, a
                // wrong angle and a second symbol all show.
                differing +=
                    (alone.dc.GetPixel(x, y) == colour::Yellow) != (dc.GetPixel(x, y) == colour::Yellow);
            }
        }
        EXPECT_EQ(differing, 0) << "heading " << heading;
    }
    // The yellow symbol's box centre.
    gdi::Point AircraftSymbol() const
    {
        // The box of a turned symbol need not be centred exactly on its point, and the halves are
        // cut to whole pixels, hence the tolerance of 1 in the callers.
        const PixelBox box = FindColour(dc, colour::Yellow, kWholePicture);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }

    DisplayPlan plan;
};

TEST_F(PlanCentre, an_index_naming_no_listed_object_centres_the_plan_on_the_aircraft)
{
    // Index 1 is a valid place in the list but no object's id, so it must fall back to the
    // aircraft just like the negative and the large values.
    for (std::int16_t index : {0, -3, 1, 99, 32767}) {
        Frames(plan, 2, index);
        gdi::Point at;
        // The plan is centred on the aircraft when the aircraft's own position projects onto the
        // middle of the picture.
        ASSERT_TRUE(plan.GetMap().ProjectPoint(kLatitude, kLongitude, at)) << index;
        EXPECT_EQ(at.x, 168) << index;
        EXPECT_EQ(at.y, 168) << index;
        const gdi::Point symbol = AircraftSymbol();
        EXPECT_NEAR(symbol.x, 168, 1) << index;
        EXPECT_NEAR(symbol.y, 168, 1) << index;
    }
}

TEST_F(PlanCentre, a_listed_waypoint_centres_the_plan_and_the_aircraft_moves_and_turns_on_it)
{
    Frames(plan, 2, 7);
    // The list stores positions as float, so the centre can match 45.82 only to float precision.
    EXPECT_FLOAT_EQ(static_cast<float>(plan.GetCentreLatitude()), 45.82f);
    EXPECT_FLOAT_EQ(static_cast<float>(plan.GetCentreLongitude()), 0.32f);
    gdi::Point centre, aircraft;
    // The same float values as in the list are projected, so rounding does not move the point off
    // the centre pixel.
    ASSERT_TRUE(plan.GetMap().ProjectPoint(45.82f, 0.32f, centre));
    EXPECT_EQ(centre.x, 168);
    EXPECT_EQ(centre.y, 168);
    ASSERT_TRUE(plan.GetMap().ProjectPoint(kLatitude, kLongitude, aircraft));
    // South-west of the centre, north up.
    EXPECT_LT(aircraft.x, 168 - 20);
    // The aircraft is some 7 NM south and as far west of the waypoint; y grows downwards, so south
    // means a larger y.
    EXPECT_GT(aircraft.y, 168 + 20);
    gdi::Point symbol = AircraftSymbol();
    EXPECT_NEAR(symbol.x, aircraft.x, 1);
    EXPECT_NEAR(symbol.y, aircraft.y, 1);

    // The block's heading of 93 turns the symbol, while the plan itself stays north up.
    ExpectAircraftSymbol(aircraft, 93.0);

    // The aircraft flies north: its symbol moves up and turns, the plan stays.
    Block().latitude = kLatitude + 0.05;
    Block().heading = 0.0f;
    Frames(plan, 1, 7);
    gdi::Point moved;
    ASSERT_TRUE(plan.GetMap().ProjectPoint(kLatitude + 0.05, kLongitude, moved));
    // The longitude is unchanged, so x must be equal to the pixel. A plan that followed the
    // aircraft would have kept y as well.
    EXPECT_EQ(moved.x, aircraft.x);
    EXPECT_LT(moved.y, aircraft.y);
    symbol = AircraftSymbol();
    EXPECT_NEAR(symbol.x, moved.x, 1);
    EXPECT_NEAR(symbol.y, moved.y, 1);
    ExpectAircraftSymbol(moved, 0.0);
}

TEST_F(PlanCentre, at_range_0_the_aircraft_symbol_is_left_out)
{
    Block().range = 0;
    Frames(plan, 2, 7);
    // At range 0 the projection fails and gives (0, 0), so a symbol drawn regardless would sit in
    // the picture's corner.
    EXPECT_EQ(CountIn(colour::Yellow, kWholePicture), 0);
    // The circle and its markers are drawn all the same.
    EXPECT_GT(CountIn(colour::White, {160, 40, 176, 56}), 0);
}

TEST_F(PlanCentre, drawing_the_plan_leaves_the_record_as_it_was)
{
    // Copied after SetUp has published the list, so only what the frames themselves write can
    // differ.
    const auto before = std::make_unique<GenericSimSharedMemory>(*record);
    Frames(plan, 3, 7);
    // The plan is centred on object 7, yet the block must still hold the aircraft's own position
    // and not the waypoint's.
    EXPECT_DOUBLE_EQ(Block().latitude, kLatitude);
    EXPECT_DOUBLE_EQ(Block().longitude, kLongitude);
    EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof(GenericSimSharedMemory)), 0);
}

TEST_F(NdPages, the_nd_unit_sets_up_each_registered_page_through_its_own_initialisation)
{
    NavDisplay nd;
    DisplayHeadInit unit = init;
    ASSERT_TRUE(nd.Initialise(unit));
    auto* vor = dynamic_cast<DisplayVor*>(nd.PageOfMode(NdOutputBlock::kRoseVor));
    auto* ils = dynamic_cast<DisplayIls*>(nd.PageOfMode(NdOutputBlock::kRoseIls));
    auto* arc = dynamic_cast<DisplayArch*>(nd.PageOfMode(NdOutputBlock::kArc));
    auto* nav = dynamic_cast<DisplayNav*>(nd.PageOfMode(NdOutputBlock::kRoseNav));
    auto* plan = dynamic_cast<DisplayPlan*>(nd.PageOfMode(NdOutputBlock::kPlan));
    // A cast gives null when another type of page is registered under the mode, so the test stops
    // here before using the pointers.
    ASSERT_TRUE(vor && ils && arc && nav && plan);
    // These sizes come from the pages' own set-up, the same values as in the layout test, so they
    // show that the unit reached it and not just the base class's part.
    EXPECT_EQ(vor->GetRoseRadius(), 128);
    EXPECT_EQ(ils->GetRoseRadius(), 128);
    EXPECT_EQ(nav->GetRoseRadius(), 128);
    EXPECT_EQ(arc->GetArcRadius(), 252);
    EXPECT_EQ(plan->GetCircleRadius(), 128);
    EXPECT_EQ(plan->GetMarker(0).GetRect().top, 40);
}

TEST_F(NdPages, a_frame_of_any_page_allocates_nothing)
{
    // The navigation data is read before the counting, so the layers switched on below have
    // objects to draw and the reading is not counted.
    LoadShipped();
    DisplayVor vor;
    DisplayIls ils;
    DisplayNav nav;
    DisplayArch arc;
    DisplayPlan plan;
    struct Case
    {
        const char* name;
        StandardHsi& page;
    } cases[] = {{"ROSE VOR", vor}, {"ROSE ILS", ils}, {"ROSE NAV", nav}, {"ARC", arc}, {"PLAN", plan}};
    for (Case& c : cases) {
        c.page.Initialise(init);
        if (&c.page == &vor) {
            RoseVorBlock();
        } else if (&c.page == &ils) {
            RoseIlsBlock();
        } else {
            MapFields();
            Block().showWaypoints = 1;
            Block().showAirports = 1;
            Block().showVorDme = 1;
            Block().showNdb = 1;
        }
        // Two uncounted frames take up what a page prepares when it is first drawn.
        Frames(c.page, 2);
        AllocationCounter::Start();
        // Update is called directly and not through Frames, so the count covers the page alone,
        // without the clearing of the picture.
        c.page.Update(&Block(), 0);
        EXPECT_EQ(AllocationCounter::Stop(), 0) << c.name;
    }
}

} // namespace
