// Turn arcs, holds and hold entries on the moving map, drawn offscreen and
// compared with arcs and lines at the projected points of their geometry.
#include "MapFixture.h"

#include <cstring>

namespace {

namespace colour = DisplayColour;

constexpr double kLatitude = 45.70;
constexpr double kLongitude = 0.20;
constexpr std::uint16_t kRange = 5; // 9258 m over 150 pixels

// The offset counts from the start of the record, and displayBlock begins at byte 96 of it, so 148
// becomes byte 52 of the block; an offset below 96 would write in front of the block. Copying the
// bytes lets a float sit in a byte array at any alignment.
void PutFloat(MapObjectRecord& r, int offset, float v)
{
    std::memcpy(r.displayBlock + (offset - 96), &v, sizeof v);
}

// Two canvases share one frame: the map under test draws on surface, while reference and plain
// arcs and lines build the expected picture on expectedSurface. Differences() then has to be 0, so
// a case checks what is drawn and also that nothing else is.
class MapCurves : public MapFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it makes the map and gives expectedSurface its
        // target and scale. Both frames below must take the same position, heading and range, or
        // the racetrack drawn by reference would be shifted against the map's.
        MapFixture::SetUp();
        Frame(kLatitude, kLongitude, 0.0, kRange);
        reference.SetSymbolSizes(kScale);
        reference.BeginFrame(&expectedSurface, kCx, kCy, kR, kLatitude, kLongitude, 0.0, kRange);
    }
    // Expected points go through the map's own projection, so these cases check which points are
    // joined and in what style, not where a position falls on the screen. A failed projection is
    // reported, but the case goes on.
    gdi::Point At(double latitude, double longitude)
    {
        gdi::Point p;
        EXPECT_TRUE(map->ProjectPoint(latitude, longitude, p));
        return p;
    }
    // The arc of radius r pixels about the projected centre.
    void ExpectArc(double latitude, double longitude, int r, gdi::Point start, gdi::Point end,
                   gdi::ColorRef c)
    {
        const gdi::Point o = At(latitude, longitude);
        expectedSurface.DrawArc({o.x - r, o.y - r, o.x + r, o.y + r}, start, end, 2, c);
    }

    // A racetrack of two half circles of 0.01 degrees of longitude (776 m,
    // 12 pixels) north and south of the map centre.
    static MapObjectRecord Hold(int type, int index)
    {
        MapObjectRecord h{};
        h.typeCode = type;
        h.transferIndex = static_cast<std::uint16_t>(index);
        h.baseLatitude = 45.705f;
        h.baseLongitude = 0.15f;
        // Each row is one turn: one end, the centre and the other end. Latitude comes first in
        // each pair, whereas turnPoints and the hold entry take longitude first. The rows land at
        // offsets 96 to 119 and 120 to 143.
        const float turn[2][6] = {{45.71f, 0.19f, 45.71f, 0.20f, 45.71f, 0.21f},
                                  {45.69f, 0.21f, 45.69f, 0.20f, 45.69f, 0.19f}};
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 6; ++i) {
                PutFloat(h, 96 + 24 * k + 4 * i, turn[k][i]);
            }
        }
        // 776 m at 9258 m per 150 pixels is 12.57, cut to the radius of 12 that the expected arcs
        // use.
        PutFloat(h, 148, 776.0f);
        h.displayBlock[152 - 96] = 'R';
        return h;
    }

    MapCanvas reference; // draws the parts that a case takes as given
};

TEST_F(MapCurves, turn_arc_from_500_m_coloured_by_the_next_and_its_own_type)
{
    // A quarter turn: the start lies 0.0064 degrees of longitude west of the centre and the end
    // 0.0045 degrees of latitude north of it, both about 500 m. The points stay the same in the
    // 499 m case, so it is turnRadius alone that suppresses the arc there.
    MapObjectRecord at{};
    at.turnPoints[0] = 0.20f; // start
    at.turnPoints[1] = 45.695f;
    at.turnPoints[2] = 0.2064f; // centre
    at.turnPoints[3] = 45.695f;
    at.turnPoints[4] = 0.2064f; // end
    at.turnPoints[5] = 45.6995f;
    // The limit of 500 m is inclusive. Types 11 and 18 of the next point turn the arc amber
    // whatever the turn's own type, and a turn of type 36 needs the secondary plan shown as well.
    struct Case
    {
        float radius;
        int type, next;
        std::uint8_t direction;
        bool showSecondary;
        gdi::ColorRef colour; // 0 none
    } const cases[] = {
        {499.0f, 6, 6, 0, false, 0},
        {500.0f, 6, 6, 0, false, colour::Green},
        {500.0f, 6, 6, 1, false, colour::Green},
        {500.0f, 6, 11, 0, false, colour::Amber},
        {500.0f, 36, 36, 0, true, colour::White},
        {500.0f, 36, 18, 0, true, colour::Amber},
        {500.0f, 36, 36, 0, false, 0},
    };
    for (const Case& c : cases) {
        Clear();
        at.turnRadius = c.radius;
        at.typeCode = c.type;
        at.turnSide = c.direction;
        MapObjectRecord next{};
        next.typeCode = c.next;
        map->SetRouteFlags(true, c.showSecondary);
        map->DrawTurn(at, next);
        if (c.colour != 0) {
            const gdi::Point a = At(45.695f, 0.20f), b = At(45.6995f, 0.2064f);
            // 500 m at 9258 m per 150 pixels: 8 pixels.
            ExpectArc(45.695f, 0.2064f, 8, c.direction == 0 ? a : b, c.direction == 0 ? b : a, c.colour);
            // Two blank pictures would also be equal, so the arc's colour has to be found.
            EXPECT_GT(Find(c.colour).count, 0);
        }
        EXPECT_EQ(Differences(), 0) << c.radius << " " << c.type << " " << c.next;
    }
}

TEST_F(MapCurves, hold_turns_and_legs_by_type_and_the_first_turn_left_out_on_request)
{
    // Lateral nav changes the legs of type 1 from dashed to solid but not its arcs. Type 18 has
    // dashed legs even with lateral nav on.
    struct Case
    {
        int type;
        bool skipFirst, lateralNav;
        gdi::ColorRef arcs;
        bool dashedLegs;
        gdi::ColorRef legs;
    } const cases[] = {
        {1, false, true, colour::Green, false, colour::Green},
        {1, false, false, colour::Green, true, colour::Green},
        {1, true, true, colour::Green, false, colour::Green},
        {18, false, true, colour::Amber, true, colour::Amber},
        {38, false, true, colour::White, false, colour::White},
    };
    // The second turn runs the opposite way, so the legs join the a end of one turn to the b end
    // of the other: p0a to p1b at longitude 0.19 and p0b to p1a at 0.21.
    const gdi::Point p0a = At(45.71f, 0.19f), p0b = At(45.71f, 0.21f), p1a = At(45.69f, 0.21f),
                     p1b = At(45.69f, 0.19f);
    for (const Case& c : cases) {
        Clear();
        MapObjectRecord h = Hold(c.type, 2);
        h.displayBlock[153 - 96] = c.skipFirst ? 1 : 0;
        map->SetRouteFlags(c.lateralNav, true);
        const float noEntry[9] = {};
        map->DrawHold(h, 6, noEntry);
        // The request drops only the northern arc; both legs and the southern arc are still
        // expected.
        if (!c.skipFirst) {
            ExpectArc(45.71f, 0.20f, 12, p0b, p0a, c.arcs);
        }
        ExpectArc(45.69f, 0.20f, 12, p1b, p1a, c.arcs);
        for (const DisplayLine& l :
             {DisplayLine{p0a.x, p0a.y, p1b.x, p1b.y}, DisplayLine{p0b.x, p0b.y, p1a.x, p1a.y}}) {
            c.dashedLegs ? expectedSurface.DrawDashedLine(l, 1, c.legs)
                         : expectedSurface.DrawLine(l, 2, c.legs);
        }
        EXPECT_EQ(Differences(), 0) << c.type << " " << c.skipFirst << " " << c.lateralNav;
        EXPECT_EQ(map->GetHoldPoint(0).x, p0a.x); // kept whether drawn or not
        EXPECT_EQ(map->GetHoldPoint(1).x, p0b.x);
    }
}

TEST_F(MapCurves, hold_entry_at_the_to_waypoint_in_the_direct_or_three_point_form)
{
    // P1, P2, P3 and the centre P4 as (longitude, latitude), then the radius.
    const float entry[9] = {0.17f, 45.72f, 0.18f, 45.73f, 0.19f, 45.725f, 0.185f, 45.725f, 500.0f};
    const gdi::Point p0 = At(45.705f, 0.15f), p1 = At(45.72f, 0.17f), p2 = At(45.73f, 0.18f),
                     p3 = At(45.725f, 0.19f);
    map->SetRouteFlags(true, false);
    reference.SetRouteFlags(true, false);
    enum Form
    {
        None,
        Direct,
        ThreePoint
    };
    // The order of the cases matters, since one canvas runs through them all. State 3 repeats the
    // decision before it: Direct after state 6, but None in the last case because state 9 came
    // just before.
    struct Case
    {
        int state, index;
        float p1Latitude;
        Form form;
    } const cases[] =
        {
            {8, 1, 45.72f, None},       {6, 1, 45.72f, Direct},
            {3, 1, 45.72f, Direct}, // 3 keeps the last decision
            {6, 2, 45.72f, None},   // not the TO waypoint
            {7, 1, 45.72f, ThreePoint}, {0, 1, 45.72f, ThreePoint},
            {7, 1, 91.0f, None},        {9, 1, 45.72f, None},
            {3, 1, 45.72f, None},
        };
    for (const Case& c : cases) {
        Clear();
        float data[9];
        std::memcpy(data, entry, sizeof data);
        // A latitude of 91 is no position on the globe. State 7, which gives the three-point form
        // with 45.72, must then draw no entry at all.
        data[1] = c.p1Latitude;
        map->DrawHold(Hold(1, c.index), c.state, data);
        // Index 2 is not the TO waypoint, so the same hold and state give the racetrack without an
        // entry; the entry is then added by hand below.
        reference.DrawHold(Hold(1, 2), c.state, data); // the racetrack alone
        if (c.form == Direct) {
            expectedSurface.DrawLine({p0.x, p0.y, p2.x, p2.y}, 2, colour::Green);
            // Direct form, turn "R": from P3 to P2.
            ExpectArc(45.725f, 0.185f, 8, p3, p2, colour::Green);
        } else if (c.form == ThreePoint) {
            // This form goes through P1 and runs the arc from P2 to P3, while the direct form
            // leaves P1 out and runs it the other way.
            expectedSurface.DrawLine({p0.x, p0.y, p1.x, p1.y}, 2, colour::Green);
            expectedSurface.DrawLine({p1.x, p1.y, p2.x, p2.y}, 2, colour::Green);
            ExpectArc(45.725f, 0.185f, 8, p2, p3, colour::Green);
        }
        EXPECT_EQ(Differences(), 0) << "state " << c.state << " index " << c.index;
    }
}

TEST_F(MapCurves, leg_styles_by_type_and_lateral_nav)
{
    // The line is given in pixels, so no projection takes part.
    const DisplayLine line{40, 60, 280, 200};
    // Green and white legs are solid with lateral nav and dashed without it. Amber and blue ones
    // are dashed even with it on, and white ones need the secondary plan shown.
    struct Case
    {
        int type;
        bool lateralNav, showSecondary;
        int style; // 0 none, 1 solid, 2 dashed
        gdi::ColorRef colour;
    } const cases[] = {
        {6, true, false, 1, colour::Green},
        {6, false, false, 2, colour::Green},
        {40, true, false, 1, colour::Green},
        {9, true, false, 2, colour::Amber},
        {18, false, false, 2, colour::Amber},
        {26, true, false, 2, colour::Blue},
        {36, true, true, 1, colour::White},
        {39, false, true, 2, colour::White},
        {36, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        Clear();
        map->SetRouteFlags(c.lateralNav, c.showSecondary);
        map->DrawLeg(line, c.type);
        if (c.style == 1) {
            expectedSurface.DrawLine(line, 2, c.colour);
        } else if (c.style == 2) {
            expectedSurface.DrawDashedLine(line, 1, c.colour);
        }
        EXPECT_EQ(Differences(), 0) << c.type << " " << c.lateralNav;
    }
}

} // namespace
