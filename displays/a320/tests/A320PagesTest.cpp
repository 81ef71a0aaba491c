// What the A320 pages of this library share: each registers its revision strings in its order,
// draws over bad page data without a fault, and allocates nothing in a frame.
#include "A320PageFixture.h"

#include "testsupport/AllocationCounter.h"
#include "core/RevisionRegistry.h"
#include "core/record/SdA320BleedPageData.h"
#include "core/record/SdA320EnginePageData.h"
#include "core/record/SdA320FuelPageData.h"
#include "core/record/SdA320HydPageData.h"
#include "core/record/SdElecPageData.h"
#include "displays/ecam/tests/RevisionListing.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

namespace a320test {
namespace {

// The number of lines that hold the text.
int LinesWith(const std::string& listing, const char* text)
{
    int n = 0;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        n += line.find(text) != std::string::npos;
    }
    return n;
}

TEST(A320PageRevisions, EachPageListsItsFilesInItsOrder)
{
    const std::string hyd = RevisionListingOf<Hyd>("hyd");
    EXPECT_TRUE(InOrder(hyd, {"KW-P-0023-01-1002", "Hyd.h", "1.1", "KW-P-0023-1000", "Hyd.cpp", "1.1",
                              "KW-P-0023-1000", "Init.cpp", "1.1", "KW-P-0023-1000", "Update.cpp", "1.1"}));
    EXPECT_EQ(LinesWith(hyd, "KW-P-0023"), 4);

    const std::string fuel = RevisionListingOf<Fuel>("fuel");
    EXPECT_TRUE(InOrder(fuel, {"KW-P-0023-01-1002", "Fuel.h", "1.1", "KW-P-0023-1000", "Fuel.cpp", "1.1",
                               "KW-P-0023-1000", "Init.cpp", "1.1", "KW-P-0023-1000", "Update.cpp", "1.1"}));
    EXPECT_EQ(LinesWith(fuel, "KW-P-0023"), 4);

    const std::string bleed = RevisionListingOf<A320_SdBleed>("bleed");
    EXPECT_TRUE(InOrder(bleed, {"KW-P-0023-01-1002", "A320_SdBleed.h", "1.1"}));
    EXPECT_EQ(LinesWith(bleed, "KW-P-0023"), 1);

    const std::string engine = RevisionListingOf<CA320SdEng>("engine");
    EXPECT_TRUE(
        InOrder(engine, {"KW-P-0023-1000", "CA320SdEng.cpp", "1.1", "A320_SdEng.h", "1.1", "KW-P-0023-1000",
                         "Init.cpp", "1.1", "KW-P-0023-1000", "Update.cpp", "1.2"}));
    EXPECT_EQ(LinesWith(engine, "KW-P-0023"), 4);

    // The ELEC page: its three files, then the title, BAT 1, a line, DC 1 and TR 1 items.
    const std::string elec = RevisionListingOf<Elex>("elec");
    EXPECT_TRUE(
        InOrder(elec, {"KW-P-0023-01-1002", "Elex.cpp", "1.1", "ElexDcInit.cpp", "1.1", "ElexDcUpdate.cpp",
                       "1.1", "SdTitle", "SdBattery", "SystemLine", "ElexBus", "SdBattery"}));
    EXPECT_EQ(elec.find("ElexDc.h"), std::string::npos);
    EXPECT_EQ(elec.find("Generator"), std::string::npos);
}

class A320Pages : public A320PageFixture
{
};

constexpr int kCodes[] = {21, 22, 23, 29, 30};
constexpr std::size_t kSizes[] = {sizeof(SdElecPageData), sizeof(SdA320FuelPageData),
                                  sizeof(SdA320HydPageData), sizeof(SdA320BleedPageData),
                                  sizeof(SdA320EnginePageData)};

TEST_F(A320Pages, BadDataDrawsWithoutFault)
{
    // NaN, huge and lowest values, codes out of range and flags of any value: the pages draw by
    // their rules, without an undefined conversion (the sanitizers would stop the run).
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        for (std::uint8_t byte : kBadBytes) {
            std::memset(PageBytes(), byte, kSizes[i]);
            Show(kCodes[i]);
            Frame();
            EXPECT_GT(CountNotBlack(), 0) << kCodes[i] << " " << int{byte};
        }
        std::memset(PageBytes(), 0, kSizes[i]);
        // Infinities and -0 in every float of the page.
        for (float value :
             {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), -0.0f}) {
            for (std::size_t at = 0; at + sizeof value <= kSizes[i]; at += 4) {
                std::memcpy(PageBytes() + at, &value, sizeof value);
            }
            Frame();
        }
    }
}

TEST_F(A320Pages, AFrameAllocatesNothing)
{
    for (int code : kCodes) {
        std::memset(PageBytes(), 0x01, 64);
        Show(code);
        AllocationCounter::Start();
        Frame();
        EXPECT_EQ(AllocationCounter::Stop(), 0) << code;
    }
}

TEST_F(A320Pages, TheSamePageDrawsTheSameTwice)
{
    for (int code : kCodes) {
        std::memset(PageBytes(), 0x01, 64);
        Show(code);
        ExpectedPicture first;
        ASSERT_TRUE(first.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0));
        Frame();
        EXPECT_EQ(CountDifferences(dc, first.dc, kSize, kSize), 0) << code;
    }
}

} // namespace
} // namespace a320test
