#pragma once
// A real display unit over a zeroed record at 337 x 337, after a registration of the items it
// draws; and the system-display unit with every page of this library registered (or what a
// given registration registers), powered and supplied: what the page benchmarks draw through.
#include "../tests/EcamPageMakers.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/SystemDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <cstring>
#include <memory>

namespace ecambench {

constexpr int kSize = 337;

template <class Unit> struct BenchUnit
{
    explicit BenchUnit(void (*registerItems)())
    {
        registerItems();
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
        unit = std::make_unique<Unit>();
        unit->Initialise(init);
    }
    ~BenchUnit()
    {
        unit.reset();
        BaseDisplayHead::SetRecord(nullptr);
    }

    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<Unit> unit;
};

struct SdBenchUnit : BenchUnit<SystemDisplay>
{
    explicit SdBenchUnit(void (*registerItems)() = ecamtest::RegisterPages) : BenchUnit(registerItems)
    {
        SdOutputBlock& sd = Sd();
        sd.powerBits = 0x01;
        sd.sourceAvailable = 1;
    }
    SdOutputBlock& Sd() { return record->displayOutputs.sd; }
    // The page code's "PLEASE WAIT" frame and its first page frame.
    void DrawTwice()
    {
        unit->Draw(&Sd());
        unit->Draw(&Sd());
    }
};

} // namespace ecambench
