// The TO-waypoint block and the TRU legend, drawn offscreen at the trainer's
// scale and compared with the texts the block should show at its anchors.
#include "NdItemFixture.h"

#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "displays/DisplayToWaypoint.h"
#include "displays/DisplayTru.h"

#include <cstring>

namespace {

namespace colour = DisplayColour;

// 25 % x 12 % at (70 %, 10 %): the box (235, 33) to (319, 73); anchors:
// identifier (235, 33), bearing (289, 33), distance (272, 50), "NM"
// (302, 50), time (268, 65); the true-bearing mark 21 right of and 2 below
// the bearing.
class DisplayToWaypointTest : public NdItemFixture
{
protected:
    void SetUp() override
    {
        NdItemFixture::SetUp();
        block.SetPlacement(At(25, 12, 70, 10));
    }

    static ToWaypointText Text(const char* ident, int bearing, double distance, bool trueBearing = false)
    {
        ToWaypointText t;
        std::strncpy(t.ident, ident, sizeof t.ident - 1);
        std::strncpy(t.timeText, "1234", sizeof t.timeText - 1);
        t.bearing = static_cast<std::uint16_t>(bearing);
        t.distance = distance;
        t.trueBearing = trueBearing ? 1 : 0;
        return t;
    }

    // The block as it should read; a negative distance draws the amber dashes.
    void Expect(const char* ident, const char* bearing, bool trueMark, float distance, bool tenths,
                const char* time = "1234")
    {
        BaseDisplay& e = expectedSurface;
        const gdi::ColorRef black = colour::Black;
        e.FillRect({235, 33, 319, 73}, black);
        e.DrawTextAt(235, 33, ident, black, colour::White, 213);
        e.DrawTextAt(289, 33, bearing, black, colour::Green, 213);
        if (trueMark) {
            e.DrawTextAt(310, 35, "T", black, colour::Cyan, 160);
        }
        if (distance < 0.0f) {
            e.DrawTextAt(272, 50, "----", black, colour::Amber, 213);
        } else {
            NumberRecord n;
            n.x = 272;
            n.y = 50;
            n.value = distance;
            n.status = 0;
            n.background = black;
            n.flags = NumberRecord::kSize213 | (tenths ? NumberRecord::kSmallTenths : 0);
            e.DrawNumberRecord(n);
        }
        e.DrawTextAt(302, 50, "NM", black, colour::Cyan, 160);
        e.DrawTextAt(268, 65, time, black, colour::Green, 213);
    }

    DisplayToWaypoint block;
};

TEST_F(DisplayToWaypointTest, anchors_follow_the_box)
{
    EXPECT_EQ(block.GetRect().left, 235);
    EXPECT_EQ(block.GetRect().bottom, 73);
    EXPECT_EQ(block.GetBearingAnchor().x, 289);
    EXPECT_EQ(block.GetDistanceAnchor().x, 272);
    EXPECT_EQ(block.GetDistanceAnchor().y, 50);
    EXPECT_EQ(block.GetNmAnchor().x, 302);
    EXPECT_EQ(block.GetTimeAnchor().x, 268);
    EXPECT_EQ(block.GetTimeAnchor().y, 65);
    EXPECT_EQ(block.GetTrueMark().x, 310);
    EXPECT_EQ(block.GetTrueMark().y, 35);
}

TEST_F(DisplayToWaypointTest, bearing_and_distance_texts)
{
    struct Case
    {
        int bearing;
        double distanceTenths;
        bool trueBearing;
        const char* bearingText;
        float shown; // an unambiguous float of the value shown; -1: dashes
        bool tenths;
    } const cases[] = {
        // 9.9 NM: 9 with a small 9 (a float of 9.9 itself has the tenths digit 8).
        {360, 99.0, true, "359", 9.96f, true},      {45, 100.0, false, "045", 10.0f, false},
        {0, 5.0, false, "000", 0.56f, true},        {359, 99999.0, false, "359", 9999.0f, false},
        {90, 100000.0, false, "090", -1.0f, false}, {90, 1.0e300, false, "090", -1.0f, false},
        {10, -30.0, false, "010", 0.0f, true},
    };
    for (const Case& c : cases) {
        Clear();
        block.Draw(Text("LFBU", c.bearing, c.distanceTenths, c.trueBearing));
        Expect("LFBU", c.bearingText, c.trueBearing, c.shown, c.tenths);
        EXPECT_EQ(Differences(), 0) << c.distanceTenths;
    }
    // The check can fail: 9.9 NM does not read 9.8.
    Clear();
    block.Draw(Text("LFBU", 360, 99.0, true));
    Expect("LFBU", "359", true, 9.86f, true);
    EXPECT_GT(Differences(), 0);
}

TEST_F(DisplayToWaypointTest, texts_without_terminators_are_cut_at_their_fields)
{
    ToWaypointText t = Text("", 100, 250.0);
    std::memset(t.ident, 'W', sizeof t.ident);
    std::memset(t.timeText, '7', sizeof t.timeText);
    block.Draw(t);
    Expect("WWWWWWWWW", "100", false, 25.0f, false, "7777777");
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(std::strlen(block.GetLast().ident), 9u);
    EXPECT_EQ(std::strlen(block.GetLast().timeText), 7u);
}

class DisplayTruTest : public NdItemFixture
{
};

TEST_F(DisplayTruTest, boxed_cyan_tru_at_the_top_left_corner)
{
    DisplayTru tru;
    // The PFD's place: 7 % x 4 % at (35 %, 78 %), the box (117, 262) to (140, 275).
    tru.SetPlacement(At(7, 4, 35, 78));
    EXPECT_EQ(tru.GetRect().left, 117);
    EXPECT_EQ(tru.GetRect().top, 262);
    tru.Draw();
    TextRecord text;
    text.x = 118;
    text.y = 263;
    text.text = "TRU";
    text.background = colour::Black;
    text.textColour = colour::Cyan;
    text.flags = 20;
    text.lineColour = colour::Cyan;
    expectedSurface.DrawTextRecord(text);
    EXPECT_EQ(Differences(), 0);
    EXPECT_GT(Find(colour::Cyan).count, 40);
    EXPECT_EQ(CountNotBlack(), Find(colour::Cyan).count);
}

} // namespace
