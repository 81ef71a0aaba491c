// The system display run over frames as the display management runs it:
// "PLEASE WAIT" once after each page change, the no-data diagonal, black
// without power, no page for a code outside 6 to 31; every page of this
// library over bad page data without a fault; and frames that allocate
// nothing.
#include "SdUnitFixture.h"

#include "testsupport/AllocationCounter.h"

#include <cstring>
#include <limits>
#include <memory>

namespace {

using ecamtest::SdUnitFixture;
namespace colour = DisplayColour;

// The codes of this library's pages that are built.
constexpr int kPageCodes[] = {6, 12, 13, 19, 20};

class SdUnitFrames : public SdUnitFixture
{
protected:
    // The unit title's "PLEASE WAIT", green at 35 % across and 45 % down.
    bool ShowsPleaseWait()
    {
        return ShowsText(sd->GetTitle().GetFirstLinePoint(), "PLEASE WAIT", colour::Green, 266);
    }
    // Pixels above the strip that are not black.
    int PageArea() const { return kSize * Percent(88) - Count(colour::Black, {0, 0, kSize, Percent(88)}); }
    void Fill(std::uint8_t byte)
    {
        std::memset(block->pageData, byte, sizeof block->pageData);
        std::memset(block->statusLevel, byte, sizeof block->statusLevel);
    }
    void FillFloats(float value)
    {
        for (std::size_t i = 0; i + sizeof value <= sizeof block->pageData; i += sizeof value) {
            std::memcpy(block->pageData + i, &value, sizeof value);
        }
        for (std::int32_t& level : block->statusLevel) {
            std::memcpy(&level, &value, sizeof value);
        }
    }
};

TEST_F(SdUnitFrames, a_scripted_run_over_page_changes_power_and_data)
{
    block->statusLevel[1] = 1; // STATUS shows " NORMAL "
    for (int code : kPageCodes) {
        block->pageCode = code;
        Frame();
        EXPECT_TRUE(ShowsPleaseWait()) << code;
        Frame();
        EXPECT_FALSE(ShowsPleaseWait()) << code;
        EXPECT_GT(PageArea(), 0) << code;
    }
    // The same code again: no second "PLEASE WAIT".
    Frame();
    EXPECT_FALSE(ShowsPleaseWait());

    block->sourceAvailable = 0;
    Frame();
    const int middle = kSize / 2;
    EXPECT_GT(Count(colour::Green, {middle - 2, middle - 2, middle + 3, middle + 3}), 0);
    EXPECT_LT(Count(colour::Green, {0, 0, kSize, kSize}), 2 * kSize);
    block->sourceAvailable = 1;

    block->powerBits = static_cast<std::uint8_t>(~kPowerBit);
    Frame();
    EXPECT_EQ(CountNotBlack(), 0);
    block->powerBits = kPowerBit;

    for (int code : {5, 32, -1, 1000}) {
        block->pageCode = code;
        Frame();
        Frame();
        EXPECT_EQ(PageArea(), 0) << code; // the strip alone
        EXPECT_GT(CountNotBlack(), 0) << code;
    }
}

TEST_F(SdUnitFrames, the_pages_write_nothing_into_the_record)
{
    block->statusLevel[1] = 1;
    block->enginePage.startView[1] = 1;
    auto before = std::make_unique<GenericSimSharedMemory>();
    for (int code : kPageCodes) {
        block->pageCode = code;
        std::memcpy(before.get(), record.get(), sizeof(GenericSimSharedMemory));
        Frame();
        Frame();
        EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof(GenericSimSharedMemory)), 0) << code;
    }
}

TEST_F(SdUnitFrames, every_page_draws_bad_data_without_a_fault)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::uint8_t bytes[] = {0x00, 0xFF, 0x7F, 0x80, 0x41};
    const float floats[] = {nan, inf, -inf, 3.0e38f, -3.0e38f, 2.5e9f, -2.5e9f};
    for (int code : kPageCodes) {
        block->pageCode = code;
        for (std::uint8_t b : bytes) {
            Fill(b);
            Frame();
            Frame();
        }
        for (float f : floats) {
            FillFloats(f);
            Frame();
            Frame();
        }
    }
    SUCCEED();
}

TEST_F(SdUnitFrames, a_frame_of_every_page_allocates_nothing)
{
    block->statusLevel[0] = 19;
    block->statusLevel[1] = 13;
    block->statusLevel[2] = 6;
    block->statusPage.entries[0].id = 1;
    std::strncpy(block->statusPage.entries[0].name, "HYD G SYS", SdStatusEntry::kNameSize);
    std::strncpy(block->cbPage.entries[0].text, "HYD ... G PUMP", sizeof block->cbPage.entries[0].text);
    block->enginePage.startView[0] = 1;
    for (int code : kPageCodes) {
        block->pageCode = code;
        Frame();
        Frame();
        AllocationCounter::Start();
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        EXPECT_EQ(AllocationCounter::Stop(), 0) << code;
    }
}

} // namespace
