// The moving map item over a scripted record and an offscreen surface: the
// frame's order of what is drawn when the map is or is not available, the
// partial flag of a cut layer raised and cleared each frame, the TO box, the
// FIX INFO links to the map objects, the level-off and intercept cues by
// lateral navigation and layout, the approach text and the cross-track text.
#include "MapFixture.h"

#include "cockpit/DisplayHeadInit.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplayMap.h"
#include "navdata/tests/TestFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

namespace colour = DisplayColour;

constexpr double kLatitude = 45.70;
constexpr double kLongitude = 0.20;

class MapItem : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        CFixManager::UnloadForTest();
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        NoFmcPoints();
        Build();
        input.centreX = kCx;
        input.centreY = kCy;
        input.radius = kR;
        input.latitude = kLatitude;
        input.longitude = kLongitude;
        input.heading = 0.0;
        input.mapAvailable = 1;
        input.range = 10;
        input.surface = &surface;
    }
    void TearDown() override { CFixManager::UnloadForTest(); }

    void Build()
    {
        item = std::make_unique<DisplayMap>();
        DisplayHeadInit init;
        init.side = 0;
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        item->Initialise(init);
        item->SetClipRect(0, 0, kSize, kSize);
        DisplayBaseHsi::SetRecord(record.get()); // as the pages do; a new base item clears it
    }
    // The FMC's "none" for every cue point.
    void NoFmcPoints()
    {
        McduFmsExchangeArea& f = fmc();
        f.levelOffLatitude = 91.0f;
        f.levelOffLongitude = 181.0f;
        f.levelOffKind = 2;
        f.descentEndLatitude = 91.0f;
        f.descentEndLongitude = 181.0f;
        f.descentMonitorPoint[0] = 181.0f;
        f.descentMonitorPoint[1] = 91.0f;
        f.holdState = 8;
    }
    void LoadFixes(int n)
    {
        std::string lines = "ident|latitude|longitude\n";
        char line[64];
        for (int i = 0; i < n; ++i) {
            std::snprintf(line, sizeof line, "%c%03d|%.6f|%.6f\n", 'A' + i / 6, i,
                          kLatitude + 0.1 - i * 0.001, kLongitude + (i % 10) * 0.01);
            lines += line;
        }
        CFixManager fixes;
        ASSERT_TRUE(fixes.ReadFixDataBase(folder.Write("pssfix.dat", lines).c_str()));
    }
    // One map object in slot 0, published by a new list version over two frames.
    void PublishObject(const MapObjectRecord& object)
    {
        fmc().ndWaypoint = object;
        fmc().ndWaypoint.transferIndex = 0;
        Draw();
        fmc().ndWaypoint.transferIndex = 0xFFFF;
        ++fmc().routeChangeCounter;
        fmc().ndWaypointCount = 1;
        Draw();
    }
    void Draw()
    {
        Clear();
        item->Draw(input);
    }
    int CountIn(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area).count; }

    McduFmsExchangeArea& fmc() { return record->mcduFms; }
    NdOutputBlock& block() { return record->displayOutputs.nd[0]; }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<DisplayMap> item;
    MapInput input;
    TestFolder folder;
};

TEST_F(MapItem, without_a_position_map_not_avail_replaces_the_layers_and_the_rings_stay)
{
    LoadFixes(3);
    input.showWaypoints = 1;
    Draw();
    EXPECT_GT(Find(colour::Magenta).count, 0);
    EXPECT_EQ(Find(colour::Red).count, 0);

    input.mapAvailable = 0;
    Draw();
    EXPECT_EQ(Find(colour::Magenta).count, 0);
    EXPECT_GT(CountIn(colour::Red, {0, kCy, kSize, kCy + 30}), 0) << "MAP NOT AVAIL";
    EXPECT_GT(Find(colour::White).count, 100) << "the half-range ring";
}

TEST_F(MapItem, a_cut_layer_marks_the_map_partially_displayed_for_that_frame_only)
{
    LoadFixes(150);
    input.showWaypoints = 1;
    Draw();
    EXPECT_EQ(item->IsMapPartial(), 1);
    EXPECT_EQ(item->GetDrawCount(), 101);
    input.showWaypoints = 0;
    Draw();
    EXPECT_EQ(item->IsMapPartial(), 0);
    // Range 0: nothing projects, so the layer is empty.
    input.showWaypoints = 1;
    input.range = 0;
    Draw();
    EXPECT_EQ(item->IsMapPartial(), 0);
    EXPECT_EQ(Find(colour::Magenta).count, 0);
}

TEST_F(MapItem, the_to_box_is_drawn_once_the_list_holds_objects)
{
    BoundedCopy(fmc().toWaypoint.ident, "FISTO", sizeof fmc().toWaypoint.ident);
    fmc().toWaypoint.distance = 123;
    const gdi::Rect box{239, 0, kSize, 37}; // 71 % and 11 % of 337
    Draw();
    EXPECT_EQ(CountIn(colour::White, box), 0);
    MapObjectRecord object{};
    object.latitude = static_cast<float>(kLatitude);
    object.longitude = static_cast<float>(kLongitude);
    PublishObject(object);
    EXPECT_GT(CountIn(colour::White, box), 0);
    EXPECT_GT(CountIn(colour::Green, box), 0);
}

TEST_F(MapItem, no_to_box_while_the_fmc_sends_none)
{
    // What the FMC sends while the leg ahead is a discontinuity: an empty box.
    MapObjectRecord object{};
    object.latitude = static_cast<float>(kLatitude);
    object.longitude = static_cast<float>(kLongitude);
    PublishObject(object);
    const gdi::Rect box{239, 0, kSize, 37};
    Draw();
    EXPECT_EQ(CountIn(colour::White, box), 0);
    EXPECT_EQ(CountIn(colour::Green, box), 0);
    EXPECT_EQ(CountIn(colour::Cyan, box), 0) << "NM";
}

TEST_F(MapItem, fix_info_reference_links_the_map_objects_of_its_identifiers)
{
    FixInfoNdArea& reference = fmc().fixInfoNd;
    fmc().fixInfoSubPage = 1;
    reference.inserted = 1;
    reference.kind = 1;
    BoundedCopy(reference.ident, "CNA", sizeof reference.ident);
    reference.latitude = static_cast<float>(kLatitude + 0.1);
    reference.longitude = static_cast<float>(kLongitude - 0.1);
    MapObjectRecord object{};
    object.uniqueId = 77;
    object.typeCode = 6;
    object.latitude = static_cast<float>(kLatitude - 0.1);
    object.longitude = static_cast<float>(kLongitude + 0.1);
    PublishObject(object);
    // The reference's triangle and ident only: nothing between the two points.
    const gdi::Rect between{kCx - 20, kCy - 20, kCx + 20, kCy + 20};
    EXPECT_GT(Find(colour::Cyan).count, 0);
    EXPECT_EQ(CountIn(colour::Cyan, between), 0);
    reference.radialIds[1] = 77;
    Draw();
    EXPECT_GT(CountIn(colour::Cyan, between), 0) << "the dashed link";
    reference.radialIds[1] = 78; // names no object
    Draw();
    EXPECT_EQ(CountIn(colour::Cyan, between), 0);
}

TEST_F(MapItem, level_off_arc_without_lateral_nav_and_intercept_with_it_neither_on_plan)
{
    fmc().descentEndLatitude = static_cast<float>(kLatitude + 0.05);
    fmc().descentEndLongitude = static_cast<float>(kLongitude);
    fmc().descentMonitorPoint[0] = static_cast<float>(kLongitude + 0.05);
    fmc().descentMonitorPoint[1] = static_cast<float>(kLatitude - 0.05);
    const gdi::Rect arcArea{kCx - 60, 0, kCx + 60, kCy};   // the arc stands above the centre
    const gdi::Rect interceptArea{kCx, kCy, kSize, kSize}; // the symbol below right
    struct Case
    {
        bool plan;
        std::uint8_t lateralNav;
        bool arc, intercept;
    } const cases[] = {
        {false, 0, true, false}, {false, 1, false, true}, {true, 0, false, false}, {true, 1, false, false}};
    for (const Case& c : cases) {
        Build();
        if (c.plan) {
            item->SetPlanLayout();
        }
        block().lateralNav = c.lateralNav;
        block().managedVertical = 1;
        input.range = 20;
        for (int i = 0; i < 15; ++i) {
            Draw(); // past the first frame's RANGE CHANGE
        }
        EXPECT_EQ(CountIn(colour::Green, arcArea) > 0, c.arc) << c.plan << int(c.lateralNav);
        EXPECT_EQ(CountIn(colour::Cyan, interceptArea) > 0, c.intercept) << c.plan << int(c.lateralNav);
    }
}

TEST_F(MapItem, approach_type_and_secondary_plan_flag_from_the_fmc_area)
{
    const gdi::Rect top{0, 0, kSize, 17}; // 5 % of 337
    fmc().ilsApproach = 1;
    Draw();
    EXPECT_GT(CountIn(colour::Green, top), 0);
    EXPECT_FALSE(item->GetShowSecondary());
    fmc().ilsApproach = 3;
    fmc().secPageShown[0] = 1;
    Draw();
    EXPECT_EQ(CountIn(colour::Green, top), 0);
    EXPECT_TRUE(item->GetShowSecondary());
    fmc().secPageShown[0] = 0;
    fmc().secPageShown[1] = 1; // the other side's MCDU
    Draw();
    EXPECT_FALSE(item->GetShowSecondary());
}

TEST_F(MapItem, cross_track_text_from_the_fmc_error_in_metres)
{
    fmc().crossTrackError = 1851.6f * 1.5f;
    Draw();
    Clear();
    item->DrawCrossTrack();
    expectedSurface.DrawText({kCx + 50, kCy}, "1.5", colour::Black, colour::Green, 160);
    EXPECT_EQ(Differences(), 0);
}

} // namespace
