// The VOR and NDB files (pssvor.dat, pssndb.dat) read as one database. The
// input is the VOR file, a line "#NDB#", then the NDB file.
#include "FuzzSupport.h"
#include "navdata/CNavAidManager.h"

#include <cmath>

// Writes the two halves of the input into the temporary folder and has the manager read that
// folder as one table. Each record is checked for terminated text, position and its place in the
// north to south order. The first 200 also go through the ident, box and band look-ups, and the
// band limits must stay within the table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = fuzz::SplitAtLine(data, size, "#NDB#", 2);
    // Both files are written on each run, so neither half is left over from an earlier input.
    fuzz::WriteTempFile("pssvor.dat", parts[0]);
    fuzz::WriteTempFile("pssndb.dat", parts[1]);
    CNavAidManager::UnloadForTest();
    CNavAidManager navaids;
    if (!navaids.ReadDataBase(fuzz::TempDir().c_str()))
        return 0;
    const int count = navaids.GetNumberOfNavAids();
    if (fuzz::CheckProperties() && (count < 0 || count > CNavAidManager::kTableSize))
        fuzz::Fail("navaid count", std::to_string(count));
    // The last argument of the record check allows for lines that give no navaid: 3 with the
    // separator present, otherwise 1. The search needs a line break before the separator, so one
    // on the very first line does not count as a split.
    const bool split = std::string_view(reinterpret_cast<const char*>(data), size).find("\n#NDB#\n") != std::string_view::npos;
    fuzz::CheckRecordCount("navaid per line", count, data, size, split ? 3 : 1);
    navaids.GetAiracCycle();
    // Starts above any latitude, so the first record passes the order check.
    double previous = 1e300;
    int indices[16];
    const NavAidBox box{60.0, 40.0, -10.0, 10.0};
    for (int i = 0; i < count; ++i) {
        NavAidRecord r{};
        if (!navaids.GetNavAid(i, &r))
            continue;
        fuzz::CheckTerminated("navaid name", r.name, sizeof r.name);
        fuzz::CheckTerminated("navaid ident", r.ident, sizeof r.ident);
        fuzz::CheckPosition("navaid position", r.latitude, r.longitude);
        // The table is sorted from north to south.
        if (fuzz::CheckProperties() && r.latitude > previous)
            fuzz::Fail("navaid order", r.ident);
        previous = r.latitude;
        if (i < 200) {
            navaids.FindNavAids(r.ident, indices, 16);
            navaids.CountNavAids(r.ident);
            NavAidRecord out{};
            navaids.GetVorIfInBox(box, i, &out);
            navaids.GetNdbIfInBox(box, i, &out);
            const int start = navaids.GetBandStart(r.latitude);
            const int end = navaids.GetBandEnd(r.latitude);
            if (fuzz::CheckProperties() && (start < 0 || end > count || start > end))
                fuzz::Fail("navaid band", r.ident);
        }
    }
    // The band limits are asked for at and beyond the poles too, where no record of the input need
    // lie.
    for (double latitude : {95.0, 90.0, 51.0, 0.0, -45.0, -90.0, -95.0}) {
        navaids.GetBandStart(latitude);
        navaids.GetBandEnd(latitude);
    }
    NavAidRecord out{};
    // Asks for the index before the first navaid and, next, the one after the last.
    navaids.GetNavAid(-1, &out);
    navaids.GetNavAid(count, &out);
    return 0;
}
