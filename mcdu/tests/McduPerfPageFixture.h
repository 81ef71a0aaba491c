#pragma once
// The page manager with the active plan's performance manager bound to its
// block, for the PERF pages: entries typed and keyed, and the messages and
// help text they raised.
#include "McduManagerFixture.h"

class McduPerfPageFixture : public McduManagerFixture
{
protected:
    static constexpr double kFeet = 0.3048000000012192;
    static constexpr double kKnot = 0.5144456333854638;

    void SetUp() override
    {
        McduManagerFixture::SetUp();
        const PerformanceInitRecord init{route.get(), &active->Perf, active.get()};
        ASSERT_TRUE(performance->Initialise(init)) << performance->GetErrorText();
        active->HelpText = secondary->HelpText = &help;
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
    void ForgetMessages()
    {
        active->MessageRequest[0] = {};
        active->MessageSlot[0] = {};
        help = {};
    }
    static double Feet(double metres) { return metres / kFeet; }

    FmcHelpText help{};
};
