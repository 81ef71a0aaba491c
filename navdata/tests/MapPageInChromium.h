#pragma once
// Runs a written map page in headless Chromium against a local stand-in of
// the mapping script, which records in the page what the page created: the
// map, the path line and the markers. The browser must be there (it is a
// package of the build); a missing or failing browser fails the test.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace map_page_test {

// The stand-in: the page's calls leave one element each in the page.
inline constexpr char kStandIn[] = R"JS(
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

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the stand-in into the folder; its file:// address for the page.
inline std::string WriteStandIn(const std::filesystem::path& folder)
{
    const std::string standIn = (folder / "maps-stand-in.js").string();
    std::ofstream(standIn) << kStandIn;
    return "file://" + standIn;
}

inline std::string FindChromium()
{
    for (const char* name : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (access(name, X_OK) == 0)
            return name;
    return "";
}

// Runs a program with an argument vector, its output into a file.
inline int RunBrowser(const std::vector<std::string>& arguments, const std::string& output)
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

struct BrowserRun
{
    int status = -1;   // the browser's exit status; 0 when it ran the page
    std::string dom;   // the page as the browser left it
    std::string error; // the browser's error output
};

// Loads the page in headless Chromium (bounded to two minutes), with a
// profile in the scratch folder, and dumps the page it made.
inline BrowserRun RunPageInChromium(const std::string& chromium, const std::filesystem::path& scratch,
                                    const std::string& page)
{
    std::filesystem::create_directories(scratch / "profile");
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
                                          "--user-data-dir=" + (scratch / "profile").string()};
    if (geteuid() == 0)
        arguments.push_back("--no-sandbox");
    arguments.push_back("--dump-dom");
    arguments.push_back("file://" + page);
    const std::string output = (scratch / "dom.html").string();
    BrowserRun run;
    run.status = RunBrowser(arguments, output);
    run.dom = ReadAll(output);
    run.error = ReadAll(output + ".err");
    return run;
}

// Each element of the stand-in's kind, as the text of its start tag.
inline std::vector<std::string> Elements(const std::string& dom, const std::string& kind)
{
    std::vector<std::string> found;
    const std::string start = "class=\"zz-" + kind + "\"";
    for (size_t at = dom.find(start); at != std::string::npos; at = dom.find(start, at + 1))
        found.push_back(dom.substr(at, dom.find('>', at) - at));
    return found;
}

} // namespace map_page_test
