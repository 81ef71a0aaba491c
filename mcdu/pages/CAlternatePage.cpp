/*
 * Takes the alternate typed elsewhere, shows it beside the destination and puts it into the flight
 * plan when the pilot leaves with 6L. On that key the ident is looked up, its slot is filled with
 * position, course, distance and fuel, the slot is copied to the selected alternate, and the
 * alternate route is rebuilt from that copy. A requested company route is added last, on top of
 * the rebuilt route. The selection lives in the shared FMC data, so the order slot, selection,
 * insertion must be kept.
 */
#include "mcdu/pages/CAlternatePage.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"
#include "platform/ProgramPaths.h"

#include <cstring>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-008 AlternatePage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-008 AlternatePage.h $Revision: 1.1 $";

using namespace McduLineKeys;
// Taken from the array itself, so the range checks and loops below follow its size.
constexpr int kSlotCount =
    static_cast<int>(sizeof FmcSharedData::Alternates / sizeof FmcSharedData::Alternates[0]);

// An alternate 100 NM away needs 3500 kg.
constexpr double kExtraFuelPerNm = 35.0;                       // kg
// Assumes 180 m/s, a little over 10 s per NM, so 100 NM takes about 17 minutes.
constexpr double kAlternateTimeFactor = Units::kNmLegacy / 180.0; // s per NM

constexpr const char* kInsertRule = "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++";

// Pages the ALTERNATE page goes back to: INIT A and the SEC INIT A, and the F-PLN pages.
bool IsReturnPage(int id)
{
    return id == 2 || id == 36 || id == 76 || id == 96;
}

} // namespace

CAlternatePage::CAlternatePage() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[5][0] = kFieldLink;
}

CAirportManager& CAlternatePage::Airports()
{
    // An airport manager supplied from outside is preferred to the page's own.
    return m_airports != nullptr ? *m_airports : m_airportLookUp;
}

int CAlternatePage::Update(int key, const char* scratchpad, int pageId, int previousPageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    FmcSharedData& d = *m_fmcData;
    // Zero means no return page is known yet. Arriving from a known page sets it; other pages
    // leave it as it is, and the defaults are 76 for the secondary plan and 2 otherwise.
    if (IsReturnPage(previousPageId))
        m_returnPage = previousPageId;
    else if (m_returnPage == 0)
        m_returnPage = pageId == kSecPageId ? 76 : 2;
    // The flag is in the shared data, so clearing it there makes the page reset itself at its next
    // call.
    if (!d.AltnPageInitialised) {
        ResetPage();
        d.AltnPageInitialised = true;
    }
    // Must come before the screen, which shows the destination ident, and before any insertion,
    // which measures from m_destination.
    if (m_identsPending)
        UpdateIdents();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    ShowScreen();

    if (key != k6L)
        return pageId;
    // 6L is the one key that acts here: it inserts the alternate and returns to the page the pilot
    // came from.
    InsertPendingAlternate();
    // The idents are read afresh at the next visit, when destination or alternate may have
    // changed.
    m_identsPending = true;
    return m_returnPage;
}

void CAlternatePage::ResetPage()
{
    m_identsPending = true;
    m_destination = waypoint{};
    if (m_fmcData == nullptr)
        return;
    FmcSharedData& d = *m_fmcData;
    // The state is 1 after a reset, 3 after SetTmpSelected and 2 once an alternate is inserted.
    d.AltnState = 1;
    waypoint destination{};
    if (m_route != nullptr && m_route->GetDestinationData(&destination))
        BoundedCopy(d.AltnDestinationIdent, destination.ident,
                    static_cast<int>(sizeof d.AltnDestinationIdent));
    else
        LogMessage("CAlternatePage::ReInitialiset->No Destination available ");
}

void CAlternatePage::UpdateIdents()
{
    FmcSharedData& d = *m_fmcData;
    m_destination = waypoint{};
    // Blanked again on failure, so nothing a failed look-up may have written is used as a
    // position.
    if (m_route == nullptr || !m_route->GetDestinationData(&m_destination))
        m_destination = waypoint{};
    BoundedCopy(d.AltnDestinationIdent, m_destination.ident, static_cast<int>(sizeof d.AltnDestinationIdent));
    // The copy taken here is what 6L later inserts.
    BoundedCopy(d.AltnIdent, d.PendingAltnIdent, static_cast<int>(sizeof d.AltnIdent));
    m_identsPending = false;
}

void CAlternatePage::ShowScreen()
{
    const FmcSharedData& d = *m_fmcData;
    char title[McduTextRecord::kTextSize];
    char pending[sizeof d.PendingAltnIdent + 1];
    BoundedCopy(pending, d.PendingAltnIdent, static_cast<int>(sizeof d.PendingAltnIdent));
    BoundedFormat(title, static_cast<int>(sizeof title), "%s/%s", d.AltnDestinationIdent, pending);
    SendTitle(McduText(title, McduScreenBlock::kCyan, true, 0, 0));
    SendLines(kMcduBlankLines, McduScreenBlock::kWhite);
    SendText(McduText("NONE", McduScreenBlock::kGreen, true, 0, 0));
    ShowReturnPrompt();
}

// ---- Selection -----------------------------------------------------------------------------

void CAlternatePage::InsertPendingAlternate()
{
    FmcSharedData& d = *m_fmcData;
    char ident[sizeof d.AltnIdent + 1];
    BoundedCopy(ident, d.AltnIdent, static_cast<int>(sizeof d.AltnIdent));
    // SelectOtherAlternate fills the pilot slot, SelectSlot copies it to the selection, and
    // PerformInsert reads that copy; another order would insert the previous alternate.
    SelectOtherAlternate(ident);
    SelectSlot(kPilotSlot);
    PerformInsert();
    if (!d.AltnCompanyRouteRequest)
        return;
    // The request is for one insertion.
    d.AltnCompanyRouteRequest = false;
    // The route files are searched by the selected alternate's ident, so this must follow
    // SelectSlot. If it fails, the plain alternate from PerformInsert remains in the plan.
    if (AccessCompanyRoute() && m_route != nullptr) {
        m_flightPlanFile.InsertAlternateRoute(m_route);
        m_route->UpdateAllWayPoints();
    }
}

void CAlternatePage::SelectOtherAlternate(const char* ident)
{
    const std::size_t length = std::strlen(ident);
    // An empty ident selects again what the pilot slot already holds.
    if (length == 0) {
        SetTmpSelected(kPilotSlot);
        return;
    }
    if (length != 4)
        return;
    const int index = Airports().FindAirportContaining(ident);
    // Valid airport indices start at 1; in a slot, zero stands for no airport.
    if (index < 1) {
        ShowNotInDataBase(ident);
        return;
    }
    AirportRecord airport{};
    if (!Airports().GetAirportRecord(index, &airport)) {
        SetScratchpadMessage("DATA BASE ERROR");
        return;
    }
    AlternateEntry& slot = m_fmcData->Alternates[kPilotSlot];
    slot.airportIndex = index;
    BoundedCopy(slot.ident, ident, static_cast<int>(sizeof slot.ident));
    slot.latitude = airport.latitude;
    slot.longitude = airport.longitude;
    slot.elevation = airport.elevation;
    slot.selectable = true;
    // Needs the airport index set above, from which it reads the position again.
    ComputeSlot(kPilotSlot);
}

void CAlternatePage::SetTmpSelected(int slot)
{
    if (slot < 0 || slot >= kSlotCount) {
        LogMessagef("CAlternatePage::SetTmpSelected->BadIndex %d", slot);
        return;
    }
    FmcSharedData& d = *m_fmcData;
    if (d.Alternates[slot].airportIndex == 0) {
        LogMessagef("CAlternatePage::SetTmpSelected->No Altnt Airport for this Index %d", slot);
        return;
    }
    // The old selection is saved before SelectSlot overwrites it.
    d.PreviousAltnIndex = d.AltnAirportIndex;
    d.SelectedAltn.previous = d.SelectedAltn.selected;
    BoundedCopy(d.AltnIdent, d.Alternates[slot].ident, static_cast<int>(sizeof d.AltnIdent));
    // Comes before SelectSlot so that the copied entry already carries its new selectable flag.
    MarkSelected(slot);
    SelectSlot(slot);
    d.AltnState = 3;
}

void CAlternatePage::MarkSelected(int slot)
{
    // Makes the chosen slot the one that cannot be selected again and frees all others.
    for (int i = 0; i < kSlotCount; ++i)
        m_fmcData->Alternates[i].selectable = i != slot;
}

// The slot becomes the selected alternate, and the copy the route manager builds the ALTERNATE waypoint from.
void CAlternatePage::SelectSlot(int slot)
{
    FmcSharedData& d = *m_fmcData;
    const AlternateEntry& entry = d.Alternates[slot];
    // This is a copy: a later change to the slot does not reach the selection until SelectSlot
    // runs again.
    d.SelectedAltn.selected = entry;
    d.SelectedAltn.slot = static_cast<std::uint16_t>(slot);
    d.AltnAirportIndex = static_cast<std::uint16_t>(slot);
    BoundedCopy(d.AltnAirportIdent, entry.ident, static_cast<int>(sizeof entry.ident));
    d.AlternateAirportIndex = entry.airportIndex;
    d.AltnAirportLatitude = entry.latitude;
    d.AltnAirportLongitude = entry.longitude;
    d.AltnAirportElevation = entry.elevation;
}

// ---- Slot computations ---------------------------------------------------------------------

bool CAlternatePage::GetSlotAirport(int slot, const char* where, AirportRecord& airport)
{
    const int index = m_fmcData->Alternates[slot].airportIndex;
    if (Airports().GetAirportRecord(index, &airport))
        return true;
    // The caller's name goes into the log, so a failure can be traced to the course or the
    // distance.
    LogMessagef("CAlternatePage::%s->Cant Find Airport for index %d", where, index);
    return false;
}

void CAlternatePage::ComputeSlot(int slot)
{
    if (slot < 0 || slot >= kSlotCount) {
        LogMessagef("CAlternatePage::GetTrack->BadIndex %d", slot);
        LogMessagef("CAlternatePage::GetExtra->BadIndex %d", slot);
        return;
    }
    AlternateEntry& entry = m_fmcData->Alternates[slot];
    // Longitude comes first in this type; swapped values would compile and give wrong courses and
    // distances.
    const GeoPoint origin{m_destination.longitude, m_destination.latitude};
    AirportRecord airport{};
    if (GetSlotAirport(slot, "GetTrack", airport)) {
        const double course =
            Wrap360(InitialCourse(origin, {airport.longitude, airport.latitude}) * MathConstants::kRadToDeg);
        // Whole degrees, cut off and not rounded: 359.7 is stored as 359.
        entry.course = static_cast<std::uint16_t>(McduTextFunctions::TruncatedInt(course));
    }
    if (GetSlotAirport(slot, "GetDistance", airport)) {
        const double metres = GreatCircleDistance(origin, {airport.longitude, airport.latitude});
        entry.distance =
            static_cast<std::uint16_t>(McduTextFunctions::TruncatedInt(metres * Units::kNmPerMetreLegacy));
    }
    // Uses the distance already cut to whole miles: 100.9 NM is stored as 100 and gives 3500 kg.
    entry.extraFuel = entry.distance * kExtraFuelPerNm;
}

// ---- Insertion -----------------------------------------------------------------------------

void CAlternatePage::PerformInsert()
{
    LogMessage(kInsertRule);
    LogMessage("CAlternatePage::PerformInsert->Starting Addition of the Selected Alternate");
    LogMessage(kInsertRule);
    FmcSharedData& d = *m_fmcData;
    if (m_route != nullptr) {
        // The old alternate route goes first, then the new one gets its origin and after that the
        // alternate itself.
        m_route->ClearAlternateRoute();
        m_route->AddAlternateOrigin();
        m_route->AddAlnernateWayPoint();
    }
    d.AltnInserted = true;
    d.AltnState = 2;
    const AlternateEntry& selected = d.SelectedAltn.selected;
    // From kilograms to tonnes: 3500 kg becomes 3.5.
    d.AltnFuel = selected.extraFuel / 1000.0;
    d.AltnFlightTime = McduTextFunctions::TruncatedInt(selected.distance * kAlternateTimeFactor);
    if (m_performance != nullptr)
        m_performance->SetAlternateFuel(d.AltnFuel);
}

bool CAlternatePage::AccessCompanyRoute()
{
    // The flag stays up during the file search. Success lowers it at the end and both failures
    // lower it through ShowRouteFailure, so a new exit must do the same.
    SetMcduDisplayFlag(m_side, 1);
    const char* folder = m_record != nullptr ? m_record->paths.companyRoutes : "";
    m_companyRoutes.SetDirectory(folder);
    char name[sizeof m_fmcData->AltnCompanyRouteName + 1];
    BoundedCopy(name, m_fmcData->AltnCompanyRouteName,
                static_cast<int>(sizeof m_fmcData->AltnCompanyRouteName));
    const char* title = FindAlternateRoute(name);
    if (title == nullptr || title[0] == '\0') {
        ShowRouteFailure(false);
        return false;
    }
    char path[sizeof m_record->paths.companyRoutes + 64];
    BoundedFormat(path, static_cast<int>(sizeof path), "%s\\%s.Flp", folder, title);
    char localPath[sizeof path];
    // Here the route was listed but its file could not be used, which gives NOT READ instead of
    // NOT FOUND.
    if (!NormalisePath(path, localPath, sizeof localPath) ||
        !m_flightPlanFile.ReadFlightPlanFile(localPath, m_route)) {
        ShowRouteFailure(true);
        return false;
    }
    SetMcduDisplayFlag(m_side, 0);
    return true;
}

const char* CAlternatePage::FindAlternateRoute(const char* name)
{
    // Route names repeat across city pairs: the route of that name from the
    // destination to the alternate comes first.
    const FmcSharedData& d = *m_fmcData;
    char origin[5];
    char destination[5];
    // Four characters and a terminator fill each buffer exactly.
    CopyTextN(origin, d.AltnDestinationIdent, 4);
    CopyTextN(destination, d.SelectedAltn.selected.ident, 4);
    const int count = m_companyRoutes.ListCityPairRoutes({origin, destination, kPairRoutes, m_pairRoutes});
    // Bounded by the array as well, in case the count reported is larger than the list holds.
    for (int i = 0; i < count && i < kPairRoutes; ++i)
        if (std::strncmp(m_pairRoutes[i].routeName, name, sizeof m_pairRoutes[i].routeName) == 0)
            return m_pairRoutes[i].fileTitle;
    // No route of that name joins this pair, so the name alone decides.
    return m_companyRoutes.FindRoute(name);
}

void CAlternatePage::ShowRouteFailure(bool listed)
{
    SetMcduDisplayFlag(m_side, 0);
    char name[sizeof m_fmcData->AltnCompanyRouteName + 1];
    BoundedCopy(name, m_fmcData->AltnCompanyRouteName,
                static_cast<int>(sizeof m_fmcData->AltnCompanyRouteName));
    char text[sizeof name + 16];
    if (listed)
        BoundedFormat(text, static_cast<int>(sizeof text), "%s NOT READ", name);
    else
        BoundedFormat(text, static_cast<int>(sizeof text), "%s NOT FOUND", name);
    ShowMessage(text, McduScreenBlock::kWhite);
    LogMessagef("CAltnRteSelPage::AccessCompanyRoute->%s", text);
}
