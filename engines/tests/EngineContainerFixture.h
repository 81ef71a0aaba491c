#pragma once
// A record of its own with the engine container built on it, the air at sea level and the
// buses powered as the Power action leaves them; the container is stepped directly at half rate.
#include "core/record/GenericSimSharedMemory.h"
#include "engines/KWP0001_02_Engines.h"
#include "engines/tests/EngineTestAir.h"
#include "systems/tests/ElectricNetworkFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

inline constexpr double kHalfStep = 2.0 / 60.0;

struct EngineContainerFixture : ::testing::Test
{
    EngineContainerFixture()
    {
        SetSeaLevelOnGround(R());
        engines = std::make_unique<KWP0001_02_Engines>(record.get());
    }

    GenericSimSharedMemory& R() { return *record; }
    EngineRecord& Engine(int side) { return record->aircraftState.engines[side]; }

    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            engines->Update(kHalfStep);
    }

    // The Engines On action: masters, mode selector, fuel, and the start request that the
    // run-state manager holds for 16 model steps (8 engine steps).
    void EnginesOn()
    {
        R().panels.engineStartSwitch1 = 1;
        R().panels.engineStartSwitch2 = 1;
        R().panels.engineStartSwitch3 = 1;
        R().aircraftState.fuelFeedEngine1 = 1;
        R().aircraftState.fuelFeedEngine2 = 1;
        R().aircraftState.engineFuelSupply[0] = 1.0;
        R().aircraftState.engineFuelSupply[1] = 1.0;
        R().requests.engineStartRequest = 1;
        Step(8);
        R().requests.engineStartRequest = 0;
    }

    // The engine type, as a peer program writes it.
    void SelectType(int type) { R().options.engineType = type; }

    // Both the pilot's lever and the lever box's output, as the box leaves them once settled.
    void SetLever(int side, double percent)
    {
        R().aircraftState.throttleBoxOut[side].leverInputCopy = percent;
        R().aircraftState.throttleBoxOut[side].leverAngle = percent;
        (side == 0 ? R().pilotInputs.throttleLever1 : R().pilotInputs.throttleLever2) = percent;
    }

    const BusSlot& Signal(int signal, int side) { return R().buses[2].signal[signal].slot[side]; }
    std::uint8_t LriHealth(int lri) { return R().buses[2].lriHealth[lri]; }

    std::string Line(int line)
    {
        const char* text = R().options.dataScreenLines[line];
        return std::string(text, strnlen(text, sizeof R().options.dataScreenLines[line]));
    }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<KWP0001_02_Engines> engines;
};
