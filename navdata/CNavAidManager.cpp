/*
 * Reads a VOR file and an NDB file into a shared staging pool, sorts that pool by latitude and
 * copies it into one process-wide table, which the look-ups then search. ReadNavAidFiles runs
 * these steps in order, and the table counts as loaded only after the sort. Both tables are shared
 * by the instances, while the bad-line count, the line buffers and the position in the range cycle
 * belong to each instance. A navaid's index is its place in the sorted table, so an index is known
 * only after loading.
 */
#include "navdata/CNavAidManager.h"

#include "core/InputFileClass.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "navdata/DataLine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-007 NavAidManager.cpp $Revision: 1.5 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-007 NavAidManager.h $Revision: 1.3 $";

// Lower limits of bands 0 to 6, tested with a strict "greater than"; latitude -50.0 therefore
// falls in band 7.
constexpr double kBandLimits[CNavAidManager::kBandCount - 1] = {50, 30, 10, 0, -10, -30, -50};
// Handed out in turn by SortByLatitude, without regard to the navaid itself.
constexpr int kRangeCycle[12] = {100, 98, 97, 87, 120, 135, 134, 110, 94, 105, 115, 93};

// Frequencies a navaid of each file can have: VOR in MHz, NDB in kHz.
constexpr double kVorLowestMhz = 108.0;
constexpr double kVorHighestMhz = 118.0;
constexpr double kNdbLowestKhz = 100.0;
constexpr double kNdbHighestKhz = 2000.0;

struct StagedNavAid
{
    char ident[8];
    double latitude;
    double longitude;
    double frequency;
    char name[28];
    int kind;
    bool moved;
};

// Staging is used only while the files are read, once per process; one pool serves
// every instance, so that a view stays small enough to live anywhere.
struct StagingTable
{
    StagedNavAid slots[CNavAidManager::kTableSize];
    int count = 0;
    // Sorting these indices instead of the records avoids moving the larger staged structures
    // about.
    int order[CNavAidManager::kTableSize]; // staging indices, north to south
};
StagingTable g_staging;

struct NavAidTable
{
    NavAidRecord slots[CNavAidManager::kTableSize];
    int count = 0;
    bool loaded = false;
    int bandStart[CNavAidManager::kBandCount] = {};
    char airac[50] = {};
    bool airacFound = false;
};
NavAidTable g_navaids;

} // namespace

void CNavAidManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

CNavAidManager::CNavAidManager()
{
    m_line[0] = m_name[0] = '\0';
}

void CNavAidManager::UnloadForTest()
{
    navdata::UnloadTable(g_navaids);
    for (int& b : g_navaids.bandStart)
        b = 0;
    g_navaids.airac[0] = '\0';
    g_navaids.airacFound = false;
    g_staging.count = 0;
}

int CNavAidManager::GetNumberOfNavAids() const
{
    return g_navaids.count;
}

bool CNavAidManager::ReadDataBase(const char* folder)
{
    char vorPath[1100], ndbPath[1100];
    BoundedFormat(vorPath, sizeof vorPath, "%s/%s", folder ? folder : "", "pssvor.dat");
    BoundedFormat(ndbPath, sizeof ndbPath, "%s/%s", folder ? folder : "", "pssndb.dat");
    return ReadNavAidFiles(vorPath, ndbPath);
}

bool CNavAidManager::ReadNavAidFiles(const char* vorPath, const char* ndbPath)
{
    // A loaded table is kept whatever paths are given, and the error text and bad-line count are
    // not touched.
    if (g_navaids.loaded)
        return true;
    RegisterVersion();
    m_badLines = 0;
    // This drops what an earlier failed attempt staged, for instance the VORs read before an NDB
    // file that did not open. Without it they would be stored twice.
    g_staging.count = 0;
    if (!ReadNavAidFile(vorPath, kVor)) {
        SetError("CNavAidManager::ReadDataBase", "Unable to read VOR file");
        return false;
    }
    if (!ReadNavAidFile(ndbPath, kNdb)) {
        SetError("CNavAidManager::ReadDataBase", "Unable to read NDB file");
        return false;
    }
    SortByLatitude();
    return true;
}

bool CNavAidManager::ReadNavAidFile(const char* path, int kind)
{
    InputFileClass file;
    if (!navdata::OpenDataFile(path, file)) {
        CopyErrorText(file.GetErrorText());
        return false;
    }
    // The kind selects both the limits and the unit: a VOR line with 362 is bad, while the same
    // number is accepted in the NDB file.
    const double lowest = kind == kVor ? kVorLowestMhz : kNdbLowestKhz;
    const double highest = kind == kVor ? kVorHighestMhz : kNdbHighestKhz;
    char buffer[navdata::kLineBufferSize];
    navdata::ReadDataLine(file, buffer); // the header line
    while (navdata::ReadDataLine(file, buffer)) {
        char line[256];
        BoundedCopy(line, buffer, sizeof line);
        StripNewLine(line);
        TruncateAtChar(line, '\r');
        if (line[0] == ';') {
            // ";AIRAC ...: 1310 (..." gives " 1310": from after the first ":" up to the
            // character before the one just before the first "(".
            const char* colon = std::strchr(line, ':');
            const char* bracket = std::strchr(line, '(');
            // The first matching comment line wins across both files, and the VOR file is read
            // first. The bracket test keeps the length computed below from going negative.
            if (!g_navaids.airacFound && std::strstr(line, ";AIRAC") && colon && bracket &&
                bracket - 1 > colon) {
                int length = static_cast<int>(bracket - 1 - (colon + 1));
                CopyTextN(g_navaids.airac, colon + 1, length < 49 ? length : 49);
                g_navaids.airacFound = true;
            }
            continue;
        }
        // The name is taken from the untouched line, because the steps below turn the spaces of
        // m_line into separators and would break up a name of several words.
        const char* semicolon = std::strchr(line, ';');
        m_name[0] = '\0';
        if (semicolon)
            CopyTextN(m_name, semicolon + 1, 25);
        BoundedCopy(m_line, line, sizeof m_line);
        navdata::SeparateMinusSigns(m_line, 256);
        // Columns may be padded with several spaces: "ABC  51.5" becomes "ABC||51.5" and then
        // "ABC|51.5", so no empty field shifts the later ones.
        ReplaceChar(m_line, ' ', '|');
        CollapseRepeats(m_line, '|');
        char* fields[5];
        int count = TokeniseN(m_line, "|", fields, 4);
        // A position or a frequency that no navaid of the file can have makes the line bad.
        double latitude = 0.0, longitude = 0.0, frequency = 0.0;
        if (count < 4 || !fields[0] || !navdata::ReadLatitude(fields[1], &latitude) ||
            !navdata::ReadLongitude(fields[2], &longitude) ||
            !navdata::ReadNumberIn(fields[3], lowest, highest, &frequency)) {
            ++m_badLines;
            continue;
        }
        // The 15000 slots serve both files together, and the VORs take theirs first. Bad lines are
        // still counted after the pool is full.
        if (g_staging.count >= kTableSize)
            continue;
        StagedNavAid& s = g_staging.slots[g_staging.count++];
        std::memset(&s, 0, sizeof s);
        RemoveSpaces(fields[0]);
        CopyTextN(s.ident, fields[0], 4);
        s.latitude = latitude;
        s.longitude = longitude;
        s.frequency = frequency;
        BoundedCopy(s.name, m_name, sizeof s.name);
        s.kind = kind;
        s.moved = false;
    }
    file.CloseFile();
    return true;
}

void CNavAidManager::SortByLatitude()
{
    // North to south; among equal latitudes the first staged comes first.
    int* const order = g_staging.order;
    for (int i = 0; i < g_staging.count; ++i)
        order[i] = i;
    // The stable sort is what keeps file order, and so VOR before NDB, among equal latitudes. The
    // indices handed out are thus the same for the same files.
    std::stable_sort(order, order + g_staging.count, [](int a, int b) {
        return g_staging.slots[a].latitude > g_staging.slots[b].latitude;
    });
    g_navaids.count = 0;
    for (int k = 0; k < g_staging.count; ++k) {
        StagedNavAid& s = g_staging.slots[order[k]];
        NavAidRecord& r = g_navaids.slots[g_navaids.count];
        std::memset(&r, 0, sizeof r);
        CopyTextN(r.name, s.name, 25);
        CopyTextN(r.ident, s.ident, 4);
        r.latitude = s.latitude;
        r.longitude = s.longitude;
        r.kind = s.kind;
        // Hundredths are kept in an integer: 110.5 MHz becomes 11050 and 362.5 kHz becomes 36250,
        // so the unit still depends on the kind.
        r.frequency = static_cast<std::int32_t>(s.frequency * 100.0);
        // The first navaid stored by a new instance gets 100, the second 98, and the thirteenth
        // 100 again. The value follows the sorted position, so adding a navaid to a file shifts
        // the values of those south of it.
        r.rangeValue = kRangeCycle[m_rangePosition];
        m_rangePosition = (m_rangePosition + 1) % 12;
        r.index = g_navaids.count;
        s.moved = true;
        ++g_navaids.count;
    }
    for (int& b : g_navaids.bandStart)
        b = 0;
    // The last write wins, so bandStart[k + 1] is the index of the last navaid north of limit k,
    // or 0 when there is none. With latitudes 52, 51, 40, bandStart[1] is 1 and bandStart[2] is 2.
    for (int i = 0; i < g_navaids.count; ++i)
        for (int k = 0; k < kBandCount - 1; ++k)
            if (g_navaids.slots[i].latitude > kBandLimits[k])
                g_navaids.bandStart[k + 1] = i;
    g_navaids.bandStart[0] = 0;
    // This is set even when no line was valid, so two readable but empty files are not read again.
    g_navaids.loaded = true;
}

bool CNavAidManager::GetNavAid(int index, NavAidRecord* out) const
{
    if (index < 0 || index >= g_navaids.count || !out)
        return false;
    *out = g_navaids.slots[index];
    // The limits apply to the caller's copy; the table keeps its value. The values of kRangeCycle
    // lie between 87 and 135 and pass unchanged.
    if (out->rangeValue < 60)
        out->rangeValue = 60;
    if (out->rangeValue > 500)
        out->rangeValue = 500;
    return true;
}

// The first four characters of both, the wanted text padded with zero bytes, so that a
// three-letter text matches three-letter idents only.
bool CNavAidManager::IdentMatches(const char* stored, const char* wanted)
{
    // Four bytes without a terminator are enough, since the comparison stops at four. Wanted "ABC"
    // does not match stored "ABCD", because the zero byte meets the "D".
    char padded[4] = {};
    for (int i = 0; i < 4 && wanted[i]; ++i)
        padded[i] = wanted[i];
    return std::strncmp(stored, padded, 4) == 0;
}

bool CNavAidManager::FindNavAids(const char* ident, int* indices, int maximum) const
{
    if (!indices)
        return false;
    // Unused places hold -1, also when the ident is refused, so a caller can stop at the first -1.
    for (int i = 0; i < maximum; ++i)
        indices[i] = -1;
    // Five characters are let through, but only four are compared: "ABCDE" finds the navaids with
    // ident "ABCD".
    if (!ident || !ident[0] || std::strlen(ident) > 5)
        return false;
    int n = 0;
    for (int i = 0; i < g_navaids.count && n < maximum; ++i)
        if (IdentMatches(g_navaids.slots[i].ident, ident))
            indices[n++] = i;
    return n > 0;
}

// Tells whether the ident exists and stops at the first match; it gives no number.
bool CNavAidManager::CountNavAids(const char* ident) const
{
    if (!ident || !ident[0] || std::strlen(ident) > 5)
        return false;
    for (int i = 0; i < g_navaids.count; ++i)
        if (IdentMatches(g_navaids.slots[i].ident, ident))
            return true;
    return false;
}

bool CNavAidManager::IsInBox(const NavAidBox& box, int index, int kind, NavAidRecord* out) const
{
    if (index < 0 || index >= g_navaids.count)
        return false;
    const NavAidRecord& r = g_navaids.slots[index];
    if (r.kind != kind || !(r.latitude > box.south && r.latitude < box.north && r.longitude > box.west &&
                            r.longitude < box.east))
        return false;
    // GetNavAid does the copy, so the range limits apply here too. It returns false for a null
    // out, and the second test turns that into true for callers that only want the check.
    return GetNavAid(index, out) || !out;
}

bool CNavAidManager::GetVorIfInBox(const NavAidBox& box, int index, NavAidRecord* out) const
{
    return IsInBox(box, index, kVor, out);
}

bool CNavAidManager::GetNdbIfInBox(const NavAidBox& box, int index, NavAidRecord* out) const
{
    return IsInBox(box, index, kNdb, out);
}

int CNavAidManager::GetBandStart(double latitude) const
{
    if (!g_navaids.loaded)
        return 0;
    // The first limit below the latitude decides: 20 fails against 50 and 30, passes 10 at k = 2,
    // and gives bandStart[2]. GetBandEnd must use the same test, or the two ends would belong to
    // different bands.
    for (int k = 0; k < kBandCount - 1; ++k)
        if (latitude > kBandLimits[k])
            return g_navaids.bandStart[k];
    return g_navaids.bandStart[kBandCount - 1];
}

int CNavAidManager::GetBandEnd(double latitude) const
{
    if (!g_navaids.loaded)
        return 0;
    for (int k = 0; k < kBandCount - 1; ++k)
        if (latitude > kBandLimits[k])
            return g_navaids.bandStart[k + 1];
    // The southernmost band has no following start, so its end is the count.
    return g_navaids.count;
}

const char* CNavAidManager::GetAiracCycle() const
{
    // This fixed text is returned until a cycle line has been found, so the result is never null.
    return g_navaids.airacFound ? g_navaids.airac : "0010";
}
