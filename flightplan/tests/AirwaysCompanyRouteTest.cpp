// A shipped company route read by CFltPlanAccess, its airway stretches looked
// up in the shipped airways file.

#include "core/SettingsFileClass.h"
#include "flightplan/CFltPlanAccess.h"
#include "navdata/AirwaysManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The airways of a shipped company route, looked up in the shipped airways file.
TEST(AirwaysShippedDataTest, find_airway_between_copies_the_stretch_of_a_company_route_both_ways)
{
    const std::string airways = std::string(ZZ_DATA_DIR) + "/NavData/pssawy.dat";
    SettingsFileClass file(std::string(ZZ_DATA_DIR) + "/CoRoutes/EGLL_EDDF_001.Flp",
                           SettingsFileClass::kRead);
    CFltPlanAccess route;
    ASSERT_GT(route.ReadFlightPlanFromFile(file), 0);

    // The legs flown on UL607, from the point where the route joins it.
    std::vector<FltPlanEntry> stretch;
    for (int i = 0; i < route.GetNumberOfEntries(); ++i) {
        FltPlanEntry entry{};
        ASSERT_TRUE(route.GetFlightPlanWayPoint(i, &entry));
        if (std::strcmp(entry.airway, "UL607") != 0)
            continue;
        if (stretch.empty()) {
            ASSERT_GT(i, 0);
            FltPlanEntry joining{};
            ASSERT_TRUE(route.GetFlightPlanWayPoint(i - 1, &joining));
            stretch.push_back(joining);
        }
        stretch.push_back(entry);
    }
    ASSERT_GE(stretch.size(), 4u);

    AirwaysManager manager;
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "backwards" : "forwards");
        std::vector<FltPlanEntry> expected = stretch;
        if (reverse)
            expected.assign(stretch.rbegin(), stretch.rend());
        ASSERT_TRUE(manager.FindAirwayBetween(
            {airways.c_str(), "UL607", expected.front().name, expected.back().name}))
            << manager.GetErrorText();
        EXPECT_STREQ(manager.GetAirwayName(), "UL607");
        AirwayTable segment{};
        ASSERT_EQ(manager.GetAirwaySegment(&segment, true), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_STREQ(segment.points[i].ident, expected[i].name);
            EXPECT_NEAR(segment.points[i].latitude, expected[i].latitude, 1e-6) << expected[i].name;
            EXPECT_NEAR(segment.points[i].longitude, expected[i].longitude, 1e-6) << expected[i].name;
        }
    }
}

} // namespace
