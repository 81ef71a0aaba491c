#include "mcdu/pages/CNearestAirportPage.h"
#include "core/MathConstants.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-022 NearestAirportPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-022 NearestAirportPage.h $Revision: 1.1 $";

using namespace McduLineKeys;

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "        BRG   DIST  UTC ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                 RETURN>", //
};

} // namespace

CNearestAirportPage::CNearestAirportPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[5][1] = kFieldLinkAlways;
}

CAirportManager& CNearestAirportPage::Airports()
{
    return m_airports != nullptr ? *m_airports : m_airportLookUp;
}

int CNearestAirportPage::Update(int key, const char* scratchpad, int pageId)
{
    SendTitle(McduText("AIRPORTS", McduScreenBlock::kWhite, true, 0, 0));
    SendLines(kLines, McduScreenBlock::kWhite);
    UpdatePage();
    ComputePageData();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int next = pageId;
    if (key == McduKeyRecord::kNoKey) {
        ProcessLskEntry(key, LskEntry{}); // ends the handled entry
    } else if (m_keyEdge && key > McduKeyRecord::kNoKey && key <= k6R) {
        const int type = ProcessLskEntry(key, LskEntry{});
        if (type == kFieldLink || type == kFieldLinkAlways)
            next = key == k6R ? kReturnPreviousPage : 0;
    }
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return next;
}

void CNearestAirportPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    NearestAirportEntry nearest[kMaxAirports] = {};
    const int count = Airports().FindNearestAirports(m_fmcData->PresentLatitude, m_fmcData->PresentLongitude,
                                                     nearest, kMaxAirports);
    for (int i = 0; i < count; ++i) {
        AirportRecord airport{};
        if (!Airports().GetAirportRecord(nearest[i].airportIndex, &airport))
            continue;
        char text[McduTextRecord::kTextSize];
        SendText(McduText(airport.ident, McduScreenBlock::kGreen, true, i, 0));
        BoundedFormat(text, static_cast<int>(sizeof text), "%3dT",
                      static_cast<int>(nearest[i].course * MathConstants::kRadToDeg));
        SendText(McduText(text, McduScreenBlock::kGreen, true, i, 6));
        BoundedFormat(text, static_cast<int>(sizeof text), "%4d",
                      static_cast<int>(nearest[i].distance * Units::kNmPerMetreLegacy));
        SendText(McduText(text, McduScreenBlock::kGreen, true, i, 14));
        FormatEtaForDistance(text, sizeof text, nearest[i].distance);
        SendText(McduText(text, McduScreenBlock::kGreen, true, i, 19));
    }
    SendText(McduText("[", McduScreenBlock::kCyan, true, 4, 0));
    SendText(McduText("]", McduScreenBlock::kCyan, true, 4, 5));
}
