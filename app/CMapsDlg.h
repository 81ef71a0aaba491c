#pragma once
// The map functions dialog of the main dialog's MAP button: writes the
// present position with the track flown so far, or the active flight plan,
// as a map page into the log folder and opens it in the web browser.
#include "platform/ui/Dialog.h"

#include <string>

class CDualFmc;
class SettingsFileClass;
class TrackRingIndex;
struct GenericSimSharedMemory;
struct TrackSample;

// What the main dialog hands the map dialog.
struct MapDialogData
{
    CDualFmc* dualFmc = nullptr;
    int waypointCount = 0; // of the active flight plan
    GenericSimSharedMemory* record = nullptr;
    const TrackRingIndex* trackIndex = nullptr;
    const TrackSample* trackPoints = nullptr; // kTrackPoints slots
    // The mapping service's script the pages load; empty for the default one.
    std::string scriptAddress;
};

class CMapsDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 106;
    static constexpr int kTrackPoints = 1000;
    static constexpr const char* kFlightPage = "A330_Flight.html";
    static constexpr const char* kRoutePage = "A330_Route.html";

    enum ControlId
    {
        IdCurrentPosition = 1031,
        IdFlightPlan = 1032,
        IdCurrentPositionText = 1033,
        IdFlightPlanText = 1034,
    };

    explicit CMapsDlg(ui::Dialog* parent = nullptr);

    void SetData(const MapDialogData& data) { m_data = data; }
    bool OnInitDialog() override;

    void OnCurrentPosition();
    void OnFlightPlan();

    // The map's zoom level for the aircraft's altitude in metres.
    static int ZoomForAltitude(double altitude);
    // The page's file in the log folder of the record (Windows or Linux form).
    static std::string PagePath(const char* logFolder, const char* pageName);
    // The MapScript setting of OPTIONS in the configuration file; empty when
    // the file or the key is missing or the address is too long for a page.
    static std::string ReadScriptAddress(const char* configurationFile);

private:
    // Opens the page file for writing; null after the failure's message box.
    SettingsFileClass* OpenPage(const std::string& path);
    // Closes the written page and opens it through the shell; false (the
    // dialog stays open) when a write or the close failed.
    bool ClosePageAndShow(SettingsFileClass* page, bool written, const std::string& path);
    void ShowError(const char* text);

    MapDialogData m_data;
};
