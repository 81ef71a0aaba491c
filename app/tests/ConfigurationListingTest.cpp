// The configuration-control listing of a real start-up, in a process of its own so that no
// earlier registration in the test process hides a class.
#include "app/tests/TrainerPlace.h"
#include "testsupport/HelperProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The component column of each line of the configuration-control listing:
// " <product> | <part> | <component> | <version> | ".
std::vector<std::string> ListedComponents(const std::string& listing)
{
    std::vector<std::string> components;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find('|');
        const auto second = first == std::string::npos ? first : line.find('|', first + 1);
        const auto third = second == std::string::npos ? second : line.find('|', second + 1);
        if (third == std::string::npos) {
            continue;
        }
        std::string name = line.substr(second + 1, third - second - 1);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        components.push_back(name);
    }
    return components;
}

// The listed components that are among the given ones, in the listing's order.
std::vector<std::string> ListedAmong(const std::vector<std::string>& listed,
                                     const std::vector<std::string>& among)
{
    std::vector<std::string> found;
    for (const std::string& name : listed) {
        if (std::find(among.begin(), among.end(), name) != among.end()) {
            found.push_back(name);
        }
    }
    return found;
}

// The listing of a real start-up in a fresh process, whole.
std::string ListingOfAFreshStartUp(const char* name)
{
    TrainerPlace place{name};
    place.WriteConfiguration();
    {
        HelperProcess helper(std::string(ZZ_TEST_HELPERS) + "/TrainerStartUp_helper",
                             {std::string(ZZ_DATA_DIR) + "/resources/Zidoziz"});
        EXPECT_TRUE(helper.Started());
        EXPECT_EQ(helper.Wait(), 0);
    }
    std::ifstream in(place.folder / "Logs" / "KW-P-0014.txt");
    std::stringstream listed;
    listed << in.rdbuf();
    return listed.str();
}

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

TEST(ConfigurationListing, a_real_start_up_lists_the_display_pages_in_their_registration_order)
{
    const std::string listed = ListingOfAFreshStartUp("zz-listing-pages");
    ASSERT_NE(listed.find("Configuration Control"), std::string::npos) << listed;
    // The system display lists its A330-family pages in its registration
    // order with the permanent-data strip after the ninth, then the A320
    // pages' strings one after the other as each page gives them.
    const std::vector<std::string> components = ListedComponents(listed);
    const std::vector<std::string> sdPages = {"ElexAc.cpp",
                                              "ElexDc.cpp",
                                              "DisplayWheels.cpp",
                                              "DisplayHydraulics.cpp",
                                              "DisplayApu.cpp",
                                              "DisplayFuel.cpp",
                                              "DisplayEng.cpp",
                                              "DisplayBleed.cpp",
                                              "DisplayCb.cpp",
                                              "StandardSd.cpp",
                                              "DisplayCond.cpp",
                                              "DisplayStatus.cpp",
                                              "DisplayFltCtls.cpp",
                                              "DisplayDoors.cpp",
                                              "DisplayCabPressure.cpp",
                                              "DisplayCruise.cpp",
                                              "Elex.cpp"};
    EXPECT_EQ(ListedAmong(components, sdPages), sdPages) << listed;
    const std::vector<std::string> a320Pages = {"Fuel.h",         "Fuel.cpp",       "Init.cpp",
                                                "Update.cpp",     "Hyd.h",          "Hyd.cpp",
                                                "Init.cpp",       "Update.cpp",     "Doors.cpp",
                                                "Doors.h",        "Init.cpp",       "Update.cpp",
                                                "CA320SdEng.cpp", "A320_SdEng.h",   "Init.cpp",
                                                "Update.cpp",     "A320_SdBleed.h", "A320_SdWheel.h",
                                                "Update.cpp",     "Init.cpp",       "A320_SdWheels.cpp",
                                                "A320_Crz.cpp",   "A320_Crz.h",     "A320_Crz.cpp",
                                                "Update.cpp",     "Fuel.cpp",       "A320_Cond.h",
                                                "Init.cpp",       "Update.cpp",     "A320_Press.cpp",
                                                "A320_Press.h",   "A320_Crz.cpp",   "Update.cpp"};
    const auto elex = std::find(components.begin(), components.end(), "Elex.cpp");
    EXPECT_NE(std::search(elex, components.end(), a320Pages.begin(), a320Pages.end()), components.end())
        << listed;
    // The A320 engine section is among the E/WD unit's lines and the A320
    // V/S follows each PFD's vertical-speed item; the A320 E/WD items that
    // nothing registers are not listed.
    const std::vector<std::string> a320Items = {"Ewd.cpp",        "A320EngDisplay.cpp", "A320EngDisplay.h",
                                                "A320EngLim.cpp", "A320FuelFlow.cpp",   "A320Fob.cpp",
                                                "A320Flap.cpp",   "A320FuelXfr.cpp",    "A320WingOutline.cpp",
                                                "VsInd.h",        "A320Vs.cpp",         "A320Vs.h"};
    EXPECT_EQ(ListedAmong(components, a320Items),
              (std::vector<std::string>{"Ewd.cpp", "A320EngDisplay.cpp", "A320EngDisplay.h", "VsInd.h",
                                        "A320Vs.cpp", "A320Vs.h", "VsInd.h", "A320Vs.cpp", "A320Vs.h"}))
        << listed;
}

} // namespace
