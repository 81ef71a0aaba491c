#pragma once
// A page manager of one side bound to a record of its own, a scripted FMC data
// block and route managers that read the shipped navigation data, with a copy
// of the active block to show that a refused entry changed nothing.
#include "McduScreenDump.h"
#include "core/FmcSharedData.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/CMcduManagement.h"
#include "mcdu/McduPageTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace mcdu_test {

// True when the block differs from the one copied before only in the scratchpad, the
// messages and the page bookkeeping of the page manager.
inline bool SameBlockButBookkeeping(FmcSharedData& before, const FmcSharedData& now)
{
    std::memcpy(before.MessageRequest, now.MessageRequest, sizeof now.MessageRequest);
    std::memcpy(before.MessageSlot, now.MessageSlot, sizeof now.MessageSlot);
    std::memcpy(before.ScratchpadText, now.ScratchpadText, sizeof now.ScratchpadText);
    std::memcpy(before.DisplayedPageId, now.DisplayedPageId, sizeof now.DisplayedPageId);
    std::memcpy(before.ClrAccepted, now.ClrAccepted, sizeof now.ClrAccepted);
    before.HelpTextState = now.HelpTextState;
    return std::memcmp(&before, &now, sizeof(FmcSharedData)) == 0;
}

// The scratchpad message of a block's last entry: a standard error, else the
// slot's text, else the request's own text.
inline std::string EntryMessage(const FmcSharedData& block)
{
    const FmcMessageRequest& request = block.MessageRequest[0];
    if (request.formatError)
        return "FORMAT ERROR";
    if (request.entryOutOfRange)
        return "ENTRY OUT OF RANGE";
    if (request.notAllowed)
        return "NOT ALLOWED";
    if (block.MessageSlot[0].text[0] != '\0')
        return block.MessageSlot[0].text;
    return request.text;
}

// The names of the plan's waypoints in slot order, each followed by a space.
inline std::string WayPointNames(CRouteManager& plan)
{
    std::string names;
    for (int slot = 0; CWayPoint* w = plan.GetWayPoint(slot); ++slot)
        names += std::string(w->GetName()) + " ";
    return names;
}

} // namespace mcdu_test

// Page ids and key codes of the tests.
constexpr int kTop = McduPageId::kTop;
constexpr int kMenu = McduPageId::kMenu;
constexpr int kInDevelopment = McduPageId::kInDevelopment;
constexpr int kMcduMenuKey = McduKeyRecord::kMcduMenu;
constexpr int kProgKey = McduKeyRecord::kProg;
constexpr int k1L = McduKeyRecord::kFirstLeftKey;
constexpr int k3L = k1L + 2;
constexpr int k6L = k1L + 5;
constexpr int k1R = McduKeyRecord::kFirstRightKey;
constexpr int k2R = k1R + 1;
constexpr int k6R = k1R + 5;

class McduManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override { Bind(0); }

    void Bind(int side)
    {
        this->side = side;
        record = std::make_unique<GenericSimSharedMemory>();
        record->options.weightsInKilograms = 1;
        record->simulatedTime.utc = Utc(2026, 1, 15);
        active = std::make_unique<FmcSharedData>();
        secondary = std::make_unique<FmcSharedData>();
        active->FmsPhase = 1;
        route = std::make_unique<CRouteManager>();
        secondaryRoute = std::make_unique<CRouteManager>();
        performance = std::make_unique<CPerformanceManager>();
        secondaryPerformance = std::make_unique<CPerformanceManager>();
        const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData";
        ASSERT_TRUE(route->ReadNavDataBase(navData.c_str())) << route->GetErrorText();
        ASSERT_TRUE(route->ReadFixDataBase((navData + "/pssfix.dat").c_str())) << route->GetErrorText();
        manager = std::make_unique<CMcduManagement>();
        manager->SetSecFmcSharedData(secondary.get());
        ASSERT_TRUE(manager->InitialiseSecFltPlan(secondaryRoute.get(), secondaryPerformance.get()));
        manager->SetFmcSharedData(active.get());
        ASSERT_TRUE(manager->InitialiseMcduManager(record.get(), route.get(), performance.get(), side))
            << manager->GetErrorText();
        manager->SetKeyRecord(side, &Keys());
        manager->SetA330Fit(8);
    }

    // Noon UTC of a date, seconds since 1970: the same date in every time zone within 11 hours.
    static int Utc(int year, int month, int day)
    {
        std::tm date{};
        date.tm_year = year - 1900;
        date.tm_mon = month - 1;
        date.tm_mday = day;
        date.tm_hour = 12;
        return static_cast<int>(timegm(&date));
    }

    McduKeyRecord& Keys() { return record->panels.mcduKeys[side]; }
    McduScreenBlock& Screen() { return record->mcduFms.mcduScreens[side]; }

    void Step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            manager->Update();
    }
    // A key held for one key scan of the panel (four steps) and released for one.
    static constexpr int kScanSteps = 4;
    void PressKey(int key)
    {
        Keys().keyCode = key;
        Step(kScanSteps);
        Keys().keyCode = 0;
        Step(kScanSteps);
    }
    void PressFunctionKey(int code)
    {
        Keys().functionKey = code;
        Step(kScanSteps);
        Keys().functionKey = 0;
        Step(kScanSteps);
    }
    // Shows the page and draws it once.
    void Show(int pageId)
    {
        manager->SetCurrentPageId(pageId);
        Step();
    }

    // Title (0), then label n (2n - 1) and data line n (2n) of lines 1..6: text, '|', colour letters.
    std::string Line(int index) { return mcdu_test::McduScreenLines(Screen())[index]; }
    std::string Text(int index) { return Line(index).substr(0, 24); }

    // A copy of the active block, and the test that only the scratchpad, the
    // messages and the page bookkeeping changed since.
    std::unique_ptr<FmcSharedData> Snapshot() const
    {
        auto copy = std::make_unique<FmcSharedData>();
        std::memcpy(static_cast<void*>(copy.get()), active.get(), sizeof(FmcSharedData));
        return copy;
    }
    bool Unchanged(FmcSharedData& before) const
    {
        return mcdu_test::SameBlockButBookkeeping(before, *active);
    }

    int side = 0;
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<FmcSharedData> active;
    std::unique_ptr<FmcSharedData> secondary;
    std::unique_ptr<CRouteManager> route;
    std::unique_ptr<CRouteManager> secondaryRoute;
    std::unique_ptr<CPerformanceManager> performance;
    std::unique_ptr<CPerformanceManager> secondaryPerformance;
    std::unique_ptr<CMcduManagement> manager;
};
