#pragma once
// The display unit of the engine and warning display: the A330 engine section
// with the warning and memo area below it, or, for the A320 types, the A320
// engine section with its fuel-flow, fuel-on-board, engine-limit and flap
// items. The main program builds and initialises it but never draws it.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayItemRegistry.h"

#include <memory>

struct EwdOutputBlock;
namespace gdi {
class DeviceContext;
}

class Ewd : public BaseDisplayHead
{
public:
    static constexpr int kFrameWrap = 60;

    Ewd();
    ~Ewd() = default;
    Ewd(const Ewd&) = delete;
    Ewd& operator=(const Ewd&) = delete;

    static void RegisterVersion();

    bool Initialise(const DisplayInit& init);
    // Types 10 to 13 select the A320 form; the memo area takes the type too.
    void SetAircraftType(int type);
    // One frame: the memo area shows page 0 from the first block on every
    // other frame and page 1 from the second block on the others.
    void Draw(const EwdOutputBlock* block, const MemoBlock* firstMemo, const MemoBlock* secondMemo,
              gdi::DeviceContext* dc);

    bool GetAlternation() const { return m_alternate; }
    int GetFrameCounter() const { return m_frames; }
    int GetFrameWraps() const { return m_wraps; }
    EngineSectionItem& GetEngineSection() { return *m_engine; }
    MemoAreaItem& GetMemoArea() { return *m_memo; }
    A320EngineSectionItem& GetA320EngineSection() { return *m_a320Engine; }
    A320FuelFlowItem& GetFuelFlow() { return *m_fuelFlow; }
    A320FobItem& GetFuelOnBoard() { return *m_fob; }
    A320EngineLimitItem& GetEngineLimit() { return *m_engineLimit; }
    A320FlapItem& GetFlap() { return *m_flap; }

private:
    std::unique_ptr<EngineSectionItem> m_engine;
    std::unique_ptr<MemoAreaItem> m_memo;
    std::unique_ptr<A320EngineSectionItem> m_a320Engine;
    std::unique_ptr<A320FuelFlowItem> m_fuelFlow;
    std::unique_ptr<A320FobItem> m_fob;
    std::unique_ptr<A320EngineLimitItem> m_engineLimit;
    std::unique_ptr<A320FlapItem> m_flap;

    bool m_initialised = false;
    bool m_alternate = false;
    int m_frames = 0;
    int m_wraps = 0;
};
