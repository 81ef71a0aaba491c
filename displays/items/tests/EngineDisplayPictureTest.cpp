// Pictures of the E/WD engine section at the trainer's scale, compared with
// their references pixel for pixel.
#include "cockpit/tests/PictureCheck.h"
#include "cockpit/tests/SurfaceFixture.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/EngineDisplay.h"

#include <memory>
#include <string>

namespace {

constexpr double kScale = 337.0 / 800.0;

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
    void TearDown() override { BaseDisplayHead::SetRecord(nullptr); }
    double Scale() const override { return kScale; }

    static void Engines(EwdOutputBlock& b, float epr, float n1, float n2n3, float egt, float fuelFlow)
    {
        for (int e = 0; e < 2; ++e) {
            // The second engine a little apart from the first.
            const float k = e == 0 ? 1.0f : 1.005f;
            b.epr[e] = {epr * k, 0};
            b.n1[e] = {n1 * k, 0};
            b.n2[e] = {n2n3 * k, 0};
            b.n3[e] = {n2n3 * k, 0};
            b.egt[e] = {egt * k, 0};
            b.fuelFlow[e] = {fuelFlow * k, 0};
            b.egtAmberLimit[e] = 850.0f;
            b.egtRedLimit[e] = 900.0f;
        }
    }
    static void Flaps1PlusF(EwdOutputBlock& b)
    {
        b.flapLever = 16;
        b.slatPosition = 18.0f;
        b.flapPosition = 8.0f;
        b.slatSelected = 18.0f;
        b.flapSelected = 8.0f;
        b.surfacesStopped = 1;
    }
    void Check(const char* name)
    {
        // Long after the engines reached idle: IDLE steady.
        record->frameControl.modelStepCounter = 100000;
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
    block->engineType = EngineDisplay::kTrent700;
    Engines(*block, 1.012f, 19.8f, 58.2f, 452.0f, 720.0f);
    for (int e = 0; e < 2; ++e) {
        block->command[e] = {1.012f, 0};
    }
    BoundedCopy(block->thrustLimitText, "TOGA", EwdOutputBlock::kThrustLimitTextSize);
    block->thrustLimit = 1.472f;
    block->n1LimitLine = 1.472f;
    block->fuelOnBoard = 96540.0f;
    Flaps1PlusF(*block);
    Check("ewd_trent_idle");
}

TEST_F(EngineSectionPicture, trent_700_at_take_off_thrust_with_flex_45)
{
    block->engineType = EngineDisplay::kTrent700;
    Engines(*block, 1.418f, 91.2f, 95.6f, 812.0f, 6240.0f);
    for (int e = 0; e < 2; ++e) {
        block->command[e] = {1.420f, 0};
    }
    BoundedCopy(block->thrustLimitText, "FLX", EwdOutputBlock::kThrustLimitTextSize);
    block->thrustLimit = 1.420f;
    block->n1LimitLine = 1.420f;
    block->thrustLimitFlag = 1;
    block->flexTemperature = 45.0f;
    block->fuelOnBoard = 96120.0f;
    Flaps1PlusF(*block);
    Check("ewd_trent_flex_take_off");
}

TEST_F(EngineSectionPicture, cf6_in_the_climb)
{
    block->engineType = EngineDisplay::kCf6;
    Engines(*block, 0.0f, 88.4f, 96.1f, 781.0f, 5180.0f);
    for (int e = 0; e < 2; ++e) {
        block->command[e] = {89.5f, 0};
        block->n1Command[e] = 6.0f;
    }
    BoundedCopy(block->thrustLimitText, "CLB", EwdOutputBlock::kThrustLimitTextSize);
    block->thrustLimit = 92.3f;
    block->n1LimitLine = 92.3f;
    block->fuelOnBoard = 84310.0f;
    block->flapLever = 1;
    Check("ewd_cf6_climb");
}

} // namespace
