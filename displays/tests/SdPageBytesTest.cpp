// Each SD page writes only the fields it names: the bytes between them keep what an earlier page
// left in the shared page data.
#include "displays/tests/SdPageFixture.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

using namespace sdpages;

constexpr std::uint8_t kLeftOver = 0x5A;

class SdPageBytes : public SdPage
{
protected:
    // Runs the page over page data full of left-over bytes and returns the offsets it changed.
    std::vector<std::size_t> Changed(void (DisplaySystem::*page)())
    {
        std::memset(sd().pageData, kLeftOver, sizeof(sd().pageData));
        (displays.get()->*page)();
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < sizeof(sd().pageData); ++i) {
            if (sd().pageData[i] != kLeftOver)
                changed.push_back(i);
        }
        return changed;
    }
    static bool Contains(const std::vector<std::size_t>& offsets, std::size_t offset)
    {
        for (std::size_t o : offsets) {
            if (o == offset)
                return true;
        }
        return false;
    }
};

TEST_F(SdPageBytes, pages_leave_the_bytes_they_do_not_name)
{
    struct Case
    {
        const char* name;
        void (DisplaySystem::*page)();
        std::size_t size; // the page's extent
        std::vector<std::size_t> untouched;
    };
    std::vector<std::size_t> wheelGaps;
    for (std::size_t w = 0; w < 10; ++w) {
        wheelGaps.push_back(20 * w + 16);
        wheelGaps.push_back(20 * w + 19);
    }
    std::vector<std::size_t> surfaceStatus;
    for (std::size_t s = 0; s < 8; ++s) {
        for (std::size_t b = 8; b < 16; ++b)
            surfaceStatus.push_back(16 * s + b);
    }
    // Oil pressure and temperature of both engines on the CRUISE page.
    std::vector<std::size_t> cruiseGaps = {1, 2, 3, 141, 142, 143, 174, 175};
    for (std::size_t e = 0; e < 2; ++e) {
        for (std::size_t b = 8; b < 24; ++b)
            cruiseGaps.push_back(20 + 24 * e + b);
    }
    const Case cases[] = {
        {"CAB PRESS", &DisplaySystem::SdCabPressPage, sizeof(SdCabPressPageData), {28, 30, 31}},
        {"COND", &DisplaySystem::SdCondPage, sizeof(SdCondPageData), {25, 26, 27, 136, 137, 138}},
        {"DOOR/OXY", &DisplaySystem::SdDoorPage, sizeof(SdDoorPageData), {}},
        {"WHEEL", &DisplaySystem::SdWheelPage, sizeof(SdWheelPageData), wheelGaps},
        {"F/CTL", &DisplaySystem::SdFctlPage, sizeof(SdFctlPageData), surfaceStatus},
        {"CRUISE", &DisplaySystem::SdCruisePage, sizeof(SdCruisePageData), cruiseGaps},
    };
    for (const Case& c : cases) {
        const std::vector<std::size_t> changed = Changed(c.page);
        for (std::size_t offset : changed)
            EXPECT_LT(offset, c.size) << c.name << " wrote beyond its record at " << offset;
        for (std::size_t offset : c.untouched)
            EXPECT_FALSE(Contains(changed, offset)) << c.name << " wrote its gap at " << offset;
    }
}

} // namespace
