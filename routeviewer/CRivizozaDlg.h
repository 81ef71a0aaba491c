#pragma once
// The company-route viewer's window: finds its configuration, loads the
// airport database, lists the company routes of the route folder whose two
// airports are known, narrows the list to one departure or destination, and
// on a double-click writes the route as a map page and opens it in the browser.

#include "core/Ini_File_Reader.h"
#include "navdata/CAirportManager.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dialog.h"

#include <memory>
#include <string>
#include <vector>

// One list row's route file and the database positions of its two airports.
struct RouteTableEntry
{
    char fileName[256];
    int originPosition;
    int destinationPosition;
};

class CRivizozaDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 102;
    static constexpr int kRouteList = 1000;
    static constexpr int kRouteFolderText = 1002;
    static constexpr int kCountText = 1003;
    static constexpr int kConfigurationText = 1004;
    static constexpr int kAirportFileText = 1005;
    static constexpr int kGetAllRoutes = 1007;
    static constexpr int kDepartureBox = 1008;
    static constexpr int kDestinationBox = 1009;
    static constexpr int kProgressBar = 1010;
    static constexpr int kMaxRoutes = 1024;
    static constexpr int kMaxCodes = 1024;
    static constexpr int kAboutCommand = 0x10;

    CRivizozaDlg();
    ~CRivizozaDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    bool InitialiseDialog();
    void SetupListColumns();
    bool ReadIniFile();
    void OnRouteDoubleClick();
    void DisableControls();
    void EnableControls();
    void OnSysCommand(int command);

    bool ScanRouteFiles(const std::string& folder, bool listMode);
    bool AddRouteToList(const char* fileName, int position);
    void CollectAirports(const char* fileName);
    static bool IsNewAirportCode(const char (*codes)[12], int count, const char* code);
    void FillDepartureList();
    void FillDestinationList();
    void ResetAirportTables();
    void ScanRouteFilesFiltered(bool byOrigin, const char* code);
    bool FilterRoute(bool byOrigin, const char* fileName, int position, const char* code);
    void OnGetAllRoutes();
    void OnSelectDeparture();
    void OnSelectDestination();

    // The configuration files tried at start-up, in order: the viewer's own
    // beside the program, in the user's configuration folder and in the
    // working folder, then the trainer's beside the program and in the user's
    // configuration folder, the shipped data's copy and the system-wide one.
    static std::vector<std::string> ConfigurationCandidates();
    // Tests replace the candidates; an empty list restores them.
    static void SetConfigurationCandidates(const std::vector<std::string>& candidates);

    int GetRouteCount() const { return m_routeCount; }
    int GetAirportCount() const { return m_airportCount; }
    int GetDepartureCount() const { return m_departureCount; }
    int GetDestinationCount() const { return m_destinationCount; }
    const char* GetDepartureCode(int i) const { return m_departureCodes[i]; }
    const char* GetDestinationCode(int i) const { return m_destinationCodes[i]; }
    const RouteTableEntry& GetRouteEntry(int i) const { return m_routeTable[i]; }
    const std::string& GetLogFolder() const { return m_logFolder; }
    const std::string& GetRouteFolder() const { return m_routeFolder; }
    const std::string& GetMapScriptAddress() const { return m_mapScript; }
    bool IsBusy() const { return m_busy; }

private:
    struct RouteName
    {
        char origin[64];
        char destination[64];
        char route[64];
    };
    static bool SplitRouteName(const char* fileName, RouteName* name);
    bool LookUpAirports(const RouteName& name, int position, AirportRecord* origin,
                        AirportRecord* destination);
    void InsertRow(int position, const RouteName& name, const AirportRecord& origin,
                   const AirportRecord& destination);
    void RefreshTexts() { UpdateData(false); }
    void* Owner() const { return GetNativeWindow(); }

    std::string m_routeFolderText;
    std::string m_countText;
    std::string m_destinationText;
    std::string m_configurationText;
    std::string m_airportFileText;
    ui::Bitmap m_icon;
    std::string m_logFolder;
    std::string m_routeFolder;
    std::string m_mapScript;
    std::unique_ptr<Ini_File_Reader> m_reader;
    int m_routeCount;
    int m_selectedRow;
    RouteTableEntry m_routeTable[kMaxRoutes];
    std::string m_scanFolder;
    char m_departureCodes[kMaxCodes][12];
    char m_destinationCodes[kMaxCodes][12];
    int m_departureCount;
    int m_destinationCount;
    bool m_busy;
    char m_navDataFolder[1024];
    int m_airportCount;
    CAirportManager m_airports;
};
