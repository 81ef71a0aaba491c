/*
 * Shows flight progress by phase and handles the place entries on line keys 3L, 3R and 4R. A typed
 * ident goes through LookUpPlace, which takes a single match at once or hands the screen to the
 * chooser when there are several. While the chooser is active Update runs nothing else, and
 * TakeChoice then stores the choice in the place that asked for it. The update place and the
 * bearing place share one candidate list and one chooser state, so only one lookup can be open at
 * a time. Confirming the update place copies its position into the shared data and requests an
 * alignment.
 */
#include "mcdu/pages/CProgressPage.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/pages/McduPageText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-027 ProgressPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-027 ProgressPage.h $Revision: 1.1 $";

constexpr int kLowestLevel = 100;
constexpr double kNoReferenceLatitude = -99.0; // the list shows no distances
constexpr int kHighestLevel = 410;

using namespace McduLineKeys;
using namespace McduColours;

// Keeps the signed deviation to five characters, columns 16 to 20, in front of the FT at column
// 21.
constexpr int kMaxDeviation = 9999; // ft

constexpr const char* kInvalidRecordHelp = "Waypoint entered appears not to be valid in the Nav Data base";

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    " CRZ     OPT    REC MAX ", "                        ", //
    "                        ", "<REPORT                 ", //
    "                        ", "                        ", //
    "  BRG / DIST            ", "             TO         ", //
    " PREDICTIVE             ", "<GPS         GPS PRIMARY", //
    "REQUIRED ACCUR ESTIMATED", "                        ", //
};

// The phase word of the title.
const char* PhaseTitle(int phase)
{
    // Phases 1, 2 and 8 form one group here and in ShowAccuracy, and UpdatePage switches on the
    // same numbers. A change to the phase numbers has to be made in all three.
    switch (phase) {
    case 1:
    case 2:
    case 8:
        return "TO ";
    case 3:
        return "CLB";
    case 4:
        return "CRZ";
    case 5:
        return "DES";
    case 6:
        return "APP";
    case 7:
        return "GA";
    default:
        return "";
    }
}

// Truncated toward zero and limited to the range first, so no double outside
// the int range becomes an int.
int ClampedInt(double value, int minimum, int maximum)
{
    // Clamping cannot catch a NaN, because comparisons with it are false. Infinities give 0 as
    // well, not the nearer limit, so a caller's range should contain 0.
    if (!std::isfinite(value))
        return 0;
    // With limits 0 and 999, 1200.7 gives 999 and 351.9 gives 351.
    return static_cast<int>(std::clamp(value, static_cast<double>(minimum), static_cast<double>(maximum)));
}

} // namespace

CProgressPage::CProgressPage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    // Row 1, column 0 is key 2L, the REPORT prompt; InitialisePage sets the page it leads to.
    m_fieldTypes[1][0] = kFieldLink;
    ClearCandidates();
    ClearPlace(m_updatePlace, "PPP");
    ClearPlace(m_bearingPlace, "NNN");
}

void CProgressPage::RegisterVersion()
{
    CMcduBasePage::RegisterVersion();
    // The chooser is a member of this page, so its version is registered along with the page's
    // own.
    m_chooser.RegisterVersion();
}

void CProgressPage::InitialisePage()
{
    // Clearing comes first, as it would otherwise wipe the link set on the next line.
    ClearLskTables(m_entryTable, m_linkTable);
    m_linkTable[k2L] = kReportPageId;
    m_initialised = true;
    // The database is passed on only when there is one; the other call sets the chooser up without
    // it.
    if (m_navAids != nullptr)
        m_chooser.Initialise(m_record, m_side, m_fmcData, m_navAids);
    else
        m_chooser.Initialise(m_record, m_side, m_fmcData);
}

void CProgressPage::SetCruiseFlightLevel(std::int16_t flightLevel)
{
    // Both limits are accepted, 100 and 410. A level outside them is ignored and the current one
    // stays.
    if (flightLevel < kLowestLevel || flightLevel > kHighestLevel)
        return;
    char text[8];
    // The number is turned into text so that it takes the same path as a level typed with 1L.
    std::snprintf(text, sizeof text, "%3d", flightLevel);
    EnterCruiseFlightLevel(text);
}

int CProgressPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    // Done on the first cycle with data rather than in the constructor, because the chooser is
    // given the data pointers.
    if (!m_initialised)
        InitialisePage();

    if (m_chooserActive) {
        // The choice is taken one cycle after the chooser returns it: this cycle only stores the
        // result, and the next one finds it set and calls TakeChoice.
        if (m_chooserResult == CChooseNavAidPage::kNoChoice) {
            m_chooserResult = m_chooser.Update(key, m_navAids, m_candidates);
            // The key state is tracked here too, so the key that made the choice does not count as
            // a new press on this page while it is still held.
            m_keyEdge = key == McduKeyRecord::kNoKey;
            return pageId;
        }
        TakeChoice();
        m_keyEdge = key == McduKeyRecord::kNoKey;
        return pageId;
    }

    // Set on each normal cycle, ahead of the key handlers, so it is in place before a lookup can
    // open the chooser.
    m_chooser.SetReferencePosition(kNoReferenceLatitude, 0.0);
    ShowTitle();
    SendLines(kLines, kWhite);
    UpdatePage();
    if (m_fmcData->CruiseFlightLevel.entered)
        SetCruiseIsaTemperature();

    // Must come before the key handlers, which read the entry from m_scratchpad.
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    // True only for the first cycle of a press, so a held key enters or confirms once.
    const bool edge = key != McduKeyRecord::kNoKey && m_keyEdge;
    // Each handler answers to its own key, so at most one of them acts on a press.
    if (edge) {
        EnterUpdatePlace(key);
        ConfirmUpdate(key);
        EnterBearingPlace(key);
    }
    // Runs after the entries, so a new place has its bearing and distance in the same cycle. The
    // screen was already drawn above and shows them from the next one.
    ComputeBearingDistance();

    int next = pageId;
    if (key == McduKeyRecord::kNoKey) {
        ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId); // ends the handled entry
    } else if (edge) {
        next = ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId);
        // The level is entered before the route is told to apply it, and without a route the entry
        // still counts.
        if (key == k1L) {
            EnterCruiseFlightLevel(m_scratchpad.text);
            if (m_route != nullptr)
                m_route->ApplyCruiseLevelToNextWaypoint();
        }
    }
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return next;
}

// ---- Screen ---------------------------------------------------------------------

void CProgressPage::ShowTitle()
{
    SendTitle(McduText(PhaseTitle(m_fmcData->FmsPhase), kGreen, false, 0, 0));
    char text[McduTextRecord::kTextSize];
    // Reads at most eight characters of the flight number, even if the field has no terminator
    // there.
    BoundedFormat(text, static_cast<int>(sizeof text), " %.8s", m_fmcData->FlightNumber.text);
    SendTitleText(McduText(text, kWhite, false, 0, 14));
}

void CProgressPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    // Phases 5 and 6 show dashes instead of CRZ and OPT, and only 5 adds the vertical deviation.
    // The update prompt is drawn on the ground, in climb and in go-around. Any other phase number
    // shows just the bearing line.
    switch (m_fmcData->FmsPhase) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
        ShowCruiseLevels(true);
        ShowUpdateAt();
        ShowAccuracy();
        break;
    case 4:
        ShowCruiseLevels(true);
        ShowAccuracy();
        break;
    case 5:
        ShowDescentDashes();
        ShowCruiseLevels(false);
        ShowAccuracy();
        ShowVerticalDeviation();
        break;
    case 6:
        ShowDescentDashes();
        ShowCruiseLevels(false);
        ShowAccuracy();
        break;
    default:
        break;
    }
    ShowBearingDistance();
}

// CRZ and OPT (unless descending) and REC MAX on line 1.
void CProgressPage::ShowCruiseLevels(bool cruiseAndOptimum)
{
    const FmcSharedData& d = *m_fmcData;
    char text[McduTextRecord::kTextSize];
    // OPT and REC MAX stay dashed until the block entry is made. Fractions are cut, so 367.8 shows
    // as FL367, and 85 is padded to "FL 85".
    const bool weights = d.BLOCK.entered;
    if (cruiseAndOptimum) {
        if (d.CruiseFlightLevel.entered)
            BoundedFormat(text, static_cast<int>(sizeof text), "%.6s", d.CruiseFlightLevel.text);
        else
            BoundedCopy(text, "----", static_cast<int>(sizeof text));
        SendText(McduText(text, kCyan, true, 0, 0));
        if (weights)
            BoundedFormat(text, static_cast<int>(sizeof text), "FL%3d",
                          ClampedInt(d.OptimumFlightLevel, 0, 999));
        else
            BoundedCopy(text, "----", static_cast<int>(sizeof text));
        SendText(McduText(text, kGreen, true, 0, 8));
    }
    if (weights)
        BoundedFormat(text, static_cast<int>(sizeof text), "FL%3d", ClampedInt(d.RecMaxFlightLevel, 0, 999));
    else
        BoundedCopy(text, "----", static_cast<int>(sizeof text));
    SendText(McduText(text, kMagenta, true, 0, 18));
}

void CProgressPage::ShowDescentDashes()
{
    SendText(McduText("----    -----", kCyan, false, 0, 2));
}

void CProgressPage::ShowVerticalDeviation()
{
    SendText(McduText("VDEV ", kWhite, false, 1, 10));
    char text[McduTextRecord::kTextSize];
    const double feet = m_fmcData->VerticalDeviation * Units::kFeetPerMetreLegacy;
    // An infinite or NaN deviation shows dashes; ClampedInt alone would turn it into a believable
    // 0.
    if (m_fmcData->VerticalDeviationValid && std::isfinite(feet)) {
        // Half a foot is added and the result cut toward zero to whole fifties: 149.6 gives +150,
        // 149 gives +100 and -149 gives -100.
        const double fifties = std::trunc((feet + 0.5) / 50.0) * 50.0;
        BoundedFormat(text, static_cast<int>(sizeof text), "%+4d",
                      ClampedInt(fifties, -kMaxDeviation, kMaxDeviation));
    } else {
        BoundedCopy(text, "----", static_cast<int>(sizeof text));
    }
    SendText(McduText(text, kCyan, true, 1, 16));
    SendText(McduText("FT", kWhite, false, 1, 21));
}

void CProgressPage::ShowUpdateAt()
{
    // The valid flag switches the line between entry and confirmation: without a place it shows
    // the input brackets, with one the position and the star for 3R.
    if (!m_updatePlace.valid) {
        SendText(McduText("   UPDATE AT", kWhite, false, 2, 0, true));
        SendText(McduText("*[     ]", kCyan, false, 2, 0));
        return;
    }
    SendText(McduText("   CONFIRM UPDATE AT", kWhite, false, 2, 0, true));
    char latitude[12];
    char longitude[12];
    FormatLatLonMcdu(latitude, m_updatePlace.record.latitude, 0);
    FormatLatLonMcdu(longitude, m_updatePlace.record.longitude, 1);
    char text[64];
    BoundedFormat(text, static_cast<int>(sizeof text), "%s/%s %s*", latitude, longitude,
                  PlaceIdent(m_updatePlace.record));
    // Position and ident together can be longer than a row, so the text is cut at the visible
    // width.
    text[McduScreenBlock::kVisibleColumns] = '\0';
    SendText(McduText(text, kGreen, false, 2, 0));
}

void CProgressPage::ShowBearingDistance()
{
    if (!m_bearingPlace.valid) {
        SendText(McduText(" --- / ----", kCyan, false, 3, 0));
        SendText(McduText("[     ]", kCyan, false, 3, 16));
        return;
    }
    char text[McduTextRecord::kTextSize];
    // The bearing is held in radians and the distance in metres: 1.5 rad and 185200 m show as
    // "85/100.0".
    BoundedFormat(text, static_cast<int>(sizeof text), "%d/%5.1f",
                  ClampedInt(m_bearing * MathConstants::kRadToDeg, -999, 999),
                  std::clamp(m_distance * Units::kNmPerMetreLegacy, 0.0, 99999.0));
    SendText(McduText(text, kGreen, true, 3, 3));
    // The size of 7 leaves six characters and the terminator, which fills columns 18 to 23 up to
    // the edge of the row.
    BoundedFormat(text, 7, "%s", PlaceIdent(m_bearingPlace.record));
    SendText(McduText(text, kGreen, true, 3, 18));
}

void CProgressPage::ShowAccuracy()
{
    const int phase = m_fmcData->FmsPhase;
    const bool ground = phase == 1 || phase == 2 || phase == 8;
    SendText(McduText(ground ? "1.0" : "2.0", kGreen, true, 5, 0));
    SendText(McduText("NM", kWhite, false, 5, 4));
    SendText(McduText("HIGH", kGreen, true, 5, 9));
    SendText(McduText("0.16", kGreen, true, 5, 18));
    SendText(McduText("NM", kWhite, false, 5, 22));
}

// ---- Keys -----------------------------------------------------------------------

bool CProgressPage::IsClrEntry() const
{
    // The side is checked before it is used as an index into the two ClearSet flags, so the order
    // of these conditions matters.
    return m_scratchpad.hasText && m_side >= 0 && m_side < 2 && m_fmcData->ClearSet[m_side];
}

void CProgressPage::EnterUpdatePlace(int key)
{
    if (key != k3L)
        return;
    // Tested before the lookup because a clear entry also counts as scratchpad text and would be
    // searched for as an ident.
    if (IsClrEntry()) {
        ClearUpdatePlace();
        return;
    }
    // A place waiting for confirmation blocks a new entry until it is confirmed or cleared.
    if (!m_scratchpad.hasText || m_updatePlace.valid)
        return;
    LookUpPlace(m_updatePlace, false);
}

void CProgressPage::ClearUpdatePlace()
{
    ClearPlace(m_updatePlace, "PPP");
    m_chooserActive = false;
    ClearCandidates();
    ClearScratchpad();
}

void CProgressPage::ConfirmUpdate(int key)
{
    if (key != k3R)
        return;
    if (IsClrEntry()) {
        ClearUpdatePlace();
        return;
    }
    if (!m_updatePlace.valid)
        return;
    FmcSharedData& d = *m_fmcData;
    // The request and both coordinates are set in the same call, each coordinate marked as
    // entered.
    d.AlignIrsRequest = true;
    d.InitLatitude.value = m_updatePlace.record.latitude;
    d.InitLatitude.entered = true;
    d.InitLongitude.value = m_updatePlace.record.longitude;
    d.InitLongitude.entered = true;
    // Returns the line to its entry prompt and keeps a second press of 3R from repeating the
    // request.
    m_updatePlace.valid = false;
}

void CProgressPage::EnterBearingPlace(int key)
{
    if (key != k4R)
        return;
    if (IsClrEntry()) {
        m_chooserActive = false;
        ClearPlace(m_bearingPlace, "NNN");
        ClearCandidates();
        ClearScratchpad();
        return;
    }
    // Unlike the update place, a bearing place can be replaced by a new entry without clearing it
    // first.
    if (!m_scratchpad.hasText)
        return;
    LookUpPlace(m_bearingPlace, true);
}

void CProgressPage::LookUpPlace(Place& place, bool forBearing)
{
    // Entries of an earlier lookup must be gone, since the test below reads -1 as an unused entry.
    ClearCandidates();
    if (!m_wayPoints.FindWayPoints(m_scratchpad.text, m_candidates, CChooseNavAidPage::kCandidates)) {
        ShowNotInDataBase(m_scratchpad.text);
        return;
    }
    // A used second entry means several matches: 12, -1 is taken directly, while 12, 87 opens the
    // chooser. The flag set here tells TakeChoice which place to fill.
    if (m_candidates[1] != -1) {
        m_chooserActive = true;
        m_chooserResult = CChooseNavAidPage::kNoChoice;
        m_chooserForBearing = forBearing;
        return;
    }
    // If the record cannot be read, the place becomes invalid, even if it held a valid one before.
    place.valid = ReadRecord(m_candidates[0], place.record);
    if (!place.valid)
        SendHelpMessage(kInvalidRecordHelp);
}

void CProgressPage::TakeChoice()
{
    // Switched off before the result is looked at, so a cancelled choice also returns to this
    // page.
    m_chooserActive = false;
    if (m_chooserResult < 0)
        return; // cancelled: nothing is taken
    Place& place = m_chooserForBearing ? m_bearingPlace : m_updatePlace;
    // If the read fails here, the place keeps its earlier record and validity.
    if (ReadRecord(m_chooserResult, place.record))
        place.valid = true;
    else
        LogMessage(kInvalidRecordHelp);
}

bool CProgressPage::ReadRecord(int databaseIndex, NavAidRecord& record) const
{
    // Read into a local record first, so the caller's record is unchanged when nothing is found.
    // The route is asked if there is one, otherwise the waypoint search object.
    NavAidRecord read{};
    const bool found = m_route != nullptr ? m_route->GetNavRecord(databaseIndex, &read)
                                          : m_wayPoints.GetRecord(databaseIndex, &read);
    if (found)
        record = read;
    return found;
}

void CProgressPage::ComputeBearingDistance()
{
    if (!m_bearingPlace.valid)
        return;
    // GeoPoint takes the longitude first. The present position changes in flight, so both values
    // are computed again in each normal cycle.
    const GeoPoint present{m_fmcData->PresentLongitude, m_fmcData->PresentLatitude};
    const GeoPoint place{m_bearingPlace.record.longitude, m_bearingPlace.record.latitude};
    m_distance = GreatCircleDistance(place, present);
    // The course runs from the aircraft to the place; swapped arguments would give the direction
    // back to the aircraft.
    m_bearing = CourseTo(present, place);
}

void CProgressPage::ClearPlace(Place& place, const char* ident)
{
    // The reset comes first, as it would otherwise erase the placeholder ident.
    place = Place{};
    BoundedCopy(place.record.ident, ident, static_cast<int>(sizeof place.record.ident));
}

void CProgressPage::ClearCandidates()
{
    for (int& candidate : m_candidates)
        candidate = -1;
}

const char* CProgressPage::PlaceIdent(const NavAidRecord& record)
{
    // Records of the fix kind are shown by name, the others by ident.
    return record.kind == WayPointManager::kFixKind ? record.name : record.ident;
}
