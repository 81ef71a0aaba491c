/*
 * Takes a lateral offset through three states held in the shared FMC data: pending, active and
 * saved as the previous one. EnterOffset only records a pending offset, InsertOffset puts it on
 * the route, EraseOffset brings back the saved one and CancelOffset sets the route's offset to
 * zero. Keys are handled before the screen is drawn, so a step shows the result of its own key.
 * The secondary page uses none of this and offers only the hold and return links.
 */
#include "mcdu/pages/CFromLatRevPage.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/pages/McduPageText.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 FromLatRevPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 FromLatRevPage.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kWhiteMessage = 0;

using namespace McduLineKeys;
using namespace FmsPhases;

constexpr int kFplnPage = 26;
constexpr int kSecFplnPage = 78;
constexpr int kHoldPage = 67;
constexpr int kSecHoldPage = 89;
constexpr int kDataSides = 2;
// Refusing smaller offsets also keeps the division in IsDoAble away from zero.
constexpr double kSmallestOffset = 1.0; // m

// Label and data lines alternate, so entries 2 and 3 are the label and data of row 1, the row
// ShowScreen later overwrites with the offset.
const char kLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "               FIX INFO>", //
    "OFFSET   LL XING/INCR/NO", " [  ]    [     ] /[]/[] ", //
    "                        ", "<HOLD                   ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

} // namespace

CFromLatRevPage::CFromLatRevPage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    m_fieldTypes[2][0] = kFieldLink;
    m_fieldTypes[5][0] = kFieldLinkAlways;
}

int CFromLatRevPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    // The copy is refreshed in preflight only; afterwards the last one stays, and its coordinates
    // are still shown.
    if (m_fmcData->FmsPhase == kPreflightPhase)
        CopyRevisedWayPoint();
    int next = pageId;
    // The flag starts false, so a key still held when the page first runs does nothing until a
    // step without a key has passed.
    if (m_keyReleased && key != 0)
        next = HandleKey(key);
    m_keyReleased = key == 0;
    ShowScreen();
    return next;
}

void CFromLatRevPage::CopyRevisedWayPoint()
{
    waypoint wpt{};
    // A failed read leaves the earlier copy in place.
    if (m_route != nullptr && m_route->GetWayPointData(m_fmcData->LatRevSlot, &wpt))
        m_revised = wpt;
}

void CFromLatRevPage::ShowScreen()
{
    const FmcSharedData& d = *m_fmcData;
    SendTitle(McduText("   LAT REV FROM      ", kWhite, true, 0, 0));
    waypoint shown{};
    const bool named =
        d.FmsPhase == kPreflightPhase && m_route != nullptr && m_route->GetWayPointData(d.LatRevSlot, &shown);
    char ident[7];
    BoundedCopy(ident, named ? shown.ident : "PPOS", static_cast<int>(sizeof ident));
    SendTitleText(McduText(ident, named ? kWhite : kGreen, true, 0, 18));

    SendLines(kLines, kWhite);
    if (m_revised.uniqueId != 0) {
        char latitude[16];
        char longitude[16];
        char text[McduTextRecord::kTextSize];
        FormatLatLonHemisphereFirst(latitude, m_revised.latitude, true);
        FormatLatLonHemisphereFirst(longitude, m_revised.longitude, false);
        BoundedFormat(text, static_cast<int>(sizeof text), "%s %s", latitude, longitude);
        SendText(McduText(text, kGreen, false, 0, 4, true));
    }
    if (d.OffsetPending)
        ShowEraseInsertPrompt();
    else
        ShowReturnPrompt();

    if (IsSecondary()) {
        // Seven blanks on the label line and seven on the data line cover OFFSET and its brackets.
        // They must follow SendLines, which would draw both again.
        SendText(McduText("       ", kWhite, false, 1, 0, true));
        SendText(McduText("       ", kWhite, true, 1, 0));
        return;
    }
    if (d.OffsetActive || d.OffsetPending) {
        char text[McduTextRecord::kTextSize];
        // The text starts at column 1, so two characters land in columns 2 and 3 and the blanks
        // around them wipe the brackets at 1 and 4. Of a longer offset only the first three
        // characters show.
        BoundedFormat(text, static_cast<int>(sizeof text), " %.3s  ", d.OffsetText);
        SendText(McduText(text, d.OffsetActive ? kGreen : kYellow, true, 1, 1));
    }
}

int CFromLatRevPage::HandleKey(int key)
{
    FmcSharedData& d = *m_fmcData;
    const int self = IsSecondary() ? kSecPageId : kPageId;
    switch (key) {
    case k2L:
        if (IsSecondary())
            return self;
        // The side is checked before it indexes ClearSet. CLR cancels only an active offset; in
        // any other case the scratchpad goes to EnterOffset.
        if (m_side >= 0 && m_side < kDataSides && d.ClearSet[m_side] && IsScratchpadClr() && d.OffsetActive) {
            CancelOffset();
            ClearScratchpad();
            return self;
        }
        EnterOffset();
        return self;
    case k3L:
        return IsSecondary() ? kSecHoldPage : kHoldPage;
    case k6L:
        if (IsSecondary())
            return kSecFplnPage;
        // While an offset is pending 6L erases it and stays on the page; the next press returns to
        // the flight plan.
        if (d.OffsetPending) {
            EraseOffset();
            return self;
        }
        return kFplnPage;
    case k6R:
        if (!IsSecondary() && d.OffsetPending) {
            InsertOffset();
            return kFplnPage;
        }
        return self;
    default:
        // 1R: the FIX INFO prompt leads nowhere from here.
        return self;
    }
}

void CFromLatRevPage::CancelOffset()
{
    // This method is public and can be called outside Update, so it makes its own check for the
    // FMC data.
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    d.OffsetActive = false;
    d.OffsetPending = false;
    d.OffsetPreviousSaved = false;
    if (m_route != nullptr)
        m_route->ApplyOffsets(0.0);
    if (m_performance != nullptr)
        m_performance->RequestUpdate();
}

void CFromLatRevPage::EnterOffset()
{
    FmcSharedData& d = *m_fmcData;
    double offset = 0.0;
    // The entry is read and checked before the stored text and value are overwritten. A refused
    // entry also drops an offset that was still pending.
    if (!GetOffset(m_scratchpad.text, offset) || !IsDoAble(offset)) {
        d.OffsetPending = false;
        return;
    }
    // Only an active offset is saved. With 5 active, entering 8 and then 10 saves 5 once:
    // OffsetActive is already false at the second entry, so 8 is not saved and ERASE returns to 5.
    if (d.OffsetActive) {
        d.OffsetPreviousSaved = true;
        BoundedCopy(d.OffsetPreviousText, d.OffsetText, static_cast<int>(sizeof d.OffsetPreviousText));
    }
    BoundedCopy(d.OffsetText, m_scratchpad.text, static_cast<int>(sizeof d.OffsetText));
    d.OffsetValue = offset;
    d.OffsetPending = true;
    // The offset in force stays on the plan until INSERT, ERASE or CLR.
    d.OffsetActive = false;
}

// The sign is ignored, and the distance to the next waypoint must be larger than the offset. An
// offset of 9260 m with 9000 m to go gives 0.97 and is refused; with 9300 m it gives 1.004 and
// passes. Without a route the entry is refused too.
bool CFromLatRevPage::IsDoAble(double offset)
{
    const double size = std::fabs(offset);
    if (size < kSmallestOffset) {
        LogMessage("CFromLatRevPage::IsDoAble -> Ofset was zero");
        return false;
    }
    if (m_route != nullptr && m_route->GetDistanceToNextWayPoint() / size > 1.0)
        return true;
    ShowMessage("ENTRY OUT OF RANGE", kWhiteMessage);
    LogMessage("CFromLatRevPage::IsDoAble -> Too close to do Offset");
    SendHelpMessage("Too close to the TO Waypoint to set the Offset");
    return false;
}

// The route needs no call here, because EnterOffset never changed it. With nothing saved only the
// pending flag falls, and the leftover text is no longer drawn.
void CFromLatRevPage::EraseOffset()
{
    FmcSharedData& d = *m_fmcData;
    if (d.OffsetPreviousSaved) {
        d.OffsetActive = true;
        d.OffsetPreviousSaved = false;
        BoundedCopy(d.OffsetText, d.OffsetPreviousText, static_cast<int>(sizeof d.OffsetText));
        // The plan still carries the restored offset: its value goes back with its text.
        double offset = 0.0;
        if (GetOffset(d.OffsetText, offset))
            d.OffsetValue = offset;
    }
    d.OffsetPending = false;
}

// This is where the route first takes the new offset. It relies on the OffsetValue left by
// EnterOffset, which is why HandleKey comes here only while OffsetPending is set.
void CFromLatRevPage::InsertOffset()
{
    FmcSharedData& d = *m_fmcData;
    d.OffsetActive = true;
    d.OffsetPending = false;
    if (m_route != nullptr)
        m_route->ApplyOffsets(d.OffsetValue);
}
