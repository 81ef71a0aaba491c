#pragma once
// An ND page over a 337 by 337 offscreen picture at the trainer's scale, with
// the captain's ND block of a fresh record and the FMC's ND transfer as the
// FMC offers it: one record per step, the count, and the change counter
// raised when a list is complete.
#include "cockpit/DisplayColours.h"
#include "cockpit/StandardHsi.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplayBaseHsi.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class NdPageFixture : public SurfaceFixture
{
public:
    static constexpr double kScale = 337.0 / 800.0;
    // Near Angouleme, between LFBU and the CGC VOR.
    static constexpr double kLatitude = 45.70;
    static constexpr double kLongitude = 0.15;

protected:
    double Scale() const override { return kScale; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        Unload();
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        surface.SetTarget(&dc, record.get());
        DisplayBaseHsi::SetRecord(record.get());
        init.side = 0;
        init.scale = kScale;
        init.left = 0;
        init.top = 0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        FlyingBlock(Block());
    }
    void TearDown() override
    {
        DisplayBaseHsi::SetRecord(nullptr);
        Unload();
    }
    static void Unload()
    {
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
        CAirportManager::UnloadForTest();
    }
    static void LoadShipped()
    {
        const std::string dir = std::string(ZZ_DATA_DIR) + "/NavData";
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((dir + "/PSSAPT.dat").c_str()));
        CNavAidManager navaids;
        ASSERT_TRUE(navaids.ReadDataBase(dir.c_str()));
        CFixManager fixes;
        ASSERT_TRUE(fixes.ReadFixDataBase((dir + "/pssfix.dat").c_str()));
    }

    NdOutputBlock& Block() { return record->displayOutputs.nd[0]; }
    McduFmsExchangeArea& Fmc() { return record->mcduFms; }

    // Heading 093 at 250 kt, selected heading 100, track 095, no ILS course,
    // a 20 kt wind; the map fields of a valid position at 10 NM.
    static void FlyingBlock(NdOutputBlock& b)
    {
        b.sourceAvailable = 1;
        b.powerBits = 0x04;
        b.mapHeading = 93.0f;
        b.heading = 93.0f;
        b.groundSpeed = static_cast<float>(250.0 * Units::kKnotLegacy);
        b.trueAirspeed = static_cast<float>(262.0 * Units::kKnotLegacy);
        b.selectedHeading = 100.0f;
        b.track = 95.0f;
        b.ilsCourse = -999.0f;
        b.ilsCourseInvalid = 1;
        b.windSpeed = 20.0f;
        b.windDirection = 140.0f;
        b.latitude = kLatitude;
        b.longitude = kLongitude;
        b.presentLatitude = kLatitude;
        b.presentLongitude = kLongitude;
        b.range = 10;
        b.positionValid = 1;
    }

    // Rewrites the map fields after a ROSE view has been written over them.
    void MapFields()
    {
        NdOutputBlock& b = Block();
        std::memset(&b.roseVor, 0, sizeof b.roseVor);
        b.latitude = kLatitude;
        b.longitude = kLongitude;
        b.range = 10;
        b.positionValid = 1;
    }

    // One step of the FMC's cycle: the record of a slot offered.
    void Offer(int slot, const MapObjectRecord& object, DisplayBaseHsi& map)
    {
        Fmc().ndWaypoint = object;
        Fmc().ndWaypoint.transferIndex = static_cast<std::uint16_t>(slot);
        map.Update(record.get());
    }
    // A complete list published: the count and a new change counter.
    void NewList(int count, DisplayBaseHsi& map)
    {
        ++Fmc().routeChangeCounter;
        Fmc().ndWaypointCount = static_cast<std::uint16_t>(count);
        Fmc().ndWaypoint.transferIndex = 0xFFFF;
        map.Update(record.get());
    }
    // Offers every object through a map of the program (every map shares the
    // lists, and building one clears them) and publishes them.
    void Publish(const MapObjectRecord* objects, int count, DisplayBaseHsi& map)
    {
        Fmc().ndWaypointCount = static_cast<std::uint16_t>(count);
        for (int i = 0; i < count; ++i) {
            Offer(i, objects[i], map);
        }
        NewList(count, map);
    }
    static MapObjectRecord Waypoint(int id, const char* ident, double latitude, double longitude,
                                    int type = 0)
    {
        MapObjectRecord r{};
        r.uniqueId = static_cast<std::uint16_t>(id);
        BoundedCopy(r.ident, ident, sizeof r.ident);
        r.latitude = static_cast<float>(latitude);
        r.longitude = static_cast<float>(longitude);
        r.typeCode = type;
        return r;
    }

    template <typename Page> void Initialise(Page& page)
    {
        page.RegisterRevisions();
        page.Initialise(init);
    }
    // n frames of the page on a black picture, as the ND unit draws them.
    void Frames(StandardHsi& page, int n = 2, std::int16_t planReference = 0)
    {
        for (int i = 0; i < n; ++i) {
            surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
            page.Update(&Block(), planReference);
        }
    }
    // A copy of the picture, to compare two frames.
    void Keep(ExpectedPicture& copy) const { copy.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0); }
    int DifferencesFrom(const ExpectedPicture& copy) const
    {
        return CountDifferences(dc, copy.dc, kSize, kSize);
    }
    int DifferencesIn(const ExpectedPicture& copy, const gdi::Rect& area) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                n += dc.GetPixel(x, y) != copy.dc.GetPixel(x, y);
            }
        }
        return n;
    }
    int CountIn(gdi::ColorRef colour, const gdi::Rect& area) const
    {
        return FindColour(dc, colour, area).count;
    }
    void CompareWithReference(const char* name) const
    {
        ExpectMatchesReferenceFile(bitmap, dc,
                                   std::string(ZZ_SOURCE_DIR "/displays/tests/reference/") + name + ".png",
                                   ZZ_BINARY_DIR "/test-output/displays");
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    DisplayHeadInit init;
};
