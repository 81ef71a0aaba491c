#pragma once
// The one door through which the flight plan and the MCDU look up a named waypoint: the
// navaids (database index below 20000) and the fixes (20000 + fix index) in one index
// space. Idents of up to three characters are navaids, longer ones fixes.

#include "core/KW_ErrorReport.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"

class WayPointManager : public KW_ErrorReport
{
public:
    static constexpr int kFixIndexBase = 20000;
    static constexpr int kFixKind = 20;

    WayPointManager();

    bool ReadFixDataBase(const char* path);
    bool ReadNavDataBase(const char* folder);
    const char* GetAiracCycle() const;
    bool GetRecord(int index, NavAidRecord* out) const;
    int GetRecordKind(int index) const;
    bool FindWayPoints(const char* ident, int* indices, int maximum) const;
    int FindWayPointsAll(const char* ident, int* indices, int maximum) const;
    bool FindFirstWayPoint(const char* ident);
    // GetRecord that also gives the record's kind (kFixKind for a fix); the kind is -1
    // when nothing was read.
    bool GetRecordWithKind(int index, NavAidRecord* out, int* kind) const;

    CNavAidManager& GetNavAids() { return m_navAids; }
    CFixManager& GetFixes() { return m_fixes; }

    static void RegisterVersion();

private:
    CNavAidManager m_navAids;
    CFixManager m_fixes;
};
