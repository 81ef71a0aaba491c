// The display manager: its layout table, the scale it hands on and the pairs it draws.
#include "app/DisplayManager.h"
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Application.h"
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One expected rectangle: the layout chosen, the entry looked up in it and the four edges.
struct RectCase
{
    int layout;
    int entry;
    int left, top, right, bottom;
};

// The record is made anew for each test, so blocks and font sizes written by one test do not reach
// another.
class DisplayManagerTest : public ::testing::Test
{
protected:
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
};

TEST_F(DisplayManagerTest, layouts_place_each_display_by_its_own_entry)
{
    // The PFD, ND, E/WD and SD rectangles are all 337 by 337, for example 1027 - 690 and 555 -
    // 218; only the data screen differs, at 210 by 180. In layout 0 the two PFDs share one place,
    // and so do the two NDs.
    const RectCase cases[] = {
        {0, DisplayManager::FirstPfd, 690, 218, 1027, 555},
        {0, DisplayManager::SecondPfd, 690, 218, 1027, 555},
        {0, DisplayManager::FirstNd, 328, 218, 665, 555},
        {0, DisplayManager::SecondNd, 328, 218, 665, 555},
        {0, DisplayManager::DataScreenEntry, 700, 12, 910, 192},
        {1, DisplayManager::SecondNd, 27, 228, 364, 565},
        {1, DisplayManager::SecondPfd, 430, 228, 767, 565},
        {7, DisplayManager::SecondPfd, 418, 228, 755, 565}, // any other index: layout 2
        {2, DisplayManager::SystemDisplayEntry, 1120, 2212, 1457, 2549},
        {2, DisplayManager::EwdEntry, 1120, 1832, 1457, 2169},
    };
    for (const RectCase& c : cases) {
        DisplayManager manager;
        manager.SetLayout(c.layout);
        // Initialise succeeds without a surface, so the table can be checked with nothing to draw
        // on.
        ASSERT_TRUE(manager.Initialise(record.get(), nullptr));
        const DisplayLayoutEntry& e = manager.GetEntry(c.entry);
        // An entry carries its own index, which shows that the lookup returned the right row even
        // where two rows have equal rectangles.
        EXPECT_EQ(e.identifier, c.entry);
        EXPECT_EQ(e.left, c.left) << "layout " << c.layout << " entry " << c.entry;
        EXPECT_EQ(e.top, c.top) << "layout " << c.layout << " entry " << c.entry;
        EXPECT_EQ(e.right, c.right) << "layout " << c.layout << " entry " << c.entry;
        EXPECT_EQ(e.bottom, c.bottom) << "layout " << c.layout << " entry " << c.entry;
    }
    // No layout is chosen here. Entry 7 must still carry its identifier, and entry 6 has a right
    // edge of 0.
    DisplayManager manager;
    manager.Initialise(record.get(), nullptr);
    EXPECT_EQ(manager.GetEntry(6).right, 0);
    EXPECT_EQ(manager.GetEntry(7).identifier, 7);
}

TEST_F(DisplayManagerTest, units_get_their_rectangles_sides_indexes_and_the_scale)
{
    // Declared before the manager so that it outlives it: the PFDs keep a pointer to this surface.
    BaseDisplay surface;
    DisplayManager manager;
    manager.SetLayout(0);
    ASSERT_TRUE(manager.Initialise(record.get(), &surface));
    EXPECT_DOUBLE_EQ(manager.GetScale(), 0.42125);
    // The manager hands its scale on to the surface it is given, so both must report the same
    // value.
    EXPECT_DOUBLE_EQ(surface.GetScale(), 0.42125);
    EXPECT_EQ(manager.GetPfd(0).GetLeft(), 690);
    EXPECT_EQ(manager.GetPfd(1).GetSide(), 1);
    EXPECT_EQ(manager.GetPfd(0).GetDisplayIndex(), 0);
    EXPECT_EQ(manager.GetPfd(1).GetDisplayIndex(), 1);
    // The display indexes run on from the PFDs to the NDs: PFD 0 and 1 have 0 and 1, ND 0 and 1
    // have 2 and 3.
    EXPECT_EQ(manager.GetNd(0).GetDisplayIndex(), 2);
    EXPECT_EQ(manager.GetNd(1).GetDisplayIndex(), 3);
    EXPECT_EQ(manager.GetPfd(0).GetSurface(), &surface);
    // The NDs draw on surfaces of their own and copy them to their places.
    EXPECT_TRUE(manager.GetNd(0).HasOwnSurface());
    EXPECT_NE(manager.GetNd(0).GetSurface(), &surface);
    EXPECT_EQ(manager.GetNd(0).GetPlace().x, 328);
    EXPECT_EQ(manager.GetNd(0).GetPlace().y, 218);
    // The ND's rectangle is measured on its own surface, so its right edge is the width, 665 - 328
    // = 337, and not the 665 of the layout entry. The offset is kept apart, in its place.
    EXPECT_EQ(manager.GetNd(0).GetRight(), 337);
    manager.AttachNdBitmaps(129, 129);
    // The drum bitmap comes first and the tape bitmap second; the two different numbers would
    // reveal a swap. The checks read the second unit of each pair, which shows that one call
    // reaches beyond the first.
    manager.SetPfdAltitudeTapeBitmaps(137, 136);
    EXPECT_EQ(manager.GetNd(1).GetBitmap(), 129);
    EXPECT_EQ(manager.GetPfd(1).GetDrumBitmap(), 137);
    EXPECT_EQ(manager.GetPfd(1).GetTapeBitmap(), 136);
    EXPECT_STREQ(manager.GetErrorText(), "");
}

// The configured font sizes are full-scale sizes: on the main surface the
// PFD, E/WD, SD and status texts come out as large as the ND's texts on its
// own surface of the same scale.
TEST_F(DisplayManagerTest, the_main_surface_draws_the_configured_sizes_at_the_display_scale)
{
    ui::Application::EnsureToolkit();
    // Must be set before Initialise, which makes the fonts from these sizes.
    record->fontSizes = {213, 160, 200, 266, 193, 140, 0};
    // The bitmap is declared before the device context it is selected into, so the context is
    // destroyed first.
    gdi::Bitmap bitmap;
    bitmap.CreateBitmap(8, 8);
    gdi::DeviceContext dc;
    dc.SelectObject(&bitmap);
    BaseDisplay surface;
    surface.SetTarget(&dc, record.get());
    DisplayManager manager;
    manager.SetLayout(0);
    ASSERT_TRUE(manager.Initialise(record.get(), &surface));
    // Borrowed from the ND, which has this surface as its own. It is dereferenced below, hence the
    // assertion that stops the test on null.
    BaseDisplay* nd = manager.GetNd(0).GetSurface();
    ASSERT_NE(nd, nullptr);
    // Measured on pictures of the test's own; the fonts are those made at initialisation.
    gdi::Bitmap ndBitmap;
    ndBitmap.CreateBitmap(8, 8);
    gdi::DeviceContext ndDc;
    ndDc.SelectObject(&ndBitmap);
    surface.SetTarget(&dc, record.get());
    nd->SetTarget(&ndDc, record.get());
    for (const int code : {213, 160, 200, 266, 193, 140, 240}) {
        EXPECT_EQ(surface.GetTextHeight(code, "ABC"), nd->GetTextHeight(code, "ABC")) << "code " << code;
        EXPECT_EQ(surface.GetTextWidth(code, "W"), nd->GetTextWidth(code, "W")) << "code " << code;
    }
    // Equal heights would also be found if neither surface measured anything, so one height must
    // be above zero.
    EXPECT_GT(surface.GetTextHeight(200, "ABC"), 0);
    surface.SelectFont(200);
    // 200 times 0.42125 is 84.25, yet the font is expected at 80 tenths, a whole 8 points: the
    // size is not the plain product.
    EXPECT_EQ(dc.GetCurrentFont()->GetPointSizeTenths(), 80);
}

TEST_F(DisplayManagerTest, the_second_pair_copies_the_captains_nd_block_over_the_first_officers)
{
    DisplayManager manager;
    manager.Initialise(record.get(), nullptr);
    auto* side0 = reinterpret_cast<unsigned char*>(&record->displayOutputs.nd[0]);
    for (std::size_t i = 0; i < sizeof(NdOutputBlock); ++i) {
        // The step of 7 shares no factor with 256, so values repeat only after 256 bytes: 1, 8, 15
        // and so on. A shifted or partial copy would not compare equal.
        side0[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    // The blocks must still differ after the first pair, which ties the copy to the second pair.
    // Both calls accept a null argument here.
    manager.DrawFirstPair(nullptr);
    EXPECT_NE(
        std::memcmp(&record->displayOutputs.nd[0], &record->displayOutputs.nd[1], sizeof(NdOutputBlock)), 0);
    manager.DrawSecondPair(nullptr);
    EXPECT_EQ(
        std::memcmp(&record->displayOutputs.nd[0], &record->displayOutputs.nd[1], sizeof(NdOutputBlock)), 0);
}

} // namespace

namespace {

// Every kind of page and item has a maker from the display library, and each
// maker gives an object for every page or mode the units ask it for.
TEST(DisplayItemRegistration, the_trainer_registers_every_page_and_item_before_its_units_are_built)
{
    // Empties the registry first, so that the makers found below were registered by building the
    // manager and not by an earlier test.
    DisplayItems::Clear();
    const auto manager = std::make_unique<DisplayManager>();
    const DisplayItemMakers& m = DisplayItems::Registered();
    // The table is filled by calling each maker once. The && tests the maker before the call, so
    // an unregistered one gives false instead of being called while empty.
    const struct
    {
        const char* kind;
        bool made;
    } kinds[] = {
        {"fma", m.fma && m.fma()},
        {"heading tape", m.headingTape && m.headingTape()},
        {"speed tape", m.speedTape && m.speedTape()},
        {"altitude tape", m.altitudeTape && m.altitudeTape()},
        {"attitude", m.attitude && m.attitude()},
        {"vertical speed", m.verticalSpeed && m.verticalSpeed()},
        {"deviation scale", m.deviationScale && m.deviationScale()},
        {"station data", m.stationData && m.stationData()},
        {"TRU", m.tru && m.tru()},
        {"A320 vertical speed", m.a320VerticalSpeed && m.a320VerticalSpeed()},
        {"altitude digit", m.altitudeDigit && m.altitudeDigit()},
        {"scroll tape", m.scrollTape && m.scrollTape()},
        {"wind", m.wind && m.wind()},
        {"message line", m.messageLine && m.messageLine()},
        {"engine section", m.engineSection && m.engineSection()},
        {"memo area", m.memoArea && m.memoArea()},
        {"A320 engine section", m.a320EngineSection && m.a320EngineSection()},
        {"A320 fuel flow", m.a320FuelFlow && m.a320FuelFlow()},
        {"A320 FOB", m.a320Fob && m.a320Fob()},
        {"A320 engine limit", m.a320EngineLimit && m.a320EngineLimit()},
        {"A320 flap", m.a320Flap && m.a320Flap()},
        {"SD data strip", m.dataStrip && m.dataStrip()},
    };
    for (const auto& k : kinds) {
        // An expectation and not an assertion, so that one run names every kind that is missing.
        EXPECT_TRUE(k.made) << k.kind;
    }
    // Asserted because the loop calls it. ND modes count from 1 to 5, while the SD pages below
    // count from 0 to kSdPageCount - 1.
    ASSERT_NE(m.ndPage, nullptr);
    for (int mode = 1; mode <= 5; ++mode) {
        EXPECT_NE(m.ndPage(mode), nullptr) << "ND mode " << mode;
    }
    ASSERT_NE(m.sdPage, nullptr);
    for (int page = 0; page < kSdPageCount; ++page) {
        EXPECT_NE(m.sdPage(static_cast<SdPageId>(page)), nullptr) << "SD page " << page;
    }
}

} // namespace
