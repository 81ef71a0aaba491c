/*
 * Draws and works the first INIT page: company route, FROM/TO, alternate, flight number, initial
 * position, cost index, cruise level and tropopause. The fields are bound by pointer to the shared
 * FMC data, so the line-select table writes typed values there and Update then does the follow-up
 * work for the key. On each step, before keys are handled, the page also advances the loading of a
 * company route, refreshes the origin and destination and checks changed airports against the data
 * base. A changed FROM/TO clears the flight plan and asks both sides to reset their pages. Drawing
 * comes before the entries are processed, so an entered value appears on the next step.
 */
#include "mcdu/pages/CInitPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/CRouteSelectionPage.h"
#include "platform/ProgramPaths.h"

#include <cmath>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 InitPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 InitPage.h $Revision: 1.1 $";

constexpr int kWhite = 16;
constexpr int kCyan = 20;
constexpr int kAmber = 24;
constexpr int kMagenta = 28;

// Line-select key codes.
using namespace McduLineKeys;
constexpr int kSlewUp = 13;
constexpr int kSlewDown = 14;
constexpr int kNextPage = 16;

constexpr double kSlewStep = 1.0 / 600.0; // degrees: 0.1 minute
constexpr double kOctantBand = 2.0;       // degrees

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "CO ROUTE         FROM/TO", "                    /   ", //
    "ALTN ROUTE          ALTN", "                        ", //
    "FLT NBR                 ", "                        ", //
    "LAT                 LONG", "                        ", //
    "COST INDEX              ", "                   WIND>", //
    "CRZ FL/TEMP        TROPO", "                        ",
};

McduTextRecord Text(int row, int column, const char* text, int colour, bool large, bool label = false)
{
    McduTextRecord record{};
    BoundedCopy(record.text, text, static_cast<int>(sizeof record.text));
    record.row = row;
    record.column = column;
    record.colour = static_cast<std::uint8_t>(colour);
    record.large = large;
    record.label = label;
    return record;
}

// Cyan for a field that is filled or may stay empty, amber for one still required. ShowFields
// passes the SEC flag itself for empty fields, so they are cyan brackets there and amber boxes on
// the active page.
int ValidColour(bool valid)
{
    return valid ? kCyan : kAmber;
}

// The text of an entry cut to the shown width.
void ShownText(char* buffer, int size, const char* text, int width)
{
    CopyTextN(buffer, text, width, size);
}

} // namespace

CInitPage::CInitPage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    // One row per line-select pair, left key then right key. It must agree with the entries bound
    // in InitialisePage: 3R is a selection, 5R a link, and 6L has no field type because Update
    // reads the cruise level itself.
    static constexpr int kTypes[kRows][2] = {
        {kFieldText, kFieldOriginDestination}, {kFieldText, kFieldText},    {kFieldText, kFieldSelect},
        {kFieldDisplay, kFieldDisplay2},       {kFieldInteger, kFieldLink}, {kFieldNone, kFieldInteger},
    };
    std::memcpy(m_fieldTypes, kTypes, sizeof m_fieldTypes);
}

CAirportManager& CInitPage::Airports()
{
    // Falls back on the page's own look-up object when no shared airport manager is attached, so
    // callers need no null test.
    return m_airports != nullptr ? *m_airports : m_airportLookUp;
}

void CInitPage::InitialisePage()
{
    if (m_fmcData == nullptr) {
        return;
    }
    FmcSharedData& d = *m_fmcData;
    for (LskEntry& entry : m_initEntries) {
        entry = std::monostate{};
    }
    // The table keeps pointers into the FMC data, so that data must outlive the page's use of
    // them, and binding the page to other data requires this set-up again. 3R and 6L are left
    // unbound; Update acts on them directly.
    m_initEntries[k1L] = &d.CompanyRoute;
    m_initEntries[2] = &d.AltnRoute;
    m_initEntries[3] = &d.FlightNumber;
    m_initEntries[k4L] = &d.InitLatitude;
    m_initEntries[k5L] = &d.CostIndex;
    m_initEntries[k1R] = &d.FromTo;
    m_initEntries[k2R] = &d.AltnEntry;
    m_initEntries[k4R] = &d.InitLongitude;
    m_initEntries[k6R] = &d.Tropo;
    for (int& link : m_initLinks) {
        link = 0;
    }
    m_initLinks[k5R] = kClimbWindPageId;
    // The SEC page must lead to the SEC copy of INIT B, or the pilot would leave the secondary
    // plan without noticing.
    m_initLinks[kNextPage] = IsSecondary() ? kSecInitBPageId : kInitBPageId;

    d.Tropo.entered = true;
    d.Tropo.value = kDefaultTropo;
    d.IrsPositionSent = false;
    m_alignPrompt = false;
    m_slewLatitude = false;
    // Lets the next change of airports load the origin's position into the INIT latitude and
    // longitude again.
    m_originLoaded = false;
    m_initialised = true;
}

int CInitPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr) {
        return pageId;
    }
    FmcSharedData& d = *m_fmcData;
    const bool sec = IsSecondary();
    const char* typed = scratchpad != nullptr ? scratchpad : "";

    const int slot = m_side == 1 ? 1 : 0;
    // An ALIGN message in this side's slot is cleared as soon as the page runs.
    if (std::strstr(d.MessageSlot[slot].text, "ALIGN") != nullptr) {
        ResetMessage();
    }
    if (!IsInitialised()) {
        InitialisePage();
        // 3R stays disabled until UpdatePage has worked out whether the ALIGN IRS prompt applies.
        m_enable[kEntryEnableBase + k3R] = false;
    }
    if (d.FmsPhase >= 2 && d.FmsPhase <= 7) {
        return kFuelPredPageId;
    }

    ShowLabels();
    // The order matters: UpdatePage decides the align prompt that SlewPosition depends on, and
    // ComputePageData refreshes the origin and destination texts that CheckAirports compares.
    UpdatePage();
    ComputePageData();
    CheckAirports();
    SlewPosition(key);
    SetScratchpad(typed);

    int result = pageId;
    const bool edge = key != 0 && m_keyEdge;
    if (key == 0) {
        // The table is also run without a key, its page result being ignored. A held key gets
        // neither call, so it cannot enter a value twice.
        ProcessLskEntryTable(0, m_initEntries, m_initLinks, pageId);
    } else if (edge) {
        result = ProcessLskEntryTable(key, m_initEntries, m_initLinks, pageId);
    }

    if (edge && key == k3R && m_alignPrompt && !sec) {
        d.AlignIrsRequest = true;
    }
    // The request stays up after the press and falls when the prompt's condition ends, for
    // instance once IrsPositionSent is set.
    if (!m_alignPrompt) {
        d.AlignIrsRequest = false;
    }
    if (!d.InitLatitude.entered) {
        d.IrsPositionSent = false;
    }

    if (edge) {
        switch (key) {
        case k1R:
            // A refused entry leaves the plan and the pages as they were.
            if (d.FromTo.entered &&
                (!m_scratchpad.hasText || McduTextFunctions::IsOriginDestinationText(m_scratchpad.text))) {
                // Must run before CheckFromToAirports, which replaces ORIG and DEST with the new
                // pair; the comparison needs the old one.
                CheckFromToChange(typed);
                if (CheckFromToAirports()) {
                    result = sec ? kSecRouteSelectionPageId : kRouteSelectionPageId;
                }
            }
            break;
        case k6L:
            EnterCruiseFlightLevel(m_scratchpad.text);
            break;
        case k5L:
            // The table has already stored the number, so the range 0 to 999 is enforced
            // afterwards: 1200 becomes 999.
            if (d.CostIndex.value < 0) {
                d.CostIndex.value = 0;
            } else if (d.CostIndex.value > 999) {
                d.CostIndex.value = 999;
            }
            break;
        case k2R:
            // The page chosen so far is passed in, so a refused alternate leaves it unchanged.
            result = EnterAltn(result, sec, typed);
            break;
        default:
            break;
        }
    }
    if (key == 0) {
        m_keyEdge = true;
    } else {
        m_keyEdge = false;
    }
    return result;
}

// ---- Screen ------------------------------------------------------------------------

void CInitPage::ShowLabels()
{
    SendTitle(Text(0, 0, IsSecondary() ? "SEC INIT" : "INIT", kWhite, false));
    SendArrow(1, kWhite);
    SendLines(kLabels, kWhite);
}

void CInitPage::UpdatePage()
{
    if (m_fmcData == nullptr) {
        return;
    }
    DoCompanyRoute();
    m_alignPrompt = AlignPromptCondition();
    // The key is enabled exactly while its prompt is shown.
    m_enable[kEntryEnableBase + k3R] = m_alignPrompt;
    ShowFields();
}

// One inertial unit in alignment is enough. The prompt also needs both INIT coordinates, phase 1
// and a position not yet sent, and it does not appear on the SEC page.
bool CInitPage::AlignPromptCondition() const
{
    if (IsSecondary() || m_record == nullptr) {
        return false;
    }
    const FmcSharedData& d = *m_fmcData;
    bool aligning = false;
    for (const FmsIrsBlock& irs : m_record->mcduFms.fmsOutputs.irs) {
        aligning = aligning || irs.align != 0;
    }
    return aligning && d.InitLatitude.entered && d.InitLongitude.entered && d.FmsPhase == 1 &&
           !d.IrsPositionSent;
}

void CInitPage::ShowFields()
{
    FmcSharedData& d = *m_fmcData;
    const bool sec = IsSecondary();
    char text[McduTextRecord::kTextSize];

    // 1R: origin/destination.
    if (d.FromTo.entered) {
        ShownText(text, sizeof text, d.FromTo.text, 9);
        SendText(Text(0, 15, text, kCyan, true));
    } else {
        SendText(Text(0, 15, sec ? "[  ]/[  ]" : "@@@@/@@@@", ValidColour(sec), true));
    }

    // 2L, 2R: alternate route and alternate.
    McduTextRecord altnRoute = Text(1, 0, "", kCyan, true);
    altnRoute.optional = true;
    ShowTextEntry(d.AltnRoute, altnRoute, 6);
    if (!sec) {
        // An identifier of any length other than four, including an empty one, reads NONE.
        const bool fourLetters = strnlen(d.AltnIdent, sizeof d.AltnIdent) == 4;
        SendText(Text(1, 19, fourLetters ? d.AltnIdent : "NONE", kCyan, true));
    }

    // 3L: flight number; 3R: ALIGN IRS.
    if (d.FlightNumber.entered && d.FlightNumber.text[0] != '\0') {
        ShownText(text, sizeof text, d.FlightNumber.text, 8);
        SendText(Text(2, 0, text, kCyan, true));
    } else {
        SendText(Text(2, 0, sec ? "[  ]" : "@@@@@@@@", ValidColour(sec), true));
    }
    if (m_alignPrompt) {
        SendText(Text(2, 14, "ALIGN IRS>", kMagenta, false));
    }

    // 4L, 4R: the INIT position.
    char position[16] = "--------";
    if (d.InitLatitude.entered) {
        FormatLatLonMcdu(position, d.InitLatitude.value, 0);
    }
    SendText(Text(3, 0, position, kCyan, false));
    // The buffer still holds the latitude; without this reset it would appear in the longitude
    // field when no longitude is entered.
    BoundedCopy(position, "--------", static_cast<int>(sizeof position));
    if (d.InitLongitude.entered) {
        FormatLatLonMcdu(position, d.InitLongitude.value, 1);
    }
    SendText(Text(3, 15, position, kCyan, false));

    // 5L: cost index.
    McduTextRecord costIndex = Text(4, 0, "", sec ? kCyan : ValidColour(d.CostIndex.entered), true);
    ShowIntEntry(d.CostIndex, costIndex, 3);

    // 6L: cruise level and its ISA temperature; 6R: tropopause.
    McduTextRecord level = Text(5, 0, "", kCyan, true);
    level.optional = true;
    ShowTextEntry(d.CruiseFlightLevel, level, 5);
    if (d.CruiseFlightLevel.entered) {
        // The cast cuts towards zero, so -56.5 is shown as /-56.
        BoundedFormat(text, static_cast<int>(sizeof text), "/%d", static_cast<int>(d.CruiseIsaTemperature));
        SendText(Text(5, 6, text, kCyan, false));
    }
    McduTextRecord tropo = Text(5, 18, "", kCyan, true);
    tropo.optional = true;
    ShowIntEntry(d.Tropo, tropo, 6);
}

void CInitPage::ComputePageData()
{
    if (m_fmcData == nullptr) {
        return;
    }
    if (m_fmcData->CruiseFlightLevel.entered) {
        SetCruiseIsaTemperature();
    }
    if (m_fmcData->FromTo.entered) {
        SetOriginDestinationTexts();
    }
}

// ---- Company route ----------------------------------------------------------------------

void CInitPage::DoCompanyRoute()
{
    FmcSharedData& d = *m_fmcData;
    const bool sec = IsSecondary();
    McduTextRecord route = Text(0, 0, "", sec ? kCyan : ValidColour(d.CompanyRoute.entered), true);
    if (sec) {
        ShowEntryOrDefault(d.CompanyRoute, route, "[        ]");
    } else {
        ShowTextEntry(d.CompanyRoute, route, 12);
    }
    CopyTextN(d.CompanyRouteName, d.CompanyRoute.text, 12);
    // A name differing from the last one seen restarts the load from whatever stage it had
    // reached. The name is remembered just below, so the restart happens once per change.
    if (!MatchIgnoringSpaces(d.CompanyRouteName, d.LastCompanyRouteName)) {
        LogMessage("CInitPage::DoCompanyRoute -> New Company route entered");
        d.CompanyRouteLoadState = 1;
    }
    BoundedCopy(d.LastCompanyRouteName, d.CompanyRouteName, static_cast<int>(sizeof d.LastCompanyRouteName));

    switch (d.CompanyRouteLoadState) {
    case 1:
        d.CompanyRouteLoadState = d.CompanyRoute.entered ? 2 : 1;
        break;
    case 2:
        if (LoadCompanyRouteFile()) {
            d.CompanyRouteLoadState = 3;
        } else {
            // Clearing the flag makes stage 1 wait for a new entry instead of reading the same
            // file on each step. Typing the same name again sets the flag and retries.
            d.CompanyRoute.entered = false;
            d.CompanyRouteLoadState = 1;
        }
        break;
    case 3:
        if (m_route != nullptr) {
            AddOriginAndDestination();
            m_route->UpdateAllWayPoints();
        }
        d.CompanyRouteLoadState = 4;
        break;
    case 4:
        if (m_route != nullptr) {
            // Comes a step after the origin and destination were added, because the waypoints need
            // an end runway to go in before.
            m_flightPlanFile.InsertFlightPlan(m_route, m_fmcData);
            m_route->UpdateAllWayPoints();
        }
        // The waypoints go in only before an end runway; the header values go in in any case.
        m_flightPlanFile.ApplyHeader(m_fmcData);
        d.CompanyRouteLoadState = 5;
        break;
    case 5:
        if (m_route != nullptr) {
            m_route->InsertDiscontinuity(1);
            m_route->UpdateAllWayPoints();
        }
        // The level's text goes through the same routine as one typed at 6L.
        EnterCruiseFlightLevel(d.CruiseFlightLevel.text);
        d.CompanyRouteLoadState = 6;
        break;
    case 6:
        break;
    default:
        d.CompanyRouteLoadState = 1;
        break;
    }
}

bool CInitPage::LoadCompanyRouteFile()
{
    FmcSharedData& d = *m_fmcData;
    // The flag is raised for the duration of the load and lowered at the single exit, so an early
    // return added in between would leave it set.
    SetMcduDisplayFlag(m_side, 1);
    const char* folder = m_record != nullptr ? m_record->paths.companyRoutes : "";
    m_companyRoutes.SetDirectory(folder);
    // A name is looked up among the FROM/TO pair's routes first: several pairs
    // may have a route of the same name.
    const char* title = nullptr;
    if (d.FromTo.entered) {
        char origin[5] = {};
        char destination[5] = {};
        CRouteSelectionPage::SplitCityPair(d.FromTo.text, origin, destination);
        m_companyRoutes.ListCityPairRoutes({origin, destination, 0, nullptr});
        // The loop ends at the first match; when several routes of the pair share the name, the
        // first listed is taken.
        for (int i = 0; i < m_companyRoutes.GetNumberOfEntries() && title == nullptr; ++i) {
            if (MatchIgnoringSpaces(m_companyRoutes.GetEntry(i)->routeName, d.CompanyRoute.text)) {
                title = m_companyRoutes.GetEntry(i)->fileTitle;
            }
        }
    }
    if (title == nullptr) {
        // Without a FROM/TO, or with no match among its routes, the name is searched for without
        // regard to the pair.
        title = m_companyRoutes.FindRoute(d.CompanyRoute.text);
    }
    // Leaves 32 characters beyond the folder for the separator, title and extension. The sizeof
    // does not evaluate m_record, so a null record does no harm here.
    char path[sizeof m_record->paths.companyRoutes + 32];
    BoundedFormat(path, static_cast<int>(sizeof path), "%s\\%s.Flp", folder, title != nullptr ? title : "");
    char localPath[sizeof path];
    // True means a route title was found and a path built, which separates an unknown name from a
    // file the reader refused. Both show NOT FOUND, but only the second has a reason to send
    // below.
    const bool found = title != nullptr && title[0] != '\0' && m_route != nullptr &&
                       NormalisePath(path, localPath, sizeof localPath);
    // The reader takes the file whole and checked, or leaves the plan as it was.
    const bool read = found && m_flightPlanFile.ReadCompanyRouteFile(localPath, m_route);
    if (read) {
        SetFromToFromRoute();
    } else {
        char message[McduTextRecord::kTextSize];
        BoundedFormat(message, static_cast<int>(sizeof message), "%s NOT FOUND", d.CompanyRoute.text);
        SetScratchpadMessage(message);
        if (found) {
            // The reason is the error text's second line, after where it arose.
            const char* error = m_flightPlanFile.GetErrorText();
            const char* reason = std::strchr(error, '\n');
            // For an error text of two lines the part after the line break is sent; a single line
            // is sent whole.
            SendHelpMessage(reason != nullptr ? reason + 1 : error);
            LogMessagef("CInitPage::LoadCompanyRouteFile->%s", error);
        }
    }
    SetMcduDisplayFlag(m_side, 0);
    return read;
}

void CInitPage::SetFromToFromRoute()
{
    const char* origin = m_flightPlanFile.GetOrigin();
    const char* destination = m_flightPlanFile.GetDestination();
    // Both identifiers must have four characters, otherwise the FROM/TO stays as it was. LFPG and
    // EGLL give "LFPG/EGLL".
    if (std::strlen(origin) != 4 || std::strlen(destination) != 4) {
        return;
    }
    FmcTextEntry& fromTo = m_fmcData->FromTo;
    BoundedFormat(fromTo.text, static_cast<int>(sizeof fromTo.text), "%s/%s", origin, destination);
    fromTo.entered = true;
    fromTo.changed = true;
}

// ---- Airports ------------------------------------------------------------------------------

void CInitPage::InvalidateFromTo(const char* ident)
{
    ShowNotInDataBase(ident);
    m_fmcData->FromTo.entered = false;
    m_fmcData->CompanyRoute.entered = false;
}

void CInitPage::CheckAirports()
{
    FmcSharedData& d = *m_fmcData;
    const bool originSame = MatchIgnoringSpaces(d.ORIG, d.LastOriginIdent);
    const bool destinationSame = MatchIgnoringSpaces(d.DEST, d.LastDestinationIdent);
    // Remembered before any look-up, so an unknown airport is reported once per change and not on
    // each step.
    BoundedCopy(d.LastOriginIdent, d.ORIG, static_cast<int>(sizeof d.LastOriginIdent));
    BoundedCopy(d.LastDestinationIdent, d.DEST, static_cast<int>(sizeof d.LastDestinationIdent));
    if (originSame && destinationSame) {
        return;
    }
    CAirportManager& airports = Airports();
    AirportRecord airport{};
    if (d.FromTo.entered) {
        if (airports.GetAirportByIdent(d.ORIG, &airport)) {
            // The INIT position is taken from the origin once. Later runs leave a typed or slewed
            // position alone until InitialisePage clears the flag.
            if (!m_originLoaded) {
                d.InitLatitude = {true, airport.latitude};
                d.InitLongitude = {true, airport.longitude};
                m_originLoaded = true;
            }
            d.OriginElevation = airport.elevation;
        } else {
            InvalidateFromTo(d.ORIG);
            SendHelpMessage("Airport is not in the data base of this version of the Aibus Pellor");
        }
    }
    // The destination is looked up only if the origin was accepted, as InvalidateFromTo clears the
    // entered flag.
    if (d.FromTo.entered && !airports.FindAirport(d.DEST)) {
        InvalidateFromTo(d.DEST);
    }
    if (!d.FromTo.entered) {
        d.FromToAccepted = false;
        return;
    }
    d.FromToAccepted = true;
    d.OriginAirportIndex = airports.FindAirportContaining(d.ORIG);
    d.DestinationAirportIndex = airports.FindAirportContaining(d.DEST);
    if (airports.GetAirportByIdent(d.DEST, &airport)) {
        // Measured from the INIT position, which slewing may have moved off the airport's own
        // coordinates. Longitude comes first in both points.
        d.RouteDistance = GreatCircleDistance({d.InitLongitude.value, d.InitLatitude.value},
                                              {airport.longitude, airport.latitude});
        d.DestinationElevation = airport.elevation;
    }
    // The direction is taken on the shorter way round, so a destination across the antimeridian
    // lies on the right side.
    const double latitudeDifference = airport.latitude - d.InitLatitude.value;
    // From 170 east to 170 west the plain difference is -340 degrees; wrapped it is +20, so the
    // route counts as eastbound.
    const double longitudeDifference = Wrap180(airport.longitude - d.InitLongitude.value);
    const bool south = latitudeDifference < 0.0;
    const bool west = longitudeDifference < 0.0;
    // Octants run clockwise from 0 for north, with 2 east, 4 south and 6 west; the odd numbers are
    // the diagonals chosen here.
    int octant = south ? (west ? 5 : 3) : (west ? 7 : 1);
    if (std::fabs(latitudeDifference) < kOctantBand) {
        octant = west ? 6 : 2;
    }
    // Tested last, so it wins when both differences are under 2 degrees: 1 degree south and 0.5
    // east first gives 2, then 4.
    if (std::fabs(longitudeDifference) < kOctantBand) {
        octant = south ? 4 : 0;
    }
    d.RouteOctant = octant;
}

void CInitPage::CheckFromToChange(const char* scratchpad)
{
    FmcSharedData& d = *m_fmcData;
    // With no pair accepted yet there is nothing to replace, so a first FROM/TO clears no plan.
    if (!d.FromToAccepted) {
        return;
    }
    char copy[ScratchpadRecord::kTextSize];
    // SplitFields works on a writable text, so the caller's scratchpad is copied first.
    BoundedCopy(copy, scratchpad, static_cast<int>(sizeof copy));
    char* fields[3] = {};
    const int count = SplitFields(copy, "/", fields);
    const char* current[2] = {d.ORIG, d.DEST};
    bool changed = false;
    for (int i = 0; i < count && i < 2; ++i) {
        // A field counts only with exactly four characters, and one differing end is enough to
        // call the pair changed.
        if (fields[i] != nullptr && std::strlen(fields[i]) == 4 &&
            !MatchIgnoringSpaces(fields[i], current[i])) {
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    if (m_route != nullptr) {
        m_route->ClearFlightPlan();
        m_route->ClearFlightPlanEntered();
    }
    ResetPage();
    // Both MCDU sides are told, since the pages on the other side hold values from the old plan as
    // well.
    for (int side = 0; side < 2; ++side) {
        d.ResetPagesRequest[side] = true;
        d.FromToChanged[side] = true;
    }
}

bool CInitPage::CheckFromToAirports()
{
    FmcSharedData& d = *m_fmcData;
    // Refreshes ORIG and DEST from the entry just made, which the loop below then looks up. The
    // first unknown identifier ends the check and withdraws the entry.
    SetOriginDestinationTexts();
    for (const char* ident : {d.ORIG, d.DEST}) {
        if (!Airports().FindAirport(ident)) {
            InvalidateFromTo(ident);
            SendHelpMessage("Airport is not in our Airport Data Base");
            return false;
        }
    }
    return true;
}

int CInitPage::EnterAltn(int pageId, bool sec, const char* scratchpad)
{
    FmcSharedData& d = *m_fmcData;
    if (scratchpad == nullptr || scratchpad[0] == '\0') {
        return pageId;
    }
    if (!d.FromTo.entered) {
        ShowMessage("NOT ALLOWED", 0);
        return pageId;
    }
    const int index = GetAirport(scratchpad);
    // Airport numbers count from 1 here; anything lower means the text gave no airport, and the
    // page stays.
    if (index < 1) {
        return pageId;
    }
    // The choice is stored as pending and the alternate page is opened; the alternate in force is
    // not changed here.
    d.PendingAltnIndex = static_cast<std::uint16_t>(index);
    BoundedCopy(d.PendingAltnIdent, scratchpad, static_cast<int>(sizeof d.PendingAltnIdent));
    return sec ? kSecAlternatePageId : kAlternatePageId;
}

// ---- Position slewing ---------------------------------------------------------------------

void CInitPage::SlewPosition(int key)
{
    if (!m_alignPrompt) {
        return;
    }
    FmcSharedData& d = *m_fmcData;
    if (key == k4L) {
        m_slewLatitude = true;
    } else if (key == k4R) {
        m_slewLatitude = false;
    }
    SendText(Text(3, m_slewLatitude ? 4 : 18, "?", kWhite, false, true));
    // The key is used without an edge test, so each step that carries a slew key moves the value
    // by 0.1 minute; ten such steps make one minute.
    const double step = key == kSlewUp ? kSlewStep : (key == kSlewDown ? -kSlewStep : 0.0);
    if (step != 0.0) {
        (m_slewLatitude ? d.InitLatitude : d.InitLongitude).value += step;
    }
}
