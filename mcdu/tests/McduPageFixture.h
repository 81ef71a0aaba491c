#pragma once
// A page of the base class bound to a record and an FMC data block of its own,
// with a route manager whose plans are built waypoint by waypoint, and readers
// of what the page drew and said.

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlanBuilder.h"
#include "mcdu/CMcduBasePage.h"
#include "mcdu/tests/McduScreenDump.h"
#include "mcdu/tests/McduShippedData.h"
#include "navdata/CAirportManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class CPerformanceManager;
class CRouteManager;

// A page bound straight to a record, a data block and the plan's managers, as
// the page manager binds it.
template <class Page> class BoundPage : public Page
{
public:
    using Page::Page;
    bool Bind(GenericSimSharedMemory* record, FmcSharedData* block, CRouteManager* route,
              CPerformanceManager* performance)
    {
        if (!this->Initialise(record, 0, block))
            return false;
        this->m_route = route;
        this->m_performance = performance;
        return true;
    }
};

inline const std::string kMcduNavData = std::string(ZZ_DATA_DIR) + "/NavData";

// An expected line in the form of McduLineDump: texts placed at columns with a
// colour letter for each of their cells.
class ExpectedLine
{
public:
    ExpectedLine& At(int column, const std::string& text, char colour)
    {
        for (std::size_t i = 0; i < text.size() && column + i < m_text.size(); ++i) {
            m_text[column + i] = text[i];
            m_colours[column + i] = colour;
        }
        return *this;
    }
    operator std::string() const { return m_text + "|" + m_colours; }

private:
    std::string m_text = std::string(24, ' ');
    std::string m_colours = std::string(24, '.');
};

inline std::string Line(int column, const std::string& text, char colour)
{
    return ExpectedLine().At(column, text, colour);
}

// The base page with its route manager bound and its inner state readable.
class BasePageUnderTest : public CMcduBasePage
{
public:
    bool Bind(GenericSimSharedMemory* record, FmcSharedData* block, CRouteManager* route)
    {
        if (!Initialise(record, 0, block))
            return false;
        m_route = route;
        return true;
    }
    double StoredVariation() const { return m_magneticVariation; }
    int RouteLineCount() const { return m_routeLineCount; }
    std::string RouteLine(int i) const { return m_routeLines[i]; }
    void SetSec(bool sec) { m_sec = sec; }
};

class McduPageFixture : public ::testing::Test
{
protected:
    static constexpr double kPounds = Units::kPoundsPerKilogramLegacy;

    void SetUp() override
    {
        record = std::make_unique<GenericSimSharedMemory>();
        plan.block->HelpText = &help;
        ASSERT_TRUE(page.Bind(record.get(), plan.block.get(), plan.route.get())) << page.GetErrorText();
        CMcduBasePage::PageData() = McduPageData{};
        CMcduBasePage::PageData().weightFactor = 1.0;
    }

    static void LoadAirports() { mcdu_test::LoadShippedAirports(); }

    FmcSharedData& Block() { return *plan.block; }
    CRouteManager& Route() { return *plan.route; }
    McduScreenBlock& Screen() { return record->mcduFms.mcduScreens[0]; }

    // A data or label line as "text|colours" (see McduScreenDump.h).
    std::string Data(int row) { return mcdu_test::McduLineDump(Screen().dataLines[row]); }
    std::string Label(int row) { return mcdu_test::McduLineDump(Screen().labelLines[row]); }
    std::string DataText(int row) { return mcdu_test::McduLineText(Screen().dataLines[row]); }
    std::string LabelText(int row) { return mcdu_test::McduLineText(Screen().labelLines[row]); }

    // The scratchpad message the page raised: a standard error or the slot's text.
    std::string Message()
    {
        const FmcMessageRequest& request = Block().MessageRequest[0];
        if (request.formatError)
            return "FORMAT ERROR";
        if (request.entryOutOfRange)
            return "ENTRY OUT OF RANGE";
        if (request.notAllowed)
            return "NOT ALLOWED";
        return Block().MessageSlot[0].text;
    }
    std::string Help() const { return help.text; }
    void ForgetMessages()
    {
        Block().MessageRequest[0] = FmcMessageRequest{};
        Block().MessageSlot[0] = FmcMessageSlot{};
        help = FmcHelpText{};
    }

    void ClearScreen() { std::memset(&Screen(), 0, sizeof(McduScreenBlock)); }

    std::unique_ptr<GenericSimSharedMemory> record;
    PlanBuilder plan;
    FmcHelpText help{};
    BasePageUnderTest page;
};
