#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Folders and file names from the configuration, up to 999 characters each. The 1050 bytes at +5820 are never
// written.
struct ConfigurationPaths
{
    static constexpr std::size_t kStart = 4820;
    static constexpr std::size_t kSize = 18050;

    char cockpitPanelBitMaps[1000]; // +4820 CockpitPanelBitMaps: cockpit bitmap folder
    std::uint8_t reserved_5820[1050];
    char programPath[1000];          // +6870 ProgramPath
    char companyRoutes[1000];        // +7870 CompanyRoutes: company-route folder
    char sidFile[1000];              // +8870 SID
    char starFile[1000];             // +9870 STAR
    char airwaysFile[1000];          // +10870 Airways
    char fixDataFile[1000];          // +11870 FixData
    char waypointDataFile[1000];     // +12870 FixData (second read): waypoint data file
    char helpFile[1000];             // +13870 HelpFile
    char airwaysInterceptFile[1000]; // +14870 AirwaysIntercept
    char logFilePath[1000];          // +15870 LogFilePath: log, listing, scenarios, map pages
    char soundFiles[1000];           // +16870 SoundFiles
    char runwaysFile[1000];          // +17870 Runways
    char vorDataFile[1000];          // +18870 VorData
    char ndbDataFile[1000];          // +19870 NdbData
    char navDataPath[1000];          // +20870 NavData: navigation-data folder
    char airportsFile[1000];         // +21870 Airports
};
#pragma pack(pop)

ZZ_RECORD_AREA(ConfigurationPaths);
ZZ_RECORD_FIELD(ConfigurationPaths, cockpitPanelBitMaps, 4820);
ZZ_RECORD_FIELD(ConfigurationPaths, programPath, 6870);
ZZ_RECORD_FIELD(ConfigurationPaths, companyRoutes, 7870);
ZZ_RECORD_FIELD(ConfigurationPaths, sidFile, 8870);
ZZ_RECORD_FIELD(ConfigurationPaths, starFile, 9870);
ZZ_RECORD_FIELD(ConfigurationPaths, airwaysFile, 10870);
ZZ_RECORD_FIELD(ConfigurationPaths, fixDataFile, 11870);
ZZ_RECORD_FIELD(ConfigurationPaths, waypointDataFile, 12870);
ZZ_RECORD_FIELD(ConfigurationPaths, helpFile, 13870);
ZZ_RECORD_FIELD(ConfigurationPaths, airwaysInterceptFile, 14870);
ZZ_RECORD_FIELD(ConfigurationPaths, logFilePath, 15870);
ZZ_RECORD_FIELD(ConfigurationPaths, soundFiles, 16870);
ZZ_RECORD_FIELD(ConfigurationPaths, runwaysFile, 17870);
ZZ_RECORD_FIELD(ConfigurationPaths, vorDataFile, 18870);
ZZ_RECORD_FIELD(ConfigurationPaths, ndbDataFile, 19870);
ZZ_RECORD_FIELD(ConfigurationPaths, navDataPath, 20870);
ZZ_RECORD_FIELD(ConfigurationPaths, airportsFile, 21870);
