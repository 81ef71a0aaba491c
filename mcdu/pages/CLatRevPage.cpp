/*
 * Draws the three LAT REV pages and turns their line keys into plan changes or the id of the next
 * page. Update normally draws first and handles the key afterwards, so a change shows from the
 * next cycle; returning the given pageId means staying. Link keys act once per press through
 * m_keyReleased, while 4L and 4R are tested on the key as it arrives. On the standard page a NEXT
 * WPT entry can last several cycles, during which its chooser takes the keys and the page is not
 * drawn. m_sec selects the plan's links throughout.
 */
#include "mcdu/pages/CLatRevPage.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

const char kBaseSourceRevision[] = "%Z% KW-P-0001-02 LatRev.cpp $Revision: 1.1 $";
const char kBaseHeaderRevision[] = "%Z% KW-P-0001-02 LatRevPage.h $Revision: 1.1 $";
const char kStandardSourceRevision[] = "%Z% KW-P-0001-02 StandardLatRevPage.cpp $Revision: 1.1 $";
const char kStandardHeaderRevision[] = "%Z% KW-P-0001-02 StandardLatRevPage.h $Revision: 1.1 $";
const char kDestinationSourceRevision[] = "%Z% KW-P-0001-02 DestinationLatRevPage.cpp $Revision: 1.1 $";
const char kDestinationHeaderRevision[] = "%Z% KW-P-0001-02 DestinationLatRevPage.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kLightBlueMessage = 3;

using namespace McduLineKeys;

constexpr int kLeftArrow = 0;
constexpr int kTitleIdentColumn = 18;
constexpr int kTitleIdentWidth = 6; // columns 18..23

const char kTitle[] = "   LAT REV FROM      ";

using Block = char[12][CMcduBasePage::kLineSize];

// Strings come in pairs, a label line and then the line beside the key. Entry 6 holds the NEW DEST
// label, so it is pair 3 counted from 0 and belongs to line key 4.
const Block kBaseLines = {
    "                        ", "<DEPARTURE              ", //
    "         LL XING/INCR/NO", "         [     ] /[]/[] ", //
    "               NEXT WPT ", "                        ", //
    "               NEW DEST ", "                        ", //
    "                        ", "                        ", //
    "                        ", "<RETURN                 ", //
};

const Block kStandardLines = {
    "                        ", "                        ", //
    "         LL XING/INCR/NO", "                        ", //
    "               NEXT WPT ", "<HOLD              [  ] ", //
    "               NEW DEST ", "                        ", //
    "                        ", "                AIRWAYS>", //
    "                        ", "<RETURN                 ", //
};

const Block kDestinationLines = {
    "                        ", "                ARRIVAL>", //
    "                        ", "                        ", //
    "               NEXT WPT ", "                        ", //
    "                        ", "                        ", //
    "                        ", "<ALT                    ", //
    "                        ", "<RETURN                 ", //
};

// "%s %s" of a position, each half with its hemisphere letter first.
void FormatPosition(char (&text)[McduTextRecord::kTextSize], double latitude, double longitude)
{
    char lat[16];
    char lon[16];
    FormatLatLonHemisphereFirst(lat, latitude, true);
    FormatLatLonHemisphereFirst(lon, longitude, false);
    BoundedFormat(text, static_cast<int>(sizeof text), "%s %s", lat, lon);
}

// The part of an ident that fits the title from column 18.
void TitleIdent(char (&text)[McduTextRecord::kTextSize], const char* ident)
{
    CopyTextN(text, ident, kTitleIdentWidth, static_cast<int>(sizeof text));
}

// Both link types count alike here; callers must still check for a non-zero target before leaving
// the page.
bool IsLinkField(int fieldType)
{
    return fieldType == CMcduBasePage::kFieldLink || fieldType == CMcduBasePage::kFieldLinkAlways;
}

} // namespace

// ---- LAT REV base ------------------------------------------------------------------

CLatRevPage::CLatRevPage() : CMcduBasePage(kBaseSourceRevision, kBaseHeaderRevision)
{
    // The first index is the line key minus one and the second the side, 0 left and 1 right, so 6L
    // is [5][0]. 4L and 4R are handled in Update instead.
    m_fieldTypes[0][0] = kFieldLink; // 1L DEPARTURE
    m_fieldTypes[0][1] = kFieldLink; // 1R FIX INFO
    m_fieldTypes[5][0] = kFieldLink; // 6L RETURN
}

// Runs once, at the first Update, so m_sec must be settled by then. Clearing the table first
// leaves target 0 on keys that get no link below.
void CLatRevPage::InitialisePage()
{
    for (int& link : m_linkTable)
        link = 0;
    m_linkTable[k1L] = m_sec ? LatRevLinks::kSecDepartures : LatRevLinks::kDepartures;
    // FIX INFO belongs to the active plan: the SEC copy stays.
    m_linkTable[k1R] = m_sec ? kSecPageId : LatRevLinks::kFixInfo;
    m_linkTable[k6L] = m_sec ? LatRevLinks::kSecFlightPlan : LatRevLinks::kFlightPlan;
    m_linkTable[McduKeyRecord::kPreviousPage] = m_linkTable[k6L];
    m_initialised = true;
}

void CLatRevPage::UpdatePage()
{
    // The position drawn is the INIT position, not one read from the revised waypoint, and it
    // stays blank until FROM/TO is entered.
    if (!m_fmcData->FromTo.entered)
        return;
    char text[McduTextRecord::kTextSize];
    FormatPosition(text, m_fmcData->InitLatitude.value, m_fmcData->InitLongitude.value);
    SendText(McduText(text, kGreen, false, 0, 0, true));
}

void CLatRevPage::ComputePageData() {}

int CLatRevPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!IsInitialised())
        InitialisePage();

    SendLines(kBaseLines, kWhite);
    SendTitle(McduText(kTitle, kWhite, false, 0, 0));
    SendArrow(kLeftArrow, kWhite);
    waypoint revised{};
    // Without a route or a waypoint in the slot the title stays without an ident. The ident is
    // sent after the title because the title's 21 characters reach over columns 18 to 20.
    if (m_route != nullptr && m_route->GetWayPointData(m_fmcData->LatRevSlot, &revised)) {
        char ident[McduTextRecord::kTextSize];
        TitleIdent(ident, revised.ident);
        SendTitleText(McduText(ident, m_sec ? kWhite : kGreen, true, 0, kTitleIdentColumn));
    }
    UpdatePage();
    ShowEnableAlternatePrompt();
    ShowFixInfoPrompt();
    ComputePageData();

    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int next = pageId;
    if (key == k4R) {
        if (NewDestinationEntry(m_scratchpad.text)) {
            // Only the secondary plan has the new destination applied at this point; either way an
            // accepted entry leads to the RETURN target.
            if (m_sec)
                ApplyNewDestination(0);
            next = m_linkTable[k6L];
        }
    } else if (key == k4L && EnableAlternate()) {
        next = m_linkTable[k6L];
    }
    // The table runs every cycle but sees a key only if the previous cycle had none. Its answer
    // counts only when 4L or 4R has not already chosen another page.
    const int linked =
        ProcessLskEntryTable(m_keyReleased ? key : McduKeyRecord::kNoKey, m_entryTable, m_linkTable, pageId);
    if (next == pageId)
        next = linked;
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return next;
}

// ---- Standard LAT REV --------------------------------------------------------------

CStandardLatRevPage::CStandardLatRevPage() : CMcduBasePage(kStandardSourceRevision, kStandardHeaderRevision)
{
    m_fieldTypes[0][1] = kFieldLink;       // 1R FIX INFO
    m_fieldTypes[2][0] = kFieldLink;       // 3L HOLD
    // Not a link type, so IsLinkField rejects it and OnKey does the work.
    m_fieldTypes[3][1] = kFieldOwn;        // 4R NEW DEST
    m_fieldTypes[4][1] = kFieldLink;       // 5R AIRWAYS
    m_fieldTypes[5][0] = kFieldLinkAlways; // 6L RETURN
}

// Stores the binding for m_entry, which is initialised at the next Update. Clearing m_entryBound
// makes a later Bind take effect too, and has the links rebuilt. If Initialise fails, the stored
// binding stays as it was.
bool CStandardLatRevPage::Bind(GenericSimSharedMemory* record, const PageBinding& binding)
{
    if (!Initialise(record, binding))
        return false;
    m_bindingRecord = record;
    m_binding = binding;
    m_entryBound = false;
    return true;
}

int CStandardLatRevPage::FlightPlanPage() const
{
    return m_sec ? LatRevLinks::kSecFlightPlan : LatRevLinks::kFlightPlan;
}

WayPointEntryRequest CStandardLatRevPage::Request(int kind)
{
    // ClearSet is indexed by side, so a side other than 0 or 1 reads as no clear instead of going
    // out of bounds.
    const bool clear = m_side >= 0 && m_side < 2 && m_fmcData->ClearSet[m_side];
    return WayPointEntryRequest{kind, true, clear, &m_scratchpad, m_fmcData, m_navAids, m_record, m_side};
}

int CStandardLatRevPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!m_entryBound) {
        // A page that was never given a binding through Bind passes on its own record, side and
        // shared data.
        if (m_bindingRecord != nullptr)
            m_entry.Initialise(m_bindingRecord, m_binding);
        else
            m_entry.Initialise(m_record, m_side, m_fmcData);
        for (int& link : m_linkTable)
            link = 0;
        // FIX INFO and AIRWAYS work on the active plan only: the SEC copy stays.
        m_linkTable[k1R] = m_sec ? kSecPageId : LatRevLinks::kFixInfo;
        m_linkTable[k3L] = m_sec ? LatRevLinks::kSecHold : LatRevLinks::kHold;
        m_linkTable[k5R] = m_sec ? kSecPageId : LatRevLinks::kAirways;
        m_linkTable[k6L] = FlightPlanPage();
        m_entryBound = true;
    }
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");

    // An open chooser owns the cycle: it gets new presses only, and the page's own keys are not
    // looked at. The press that opened it is still held back here, because m_keyReleased is false
    // until a cycle without a key.
    if (!m_entry.IsIdle()) {
        m_entry.UpdateChooser(m_keyReleased ? key : McduKeyRecord::kNoKey, 0);
        m_keyReleased = key == McduKeyRecord::kNoKey;
        if (!m_entry.IsIdle())
            return pageId;
        if (m_entry.IsInserted())
            m_fmcData->TemporaryRevision = !m_sec;
        // m_entryType still holds the kind of entry that opened the chooser. A
        // place/bearing/distance entry stays on this page once the chooser closes; other kinds go
        // to the flight plan, inserted or not.
        return m_entryType == kEntryPlaceBearingDistance ? pageId : FlightPlanPage();
    }
    m_entry.UpdateChooser(McduKeyRecord::kNoKey, 0);

    ShowScreen();
    const int next = OnKey(key, pageId);
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return next;
}

void CStandardLatRevPage::ShowScreen()
{
    SendLines(kStandardLines, kWhite);
    SendTitle(McduText(kTitle, kWhite, false, 0, 0));
    char text[McduTextRecord::kTextSize];
    // Zeroing m_revised gives it uniqueId 0, which hides the position and the new destination
    // below, so nothing of an earlier waypoint lingers.
    if (m_route == nullptr || !m_route->GetWayPointData(m_fmcData->LatRevSlot, &m_revised))
        m_revised = waypoint{};
    else {
        TitleIdent(text, m_revised.ident);
        SendTitleText(McduText(text, kWhite, true, 0, kTitleIdentColumn));
    }
    if (m_revised.uniqueId != 0) {
        FormatPosition(text, m_revised.latitude, m_revised.longitude);
        SendText(McduText(text, kGreen, false, 0, 4, true));
    }
    SendText(McduText("[ ]/[ ]", kCyan, true, 1, 15));
    ShowLatLongCrossingField(1);
    // The length is bounded by the array in case it has no terminator. Four characters or more
    // count as a destination: "EDDF" is shown, while "EDD" leaves the empty brackets.
    const std::size_t newDest = strnlen(m_fmcData->NewDestIdent, sizeof m_fmcData->NewDestIdent);
    if (newDest > 3) {
        if (m_revised.uniqueId != 0) {
            CopyTextN(text, m_fmcData->NewDestIdent, static_cast<int>(sizeof m_fmcData->NewDestIdent),
                      static_cast<int>(sizeof text));
            SendText(McduText(text, kGreen, true, 3, 18));
        }
    } else {
        SendText(McduText("[    ]", kCyan, true, 3, 18));
    }
    ShowEnableAlternatePrompt();
    ShowFixInfoPrompt();
}

int CStandardLatRevPage::OnKey(int key, int pageId)
{
    int next = pageId;
    // NEW DEST and ENABLE ALTN take their key whenever it arrives.
    if (key == k4R) {
        if (NewDestinationEntry(m_scratchpad.text)) {
            if (m_sec)
                ApplyNewDestination(0);
            next = FlightPlanPage();
        }
    } else if (key == k4L && EnableAlternate()) {
        next = FlightPlanPage();
    }

    const int lineKey = m_keyReleased ? key : McduKeyRecord::kNoKey;
    m_fieldType = ProcessLskEntry(lineKey, std::monostate{});
    // The range check keeps the lookup inside the table; no key, or one outside it, gives 0, which
    // means no link.
    m_link = lineKey > 0 && lineKey < kLinkKeys ? m_linkTable[lineKey] : 0;
    if (IsLinkField(m_fieldType) && m_link != 0)
        return m_link;

    if (key == McduKeyRecord::kNoKey)
        m_crossingEntered = false;
    if (lineKey == k2R && !m_crossingEntered) {
        m_crossingEntered = true;
        EnterLatLongCrossing(m_scratchpad.text);
    }
    if (lineKey == k3R)
        next = EnterNextWaypoint(pageId);
    return next;
}

int CStandardLatRevPage::EnterNextWaypoint(int pageId)
{
    // The new waypoint goes in behind the revised one: LatRevSlot 4 gives slot 5, while -1 gives 0
    // and is refused.
    const int slot = m_fmcData->LatRevSlot + 1;
    if (slot <= 0)
        return pageId; // nothing goes before the origin
    const char* text = m_scratchpad.text;
    // Kept in a member because Update needs it cycles later, when the chooser closes.
    m_entryType = GetEntryType(text);
    switch (m_entryType) {
    case kEntryLatLong: {
        double latitude = 0.0;
        double longitude = 0.0;
        // The waypoint is created only if the text parses, and a negative result means it was not.
        // Both failures stay on the page and leave TemporaryRevision alone.
        if (!GetLatLongEntry(latitude, longitude, text) ||
            CreateLatLongWaypoint(slot, latitude, longitude, m_sec ? STANDARD_WAYPOINT : TEMPORAY_WAYPOINT) <
                0)
            return pageId;
        m_fmcData->TemporaryRevision = !m_sec;
        return FlightPlanPage();
    }
    case kEntryPlaceBearingDistance: {
        PlaceEntry place{};
        if (!GetPbd(place, text))
            return FlightPlanPage();
        m_place = place;
        BoundedCopy(m_placeText, text, static_cast<int>(sizeof m_placeText));
        // On false the page stays; if the entry is then no longer idle, the next Update hands over
        // to its chooser.
        if (!m_entry.InsertPlace(slot, Request(CWayPointEntry::kPlaceBearingDistance), place))
            return pageId;
        m_fmcData->TemporaryRevision = !m_sec;
        return FlightPlanPage();
    }
    case kEntryPlaceBearingPair:
        ShowMessage("FCN NOT AVAILABLE", kLightBlueMessage);
        return pageId;
    case kEntryPlaceDistance: {
        PlaceEntry place{};
        if (!GetPd(place, text))
            return FlightPlanPage();
        m_place = place;
        BoundedCopy(m_placeText, text, static_cast<int>(sizeof m_placeText));
        // This kind stays on the page whatever the result, and does not touch TemporaryRevision
        // here.
        CreatePdWaypoint(slot, place, true);
        return pageId;
    }
    case kEntryName:
        if (!m_entry.InsertIdent(slot, Request(CWayPointEntry::kIdent)))
            return pageId;
        m_fmcData->TemporaryRevision = !m_sec;
        return FlightPlanPage();
    default:
        return pageId;
    }
}

// ---- Destination LAT REV -----------------------------------------------------------

CDestinationLatRevPage::CDestinationLatRevPage()
    : CMcduBasePage(kDestinationSourceRevision, kDestinationHeaderRevision)
{
    m_fieldTypes[0][1] = kFieldLink;       // 1R ARRIVAL
    m_fieldTypes[4][0] = kFieldLink;       // 5L ALTERNATE
    m_fieldTypes[5][0] = kFieldLinkAlways; // 6L RETURN
}

int CDestinationLatRevPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!IsInitialised()) {
        // The links are chosen once from m_sec, and 4L later reuses m_flightPlanLink, so both ways
        // out reach the same plan.
        m_alternateLink = m_sec ? LatRevLinks::kSecAlternate : LatRevLinks::kAlternate;
        m_flightPlanLink = m_sec ? LatRevLinks::kSecFlightPlan : LatRevLinks::kFlightPlan;
        m_arrivalLink = m_sec ? LatRevLinks::kSecArrival : LatRevLinks::kArrival;
        for (int& link : m_linkTable)
            link = 0;
        m_linkTable[k1R] = m_arrivalLink;
        m_linkTable[k5L] = m_alternateLink;
        m_linkTable[k6L] = m_flightPlanLink;
        m_initialised = true;
    }
    ShowScreen();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");

    int next = pageId;
    if (key == k4L && EnableAlternate())
        next = m_flightPlanLink;
    // A held key reaches the links once, so a key still down from the cycle before does not
    // trigger a second jump.
    const int lineKey = m_keyReleased ? key : McduKeyRecord::kNoKey;
    const int fieldType = ProcessLskEntry(lineKey, std::monostate{});
    const int link = lineKey > 0 && lineKey < kLinkKeys ? m_linkTable[lineKey] : 0;
    if (IsLinkField(fieldType) && link != 0)
        next = link;
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return next;
}

void CDestinationLatRevPage::ShowScreen()
{
    SendLines(kDestinationLines, kWhite);
    SendTitle(McduText(kTitle, kWhite, false, 0, 0));
    char text[McduTextRecord::kTextSize];
    // The route manager's destination record has no unique id of its own: its
    // position shows whenever the route manager has a destination.
    const bool known = m_route != nullptr && m_route->GetDestinationData(&m_destination);
    // Clears the last destination so that its ident and position do not outlive it in the member.
    if (!known)
        m_destination = waypoint{};
    else {
        TitleIdent(text, m_destination.ident);
        SendTitleText(McduText(text, kWhite, true, 0, kTitleIdentColumn));
    }
    if (known) {
        FormatPosition(text, m_destination.latitude, m_destination.longitude);
        SendText(McduText(text, kGreen, false, 0, 4, true));
    }
    ShowEnableAlternatePrompt();
}
