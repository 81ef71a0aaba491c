#pragma once
// The page manager fixture with scratchpad entries typed at a key, the help
// text caught, and a copy of the active block to show that a refused entry
// changed nothing.
#include "McduManagerFixture.h"

#include <cstring>
#include <memory>

class McduEntryFixture : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        for (FmcSharedData* d : {active.get(), secondary.get()})
            d->HelpText = &help;
    }
    // The active route and performance managers bound to the active block, for
    // plans built waypoint by waypoint.
    void BindActivePlan()
    {
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        ASSERT_TRUE(performance->Initialise(PerformanceInitRecord{route.get(), &active->Perf, active.get()}))
            << performance->GetErrorText();
    }
    void Type(const char* text) { BoundedCopy(Keys().scratchpad, text, McduKeyRecord::kScratchpadSize); }
    // The text typed, the key pressed and released, and the page drawn once more.
    void Enter(const char* text, int key)
    {
        Type(text);
        PressKey(key);
        Type("");
        Step();
    }
    void ForgetMessages()
    {
        active->MessageRequest[0] = {};
        active->MessageSlot[0] = {};
        help = {};
    }
    std::unique_ptr<FmcSharedData> Snapshot() const
    {
        auto copy = std::make_unique<FmcSharedData>();
        std::memcpy(static_cast<void*>(copy.get()), active.get(), sizeof(FmcSharedData));
        return copy;
    }
    // True when only the scratchpad, the messages and the page bookkeeping differ.
    bool Unchanged(FmcSharedData& before) const
    {
        return mcdu_test::SameBlockButBookkeeping(before, *active);
    }

    FmcHelpText help{};
};
