// The Route.html that the viewer writes runs in headless Chromium against a
// local stand-in of the mapping script, which records in the page what the
// page created: the map, the path line and the markers. The browser must be
// there (it is a package of the build); a missing or failing browser fails.

#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ShellRecorder.h"
#include "platform/ui/Application.h"
#include "routeviewer/CRivizozaDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using D = CRivizozaDlg;

// The stand-in: the page's calls leave one element each in the page.
const char kStandIn[] = R"JS(
var google = { maps: {} };
(function () {
  function note(kind, attributes) {
    var e = document.createElement("div");
    e.className = "zz-" + kind;
    for (var k in attributes) e.setAttribute("data-" + k, String(attributes[k]));
    (document.body || document.documentElement).appendChild(e);
    return e;
  }
  var maps = 0;
  google.maps.MapTypeId = { HYBRID: "hybrid", ROADMAP: "roadmap" };
  google.maps.LatLng = function (lat, lng) { this.lat = lat; this.lng = lng; };
  google.maps.LatLng.prototype.text = function () { return this.lat.toFixed(6) + "," + this.lng.toFixed(6); };
  google.maps.Map = function (canvas, options) {
    this.id = ++maps;
    note("map", { id: this.id, canvas: canvas ? canvas.id : "none", zoom: options.zoom,
                  center: options.center.text(), type: options.mapTypeId });
  };
  google.maps.Polyline = function (options) {
    this.element = note("polyline", { points: options.path.map(function (p) { return p.text(); }).join(";"),
                                      color: options.strokeColor, opacity: options.strokeOpacity,
                                      weight: options.strokeWeight, map: "none" });
  };
  google.maps.Polyline.prototype.setMap = function (map) { this.element.setAttribute("data-map", map.id); };
  google.maps.Marker = function (options) {
    note("marker", { title: options.title, position: options.position.text(), map: options.map.id });
  };
})();
)JS";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string FindChromium()
{
    for (const char* name : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (access(name, X_OK) == 0)
            return name;
    return "";
}

// Runs the browser with an argument vector, its output into a file, bounded by `timeout`.
int RunBrowser(const std::vector<std::string>& arguments, const std::string& output)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (output + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// Each element of the stand-in's kind, as the text of its start tag.
std::vector<std::string> Elements(const std::string& dom, const std::string& kind)
{
    std::vector<std::string> found;
    const std::string start = "class=\"zz-" + kind + "\"";
    for (size_t at = dom.find(start); at != std::string::npos; at = dom.find(start, at + 1))
        found.push_back(dom.substr(at, dom.find('>', at) - at));
    return found;
}

TEST(RouteHtmlInChromium, the_page_creates_the_map_the_red_path_and_a_marker_per_waypoint)
{
    const std::string chromium = FindChromium();
    ASSERT_FALSE(chromium.empty()) << "chromium is not installed (tools/setup.sh installs it)";
    ui::Application::EnsureToolkit();
    const fs::path folder = fs::path(::testing::TempDir()) / ("viewer_chromium_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "logs");
    fs::create_directories(folder / "profile");
    const std::string standIn = (folder / "maps-stand-in.js").string();
    std::ofstream(standIn) << kStandIn;
    const std::string configuration = (folder / "Rivizoza.ini").string();
    std::ofstream(configuration) << "[DIRECTORY_PATHS]\nCompanyRoutes = " << ZZ_DATA_DIR
                                 << "/CoRoutes\nLogFilePath = " << (folder / "logs").string()
                                 << "\nNavData = " << ZZ_DATA_DIR
                                 << "/NavData\n[OPTIONS]\nMapScript = file://" << standIn << "\n";
    D::SetConfigurationCandidates({configuration});

    MessageBoxRecorder boxes;
    ShellRecorder shell;
    FakeClock clock;
    ScopedClock useClock(clock);
    {
        D dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.ClickControl(D::kGetAllRoutes);
        int row = -1;
        for (int r = 0; r < dialog.ListGetItemCount(D::kRouteList); ++r)
            if (dialog.ListGetItemText(D::kRouteList, r, 5) == "EGCC_KJFK_001.Flp")
                row = r;
        ASSERT_GE(row, 0);
        dialog.ListSetSelected(D::kRouteList, row);
        dialog.SendCommand(D::kRouteList, ui::Notify::DoubleClicked);
    }
    D::SetConfigurationCandidates({});
    ASSERT_TRUE(boxes.Empty()) << boxes.LastText();
    ASSERT_EQ(shell.Count(), 1);
    const std::string page = (folder / "logs" / "Route.html").string();

    std::vector<std::string> arguments = {"timeout",
                                          "-k",
                                          "10",
                                          "120",
                                          chromium,
                                          "--headless",
                                          "--disable-gpu",
                                          "--no-first-run",
                                          "--disable-background-networking",
                                          "--disable-component-update",
                                          "--disable-sync",
                                          "--disable-dev-shm-usage",
                                          "--user-data-dir=" + (folder / "profile").string()};
    if (geteuid() == 0)
        arguments.push_back("--no-sandbox");
    arguments.push_back("--dump-dom");
    arguments.push_back("file://" + page);
    const std::string output = (folder / "dom.html").string();
    const int status = RunBrowser(arguments, output);
    const std::string dom = ReadAll(output);
    ASSERT_EQ(status, 0) << "chromium failed (" << status << "):\n" << ReadAll(output + ".err");

    const auto maps = Elements(dom, "map");
    ASSERT_EQ(maps.size(), 1u) << dom;
    const std::string map = maps[0];
    EXPECT_NE(map.find("data-zoom=\"3\""), std::string::npos) << map;
    EXPECT_NE(map.find("data-center=\"54.000000,-40.000000\""), std::string::npos) << map;
    EXPECT_NE(map.find("data-type=\"hybrid\""), std::string::npos) << map;
    EXPECT_NE(map.find("data-canvas=\"map_canvas\""), std::string::npos) << map;

    const char* points[] = {"53.743889,-2.103333",  "52.892778,-3.173889",  "54.000000,-15.000000",
                            "55.000000,-20.000000", "55.000000,-30.000000", "54.000000,-40.000000",
                            "52.000000,-50.000000", "53.083332,-54.083332", "48.899583,-54.535000",
                            "43.565000,-67.000000", "41.281889,-70.026722"};
    std::string path;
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

    const char* titles[] = {"POL",   "MONTY", "DOGAL", "5520N", "5530N", "5440N",
                            "5250N", "CARPE", "YQX",   "TUSKY", "ACK"};
    const auto markers = Elements(dom, "marker");
    ASSERT_EQ(markers.size(), 11u) << dom;
    for (size_t i = 0; i < markers.size(); ++i) {
        const std::string marker = markers[i];
        EXPECT_NE(marker.find(std::string("data-title=\"") + titles[i] + "\""), std::string::npos) << marker;
        EXPECT_NE(marker.find(std::string("data-position=\"") + points[i] + "\""), std::string::npos)
            << marker;
        EXPECT_NE(marker.find("data-map=\"1\""), std::string::npos) << marker;
    }
    fs::remove_all(folder);
}

} // namespace
