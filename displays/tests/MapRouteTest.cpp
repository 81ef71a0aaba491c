// The flight plan on the moving map, drawn offscreen from plans offered as the
// FMC offers them: leg styles and colours, discontinuities and the end of the
// route, the FROM and TO symbols, the runway's pen, the leg just flown and the
// DIR TO leg from the present position of the ND block in every mode, turns,
// pseudo waypoints, the ILS link, the alternate and the secondary plan.
#include "displays/DisplayMap.h"

#include "cockpit/DisplayHeadInit.h"
#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"
#include "core/MathConstants.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace colour = DisplayColour;

constexpr double kScale = 337.0 / 800.0;
constexpr int kCx = 168;
constexpr int kCy = 168;
constexpr int kR = 150;
constexpr double kLatitude = 45.70; // the aircraft and map centre
constexpr double kLongitude = 0.20;
constexpr double kStep = 0.04; // degrees of latitude between plan points, about 36 pixels at 10 NM

MapObjectRecord Point(int id, const char* ident, int type, double latitude, double longitude)
{
    MapObjectRecord r{};
    r.uniqueId = static_cast<std::uint16_t>(id);
    BoundedCopy(r.ident, ident, sizeof r.ident);
    r.typeCode = type;
    r.latitude = static_cast<float>(latitude);
    r.longitude = static_cast<float>(longitude);
    r.baseLatitude = r.latitude;
    r.baseLongitude = r.longitude;
    // No turn: the leg ends and the next one starts at the point.
    for (int k = 0; k < 3; ++k) {
        r.turnPoints[2 * k] = r.longitude;
        r.turnPoints[2 * k + 1] = r.latitude;
    }
    return r;
}

// A point north of the centre, k steps up.
MapObjectRecord North(int id, const char* ident, int type, int k, double east = 0.0)
{
    return Point(id, ident, type, kLatitude + k * kStep, kLongitude + east);
}

void PutRunway(MapObjectRecord& r, double lat1, double lon1, double lat2, double lon2)
{
    const double v[4] = {lon1, lat1, lon2, lat2};
    std::memcpy(r.displayBlock, v, sizeof v);
}

class MapRoute : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        map = std::make_unique<DisplayMap>();
        DisplayBaseHsi::SetRecord(record.get()); // after the map, which clears it
        DisplayHeadInit init;
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        map->Initialise(init);
        map->SetArcLayout();
        map->SetClipRect(0, 0, kSize, kSize);

        fmc().holdState = 8; // no hold entry
        fmc().levelOffLatitude = 91.0f;
        fmc().levelOffLongitude = 181.0f;
        fmc().levelOffKind = 2;
        fmc().descentEndLatitude = 91.0f;
        fmc().descentEndLongitude = 181.0f;
        fmc().descentMonitorPoint[0] = 181.0f;
        fmc().descentMonitorPoint[1] = 91.0f;
        block().mode = NdOutputBlock::kArc;
        block().presentLatitude = kLatitude;
        block().presentLongitude = kLongitude;
        block().lateralNav = 1;
        input.centreX = kCx;
        input.centreY = kCy;
        input.radius = kR;
        input.latitude = kLatitude;
        input.longitude = kLongitude;
        input.heading = 0.0;
        input.mapAvailable = 1;
        input.range = 10;
        input.surface = &surface;
        // Past the first frame's RANGE CHANGE.
        for (int i = 0; i < 15; ++i) {
            Frame();
        }
    }

    McduFmsExchangeArea& fmc() { return record->mcduFms; }
    NdOutputBlock& block() { return record->displayOutputs.nd[0]; }

    // One FMC cycle over the plan as the FMC offers it: each record held for
    // two calls with its slot as the transfer index, then the slot past the
    // end, which transfers nothing; the change counter is raised as the next
    // cycle starts, which publishes the list.
    void Offer(const std::vector<MapObjectRecord>& plan)
    {
        fmc().ndWaypointCount = static_cast<std::uint16_t>(plan.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            fmc().ndWaypoint = plan[i];
            fmc().ndWaypoint.transferIndex = static_cast<std::uint16_t>(i);
            map->Update(record.get());
            map->Update(record.get());
        }
        map->Update(record.get());
        ++fmc().routeChangeCounter;
        map->Update(record.get());
    }

    // A frame as the ND draws it: the route's present position first.
    void Frame()
    {
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        map->SetRouteData(&block());
        map->Draw(input);
    }

    gdi::Point At(double latitude, double longitude) const
    {
        gdi::Point p;
        EXPECT_TRUE(map->ProjectPoint(latitude, longitude, p));
        return p;
    }
    gdi::Point At(const MapObjectRecord& r) const { return At(r.latitude, r.longitude); }

    // Pixels of a colour on the middle 60 % of a segment, and the number of
    // points looked at.
    struct Coverage
    {
        int hits = 0;
        int length = 0;
        double Fraction() const { return length > 0 ? static_cast<double>(hits) / length : 0.0; }
    };
    Coverage Along(gdi::Point a, gdi::Point b, gdi::ColorRef c) const
    {
        Coverage cover;
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (int s = steps / 5; s <= steps - steps / 5; ++s) {
            const double t = steps > 0 ? static_cast<double>(s) / steps : 0.0;
            const int x = static_cast<int>(std::lround(a.x + t * (b.x - a.x)));
            const int y = static_cast<int>(std::lround(a.y + t * (b.y - a.y)));
            ++cover.length;
            // One pixel either side across the segment, none along it, so
            // that a dash's gap stays a gap.
            const bool steep = std::abs(b.y - a.y) >= std::abs(b.x - a.x);
            bool hit = false;
            for (int d = -1; d <= 1 && !hit; ++d) {
                hit = dc.GetPixel(steep ? x + d : x, steep ? y : y + d) == c;
            }
            cover.hits += hit;
        }
        return cover;
    }
    int CountAround(gdi::Point p, int half, gdi::ColorRef c) const
    {
        return FindColour(dc, c, {p.x - half, p.y - half, p.x + half + 1, p.y + half + 1}).count;
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<DisplayMap> map;
    MapInput input;
};

// How a leg is drawn.
enum class Style
{
    None,
    Solid,
    Dashed
};

Style StyleOf(double fraction)
{
    return fraction > 0.95 ? Style::Solid : fraction > 0.3 ? Style::Dashed : Style::None;
}

TEST_F(MapRoute, leg_styles_and_colours_by_type_and_lateral_nav)
{
    struct Case
    {
        int type;
        std::uint8_t lateralNav;
        std::uint8_t showSecondary;
        gdi::ColorRef colour;
        Style style;
    } const cases[] = {
        {6, 1, 0, colour::Green, Style::Solid},   {6, 0, 0, colour::Green, Style::Dashed},
        {0, 1, 0, colour::Green, Style::Solid},   {40, 1, 1, colour::Green, Style::Solid},
        {9, 1, 0, colour::Amber, Style::Dashed},  {9, 0, 0, colour::Amber, Style::Dashed},
        {12, 1, 0, colour::Amber, Style::Dashed}, {26, 1, 0, colour::Cyan, Style::Dashed},
        {36, 1, 1, colour::White, Style::Solid},  {36, 0, 1, colour::White, Style::Dashed},
        {36, 1, 0, colour::White, Style::None},   {1, 1, 0, colour::Green, Style::None},
    };
    for (const Case& c : cases) {
        // The leg into the third point, from the TO waypoint, 1.5 steps long.
        const MapObjectRecord plan[] = {North(1, "FROM", 6, -1), North(2, "TOWPT", 6, 0, -0.06),
                                        North(3, "NEXT", c.type, 2, -0.06)};
        Offer({plan[0], plan[1], plan[2], North(4, "LAST", 6, 3, -0.06)});
        block().lateralNav = c.lateralNav;
        fmc().secPageShown[0] = c.showSecondary;
        Frame();
        const Coverage cover = Along(At(plan[1]), At(plan[2]), c.colour);
        EXPECT_EQ(StyleOf(cover.Fraction()), c.style)
            << "type " << c.type << " lateral nav " << int(c.lateralNav) << ": " << cover.hits << " of "
            << cover.length;
        // Secondary and temporary legs take nothing of the green.
        if (c.colour != colour::Green) {
            EXPECT_EQ(Along(At(plan[1]), At(plan[2]), colour::Green).hits, 0) << c.type;
        }
    }
}

TEST_F(MapRoute, a_disc_breaks_the_plan_and_the_last_point_before_the_end_ends_its_leg_at_its_position)
{
    // BRAVO's turn starts a step south-west of it: its leg ends there when a
    // point with a position follows, at BRAVO itself when the end of the
    // route or a DISC does.
    MapObjectRecord b = North(3, "BRAVO", 6, 2);
    b.turnPoints[0] = static_cast<float>(kLongitude - 0.03);
    b.turnPoints[1] = static_cast<float>(kLatitude + kStep);
    const MapObjectRecord alpha = North(2, "ALPHA", 6, 0);
    const MapObjectRecord delta = North(5, "DELTA", 6, 3, 0.03);
    const MapObjectRecord echo = North(6, "ECHO", 6, 4, 0.03);
    struct Case
    {
        int next;
        bool legToPosition;
    } const cases[] = {{7, true}, {4, true}, {6, false}};
    for (const Case& c : cases) {
        MapObjectRecord next = Point(4, "", c.next, 0.0, 0.0);
        if (c.next == 6) {
            next = North(4, "NXT", 6, 3, -0.03);
        }
        Offer({North(1, "FROM", 6, -1), alpha, b, next, delta, echo, Point(7, "", 7, 0.0, 0.0)});
        Frame();
        const gdi::Point turnStart = At(b.turnPoints[1], b.turnPoints[0]);
        EXPECT_EQ(StyleOf(Along(At(alpha), At(b), colour::Green).Fraction()),
                  c.legToPosition ? Style::Solid : Style::None)
            << c.next;
        EXPECT_EQ(StyleOf(Along(At(alpha), turnStart, colour::Green).Fraction()),
                  c.legToPosition ? Style::None : Style::Solid)
            << c.next;
        if (c.next == 4) {
            // Nothing out of the DISC; the next leg starts at DELTA's own position.
            EXPECT_EQ(Along(At(b), At(delta), colour::Green).hits, 0);
            EXPECT_EQ(StyleOf(Along(At(delta), At(echo), colour::Green).Fraction()), Style::Solid);
        }
    }
}

TEST_F(MapRoute, no_symbol_for_the_from_waypoint_a_white_one_for_the_to_waypoint_green_after_it)
{
    const MapObjectRecord plan[] = {North(1, "FROM", 6, -1, 0.05), North(2, "TOWPT", 6, 1, 0.05),
                                    North(3, "NEXT", 6, 2, -0.05), North(4, "TEMP", 9, 3, 0.05)};
    Offer({plan[0], plan[1], plan[2], plan[3]});
    Frame();
    const int s = map->GetDiamondSize();
    ASSERT_GT(s, 0);
    struct Case
    {
        int index;
        gdi::ColorRef colour; // 0: no diamond
    } const cases[] = {{0, 0}, {1, colour::White}, {2, colour::Green}, {3, colour::Amber}};
    for (const Case& c : cases) {
        const gdi::Point p = At(plan[c.index]);
        // The diamond's left and right corners lie off the legs.
        for (int dx : {-s, s}) {
            const gdi::ColorRef pixel = dc.GetPixel(p.x + dx, p.y);
            if (c.colour == 0) {
                EXPECT_EQ(pixel, colour::Black) << c.index;
            } else {
                EXPECT_EQ(pixel, c.colour) << c.index;
            }
        }
        // The label below right of it, in the symbol's colour.
        const gdi::Rect label{p.x + s, p.y + s, p.x + s + 30, p.y + s + 12};
        const int labelPixels = FindColour(dc, c.colour == 0 ? colour::Green : c.colour, label).count;
        if (c.colour == 0) {
            EXPECT_EQ(FindColour(dc, colour::White, label).count, 0);
        } else {
            EXPECT_GT(labelPixels, 5) << c.index;
        }
    }
}

TEST_F(MapRoute, plan_shows_the_distance_and_the_second_text_under_the_ident_and_the_etp_is_a_circle)
{
    ExpectedPicture expected;
    BaseDisplay expectedSurface;
    expectedSurface.SetTarget(&expected.dc, nullptr);
    expectedSurface.SetScale(kScale);
    const int s = map->GetDiamondSize();
    const int step = surface.GetTextHeight(160, "XXX") + 1;
    struct Case
    {
        int type;
        std::uint16_t metres;
        const char* second;
        const char* lines[2]; // null: no such line
    } const cases[] = {
        {6, 37033, "#12:04", {"20", "12:04"}},
        {6, 37032, "12:04", {"19", "12:04"}},
        {23, 1851, "#", {"0", ""}},
        {23, 65535, "#ABCDEFG", {"35", "ABCDE"}}, // the list keeps 6 of the 7 characters
        {0, 37033, "#12:04", {nullptr, nullptr}},
    };
    map->SetPlanLayout();
    for (const Case& c : cases) {
        MapObjectRecord point = North(3, "NEXT", c.type, 1, 0.1);
        point.cumulativeDistance = c.metres;
        std::memcpy(point.timeText, c.second, std::min(sizeof point.timeText, std::strlen(c.second)));
        Offer({North(1, "FROM", 6, -2), North(2, "TOWPT", 6, -1), point, North(4, "LAST", 6, 3)});
        Frame();
        const gdi::Point p = At(point);
        for (int line = 0; line < 2; ++line) {
            const gdi::Point at{p.x + s, p.y + s + (line + 1) * step};
            const gdi::Rect cell{at.x, at.y, at.x + 40, at.y + step - 1};
            if (c.lines[line] == nullptr) {
                EXPECT_EQ(FindColour(dc, colour::Magenta, cell).count, 0) << c.type;
                continue;
            }
            expectedSurface.FillRect({0, 0, kSize, kSize}, colour::Black);
            expectedSurface.DrawText(at, c.lines[line], colour::Black, colour::Magenta, 160);
            EXPECT_EQ(FindColour(dc, colour::Magenta, cell).count,
                      FindColour(expected.dc, colour::Magenta, cell).count)
                << c.type << " " << c.metres << " line " << line;
            int differing = 0;
            for (int y = cell.top; y < cell.bottom; ++y) {
                for (int x = cell.left; x < cell.right; ++x) {
                    differing += (dc.GetPixel(x, y) == colour::Magenta) !=
                                 (expected.dc.GetPixel(x, y) == colour::Magenta);
                }
            }
            EXPECT_EQ(differing, 0) << c.type << " " << c.metres << " line " << line;
        }
    }

    // The equi-time point: a circle of twice the diamond's size, no diamond.
    const MapObjectRecord etp = North(3, "(ETP)", 29, 1, 0.1);
    Offer({North(1, "FROM", 6, -2), North(2, "TOWPT", 6, -1), etp, North(4, "LAST", 6, 3)});
    Frame();
    const gdi::Point p = At(etp);
    EXPECT_GT(CountAround({p.x, p.y - 2 * s}, 1, colour::Green), 0);
    EXPECT_EQ(dc.GetPixel(p.x - s, p.y), colour::Black);
    EXPECT_GT(
        FindColour(dc, colour::Green, {p.x + 2 * s, p.y + 2 * s, p.x + 2 * s + 30, p.y + 2 * s + 12}).count,
        5);
}

TEST_F(MapRoute, offset_points_are_joined_symbol_to_symbol_by_a_dashed_green_line)
{
    // The symbols of an offset path stand 0.05 degrees east of the points.
    auto offset = [](MapObjectRecord r, std::uint8_t flag) {
        r.baseLongitude += 0.05f;
        r.offsetFlag = flag;
        return r;
    };
    struct Case
    {
        std::uint8_t flags[2]; // of the two points after the TO waypoint
        int lastType;
        bool joined;
    } const cases[] = {{{1, 1}, 6, true}, {{0, 0}, 6, false}, {{1, 1}, 7, false}};
    for (const Case& c : cases) {
        const MapObjectRecord a = offset(North(3, "OFS1", 6, 0), c.flags[0]);
        const MapObjectRecord b = offset(North(4, "OFS2", c.lastType, 2), c.flags[1]);
        Offer({North(1, "FROM", 6, -3), North(2, "TOWPT", 6, -2), a, b, Point(9, "", 7, 0.0, 0.0)});
        Frame();
        const Coverage link =
            Along(At(a.baseLatitude, a.baseLongitude), At(b.baseLatitude, b.baseLongitude), colour::Green);
        EXPECT_EQ(StyleOf(link.Fraction()), c.joined ? Style::Dashed : Style::None)
            << int(c.flags[0]) << " " << c.lastType << ": " << link.hits << " of " << link.length;
    }
}

TEST_F(MapRoute, the_runway_pen_is_80_over_the_range)
{
    struct Width
    {
        std::uint16_t range;
        int pen;
    } const widths[] = {{0, 1}, {10, 8}, {26, 3}, {27, 2}, {40, 2}, {80, 1}, {160, 1}, {320, 1}};
    for (const Width& w : widths) {
        EXPECT_EQ(DisplayMap::RunwayPenWidth(w.range), w.pen) << w.range;
    }
    // An east-west runway of 0.13 degrees (10 km), 0.02 degrees south of the centre.
    MapObjectRecord runway = North(3, "RW27", 10, 0);
    PutRunway(runway, kLatitude - 0.02, kLongitude - 0.065, kLatitude - 0.02, kLongitude + 0.065);
    Offer({North(1, "FROM", 6, -2), North(2, "TOWPT", 6, -1), runway});
    struct Case
    {
        std::uint16_t range;
        int rows; // the grey line's thickness in pixels
    } const cases[] = {{80, 2}, {40, 2}, {20, 6}, {10, 6}};
    for (const Case& c : cases) {
        input.range = c.range;
        Frame();
        const gdi::Point p = At(kLatitude - 0.02, kLongitude);
        const PixelBox grey = FindColour(dc, colour::Grey, {p.x, p.y - 8, p.x + 1, p.y + 8});
        EXPECT_EQ(grey.count, c.rows) << c.range;
        // The ident in green below the runway's west end.
        const gdi::Point west = At(kLatitude - 0.02, kLongitude - 0.065);
        EXPECT_GT(FindColour(dc, colour::Green, {west.x + 5, west.y + 8, west.x + 40, west.y + 20}).count, 5)
            << c.range;
    }
}

TEST_F(MapRoute, the_leg_just_flown_after_a_change_of_from_waypoint)
{
    const MapObjectRecord zulu = North(9, "ZULU", 6, -4, 0.05);
    const MapObjectRecord alpha = North(1, "ALPHA", 6, -2);
    const MapObjectRecord bravo = North(2, "BRAVO", 6, 0, 0.05);
    const MapObjectRecord charlie = North(3, "CHARL", 6, 2);
    Offer({alpha, bravo, charlie});
    Frame();
    // The first FROM waypoint: nothing flown yet, whatever was before it.
    EXPECT_EQ(Along(At(zulu), At(alpha), colour::Green).hits, 0);
    EXPECT_EQ(StyleOf(Along(At(alpha), At(bravo), colour::Green).Fraction()), Style::Solid);
    EXPECT_EQ(DisplayMap::GetCurrentFrom().uniqueId, 1);
    EXPECT_EQ(DisplayMap::GetPreviousFrom().uniqueId, 9999);

    // BRAVO sequenced: the leg from ALPHA's turn end to BRAVO's turn start.
    Offer({bravo, charlie, North(4, "DELTA", 6, 3)});
    block().lateralNav = 0;
    Frame();
    EXPECT_EQ(DisplayMap::GetPreviousFrom().uniqueId, 1);
    EXPECT_EQ(StyleOf(Along(At(alpha), At(bravo), colour::Green).Fraction()), Style::Dashed);
    block().lateralNav = 1;
    // Kept over frames while the FROM waypoint stays.
    Frame();
    EXPECT_EQ(DisplayMap::GetPreviousFrom().uniqueId, 1);
    EXPECT_EQ(StyleOf(Along(At(alpha), At(bravo), colour::Green).Fraction()), Style::Solid);
}

TEST_F(MapRoute, dir_to_draws_the_leg_just_flown_from_the_present_position_also_from_rose_vor)
{
    // The aircraft a step west of the centre; the FROM waypoint flown from
    // ALPHA had a turn of 2 km.
    const double aircraftLongitude = kLongitude - 0.06;
    MapObjectRecord alpha = North(1, "ALPHA", 6, -3);
    alpha.turnRadius = 2000.0f;
    const MapObjectRecord bravo = North(2, "BRAVO", 6, 2, 0.03);
    Offer({alpha, North(7, "OLDTO", 6, 1), North(8, "OLDNX", 6, 2)});
    Frame();

    // The DIR TO is done while the ND shows ROSE VOR: the map modes'
    // position bytes hold the ROSE VOR pointer record, the present position
    // lies in its own field.
    block().mode = NdOutputBlock::kRoseVor;
    block().latitude = -33.0;
    block().longitude = 151.0;
    block().presentLatitude = kLatitude;
    block().presentLongitude = aircraftLongitude;
    fmc().dirToUpdate = 1;
    Offer({bravo, North(3, "CHARL", 6, 3, 0.03), North(4, "DELTA", 6, 4, 0.03)});
    map->SetRouteData(&block());
    const MapObjectRecord& previous = DisplayMap::GetPreviousFrom();
    EXPECT_EQ(previous.uniqueId, 1);
    EXPECT_FLOAT_EQ(previous.turnPoints[5], static_cast<float>(kLatitude));
    EXPECT_FLOAT_EQ(previous.turnPoints[4], static_cast<float>(aircraftLongitude));
    EXPECT_EQ(previous.turnRadius, 0.0f); // so no turn arc at the waypoint flown from
    EXPECT_FLOAT_EQ(DisplayMap::GetCurrentFrom().latitude, static_cast<float>(kLatitude));

    // Back on ARC, the green leg from the aircraft to BRAVO.
    block().mode = NdOutputBlock::kArc;
    Frame();
    const gdi::Point aircraft = At(kLatitude, aircraftLongitude);
    EXPECT_EQ(StyleOf(Along(aircraft, At(bravo), colour::Green).Fraction()), Style::Solid);

    // The flag held: the leg still starts at the aircraft, which has moved on.
    block().presentLatitude = kLatitude + 0.01;
    Frame();
    EXPECT_EQ(StyleOf(Along(At(kLatitude + 0.01, aircraftLongitude), At(bravo), colour::Green).Fraction()),
              Style::Solid);
    // Once the flag drops the leg stays where the flag left it.
    fmc().dirToUpdate = 0;
    block().presentLatitude = kLatitude + 0.03;
    Frame();
    EXPECT_EQ(StyleOf(Along(At(kLatitude + 0.01, aircraftLongitude), At(bravo), colour::Green).Fraction()),
              Style::Solid);
}

TEST_F(MapRoute, turn_arcs_only_without_a_hold_entry_and_amber_before_a_temporary_point)
{
    // BRAVO turns left through 90 degrees on a 2 km circle centred west of
    // it, away from its label.
    MapObjectRecord bravo = North(3, "BRAVO", 6, 0);
    const double dLon = 2000.0 / (111320.0 * std::cos(kLatitude * MathConstants::kDegToRad));
    const double dLat = 2000.0 / 111320.0;
    bravo.turnRadius = 2000.0f;
    bravo.turnPoints[0] = static_cast<float>(kLongitude); // start: south of the centre's latitude
    bravo.turnPoints[1] = static_cast<float>(kLatitude - dLat);
    bravo.turnPoints[2] = static_cast<float>(kLongitude - dLon); // centre
    bravo.turnPoints[3] = static_cast<float>(kLatitude - dLat);
    bravo.turnPoints[4] = static_cast<float>(kLongitude - dLon); // end
    bravo.turnPoints[5] = static_cast<float>(kLatitude);
    bravo.turnSide = 0;
    struct Case
    {
        int cueCode;
        int nextType;
        gdi::ColorRef colour; // 0: no arc
    } const cases[] = {{8, 6, colour::Green}, {8, 9, colour::Amber}, {6, 6, 0}, {9, 6, 0}};
    // The arc's middle, 45 degrees round from the start.
    const double m = 1.0 - std::sqrt(0.5);
    const gdi::Point middle = At(kLatitude - dLat * m, kLongitude - dLon * m);
    for (const Case& c : cases) {
        fmc().holdState = c.cueCode;
        Offer({North(1, "FROM", 6, -3), North(2, "ALPHA", 6, -2), bravo,
               North(4, "NEXT", c.nextType, 0, -0.1), North(5, "LAST", 6, 1, -0.1)});
        Frame();
        if (c.colour == 0) {
            EXPECT_EQ(CountAround(middle, 2, colour::Green) + CountAround(middle, 2, colour::Amber), 0)
                << c.cueCode;
        } else {
            EXPECT_GT(CountAround(middle, 2, c.colour), 0) << c.cueCode << " " << c.nextType;
        }
    }
}

TEST_F(MapRoute, pseudo_waypoints_draw_their_arrows_and_marks_in_their_colours)
{
    const int s18 = static_cast<int>(18 * kScale);
    struct Case
    {
        int type;
        std::uint8_t flag; // TOD flag, step byte, FCU lamp or approach type by the case
        int index;
        gdi::ColorRef colour; // 0: nothing
        int probe;            // 0 descent arrow, 1 climb arrow, 2 filled circle, 3 D circle
    } const cases[] = {
        {13, 0, 2, colour::Magenta, 0},
        {13, 1, 2, colour::White, 0},
        {14, 0, 2, colour::Magenta, 1},
        {16, 0, 2, colour::White, 1},
        {16, 1, 2, colour::Blue, 1},
        {17, 0, 2, colour::White, 0},
        {17, 1, 2, colour::Blue, 0},
        {21, 0, 2, colour::Magenta, 2},
        {25, 0, 2, colour::Magenta, 2},
        {21, 0, 0, 0, 2},
        {33, 0, 2, colour::White, 3},
        {33, 1, 2, colour::Magenta, 3},
        {33, 0, 0, 0, 3},
        {15, 0, 2, colour::Blue, 0},
        {15, 1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        // The pseudo waypoint sits in a gap between two points 0.1 degrees east.
        const MapObjectRecord before = North(3, "PREV", 6, 0, 0.1);
        MapObjectRecord pseudo = North(4, "(T/D)", c.type, 0);
        pseudo.turnSide = c.type == 16 || c.type == 17 ? c.flag : 0;
        fmc().displayPoint1Flag = c.type == 13 ? c.flag : 0;
        block().fcuLamp = c.type == 33 ? c.flag : 0;
        fmc().ilsApproach = c.type == 15 ? c.flag : 0;
        std::vector<MapObjectRecord> plan = {North(1, "FROM", 6, -2, 0.1), North(2, "TOWPT", 6, -1, 0.1),
                                             before, pseudo};
        if (c.index == 0) {
            plan = {pseudo, North(2, "TOWPT", 6, -1, 0.1), before};
        }
        Offer(plan);
        Frame();
        const gdi::Point p = At(pseudo);
        gdi::Point probe = p;
        if (c.probe == 0) {
            probe = {p.x + 10, p.y}; // the arrow's level part
        } else if (c.probe == 1) {
            probe = {p.x + map->ScaleLength(30) + map->ScaleLength(10), p.y - map->ScaleLength(25)};
        } else if (c.probe == 3) {
            // About the previous point's turn start.
            const gdi::Point fix = At(before);
            probe = {fix.x, fix.y - s18};
        }
        const gdi::ColorRef pen = c.colour == colour::Blue ? colour::Cyan : c.colour;
        if (c.colour == 0) {
            for (gdi::ColorRef any : {colour::Magenta, colour::White, colour::Cyan}) {
                EXPECT_EQ(CountAround(probe, 1, any), 0) << c.type << " flag " << int(c.flag);
            }
        } else {
            EXPECT_GT(CountAround(probe, 1, pen), 0) << c.type << " flag " << int(c.flag);
        }
    }
}

TEST_F(MapRoute, the_secondary_plan_on_request_and_its_points_equal_to_active_ones_drawn_once)
{
    const MapObjectRecord from = North(1, "FROM", 6, -2);
    const MapObjectRecord to = North(2, "TOWPT", 6, -1);
    const MapObjectRecord shared = North(3, "SHARE", 6, 1);
    // The secondary plan: its first point, a copy of SHARE 0.01 degrees off, its own point, its last.
    MapObjectRecord first = North(11, "TOWPT", 35, -1);
    MapObjectRecord copy = North(12, "SH ARE", 36, 1, 0.01);
    const MapObjectRecord own = North(13, "OWN", 36, 2, 0.08);
    const MapObjectRecord last = North(14, "LAST", 37, 3, 0.08);
    Offer({from, to, shared, first, copy, own, last});
    const int s = map->GetDiamondSize();
    for (std::uint8_t shown : {0, 1}) {
        fmc().secPageShown[0] = shown;
        Frame();
        const gdi::Point pOwn = At(own);
        const gdi::Point pLast = At(last);
        const gdi::Point pCopy = At(copy.baseLatitude, copy.baseLongitude);
        EXPECT_EQ(dc.GetPixel(pOwn.x - s, pOwn.y), shown ? colour::White : colour::Black);
        EXPECT_EQ(dc.GetPixel(pLast.x - s, pLast.y), colour::White) << "the last point, always";
        EXPECT_EQ(StyleOf(Along(pCopy, pOwn, colour::White).Fraction()), shown ? Style::Solid : Style::None);
        // The copy of SHARE: no white diamond, no white leg into it; the leg
        // out of it is OWN's.
        EXPECT_NE(dc.GetPixel(pCopy.x + s, pCopy.y), colour::White);
        EXPECT_EQ(Along(At(first), pCopy, colour::White).hits, 0);
    }
}

TEST_F(MapRoute, ils_link_and_alternate_route)
{
    const MapObjectRecord intercept = North(3, "CI27", 15, 0, -0.06);
    MapObjectRecord runway = North(4, "RW27", 10, 0, 0.06);
    PutRunway(runway, kLatitude, kLongitude + 0.06, kLatitude, kLongitude + 0.1);
    const MapObjectRecord origin = North(6, "LFBD", 27, 1, 0.06);
    const MapObjectRecord alternate = North(7, "LFBO", 26, 3, 0.06);
    fmc().ilsApproach = 1;
    Offer({North(1, "FROM", 6, -2, -0.06), North(2, "TOWPT", 6, -1, -0.06), intercept, runway,
           Point(5, "", 7, 0.0, 0.0), origin, alternate});
    Frame();
    EXPECT_EQ(StyleOf(Along(At(intercept), At(runway), colour::Green).Fraction()), Style::Solid);
    // The alternate: a cyan dashed leg and a cyan diamond over the green one.
    EXPECT_EQ(StyleOf(Along(At(origin), At(alternate), colour::Cyan).Fraction()), Style::Dashed);
    const int s = map->GetDiamondSize();
    const gdi::Point p = At(alternate);
    EXPECT_EQ(dc.GetPixel(p.x - s, p.y), colour::Cyan);
    EXPECT_GT(FindColour(dc, colour::Cyan, {p.x + s, p.y + s, p.x + s + 30, p.y + s + 12}).count, 5);
}

TEST_F(MapRoute, texts_without_terminators_and_a_plan_that_cannot_be_drawn)
{
    // Idents filling their fields, the count at its limit, positions that are
    // no numbers or lie beyond any map, and positions that do not project at
    // range 0: drawn or passed over, never read beyond.
    std::vector<MapObjectRecord> plan;
    for (int i = 0; i < DisplayBaseHsi::kListSize; ++i) {
        MapObjectRecord r = North(100 + i, "", i % 41, (i % 7) - 3, 0.01 * (i % 5));
        std::memset(r.ident, 'W', sizeof r.ident);
        std::memset(r.timeText, '#', sizeof r.timeText);
        if (i % 11 == 5) {
            // What a peer program may leave: no numbers, or numbers beyond any map.
            const float bad = i % 2 ? std::nanf("") : 1.0e30f;
            r.latitude = r.baseLatitude = bad;
            r.turnPoints[i % 6] = bad;
            r.turnRadius = bad;
            PutRunway(r, bad, bad, -bad, bad);
        }
        plan.push_back(r);
    }
    Offer(plan);
    fmc().ndWaypointCount = 300;
    fmc().secPageShown[0] = 1;
    Frame();
    EXPECT_GT(Find(colour::Green).count, 0);
    input.range = 0;
    Frame();
    map->SetPlanLayout();
    input.range = 10;
    Frame();
}

// The FMC's side of the ND transfer: each record held for two calls with its
// slot as the transfer index, the slot past the end transferring nothing,
// the count at every call, the change counter raised as each cycle starts.
struct ScriptedTransfer
{
    void Call(McduFmsExchangeArea& fmc)
    {
        const int total = static_cast<int>(plan.size());
        bool entered = calls++ == 0;
        if (hold < 1) {
            ++hold;
        } else {
            hold = 0;
            entered = true;
            if (++index > total) {
                index = 0;
            }
        }
        if (index == 0 && entered) {
            ++fmc.routeChangeCounter;
        }
        fmc.ndWaypointCount = static_cast<std::uint16_t>(total);
        if (index < total) {
            fmc.ndWaypoint = plan[static_cast<std::size_t>(index)];
            fmc.ndWaypoint.transferIndex = static_cast<std::uint16_t>(index);
        }
    }

    std::vector<MapObjectRecord> plan;
    int index = 0;
    int hold = 0;
    int calls = 0;
};

// A point x NM east and y NM north of the centre.
MapObjectRecord Grid(int id, const char* ident, int type, double x, double y)
{
    const double lat = kLatitude + y / 60.0;
    return Point(id, ident, type, lat,
                 kLongitude + x / (60.0 * std::cos(kLatitude * MathConstants::kDegToRad)));
}

void PutFloat(MapObjectRecord& r, int offset, float v)
{
    std::memcpy(r.displayBlock + (offset - 96), &v, sizeof v);
}

// A departure from runway 10 turning east onto a SID with its top of
// climb, a DISC, a hold, the descent with its deceleration point, the ILS
// intercept and the destination runway, the alternate LFBD, and a secondary
// plan of three points to LFBG, the first equal to the TO waypoint.
std::vector<MapObjectRecord> ScriptedPlan()
{
    auto runway = [](MapObjectRecord r, const MapObjectRecord& a, const MapObjectRecord& b) {
        PutRunway(r, a.latitude, a.longitude, b.latitude, b.longitude);
        return r;
    };
    MapObjectRecord from =
        runway(Grid(1, "RW01", 8, 0, -4.5), Grid(0, "", 0, 0, -6), Grid(0, "", 0, 0, -4.5));
    MapObjectRecord to = Grid(2, "D280", 0, 0, 2);
    const MapObjectRecord start = Grid(0, "", 0, 0, 0.5);
    const MapObjectRecord centre = Grid(0, "", 0, 1.5, 0.5);
    const MapObjectRecord end = Grid(0, "", 0, 1.5, 2);
    const MapObjectRecord* turn[3] = {&start, &centre, &end};
    for (int k = 0; k < 3; ++k) {
        to.turnPoints[2 * k] = turn[k]->longitude;
        to.turnPoints[2 * k + 1] = turn[k]->latitude;
    }
    to.turnRadius = 1.5f * static_cast<float>(Units::kNm);
    to.turnSide = 1;
    MapObjectRecord hold = Grid(6, "DEF", 1, 10, 6);
    const MapObjectRecord holdPoints[6] = {Grid(0, "", 0, 10, 6), Grid(0, "", 0, 10, 5),
                                           Grid(0, "", 0, 10, 4), Grid(0, "", 0, 7, 4),
                                           Grid(0, "", 0, 7, 5),  Grid(0, "", 0, 7, 6)};
    for (int k = 0; k < 6; ++k) {
        PutFloat(hold, 96 + 8 * k, holdPoints[k].latitude);
        PutFloat(hold, 100 + 8 * k, holdPoints[k].longitude);
    }
    PutFloat(hold, 148, static_cast<float>(Units::kNm));
    hold.displayBlock[152 - 96] = 'R';
    const MapObjectRecord destination =
        runway(Grid(10, "RW28", 10, 6, 14), Grid(0, "", 0, 6, 14), Grid(0, "", 0, 3.5, 14));
    return {from,
            to,
            Grid(3, "(T/C)", 14, 4, 2),
            Grid(4, "ABC", 0, 7, 2),
            Point(5, "", 4, 0.0, 0.0),
            Grid(6, "DEF", 6, 10, 6),
            hold,
            Grid(8, "(T/D)", 13, 11, 9),
            Grid(9, "(DECEL)", 21, 12, 11),
            Grid(10, "CI28", 15, 12, 14),
            destination,
            Point(12, "", 7, 0.0, 0.0),
            Grid(13, "LFBU", 27, 5, 15),
            Grid(14, "LFBD", 26, -10, 14),
            Grid(15, "D280", 35, 0, 2),
            Grid(16, "SECPT", 36, -6, 4),
            Grid(17, "LFBG", 37, -10, -2)};
}

TEST_F(MapRoute, a_plan_offered_as_the_fmc_offers_it_is_drawn_once_its_first_cycle_is_published)
{
    ScriptedTransfer fmcTransfer;
    fmcTransfer.plan = ScriptedPlan();
    const int total = static_cast<int>(fmcTransfer.plan.size());
    fmc().ilsApproach = 1;
    fmc().secPageShown[0] = 1;
    BoundedCopy(fmc().toWaypoint.ident, "D280", sizeof fmc().toWaypoint.ident);
    fmc().toWaypoint.distance = 65;
    BoundedCopy(fmc().toWaypoint.timeText, "1204", sizeof fmc().toWaypoint.timeText);
    input.range = 20;
    // One FMC call every second model step, a frame at every step.
    auto frames = [&](int n) {
        for (int f = 0; f < n; ++f) {
            fmcTransfer.Call(fmc());
            Frame();
            Frame();
        }
    };
    // The first cycle collects the records; nothing is shown before it ends.
    frames(2 * total + 1);
    EXPECT_EQ(Find(colour::Grey).count, 0);
    EXPECT_EQ(Find(colour::Magenta).count, 0);
    frames(1);
    ASSERT_EQ(DisplayBaseHsi::GetObjectCount(), total);
    MapObjectRecord last{};
    ASSERT_TRUE(DisplayBaseHsi::GetObjectAt(total - 1, last));
    EXPECT_EQ(std::string(last.ident), "LFBG");

    // The turn at D280 from its start west of its centre to its end north of
    // it, 20 degrees round (its middle lies under D280's label).
    const double a = 20.0 * MathConstants::kDegToRad;
    const MapObjectRecord onArc = Grid(0, "", 0, 1.5 - 1.5 * std::cos(a), 0.5 + 1.5 * std::sin(a));
    EXPECT_GT(CountAround(At(onArc), 1, colour::Green), 0);
    // The top of climb's arrow and the top of descent's, magenta.
    const gdi::Point toc = At(fmcTransfer.plan[2]);
    EXPECT_EQ(dc.GetPixel(toc.x + map->ScaleLength(30) + map->ScaleLength(10), toc.y - map->ScaleLength(25)),
              colour::Magenta);
    const gdi::Point tod = At(fmcTransfer.plan[7]);
    EXPECT_EQ(dc.GetPixel(tod.x + 10, tod.y), colour::Magenta);
    // The runways at 80 / 20 = 4: the thick grey pen.
    const gdi::Point rw = At(Grid(0, "", 0, 4.75, 14));
    EXPECT_EQ(FindColour(dc, colour::Grey, {rw.x, rw.y - 8, rw.x + 1, rw.y + 8}).count, 6);
    // The ILS link from CI28 to the runway, the secondary leg to SECPT.
    EXPECT_EQ(StyleOf(Along(At(fmcTransfer.plan[9]), At(fmcTransfer.plan[10]), colour::Green).Fraction()),
              Style::Solid);
    // (the quarter next to D280: SECPT's label covers the rest)
    const gdi::Point d280 = At(fmcTransfer.plan[1]);
    const gdi::Point secpt = At(fmcTransfer.plan[15]);
    const Coverage secondary =
        Along(d280, {(3 * d280.x + secpt.x) / 4, (3 * d280.y + secpt.y) / 4}, colour::White);
    EXPECT_EQ(StyleOf(secondary.Fraction()), Style::Solid) << secondary.hits << " of " << secondary.length;
    ExpectMatchesReferenceFile(bitmap, dc, ZZ_SOURCE_DIR "/displays/tests/reference/route_scripted_plan.png",
                               ZZ_BINARY_DIR "/test-output/displays");

    // A frame of the whole plan, DIR TO and PLAN texts included, allocates nothing.
    fmc().dirToUpdate = 1;
    map->SetPlanLayout();
    AllocationCounter::Start();
    Frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

} // namespace

TEST_F(MapRoute, a_waypoint_label_reaching_into_the_header_band_is_left_out_but_its_diamond_stays)
{
    const MapObjectRecord plan[] = {North(1, "FROM", 6, -1), North(2, "TOWPT", 6, 1), North(3, "NEXT", 6, 3),
                                    North(4, "HIGH", 6, 4)};
    Offer({plan[0], plan[1], plan[2], plan[3]});
    Frame();
    const int s = map->GetDiamondSize();
    // The header band is the top 88 design units: 37 pixels at this scale.
    const gdi::Point next = At(plan[2]);
    const gdi::Point high = At(plan[3]);
    ASSERT_GT(next.y + s, 37);
    ASSERT_LT(high.y + s, 37);
    for (gdi::Point p : {next, high}) {
        EXPECT_EQ(dc.GetPixel(p.x + s, p.y), colour::Green) << p.y << ": the diamond";
    }
    const auto LabelPixels = [&](gdi::Point p) {
        return FindColour(dc, colour::Green, {p.x + s + 1, p.y + s, p.x + s + 30, p.y + s + 12}).count;
    };
    EXPECT_GT(LabelPixels(next), 5);
    EXPECT_EQ(LabelPixels(high), 0);
}
