// Cost of one system-display frame of the F/CTL (both layouts), CAB PRESS,
// COND, WHEEL and DOOR/OXY pages, drawn by the real unit at 337 x 337.
#include "../tests/EcamPageMakers.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/SystemDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kSize = 337;

struct FlightCabinBench
{
    FlightCabinBench()
    {
        ecamtest::RegisterPages();
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
        surface.SetScale(kSize / 800.0);
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        DisplayInit init;
        init.scale = kSize / 800.0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        unit = std::make_unique<SystemDisplay>();
        unit->Initialise(init);
        SdOutputBlock& sd = record->displayOutputs.sd;
        sd.powerBits = 0x01;
        sd.sourceAvailable = 1;
    }
    ~FlightCabinBench()
    {
        unit.reset();
        BaseDisplayHead::SetRecord(nullptr);
    }
    // Every flag set, every value a page reads at 0.5 or 1, every door open.
    void Show(int code)
    {
        SdOutputBlock& sd = record->displayOutputs.sd;
        sd.pageCode = code;
        std::memset(sd.pageData, 1, sizeof sd.pageData);
        for (std::size_t i = 0; i + 4 <= sizeof sd.pageData; i += 8) {
            const float value = 0.5f;
            std::memcpy(sd.pageData + i, &value, sizeof value);
        }
        unit->Draw(&sd);
        unit->Draw(&sd);
    }
    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<SystemDisplay> unit;
};

void BM_SdFlightAndCabinPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static FlightCabinBench bench;
    bench.Show(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.unit->Draw(&bench.record->displayOutputs.sd);
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_SdFlightAndCabinPageFrame)->Arg(8)->Arg(14)->Arg(15)->Arg(16)->Arg(17)->Arg(27);

} // namespace
