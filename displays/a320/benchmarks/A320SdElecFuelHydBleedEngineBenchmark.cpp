// Cost of one system-display frame of the A320 ELEC, FUEL, HYD, BLEED and ENGINE pages, drawn by
// the real unit at 337 x 337 from a page-data block with values in every field.
#include "displays/a320/A320_SdBleed.h"
#include "displays/a320/CA320SdEng.h"
#include "displays/a320/Elex.h"
#include "displays/a320/Fuel.h"
#include "displays/a320/Hyd.h"
#include "displays/ecam/tests/EcamPageMakers.h"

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

std::unique_ptr<SdPage> MakePage(SdPageId page)
{
    switch (page) {
    case SdPageId::A320Elec:
        return std::make_unique<Elex>();
    case SdPageId::A320Fuel:
        return std::make_unique<Fuel>();
    case SdPageId::A320Hyd:
        return std::make_unique<Hyd>();
    case SdPageId::A320Bleed:
        return std::make_unique<A320_SdBleed>();
    case SdPageId::A320Engine:
        return std::make_unique<CA320SdEng>();
    default:
        return ecamtest::MakePage(page);
    }
}

struct SdBench
{
    SdBench()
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
    ~SdBench()
    {
        unit.reset();
        BaseDisplayHead::SetRecord(nullptr);
    }
    // The page of the code with values in every field a page reads.
    void Show(int code)
    {
        SdOutputBlock& sd = record->displayOutputs.sd;
        sd.pageCode = code;
        for (std::size_t i = 0; i + 8 <= sizeof sd.pageData; i += 8) {
            const float value = 50.0f + static_cast<float>(i % 40);
            std::memcpy(sd.pageData + i, &value, sizeof value);
            std::memset(sd.pageData + i + 4, 0, 4);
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

void BM_A320SdPageFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static SdBench bench;
    bench.Show(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.unit->Draw(&bench.record->displayOutputs.sd);
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_A320SdPageFrame)->Arg(21)->Arg(22)->Arg(23)->Arg(29)->Arg(30);

} // namespace
