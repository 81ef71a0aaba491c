// Cost of one ND page frame at the trainer's scale: the ARC page at 80 NM
// near LFBU with the shipped waypoints cut at 101 and a published plan of 50
// map objects, and the ROSE VOR page with its course, station and both
// bearing pointers; the allocations of a frame are counted alongside.
#include "cockpit/DisplayHeadInit.h"
#include "testsupport/AllocationCounter.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplayArch.h"
#include "displays/DisplayItemsRegistration.h"
#include "displays/DisplayVor.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Side of the square page in pixels. The scale kSize / 800.0 is about 0.421; the divisor has to be
// a double, as 337 / 800 in integers is 0.
constexpr int kSize = 337;

// Drawing target, record and init data shared by both page benchmarks, each of which keeps an
// instance of its own. init points at the surface and the record inside the instance, so it must
// not outlive or leave it.
struct PageBench
{
    PageBench() : record(std::make_unique<GenericSimSharedMemory>())
    {
        // The back end is started and the items are registered before the bitmap is made and
        // before a benchmark constructs its page.
        gdi::StartDrawingBackEnd();
        RegisterDisplayItems();
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
        surface.SetScale(kSize / 800.0);
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        init.scale = kSize / 800.0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();

        NdOutputBlock& b = record->displayOutputs.nd[0];
        b.sourceAvailable = 1;
        b.mapHeading = 270.0f;
        b.heading = 270.0f;
        // The speeds go into the block as knots times the legacy factor, here 250 and 262 knots.
        b.groundSpeed = static_cast<float>(250.0 * Units::kKnotLegacy);
        b.trueAirspeed = static_cast<float>(262.0 * Units::kKnotLegacy);
        b.selectedHeading = 265.0f;
        b.track = 268.0f;
        b.ilsCourseInvalid = 1;
        b.windSpeed = 20.0f;
        b.windDirection = 140.0f;
    }

    NdOutputBlock& Block() { return record->displayOutputs.nd[0]; }
    // Clears the surface first, since the last frame is still in the bitmap, then updates the page
    // from the first ND block. Both the set-up and the measured loop draw through it.
    void Frame(StandardHsi& page)
    {
        surface.FillRect({0, 0, kSize, kSize}, 0);
        page.Update(&Block(), 0);
    }

    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    std::unique_ptr<GenericSimSharedMemory> record;
    DisplayHeadInit init;
};

// Runs the callable once per iteration and fails the run with the given text if the total of
// allocations is not zero. As a template parameter the callable needs no wrapper that could itself
// allocate. The loop over the state can run only once per call, so set-up goes before Measure and
// further counters after it.
template <typename Run> void Measure(benchmark::State& state, Run frame, const char* what)
{
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        frame();
        allocations += AllocationCounter::Stop();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError(what);
    }
}

void BM_NdArcPageFrame80Nm(benchmark::State& state)
{
    static PageBench bench;
    // Constructed after the bench and so destroyed before it, while the surface and record it was
    // initialised with still exist.
    static DisplayArch page;
    // The library may call the function repeatedly; the flag keeps the navigation data and the
    // object transfer to the first call.
    static bool ready = false;
    if (!ready) {
        ready = true;
        const std::string dir = std::string(ZZ_DATA_DIR) + "/NavData";
        CFixManager fixes;
        fixes.ReadFixDataBase((dir + "/pssfix.dat").c_str());
        page.RegisterRevisions();
        page.Initialise(bench.init);
        page.SetMapSide(0);
        NdOutputBlock& b = bench.Block();
        b.latitude = 45.74;
        b.longitude = 0.10;
        b.range = 80;
        b.showWaypoints = 1;
        b.positionValid = 1;
        McduFmsExchangeArea& f = bench.record->mcduFms;
        // Values beyond 90 and 180 degrees cannot be real positions; the zeros of the cleared
        // record could be.
        f.levelOffLatitude = 91.0f;
        f.levelOffLongitude = 181.0f;
        f.descentEndLatitude = 91.0f;
        f.descentEndLongitude = 181.0f;
        f.descentMonitorPoint[0] = 181.0f;
        f.descentMonitorPoint[1] = 91.0f;
        // 50 objects offered one a frame, then published.
        f.ndWaypointCount = 50;
        for (int i = 0; i < 50; ++i) {
            // One slot serves all 50 objects, so a frame has to run after each is written, or the
            // next would overwrite it unread.
            MapObjectRecord& o = f.ndWaypoint;
            std::memset(&o, 0, sizeof o);
            o.transferIndex = static_cast<std::uint16_t>(i);
            o.uniqueId = static_cast<std::uint16_t>(100 + i);
            o.typeCode = 6;
            o.latitude = o.baseLatitude = static_cast<float>(45.74 + 0.02 * i);
            o.longitude = o.baseLongitude = static_cast<float>(0.10 - 0.03 * i);
            bench.Frame(page);
        }
        // An index outside 0 to 49 ends the offers; the raised counter is then met by the frame
        // below, before measuring starts.
        f.ndWaypoint.transferIndex = 0xFFFF;
        ++f.routeChangeCounter;
        bench.Frame(page);
    }
    // The lambda captures nothing, because bench and page have static storage.
    Measure(
        state, [] { bench.Frame(page); }, "an ARC frame allocated");
    state.counters["symbols"] = page.GetMap().GetDrawCount();
    // Without the cut the frame would carry less than the load this benchmark stands for, so the
    // run is failed.
    if (!page.IsMapPartial()) {
        state.SkipWithError("the waypoint layer was not cut at 101");
    }
}
BENCHMARK(BM_NdArcPageFrame80Nm);

void BM_NdRoseVorPageFrame(benchmark::State& state)
{
    static PageBench bench;
    static DisplayVor page;
    static bool ready = false;
    if (!ready) {
        ready = true;
        page.RegisterRevisions();
        page.Initialise(bench.init);
        NdRoseVorArea& v = bench.Block().roseVor;
        v.vorStatus = 1;
        v.vorValid = 1;
        v.vorFrequency = 115.3f;
        // Four bytes: the three letters and the terminating null.
        std::memcpy(v.vorIdent, "CGC", 4);
        v.vorCourse = 250.0f;
        v.vorDeviation = 4.0f;
        // The two pointers differ in source, station and frequency. The first repeats the station
        // set above, CGC on 115.3, with a bearing of 248 against the course of 250; the second has
        // AGO on 0.385 at 300.
        for (int i = 0; i < 2; ++i) {
            NdPointerRecord& p = v.pointers[i];
            p.shown = 1;
            p.tuneMode[0] = 'M';
            BoundedCopy(p.ident, i == 0 ? "CGC" : "AGO", sizeof p.ident);
            p.dmeDistance = 1234;
            p.source = i == 0 ? 1 : 0;
            p.bearing = i == 0 ? 248.0f : 300.0f;
            p.frequency = i == 0 ? 115.3f : 0.385f;
            p.stationFlag = -1;
        }
        // One frame is drawn ahead, so that work done only on first use stays out of the count.
        bench.Frame(page);
    }
    Measure(
        state, [] { bench.Frame(page); }, "a ROSE VOR frame allocated");
}
BENCHMARK(BM_NdRoseVorPageFrame);

} // namespace
