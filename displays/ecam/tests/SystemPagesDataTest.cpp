// The ELEC AC, ELEC DC, FUEL, BLEED and HYD pages over bad page data, and the revision lines each
// page registers.
#include "PageUnitFixture.h"

#include "testsupport/AllocationCounter.h"
#include "core/RevisionRegistry.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

using namespace pageunit;

constexpr int kCodes[] = {7, 9, 10, 11, 18};

class SystemPagesData : public PageUnit
{
protected:
    // Every 32-bit word of the page data set to one float's bytes.
    void FillFloats(float value)
    {
        std::uint8_t* bytes = block->pageData;
        // The bound i + 4 <= size leaves out an incomplete word at the end, so the copy cannot run
        // past the page data. memcpy is used because the bytes need not be aligned for a float.
        for (std::size_t i = 0; i + 4 <= SdOutputBlock::kPageDataSize; i += 4) {
            std::memcpy(bytes + i, &value, 4);
        }
    }
};

TEST_F(SystemPagesData, every_page_draws_bad_data_by_its_rules_twice_alike)
{
    struct Fill
    {
        const char* name;
        // A value from 0 up selects the byte fill, and the float beside it is then ignored.
        int byte; // -1: the float below
        float value;
    };
    // The byte fills are bad in more than one reading: four 0xFF bytes are a NaN as a float and -1
    // as an int. 2147483904 is 2^31 + 256, the first float above 2^31, so converting it to a
    // 32-bit int without a range check is undefined. 1.0e-40 lies below the smallest normal float.
    const Fill fills[] = {
        {"0xFF bytes", 0xFF, 0.0f},
        {"0x7F bytes", 0x7F, 0.0f},
        {"0x80 bytes", 0x80, 0.0f},
        {"NaN", -1, std::numeric_limits<float>::quiet_NaN()},
        {"infinity", -1, std::numeric_limits<float>::infinity()},
        {"minus infinity", -1, -std::numeric_limits<float>::infinity()},
        {"huge", -1, 3.0e38f},
        {"minus huge", -1, -3.0e38f},
        {"just beyond int", -1, 2147483904.0f},
        {"denormal", -1, 1.0e-40f},
    };
    for (int code : kCodes) {
        for (const Fill& f : fills) {
            if (f.byte >= 0) {
                std::memset(block->pageData, f.byte, SdOutputBlock::kPageDataSize);
            } else {
                FillFloats(f.value);
            }
            Show(code);
            const std::vector<gdi::ColorRef> first = Snapshot();
            Frame();
            // The record is unchanged between the two frames, so any differing pixel means the
            // drawing depends on something other than its data, such as an uninitialised value or
            // state kept from the last frame.
            EXPECT_EQ(DifferencesFrom(first), 0) << "code " << code << ", " << f.name;
            // A page that gave up and left the screen black would also be twice alike; the lit
            // title rules that out.
            EXPECT_GT(CountNotBlackIn({0, 0, kSize, 30}), 0) << "the title, code " << code << ", " << f.name;
        }
    }
}

TEST_F(SystemPagesData, a_pseudo_random_block_draws_without_a_fault)
{
    // The fixed start value makes every run draw the same blocks, so a fault can be repeated. The
    // state is carried on across rounds and codes, giving 100 successive blocks.
    std::uint32_t state = 12345u;
    for (int code : kCodes) {
        for (int round = 0; round < 20; ++round) {
            for (std::uint8_t& b : block->pageData) {
                state = state * 1664525u + 1013904223u;
                // The product wraps modulo 2^32, which is defined for unsigned values. The top
                // byte is taken because the low bits of such a generator repeat after short
                // periods. The first state is 87628868, which gives the byte 5.
                b = static_cast<std::uint8_t>(state >> 24);
            }
            Show(code);
        }
    }
    // There is nothing to compare: the test passes by getting here without a crash.
    SUCCEED();
}

// RegisterRevisions() takes no target and writes to the report that is open, so opening,
// registering and closing must keep this order. The report is closed before it is read, so that
// buffered lines are in the file, and the file is removed afterwards.
std::string ListingOf(SdPage& page)
{
    // One file per process: test runs in parallel each write their own.
    const std::string path =
        ::testing::TempDir() + "ecam_page_revisions_" + std::to_string(::getpid()) + ".txt";
    OpenConfigurationReport(path.c_str());
    page.RegisterRevisions();
    CloseConfigurationReport();
    std::ifstream in(path);
    std::stringstream listing;
    listing << in.rdbuf();
    in.close();
    std::remove(path.c_str());
    return listing.str();
}

TEST(SystemPageRevisions, each_page_registers_its_files_in_order_and_not_its_header)
{
    struct Case
    {
        SdPageId id;
        const char* component;
        std::vector<const char*> files; // with their revisions, in order
        // Must not occur anywhere in the listing.
        const char* header;
    };
    const Case cases[] = {
        {SdPageId::ElecAc,
         "KW-P-0001-03-1002",
         {"ElexAc.cpp", "ElexAcInit.cpp", "ElexAcUpdate.cpp"},
         "ElexAc.h"},
        {SdPageId::ElecDc,
         "KW-P-0001-03-1002",
         {"ElexDc.cpp", "ElexDcInit.cpp", "ElexDcUpdate.cpp"},
         "ElexDc.h"},
        {SdPageId::Fuel,
         "KW-P-0001-03-1524",
         {"DisplayFuel.cpp", "DisplayFuelInit.cpp", "DisplayFuelUpdate.cpp"},
         "DisplayFuel.h"},
        {SdPageId::Bleed,
         "KW-P-0001-03-1526",
         {"DisplayBleed.cpp", "DisplayBleedInit.cpp", "DisplayBleedUpdate.cpp"},
         "DisplayBleed.h"},
        {SdPageId::Hydraulics,
         "KW-P-0001-03-1002",
         {"DisplayHydraulics.cpp", "DisplayHydraulicsInit.cpp", "DisplayHydraulicsUpdate.cpp"},
         "DisplayHydraulics.h"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SdPage> page = MakePage(c.id);
        const std::string listing = ListingOf(*page);
        std::size_t at = 0;
        for (const char* file : c.files) {
            const std::size_t found = listing.find(file, at);
            ASSERT_NE(found, std::string::npos) << file << "\n" << listing;
            // The next search starts behind this hit, so a file listed too early is not found and
            // the order is checked along with the presence. "DisplayFuel.cpp" cannot match
            // "DisplayFuelInit.cpp", because the extension is part of the name.
            at = found + 1;
        }
        EXPECT_NE(listing.find(c.component), std::string::npos) << listing;
        EXPECT_EQ(listing.find(c.header), std::string::npos) << listing;
    }
    EXPECT_STREQ(ElexAc::GetHeaderRevision(), "%Z% KW-P-0001-02 KW-P-0001-02-1002 ElexAc.h $Revision: 1.1 $");
    EXPECT_STREQ(ElexDc::GetSourceRevision(),
                 "%Z% KW-P-0001-03 KW-P-0001-03-1002 ElexDc.cpp $Revision: 1.1 $");
}

TEST(SystemPageRevisions, each_page_file_carries_its_own_revision)
{
    const std::string fuel = ListingOf(*MakePage(SdPageId::Fuel));
    const std::string bleed = ListingOf(*MakePage(SdPageId::Bleed));
    const std::string hyd = ListingOf(*MakePage(SdPageId::Hydraulics));
    // Each listing line carries the file and its revision.
    const auto line = [](const std::string& listing, const char* file) {
        const std::size_t at = listing.find(file);
        // A file that is not listed gives an empty string, so the expectation below fails with the
        // listing printed. On a last line without a newline, find() returns npos and substr()
        // stops at the end of the text.
        return at == std::string::npos ? std::string() : listing.substr(at, listing.find('\n', at) - at);
    };
    EXPECT_NE(line(fuel, "DisplayFuel.cpp").find("1.1"), std::string::npos) << fuel;
    EXPECT_NE(line(fuel, "DisplayFuelInit.cpp").find("1.3"), std::string::npos) << fuel;
    EXPECT_NE(line(fuel, "DisplayFuelUpdate.cpp").find("1.3"), std::string::npos) << fuel;
    EXPECT_NE(line(bleed, "DisplayBleedInit.cpp").find("1.2"), std::string::npos) << bleed;
    EXPECT_NE(line(hyd, "DisplayHydraulicsUpdate.cpp").find("1.2"), std::string::npos) << hyd;
    EXPECT_NE(line(hyd, "DisplayHydraulicsInit.cpp").find("1.1"), std::string::npos) << hyd;
}

} // namespace

namespace {

TEST_F(SystemPagesData, a_frame_of_each_page_allocates_nothing)
{
    for (int code : kCodes) {
        std::memset(block->pageData, 1, SdOutputBlock::kPageDataSize);
        // The page change happens before counting starts, so only a steady frame has to do without
        // allocations.
        Show(code);
        AllocationCounter::Start();
        Frame();
        EXPECT_EQ(AllocationCounter::Stop(), 0) << "code " << code;
    }
}

} // namespace

namespace {

TEST(SystemPagesWithoutSurface, pages_placed_without_a_surface_or_record_draw_nothing)
{
    for (SdPageId id :
         {SdPageId::ElecAc, SdPageId::ElecDc, SdPageId::Fuel, SdPageId::Bleed, SdPageId::Hydraulics}) {
        std::unique_ptr<SdPage> page = MakePage(id);
        // Only the scale is set and everything else in DisplayInit keeps its default. Initialise()
        // and Update() must both return with no surface to draw on and no record to read.
        DisplayInit init;
        init.scale = 337.0 / 800.0;
        page->Initialise(init);
        page->Update();
    }
    SUCCEED();
}

} // namespace
