/*
 * Turns route file names such as EGLL_EDDF_001.Flp into list rows and airport choices, and a
 * chosen row into a map page. Start-up reads the configuration, then the airport database, then
 * scans the route folder once just to collect the codes for the two boxes; rows appear when the
 * button or a box starts another scan. The list, m_routeTable and m_routeCount move together: row
 * n of the list is entry n of the table, which is how a double-click finds its file. Text members
 * reach the window through RefreshTexts, and m_busy keeps the scan handlers from starting one scan
 * inside another.
 */
#include "routeviewer/CRivizozaDlg.h"

#include "core/KW_ShellOpenFile.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/FltPlanMapPage.h"
#include "navdata/FolderListing.h"
#include "navdata/GoogleMapPlot.h"
#include "navdata/RouteMapPage.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemError.h"
#include "routeviewer/CAboutDlg.h"

#include <cstdlib>
#include <cstring>

namespace {

using ui::ControlKind;

// Labels and group boxes share the id -1 because no code here addresses them; the other ids are
// used by DoDataExchange, the command table or the handlers.
const ui::ControlTemplate kControls[] = {
    {CRivizozaDlg::kConfigurationText, ControlKind::Text, "", 5, 2, 410, 10},
    {-1, ControlKind::Text, "Co Routes Files : ", 5, 13, 61, 9},
    {CRivizozaDlg::kRouteFolderText, ControlKind::Text, "", 71, 12, 352, 10},
    {-1, ControlKind::Text, "Airport File : ", 5, 22, 61, 9},
    {CRivizozaDlg::kAirportFileText, ControlKind::Text, "", 71, 23, 352, 10},
    {-1, ControlKind::GroupBox, "Departures", 426, 2, 72, 28},
    {CRivizozaDlg::kDepartureBox, ControlKind::ComboBox, "", 448, 12, 46, 14},
    {-1, ControlKind::GroupBox, "Destinations", 512, 2, 72, 28},
    {CRivizozaDlg::kDestinationBox, ControlKind::ComboBox, "", 530, 12, 46, 14},
    {CRivizozaDlg::kGetAllRoutes, ControlKind::PushButton, "Get All Routes", 632, 6, 86, 14},
    {CRivizozaDlg::kProgressBar, ControlKind::Progress, "", 6, 39, 720, 6, ui::Border},
    {CRivizozaDlg::kRouteList, ControlKind::ListView, "", 10, 50, 715, 140, ui::Border},
    {CRivizozaDlg::kCountText, ControlKind::Text, "", 20, 198, 555, 10},
};

const ui::DialogTemplate kTemplate = {
    CRivizozaDlg::kTemplateId, "Rivizoza", 0, 0, 732, 218, kControls, ui::Centred};

const ui::CommandEntry<CRivizozaDlg> kCommands[] = {
    {CRivizozaDlg::kRouteList, ui::Notify::DoubleClicked, &CRivizozaDlg::OnRouteDoubleClick},
    {CRivizozaDlg::kGetAllRoutes, ui::Notify::Clicked, &CRivizozaDlg::OnGetAllRoutes},
    {CRivizozaDlg::kDepartureBox, ui::Notify::SelChange, &CRivizozaDlg::OnSelectDeparture},
    {CRivizozaDlg::kDestinationBox, ui::Notify::SelChange, &CRivizozaDlg::OnSelectDestination},
};

// Holds the replacement list for the whole process, not for one dialog, so it can be set before a
// dialog exists. An empty list means that none is set.
std::vector<std::string>& CandidateOverride()
{
    static std::vector<std::string> candidates;
    return candidates;
}

std::string UserConfigurationFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset; otherwise the path would start at the
    // root, as /Zidoziz.
    if (xdg && xdg[0])
        return std::string(xdg) + "/Zidoziz";
    const char* home = std::getenv("HOME");
    // Without HOME the result is ./.config/Zidoziz, relative to the working folder.
    return std::string(home && home[0] ? home : ".") + "/.config/Zidoziz";
}

} // namespace

std::vector<std::string> CRivizozaDlg::ConfigurationCandidates()
{
    if (!CandidateOverride().empty())
        return CandidateOverride();
    const std::string program = ProgramFolder();
    const std::string user = UserConfigurationFolder();
    // Order decides: ReadIniFile stops at the first file that opens and takes its values from that
    // one alone, so settings of two files are not merged.
    return {program + "/Rivizoza.ini",     user + "/Rivizoza.ini", "Rivizoza.ini",
            program + "/Zidoziz.ini",      user + "/Zidoziz.ini",  program + "/../data/Zidoziz.ini",
            "/etc/xdg/Zidoziz/Zidoziz.ini"};
}

void CRivizozaDlg::SetConfigurationCandidates(const std::vector<std::string>& candidates)
{
    CandidateOverride() = candidates;
}

CRivizozaDlg::CRivizozaDlg()
    : ui::Dialog(kTemplate), m_routeCount(0),
      m_selectedRow(-1), m_routeTable{}, m_departureCodes{}, m_destinationCodes{}, m_departureCount(0),
      m_destinationCount(0), m_busy(false), m_navDataFolder{}, m_airportCount(0)
{
    BindCommands<CRivizozaDlg>(this, kCommands);
    m_icon.LoadResource(128); // no icon is not worth a message
}

CRivizozaDlg::~CRivizozaDlg() = default;

// RefreshTexts runs this towards the window, so a refresh overwrites these controls with the
// members. The destination box is among them and the departure box is not, which decides when each
// selection handler may read its box.
void CRivizozaDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Text(kRouteFolderText, m_routeFolderText);
    dx.Text(kCountText, m_countText);
    dx.Text(kDestinationBox, m_destinationText);
    dx.Text(kConfigurationText, m_configurationText);
    dx.Text(kAirportFileText, m_airportFileText);
}

bool CRivizozaDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    if (!m_icon.IsNull())
        SetIcon(m_icon);
    // The result is not tested: without a route folder the scan ends early, and without airports
    // the boxes still fill but no row can be added. The scan must come before the two fills, which
    // copy the code tables it builds.
    InitialiseDialog();
    ScanRouteFiles(m_routeFolder, false);
    FillDepartureList();
    FillDestinationList();
    return true;
}

bool CRivizozaDlg::InitialiseDialog()
{
    m_routeCount = 0;
    m_busy = false;
    SetWindowText("ORNWICK RIVIZOZA v4.0");
    // Runs before the steps that can fail, so the columns exist and the code tables are empty even
    // when no configuration is found.
    SetupListColumns();
    if (!ReadIniFile())
        return false;
    char path[1024];
    BoundedFormat(path, sizeof path, "%s/PSSAPT.dat", m_navDataFolder);
    m_airportFileText = path;
    RefreshTexts();
    if (!m_airports.ReadDataBase(path)) {
        ShowMessageBox(m_airports.GetErrorText(), "CRivizozaDlg::InitialiseDialog",
                       MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, Owner());
        // With a count of zero, AddRouteToList and FilterRoute turn down each file they are given.
        m_airportCount = 0;
        return false;
    }
    m_airportCount = m_airports.GetNumberOfAirports();
    return true;
}

void CRivizozaDlg::SetupListColumns()
{
    const struct
    {
        const char* heading;
        int width;
    } columns[] = {{"Company Route", 200}, {"ICAO", 50},         {"Origin", 250},
                   {"ICAO", 50},           {"Destination", 250}, {"File", 250}};
    int i = 0;
    for (const auto& c : columns)
        ListInsertColumn(kRouteList, i++, c.heading, c.width);
    ListDeleteAllItems(kRouteList);
    Invalidate();
    ResetAirportTables();
}

// Succeeds once the three folders are read. A missing key ends the reading, but folders read
// before it stay set: if only NavData is missing, m_routeFolder is already known and OnInitDialog
// still scans it.
bool CRivizozaDlg::ReadIniFile()
{
    m_reader = std::make_unique<Ini_File_Reader>();
    bool opened = false;
    std::string tried;
    for (const std::string& candidate : ConfigurationCandidates()) {
        // Declared outside the loop so that the text below can name the file in use or, when none
        // opened, the last one tried.
        tried = candidate;
        if (m_reader->OpenFile(candidate)) {
            opened = true;
            break;
        }
    }
    char text[1200];
    BoundedFormat(text, sizeof text, "Using the ini file  -->%s ", tried.c_str());
    m_configurationText = text;
    RefreshTexts();
    if (!opened) {
        ShowMessageBox("Can not find an INI file to read", "CRivizozaDlg::ReadIniFile",
                       MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, Owner());
        m_reader.reset();
        return false;
    }
    char value[1024];
    const char* keys[] = {"CompanyRoutes", "LogFilePath", "NavData"};
    // The index k also picks the member that receives the folder, so the order of the keys and the
    // branches below must change together.
    for (int k = 0; k < 3; ++k) {
        if (!m_reader->LookForValue("DIRECTORY_PATHS", keys[k], value)) {
            ShowMessageBox(m_reader->GetErrorText(), "CRivizozaDlg::ReadIniFile", MessageBoxIcon::None,
                           MessageBoxButtons::Ok, Owner());
            m_reader.reset();
            return false;
        }
        // Folders of the configuration in this system's own form ("..\" from the program's folder).
        const std::string folder = NormalisePath(SkipLeadingSpaces(value));
        if (k == 0)
            m_routeFolder = folder;
        else if (k == 1)
            m_logFolder = folder;
        else
            BoundedCopy(m_navDataFolder, folder.c_str(), sizeof m_navDataFolder);
    }
    // The mapping service's script address is a setting; its absence keeps
    // the default. One too long for the page is refused, not cut into another.
    if (m_reader->LookForValue("OPTIONS", "MapScript", value)) {
        const char* address = SkipLeadingSpaces(value);
        // An address of exactly the maximum length is accepted. A longer one leaves m_mapScript as
        // it was, and the method still returns true.
        if (std::strlen(address) <= static_cast<std::size_t>(GoogleMapPlot::kMaxScriptAddress)) {
            m_mapScript = address;
        } else {
            char text[200];
            BoundedFormat(text, sizeof text,
                          "MapScript of OPTIONS is longer than %d characters: it is not used, the map "
                          "page loads the default script",
                          GoogleMapPlot::kMaxScriptAddress);
            ShowMessageBox(text, "CRivizozaDlg::ReadIniFile", MessageBoxIcon::Exclamation,
                           MessageBoxButtons::Ok, Owner());
        }
    }
    m_reader.reset();
    return true;
}

void CRivizozaDlg::OnSysCommand(int command)
{
    if (command == kAboutCommand) {
        CAboutDlg about(this);
        about.DoModal();
    }
}

// Paired with EnableControls around each scan. The scan handlers test m_busy first, so a command
// that still arrives meanwhile returns without touching the list or the table.
void CRivizozaDlg::DisableControls()
{
    m_busy = true;
    EnableControl(kDepartureBox, false);
    EnableControl(kDestinationBox, false);
    EnableControl(kGetAllRoutes, false);
    RefreshTexts();
}

void CRivizozaDlg::EnableControls()
{
    m_busy = false;
    EnableControl(kDepartureBox, true);
    EnableControl(kDestinationBox, true);
    EnableControl(kGetAllRoutes, true);
    RefreshTexts();
}

// Reads the route file, writes Route.html into the log folder and opens it. A step that fails
// shows its message and ends the method, so the page is opened only after a complete write. The
// page name is fixed, so all routes share one file.
void CRivizozaDlg::OnRouteDoubleClick()
{
    m_selectedRow = ListGetSelected(kRouteList);
    // The row number indexes m_routeTable directly. Entries from m_routeCount on may hold names
    // left by an earlier scan or a rejected file, so they must not be used.
    if (m_selectedRow < 0 || m_selectedRow >= m_routeCount)
        return;
    const RouteTableEntry& entry = m_routeTable[m_selectedRow];
    // ScanRouteFiles sets m_scanFolder. The filtered scan does not, but it reads m_routeFolder,
    // which is also the folder that OnInitDialog and OnGetAllRoutes pass to ScanRouteFiles.
    const std::string routePath = m_scanFolder + "/" + entry.fileName;
    CFltPlanAccess access;
    auto routeFile = std::make_unique<SettingsFileClass>(routePath, SettingsFileClass::kRead);
    if (!routeFile->IsOpen()) {
        ShowMessageBox(routeFile->GetErrorText(), nullptr, MessageBoxIcon::None, MessageBoxButtons::Ok,
                       Owner());
        return;
    }
    // A route that gives no waypoint would be an empty map: say so instead.
    if (access.ReadFlightPlanFromFile(*routeFile) < 1) {
        KW_ErrorReport failure;
        failure.SetError3("CRivizozaDlg::OnRouteDoubleClick", "No waypoint could be read from the route file",
                          routePath.c_str());
        ShowMessageBox(failure.GetErrorText(), nullptr, MessageBoxIcon::None, MessageBoxButtons::Ok, Owner());
        return;
    }
    routeFile.reset();
    const std::string pagePath = m_logFolder + "/Route.html";
    auto page = std::make_unique<SettingsFileClass>(pagePath, SettingsFileClass::kWrite);
    GetClock().SleepMs(100);
    if (!page->IsOpen()) {
        ShowMessageBox(page->GetErrorText(), nullptr, MessageBoxIcon::None, MessageBoxButtons::Ok, Owner());
        return;
    }
    // Every write and the close (where a full disk shows) must have worked
    // before the page is opened.
    const bool written = WriteRouteMapPage(*page, access, m_mapScript.c_str());
    // Close stands first so that it runs even when a write has failed. The error text is taken
    // while the page object still exists.
    if (!page->Close() || !written) {
        ShowMessageBox(page->GetErrorText(), nullptr, MessageBoxIcon::None, MessageBoxButtons::Ok, Owner());
        return;
    }
    // The file object goes before another program is asked to read the page.
    page.reset();
    KW_ShellOpenFile opener(pagePath.c_str(), Owner());
    if (!opener.ShowHelpFile())
        ShowMessageBox(opener.GetErrorText(), nullptr, MessageBoxIcon::None, MessageBoxButtons::Ok, Owner());
}

// ---- Route files, list rows and airport boxes ----------------------------

bool CRivizozaDlg::SplitRouteName(const char* fileName, RouteName* name)
{
    char copy[1024];
    BoundedCopy(copy, fileName, sizeof copy);
    char* parts[4] = {};
    if (TokeniseN(copy, "_", parts, 3) < 3 || !parts[0] || !parts[1] || !parts[2])
        return false;
    BoundedCopy(name->origin, parts[0], sizeof name->origin);
    BoundedCopy(name->destination, parts[1], sizeof name->destination);
    BoundedCopy(name->route, parts[2], sizeof name->route);
    TruncateAtChar(name->route, '.');
    return true;
}

// Needs a position already checked against kMaxRoutes, since it writes into that table entry. If
// only the destination is unknown, the origin position has been written all the same; the entry
// does not count until the caller's scan raises m_routeCount.
bool CRivizozaDlg::LookUpAirports(const RouteName& name, int position, AirportRecord* origin,
                                  AirportRecord* destination)
{
    // Known means found by its exact ident; any position, 0 included, is a real one.
    if (!m_airports.GetAirportByIdent(name.origin, origin))
        return false;
    // The index belongs to the latest lookup, so it must be read before the destination is
    // searched.
    m_routeTable[position].originPosition = m_airports.GetCurrentIndex();
    if (!m_airports.GetAirportByIdent(name.destination, destination))
        return false;
    m_routeTable[position].destinationPosition = m_airports.GetCurrentIndex();
    return true;
}

// The file column comes from the table, so the caller must have stored the file name at this
// position first. Selecting each new row leaves the last one added selected after a scan.
void CRivizozaDlg::InsertRow(int position, const RouteName& name, const AirportRecord& origin,
                             const AirportRecord& destination)
{
    ListInsertItem(kRouteList, position, name.route);
    ListSetSelected(kRouteList, position);
    ListSetItemText(kRouteList, position, 1, name.origin);
    ListSetItemText(kRouteList, position, 2, origin.name);
    ListSetItemText(kRouteList, position, 3, name.destination);
    ListSetItemText(kRouteList, position, 4, destination.name);
    ListSetItemText(kRouteList, position, 5, m_routeTable[position].fileName);
}

// One walk over the folder with two uses: in list mode it adds rows, otherwise it only collects
// airport codes and leaves m_routeCount alone. It returns true on every path; a folder without
// routes shows in the folder text, not in the result.
bool CRivizozaDlg::ScanRouteFiles(const std::string& folder, bool listMode)
{
    m_routeFolderText = folder;
    RefreshTexts();
    m_scanFolder = folder;
    // Cleared before the folder is examined, so a scan that finds nothing is reported as 0 routes.
    if (listMode)
        m_routeCount = 0;
    if (folder.empty()) {
        // No route folder configured: nothing is searched.
        m_routeFolderText += " <-- NOT FOUND";
        RefreshTexts();
        return true;
    }
    FolderListing listing;
    if (!listing.Search(folder.c_str(), ".Flp") || listing.Count() == 0) {
        // A search that worked but matched no file may carry no error number; it is then reported
        // as not found.
        const int error = listing.GetError() ? listing.GetError() : ENOENT;
        ShowMessageBox(SystemErrorText(error).c_str(), "CRivizozaDlg::ScanRouteFiles", MessageBoxIcon::Hand,
                       MessageBoxButtons::Ok, Owner());
        m_routeFolderText += " <-- NOT FOUND";
        RefreshTexts();
        return true;
    }
    for (int i = 0; i < listing.Count(); ++i) {
        if (listMode) {
            // The count rises only for an accepted file, so a rejected one leaves no gap: if the
            // first file is refused and the second accepted, the second takes row 0.
            if (AddRouteToList(listing.Name(i), m_routeCount))
                ++m_routeCount;
        } else {
            CollectAirports(listing.Name(i));
        }
    }
    return true;
}

// Adds a row only if the name splits and both airports are known. Once kMaxRoutes rows exist,
// further files are refused one by one and the scan goes on to its end.
bool CRivizozaDlg::AddRouteToList(const char* fileName, int position)
{
    if (m_airportCount < 1 || position < 0 || position >= kMaxRoutes)
        return false;
    // Stored before the name is checked because InsertRow reads it from here. After a refusal the
    // next file is given the same position and overwrites it.
    BoundedCopy(m_routeTable[position].fileName, fileName, sizeof m_routeTable[position].fileName);
    RouteName name{};
    AirportRecord origin{}, destination{};
    if (!SplitRouteName(fileName, &name) || !LookUpAirports(name, position, &origin, &destination))
        return false;
    InsertRow(position, name, origin, destination);
    RefreshTexts();
    return true;
}

// Looks at the first count entries only, so the filler that ResetAirportTables writes is not
// compared. With a count of 0 every code is new.
bool CRivizozaDlg::IsNewAirportCode(const char (*codes)[12], int count, const char* code)
{
    for (int i = 0; i < count; ++i)
        if (MatchIgnoringSpaces(codes[i], code))
            return false;
    return true;
}

// Does not ask the airport database, so a box can offer a code for which no route is listed.
// Departures and destinations have separate tables, and one airport may stand in both.
void CRivizozaDlg::CollectAirports(const char* fileName)
{
    RouteName name{};
    if (!SplitRouteName(fileName, &name))
        return;
    // Codes are kept to 4 characters and compared as kept, so that a longer
    // code part is offered once.
    char code[5];
    CopyTextN(code, name.origin, 4);
    // The capacity test comes first; when the table is full, new codes are dropped without a
    // message.
    if (m_departureCount < kMaxCodes && IsNewAirportCode(m_departureCodes, m_departureCount, code))
        BoundedCopy(m_departureCodes[m_departureCount++], code, 5);
    CopyTextN(code, name.destination, 4);
    if (m_destinationCount < kMaxCodes && IsNewAirportCode(m_destinationCodes, m_destinationCount, code))
        BoundedCopy(m_destinationCodes[m_destinationCount++], code, 5);
}

// Adds the codes in table order, because OnSelectDeparture uses the box's selection as an index
// into m_departureCodes. Nothing is cleared first, so a second call would add the codes again.
void CRivizozaDlg::FillDepartureList()
{
    for (int i = 0; i < m_departureCount; ++i)
        ComboAddString(kDepartureBox, m_departureCodes[i]);
}

void CRivizozaDlg::FillDestinationList()
{
    for (int i = 0; i < m_destinationCount; ++i)
        ComboAddString(kDestinationBox, m_destinationCodes[i]);
}

// The two counts are what empties the tables; the text written to each entry is only filler.
void CRivizozaDlg::ResetAirportTables()
{
    m_departureCount = 0;
    m_destinationCount = 0;
    for (int i = 0; i < kMaxCodes; ++i) {
        BoundedCopy(m_departureCodes[i], "X", sizeof m_departureCodes[i]);
        BoundedCopy(m_destinationCodes[i], "X", sizeof m_destinationCodes[i]);
    }
}

// Rebuilds the rows for one airport, taken as departure or as destination. The caller clears the
// list first, since this resets only the count. An empty folder setting ends it silently with 0
// routes.
void CRivizozaDlg::ScanRouteFilesFiltered(bool byOrigin, const char* code)
{
    m_routeCount = 0;
    m_routeFolderText = m_routeFolder;
    RefreshTexts();
    if (m_routeFolder.empty())
        return;
    FolderListing listing;
    if (!listing.Search(m_routeFolder.c_str(), ".Flp") || listing.Count() == 0) {
        const int error = listing.GetError() ? listing.GetError() : ENOENT;
        ShowMessageBox(SystemErrorText(error).c_str(), "CRivizozaDlg::ScanRouteFiles", MessageBoxIcon::Hand,
                       MessageBoxButtons::Ok, Owner());
        return;
    }
    SetProgressPos(kProgressBar, 0);
    int files = 0;
    for (int i = 0; i < listing.Count(); ++i) {
        if (FilterRoute(byOrigin, listing.Name(i), m_routeCount, code))
            ++m_routeCount;
        // Moves one step for every five files, not by the share done: with 40 files the last value
        // in the loop is 39 / 5 = 7, and the bar then jumps to 100.
        SetProgressPos(kProgressBar, files / 5);
        ++files;
        RefreshTexts();
    }
    SetProgressPos(kProgressBar, 100);
}

// Takes the same steps as AddRouteToList and then compares one end of the route with the code: for
// EDDF as destination, EGLL_EDDF_001.Flp passes and EDDF_EGLL_001.Flp does not. The scan loop
// refreshes the texts, so this does not.
bool CRivizozaDlg::FilterRoute(bool byOrigin, const char* fileName, int position, const char* code)
{
    if (m_airportCount < 1 || position < 0 || position >= kMaxRoutes)
        return false;
    BoundedCopy(m_routeTable[position].fileName, fileName, sizeof m_routeTable[position].fileName);
    RouteName name{};
    AirportRecord origin{}, destination{};
    if (!SplitRouteName(fileName, &name) || !LookUpAirports(name, position, &origin, &destination))
        return false;
    if (!MatchIgnoringSpaces(byOrigin ? name.origin : name.destination, code))
        return false;
    InsertRow(position, name, origin, destination);
    return true;
}

void CRivizozaDlg::OnGetAllRoutes()
{
    if (m_busy)
        return;
    DisableControls();
    // Rows go before the scan because InsertRow starts again at position 0, and old rows would no
    // longer match the table.
    ListDeleteAllItems(kRouteList);
    ScanRouteFiles(m_routeFolder, true);
    char text[200];
    BoundedFormat(text, sizeof text, "There are %d Company Routes avaialble ", m_routeCount);
    m_countText = text;
    RefreshTexts();
    EnableControls();
}

void CRivizozaDlg::OnSelectDeparture()
{
    if (m_busy)
        return;
    DisableControls();
    // Can be read after DisableControls has refreshed the texts, because DoDataExchange does not
    // write to the departure box.
    const int selected = ComboGetCurSel(kDepartureBox);
    ListDeleteAllItems(kRouteList);
    Invalidate();
    // Points into the code table, which the filtered scan leaves unchanged. Without a valid
    // selection the code is empty.
    const char* code = selected >= 0 && selected < m_departureCount ? m_departureCodes[selected] : "";
    ScanRouteFilesFiltered(true, code);
    char text[200];
    BoundedFormat(text, sizeof text, "There are %d Company Routes avaialble  from %s", m_routeCount, code);
    m_countText = text;
    RefreshTexts();
    EnableControls();
}

void CRivizozaDlg::OnSelectDestination()
{
    if (m_busy)
        return;
    // Taken before the texts are refreshed: refreshing rewrites the box's text.
    const int selected = ComboGetCurSel(kDestinationBox);
    ListDeleteAllItems(kRouteList);
    Invalidate();
    DisableControls();
    const char* code = selected >= 0 && selected < m_destinationCount ? m_destinationCodes[selected] : "";
    // Stored so that the refreshes during the scan write the chosen code back into the box, not
    // the text of an earlier choice.
    m_destinationText = code;
    RefreshTexts();
    ScanRouteFilesFiltered(false, code);
    char text[200];
    BoundedFormat(text, sizeof text, "There are %d Company Routes avaialble to %s", m_routeCount, code);
    m_countText = text;
    RefreshTexts();
    EnableControls();
}
