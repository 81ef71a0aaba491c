// Reference pictures of the moving map at the trainer's scale, once the
// first frames' RANGE CHANGE has gone, with the shipped navigation data near LFBU: the rose layout
// with the waypoint layer at 10 NM, and the ARC layout at 20 NM with the
// airports, a hold at the TO waypoint with its entry and a turn arc.
#include "MapFixture.h"

#include "cockpit/DisplayHeadInit.h"
#include "testsupport/PictureCheck.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplayMap.h"

#include <cstring>
#include <string>

namespace {

class MapPicture : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        Unload();
        const std::string dir = std::string(ZZ_DATA_DIR) + "/NavData";
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((dir + "/PSSAPT.dat").c_str()));
        CFixManager fixes;
        ASSERT_TRUE(fixes.ReadFixDataBase((dir + "/pssfix.dat").c_str()));
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        McduFmsExchangeArea& f = record->mcduFms;
        f.levelOffLatitude = 91.0f;
        f.levelOffLongitude = 181.0f;
        f.levelOffKind = 2;
        f.descentEndLatitude = 91.0f;
        f.descentEndLongitude = 181.0f;
        f.descentMonitorPoint[0] = 181.0f;
        f.descentMonitorPoint[1] = 91.0f;
        f.holdState = 8;
        for (NdPointerRecord& p : record->displayOutputs.nd[0].pointers) {
            p.source = 4; // no source
            p.stationFlag = -1;
        }
        item = std::make_unique<DisplayMap>();
        DisplayHeadInit init;
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        item->Initialise(init);
        item->SetClipRect(0, 0, kSize, kSize);
        DisplayBaseHsi::SetRecord(record.get());
        input.latitude = 45.74;
        input.longitude = 0.10;
        input.mapAvailable = 1;
        input.surface = &surface;
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        CFixManager::UnloadForTest();
        CAirportManager::UnloadForTest();
    }
    void Frames()
    {
        for (int i = 0; i < 16; ++i) {
            surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
            item->Draw(input);
        }
    }
    void Check(const char* name)
    {
        ExpectMatchesReferenceFile(bitmap, dc,
                                   std::string(ZZ_SOURCE_DIR "/displays/tests/reference/") + name + ".png",
                                   ZZ_BINARY_DIR "/test-output/displays");
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<DisplayMap> item;
    MapInput input;
};

TEST_F(MapPicture, rose_waypoint_layer_near_lfbu_at_10_nm)
{
    input.centreX = kCx;
    input.centreY = kCy;
    input.radius = 126; // the rose's radius on the trainer's ND
    input.heading = 20.0;
    input.range = 10;
    input.showWaypoints = 1;
    Frames();
    EXPECT_GT(item->GetDrawCount(), 0);
    Check("map_rose_waypoints_lfbu");
}

TEST_F(MapPicture, arc_airports_hold_entry_and_turn_at_20_nm)
{
    item->SetArcLayout();
    input.centreX = kCx;
    input.centreY = 303; // the arc's centre and radius by placement
    input.radius = 252;
    input.heading = 270.0;
    input.range = 20;
    input.showAirports = 1;
    record->displayOutputs.nd[0].lateralNav = 1;
    record->mcduFms.holdState = 6;
    // Entry points P1, P2, P3, the centre P4 as (longitude, latitude), then the radius.
    const float entry[9] = {-0.02f, 45.78f, -0.05f, 45.80f, -0.05f, 45.84f, -0.05f, 45.82f, 2200.0f};
    std::memcpy(record->mcduFms.holdEntryPoints, entry, sizeof entry);
    Frames();

    MapObjectRecord hold{};
    hold.typeCode = 1;
    hold.transferIndex = 1;
    hold.baseLatitude = 45.78f;
    hold.baseLongitude = 0.02f;
    // Two turns of 2200 m about centres 0.04 degrees apart, turning right.
    const float turns[12] = {45.84f, -0.05f, 45.82f, -0.05f, 45.80f, -0.05f,
                             45.80f, -0.10f, 45.82f, -0.10f, 45.84f, -0.10f};
    std::memcpy(hold.displayBlock, turns, sizeof turns);
    const float radius = 2200.0f;
    std::memcpy(hold.displayBlock + 52, &radius, sizeof radius);
    hold.displayBlock[56] = 'R';
    item->DrawHold(hold);

    MapObjectRecord at{}, next{};
    at.typeCode = 6;
    at.turnRadius = 3000.0f;
    // Flying west, a right turn of 3000 m to the north: start, centre, end.
    const float turn[6] = {0.02f, 45.74f, 0.02f, 45.767f, -0.0186f, 45.767f};
    std::memcpy(at.turnPoints, turn, sizeof turn);
    at.turnSide = 1;
    next.typeCode = 6;
    item->DrawTurn(at, next);
    Check("map_arc_airports_hold_lfbu");
}

} // namespace
