// In steady flight the trainer's frames touch no file: the model steps and the paints of a few
// hundred frames, counted.
#include "app/tests/FileAccessCounter.h"
#include "app/tests/TrainerFlightFixture.h"
#include "cockpit/tests/AllocationCounter.h"
#include "core/TextFunctions.h"

#include <cstdio>
#include <string>

namespace {

class SteadyFlight : public TrainerFlight
{
};

TEST_F(SteadyFlight, at_fl100_no_model_step_and_no_paint_opens_a_file)
{
    const AircraftStateArea& a = r->aircraftState;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(3048.0, 148.43, a.latitudeDegrees, a.longitudeDegrees, 90.0));
    dlg->OnGear();
    RunSeconds(15.0);
    // The window's first requests for a paint of the picture's changes are the toolkit's; later
    // changes lie within them until the window paints.
    for (int i = 0; i < 30; ++i) {
        followers.Follow(*r);
        dlg->GetFrameStep().DoFrame();
        dlg->OnPaint();
    }
    long files = 0, stepAllocations = 0, paintAllocations = 0;
    ModelMessageArea& messages = dlg->GetFrameStep().GetModelMessageArea();
    for (int i = 0; i < 300; ++i) {
        followers.Follow(*r);
        if (i % 100 == 10) { // a model's message, lit and put out within the frames
            BoundedCopy(messages.text, "CHECK GW", sizeof messages.text);
            messages.newMessage = 1;
        }
        FileAccessCounter::Start();
        AllocationCounter::Start();
        dlg->GetFrameStep().DoFrame();
        stepAllocations += AllocationCounter::Stop();
        AllocationCounter::Start();
        dlg->OnPaint();
        paintAllocations += AllocationCounter::Stop();
        files += FileAccessCounter::Stop();
    }
    EXPECT_EQ(files, 0);
    EXPECT_EQ(MessageLine(), "CHECK GW");
    // Allocations are reported, not yet held at none: those left are the toolkit's, when a
    // dialog text changes (steps) and when the window is asked to show new changes (paints).
    RecordProperty("step_allocations", static_cast<int>(stepAllocations));
    RecordProperty("paint_allocations", static_cast<int>(paintAllocations));
    std::printf("allocations in 300 frames: %ld in the steps, %ld in the paints\n", stepAllocations,
                paintAllocations);
}

} // namespace
