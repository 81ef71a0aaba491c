/*
 * Joins the navaid and fix tables into one index space and passes each call to the table
 * concerned. Searches choose the table by the length of the ident, reads by the size of the index,
 * so an index returned by FindWayPoints can be given straight to GetRecord. Both tables have to be
 * read before look-ups cover navaids and fixes.
 */
#include "navdata/WayPointManager.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cstring>

namespace {
const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-014 WayPointManager.cpp $Revision: 1.2 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-NAVDATA-014 WayPointManager.h $Revision: 1.2 $";
} // namespace

void WayPointManager::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

WayPointManager::WayPointManager()
{
    RegisterVersion();
}

bool WayPointManager::ReadFixDataBase(const char* path)
{
    if (m_fixes.ReadFixDataBase(path))
        return true;
    // Taken over from the fix table, so a caller finds the reason in this object's own error text.
    CopyErrorText(m_fixes.GetErrorText());
    return false;
}

bool WayPointManager::ReadNavDataBase(const char* folder)
{
    if (m_navAids.ReadDataBase(folder))
        return true;
    CopyErrorText(m_navAids.GetErrorText());
    return false;
}

const char* WayPointManager::GetAiracCycle() const
{
    return m_navAids.GetAiracCycle();
}

bool WayPointManager::GetRecord(int index, NavAidRecord* out) const
{
    if (!out || index < 0)
        return false;
    if (index < kFixIndexBase)
        return m_navAids.GetNavAid(index, out);
    // Index 20005 is fix 5. The fix is read into its own record first, so a failed read leaves the
    // caller's record unchanged.
    FixRecord fix;
    if (!m_fixes.GetFix(index - kFixIndexBase, &fix))
        return false;
    out->latitude = fix.latitude;
    out->longitude = fix.longitude;
    out->kind = kFixKind;
    CopyTextN(out->name, fix.ident, static_cast<int>(sizeof out->name) - 1);
    return true;
}

int WayPointManager::GetRecordKind(int index) const
{
    NavAidRecord scratch{};
    int kind = -1;
    GetRecordWithKind(index, &scratch, &kind);
    return kind;
}

bool WayPointManager::FindWayPoints(const char* ident, int* indices, int maximum) const
{
    if (!ident || !indices)
        return false;
    if (std::strlen(ident) < 4)
        return m_navAids.FindNavAids(ident, indices, maximum);
    bool found = m_fixes.FindFixes(ident, indices, maximum);
    // An entry of -1 means no fix and has to stay so: shifted, it would become 19999, an index in
    // the navaid range. Fix 7 becomes 20007.
    for (int i = 0; i < maximum; ++i)
        if (indices[i] != -1)
            indices[i] += kFixIndexBase;
    return found;
}

int WayPointManager::FindWayPointsAll(const char* ident, int* indices, int maximum) const
{
    FindWayPoints(ident, indices, maximum);
    return maximum;
}

bool WayPointManager::FindFirstWayPoint(const char* ident)
{
    if (!ident)
        return false;
    // The same split as in FindWayPoints; the two have to change together.
    if (std::strlen(ident) > 3)
        return m_fixes.FindFixContaining(ident);
    return m_navAids.CountNavAids(ident);
}

bool WayPointManager::GetRecordWithKind(int index, NavAidRecord* out, int* kind) const
{
    const bool read = GetRecord(index, out);
    // The caller's record is looked at only after a successful read, which also covers a null one,
    // since GetRecord refuses it.
    if (kind)
        *kind = read ? out->kind : -1;
    return read;
}
