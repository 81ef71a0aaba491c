// The A320 CAB PRESS, COND, CRUISE, DOOR/OXY and WHEEL pages over page data of one
// byte throughout (NaN, huge, tiny and odd values and codes, texts without
// terminators) draw their titles without a fault, and a frame of each
// allocates nothing.
#include "A320PageUnit.h"

namespace {

using namespace a320test;

constexpr int kCodes[] = {24, 25, 26, 28, 31};

class A320PagesFrameTest : public A320PageUnit
{
};

TEST_F(A320PagesFrameTest, bad_page_data_draws_without_fault)
{
    const gdi::Rect titleRow = {0, 0, kSize, Percent(6.0)};
    for (int code : kCodes) {
        for (std::uint8_t byte : kBadBytes) {
            std::memset(block->pageData, byte, sizeof block->pageData);
            Show(code);
            Redraw();
            EXPECT_GT(Count(colour::White, titleRow), 0) << code << " " << int(byte);
            block->pageCode = 0;
            Frame();
        }
    }
}

TEST_F(A320PagesFrameTest, a_frame_allocates_nothing)
{
    for (int code : kCodes) {
        std::memset(block->pageData, 0, sizeof block->pageData);
        Show(code);
        AllocationCounter::Start();
        Frame();
        EXPECT_EQ(AllocationCounter::Stop(), 0) << code;
    }
}

} // namespace
