// Cost of one moving-map frame at the trainer's scale: the ARC layout at
// 80 NM near LFBU with the shipped waypoints cut at 101 and a published list
// of 50 map objects; the allocations of a frame are counted alongside.
#include "cockpit/DisplayHeadInit.h"
#include "testsupport/AllocationCounter.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplayMap.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Builds the whole scene in its constructor, so that a frame afterwards needs nothing but a fill
// and a Draw. The map and the input are given raw pointers to the surface and the record, so the
// object has to stay where it was built.
struct MapBench
{
    static constexpr int kSize = 337;

    MapBench() : record(std::make_unique<GenericSimSharedMemory>()), map(std::make_unique<DisplayMap>())
    {
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
        surface.SetScale(kSize / 800.0);
        const std::string dir = std::string(ZZ_DATA_DIR) + "/NavData";
        CFixManager fixes;
        fixes.ReadFixDataBase((dir + "/pssfix.dat").c_str());
        // Clears the whole record, so it has to come before the fields set below.
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        McduFmsExchangeArea& f = record->mcduFms;
        f.holdState = 8;
        // 91 and 181 lie outside the ranges of latitude and longitude, so they cannot be taken for
        // a position, whereas the zeros left by the memset could. The monitor point holds its
        // longitude first.
        f.levelOffLatitude = 91.0f;
        f.levelOffLongitude = 181.0f;
        f.levelOffKind = 2;
        f.descentEndLatitude = 91.0f;
        f.descentEndLongitude = 181.0f;
        f.descentMonitorPoint[0] = 181.0f;
        f.descentMonitorPoint[1] = 91.0f;
        DisplayHeadInit init;
        init.scale = kSize / 800.0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        map->Initialise(init);
        map->SetClipRect(0, 0, kSize, kSize);
        map->SetArcLayout();
        DisplayBaseHsi::SetRecord(record.get());
        input.showWaypoints = 1;
        input.showConstraints = 0;
        // The centre lies half way across and at about 90 % of the height; with a radius of 252
        // the arc peaks at y = 303 - 252 = 51.
        input.centreX = 168;
        input.centreY = 303;
        input.radius = 252;
        input.latitude = 45.74;
        input.longitude = 0.10;
        input.heading = 270.0;
        input.mapAvailable = 1;
        input.range = 80;
        input.surface = &surface;
        // 50 objects offered one a frame, then published.
        for (int i = 0; i < 50; ++i) {
            // There is a single transfer slot, which each pass overwrites, so a Draw has to follow
            // each object before the next is written. The objects run from 45.74, 0.10 to 46.72,
            // -1.37, ahead of the 270 degree heading.
            MapObjectRecord& o = f.ndWaypoint;
            std::memset(&o, 0, sizeof o);
            o.transferIndex = static_cast<std::uint16_t>(i);
            o.uniqueId = static_cast<std::uint16_t>(100 + i);
            o.typeCode = 6;
            o.latitude = o.baseLatitude = static_cast<float>(45.74 + 0.02 * i);
            o.longitude = o.baseLongitude = static_cast<float>(0.10 - 0.03 * i);
            map->Draw(input);
        }
        // 0xFFFF is none of the indices 0 to 49 used above, so the slot no longer offers an
        // object.
        f.ndWaypoint.transferIndex = 0xFFFF;
        f.ndWaypointCount = 50;
        ++f.routeChangeCounter;
        // This Draw meets the changed counter here, outside the measured loop.
        map->Draw(input);
    }

    // Members are destroyed in reverse order, so the map goes before the record, the surface, the
    // device context and the bitmap it works with.
    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<DisplayMap> map;
    MapInput input;
};

void BM_MapArcFrame80Nm(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    // The library may call this function several times with growing iteration counts; the static
    // keeps the set-up to the first call.
    static MapBench bench;
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        bench.surface.FillRect({0, 0, MapBench::kSize, MapBench::kSize}, 0);
        bench.map->Draw(bench.input);
        allocations += AllocationCounter::Stop();
        // The pixel read is outside the allocation count but inside the timed loop.
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["symbols"] = bench.map->GetDrawCount();
    // The counter shows an average, but the test uses the total, so a single allocation in any
    // iteration fails the run.
    if (allocations != 0) {
        state.SkipWithError("a map frame allocated");
    }
    // Guards the load being measured: without the cut the frame would not be the full one.
    if (bench.map->IsMapPartial() == 0) {
        state.SkipWithError("the waypoint layer was not cut at 101");
    }
}
BENCHMARK(BM_MapArcFrame80Nm);

} // namespace
