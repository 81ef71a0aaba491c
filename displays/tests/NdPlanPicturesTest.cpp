// The ARC and PLAN pages over a scripted flight plan, offered as the FMC
// offers its ND transfer (one record a step, the count, the change counter
// raised for a complete list), compared with their reference pictures after
// two frames each: a SID with turns, T/C, a DISC, a hold, T/D, the ILS
// link to the runway, the alternate and the secondary plan; the same plan
// flown to its hold with the entry; PLAN centred on one of its waypoints.
// And the route's present position through the ND unit in every mode.
#include "NdPageFixture.h"
#include "core/Units.h"

#include "cockpit/NavDisplay.h"
#include "testsupport/DrawingTestEnvironment.h"
#include "displays/DisplayArch.h"
#include "displays/DisplayMap.h"
#include "displays/DisplayNav.h"
#include "displays/DisplayPlan.h"

#include <cmath>
#include <vector>

namespace {

namespace colour = DisplayColour;

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DrawingTestEnvironment);

constexpr double kDegreesPerNmEast = 1.0 / (60.0 * 0.69829); // cos 45.7
constexpr int kBriveId = 5;

struct Nm
{
    double north;
    double east;
};

double LatitudeOf(Nm p)
{
    return NdPageFixture::kLatitude + p.north / 60.0;
}

double LongitudeOf(Nm p)
{
    return NdPageFixture::kLongitude + p.east * kDegreesPerNmEast;
}

void PutFloat(MapObjectRecord& r, int offset, float v)
{
    std::memcpy(r.displayBlock + (offset - 96), &v, sizeof v);
}

// A plan object at a place given in NM north and east of the aircraft,
// without a turn: its legs end and start at its position.
MapObjectRecord At(int id, const char* ident, int type, Nm p)
{
    MapObjectRecord r{};
    r.uniqueId = static_cast<std::uint16_t>(id);
    BoundedCopy(r.ident, ident, sizeof r.ident);
    r.typeCode = type;
    r.latitude = r.baseLatitude = static_cast<float>(LatitudeOf(p));
    r.longitude = r.baseLongitude = static_cast<float>(LongitudeOf(p));
    for (int k = 0; k < 3; ++k) {
        r.turnPoints[2 * k] = r.longitude;
        r.turnPoints[2 * k + 1] = r.latitude;
    }
    return r;
}

MapObjectRecord NoPosition(int id, int type)
{
    MapObjectRecord r{};
    r.uniqueId = static_cast<std::uint16_t>(id);
    r.typeCode = type;
    return r;
}

// A fly-by turn of 2 km: start, centre and end of its arc.
void Turn(MapObjectRecord& r, Nm start, Nm centre, Nm end, std::uint8_t side)
{
    const Nm points[3] = {start, centre, end};
    for (int k = 0; k < 3; ++k) {
        r.turnPoints[2 * k] = static_cast<float>(LongitudeOf(points[k]));
        r.turnPoints[2 * k + 1] = static_cast<float>(LatitudeOf(points[k]));
    }
    r.turnRadius = 2000.0f;
    r.turnSide = side;
}

// The racetrack at CGC: 3 NM legs north to south, 1.6 NM apart, the fix at
// its north-west corner.
MapObjectRecord Hold(int id, Nm fix)
{
    MapObjectRecord h = At(id, "CGC", 1, fix);
    const Nm turns[2][3] = {
        {{fix.north, fix.east}, {fix.north, fix.east + 0.8}, {fix.north, fix.east + 1.6}},
        {{fix.north - 3.0, fix.east + 1.6}, {fix.north - 3.0, fix.east + 0.8}, {fix.north - 3.0, fix.east}}};
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 3; ++i) {
            PutFloat(h, 96 + 24 * k + 8 * i, static_cast<float>(LatitudeOf(turns[k][i])));
            PutFloat(h, 100 + 24 * k + 8 * i, static_cast<float>(LongitudeOf(turns[k][i])));
        }
    }
    PutFloat(h, 148, static_cast<float>(0.8 * Units::kNmLegacy));
    h.displayBlock[152 - 96] = 'R';
    return h;
}

MapObjectRecord Runway(int id, Nm threshold, Nm end)
{
    MapObjectRecord r = At(id, "RW09", 10, threshold);
    const double v[4] = {LongitudeOf(threshold), LatitudeOf(threshold), LongitudeOf(end), LatitudeOf(end)};
    std::memcpy(r.displayBlock, v, sizeof v);
    return r;
}

constexpr Nm kCgc{-2.0, 10.0};

// The approach after the hold: T/D, the ILS intercept, the runway, the end
// of the route, and the alternate from the destination.
void AppendApproach(std::vector<MapObjectRecord>& plan)
{
    plan.push_back(At(9, "(T/D)", 13, {-3.0, 14.0}));
    plan.push_back(At(10, "CI09", 15, {-4.0, 17.0}));
    plan.push_back(Runway(11, {-4.0, 20.0}, {-4.0, 21.5}));
    plan.push_back(NoPosition(12, 7));
    plan.push_back(At(13, "LFBX", 27, {-4.0, 20.7}));
    plan.push_back(At(14, "LFBE", 26, {-10.0, 19.0}));
}

// The SID from behind the aircraft with two turns, T/C, BRIVE, a DISC, the
// hold at CGC, the approach, and a secondary plan from AN303.
std::vector<MapObjectRecord> DeparturePlan()
{
    std::vector<MapObjectRecord> plan;
    plan.push_back(At(1, "AN301", 0, {0.0, -1.0}));
    MapObjectRecord an302 = At(2, "AN302", 0, {0.0, 5.0});
    Turn(an302, {0.0, 4.373}, {1.08, 4.373}, {0.5443, 5.3109}, 0);
    plan.push_back(an302);
    MapObjectRecord an303 = At(3, "AN303", 0, {7.0, 9.0});
    Turn(an303, {6.5998, 8.7713}, {6.0640, 9.7091}, {7.1118, 9.4471}, 1);
    plan.push_back(an303);
    plan.push_back(At(4, "(T/C)", 14, {7.75, 12.0}));
    plan.push_back(At(kBriveId, "BRIVE", 6, {8.5, 15.0}));
    plan.push_back(NoPosition(6, 4));
    plan.push_back(At(7, "CGC", 6, kCgc));
    plan.push_back(Hold(8, kCgc));
    AppendApproach(plan);
    plan.push_back(At(20, "AN303", 35, {7.0, 9.0}));
    plan.push_back(At(21, "SEC01", 36, {10.0, 12.0}));
    plan.push_back(At(22, "SEC02", 37, {11.0, 18.0}));
    return plan;
}

class NdPlanPictures : public NdPageFixture
{
protected:
    void SetUp() override
    {
        NdPageFixture::SetUp();
        McduFmsExchangeArea& f = Fmc();
        f.holdState = 8;
        f.levelOffLatitude = 91.0f;
        f.levelOffLongitude = 181.0f;
        f.levelOffKind = 2;
        f.descentEndLatitude = 91.0f;
        f.descentEndLongitude = 181.0f;
        f.descentMonitorPoint[0] = 181.0f;
        f.descentMonitorPoint[1] = 91.0f;
        f.ilsApproach = 1;
        f.secPageShown[0] = 1;
        f.toWaypoint.uniqueId = 2;
        BoundedCopy(f.toWaypoint.ident, "AN302", sizeof f.toWaypoint.ident);
        f.toWaypoint.fromLegCourse = 90;
        f.toWaypoint.distance = 30;
        BoundedCopy(f.toWaypoint.timeText, "1012", sizeof f.toWaypoint.timeText);
        NdOutputBlock& b = Block();
        b.range = 20;
        b.lateralNav = 1;
    }
    // The plan as the FMC offers it: each record held for two steps.
    void OfferPlan(const std::vector<MapObjectRecord>& plan, DisplayBaseHsi& map)
    {
        Fmc().ndWaypointCount = static_cast<std::uint16_t>(plan.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            Offer(static_cast<int>(i), plan[i], map);
            Offer(static_cast<int>(i), plan[i], map);
        }
        NewList(static_cast<int>(plan.size()), map);
    }
    gdi::Point Projected(DisplayMap& map, Nm p) const
    {
        gdi::Point at;
        EXPECT_TRUE(map.ProjectPoint(LatitudeOf(p), LongitudeOf(p), at));
        return at;
    }
};

TEST_F(NdPlanPictures, arc_with_a_scripted_plan)
{
    DisplayArch page;
    Initialise(page);
    page.SetMapSide(0);
    Block().mode = NdOutputBlock::kArc;
    OfferPlan(DeparturePlan(), page.GetMap());
    for (int i = 0; i < 2; ++i) {
        page.GetMap().SetRouteData(&Block());
        Frames(page, 1);
    }
    CompareWithReference("nd_arc_scripted_plan");
    // BRIVE's green diamond ahead, left of the track: north is left with the heading 093.
    const gdi::Point brive = Projected(page.GetMap(), {8.5, 15.0});
    EXPECT_LT(brive.x, 168);
    EXPECT_LT(brive.y, 303 - 100);
    EXPECT_GT(CountIn(colour::Green, {brive.x - 6, brive.y - 6, brive.x + 7, brive.y + 7}), 0);
    // The secondary plan in white.
    const gdi::Point sec = Projected(page.GetMap(), {11.0, 18.0});
    EXPECT_GT(CountIn(colour::White, {sec.x - 6, sec.y - 6, sec.x + 7, sec.y + 7}), 0);
}

TEST_F(NdPlanPictures, arc_flying_to_the_hold_with_its_entry)
{
    DisplayArch page;
    Initialise(page);
    page.SetMapSide(0);
    Block().mode = NdOutputBlock::kArc;
    Fmc().holdState = 6; // direct entry
    const Nm entry[4] = {{-2.5, 11.6}, {-3.5, 11.6}, {-3.5, 10.0}, {-3.5, 10.8}};
    float points[9];
    for (int i = 0; i < 4; ++i) {
        points[2 * i] = static_cast<float>(LongitudeOf(entry[i]));
        points[2 * i + 1] = static_cast<float>(LatitudeOf(entry[i]));
    }
    points[8] = static_cast<float>(0.8 * Units::kNmLegacy);
    std::memcpy(Fmc().holdEntryPoints, points, sizeof points);
    Fmc().toWaypoint.uniqueId = 8;
    BoundedCopy(Fmc().toWaypoint.ident, "CGC", sizeof Fmc().toWaypoint.ident);
    std::vector<MapObjectRecord> plan = {At(5, "BRIVE", 6, {0.0, -2.0}), Hold(8, kCgc)};
    AppendApproach(plan);
    OfferPlan(plan, page.GetMap());
    for (int i = 0; i < 2; ++i) {
        page.GetMap().SetRouteData(&Block());
        Frames(page, 1);
    }
    CompareWithReference("nd_arc_hold_entry");
    // The entry's straight part from CGC toward the second entry point.
    const gdi::Point fix = Projected(page.GetMap(), kCgc);
    const gdi::Point p2 = Projected(page.GetMap(), entry[1]);
    const gdi::Point middle{(fix.x + p2.x) / 2, (fix.y + p2.y) / 2};
    EXPECT_GT(CountIn(colour::Green, {middle.x - 1, middle.y - 1, middle.x + 2, middle.y + 2}), 0);
}

TEST_F(NdPlanPictures, plan_centred_on_a_waypoint_of_the_plan)
{
    DisplayPlan page;
    Initialise(page);
    page.SetMapSide(0);
    Block().mode = NdOutputBlock::kPlan;
    OfferPlan(DeparturePlan(), page.GetMap());
    for (int i = 0; i < 2; ++i) {
        Frames(page, 1, kBriveId);
    }
    CompareWithReference("nd_plan_centred_on_brive");
    const gdi::Point brive = Projected(page.GetMap(), {8.5, 15.0});
    EXPECT_EQ(brive.x, 168);
    EXPECT_EQ(brive.y, 168);
    // The aircraft south-west of BRIVE, north up.
    const PixelBox aircraft = FindColour(dc, colour::Yellow, {0, 0, kSize, kSize});
    const gdi::Point expected = Projected(page.GetMap(), {0.0, 0.0});
    EXPECT_NEAR((aircraft.left + aircraft.right) / 2, expected.x, 1);
    EXPECT_NEAR((aircraft.top + aircraft.bottom) / 2, expected.y, 1);
    EXPECT_LT(expected.x, 168);
    EXPECT_GT(expected.y, 168);
}

TEST_F(NdPlanPictures, the_route_takes_the_present_position_through_the_nd_unit_in_every_mode)
{
    NavDisplay nd;
    DisplayHeadInit unit = init;
    ASSERT_TRUE(nd.Initialise(unit));
    auto* nav = dynamic_cast<DisplayNav*>(nd.PageOfMode(NdOutputBlock::kRoseNav));
    ASSERT_NE(nav, nullptr);
    const std::vector<MapObjectRecord> first = {At(1, "ALPHA", 6, {-3.0, 0.0}), At(2, "OLDTO", 6, {2.0, 0.0}),
                                                At(3, "OLDNX", 6, {4.0, 0.0})};
    OfferPlan(first, nav->GetMap());
    nd.UpdateRouteMap(&Block());

    // A DIR TO flown in ROSE VOR: the map modes' position bytes hold a
    // pointer record, the present position has its own field.
    for (int mode : {NdOutputBlock::kRoseVor, NdOutputBlock::kRoseIls}) {
        OfferPlan(first, nav->GetMap());
        nd.UpdateRouteMap(&Block());
        Block().mode = mode;
        std::memset(&Block().roseVor, 0x5A, sizeof Block().roseVor);
        Block().presentLatitude = kLatitude + 0.01;
        Block().presentLongitude = kLongitude - 0.05;
        Fmc().dirToUpdate = 1;
        OfferPlan({At(4, "BRAVO", 6, {2.0, 2.0}), At(5, "CHARL", 6, {4.0, 2.0})}, nav->GetMap());
        nd.UpdateRouteMap(&Block());
        const MapObjectRecord& previous = DisplayMap::GetPreviousFrom();
        EXPECT_EQ(previous.uniqueId, 1) << mode;
        EXPECT_FLOAT_EQ(previous.turnPoints[5], static_cast<float>(kLatitude + 0.01)) << mode;
        EXPECT_FLOAT_EQ(previous.turnPoints[4], static_cast<float>(kLongitude - 0.05)) << mode;
        Fmc().dirToUpdate = 0;
    }
}

} // namespace

namespace {

// A waypoint far ahead and right of the track, where its label would run
// under the TO waypoint block: the whole ARC page with it, against the same
// page without it. The header band differs only by the waypoint's diamond.
TEST_F(NdPlanPictures, arc_header_band_stays_clear_of_a_waypoint_label_placed_under_it)
{
    const Nm high{-4.0, 22.0};
    const std::vector<MapObjectRecord> without = {At(1, "AN301", 0, {0.0, -1.0}), At(2, "AN302", 0, {0.0, 5.0})};
    std::vector<MapObjectRecord> with = without;
    with.push_back(At(3, "HIGHW", 0, high));

    ExpectedPicture withoutPicture;
    gdi::Point diamond;
    int s = 0;
    const std::vector<MapObjectRecord>* plans[] = {&without, &with};
    for (const std::vector<MapObjectRecord>* plan : plans) {
        DisplayArch page;
        Initialise(page);
        page.SetMapSide(0);
        Block().mode = NdOutputBlock::kArc;
        OfferPlan(*plan, page.GetMap());
        for (int i = 0; i < 2; ++i) {
            page.GetMap().SetRouteData(&Block());
            Frames(page, 1);
        }
        if (plan == &without) {
            Keep(withoutPicture);
        } else {
            diamond = Projected(page.GetMap(), high);
            s = page.GetMap().GetDiamondSize();
        }
    }
    CompareWithReference("nd_arc_label_under_header");
    // The header band is the top 88 design units: 37 pixels at this scale.
    ASSERT_LT(diamond.y + s, 37) << "the waypoint must lie under the header band";
    ASSERT_GT(diamond.x, 168) << "right of the track, under the TO waypoint block";
    EXPECT_GT(CountIn(colour::White, {200, 0, kSize, 37}), 0) << "the TO waypoint block is drawn";
    int outsideDiamond = 0;
    for (int y = 0; y < 37; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inDiamond = std::abs(x - diamond.x) <= s + 1 && std::abs(y - diamond.y) <= s + 1;
            outsideDiamond += !inDiamond && dc.GetPixel(x, y) != withoutPicture.dc.GetPixel(x, y);
        }
    }
    EXPECT_EQ(outsideDiamond, 0) << "no label pixel of HIGHW in the header band";
    EXPECT_GT(DifferencesIn(withoutPicture, {diamond.x - s - 1, diamond.y - s - 1, diamond.x + s + 2,
                                             diamond.y + s + 2}),
              0)
        << "the diamond itself stays";
}

} // namespace
