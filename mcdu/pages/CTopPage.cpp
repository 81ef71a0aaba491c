/*
 * Shows the aircraft and engine type with the active and second navigation database periods, and
 * lets the pilot swap the two periods or go on to the part-number page. The periods are chosen
 * from the simulated date at the first Update and afterwards change only by a swap. Each step
 * draws first and then acts on the key, so a swap shows at the next step, when UpdatePage also
 * passes the active period to the FMC data.
 */
#include "mcdu/pages/CTopPage.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/McduPageText.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-035 TopPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-035 TopPage.h $Revision: 1.1 $";

constexpr int kPreflight = 1;
constexpr int kSwapKey = 3;    // 3L
constexpr int kStatusKey = 12; // 6R
constexpr const char* kBlank = "                        ";

constexpr char kPeriods[CTopPage::kPeriodCount][17] = {
    "01 JAN - 03 MAR", "04 MAR - 08 JUN", "09 JUN - 15 AUG", "16 AUG - 01 NOV", "02 NOV - 31 DEC",
};

// Label lines of rows 0..5; null leaves the row's label alone.
constexpr const char* kLabels[CMcduBasePage::kRows] = {
    " ENG                    ",
    " ACTIVE NAV DATA BASE   ",
    " SECOND NAV DATA BASE   ",
    "                 STORED ",
    nullptr,
    "PERF FACTOR     SOFTWARE",
};

const char* AircraftModel(int fit)
{
    switch (fit) {
    case 5:
        return "A340-200";
    case 6:
        return "A340-100";
    case 7:
        return "A330-100";
    case 8:
        return "A330-200";
    case 9:
        return "A330-300";
    case 10:
        return "A320-100";
    case 11:
        return "A321-200";
    case 12:
        return "A319-200";
    case 13:
        return "A320-100";
    default:
        return "XXX-XXX";
    }
}

// Types without a case of their own, 1 and 3 among them, get the default text, so the line is
// never blank.
const char* EngineModel(int engineType)
{
    switch (engineType) {
    case 0:
        return "TRENT-721";
    case 2:
        return "PW4164";
    case 4:
        return "V2500";
    case 5:
        return "CFM-56B";
    case 6:
        return "PW6100";
    default:
        return "CF6-80E1";
    }
}

} // namespace

CTopPage::CTopPage() : CMcduBasePage(kRevision, kHeaderRevision) {}

// An index out of range gives an empty text, so callers can pass an index without checking it.
const char* CTopPage::GetPeriodText(int index)
{
    return index >= 0 && index < kPeriodCount ? kPeriods[index] : "";
}

// Picks the period by date and takes the one after it as second, with the last period wrapping
// round to the first: 20 April gives periods 1 and 2, a day in December gives 4 and 0. Without a
// simulator record there is no date, and 0 and 1 stand.
void CTopPage::SelectDatabasePeriods()
{
    int active = 0;
    int second = 1;
    if (m_record != nullptr) {
        const std::time_t t = m_record->simulatedTime.utc;
        std::tm date{};
        localtime_r(&t, &date);
        // tm_mon counts from 0, while the comparisons below use calendar months from 1.
        const int month = date.tm_mon + 1;
        const int day = date.tm_mday;
        if (month <= 2 || (month == 3 && day < 3)) {
            active = 0;
            second = 1;
        } else if (month <= 5 || (month == 6 && day < 4)) {
            active = 1;
            second = 2;
        } else if (month <= 7 || (month == 8 && day < 15)) {
            active = 2;
            second = 3;
        } else if (month <= 11) {
            active = 3;
            second = 4;
        } else {
            active = 4;
            second = 0;
        }
    }
    m_activePeriod = active < 0 ? 0 : (active > 5 ? 4 : active);
    m_secondPeriod = second < 0 || second > 5 ? 0 : second;
}

void CTopPage::SwapDatabases()
{
    const int active = m_activePeriod;
    m_activePeriod = m_secondPeriod;
    m_secondPeriod = active;
}

int CTopPage::Update(int key, const char* scratchpad, int pageId)
{
    int result = pageId;
    // Done once only; choosing by date at every step would undo a swap made by the pilot.
    if (!m_initialised) {
        SelectDatabasePeriods();
        m_initialised = true;
    }
    SendTitle(McduText(AircraftModel(PageData().aircraftFit), McduScreenBlock::kWhite, true, 0, 0));
    // The lines are blanked first, so that nothing of the page shown before stays.
    for (int row = 0; row < kRows; ++row) {
        SendLine(row, true, kLabels[row] != nullptr ? kLabels[row] : kBlank, McduScreenBlock::kWhite);
        SendLine(row, false, kBlank, McduScreenBlock::kWhite);
    }
    UpdatePage();
    SetScratchpad(scratchpad);
    // A key acts only if the step before had none, so holding 3L swaps the databases once instead
    // of back and forth at every step.
    if (m_keyReleased) {
        if (key == kSwapKey)
            SwapDatabases();
        else if (key == kStatusKey)
            result = McduPageId::kPartNumbers;
    }
    m_keyReleased = key == 0;
    return result;
}

void CTopPage::UpdatePage()
{
    if (m_record == nullptr || m_fmcData == nullptr)
        return;
    SendText(McduText(EngineModel(m_record->options.engineType), McduScreenBlock::kGreen, true, 0, 0));
    if (m_route != nullptr)
        SendText(McduText(m_route->GetAiracCycle(), McduScreenBlock::kGreen, true, 1, 17));
    SendText(McduText("-0.5", McduScreenBlock::kCyan, false, 5, 1));
    if (m_fmcData->FmsPhase == kPreflight) {
        SendText(McduText("STATUS/XLOAD", McduScreenBlock::kGreen, true, 5, 11));
        SendText(McduText(">", McduScreenBlock::kWhite, true, 5, 23));
    }
    const char* active = GetPeriodText(m_activePeriod);
    SendText(McduText(active, McduScreenBlock::kCyan, true, 1, 0));
    char second[McduTextRecord::kTextSize];
    std::snprintf(second, sizeof second, "%c %s", '{', GetPeriodText(m_secondPeriod));
    SendText(McduText(second, McduScreenBlock::kCyan, false, 2, 0));
    // Written at each drawing rather than in SwapDatabases, so the first choice by date reaches
    // the FMC data as well as later swaps.
    BoundedCopy(m_fmcData->ActiveDatabasePeriod, active,
                static_cast<int>(sizeof m_fmcData->ActiveDatabasePeriod));
}
