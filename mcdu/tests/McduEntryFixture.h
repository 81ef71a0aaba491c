#pragma once
// The page manager fixture with scratchpad entries typed at a key and the help
// text caught.
#include "McduManagerFixture.h"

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

    FmcHelpText help{};
};
