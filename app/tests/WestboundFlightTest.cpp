// The westbound company route EGLL-KJFK in the running trainer, restored from a scenario file:
// the F-PLN's destination line after the load.
#include "app/tests/TrainerFlightFixture.h"

#include <regex>
#include <string>

namespace {

class WestboundFlight : public TrainerFlight
{
};

TEST_F(WestboundFlight, the_restored_scenario_shows_the_destination_line_on_the_fpln)
{
    ASSERT_NO_FATAL_FAILURE(PredictCompanyRouteOnGround());
    PressMcdu(Mcdu().GetPageKey(1));
    PressMcdu(Mcdu().GetPageKey(5));
    EXPECT_EQ(McduLabel(6), "DEST    TIME  DIST  EFOB") << McduDump();
    // Ident, time, a distance of four digits and the fuel in its own four columns.
    const std::string line = McduLine(6);
    std::printf("[ westbound ] F-PLN line 6 \"%s\"\n", line.c_str());
    EXPECT_TRUE(std::regex_match(
        line, std::regex(R"(KJFK    (\d\d:\d\d|-----) \d{4}NM( {0,2}-?\d+\.\d| {0,3}-?\d+))")))
        << McduDump();
    EXPECT_EQ(line.size(), 24u);
    EXPECT_TRUE(std::regex_match(line.substr(20), std::regex(R"( *-?\d+(\.\d)?)"))) << line;
}

} // namespace
