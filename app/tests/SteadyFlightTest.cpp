// In steady flight the trainer's frames touch no file and allocate nothing: the model steps and
// the paints of a few hundred frames, counted; what the toolkit's dispatch allocates is reported.
#include "app/tests/FileAccessCounter.h"
#include "app/tests/TrainerFlightFixture.h"
#include "testsupport/AllocationCounter.h"
#include "core/TextFunctions.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <string>

namespace {

class SteadyFlight : public TrainerFlight
{
protected:
    // The allocations and file openings of the phases of frames.
    struct Counts
    {
        long files = 0;
        long step = 0;
        long paint = 0;
        long dispatch = 0;
    };

    // One frame as the real-time loop runs it, phase by phase: the model steps with the
    // dialog's changes held, the paint they asked for, then the changes handed to the toolkit
    // and its dispatch of what they caused.
    void Frame(Counts& counts)
    {
        followers.Follow(*r);
        FileAccessCounter::Start();
        AllocationCounter::Start();
        dlg->FrameHost().BeginFrame();
        dlg->Probe().GetFrameStep().DoFrame();
        counts.step += AllocationCounter::Stop();
        AllocationCounter::Start();
        const bool painted = dlg->RunRequestedPaint();
        counts.paint += AllocationCounter::Stop();
        counts.files += FileAccessCounter::Stop();
        EXPECT_TRUE(painted);
        AllocationCounter::Start();
        dlg->FrameHost().EndFrame();
        ui::Application::PumpMessages();
        counts.dispatch += AllocationCounter::Stop();
    }
};

TEST_F(SteadyFlight, at_fl100_no_model_step_and_no_paint_opens_a_file_or_allocates)
{
    const AircraftStateArea& a = r->aircraftState;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(3048.0, 148.43, a.latitudeDegrees, a.longitudeDegrees, 90.0));
    dlg->OnGear();
    RunSeconds(15.0);
    dlg->paintEveryFrame = true;
    Counts settling;
    for (int i = 0; i < 30; ++i) {
        Frame(settling);
    }
    constexpr int kFrames = 300;
    Counts counts;
    ModelMessageArea& messages = dlg->Probe().GetFrameStep().GetModelMessageArea();
    for (int i = 0; i < kFrames; ++i) {
        if (i % 100 == 10) { // a model's message, lit and put out within the frames
            BoundedCopy(messages.text, "CHECK GW", sizeof messages.text);
            messages.newMessage = 1;
        }
        Frame(counts);
    }
    EXPECT_EQ(counts.files, 0);
    EXPECT_EQ(MessageLine(), "CHECK GW");
    EXPECT_EQ(counts.step, 0);
    EXPECT_EQ(counts.paint, 0);
    // The toolkit's own work for the changes handed to it: reported, not held at none.
    RecordProperty("dispatch_allocations", static_cast<int>(counts.dispatch));
    std::printf("allocations in %d frames: %ld in the steps, %ld in the paints, %ld in the dispatch "
                "(%.1f a frame)\n",
                kFrames, counts.step, counts.paint, counts.dispatch,
                static_cast<double>(counts.dispatch) / kFrames);
}

TEST_F(SteadyFlight, a_text_that_a_step_changes_reaches_its_label_within_the_frame)
{
    RunSeconds(10.0);
    ModelMessageArea& messages = dlg->Probe().GetFrameStep().GetModelMessageArea();
    BoundedCopy(messages.text, "CHECK GW", sizeof messages.text);
    messages.newMessage = 1;
    RunToStep(Step() + 2); // one frame of the loop
    EXPECT_FALSE(dlg->IsHoldingChanges());
    // Nothing is held: the text is the label's own.
    EXPECT_EQ(MessageLine(), "CHECK GW");
}

} // namespace
