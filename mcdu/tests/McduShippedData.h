#pragma once
// The shipped data the page tests read: the process-wide airport database, the
// company routes named in a record, and navaids looked up by ident and kind.
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "navdata/CAirportManager.h"
#include "navdata/WayPointManager.h"

#include <gtest/gtest.h>

#include <string>

namespace mcdu_test {

// The airport database is process-wide: each test loads the shipped one itself.
inline void LoadShippedAirports()
{
    CAirportManager::UnloadForTest();
    CAirportManager airports;
    ASSERT_TRUE(airports.ReadDataBase((std::string(ZZ_DATA_DIR) + "/NavData/PSSAPT.dat").c_str()))
        << airports.GetErrorText();
}

inline void UseShippedCompanyRoutes(GenericSimSharedMemory& record)
{
    BoundedCopy(record.paths.companyRoutes, (std::string(ZZ_DATA_DIR) + "/CoRoutes").c_str(),
                static_cast<int>(sizeof record.paths.companyRoutes));
}

// The database index of the navaid of that ident and kind (any kind when kind < 0), -1 when none.
inline int NavaidIndex(const char* ident, int kind)
{
    WayPointManager database;
    int found[50];
    database.FindWayPoints(ident, found, 50);
    for (int index : found) {
        NavAidRecord r{};
        if (index != -1 && database.GetRecord(index, &r) && (kind < 0 || r.kind == kind))
            return index;
    }
    return -1;
}

} // namespace mcdu_test
