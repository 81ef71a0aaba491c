/*
 * Turns the data handed over by SetData into an HTML map page and shows it through the shell. Both
 * button handlers take the same path: they collect their points, build the file path from the
 * record's log folder, open the page, let a page writer fill it and then close and show it. The
 * open file passes from the opening step to the closing step, which frees it. Without a record the
 * handlers do nothing, so SetData has to come before the buttons are of use. The dialog ends only
 * once a page is written whole.
 */
#include "app/CMapsDlg.h"

#include "app/TrackRingIndex.h"
#include "app/TrackSample.h"
#include "core/Ini_File_Reader.h"
#include "core/KW_ShellOpenFile.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CWayPoint.h"
#include "fmc/CDualFmc.h"
#include "navdata/RouteMapPage.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using ui::ControlKind;

const ui::ControlTemplate kControls[] = {
    {CMapsDlg::IdCurrentPosition, ControlKind::PushButton, "Current Position", 8, 8, 70, 14},
    {CMapsDlg::IdCurrentPositionText, ControlKind::Text, "", 86, 11, 206, 9},
    {CMapsDlg::IdFlightPlan, ControlKind::PushButton, "Flight Plan", 8, 28, 70, 14},
    {CMapsDlg::IdFlightPlanText, ControlKind::Text, "", 86, 31, 206, 9},
    {ui::IdOk, ControlKind::PushButton, "OK", 188, 50, 50, 14, ui::Hidden},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 242, 50, 50, 14},
};

const ui::DialogTemplate kTemplate = {
    CMapsDlg::kTemplateId, "Map Functions", 0, 0, 300, 72, kControls, ui::Centred};

constexpr int kOpenWaitMs = 100;
// Positions this close to the equator or the zero meridian are no positions.
constexpr double kLeastPositionProduct = 0.001;

bool IsPlanPosition(double latitude, double longitude)
{
    return std::fabs(latitude * longitude) > kLeastPositionProduct;
}

} // namespace

CMapsDlg::CMapsDlg(ui::Dialog* parent) : ui::Dialog(kTemplate, parent)
{
    OnCommand(IdCurrentPosition, [this] { OnCurrentPosition(); });
    OnCommand(IdFlightPlan, [this] { OnFlightPlan(); });
    OnCommand(ui::IdOk, [this] { OnOK(); });
    OnCommand(ui::IdCancel, [this] { OnCancel(); });
}

bool CMapsDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    SetControlText(IdCurrentPositionText, "Shows the Google Map location at the current aircraft position");
    SetControlText(IdFlightPlanText, "Shows the fligt plan on a Google Map");
    return true;
}

// The limits are tested upwards and are exclusive, so 499.9 gives 11 and 500.0 gives 10. Negative
// altitudes also give 11, and 10000 or more gives 6.
int CMapsDlg::ZoomForAltitude(double altitude)
{
    if (altitude < 500.0)
        return 11;
    if (altitude < 2000.0)
        return 10;
    if (altitude < 5000.0)
        return 9;
    if (altitude < 8000.0)
        return 8;
    if (altitude < 10000.0)
        return 7;
    return 6;
}

std::string CMapsDlg::PagePath(const char* logFolder, const char* pageName)
{
    const std::string folder = NormalisePath(logFolder ? logFolder : "");
    // No folder is the working folder, never the root.
    if (folder.empty())
        return pageName;
    return folder + "/" + pageName;
}

std::string CMapsDlg::ReadScriptAddress(const char* configurationFile)
{
    Ini_File_Reader reader;
    char value[Ini_File_Reader::kTextSize];
    if (!reader.OpenFile(configurationFile) || !reader.LookForValue("OPTIONS", "MapScript", value))
        return "";
    // Spaces are trimmed before the length test so that they do not count against the limit. The
    // address points into the local buffer, and the return copies it into a string before that
    // buffer goes.
    TrimTrailingSpaces(value);
    const char* address = SkipLeadingSpaces(value);
    // One too long for the page is not cut into another address.
    if (std::strlen(address) > static_cast<std::size_t>(GoogleMapPlot::kMaxScriptAddress))
        return "";
    return address;
}

void CMapsDlg::ShowError(const char* text)
{
    ShowMessageBox(text, nullptr, MessageBoxIcon::None, MessageBoxButtons::Ok, GetNativeWindow());
}

// The caller owns the returned page and must hand it to ClosePageAndShow, which deletes it. The
// call blocks for kOpenWaitMs before it asks whether the file is open.
SettingsFileClass* CMapsDlg::OpenPage(const std::string& path)
{
    auto* page = new SettingsFileClass(path, SettingsFileClass::kWrite);
    GetClock().SleepMs(kOpenWaitMs);
    if (!page->IsOpen()) {
        // The error text comes from the page object, so it is shown before the delete.
        ShowError(page->GetErrorText());
        delete page;
        return nullptr;
    }
    return page;
}

bool CMapsDlg::ClosePageAndShow(SettingsFileClass* page, bool written, const std::string& path)
{
    // Takes ownership, so the page is freed on both ways out.
    std::unique_ptr<SettingsFileClass> file(page);
    // A page that was not written whole is not shown: the pilot may try again.
    if (!file->Close() || !written) {
        // Close stands first in the condition so that it also runs when writing had already
        // failed.
        ShowError(file->GetErrorText());
        return false;
    }
    // The file object is gone before the shell gets the path, so this program no longer works on
    // the page while the browser reads it.
    file.reset();
    KW_ShellOpenFile opener(path.c_str(), GetNativeWindow());
    if (!opener.ShowHelpFile())
        ShowError(opener.GetErrorText());
    // A failed launch still counts as success, because the page itself is complete on disk.
    return true;
}

void CMapsDlg::OnCurrentPosition()
{
    if (m_data.record == nullptr)
        return;
    // One byte more than the record's field leaves room for the terminator when the path fills the
    // whole field.
    char folder[sizeof m_data.record->paths.logFilePath + 1];
    BoundedCopy(folder, m_data.record->paths.logFilePath, sizeof folder);
    const std::string path = PagePath(folder, kFlightPage);
    SettingsFileClass* page = OpenPage(path);
    if (page == nullptr)
        return;

    // The track from its oldest point on, round the end of the array.
    std::vector<MapMarker> track;
    // Without an index or points the track stays empty and the page is written with the present
    // position alone.
    if (m_data.trackIndex != nullptr && m_data.trackPoints != nullptr) {
        int slot = m_data.trackIndex->GetOldest();
        if (slot < 0 || slot >= kTrackPoints)
            slot = 0;
        // The count is held to 0..kTrackPoints: a negative one would become a huge size in
        // reserve, and a larger one would run round the ring twice.
        const int count = std::min(std::max(m_data.trackIndex->GetCount(), 0), kTrackPoints);
        track.reserve(count);
        for (int n = 0; n < count; ++n) {
            const TrackSample& sample = m_data.trackPoints[slot];
            track.push_back(MapMarker{{}, sample.latitude, sample.longitude});
            // With the oldest slot at 998 and four points, the slots read are 998, 999, 0 and 1.
            slot = (slot + 1) % kTrackPoints;
        }
    }
    const AircraftStateArea& aircraft = m_data.record->aircraftState;
    const bool written =
        WriteTrackMapPage(*page, aircraft.latitudeDegrees, aircraft.longitudeDegrees,
                          ZoomForAltitude(aircraft.altitude), track, m_data.scriptAddress.c_str());
    if (ClosePageAndShow(page, written, path))
        EndDialog(ui::IdOk);
}

void CMapsDlg::OnFlightPlan()
{
    if (m_data.record == nullptr)
        return;
    MapMarker centre{};
    std::vector<MapMarker> waypoints;
    if (m_data.dualFmc != nullptr) {
        // The map is centred on the middle waypoint by index, so a plan of 7 uses index 3. Without
        // such a waypoint the centre stays at 0, 0.
        if (CWayPoint* middle = m_data.dualFmc->GetActiveWayPoint(m_data.waypointCount / 2)) {
            centre.latitude = middle->GetLatitude();
            centre.longitude = middle->GetLongitude();
        }
        for (int i = 0; i < m_data.waypointCount; ++i) {
            CWayPoint* w = m_data.dualFmc->GetActiveWayPoint(i);
            // Gaps and waypoints without a usable position are left out, so the list can be
            // shorter than waypointCount.
            if (w == nullptr || !IsPlanPosition(w->GetLatitude(), w->GetLongitude()))
                continue;
            MapMarker point{};
            BoundedCopy(point.name, w->GetName(), sizeof point.name);
            point.latitude = w->GetLatitude();
            point.longitude = w->GetLongitude();
            waypoints.push_back(point);
        }
    }
    char folder[sizeof m_data.record->paths.logFilePath + 1];
    BoundedCopy(folder, m_data.record->paths.logFilePath, sizeof folder);
    const std::string path = PagePath(folder, kRoutePage);
    SettingsFileClass* page = OpenPage(path);
    if (page == nullptr)
        return;
    const bool written = WriteRouteMapPage(*page, centre, waypoints, m_data.scriptAddress.c_str());
    if (ClosePageAndShow(page, written, path))
        EndDialog(ui::IdOk);
}
