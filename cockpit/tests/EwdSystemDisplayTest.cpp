// The E/WD and system-display units: power, no data, the engine sections and
// memo pages of the E/WD, the page choice and "PLEASE WAIT" of the SD; and a
// picture of each.
#include "PictureCheck.h"
#include "SurfaceFixture.h"

#include "cockpit/Ewd.h"
#include "cockpit/SystemDisplay.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>
#include <memory>

namespace {

namespace colour = DisplayColour;

class UnitFixture : public SurfaceFixture
{
protected:
    double Scale() const override { return 337.0 / 800.0; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        init.scale = Scale();
        init.left = 0;
        init.top = 0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        surface.FillRect({0, 0, kSize, kSize}, colour::Grey);
    }
    std::unique_ptr<GenericSimSharedMemory> record;
    DisplayInit init;
};

class EwdTest : public UnitFixture
{
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        ewd.Initialise(init);
        ewd.SetDisplayIndex(4);
        EwdOutputBlock& b = record->displayOutputs.ewd;
        b.powerBits = 0x10;
        b.sourceAvailable = 1;
        std::memset(&memo[0], 1, sizeof memo[0]);
        std::memset(&memo[1], 2, sizeof memo[1]);
    }
    void Frame() { ewd.Draw(&record->displayOutputs.ewd, &memo[0], &memo[1], &dc); }
    Ewd ewd;
    MemoBlock memo[2];
};

TEST_F(EwdTest, the_memo_pages_alternate_and_the_a330_section_draws)
{
    Frame(); // the flag, set at initialisation, flips to clear: page 1
    EXPECT_EQ(ewd.GetMemoArea().GetLastColumn(), 1);
    Frame();
    EXPECT_EQ(ewd.GetMemoArea().GetLastColumn(), 0);
    EXPECT_EQ(ewd.GetEngineSection().GetUpdateCount(), 2);
    EXPECT_EQ(ewd.GetA320EngineSection().GetDrawCount(), 0);
    // The border is cleared two pixels round the unit; below the gauges the
    // flap and slat indication draws its wing outline in grey.
    EXPECT_EQ(FindColour(dc, colour::Grey, {0, 0, kSize, kSize / 2}).count, 0);
}

TEST_F(EwdTest, the_frame_counter_wraps_after_sixty)
{
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_EQ(ewd.GetFrameCounter(), 60);
    EXPECT_EQ(ewd.GetFrameWraps(), 0);
    Frame();
    EXPECT_EQ(ewd.GetFrameCounter(), 0);
    EXPECT_EQ(ewd.GetFrameWraps(), 1);
}

TEST_F(EwdTest, unpowered_or_without_data)
{
    record->displayOutputs.ewd.powerBits = 0x01;
    Frame();
    EXPECT_EQ(ewd.GetEngineSection().GetUpdateCount(), 0);
    EXPECT_EQ(CountNotBlack(), 0);
    record->displayOutputs.ewd.powerBits = 0x10;
    record->displayOutputs.ewd.sourceAvailable = 0;
    Frame();
    EXPECT_EQ(ewd.GetEngineSection().GetUpdateCount(), 0);
    EXPECT_EQ(ewd.GetMemoArea().GetLastColumn(), -1);
    EXPECT_EQ(dc.GetPixel(168, 169), colour::Green);
}

TEST_F(EwdTest, the_a320_types_draw_the_a320_items_from_the_block)
{
    for (auto [type, a320] : {std::pair{9, false}, {10, true}, {13, true}, {14, false}}) {
        ewd.SetAircraftType(type);
        EXPECT_EQ(ewd.IsA320(), a320) << type;
        EXPECT_EQ(ewd.GetMemoArea().GetAircraftType(), type);
    }
    ewd.SetAircraftType(11);
    EwdOutputBlock& b = record->displayOutputs.ewd;
    b.fuelFlow[0].value = 1200.0f;
    b.fuelFlow[1].value = 1250.0f;
    b.fuelOnBoard = 8450.0f;
    b.flapLever = -3;
    b.flapSlatFlags = 0x12;
    b.surfacesStopped = 1;
    b.flapSelected = 10.0f;
    b.slatSelected = 18.0f;
    b.flapPosition = 9.5f;
    b.slatPosition = 17.0f;
    record->blink.slow = 1;
    Frame();
    EXPECT_EQ(ewd.GetA320EngineSection().GetDrawCount(), 1);
    EXPECT_EQ(ewd.GetEngineSection().GetUpdateCount(), 0);
    EXPECT_FLOAT_EQ(ewd.GetFuelFlow().GetValue(0), 1200.0f);
    EXPECT_FLOAT_EQ(ewd.GetFuelFlow().GetValue(1), 1250.0f);
    EXPECT_FLOAT_EQ(ewd.GetFuelOnBoard().GetValue(), 8450.0f);
    EXPECT_EQ(ewd.GetEngineLimit().GetDrawCount(), 1);
    const A320FlapRecord& flap = ewd.GetFlap().GetLast();
    EXPECT_EQ(flap.configuration, 253); // the byte read unsigned
    EXPECT_EQ(flap.flags, 0x12);
    EXPECT_EQ(flap.slowFlash, 1);
    EXPECT_EQ(flap.surfacesStopped, 1);
    EXPECT_FLOAT_EQ(flap.slatSelected, 18.0f);
    EXPECT_FLOAT_EQ(flap.slatPosition, 17.0f);
    EXPECT_EQ(ewd.GetMemoArea().GetLastColumn(), 1);
}

TEST_F(EwdTest, picture_without_data)
{
    record->displayOutputs.ewd.sourceAvailable = 0;
    Frame();
    ExpectMatchesReference(bitmap, dc, "ewd_no_data");
}

TEST_F(EwdTest, the_a320_items_take_their_places)
{
    const gdi::Rect fob = ewd.GetFuelOnBoard().GetRect();
    EXPECT_EQ(fob.left, 229); // 68 % of 337
    EXPECT_EQ(fob.top, 111);  // 33 %
    const gdi::Rect flap = ewd.GetFlap().GetRect();
    EXPECT_EQ(flap.left, 222);
    EXPECT_EQ(flap.bottom - flap.top, 107);
}

class SystemDisplayTest : public UnitFixture
{
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        sd.Initialise(init);
        sd.SetDisplayIndex(5);
        SdOutputBlock& b = record->displayOutputs.sd;
        b.powerBits = 0x20;
        b.sourceAvailable = 1;
        b.pageCode = 11;
    }
    void Frame() { sd.Draw(&record->displayOutputs.sd); }
    bool ShowsPleaseWait() const
    {
        // The title: 35 % across, 45 % down, green.
        return FindColour(dc, colour::Green, {117, 151, kSize, 175}).count > 0;
    }
    SystemDisplay sd;
};

TEST_F(SystemDisplayTest, one_draw_of_please_wait_after_every_page_change)
{
    Frame();
    EXPECT_TRUE(ShowsPleaseWait());
    EXPECT_EQ(sd.GetDisplayHydraulics().GetUpdateCount(), 0);
    EXPECT_EQ(sd.GetStrip().GetDrawCount(), 0);
    Frame();
    EXPECT_FALSE(ShowsPleaseWait());
    EXPECT_EQ(sd.GetDisplayHydraulics().GetUpdateCount(), 1);
    EXPECT_EQ(sd.GetStrip().GetDrawCount(), 1);
    Frame();
    EXPECT_EQ(sd.GetDisplayHydraulics().GetUpdateCount(), 2);
}

TEST_F(SystemDisplayTest, a_page_code_that_changes_every_draw_keeps_please_wait)
{
    for (int i = 0; i < 10; ++i) {
        record->displayOutputs.sd.pageCode = 6 + i % 2;
        Frame();
        ASSERT_TRUE(ShowsPleaseWait()) << i;
    }
    EXPECT_EQ(sd.GetDisplayEng().GetUpdateCount(), 0);
    EXPECT_EQ(sd.GetDisplayBleed().GetUpdateCount(), 0);
    EXPECT_EQ(sd.GetStrip().GetDrawCount(), 0);
}

TEST_F(SystemDisplayTest, the_flight_controls_page_draws_both_layouts)
{
    record->displayOutputs.sd.pageCode = 17;
    Frame();
    Frame();
    record->displayOutputs.sd.pageCode = 27;
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(sd.GetDisplayFltCtls().GetUpdateCount(), 1);
    EXPECT_EQ(sd.GetDisplayFltCtls().GetA320UpdateCount(), 2);
}

TEST_F(SystemDisplayTest, every_code_from_6_to_31_draws_its_page_and_others_only_the_strip)
{
    int strips = 0;
    for (int code = 4; code <= 33; ++code) {
        record->displayOutputs.sd.pageCode = code;
        Frame();
        Frame();
        ++strips;
        EXPECT_EQ(sd.GetStrip().GetDrawCount(), strips) << code;
    }
    const int counts[] = {
        sd.GetDisplayEng().GetUpdateCount(),
        sd.GetDisplayBleed().GetUpdateCount(),
        sd.GetDisplayCabPressure().GetUpdateCount(),
        sd.GetElexAc().GetUpdateCount(),
        sd.GetElexDc().GetUpdateCount(),
        sd.GetDisplayHydraulics().GetUpdateCount(),
        sd.GetDisplayCb().GetUpdateCount(),
        sd.GetDisplayApu().GetUpdateCount(),
        sd.GetDisplayCond().GetUpdateCount(),
        sd.GetDisplayDoors().GetUpdateCount(),
        sd.GetDisplayWheels().GetUpdateCount(),
        sd.GetDisplayFltCtls().GetUpdateCount(),
        sd.GetDisplayFuel().GetUpdateCount(),
        sd.GetDisplayStatus().GetUpdateCount(),
        sd.GetDisplayCruise().GetUpdateCount(),
        sd.GetElex().GetUpdateCount(),
        sd.GetFuel().GetUpdateCount(),
        sd.GetHyd().GetUpdateCount(),
        sd.GetA320_Cond().GetUpdateCount(),
        sd.GetA320_Doors().GetUpdateCount(),
        sd.GetA320_SdWheel().GetUpdateCount(),
        sd.GetDisplayFltCtls().GetA320UpdateCount(),
        sd.GetA320_Crz().GetUpdateCount(),
        sd.GetA320_SdBleed().GetUpdateCount(),
        sd.GetCA320SdEng().GetUpdateCount(),
        sd.GetA320_Press().GetUpdateCount(),
    };
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(counts[i], 1) << "code " << 6 + i;
    }
}

TEST_F(SystemDisplayTest, unpowered_black_without_data_the_diagonal)
{
    record->displayOutputs.sd.powerBits = 0x10;
    Frame();
    EXPECT_EQ(CountNotBlack(), 0);
    record->displayOutputs.sd.powerBits = 0x20;
    record->displayOutputs.sd.sourceAvailable = 0;
    Frame();
    EXPECT_EQ(dc.GetPixel(168, 169), colour::Green);
    EXPECT_LT(Find(colour::Green).count, 340); // the line alone
    // Neither frame saw the page code: the first frame with data waits.
    record->displayOutputs.sd.sourceAvailable = 1;
    Frame();
    EXPECT_TRUE(ShowsPleaseWait());
    EXPECT_EQ(sd.GetDisplayHydraulics().GetUpdateCount(), 0);
}

TEST_F(SystemDisplayTest, places_and_initialises_the_pages)
{
    EXPECT_EQ(sd.GetStrip().GetRect().top, 296); // 88 % of 337
    EXPECT_EQ(sd.GetStrip().GetRect().bottom - sd.GetStrip().GetRect().top, 40);
    EXPECT_EQ(sd.GetTitle().GetColour(), colour::Green);
    EXPECT_EQ(sd.GetElexDc().GetInit().surface, &surface);
    EXPECT_EQ(sd.GetA320_Press().GetInit().right, kSize);
    EXPECT_FALSE(sd.GetDisplayApu().IsA320());

    SystemDisplay a320;
    a320.SetAircraftType(10);
    a320.Initialise(init);
    EXPECT_TRUE(a320.GetDisplayApu().IsA320());
}

TEST_F(SystemDisplayTest, picture_of_please_wait)
{
    Frame();
    ExpectMatchesReference(bitmap, dc, "sd_please_wait");
}

} // namespace
