// A flight-plan or company-route file (.Flp): the read by file name and from
// an open file, then the insert of its waypoints into a plan between an
// origin and a destination and into the route to an alternate, with the
// shipped navigation data loaded for the database look-ups. Also the line
// parsers on the input's first line, and a save of what was read.
#include "FuzzSupport.h"
#include "core/FmcSharedData.h"
#include "core/SettingsFileClass.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "navdata/WayPointManager.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
CRouteManager* g_route = nullptr;

waypoint Record(const char* ident, int type)
{
    waypoint w{};
    std::snprintf(w.ident, sizeof w.ident, "%s", ident);
    w.databaseIndex = -1;
    w.type = type;
    // A flight-plan waypoint is created only with a position.
    w.latitude = 51.47;
    w.longitude = -0.45;
    return w;
}

void CheckEntries(const CFltPlanAccess& access)
{
    const int count = access.GetNumberOfEntries();
    if (fuzz::CheckProperties() && (count < 0 || count > CFltPlanAccess::kMaxEntries))
        fuzz::Fail("flight plan entry count", std::to_string(count));
    for (int i = 0; i < count; ++i) {
        FltPlanEntry entry{};
        if (!access.GetFlightPlanWayPoint(i, &entry))
            fuzz::Fail("flight plan entry", "an entry below the count is not given");
        fuzz::CheckTerminated("entry name", entry.name, sizeof entry.name);
        fuzz::CheckTerminated("entry airway", entry.airway, sizeof entry.airway);
        fuzz::CheckPosition("entry position", entry.latitude, entry.longitude);
    }
    fuzz::CheckTerminated("origin", access.GetOrigin(), 5);
    fuzz::CheckTerminated("destination", access.GetDestination(), 5);
    fuzz::CheckTerminated("cruise level", access.GetCruiseLevel(), 6);
    fuzz::CheckTerminated("flight number", access.GetFlightNumber(), 8);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WayPointManager database;
    const std::string nav = fuzz::DataDir() + "/NavData";
    database.ReadNavDataBase(nav.c_str());
    database.ReadFixDataBase((nav + "/pssfix.dat").c_str());
    g_route = new CRouteManager;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("route.Flp", data, size);

    auto access = std::make_unique<CFltPlanAccess>();
    g_route->ClearFlightPlan();
    access->ReadCompanyRouteFile(path.c_str(), g_route);
    CheckEntries(*access);
    {
        // The lines before the waypoints: 4 in version 1, 8 in version 2.
        const std::string text(reinterpret_cast<const char*>(data), size);
        const std::size_t second = text.find('\n');
        const std::size_t equals = second == std::string::npos ? second : text.find('=', second);
        const int version = equals == std::string::npos ? 0 : std::atoi(text.c_str() + equals + 1);
        if (version == 1 || version == 2)
            fuzz::CheckRecordCount("waypoint per line", access->GetNumberOfEntries(), data, size,
                                   version == 1 ? 4 : 8);
    }
    g_route->InsertWayPointRecord(Record("EGLL", FIRST_WAYPOINT), 0);
    g_route->InsertWayPointRecord(Record("EGLL27R", END_RWY_WAYPOINT), 1);
    g_route->InsertWayPointRecord(Record("EGCC", ALTERNATE_WAYPOINT), 2);
    FmcSharedData fmc{};
    access->InsertFlightPlan(g_route, &fmc);
    access->InsertAlternateRoute(g_route);
    for (int slot = 0; slot < g_route->GetNumberOfWayPoints(); ++slot) {
        waypoint w{};
        g_route->GetWayPointData(slot, &w);
    }
    g_route->GetOriginName();
    g_route->GetDestinationName();

    {
        auto again = std::make_unique<CFltPlanAccess>();
        SettingsFileClass file(path, SettingsFileClass::kRead);
        if (file.IsOpen())
            again->ReadFlightPlanFromFile(file);
        CheckEntries(*again);
    }

    // The line parsers on the input's first line.
    std::string first(reinterpret_cast<const char*>(data), size);
    first = first.substr(0, first.find('\n'));
    FltPlanEntry entry{};
    CFltPlanAccess::ParseWayPointLine(first.c_str(), &entry);
    double degrees = 0.0;
    CFltPlanAccess::ParseLatitude(first.c_str(), &degrees);
    CFltPlanAccess::ParseLongitude(first.c_str(), &degrees);

    access->SaveFlightPlan((fuzz::TempDir() + "/saved.Flp").c_str(), g_route);
    return 0;
}
