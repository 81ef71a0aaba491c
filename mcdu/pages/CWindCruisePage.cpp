/*
 * Runs one step of the cruise wind page: it names the waypoint under vertical revision, draws the
 * winds and the SAT/ALT pair, then acts on the key. ShowTitle also stores the waypoint's id, from
 * which InsertWind later spreads an entered wind, so it has to run before the key handling.
 * SAT/ALT is checked and kept here, outside the wind table. Drawing precedes the keys, so an entry
 * first shows on the next step.
 */
#include "mcdu/pages/CWindCruisePage.h"
#include "core/record/McduKeyRecord.h"

#include "core/TextFunctions.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 WindCruisePage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 WindCruisePage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
// The title text is 15 characters long, so column 16 leaves one blank before the ident.
constexpr int kIdentColumn = 16;
constexpr int kMinSat = -99;
constexpr int kMaxSat = 0;

const char kFirstEntryHelp[] = "First entry must be nn/FLnnn eg -45/FL350";
const char kAltitudeHelp[] = "First entry must be nn/FLnnn eg -45/FL350, thereafter /FL340 etc";

const char kLabels[12][CMcduBasePage::kLineSize] = {
    " T.WIND/ALT             ", "                        ", //
    "                   WIND ", "                REQUEST ", //
    "                        ", "                        ", //
    "                  PREV  ", "                  PHASE>", //
    " SAT / ALT          NEXT", "                  PHASE>", //
    "                        ", "<RETURN                 ",
};

} // namespace

CWindCruisePage::CWindCruisePage() : CWindPage(kSourceRevision, kHeaderRevision) {}

void CWindCruisePage::ShowTitle()
{
    // From the left, so that the waypoint's ident follows "AT".
    SendTitleAt(0, McduText(" CRUISE WIND AT", kWhite, true, 0, 0));
    waypoint wpt{};
    if (m_route != nullptr && m_route->GetWayPointData(m_fmcData->VertRevSlot, &wpt)) {
        char ident[sizeof wpt.ident + 1] = {};
        std::memcpy(ident, wpt.ident, sizeof wpt.ident);
        SendTitleText(McduText(ident, IsSecondary() ? kWhite : kGreen, true, 0, kIdentColumn));
        // The id is kept rather than the slot; InsertWind asks the route for the slot at each
        // cruise entry. Without a waypoint it becomes -1, so no earlier id lingers.
        m_cruiseWaypointId = wpt.uniqueId;
    } else {
        m_cruiseWaypointId = -1;
    }
}

int CWindCruisePage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    const char* typed = scratchpad != nullptr ? scratchpad : "";
    if (!IsInitialised()) {
        m_fieldTypes[3][1] = kFieldLink;
        m_fieldTypes[4][1] = kFieldLink;
        m_fieldTypes[5][0] = kFieldLinkAlways;
        m_links[k4R] = IsSecondary() ? kSecClimbPageId : kClimbPageId;
        m_links[k5R] = IsSecondary() ? kSecDescentPageId : kDescentPageId;
        m_links[k6L] = kReturnPreviousPage;
        m_initialised = true;
    }
    m_enable[7] = false; // 1R

    ShowTitle();
    SendLines(kLabels, kWhite);
    DrawCruiseWind(kCyan);
    if (m_satAltEntered) {
        char text[McduTextRecord::kTextSize];
        BoundedFormat(text, sizeof text, "%d/%s", m_sat, m_satAltitude);
        SendText(McduText(text, kGreen, true, 4, 1));
    }
    SetScratchpad(typed);
    // 5L is free for SAT/ALT because EnterWind and DeleteWindEntry both pass it over in the cruise
    // phase. This has to run before HandleKeys, which clears the latch that limits a held key to
    // one entry.
    if (m_keyReleased && key == k5L)
        UpdateSatAlt(typed);
    return HandleKeys(kCruisePhase, false, key, typed, pageId);
}

// ---- SAT/ALT ---------------------------------------------------------------

void CWindCruisePage::RefuseSatAltFormat(const char* help, const char* text)
{
    SendHelpMessage(help);
    LogMessagef("CWindCruisePage::UpdateSatAlt->Format Error %s", text);
    ShowFormatError();
}

bool CWindCruisePage::ReadSat(const char* text, int& sat)
{
    // The sign is skipped only for the digit check; atoi reads it from the whole text. So -45 is
    // taken, while 45 without the sign is refused as above the limit. At most four digits pass,
    // which keeps atoi within int.
    const char* digits = text[0] == '-' || text[0] == '+' ? text + 1 : text;
    const std::size_t length = std::strlen(digits);
    if (length == 0 || length > 4 || !McduTextFunctions::IsAllDigits(digits)) {
        RefuseSatAltFormat(kFirstEntryHelp, text);
        return false;
    }
    const int value = std::atoi(text);
    if (value < kMinSat || value > kMaxSat) {
        SendHelpMessage(value < kMinSat ? "SAT below limit of -99" : "SAT above limit of 0");
        LogMessagef("CWindCruisePage::UpdateSatAlt->Range Error %s", text);
        ShowMessage("OUT OF RANGE", 0);
        return false;
    }
    sat = value;
    return true;
}

bool CWindCruisePage::ReadSatAltitude(const char* text, char (&altitude)[kAltitudeTextSize])
{
    // The metres serve only as a check; the altitude is kept as typed.
    double metres = 0.0;
    if (!GetFlightLevel(text, metres)) {
        RefuseSatAltFormat(kAltitudeHelp, text);
        return false;
    }
    BoundedCopy(altitude, text, sizeof altitude);
    return true;
}

void CWindCruisePage::UpdateSatAlt(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return;
    char first[McduTextRecord::kTextSize] = {};
    char second[McduTextRecord::kTextSize] = {};
    McduTextFunctions::SplitAtSlash(text, first, sizeof first, second, sizeof second);
    if (!m_satAltEntered) {
        if (!McduTextFunctions::HasSlash(text) || McduTextFunctions::StartsWithSlash(text)) {
            RefuseSatAltFormat(kFirstEntryHelp, text);
            return;
        }
        int sat = 0;
        char altitude[kAltitudeTextSize] = {};
        // Both halves go into locals first, so a good SAT with a bad altitude stores neither. A
        // bad SAT leaves the altitude unread, giving one message instead of two.
        if (!ReadSat(first, sat) || !ReadSatAltitude(second, altitude))
            return;
        m_sat = sat;
        BoundedCopy(m_satAltitude, altitude, sizeof m_satAltitude);
        m_satAltEntered = true;
        return;
    }
    // Once a pair is held, /FL340 replaces the altitude alone and -50 the SAT alone; a refused
    // value leaves the old one in place.
    if (McduTextFunctions::StartsWithSlash(text)) {
        char altitude[kAltitudeTextSize] = {};
        if (ReadSatAltitude(second, altitude))
            BoundedCopy(m_satAltitude, altitude, sizeof m_satAltitude);
        return;
    }
    int sat = 0;
    if (ReadSat(first, sat))
        m_sat = sat;
}
