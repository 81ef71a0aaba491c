// The E/WD drawn by its unit with the real engine section and memo area, at
// the trainer's scale, compared with its references pixel for pixel; and the
// ND at ENG, whose frame draws the engine section without allocating.
#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"

#include "EwdScenes.h"

#include "cockpit/EcamLineRecord.h"
#include "cockpit/Ewd.h"
#include "displays/items/DisplayEcam.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

namespace colour = DisplayColour;

const std::string kReferences = ZZ_SOURCE_DIR "/displays/items/tests/reference/";
const char* const kOutput = ZZ_BINARY_DIR "/test-output/display_items";

class EwdUnitPicture : public SurfaceFixture
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        // The unit takes its items from the registry when it is built.
        DisplayItemMakers makers;
        makers.engineSection = DisplayItems::MakerOf<EngineSectionItem, EngineDisplay>;
        makers.memoArea = DisplayItems::MakerOf<MemoAreaItem, DisplayEcam>;
        DisplayItems::Register(makers);
        ewd = std::make_unique<Ewd>();

        record = std::make_unique<GenericSimSharedMemory>();
        DisplayInit init;
        init.scale = ewdscene::kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        ASSERT_TRUE(ewd->Initialise(init));
        ewd->SetDisplayIndex(4);
        block = &record->displayOutputs.ewd;
        block->powerBits = 0x10;
        block->sourceAvailable = 1;
        record->frameControl.modelStepCounter = ewdscene::kSettledStep;
        std::memset(memo, 0, sizeof memo);
    }
    void TearDown() override
    {
        ewd.reset();
        BaseDisplayHead::SetRecord(nullptr);
        DisplayItems::Clear();
    }
    double Scale() const override { return ewdscene::kScale; }

    void Line(int column, int slot, const char* text, int type)
    {
        EcamLineRecord line;
        BoundedCopy(line.text, text, EcamLineRecord::kTextSize);
        line.type = type;
        std::memcpy(memo[column].bytes + DisplayEcam::kFirstRecord + slot * sizeof line, &line, sizeof line);
    }
    // Two frames: the unit shows the second memo block, then the first.
    void Frames()
    {
        surface.FillRect({0, 0, kSize, kSize}, colour::Grey);
        ewd->Draw(block, &memo[0], &memo[1], &dc);
        ewd->Draw(block, &memo[0], &memo[1], &dc);
    }
    void Check(const char* name)
    {
        Frames();
        ExpectMatchesReferenceFile(bitmap, dc, kReferences + name + ".png", kOutput);
    }
    // Pixels of a colour in the memo area, the lower 30 % of the unit.
    int InMemo(gdi::ColorRef c) const
    {
        return FindColour(dc, c, {0, static_cast<int>(0.7 * kSize), kSize, kSize}).count;
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<Ewd> ewd;
    EwdOutputBlock* block = nullptr;
    MemoBlock memo[2];
};

TEST_F(EwdUnitPicture, trent_700_at_idle_with_fob_flaps_1_plus_f_and_the_take_off_memo)
{
    ewdscene::TrentIdle(*block);
    const char* const takeOff[] = {"T.O AUTO BRK...MAX", "SIGNS...ON",  "CABIN...CHECK",
                                   "SPLRS...ARM",        "FLAPS...T.O", "T.O CONFIG...TEST"};
    for (int i = 0; i < 6; ++i) {
        Line(0, i, takeOff[i], EcamLineRecord::kCyan);
    }
    Line(1, 0, "PARK BRK", EcamLineRecord::kGreen);
    Check("ewd_unit_trent_idle");
    // Both memo columns are drawn, from their own blocks.
    EXPECT_GT(InMemo(colour::Cyan), 0);
    EXPECT_GT(InMemo(colour::Green), 0);
}

TEST_F(EwdUnitPicture, trent_700_at_take_off_thrust_with_flex_45)
{
    ewdscene::TrentFlexTakeOff(*block);
    Line(1, 0, "T.O INHIBIT", EcamLineRecord::kMagenta);
    Check("ewd_unit_trent_flex_take_off");
    EXPECT_GT(InMemo(colour::Magenta), 0);
}

TEST_F(EwdUnitPicture, cf6_in_the_climb)
{
    ewdscene::Cf6Climb(*block);
    Line(1, 0, "ENG A.ICE", EcamLineRecord::kGreen);
    Check("ewd_unit_cf6_climb");
}

TEST_F(EwdUnitPicture, a_memo_column_with_more_lines_than_shown_shows_the_overflow_arrow)
{
    ewdscene::TrentIdle(*block);
    const char* const lines[] = {"SEAT BELTS", "NO SMOKING", "APU AVAIL", "APU BLEED",
                                 "PARK BRK",   "LDG LT",     "ENG A.ICE", "WING A.ICE"};
    for (int i = 0; i < 8; ++i) {
        Line(0, i, lines[i], EcamLineRecord::kGreen);
    }
    memo[0].bytes[DisplayEcam::kOverflowByte] = 1;
    Check("ewd_unit_memo_overflow");

    // Seven lines and the green arrow on the split; without the overflow
    // flag the arrow goes.
    auto& area = static_cast<DisplayEcam&>(ewd->GetMemoArea());
    const gdi::Rect arrowArea = {area.GetStem().x1 - 15, area.GetStem().y2 - 2, area.GetStem().x1 + 15,
                                 kSize};
    EXPECT_EQ(FindColour(dc, colour::Green, area.GetLine(7).GetLineRect()).count, 0);
    EXPECT_GT(FindColour(dc, colour::Green, area.GetLine(6).GetLineRect()).count, 0);
    EXPECT_GT(FindColour(dc, colour::Green, arrowArea).count, 20);
    memo[0].bytes[DisplayEcam::kOverflowByte] = 0;
    Frames();
    EXPECT_EQ(FindColour(dc, colour::Green, arrowArea).count, 0);
}

TEST(NdEngFrame, draws_the_engine_section_and_allocates_nothing)
{
    ewdscene::NdEngBench bench;
    // Past the mode-change message.
    bench.Draw(NavDisplay::kModeChangeFrames + 1);
    ASSERT_EQ(bench.nd->GetCurrentMode(), NdOutputBlock::kEngine);
    // The page is the engine section alone, in its steady frame.
    ExpectMatchesReferenceFile(bench.bitmap, bench.dc, kReferences + "nd_eng_trent_idle.png", kOutput);

    AllocationCounter::Start();
    bench.Draw(60);
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

} // namespace
