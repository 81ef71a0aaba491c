#include "testsupport/HelperProcess.h"
#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// Each maths class lists its files once, at its first construction, in the
// order the classes are built; the Lfi lines come before the Table lines.
TEST(MathsRevisions, each_class_lists_its_files_once_in_construction_order)
{
    ScratchFolder scratch;
    const std::string listing = scratch.Path("KW-P-0014.txt");
    {
        HelperProcess helper(std::string(ZZ_TEST_HELPERS) + "/MathsRevision_helper", {listing});
        ASSERT_TRUE(helper.Started());
        ASSERT_EQ(helper.Wait(), 0);
    }
    std::ifstream in(listing);
    ASSERT_TRUE(in);
    std::vector<std::string> components;
    std::string line;
    while (std::getline(in, line)) {
        // Lfi keeps its own number; the other maths classes have numbers of the core library.
        auto pos = line.find("KW-P-0001-02-71");
        if (pos == std::string::npos) {
            pos = line.find("ZZ-CORE-");
        }
        if (pos == std::string::npos) {
            continue;
        }
        // The component column follows the part number: " ... | <part> |<component> | <version> | ".
        const auto bar = line.find('|', pos);
        const auto next = line.find('|', bar + 1);
        std::string component = line.substr(bar + 1, next - bar - 1);
        component.erase(0, component.find_first_not_of(' '));
        component.erase(component.find_last_not_of(' ') + 1);
        components.push_back(component);
    }
    const std::vector<std::string> expected = {
        "Lfi.cpp",
        "Lfi.h",
        "Table.cpp",
        "Table.h",
        "Angle.cpp",
        "Angle.h",
        "EngineeringFilter.cpp",
        "EngineeringFilter.h",
        "CGas.cpp",
        "CGas.h",
        "CInertia.cpp",
        "CInertia.h",
        "CAtmosphere.cpp",
        "CAtmosphere.h",
        "DirectionalCosines.cpp",
        "DirectionalCosines.h",
        "NavFcns.cpp",
    };
    EXPECT_EQ(components, expected);
}
