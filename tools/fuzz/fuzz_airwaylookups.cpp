// The look-ups of the AIRWAYS and lateral-revision pages: `AirwaysManager` on an airways file
// (pssawy.dat) and `AirwaysInterceptManager` on an intercept file (pssawyint.dat), with the
// crossing of two looked-up tables. The input is the airways file, a line "#INT#", then the
// intercept file; the requests name airways and points of the input's own lines.
#include "FuzzSupport.h"
#include "navdata/AirwaysInterceptManager.h"
#include "navdata/AirwaysManager.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs airway and intercept look-ups with names cut from the input itself, so that requests can
// match what the files hold. NamesOf collects pairs of airway and point, and one AirwaysManager
// serves three kinds of look-up for each airway pair. CheckLookUp tests the table held after each
// of them. The table of the first look-up is also crossed with that of the pair before it, and the
// intercept file is searched last.
struct Named
{
    std::string airway;
    std::string point;
};

// Fields a and b of the first lines of a text split at the separator (empty fields skipped, as
// the readers split them).
std::vector<Named> NamesOf(std::string_view text, char separator, std::size_t a, std::size_t b)
{
    std::vector<Named> names;
    std::size_t start = 0;
    // The limit of 12 counts the pairs taken, not the lines read: lines with too few fields are
    // passed over without using it up.
    while (start < text.size() && names.size() < 12) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::vector<std::string> fields;
        std::string field;
        // The loop runs one step past the text and treats that position as a separator, which
        // closes the last field. With ',' the line "1,A1,,FIX" gives the three fields 1, A1 and
        // FIX, too few when field 3 is wanted, so it yields no pair.
        for (std::size_t i = start; i <= end; ++i) {
            const char c = i < end ? text[i] : separator;
            if (c != separator) {
                field += c;
            } else if (!field.empty()) {
                fields.push_back(field);
                field.clear();
            }
        }
        if (fields.size() > std::max(a, b))
            names.push_back({fields[a], fields[b]});
        start = end + 1;
    }
    // The empty pair tries a request without names and keeps the list from being empty, which the
    // remainder by points.size() in the caller depends on.
    names.push_back({"", ""});
    return names;
}

// The caller passes the count because its source differs: the last index plus one for a whole
// airway, the returned number for a segment.
void CheckTable(const AirwayTable& table, int count)
{
    if (fuzz::CheckProperties() && (count < 0 || count > AirwayTable::kMaxPoints))
        fuzz::Fail("airway point count", std::to_string(count));
    fuzz::CheckTerminated("airway ident", table.ident, sizeof table.ident);
    for (int i = 0; i < count; ++i) {
        fuzz::CheckTerminated("airway point ident", table.points[i].ident, sizeof table.points[i].ident);
        fuzz::CheckPosition("airway point", table.points[i].latitude, table.points[i].longitude);
    }
}

// The last index must be in range even after a failed look-up, but the points are checked only
// after a successful one. A last index of 4 means 5 points.
void CheckLookUp(AirwaysManager& manager, bool found)
{
    AirwayTable table{};
    manager.GetAirwayData(&table);
    if (fuzz::CheckProperties() && (table.lastIndex < 0 || table.lastIndex >= AirwayTable::kMaxPoints))
        fuzz::Fail("airway last index", std::to_string(table.lastIndex));
    if (found)
        CheckTable(table, table.lastIndex + 1);
    fuzz::CheckTerminated("airway name", manager.GetAirwayName(), 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = fuzz::SplitAtLine(data, size, "#INT#", 2);
    const std::string airways = fuzz::WriteTempFile("pssawy.dat", parts[0]);
    const std::string intercepts = fuzz::WriteTempFile("pssawyint.dat", parts[1]);
    const std::vector<Named> points = NamesOf(parts[0], ',', 1, 3);
    const std::vector<Named> records = NamesOf(parts[1], '|', 0, 3);

    AirwaysManager manager;
    AirwaysInterceptManager crossing;
    AirwayTable previous{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Named& p = points[i];
        // Picks a second pair from elsewhere in the list: with 13 pairs, 0 goes with 3, 1 with 10
        // and 2 with 4. A pair can meet itself, as 6 does there.
        const Named& q = points[(i * 7 + 3) % points.size()];
        CheckLookUp(manager,
                    manager.FindAirway({airways.c_str(), p.airway.c_str(), static_cast<int>(i % 12)}));
        AirwayTable table{};
        manager.GetAirwayData(&table);
        manager.ContainsWaypoint(q.point.c_str());
        // The first pass has no earlier airway to cross. Later ones use the table as the manager
        // gives it, whether or not the look-up succeeded.
        if (i > 0 && crossing.ComputeIntercept(previous, table)) {
            AirwayIntercept intercept{};
            crossing.GetIntercept(&intercept);
            fuzz::CheckPosition("airway crossing", intercept.latitude, intercept.longitude);
        }
        previous = table;

        // This request takes a writable buffer and its size, so the name is copied and checked
        // again after the call. strncpy adds no terminator when the name fills the 9 characters it
        // may copy, hence the explicit one.
        char airway[10];
        std::strncpy(airway, p.airway.c_str(), sizeof airway - 1);
        airway[sizeof airway - 1] = '\0';
        CheckLookUp(manager, manager.FindAirwayWithWaypoint(
                                 {airways.c_str(), airway, sizeof airway, q.point.c_str()}));
        fuzz::CheckTerminated("requested airway", airway, sizeof airway);

        const bool between =
            manager.FindAirwayBetween({airways.c_str(), p.airway.c_str(), p.point.c_str(), q.point.c_str()});
        CheckLookUp(manager, between);
        // Both values of the flag are tried even when no airway was found, but the copied points
        // are checked only when one was.
        for (bool first : {true, false}) {
            AirwayTable segment{};
            const int copied = manager.GetAirwaySegment(&segment, first);
            if (between)
                CheckTable(segment, copied);
        }
    }
    for (const Named& r : records) {
        InterceptPoint point{};
        if (crossing.FindIntercept({intercepts.c_str(), r.airway.c_str(), r.point.c_str(), &point})) {
            fuzz::CheckTerminated("intercept name", point.name, sizeof point.name);
            fuzz::CheckPosition("intercept point", point.latitude, point.longitude);
        }
    }
    return 0;
}
