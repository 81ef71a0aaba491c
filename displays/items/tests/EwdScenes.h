#pragma once
// Scripted E/WD blocks of a few engine situations, and an ND at ENG drawing
// the engine section into a display-sized picture, for the picture tests and
// the benchmark. The blocks are filled in place over a zeroed block.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/NavDisplay.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/EngineDisplay.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Bitmap.h"

#include <memory>
#include <string>

namespace ewdscene {

constexpr int kSize = 337;
constexpr double kScale = kSize / 800.0;
// Long after the engines reached idle: IDLE steady.
constexpr int kSettledStep = 100000;

inline void Engines(EwdOutputBlock& b, float epr, float n1, float n2n3, float egt, float fuelFlow)
{
    for (int e = 0; e < 2; ++e) {
        // The second engine a little apart from the first.
        const float k = e == 0 ? 1.0f : 1.005f;
        b.epr[e] = {epr * k, 0};
        b.n1[e] = {n1 * k, 0};
        b.n2[e] = {n2n3 * k, 0};
        b.n3[e] = {n2n3 * k, 0};
        b.egt[e] = {egt * k, 0};
        b.fuelFlow[e] = {fuelFlow * k, 0};
        b.egtAmberLimit[e] = 850.0f;
        b.egtRedLimit[e] = 900.0f;
    }
}

// Lever at 1 with the flaps out: the E/WD logic's 1+F code, surfaces at rest.
inline void Flaps1PlusF(EwdOutputBlock& b)
{
    b.flapLever = 16;
    b.slatPosition = 18.0f;
    b.flapPosition = 8.0f;
    b.slatSelected = 18.0f;
    b.flapSelected = 8.0f;
    b.surfacesStopped = 1;
}

inline void TrentIdle(EwdOutputBlock& b)
{
    b.engineType = EngineDisplay::kTrent700;
    Engines(b, 1.012f, 19.8f, 58.2f, 452.0f, 720.0f);
    for (int e = 0; e < 2; ++e) {
        b.command[e] = {1.012f, 0};
    }
    BoundedCopy(b.thrustLimitText, "TOGA", EwdOutputBlock::kThrustLimitTextSize);
    b.thrustLimit = 1.472f;
    b.n1LimitLine = 1.472f;
    b.fuelOnBoard = 96540.0f;
    Flaps1PlusF(b);
}

inline void TrentFlexTakeOff(EwdOutputBlock& b)
{
    b.engineType = EngineDisplay::kTrent700;
    Engines(b, 1.418f, 91.2f, 95.6f, 812.0f, 6240.0f);
    for (int e = 0; e < 2; ++e) {
        b.command[e] = {1.420f, 0};
    }
    BoundedCopy(b.thrustLimitText, "FLX", EwdOutputBlock::kThrustLimitTextSize);
    b.thrustLimit = 1.420f;
    b.n1LimitLine = 1.420f;
    b.thrustLimitFlag = 1;
    b.flexTemperature = 45.0f;
    b.fuelOnBoard = 96120.0f;
    Flaps1PlusF(b);
}

inline void Cf6Climb(EwdOutputBlock& b)
{
    b.engineType = EngineDisplay::kCf6;
    Engines(b, 0.0f, 88.4f, 96.1f, 781.0f, 5180.0f);
    for (int e = 0; e < 2; ++e) {
        b.command[e] = {89.5f, 0};
        b.n1Command[e] = 6.0f;
    }
    BoundedCopy(b.thrustLimitText, "CLB", EwdOutputBlock::kThrustLimitTextSize);
    b.thrustLimit = 92.3f;
    b.n1LimitLine = 92.3f;
    b.fuelOnBoard = 84310.0f;
    b.flapLever = 1;
}

// The first ND with its mode knob at ENG, the real engine section registered,
// drawing on its own surface and copied into a 337-pixel picture, as the
// trainer sets it up. Other items stay unregistered and draw nothing.
struct NdEngBench
{
    NdEngBench()
    {
        DisplayItemMakers makers;
        makers.engineSection = DisplayItems::MakerOf<EngineSectionItem, EngineDisplay>;
        DisplayItems::Register(makers);
        nd = std::make_unique<NavDisplay>();

        ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Zidoziz");
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        record = std::make_unique<GenericSimSharedMemory>();
        DisplayHeadInit init;
        init.side = 0;
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.record = record.get();
        nd->Initialise(init);
        nd->AttachBitmap(129);
        nd->SetDisplayIndex(2);
        ui::Bitmap::SetResourceFolder("");

        NdOutputBlock& b = record->displayOutputs.nd[0];
        b.powerBits = 0x04;
        b.sourceAvailable = 1;
        b.mode = NdOutputBlock::kEngine;
        record->frameControl.modelStepCounter = kSettledStep;
        TrentIdle(record->displayOutputs.ewd);
    }
    ~NdEngBench()
    {
        nd.reset();
        BaseDisplayHead::SetRecord(nullptr);
        DisplayItems::Clear();
    }
    NdEngBench(const NdEngBench&) = delete;
    NdEngBench& operator=(const NdEngBench&) = delete;

    void Draw(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            nd->Draw(&record->displayOutputs.nd[0], &dc);
        }
    }

    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<NavDisplay> nd;
};

} // namespace ewdscene
