// The fix file (pssfix.dat): the read, the band look-ups and the searches by ident.
#include "FuzzSupport.h"
#include "navdata/CFixManager.h"

// Reads the input as a fix file and checks the count, then the text and position of each fix. The
// early fixes are also searched for by their own ident and used for the box and band look-ups.
// Fixed latitudes and indices just outside the table come last.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("pssfix.dat", data, size);
    CFixManager::UnloadForTest();
    CFixManager fixes;
    if (!fixes.ReadFixDataBase(path.c_str()))
        return 0;
    const int count = fixes.GetNumberOfFixes();
    if (fuzz::CheckProperties() && (count < 0 || count > CFixManager::kMaxFixes))
        fuzz::Fail("fix count", std::to_string(count));
    fuzz::CheckRecordCount("fix per line", count, data, size, 1);
    fixes.IsTableFull();
    int indices[CFixManager::kMaxMatches];
    const FixBox box{60.0, 40.0, -10.0, 10.0};
    for (int i = 0; i < count; ++i) {
        FixRecord r{};
        if (!fixes.GetFix(i, &r))
            continue;
        fuzz::CheckTerminated("fix ident", r.ident, sizeof r.ident);
        fuzz::CheckPosition("fix position", r.latitude, r.longitude);
        // Searching for every fix of a large table would make the time grow with the square of its
        // size, so only the first 200 are used.
        if (i < 200) {
            fixes.FindFixes(r.ident, indices, CFixManager::kMaxMatches);
            fixes.FindFixContaining(r.ident);
            // Goes one past the last match: with 2 matches it asks for 0, 1 and 2.
            for (int m = 0; m < fixes.GetMatchCount() + 1; ++m)
                fixes.GetMatch(m);
            FixRecord out{};
            fixes.FixInBox(box, i, &out);
            const int start = fixes.GetBandStart(r.latitude);
            const int end = fixes.GetBandEnd(r.latitude);
            // An empty band, where start equals end, is accepted, and end may equal the count.
            if (fuzz::CheckProperties() && (start < 0 || end > count || start > end))
                fuzz::Fail("fix band", r.ident);
        }
    }
    // Covers both poles, values beyond them, the equator and a southern latitude, whatever fixes
    // the input holds.
    for (double latitude : {95.0, 90.0, 51.0, 0.0, -45.0, -90.0, -95.0}) {
        fixes.GetBandStart(latitude);
        fixes.GetBandEnd(latitude);
    }
    FixRecord out{};
    fixes.GetFix(-1, &out);
    fixes.GetFix(count, &out);
    return 0;
}
