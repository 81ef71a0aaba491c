// Pictures of the E/WD engine section at the trainer's scale, compared with
// their references pixel for pixel.
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"

#include "EwdScenes.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/EngineDisplay.h"

#include <memory>
#include <string>

namespace {

constexpr double kScale = ewdscene::kScale;

// Each test fills the output block with a scene and then calls Check(), which draws one frame with
// a newly initialised section and compares it. block points into record, so it is valid only while
// the record lives.
class EngineSectionPicture : public SurfaceFixture
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        DisplayInit init;
        init.scale = kScale;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        section.Initialise(init);
        block = &record->displayOutputs.ewd;
    }
    // SetRecord is a static call, so its pointer outlasts the fixture. It is cleared here, before
    // the record member is destroyed.
    void TearDown() override { BaseDisplayHead::SetRecord(nullptr); }
    double Scale() const override { return kScale; }

    void Check(const char* name)
    {
        // The section times the flashing of IDLE by this counter, so it is set before Update() and
        // to a fixed value: the same scene then gives the same pixels on every run.
        record->frameControl.modelStepCounter = ewdscene::kSettledStep;
        surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        section.Update(block, &dc);
        ExpectMatchesReferenceFile(
            bitmap, dc, std::string(ZZ_SOURCE_DIR "/displays/items/tests/reference/") + name + ".png",
            ZZ_BINARY_DIR "/test-output/display_items");
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    EngineDisplay section;
    EwdOutputBlock* block = nullptr;
};

TEST_F(EngineSectionPicture, trent_700_at_idle_with_flaps_1_plus_f)
{
    ewdscene::TrentIdle(*block);
    Check("ewd_trent_idle");
}

TEST_F(EngineSectionPicture, trent_700_at_take_off_thrust_with_flex_45)
{
    ewdscene::TrentFlexTakeOff(*block);
    Check("ewd_trent_flex_take_off");
}

TEST_F(EngineSectionPicture, cf6_in_the_climb)
{
    ewdscene::Cf6Climb(*block);
    Check("ewd_cf6_climb");
}

} // namespace
