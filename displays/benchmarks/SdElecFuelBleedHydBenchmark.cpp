// Cost of one system-display frame through SystemDisplay::Draw at 337 x 337 for the ELEC AC, ELEC
// DC, FUEL, BLEED and HYD pages over a busy page-data block; the allocations of a frame are
// counted alongside.
#include "cockpit/BaseDisplay.h"
#include "cockpit/SystemDisplay.h"
#include "cockpit/tests/AllocationCounter.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplayItemsRegistration.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

struct SdBench
{
    static constexpr int kSize = 337;
    SdBench()
    {
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
        surface.SetScale(kSize / 800.0);
        record = std::make_unique<GenericSimSharedMemory>();
        sd = std::make_unique<SystemDisplay>();
        DisplayInit init;
        init.scale = kSize / 800.0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        sd->Initialise(init);
        SdOutputBlock& b = record->displayOutputs.sd;
        b.sourceAvailable = 1;
        b.powerBits = 0x01;
        // Every flag set and every value 1: all lines, arrows and texts of the pages draw.
        std::memset(b.pageData, 1, SdOutputBlock::kPageDataSize);
    }
    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<SystemDisplay> sd;
};

void BM_SdPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    RegisterDisplayItems();
    static SdBench bench;
    SdOutputBlock& block = bench.record->displayOutputs.sd;
    block.pageCode = static_cast<int>(state.range(0));
    bench.sd->Draw(&block);
    bench.sd->Draw(&block);
    long allocations = 0;
    for (auto _ : state) {
        AllocationCounter::Start();
        bench.sd->Draw(&block);
        allocations += AllocationCounter::Stop();
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("an SD frame allocated");
    }
}
// BLEED, ELEC AC, ELEC DC, HYD, FUEL.
BENCHMARK(BM_SdPageFrame)->Arg(7)->Arg(9)->Arg(10)->Arg(11)->Arg(18);

} // namespace
