// The airport dialog: region buttons, the region's airport list filled in key
// order under a progress bar, the ICAO look-up and the airport's read-outs.
#include "app/CAirportInit.h"
#include "cockpit/ProgressBarClass.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cctype>
#include <cstring>

using ui::ControlKind;

namespace {

// Region buttons: two rows of three map tiles, the look-up group beside them.
constexpr int kTileW = 50;
constexpr int kTileH = 27;
constexpr int kTileX0 = 8;
constexpr int kTileGap = 4;
constexpr int kRow1 = 30;
constexpr int kRow2 = kRow1 + kTileH + kTileGap;
// Left edge of a tile column, 54 units apart: columns 0, 1 and 2 start at 8, 62 and 116. The last
// tile ends at 166, just short of the look-up group at 172, so a wider tile or gap needs the group
// moved as well.
constexpr int TileX(int column)
{
    return kTileX0 + column * (kTileW + kTileGap);
}
constexpr int kLineX = 8;
constexpr int kLineW = 284;
// Six runway lines follow at steps of 10, the last from 212 to 221, which leaves the button row at
// 226 clear.
constexpr int kRunwayY = 162;

// The airport list and the Initialise button start disabled here and are enabled once there is
// something to choose.
const ui::ControlTemplate kControls[] = {
    {-1, ControlKind::Picture, "", 0, 0, 300, 25, 0, 145},

    {CAirportInit::IdNorthAmerica, ControlKind::PushButton, "North America & Pacific", TileX(0), kRow1,
     kTileW, kTileH},
    {CAirportInit::IdSouthAmerica, ControlKind::PushButton, "South America", TileX(1), kRow1, kTileW, kTileH},
    {CAirportInit::IdEurope, ControlKind::PushButton, "Europe", TileX(2), kRow1, kTileW, kTileH},
    {CAirportInit::IdAfrica, ControlKind::PushButton, "Africa", TileX(0), kRow2, kTileW, kTileH},
    {CAirportInit::IdMiddleEast, ControlKind::PushButton, "Middle East && Russia", TileX(1), kRow2, kTileW,
     kTileH},
    {CAirportInit::IdAsia, ControlKind::PushButton, "Asia", TileX(2), kRow2, kTileW, kTileH},

    {-1, ControlKind::GroupBox, "Enter Actual ICAO code :", 172, kRow1 - 2, 120, 2 * kTileH + kTileGap + 2},
    {CAirportInit::IdIcaoEdit, ControlKind::Edit, "", 180, kRow1 + 12, 104, 13},
    {CAirportInit::IdIcaoLookUp, ControlKind::PushButton, "ICAO Code :", 180, kRow1 + 32, 104, 14},

    {CAirportInit::IdRegionName, ControlKind::Text, "", kLineX, 92, kLineW, 9},
    {CAirportInit::IdAirportList, ControlKind::ComboBox, "", kLineX, 103, kLineW, 14, ui::Disabled},
    {CAirportInit::IdProgress, ControlKind::Progress, "", kLineX, 120, kLineW, 6, ui::Border},

    {CAirportInit::IdAirportName, ControlKind::Text, "", kLineX, 130, kLineW, 9},
    {CAirportInit::IdIcaoText, ControlKind::Text, "", kLineX, 141, 60, 9},
    {CAirportInit::IdElevation, ControlKind::Text, "", 80, 141, 140, 9},
    {CAirportInit::IdLatitude, ControlKind::Text, "", kLineX, 151, 140, 9},
    {CAirportInit::IdLongitude, ControlKind::Text, "", 152, 151, 140, 9},
    {CAirportInit::IdRunway1 + 0, ControlKind::Text, "", kLineX, kRunwayY + 0 * 10, kLineW, 9},
    {CAirportInit::IdRunway1 + 1, ControlKind::Text, "", kLineX, kRunwayY + 1 * 10, kLineW, 9},
    {CAirportInit::IdRunway1 + 2, ControlKind::Text, "", kLineX, kRunwayY + 2 * 10, kLineW, 9},
    {CAirportInit::IdRunway1 + 3, ControlKind::Text, "", kLineX, kRunwayY + 3 * 10, kLineW, 9},
    {CAirportInit::IdRunway1 + 4, ControlKind::Text, "", kLineX, kRunwayY + 4 * 10, kLineW, 9},
    {CAirportInit::IdRunway1 + 5, ControlKind::Text, "", kLineX, kRunwayY + 5 * 10, kLineW, 9},

    {CAirportInit::IdInitialise, ControlKind::PushButton, "Initialise A/C Position", 90, 226, 120, 14,
     ui::Disabled},

    {CAirportInit::IdHiddenText, ControlKind::Text, "", kLineX, 226, 20, 9, ui::Hidden},
    {ui::IdOk, ControlKind::PushButton, "OK", 230, 226, 30, 14, ui::Hidden},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 262, 226, 30, 14, ui::Hidden},
};

const ui::DialogTemplate kTemplate{
    CAirportInit::kTemplateId, "Dialog", 0, 0, 300, 246, kControls, ui::Centred};

const ui::CommandEntry<CAirportInit> kCommands[] = {
    {CAirportInit::IdNorthAmerica, ui::Notify::Clicked, &CAirportInit::OnNorthAmerica},
    {CAirportInit::IdSouthAmerica, ui::Notify::Clicked, &CAirportInit::OnSouthAmerica},
    {CAirportInit::IdEurope, ui::Notify::Clicked, &CAirportInit::OnEurope},
    {CAirportInit::IdAfrica, ui::Notify::Clicked, &CAirportInit::OnAfrica},
    {CAirportInit::IdMiddleEast, ui::Notify::Clicked, &CAirportInit::OnMiddleEast},
    {CAirportInit::IdAsia, ui::Notify::Clicked, &CAirportInit::OnAsia},
    {CAirportInit::IdAirportList, ui::Notify::SelChange, &CAirportInit::OnSelectAirport},
    {CAirportInit::IdIcaoLookUp, ui::Notify::Clicked, &CAirportInit::OnIcaoCode},
    {CAirportInit::IdInitialise, ui::Notify::Clicked, &CAirportInit::OnInitialise},
};

// The region buttons and their pictures.
struct RegionButton
{
    int id;
    int picture;
};
// The position in this table is also the index into m_buttonPictures, in the constructor and in
// OnInitDialog. The order is free, but both loops count six entries.
constexpr RegionButton kButtons[6] = {
    {CAirportInit::IdNorthAmerica, 144}, {CAirportInit::IdSouthAmerica, 142}, {CAirportInit::IdEurope, 141},
    {CAirportInit::IdAfrica, 139},       {CAirportInit::IdMiddleEast, 143},   {CAirportInit::IdAsia, 140},
};

} // namespace

// The empty parentheses zero both tables, so no entry counts as used before the first region is
// filled.
CAirportInit::CAirportInit(ui::Dialog* parent)
    : ui::Dialog(kTemplate, parent), m_regions(new RegionEntry[kRegionTableSize]()),
      m_listIndex(new int[kRegionTableSize]())
{
    BindCommands<CAirportInit>(this, kCommands);
    OnCommand(ui::IdOk, [this] { OnOK(); });
    OnCommand(ui::IdCancel, [this] { OnCancel(); });
    for (int i = 0; i < 6; ++i) {
        m_buttonPictures[i].LoadResource(kButtons[i].picture);
    }
}

CAirportInit::~CAirportInit() = default;

const ui::DialogTemplate& CAirportInit::Template()
{
    return kTemplate;
}

const char* CAirportInit::RegionName(int region)
{
    switch (region) {
    case kEurope:
        return "Europe";
    case kAsia:
        return "Asia";
    case kNorthAmerica:
        return "North America & Pacific";
    case kSouthAmerica:
        return "South America";
    case kMiddleEast:
        return "Middle East && Russia";
    case kAfrica:
        return "Africa";
    default:
        return "";
    }
}

// First letters of the airport codes that belong to a region: "EGLL" falls under Europe through
// its E. M stands in both American strings, so such an airport is listed in either region. I, J, Q
// and X stand in none, and airports with those letters are reached only through the code look-up.
// An unknown region gives an empty string, which matches nothing.
const char* CAirportInit::RegionLetters(int region)
{
    switch (region) {
    case kEurope:
        return "ELB";
    case kAsia:
        return "VZRWAYN";
    case kNorthAmerica:
        return "CKPM";
    case kSouthAmerica:
        return "SMT";
    case kMiddleEast:
        return "OU";
    case kAfrica:
        return "GDHF";
    default:
        return "";
    }
}

bool CAirportInit::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    for (int i = 0; i < 6; ++i) {
        // A picture that did not load leaves the button with its caption from the template.
        if (!m_buttonPictures[i].IsNull()) {
            SetControlBitmap(kButtons[i].id, std::make_unique<ui::Bitmap>(m_buttonPictures[i]));
        }
    }
    EnableControl(IdAirportList, false);
    EnableControl(IdInitialise, false);
    return true;
}

void CAirportInit::DoDataExchange(ui::DataExchange& dx)
{
    // The code field is the only control exchanged with a member; the read-outs are written
    // directly with SetControlText.
    dx.Text(IdIcaoEdit, m_icaoCode);
}

void CAirportInit::SelectRegion(int region)
{
    SetControlText(IdRegionName, RegionName(region));
    // The list is shut before it is refilled and opened again only at the end of FillRegion, so it
    // stays disabled for a region without airports.
    EnableControl(IdAirportList, false);
    UpdateData(false);
    FillRegion(region);
}

// Works in two passes: the first collects the region's airports in database order, the second adds
// them to the list by ascending name key. Each list position gets its database index in
// m_listIndex, because the sorted order no longer matches the database.
void CAirportInit::FillRegion(int region)
{
    ComboResetContent(IdAirportList);
    m_listed = 0;
    m_collected = 0;
    for (int i = 0; i < kRegionTableSize; ++i) {
        m_regions[i].used = 0;
    }
    const int count = m_airports.GetNumberOfAirports();
    AirportRecord airport;
    // Collection stops when the table is full; airports further on in the database are then left
    // out of the list.
    for (int i = 0; i < count && m_collected < kRegionTableSize; ++i) {
        if (!m_airports.GetAirportRecord(i, &airport) || !IsInRegion(region, airport.ident)) {
            continue;
        }
        RegionEntry& entry = m_regions[m_collected++];
        entry.airportIndex = i;
        BoundedCopy(entry.name, airport.name, kNameSize);
    }
    if (m_collected == 0) {
        return;
    }
    // Every collected airport is listed, the last one of a full table too.
    ProgressBarClass progress(this, IdProgress);
    // Each round scans the whole table for the next name, so the work grows with the square of the
    // number collected; the progress bar covers this pass.
    for (int i = 0; i < m_collected; ++i) {
        progress.SetProgress(m_collected, i);
        UpdateData(false);
        // This can't return -1 here: there are as many rounds as collected entries, and each round
        // uses up exactly one.
        const int next = NextByKey(m_collected);
        ComboAddString(IdAirportList, m_regions[next].name);
        m_listIndex[i] = m_regions[next].airportIndex;
        // Raised only after the index is stored, so GetListAirportIndex never reads a position
        // that has not been filled.
        m_listed = i + 1;
    }
    SetControlText(IdAirportList, ComboGetString(IdAirportList, 0).c_str());
    EnableControl(IdAirportList, true);
    EnableControl(IdInitialise, true);
    UpdateData(false);
}

bool CAirportInit::HasRunway(const char* ident) const
{
    // The first runway's index is 0, which the search also gives when nothing matches.
    if (m_runways.FindFirstRunway(ident) > 0) {
        return true;
    }
    RunwayRecord first;
    // The ident may stand anywhere in the runway's airport field. If runway 0 can't be fetched,
    // the airport counts as having no runway.
    return m_runways.GetRunway(0, &first) && std::strstr(first.airport, ident) != nullptr;
}

bool CAirportInit::IsInRegion(int region, const char* ident) const
{
    const char* letters = RegionLetters(region);
    // The empty ident needs its own test, because strchr also finds the terminating zero and would
    // accept it for every region. The runway search comes last, so it runs only for airports whose
    // first letter fits.
    if (ident == nullptr || ident[0] == '\0' || letters[0] == '\0' ||
        std::strchr(letters, ident[0]) == nullptr) {
        return false;
    }
    return HasRunway(ident);
}

// One step of a selection sort: returns the unused entry with the smallest key and marks it used.
// Keys 30, 10 and 20 give entries 1, 2 and 0 on successive calls, then -1. FillRegion must clear
// the marks before a new round of calls.
int CAirportInit::NextByKey(int count)
{
    int best = -1;
    unsigned bestKey = 0;
    for (int i = 0; i < count && i < kRegionTableSize; ++i) {
        if (m_regions[i].used) {
            continue;
        }
        const unsigned key = static_cast<unsigned>(TextToKey(m_regions[i].name));
        // The strict comparison keeps the earlier entry when keys are equal, so such names stay in
        // database order. Keys compare as unsigned numbers.
        if (best < 0 || key < bestKey) {
            best = i;
            bestKey = key;
        }
    }
    if (best >= 0) {
        m_regions[best].used = 1;
    }
    return best;
}

int CAirportInit::GetListAirportIndex(int position) const
{
    // Positions outside the filled part give -1, including a negative one from a list without a
    // selection.
    return position >= 0 && position < m_listed ? m_listIndex[position] : -1;
}

void CAirportInit::OnSelectAirport()
{
    const int index = GetListAirportIndex(ComboGetCurSel(IdAirportList));
    AirportRecord airport;
    if (m_airports.GetAirportRecord(index, &airport)) {
        ShowAirport(airport);
    }
}

// Searches the whole database, without the region and runway tests of the list. A code that isn't
// found leaves the airport shown before in place.
void CAirportInit::OnIcaoCode()
{
    UpdateData(true);
    if (m_icaoCode[0] == '\0') {
        return;
    }
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char* c = m_icaoCode; *c; ++c) {
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    AirportRecord airport;
    if (m_airports.GetAirportByIdent(m_icaoCode, &airport)) {
        ShowAirport(airport);
        EnableControl(IdInitialise, true);
    }
}

// Both ways of choosing an airport end here. It fills the read-outs and keeps the position that
// OnInitialise hands over, so the two always describe the same airport.
void CAirportInit::ShowAirport(const AirportRecord& airport)
{
    SetControlText(IdAirportList, airport.name);
    SetControlText(IdAirportName, airport.name);

    char degrees[32];
    char text[96];
    FormatLatLonDegrees(degrees, airport.latitude, 0);
    BoundedFormat(text, sizeof text, "Latitude : %s", degrees);
    SetControlText(IdLatitude, text);
    FormatLatLonDegrees(degrees, airport.longitude, 1);
    BoundedFormat(text, sizeof text, "Longitude : %s", degrees);
    SetControlText(IdLongitude, text);

    SetControlText(IdIcaoText, airport.ident);
    // Only the display is in feet: 100 m shows as about 328 ft, while m_elevation keeps the
    // database value.
    BoundedFormat(text, sizeof text, "Altitude %6.0f ft", airport.elevation * Units::kFeetPerMetreLegacy);
    SetControlText(IdElevation, text);

    m_latitude = airport.latitude;
    m_longitude = airport.longitude;
    m_elevation = airport.elevation;
    m_valid = true;

    int runways[kMaxRunwaysFound];
    const int found = m_runways.FindRunwaysOfAirport(airport.ident, runways, kMaxRunwaysFound);
    for (int line = 0; line < kRunwayLines; ++line) {
        // All lines are blanked first, otherwise an airport with fewer runways would keep lines of
        // the previous one.
        SetControlText(IdRunway1 + line, "");
    }
    for (int line = 0, i = 0; i < found && line < kRunwayLines; ++i) {
        RunwayRecord runway;
        if (m_runways.GetRunway(runways[i], &runway)) {
            BoundedFormat(text, sizeof text, "RNWY: %8s  Length %6.0f meters", runway.runway, runway.length);
            SetControlText(IdRunway1 + line++, text);
        }
    }
    UpdateData(false);
}

void CAirportInit::OnInitialise()
{
    if (m_result != nullptr) {
        // Without an airport shown the result says 0 here, yet the dialog still ends with IdOk, so
        // the caller has to test this field and not just the return code.
        m_result->chosen = m_valid ? 1 : 0;
        m_result->latitude = m_latitude;
        m_result->longitude = m_longitude;
        m_result->elevation = m_elevation;
        // The code comes from the read-out, not from m_icaoCode, since an airport picked from the
        // list never passes through the edit field.
        const std::string icao = GetControlText(IdIcaoText);
        CopyTextN(m_result->icao, icao.c_str(), 4);
    }
    EndDialog(ui::IdOk);
}
