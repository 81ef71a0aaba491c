#pragma once
// The page manager with both plans' blocks sending their help texts to the
// test, for the PERF pages: typed entries, leaving and re-entering a page, and
// the hand-over of each copy to its own plan's pages.
#include "McduManagerFixture.h"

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
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            d->HelpText = &help;
            d->FmsPhase = 1;
        }
    }
    void Type(const char* text) { BoundedCopy(Keys().scratchpad, text, McduKeyRecord::kScratchpadSize); }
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
