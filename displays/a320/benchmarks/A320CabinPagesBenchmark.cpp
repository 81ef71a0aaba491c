// Cost of one system-display frame of the A320 COND, DOOR/OXY, WHEEL, CRUISE
// and CAB PRESS pages, drawn by the real unit at 337 x 337.
#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SystemDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/a320/A320_Cond.h"
#include "displays/a320/A320_Crz.h"
#include "displays/a320/A320_Doors.h"
#include "displays/a320/A320_Press.h"
#include "displays/a320/A320_SdWheel.h"
#include "displays/items/StandardSd.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kSize = 337;

std::unique_ptr<SdPage> MakePage(SdPageId page)
{
    switch (page) {
    case SdPageId::A320Cond:
        return std::make_unique<A320_Cond>();
    case SdPageId::A320Doors:
        return std::make_unique<A320_Doors>();
    case SdPageId::A320Wheel:
        return std::make_unique<A320_SdWheel>();
    case SdPageId::A320Cruise:
        return std::make_unique<A320_Crz>();
    case SdPageId::A320Press:
        return std::make_unique<A320_Press>();
    default:
        return nullptr;
    }
}

struct A320CabinBench
{
    A320CabinBench()
    {
        DisplayItemMakers makers;
        makers.sdPage = MakePage;
        makers.dataStrip = DisplayItems::MakerOf<DataStripItem, StandardSd>;
        DisplayItems::Register(makers);
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
        surface.SetScale(kSize / 800.0);
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(static_cast<void*>(record.get()), 0, sizeof(GenericSimSharedMemory));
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
    ~A320CabinBench()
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

void BM_SdA320CabinPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static A320CabinBench bench;
    bench.Show(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.unit->Draw(&bench.record->displayOutputs.sd);
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_SdA320CabinPageFrame)->Arg(24)->Arg(25)->Arg(26)->Arg(28)->Arg(31);

} // namespace
