// The E/WD and system-display units: power, no data, the engine sections and
// memo pages of the E/WD, the page choice and "PLEASE WAIT" of the SD; and a
// picture of each.
#include "testsupport/PictureCheck.h"
#include "testsupport/RecordingDisplayItems.h"
#include "testsupport/SurfaceFixture.h"

#include "cockpit/Ewd.h"
#include "cockpit/SystemDisplay.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>
#include <memory>

namespace {

namespace colour = DisplayColour;

// The common ground of both unit tests: a record, a surface and the DisplayInit that ties them
// together. The init passes plain pointers, while the record is owned here. The units are members
// of the derived fixtures and are therefore destroyed before the record they point to.
class UnitFixture : public SurfaceFixture
{
protected:
    double Scale() const override { return 337.0 / 800.0; }
    void SetUp() override
    {
        // The base must run first, since the surface is used at the end of this function.
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        init.scale = Scale();
        init.left = 0;
        init.top = 0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        // Grey is a colour the tests don't expect from a unit, so any grey left after a frame
        // marks a place that was not painted.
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
        // Display index 4 belongs to the power bit 0x10 set below.
        ewd.SetDisplayIndex(4);
        EwdOutputBlock& b = record->displayOutputs.ewd;
        b.powerBits = 0x10;
        b.sourceAvailable = 1;
        // The two memo blocks hold different bytes, so that they can be told apart.
        std::memset(&memo[0], 1, sizeof memo[0]);
        std::memset(&memo[1], 2, sizeof memo[1]);
    }
    // One frame: the unit reads the block as it stands, so a test changes the record and calls
    // this again.
    void Frame() { ewd.Draw(&record->displayOutputs.ewd, &memo[0], &memo[1], &dc); }
    Ewd ewd;
    MemoBlock memo[2];
};

TEST_F(EwdTest, the_memo_pages_alternate_and_the_a330_section_draws)
{
    Frame(); // the flag, set at initialisation, flips to clear: page 1
    EXPECT_EQ(recording::As<recording::MemoArea>(ewd.GetMemoArea()).lastColumn, 1);
    // Each frame flips the flag, so the second one shows page 0.
    Frame();
    EXPECT_EQ(recording::As<recording::MemoArea>(ewd.GetMemoArea()).lastColumn, 0);
    EXPECT_EQ(recording::As<recording::EngineSection>(ewd.GetEngineSection()).updates, 2);
    EXPECT_EQ(recording::As<recording::A320EngineSection>(ewd.GetA320EngineSection()).draws, 0);
    // The border is cleared two pixels round the unit.
    EXPECT_EQ(Find(colour::Grey).count, 0);
}

TEST_F(EwdTest, the_frame_counter_wraps_after_sixty)
{
    // The counter runs from 0 to 60 inclusive: 60 frames reach 60 without a wrap, and the 61st
    // sets it back to 0 and counts one wrap.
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
    // 0x01 is the power bit of display 0, not of display 4, so the unit must paint itself black
    // and leave its engine section alone.
    record->displayOutputs.ewd.powerBits = 0x01;
    Frame();
    EXPECT_EQ(recording::As<recording::EngineSection>(ewd.GetEngineSection()).updates, 0);
    EXPECT_EQ(CountNotBlack(), 0);
    record->displayOutputs.ewd.powerBits = 0x10;
    record->displayOutputs.ewd.sourceAvailable = 0;
    Frame();
    EXPECT_EQ(recording::As<recording::EngineSection>(ewd.GetEngineSection()).updates, 0);
    // -1 shows that the memo area has not been drawn in either frame.
    EXPECT_EQ(recording::As<recording::MemoArea>(ewd.GetMemoArea()).lastColumn, -1);
    // The diagonal runs where x + y is 337, so (168, 169) lies on it, near the middle.
    EXPECT_EQ(dc.GetPixel(168, 169), colour::Green);
}

TEST_F(EwdTest, the_a320_types_draw_the_a320_items_from_the_block)
{
    // Both ends of the A320 range and their neighbours are tried, and the type must also be handed
    // on to the memo area.
    for (auto [type, a320] : {std::pair{9, false}, {10, true}, {13, true}, {14, false}}) {
        ewd.SetAircraftType(type);
        EXPECT_EQ(ewd.IsA320(), a320) << type;
        EXPECT_EQ(recording::As<recording::MemoArea>(ewd.GetMemoArea()).type, type);
    }
    ewd.SetAircraftType(11);
    EwdOutputBlock& b = record->displayOutputs.ewd;
    b.fuelFlow[0].value = 1200.0f;
    b.fuelFlow[1].value = 1250.0f;
    b.fuelOnBoard = 8450.0f;
    // A negative lever is used to show how the byte is widened: -3 arrives in the flap record as
    // 256 - 3 = 253.
    b.flapLever = -3;
    b.flapSlatFlags = 0x12;
    // The names change on the way to the flap item: surfacesStopped arrives as labelWhite,
    // flapSlatFlags as faults, the selected angles as targets and blink.slow as slowFlash. The
    // values are all different, so that swapped fields would show.
    b.surfacesStopped = 1;
    b.flapSelected = 10.0f;
    b.slatSelected = 18.0f;
    b.flapPosition = 9.5f;
    b.slatPosition = 17.0f;
    record->blink.slow = 1;
    Frame();
    EXPECT_EQ(recording::As<recording::A320EngineSection>(ewd.GetA320EngineSection()).draws, 1);
    // The two engine sections exclude each other: on an A320 type the other one isn't even
    // updated.
    EXPECT_EQ(recording::As<recording::EngineSection>(ewd.GetEngineSection()).updates, 0);
    EXPECT_FLOAT_EQ(recording::As<recording::A320FuelFlow>(ewd.GetFuelFlow()).value[0], 1200.0f);
    EXPECT_FLOAT_EQ(recording::As<recording::A320FuelFlow>(ewd.GetFuelFlow()).value[1], 1250.0f);
    EXPECT_FLOAT_EQ(recording::As<recording::A320Fob>(ewd.GetFuelOnBoard()).value, 8450.0f);
    EXPECT_EQ(recording::As<recording::A320EngineLimit>(ewd.GetEngineLimit()).draws, 1);
    const A320FlapRecord& flap = recording::As<recording::A320Flap>(ewd.GetFlap()).last;
    EXPECT_EQ(flap.configuration, 253); // the byte read unsigned
    EXPECT_EQ(flap.faults, 0x12);
    EXPECT_EQ(flap.slowFlash, 1);
    EXPECT_EQ(flap.labelWhite, 1);
    EXPECT_FLOAT_EQ(flap.flapTarget, 10.0f);
    EXPECT_FLOAT_EQ(flap.slatTarget, 18.0f);
    EXPECT_FLOAT_EQ(flap.flapPosition, 9.5f);
    EXPECT_FLOAT_EQ(flap.slatPosition, 17.0f);
    EXPECT_EQ(recording::As<recording::MemoArea>(ewd.GetMemoArea()).lastColumn, 1);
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

// Gives access to the recording page behind the unit's page reference, so that a test can read
// what the unit passed to it.
recording::SdPage& Page(SystemDisplay& sd, SdPageId page)
{
    return recording::As<recording::SdPage>(sd.GetPage(page));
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
        // Code 11 is the hydraulics page. The first frame sees it as a page change.
        b.pageCode = 11;
    }
    void Frame() { sd.Draw(&record->displayOutputs.sd); }
    // The no-data diagonal is green too and crosses this area, so a positive answer means the
    // title only in a frame that has data.
    bool ShowsPleaseWait() const
    {
        // The title: 35 % across, 45 % down, green.
        return FindColour(dc, colour::Green, {117, 151, kSize, 175}).count > 0;
    }
    // The colour of a page's square when the whole square has it, else black.
    gdi::ColorRef MarkOf(SdPageId page) const
    {
        const gdi::Rect r = recording::SdPage::MarkOf(page);
        // The first pixel gives the colour and the count demands that the whole square has it. A
        // square that is partly painted over therefore counts as not drawn.
        const gdi::ColorRef c = dc.GetPixel(r.left, r.top);
        return FindColour(dc, c, r).count == recording::SdPage::kMarkSize * recording::SdPage::kMarkSize
                   ? c
                   : colour::Black;
    }
    // The pages whose squares are lit.
    int PagesDrawn() const
    {
        // Going through all the page ids also finds a page that was drawn in addition to the
        // expected one.
        int n = 0;
        for (int i = 0; i < kSdPageCount; ++i) {
            n += MarkOf(static_cast<SdPageId>(i)) != colour::Black;
        }
        return n;
    }
    bool ShowsStrip() const { return FindColour(dc, colour::Magenta, recording::DataStrip::kMark).count > 0; }
    SystemDisplay sd;
};

TEST_F(SystemDisplayTest, one_draw_of_please_wait_after_every_page_change)
{
    Frame();
    EXPECT_TRUE(ShowsPleaseWait());
    EXPECT_EQ(PagesDrawn(), 0);
    EXPECT_FALSE(ShowsStrip());
    Frame();
    EXPECT_FALSE(ShowsPleaseWait());
    EXPECT_EQ(MarkOf(SdPageId::Hydraulics), colour::White);
    EXPECT_EQ(PagesDrawn(), 1);
    EXPECT_TRUE(ShowsStrip());
    Frame();
    EXPECT_EQ(MarkOf(SdPageId::Hydraulics), colour::White);
}

TEST_F(SystemDisplayTest, a_page_code_that_changes_every_draw_keeps_please_wait)
{
    for (int i = 0; i < 10; ++i) {
        // The code alternates between 6 and 7, so each frame sees a change and the wait starts
        // anew; neither a page nor the strip may appear.
        record->displayOutputs.sd.pageCode = 6 + i % 2;
        Frame();
        ASSERT_TRUE(ShowsPleaseWait()) << i;
        EXPECT_EQ(PagesDrawn(), 0) << i;
        EXPECT_FALSE(ShowsStrip()) << i;
    }
}

TEST_F(SystemDisplayTest, codes_17_and_27_draw_the_two_forms_of_one_flight_controls_page)
{
    record->displayOutputs.sd.pageCode = 17;
    Frame();
    Frame();
    EXPECT_EQ(MarkOf(SdPageId::FlightControls), colour::White);
    record->displayOutputs.sd.pageCode = 27;
    // The change from 17 to 27 stays on the same page object, but it is the code that is compared,
    // so one frame of waiting still comes between.
    Frame();
    EXPECT_EQ(PagesDrawn(), 0);
    Frame();
    EXPECT_EQ(MarkOf(SdPageId::FlightControls), colour::Amber);
    EXPECT_EQ(PagesDrawn(), 1);
}

TEST_F(SystemDisplayTest, every_code_from_6_to_31_draws_its_page_and_others_only_the_strip)
{
    using Id = SdPageId;
    // Indexed by page code less 6. FlightControls stands twice, at 11 for code 17 and at 21 for
    // code 27, so the order of the entries matters.
    const Id pages[] = {
        Id::Engine,     Id::Bleed,          Id::CabPressure, Id::ElecAc,
        Id::ElecDc,     Id::Hydraulics,     Id::Cb,          Id::Apu,
        Id::Cond,       Id::Doors,          Id::Wheels,      Id::FlightControls,
        Id::Fuel,       Id::Status,         Id::Cruise,      Id::A320Elec,
        Id::A320Fuel,   Id::A320Hyd,        Id::A320Cond,    Id::A320Doors,
        Id::A320Wheel,  Id::FlightControls, Id::A320Cruise,  Id::A320Bleed,
        Id::A320Engine, Id::A320Press,
    };
    // The loop starts two codes below the range and ends two above it, to test both limits.
    for (int code = 4; code <= 33; ++code) {
        record->displayOutputs.sd.pageCode = code;
        Frame();
        // The first of the two frames is used up by "PLEASE WAIT"; only the second draws the page.
        Frame();
        EXPECT_TRUE(ShowsStrip()) << code;
        if (code < 6 || code > 31) {
            EXPECT_EQ(PagesDrawn(), 0) << code;
            continue;
        }
        EXPECT_EQ(PagesDrawn(), 1) << code;
        EXPECT_EQ(MarkOf(pages[code - 6]), code == 27 ? colour::Amber : colour::White) << code;
    }
}

TEST_F(SystemDisplayTest, unpowered_black_without_data_the_diagonal)
{
    // 0x10 is the power bit of display 4, while this unit is display 5.
    record->displayOutputs.sd.powerBits = 0x10;
    Frame();
    EXPECT_EQ(CountNotBlack(), 0);
    record->displayOutputs.sd.powerBits = 0x20;
    record->displayOutputs.sd.sourceAvailable = 0;
    Frame();
    EXPECT_EQ(dc.GetPixel(168, 169), colour::Green);
    // The diagonal covers columns 10 to 326, which is 317 pixels; the title's letters would take
    // the count above the limit.
    EXPECT_LT(Find(colour::Green).count, 340); // the line alone
    // Neither frame saw the page code: the first frame with data waits.
    record->displayOutputs.sd.sourceAvailable = 1;
    Frame();
    EXPECT_TRUE(ShowsPleaseWait());
    EXPECT_EQ(PagesDrawn(), 0);
}

TEST_F(SystemDisplayTest, places_and_initialises_the_pages)
{
    EXPECT_EQ(sd.GetStrip().GetRect().top, 296); // 88 % of 337
    EXPECT_EQ(sd.GetStrip().GetRect().bottom - sd.GetStrip().GetRect().top, 40);
    EXPECT_EQ(sd.GetTitle().GetColour(), colour::Green);
    for (int i = 0; i < kSdPageCount; ++i) {
        const recording::SdPage& page = Page(sd, static_cast<SdPageId>(i));
        // Every page must have received the unit's surface and edges during Initialise, whether or
        // not it is ever shown.
        EXPECT_EQ(page.init.surface, &surface) << i;
        EXPECT_EQ(page.init.right, kSize) << i;
    }
    EXPECT_FALSE(Page(sd, SdPageId::Apu).a320);

    SystemDisplay a320;
    // The type is set before Initialise, and the APU page then has its A320 form. The
    // flight-controls page isn't told the type: its form follows from the page code, 17 or 27.
    a320.SetAircraftType(10);
    a320.Initialise(init);
    EXPECT_TRUE(Page(a320, SdPageId::Apu).a320);
    EXPECT_FALSE(Page(a320, SdPageId::FlightControls).a320);
}

TEST_F(SystemDisplayTest, picture_of_please_wait)
{
    Frame();
    ExpectMatchesReference(bitmap, dc, "sd_please_wait");
}

} // namespace
