// The configuration-control listing of a real start-up, in a process of its own so that no
// earlier registration in the test process hides a class.
#include "app/tests/TrainerPlace.h"
#include "core/tests/HelperProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(ConfigurationListing, a_real_start_up_lists_the_atmosphere_with_the_models)
{
    TrainerPlace place{"zz-listing"};
    place.WriteConfiguration();
    {
        HelperProcess helper(std::string(ZZ_TEST_HELPERS) + "/TrainerStartUp_helper",
                             {std::string(ZZ_DATA_DIR) + "/resources/Zidoziz"});
        ASSERT_TRUE(helper.Started());
        ASSERT_EQ(helper.Wait(), 0);
    }
    std::ifstream in(place.folder / "Logs" / "KW-P-0014.txt");
    ASSERT_TRUE(in);
    std::string line, atmosphere;
    int atmosphereLines = 0;
    bool realTime = false, fmc = false;
    while (std::getline(in, line)) {
        if (line.find(" CAtmosphere.cpp") != std::string::npos ||
            line.find(" CAtmosphere.h") != std::string::npos) {
            ++atmosphereLines;
            atmosphere += line + "\n";
        }
        realTime = realTime || line.find("RealTimeAtmosphere.cpp") != std::string::npos;
        fmc = fmc || line.find("CDualFmc.cpp") != std::string::npos;
    }
    // Each file once, though both the real-time atmosphere and the FMC register it.
    EXPECT_EQ(atmosphereLines, 2) << atmosphere;
    EXPECT_NE(atmosphere.find("ZZ-CORE-003"), std::string::npos) << atmosphere;
    EXPECT_NE(atmosphere.find("1.1"), std::string::npos) << atmosphere;
    EXPECT_TRUE(realTime);
    EXPECT_TRUE(fmc);
}

} // namespace
