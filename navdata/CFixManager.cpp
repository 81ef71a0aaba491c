/*
 * Loads named fixes from a "|"-separated text file into one process-wide table and answers
 * look-ups by index, ident, latitude band and box. Until ReadFixDataBase has stored at least one
 * fix, the look-ups find nothing. Instances share the table, but each keeps its own search results
 * and bad-line count. Rows stay in file order and are not sorted here, so the band indices depend
 * on a file that runs from north to south. GetBandStart and GetBandEnd give an index range, and
 * FixInBox tests one index at a time.
 */
#include "navdata/CFixManager.h"

#include "core/InputFileClass.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "navdata/DataLine.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-005 FixManager.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-005 FixManager.h $Revision: 1.2 $";

// Lower limits of bands 0 to 6; band 7 takes the rest. The comparisons are strict, so latitude
// 50.0 belongs to band 1, not band 0.
constexpr double kBandLimits[CFixManager::kBandCount - 1] = {50, 30, 10, 0, -10, -30, -50};

struct FixTable
{
    FixRecord slots[CFixManager::kTableSize];
    int count = 0;
    bool loaded = false;
    bool full = false;
    int bandStart[CFixManager::kBandCount] = {};
};
FixTable g_fixes;

} // namespace

void CFixManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

CFixManager::CFixManager()
{
    RegisterVersion();
    m_line[0] = '\0';
    for (int& m : m_matches)
        m = -1;
}

void CFixManager::UnloadForTest()
{
    navdata::UnloadTable(g_fixes);
    g_fixes.full = false;
    for (int& b : g_fixes.bandStart)
        b = 0;
}

int CFixManager::GetNumberOfFixes() const
{
    return g_fixes.count;
}

bool CFixManager::IsTableFull() const
{
    return g_fixes.full;
}

bool CFixManager::ReadFixDataBase(const char* path)
{
    // Once loaded, the path is ignored: a second call with another file keeps the first table and
    // still returns true.
    if (g_fixes.loaded)
        return true;
    return ReadFile(path);
}

bool CFixManager::ReadFile(const char* path)
{
    InputFileClass file;
    if (!navdata::OpenDataFile(path, file)) {
        CopyErrorText(file.GetErrorText());
        return false;
    }
    char buffer[navdata::kLineBufferSize];
    navdata::ReadDataLine(file, buffer); // the header line
    // The table is emptied only after the file has opened, so a failed open leaves the earlier
    // contents alone.
    g_fixes.count = 0;
    g_fixes.full = false;
    m_badLines = 0;
    int skipped = 0;
    while (navdata::ReadDataLine(file, buffer)) {
        BoundedCopy(m_line, buffer, sizeof m_line);
        StripNewLine(m_line);
        TruncateAtChar(m_line, '\r');
        char* fields[5];
        int count = TokeniseN(m_line, "|", fields, 4);
        double latitude = 0.0, longitude = 0.0;
        // At least three fields are needed: ident, latitude and longitude. A rejected line is
        // counted and takes no slot, so the indices stay contiguous.
        if (count <= 2 || !fields[0] || !navdata::ReadLatitude(fields[1], &latitude) ||
            !navdata::ReadLongitude(fields[2], &longitude)) {
            ++m_badLines;
            continue;
        }
        // Reading goes on when the table is full, so that the error text can give the number of
        // valid fixes left out.
        if (g_fixes.count >= kMaxFixes) {
            ++skipped;
            continue;
        }
        FixRecord& f = g_fixes.slots[g_fixes.count];
        std::memset(&f, 0, sizeof f);
        RemoveSpaces(fields[0]);
        CopyTextN(f.ident, fields[0], 9);
        f.latitude = latitude;
        f.longitude = longitude;
        ++g_fixes.count;
    }
    file.CloseFile();
    if (skipped > 0) {
        // Stopped before a fix index would reach the index of a point in no database.
        g_fixes.full = true;
        char detail[96];
        BoundedFormat(detail, sizeof detail, "%d fixes stored, %d more skipped", g_fixes.count, skipped);
        SetError3("CFixManager::ReadFixDataBase",
                  "Fix table full: fix indices must stay below the latitude/longitude point index", detail);
    }
    // A file without a valid fix still returns true, but the table stays unloaded and the next
    // ReadFixDataBase reads again.
    g_fixes.loaded = g_fixes.count > 0;
    for (int& b : g_fixes.bandStart)
        b = 0;
    // Each write overwrites the one before, so bandStart[k + 1] ends as the index of the last fix
    // north of limit k. Latitudes 60, 55, 45, 20 give bandStart[1] = 1, bandStart[2] = 2 and
    // bandStart[3] = 3. It stays 0 when no fix lies north of the limit.
    for (int i = 0; i < g_fixes.count; ++i)
        for (int k = 0; k < kBandCount - 1; ++k)
            if (g_fixes.slots[i].latitude > kBandLimits[k])
                g_fixes.bandStart[k + 1] = i;
    g_fixes.bandStart[0] = 0;
    return true;
}

bool CFixManager::GetFix(int index, FixRecord* out) const
{
    if (!g_fixes.loaded || index < 0 || index >= g_fixes.count || !out)
        return false;
    *out = g_fixes.slots[index];
    return true;
}

bool CFixManager::FindFixContaining(const char* text)
{
    for (int& m : m_matches)
        m = -1;
    m_matchCount = 0;
    if (!text || !text[0])
        return false;
    bool found = false;
    for (int i = 0; i < g_fixes.count; ++i) {
        if (!std::strstr(g_fixes.slots[i].ident, text))
            continue;
        found = true;
        // This ends as the last match, while m_matches keeps the first ten. Without a match it
        // keeps its value from an earlier search.
        m_currentIndex = i;
        if (m_matchCount < kMaxMatches)
            m_matches[m_matchCount++] = i;
    }
    return found;
}

bool CFixManager::FindFixes(const char* ident, int* indices, int maximum) const
{
    if (!indices)
        return false;
    for (int i = 0; i < maximum; ++i)
        indices[i] = -1;
    if (!ident)
        return false;
    size_t length = std::strlen(ident);
    if (length == 0 || length > 10)
        return false;
    int n = 0;
    // Equal length plus containment amounts to an exact, case-sensitive match.
    for (int i = 0; i < g_fixes.count && n < maximum; ++i)
        if (std::strlen(g_fixes.slots[i].ident) == length && std::strstr(g_fixes.slots[i].ident, ident))
            indices[n++] = i;
    return n > 0;
}

int CFixManager::BandOf(double latitude)
{
    for (int k = 0; k < kBandCount - 1; ++k)
        if (latitude > kBandLimits[k])
            return k;
    return kBandCount - 1;
}

int CFixManager::GetBandStart(double latitude) const
{
    return g_fixes.loaded ? g_fixes.bandStart[BandOf(latitude)] : 0;
}

int CFixManager::GetBandEnd(double latitude) const
{
    if (!g_fixes.loaded)
        return 0;
    int band = BandOf(latitude);
    // For bands 0 to 6 this is the last fix north of the band's lower limit; for band 7 it is the
    // count, one past the last fix.
    return band + 1 < kBandCount ? g_fixes.bandStart[band + 1] : g_fixes.count;
}

bool CFixManager::FixInBox(const FixBox& box, int index, FixRecord* out) const
{
    if (index < 0 || index >= g_fixes.count)
        return false;
    const FixRecord& f = g_fixes.slots[index];
    // Points on an edge are outside, and a box whose west is greater than its east matches
    // nothing.
    if (f.latitude > box.south && f.latitude < box.north && f.longitude > box.west &&
        f.longitude < box.east) {
        if (out)
            *out = f;
        return true;
    }
    return false;
}
