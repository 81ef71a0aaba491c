// Cost of one E/WD frame in its A320 form, drawn by the real unit at 337 x 337
// with every item of the trainer registered: engines at take-off thrust with
// flex, flaps and slats travelling, for each A320 engine type.
#include "displays/DisplayItemsRegistration.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/Ewd.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kSize = 337;

struct EwdBench
{
    EwdBench()
    {
        RegisterDisplayItems();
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
        ewd = std::make_unique<Ewd>();
        ewd->Initialise(init);
        ewd->SetAircraftType(10);
        record->frameControl.modelStepCounter = 1000;
    }
    ~EwdBench()
    {
        ewd.reset();
        BaseDisplayHead::SetRecord(nullptr);
    }
    void TakeOff(int engineType)
    {
        EwdOutputBlock& b = record->displayOutputs.ewd;
        b.powerBits = 0x01;
        b.sourceAvailable = 1;
        b.engineType = engineType;
        for (int e = 0; e < 2; ++e) {
            b.epr[e] = {1.45f, 0};
            b.n1[e] = {85.0f, 0};
            b.n2[e] = {95.0f, 0};
            b.egt[e] = {620.0f, 0};
            b.fuelFlow[e] = {1200.0f, 0};
            b.command[e] = {1.45f, 0};
            b.egtAmberLimit[e] = 635.0f;
            b.egtRedLimit[e] = 650.0f;
            b.throttle[e] = 35.0f;
        }
        std::memcpy(b.thrustLimitText, "FLX", 4);
        b.thrustLimit = 1.48f;
        b.thrustLimitSecond = 1.482f;
        b.thrustLimitFlag = 1;
        b.flexTemperature = 55.7f;
        b.n1LimitLine = 98.0f;
        b.fuelOnBoard = 8450.0f;
        b.flapLever = 16;
        b.flapPosition = 4.0f;
        b.flapSelected = 10.0f;
        b.slatPosition = 12.0f;
        b.slatSelected = 18.0f;
    }
    void Frame()
    {
        ++record->frameControl.modelStepCounter;
        ewd->Draw(&record->displayOutputs.ewd, &memo[0], &memo[1], &dc);
    }

    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<Ewd> ewd;
    MemoBlock memo[2] = {};
};

void BM_A320EwdFrame(benchmark::State& state)
{
    gdi::StartDrawingBackEnd();
    static EwdBench bench;
    bench.TakeOff(static_cast<int>(state.range(0)));
    bench.Frame();
    for (auto _ : state) {
        bench.Frame();
        benchmark::DoNotOptimize(bench.dc.GetPixel(100, 100));
    }
}
BENCHMARK(BM_A320EwdFrame)->Arg(4)->Arg(5)->Arg(6);

} // namespace
