// A SID or STAR procedure file: the list of the procedures of the airport and
// runway of the input's first header (and of that runway without its suffix),
// with the shipped runways loaded for the computed fixes, then the insertion
// of every listed procedure into a plan as SID and as STAR.
#include "FuzzSupport.h"
#include "core/TextFunctions.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "navdata/CRunwayManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {
// Created once at start-up and shared by the runs; InsertAll clears it before each insertion, so
// no plan carries over to the next procedure.
CRouteManager* g_route = nullptr;

// An ident too long for the field is cut by snprintf, and fields not set here stay zero. The
// position is the same fixed one whatever the ident.
waypoint Record(const char* ident, int type)
{
    waypoint w{};
    std::snprintf(w.ident, sizeof w.ident, "%s", ident);
    w.databaseIndex = -1;
    w.type = type;
    w.latitude = 51.47;
    w.longitude = -0.45;
    return w;
}

// Compares the list with the reader inside access, so it has to run after the GetSidList or
// GetStarList call that filled the list and before the next one.
void CheckList(const ProcedureList& list, const CFltPlanAccess& access)
{
    const SidStarReader& reader = access.GetProcedureReader();
    if (!fuzz::CheckProperties())
        return;
    // The count is bounded first because the loop below uses it to index the names.
    if (list.count < 0 || list.count > SidStarReader::kMaxProcedures ||
        list.count != reader.GetNumberOfProcedures())
        fuzz::Fail("procedure count", std::to_string(list.count));
    for (int i = 0; i < list.count; ++i) {
        fuzz::CheckTerminated("procedure name", list.names[i].name, sizeof list.names[i].name);
        fuzz::CheckTerminated("transition", list.names[i].transition, sizeof list.names[i].transition);
        const Procedure* p = reader.GetProcedure(i);
        // A missing procedure is reported as -1 legs. The loop below dereferences p, so this
        // relies on Fail not returning.
        if (!p || p->legCount < 0 || p->legCount > Procedure::kMaxLegs)
            fuzz::Fail("leg count", std::to_string(p ? p->legCount : -1));
        for (int k = 0; k < p->legCount; ++k) {
            const ProcedureLeg& leg = p->legs[k];
            fuzz::CheckTerminated("leg ident", leg.ident, sizeof leg.ident);
            fuzz::CheckTerminated("leg text", leg.firstText, sizeof leg.firstText);
            fuzz::CheckTerminated("leg second text", leg.secondText, sizeof leg.secondText);
            // A leg keeps a position as read (any finite number) or a computed one.
            if (!std::isfinite(leg.latitude) || !std::isfinite(leg.longitude) ||
                !std::isfinite(leg.altitude) || !std::isfinite(leg.speed))
                fuzz::Fail("leg value", leg.ident);
        }
    }
}

// The index i refers to the procedures access listed last, so count must come from that same list
// and star must match its kind.
void InsertAll(CFltPlanAccess& access, int count, bool star)
{
    for (int i = 0; i < count; ++i) {
        // Each procedure starts from a fresh two-point plan, EGLL in slot 0 and EDDF in slot 1,
        // not from the result of the insertion before it.
        g_route->ClearFlightPlan();
        g_route->InsertWayPointRecord(Record("EGLL", FIRST_WAYPOINT), 0);
        g_route->InsertWayPointRecord(Record("EDDF", END_WAYPOINT), 1);
        if (star)
            access.InsertStar(i, g_route);
        else
            access.InsertSid(i, g_route);
        for (int slot = 0; slot < g_route->GetNumberOfWayPoints(); ++slot) {
            waypoint w{};
            if (g_route->GetWayPointData(slot, &w))
                fuzz::CheckPosition("plan waypoint", w.latitude, w.longitude);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CRunwayManager runways;
    runways.ReadDataBase((fuzz::DataDir() + "/NavData/pssrwy.dat").c_str());
    g_route = new CRouteManager;
    return 0;
}

// The input serves twice: written out as the procedure file, and searched as text for the airport
// and runway to ask for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("procedures.dat", data, size);

    // The request of the first header: "[EGLL/DVR1D/RW27L" asks for EGLL and 27L.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // These stay in force when the input has no '[' followed by two slashes.
    std::string airport = "EGLL", runway = "27L";
    const std::size_t open = text.find('[');
    if (open != std::string::npos) {
        const std::size_t a = text.find('/', open);
        // A missing first slash is passed on as npos, so the one test of b covers both slashes.
        const std::size_t b = a == std::string::npos ? a : text.find('/', a + 1);
        if (b != std::string::npos) {
            airport = text.substr(open + 1, std::min<std::size_t>(a - open - 1, 4));
            // The runway ends at a slash, a bracket or a line end, and at eight characters at the
            // latest. In "[EGLL/DVR1D/RW27L" the slashes are at 5 and 11, no end is found, and the
            // text from 12 on gives "RW27L".
            const std::size_t end = text.find_first_of("/]\n", b + 1);
            runway = text.substr(b + 1, std::min<std::size_t>(end == std::string::npos ? 8 : end - b - 1, 8));
        }
    }

    auto access = std::make_unique<CFltPlanAccess>();
    // The second pass keeps at most four characters: "RW27L" becomes "RW27", while "27L" is
    // already short enough and is asked for twice.
    for (const std::string& wanted : {runway, runway.substr(0, runway.size() > 4 ? 4 : runway.size())}) {
        ProcedureList list{};
        BoundedCopy(list.path, path.c_str(), sizeof list.path);
        BoundedCopy(list.airport, airport.c_str(), sizeof list.airport);
        BoundedCopy(list.runway, wanted.c_str(), sizeof list.runway);
        list.capacity = ProcedureList::kMaxNames;
        access->GetSidList(&list);
        CheckList(list, *access);
        InsertAll(*access, list.count, false);
        // The same list is filled again here, so the SIDs have to be checked and inserted before
        // this call.
        access->GetStarList(&list);
        CheckList(list, *access);
        InsertAll(*access, list.count, true);
    }
    return 0;
}
