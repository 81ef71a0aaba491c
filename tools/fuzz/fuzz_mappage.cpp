// The route viewer's map page for a fuzzed route file: the route read as the
// viewer reads it, the page written as the viewer writes it (centre on the
// middle waypoint, the path, a marker per waypoint), under a script address
// taken from the input's first line. A page written must hold the script
// address whole and no coordinate that is not a number; an address too long
// is refused and no page written.
// The input is the address line, then the route file.
#include "FuzzSupport.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/FltPlanMapPage.h"
#include "navdata/GoogleMapPlot.h"
#include "navdata/RouteMapPage.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t eol = input.find('\n');
    const std::string address = input.substr(0, eol);
    const std::string route = eol == std::string::npos ? std::string() : input.substr(eol + 1);
    const std::string routePath = fuzz::WriteTempFile("route.Flp", route);
    const std::string pagePath = fuzz::TempDir() + "/Route.html";

    auto access = std::make_unique<CFltPlanAccess>();
    {
        SettingsFileClass routeFile(routePath, SettingsFileClass::kRead);
        if (!routeFile.IsOpen())
            return 0;
        access->ReadFlightPlanFromFile(routeFile);
    }
    bool written = false;
    {
        SettingsFileClass page(pagePath, SettingsFileClass::kWrite);
        if (!page.IsOpen())
            return 0;
        written = WriteRouteMapPage(page, *access, address.c_str());
        written = page.Close() && written;
    }
    GoogleMapPlot::EscapeForScript(address.c_str());
    // An address too long for the page is refused and nothing is written.
    if (!written)
        return 0;
    if (!fuzz::CheckProperties())
        return 0;
    std::ifstream in(pagePath, std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every position written is a pair of finite numbers (searched after the
    // script element, whose address may hold any text; markup in it is escaped).
    const std::size_t script = page.find("</script>");
    const std::string call = "google.maps.LatLng(";
    for (std::size_t at = page.find(call, script); at != std::string::npos; at = page.find(call, at + 1)) {
        const char* p = page.c_str() + at + call.size();
        char* end = nullptr;
        const double latitude = std::strtod(p, &end);
        const bool first = end != p && *end == ',';
        const double longitude = first ? std::strtod(end + 1, &end) : 0.0;
        if (!first || *end != ')' || !std::isfinite(latitude) || !std::isfinite(longitude))
            fuzz::Fail("map page coordinate", page.substr(at, 60));
    }
    // The script address appears whole, as an attribute value (a cut address loads another script).
    std::string expected;
    const std::string set =
        address.c_str()[0] ? std::string(address.c_str()) : GoogleMapPlot::kDefaultScriptAddress;
    for (char c : set)
        expected += c == '"'   ? std::string("&quot;")
                    : c == '&' ? std::string("&amp;")
                    : c == '<' ? std::string("&lt;")
                    : c == '>' ? std::string("&gt;")
                               : std::string(1, c);
    if (page.find("src=\"" + expected + "\"></script>") == std::string::npos)
        fuzz::Fail("map page script address", expected.substr(0, 80));
    return 0;
}
