#pragma once
// The page manager with the active plan's performance manager bound to its
// block and both plans' blocks sending their help texts to the test, for the
// PERF pages: typed entries, the messages and help text they raised, leaving
// and re-entering a page, and the hand-over of each copy to its own plan's pages.
#include "McduManagerFixture.h"
#include "core/Units.h"

#include <initializer_list>

// Phase, key (0 for none), the page the active copy gives and the page the SEC copy gives.
struct PerfHandOverCase
{
    int phase;
    int key;
    int page;
    int secPage;
};

class McduPerfPageFixture : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        const PerformanceInitRecord init{route.get(), &active->Perf, active.get()};
        ASSERT_TRUE(performance->Initialise(init)) << performance->GetErrorText();
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            d->HelpText = &help;
            d->FmsPhase = 1;
        }
    }
    void Type(const char* text) { BoundedCopy(Keys().scratchpad, text, McduKeyRecord::kScratchpadSize); }
    // The text keyed at a line-select key, then a step with the scratchpad empty.
    void Enter(const char* text, int key)
    {
        Type(text);
        PressKey(key);
        Type("");
        Step();
    }
    // Another page in between, then the page again.
    void Leave(int pageId)
    {
        Show(McduPageId::kProgress);
        Show(pageId);
    }
    int Page() const { return manager->GetCurrentPageId(); }
    void ForgetMessages()
    {
        active->MessageRequest[0] = {};
        active->MessageSlot[0] = {};
        help = {};
    }
    static double Feet(double metres) { return metres / Units::kFootLegacy; }

    // Each case on the active copy and on the SEC copy, each plan in its own phase.
    void CheckHandOvers(std::initializer_list<PerfHandOverCase> cases, int pageId, int secPageId)
    {
        for (const PerfHandOverCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "phase " << c.phase << " key " << c.key);
            for (const bool sec : {false, true}) {
                (sec ? secondary : active)->FmsPhase = c.phase;
                Show(sec ? secPageId : pageId);
                if (c.key != 0)
                    PressKey(c.key);
                EXPECT_EQ(Page(), sec ? c.secPage : c.page) << (sec ? "SEC" : "active");
                active->FmsPhase = secondary->FmsPhase = 1;
            }
        }
    }

    FmcHelpText help{};
};
