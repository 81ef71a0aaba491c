// The moving map's option layers, label table and point objects on an
// offscreen surface: the 101-symbol cut, the alphabetical draw list, airport
// stars, constraint texts with their markers, the tuned navaids, the FIX
// INFO references and the FMC's cue objects.
#include "MapFixture.h"

#include "navdata/tests/TestFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

namespace colour = DisplayColour;

constexpr double kLatitude = 45.70;
constexpr double kLongitude = 0.20;
// 0.16 degrees of latitude is 9.6 NM, which at 10 NM over 150 pixels is about 144 pixels up: still
// inside the map circle, but at a y of about 24, within the header band.
constexpr double kHighOffset = 0.16;

// The fix, navaid and airport tables outlive the manager objects that read them: the helpers load
// through local managers, and the map still finds the data afterwards. They are therefore emptied
// before and after each test, or one test's symbols would turn up in the next.
class MapObjects : public MapFixture
{
protected:
    void SetUp() override
    {
        Unload();
        MapFixture::SetUp();
        Frame(kLatitude, kLongitude, 0.0, 10);
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
        CAirportManager::UnloadForTest();
    }

    // n fixes inside the 10 NM window, north to south, six to a first
    // letter from "A", and one whose ident begins with a digit.
    void LoadFixes(int n)
    {
        // Each letter takes six idents, for example i = 96 gives 'A' + 16 and so Q096. The letters
        // last up to i = 155; beyond that the first character would pass Z. Rows step 0.001
        // degrees south and cycle through ten columns 0.01 degrees apart.
        std::string lines = "ident|latitude|longitude\n";
        char line[64];
        std::snprintf(line, sizeof line, "9ZZ|%.6f|%.6f\n", kLatitude + 0.15, kLongitude);
        lines += line;
        for (int i = 0; i < n; ++i) {
            std::snprintf(line, sizeof line, "%c%03d|%.6f|%.6f\n", 'A' + i / 6, i,
                          kLatitude + 0.1 - i * 0.001, kLongitude + (i % 10) * 0.01);
            lines += line;
        }
        CFixManager fixes;
        // The assertion ends only this helper when the read fails, not the test that called it.
        ASSERT_TRUE(fixes.ReadFixDataBase(folder.Write("pssfix.dat", lines).c_str()));
    }
    void LoadShipped()
    {
        // The airport reader takes the path of a file, the navaid reader that of a folder.
        const std::string dir = std::string(ZZ_DATA_DIR) + "/NavData";
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((dir + "/PSSAPT.dat").c_str()));
        CNavAidManager navaids;
        ASSERT_TRUE(navaids.ReadDataBase(dir.c_str()));
    }
    gdi::Point At(double latitude, double longitude)
    {
        gdi::Point p;
        EXPECT_TRUE(map->ProjectPoint(latitude, longitude, p));
        return p;
    }
    // The symbol sizes at the trainer's scale 0.42: pen 1, star 4 and 2,
    // triangle 2, VOR cross 3 and circle 2; S(5) = 2, S(8) = 3.
    void ExpectVor(gdi::Point p, gdi::ColorRef c)
    {
        expectedSurface.DrawLine({p.x, p.y - 3, p.x, p.y + 3}, 1, c);
        expectedSurface.DrawLine({p.x - 3, p.y, p.x + 3, p.y}, 1, c);
        expectedSurface.DrawDisc(p.x, p.y, 2, 1, c);
    }
    // The point is the middle of the triangle's height: the apex stands 2 pixels above it and the
    // base 2 below.
    void ExpectTriangle(gdi::Point p, gdi::ColorRef c)
    {
        expectedSurface.DrawLine({p.x, p.y - 2, p.x + 2, p.y + 2}, 1, c);
        expectedSurface.DrawLine({p.x, p.y - 2, p.x - 2, p.y + 2}, 1, c);
        expectedSurface.DrawLine({p.x - 2, p.y + 2, p.x + 2, p.y + 2}, 1, c);
    }

    TestFolder folder;
};

TEST_F(MapObjects, a_layer_is_cut_at_101_symbols_by_first_letter_and_the_cut_is_flagged)
{
    // The flag means that the limit was reached, not that something was left out: 101 fixes are
    // all drawn and still flagged, while 100 are not flagged.
    struct Case
    {
        int fixes;
        int drawn;
        bool flagged;
    } const cases[] = {{150, 101, true}, {101, 101, true}, {100, 100, false}};
    for (const Case& c : cases) {
        Unload();
        LoadFixes(c.fixes);
        // A new canvas for each case keeps the draw count and the limit flag of the case before
        // out of the result.
        map = std::make_unique<MapCanvas>();
        map->SetSymbolSizes(kScale);
        Frame(kLatitude, kLongitude, 0.0, 10);
        const int entries = map->CollectLayer(MapCanvas::Layer::Waypoints);
        // The ident that begins with a digit is collected too, hence one entry more than the
        // fixes. It is passed over only when the labels are drawn, so it takes none of the 101
        // places.
        ASSERT_EQ(entries, c.fixes + 1) << c.fixes;
        map->DrawLabels(entries, MapCanvas::Layer::Waypoints);
        EXPECT_EQ(map->GetDrawCount(), c.drawn) << c.fixes;
        EXPECT_EQ(map->IsLayerLimitReached(), c.flagged) << c.fixes;
        int drawnQ = 0;
        for (int i = 0; i < entries; ++i) {
            const MapLabel& label = map->GetLabel(i);
            if (label.sortKey == '9') {
                EXPECT_EQ(label.drawn, 0) << "a digit is never drawn";
            } else if (c.fixes == 150) {
                // A to P (96) and five of the six Q entries, in table order.
                if (label.sortKey < 'Q') {
                    EXPECT_EQ(label.drawn, 1) << label.ident;
                } else if (label.sortKey > 'Q') {
                    EXPECT_EQ(label.drawn, 0) << label.ident;
                }
                // The five drawn Q entries are counted here, and the fixed indices below check
                // that they are the first in the table.
                drawnQ += label.sortKey == 'Q' && label.drawn;
            } else {
                EXPECT_EQ(label.drawn, 1) << label.ident;
            }
        }
        if (c.fixes == 150) {
            EXPECT_EQ(drawnQ, 5);
            // 9ZZ is the first line of the file and takes entry 0, so fix i is at entry i + 1.
            EXPECT_EQ(map->GetLabel(97).drawn, 1);  // Q096, the first Q
            EXPECT_EQ(map->GetLabel(102).drawn, 0); // Q101, the sixth
        }
    }
}

TEST_F(MapObjects, a_waypoint_is_a_magenta_triangle_with_its_ident_below_right)
{
    // This also loads 9ZZ, which lies inside the window; the equal pictures show that it leaves no
    // mark.
    LoadFixes(1);
    map->DrawWaypoints();
    const gdi::Point p = At(kLatitude + 0.1, kLongitude); // doubles in the fix table
    expectedSurface.DrawText({p.x + 2, p.y + 3}, "A000", colour::Black, colour::Magenta, 160);
    ExpectTriangle(p, colour::Magenta);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(MapObjects, an_airport_star_and_its_ident_share_the_point_offset_from_the_airport)
{
    LoadShipped();
    Frame(45.69, -0.05, 0.0, 20); // both some 11 NM away
    map->DrawAirports();
    const gdi::Point lfbu = At(45.729515, 0.218672);
    const gdi::Point lfbg = At(45.658591, -0.311559);
    for (gdi::Point p : {lfbu, lfbg}) {
        // The star is centred on the label point. The airport itself is then 2 left of and 3 above
        // the centre, one pixel above the tip of a diagonal arm, and stays black; a star centred
        // on the airport would light it.
        const int x = p.x + 2, y = p.y + 3;
        // The star's arms reach 4 left of and above the label point, where no text is.
        EXPECT_EQ(Pixel(x - 4, y), colour::Magenta) << x;
        EXPECT_EQ(Pixel(x, y - 4), colour::Magenta) << x;
        EXPECT_EQ(Pixel(x - 2, y - 2), colour::Magenta) << x;
        EXPECT_EQ(Pixel(p.x, p.y), colour::Black) << "nothing at the airport itself";
    }
}

TEST_F(MapObjects, unloaded_tables_give_empty_layers)
{
    // SetUp has emptied the tables and nothing is loaded here, so each layer has to cope with no
    // data and leave a draw count of 0.
    map->DrawAirports();
    map->DrawWaypoints();
    map->DrawVorDme();
    map->DrawNdb();
    EXPECT_EQ(CountNotBlack(), 0);
    EXPECT_EQ(map->GetDrawCount(), 0);
}

TEST_F(MapObjects, tuned_vor_is_a_cyan_circle_with_a_cross_and_a_tuned_adf_a_cyan_triangle)
{
    LoadShipped();
    CNavAidManager navaids;
    int vor = -1, ndb = -1;
    NavAidRecord r;
    // The map takes a tuned station as its index in the navaid table, so the two are looked up by
    // ident and kind together. The record is read only after GetNavAid has succeeded.
    for (int i = 0; i < navaids.GetNumberOfNavAids(); ++i) {
        if (navaids.GetNavAid(i, &r) && r.kind == 3 && std::strcmp(r.ident, "CNA") == 0) {
            vor = i;
        } else if (navaids.GetNavAid(i, &r) && r.kind == 1 && std::strcmp(r.ident, "AGO") == 0) {
            ndb = i;
        }
    }
    // Both some 15 NM from a centre between them.
    Frame(45.69, 0.06, 0.0, 20);
    ASSERT_GE(vor, 0);
    ASSERT_GE(ndb, 0);
    NdPointerRecord pointers[2] = {};
    // The stationFlag field carries the table index. With source 1 the station is drawn as a VOR,
    // with source 0 as an ADF triangle.
    pointers[0].stationFlag = vor;
    pointers[0].source = 1;
    pointers[1].stationFlag = ndb;
    pointers[1].source = 0;
    map->DrawTunedNavaids(pointers);
    for (int index : {vor, ndb}) {
        navaids.GetNavAid(index, &r);
        const gdi::Point p = At(r.latitude, r.longitude);
        expectedSurface.DrawTextAt(p.x + 2, p.y + 3, r.ident, colour::Black, colour::Cyan, 160);
        // Symbols take the pen colour Blue and idents Cyan. The route tests read pixels drawn for
        // Blue back as Cyan, which is why the test's name speaks of cyan symbols.
        index == vor ? ExpectVor(p, colour::Blue) : ExpectTriangle(p, colour::Blue);
    }
    EXPECT_EQ(Differences(), 0);

    Clear();
    // Neither number stands for a usable station, and both must be passed over without drawing.
    pointers[0].stationFlag = -1;
    pointers[1].stationFlag = 999999;
    map->DrawTunedNavaids(pointers);
    EXPECT_EQ(CountNotBlack(), 0);
}

class MapConstraints : public MapObjects
{
protected:
    // The record starts zeroed, so a text shorter than its field ends at a zero byte, while a
    // longer one is cut at the field's size.
    MapObjectRecord Object(int type, const char* altitude, const char* second, const char* third)
    {
        MapObjectRecord o{};
        o.typeCode = type;
        o.baseLatitude = static_cast<float>(kLatitude + 0.05);
        o.baseLongitude = static_cast<float>(kLongitude);
        // Full fields need no terminator.
        std::memcpy(o.altitudeText, altitude, std::min(std::strlen(altitude), sizeof o.altitudeText));
        std::memcpy(o.timeText, second, std::min(std::strlen(second), sizeof o.timeText));
        std::memcpy(o.speedText, third, std::min(std::strlen(third), sizeof o.speedText));
        return o;
    }
};

TEST_F(MapConstraints, markers_give_the_first_character_and_the_colour_and_a_circle_takes_the_last_colour)
{
    // The marker is replaced by the sign or blank shown and sets the colour; without one the text
    // is magenta and unchanged. The second text loses its first character before its marker is
    // read: "x;250" drops the x, and ";" becomes a blank in amber. Types 4 and 15 show no
    // constraints even with a text present.
    struct Case
    {
        int type;
        const char *altitude, *second, *third;
        std::vector<std::pair<const char*, gdi::ColorRef>> lines;
    } const cases[] = {
        {6, ":FL100", "", "", {{"+FL100", colour::Amber}}},
        {6, "&5000", "", "", {{"-5000", colour::White}}},
        {6, "FL120", "", "", {{"FL120", colour::Magenta}}},
        {6,
         "!3000",
         "x;250",
         "~12",
         {{" 3000", colour::White}, {" 250", colour::Amber}, {"-12", colour::Amber}}},
        // A second text marked "#" or of one character is left out.
        {0, "", "#250", "^9", {{"+9", colour::White}}},
        {2, "", "x", "", {}},
        // A full field without its terminator is cut at its size.
        {6, "ABCDEFG", "", "XY", {{"ABCDEFG", colour::Magenta}, {"XY", colour::Magenta}}},
        {4, "FL100", "", "", {}},
        {15, "FL100", "", "", {}},
    };
    for (const Case& c : cases) {
        Clear();
        map->DrawConstraints(Object(c.type, c.altitude, c.second, c.third));
        // The casts repeat the rounding of the record's float fields, so that both sides project
        // the same numbers.
        const gdi::Point p = At(static_cast<float>(kLatitude + 0.05), static_cast<float>(kLongitude));
        int y = p.y + 16; // S(38)
        for (const auto& [text, lineColour] : c.lines) {
            expectedSurface.DrawText({p.x + 2, y}, text, colour::Black, lineColour, 160);
            // Only a drawn line moves the next one down: with "#250" left out, "+9" stands on the
            // first line.
            y += 14;
        }
        // Without a line there is no circle either.
        if (!c.lines.empty()) {
            expectedSurface.DrawDisc(p.x, p.y, 6, 1, c.lines.back().second); // S(16)
        }
        EXPECT_EQ(Differences(), 0) << c.type << " " << c.altitude;
    }
}

TEST_F(MapObjects, fix_info_reference_symbol_by_kind_and_nothing_when_invalid)
{
    FixInfoNdArea reference{};
    reference.inserted = 1;
    std::memcpy(reference.ident, "ABCDEFGHIJ", sizeof reference.ident); // no terminator
    reference.latitude = static_cast<float>(kLatitude + 0.05);
    reference.longitude = static_cast<float>(kLongitude);
    // Kind 5 has no symbol, yet the call succeeds, hands back the point and draws the ident.
    struct Case
    {
        int kind;
        int symbol; // 0 none, 1 triangle, 2 star, 3 VOR
    } const cases[] = {{1, 1}, {20, 1}, {2, 2}, {8, 2}, {3, 3}, {5, 0}};
    for (const Case& c : cases) {
        Clear();
        reference.kind = static_cast<std::uint8_t>(c.kind);
        gdi::Point at;
        ASSERT_TRUE(map->DrawFixInfoReference(reference, at));
        const gdi::Point p = At(static_cast<float>(kLatitude + 0.05), static_cast<float>(kLongitude));
        EXPECT_EQ(at.x, p.x);
        EXPECT_EQ(at.y, p.y);
        if (c.symbol == 1) {
            ExpectTriangle(p, colour::Blue);
        } else if (c.symbol == 2) {
            for (const DisplayLine& l :
                 {DisplayLine{p.x - 4, p.y, p.x + 4, p.y}, DisplayLine{p.x, p.y - 4, p.x, p.y + 4},
                  DisplayLine{p.x - 2, p.y - 2, p.x + 2, p.y + 2},
                  DisplayLine{p.x - 2, p.y + 2, p.x + 2, p.y - 2}}) {
                expectedSurface.DrawLine(l, 1, colour::Blue);
            }
        } else if (c.symbol == 3) {
            ExpectVor(p, colour::Blue);
        }
        expectedSurface.DrawTextAt(p.x + 2, p.y + 3, "ABCDEFGHIJ", colour::Black, colour::Cyan, 160);
        EXPECT_EQ(Differences(), 0) << c.kind;
    }
    Clear();
    // The position and ident are still good here, so the blank picture is due to the inserted flag
    // alone.
    reference.inserted = 0;
    gdi::Point at;
    EXPECT_FALSE(map->DrawFixInfoReference(reference, at));
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(MapObjects, cue_arrow_by_side_and_none_for_side_2)
{
    const float lat = static_cast<float>(kLatitude + 0.05), lon = static_cast<float>(kLongitude);
    for (int side : {0, 1, 2}) {
        Clear();
        map->DrawCuePoint(lat, lon, side);
        if (side != 2) {
            const gdi::Point p = At(lat, lon);
            // Screen y grows downwards, so side 0 brings the tail in from below and side 1 from
            // above. The slanted part ends 15 pixels left of the point, where the level part takes
            // over.
            const int tail = side == 0 ? p.y + 10 : p.y - 10;
            for (const DisplayLine& l :
                 {DisplayLine{p.x, p.y, p.x - 15, p.y}, DisplayLine{p.x - 30, tail, p.x - 15, p.y},
                  DisplayLine{p.x, p.y, p.x - 3, p.y - 3}, DisplayLine{p.x, p.y, p.x - 3, p.y + 3}}) {
                expectedSurface.DrawLine(l, 2, colour::Blue);
            }
        }
        EXPECT_EQ(Differences(), 0) << side;
    }
}

TEST_F(MapObjects, level_off_arc_on_the_centre_line_at_the_points_height)
{
    const float lat = static_cast<float>(kLatitude + 0.05);
    map->DrawLevelOff(lat, 0.3f); // x is not used
    // Only p.y enters the expected arc. The middle of its box lies 63 / 2 = 31 below p.y and the
    // end points 31 above that middle, so both ends are level with the point, 54 pixels either
    // side of the centre line.
    const gdi::Point p = At(lat, 0.3f);
    // 250 s / 2 = 52, h = 150 s = 63; end points at 63 (sin, cos) of +-120 degrees.
    expectedSurface.DrawArc({kCx - 52, p.y, kCx + 52, p.y + 63}, {kCx + 54, p.y + 31 - 31},
                            {kCx - 54, p.y + 31 - 31}, 1, colour::Green);
    EXPECT_EQ(Differences(), 0);
    EXPECT_GT(Find(colour::Green).count, 0);

    Clear();
    // 91 and 181 lie outside the range of latitude and longitude and must give no arc.
    map->DrawLevelOff(91.0f, 181.0f);
    EXPECT_EQ(CountNotBlack(), 0);
}

TEST_F(MapObjects, intercept_symbol_only_with_a_point_and_lateral_nav_cyan_when_managed)
{
    const float lat = static_cast<float>(kLatitude + 0.05), lon = static_cast<float>(kLongitude);
    // Lateral nav off or a latitude of 91 suppresses the symbol even when it is managed; managed
    // only chooses between cyan and white.
    struct Case
    {
        float latitude;
        bool lateralNav, managed;
        gdi::ColorRef colour; // 0 nothing
    } const cases[] = {{lat, true, true, colour::Cyan},
                       {lat, true, false, colour::White},
                       {lat, false, true, 0},
                       {91.0f, true, true, 0}};
    for (const Case& c : cases) {
        Clear();
        map->DrawIntercept(c.latitude, lon, c.lateralNav, c.managed);
        if (c.colour == 0) {
            EXPECT_EQ(CountNotBlack(), 0) << c.latitude << c.lateralNav;
        } else {
            EXPECT_GT(Find(c.colour).count, 0);
            // Equal counts mean that the symbol has no pixel of another colour.
            EXPECT_EQ(Find(c.colour).count, CountNotBlack());
        }
    }
}

TEST_F(MapObjects, approach_type_text_ils_app_non_p_or_blank)
{
    struct Case
    {
        int type;
        const char* text;
    } const cases[] = {{1, "ILS APP"}, {2, "NON P"}, {3, nullptr}, {0, nullptr}};
    for (const Case& c : cases) {
        Clear();
        map->DrawApproachType(c.type);
        EXPECT_EQ(Find(colour::Green).count > 0, c.text != nullptr) << c.type;
        // For types 3 and 0 the green count is 0, so this also requires a blank picture.
        EXPECT_EQ(Find(colour::Green).count, CountNotBlack()) << c.type;
    }
}

} // namespace

TEST_F(MapObjects, a_label_under_the_header_band_is_left_out_and_one_below_it_is_drawn)
{
    // The two fixes differ only in how far north they lie: HIGH falls in the band, LOWER about 45
    // pixels above the centre and clear of it.
    std::string lines = "ident|latitude|longitude\n";
    char line[64];
    std::snprintf(line, sizeof line, "HIGH|%.6f|%.6f\n", kLatitude + kHighOffset, kLongitude);
    lines += line;
    std::snprintf(line, sizeof line, "LOWER|%.6f|%.6f\n", kLatitude + 0.05, kLongitude);
    lines += line;
    CFixManager fixes;
    ASSERT_TRUE(fixes.ReadFixDataBase(folder.Write("pssfix.dat", lines).c_str()));
    const gdi::Point high = At(kLatitude + kHighOffset, kLongitude);
    const gdi::Point low = At(kLatitude + 0.05, kLongitude);
    // The header band is the top 88 design units: 37 pixels at this scale.
    ASSERT_LT(high.y + 3, 37);
    // These two checks hold the test to its premise: if the scale or range changed, it would stop
    // here instead of comparing labels that no longer lie on either side of the band's edge.
    ASSERT_GT(low.y - 4, 37);
    map->DrawWaypoints();
    // HIGH is missing from the expected picture altogether, triangle as well as ident. A route
    // waypoint differs: it loses its label in the band but keeps its diamond.
    expectedSurface.DrawText({low.x + 2, low.y + 3}, "LOWER", colour::Black, colour::Magenta, 160);
    ExpectTriangle(low, colour::Magenta);
    EXPECT_EQ(Differences(), 0);
    for (int y = 0; y < 37; ++y) {
        for (int x = 0; x < kSize; ++x) {
            ASSERT_EQ(Pixel(x, y), colour::Black) << x << "," << y;
        }
    }
}
