// The Route.html that the viewer writes runs in headless Chromium against a
// local stand-in of the mapping script, which records in the page what the
// page created: the map, the path line and the markers. The browser must be
// there (it is a package of the build); a missing or failing browser fails.

#include "navdata/tests/MapPageInChromium.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ShellRecorder.h"
#include "platform/ui/Application.h"
#include "routeviewer/CRivizozaDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using D = CRivizozaDlg;

using namespace map_page_test;

TEST(RouteHtmlInChromium, the_page_creates_the_map_the_red_path_and_a_marker_per_waypoint)
{
    const std::string chromium = FindChromium();
    ASSERT_FALSE(chromium.empty()) << "chromium is not installed (tools/setup.sh installs it)";
    ui::Application::EnsureToolkit();
    // The process id keeps runs side by side apart, and the removal below clears what an earlier
    // run with the same id left.
    const fs::path folder = fs::path(::testing::TempDir()) / ("viewer_chromium_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "logs");
    const std::string standIn = WriteStandIn(folder);
    const std::string configuration = (folder / "Rivizoza.ini").string();
    std::ofstream(configuration) << "[DIRECTORY_PATHS]\nCompanyRoutes = " << ZZ_DATA_DIR
                                 << "/CoRoutes\nLogFilePath = " << (folder / "logs").string()
                                 << "\nNavData = " << ZZ_DATA_DIR
                                 << "/NavData\n[OPTIONS]\nMapScript = " << standIn << "\n";
    // A single candidate, so no other configuration can take its place.
    D::SetConfigurationCandidates({configuration});

    // These stand outside the block below, so their records can still be read after the dialog is
    // gone.
    MessageBoxRecorder boxes;
    ShellRecorder shell;
    FakeClock clock;
    ScopedClock useClock(clock);
    {
        D dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.ClickControl(D::kGetAllRoutes);
        // Stays -1 when the route isn't listed; the check after the loop then ends the test before
        // a double-click that would do nothing.
        int row = -1;
        for (int r = 0; r < dialog.ListGetItemCount(D::kRouteList); ++r)
            if (dialog.ListGetItemText(D::kRouteList, r, 5) == "EGCC_KJFK_001.Flp")
                row = r;
        ASSERT_GE(row, 0);
        dialog.ListSetSelected(D::kRouteList, row);
        dialog.SendCommand(D::kRouteList, ui::Notify::DoubleClicked);
    }
    // The list is static. It is cleared ahead of the assertions below because a failing one leaves
    // the test at once, and the setting would pass on to the next test.
    D::SetConfigurationCandidates({});
    ASSERT_TRUE(boxes.Empty()) << boxes.LastText();
    ASSERT_EQ(shell.Count(), 1);
    const std::string page = (folder / "logs" / "Route.html").string();

    const BrowserRun run = RunPageInChromium(chromium, folder, page);
    const std::string& dom = run.dom;
    // Checked before the page's content, so a browser that failed shows its own error output and
    // not a puzzling lack of elements.
    ASSERT_EQ(run.status, 0) << "chromium failed (" << run.status << "):\n" << run.error;

    const auto maps = Elements(dom, "map");
    ASSERT_EQ(maps.size(), 1u) << dom;
    const std::string map = maps[0];
    EXPECT_NE(map.find("data-zoom=\"3\""), std::string::npos) << map;
    // The middle of the eleven points: 11 / 2 gives index 5, the sixth entry of the list below.
    EXPECT_NE(map.find("data-center=\"54.000000,-40.000000\""), std::string::npos) << map;
    EXPECT_NE(map.find("data-type=\"hybrid\""), std::string::npos) << map;
    EXPECT_NE(map.find("data-canvas=\"map_canvas\""), std::string::npos) << map;

    // In route order. The same list serves for the path line and for the markers, so both must
    // agree point by point.
    const char* points[] = {"53.743889,-2.103333",  "52.892778,-3.173889",  "54.000000,-15.000000",
                            "55.000000,-20.000000", "55.000000,-30.000000", "54.000000,-40.000000",
                            "52.000000,-50.000000", "53.083332,-54.083332", "48.899583,-54.535000",
                            "43.565000,-67.000000", "41.281889,-70.026722"};
    std::string path;
    // Joins the points with semicolons, none before the first, to match the single attribute that
    // holds the whole path.
    for (const char* p : points)
        path += (path.empty() ? "" : ";") + std::string(p);
    const auto lines = Elements(dom, "polyline");
    ASSERT_EQ(lines.size(), 1u) << dom;
    const std::string line = lines[0];
    EXPECT_NE(line.find("data-points=\"" + path + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("data-color=\"#FF0000\""), std::string::npos) << line;
    EXPECT_NE(line.find("data-opacity=\"1\""), std::string::npos) << line;
    EXPECT_NE(line.find("data-weight=\"2\""), std::string::npos) << line;
    EXPECT_NE(line.find("data-map=\"1\""), std::string::npos) << line;

    // Entry i belongs to point i: "5520N" is the fourth title and goes with 55.000000,-20.000000.
    const char* titles[] = {"POL",   "MONTY", "DOGAL", "5520N", "5530N", "5440N",
                            "5250N", "CARPE", "YQX",   "TUSKY", "ACK"};
    const auto markers = Elements(dom, "marker");
    // An ASSERT, because the loop below uses the marker index on both arrays, which have eleven
    // entries each.
    ASSERT_EQ(markers.size(), 11u) << dom;
    for (size_t i = 0; i < markers.size(); ++i) {
        const std::string marker = markers[i];
        EXPECT_NE(marker.find(std::string("data-title=\"") + titles[i] + "\""), std::string::npos) << marker;
        EXPECT_NE(marker.find(std::string("data-position=\"") + points[i] + "\""), std::string::npos)
            << marker;
        EXPECT_NE(marker.find("data-map=\"1\""), std::string::npos) << marker;
    }
    // A failing ASSERT returns before this line, so the page of such a run stays on disk to be
    // looked at.
    fs::remove_all(folder);
}

} // namespace
