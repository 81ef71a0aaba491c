// A frame of the ND, SD, E/WD and data-screen units allocates nothing: every
// drawing object and text buffer exists once the unit is initialised.
#include "testsupport/AllocationCounter.h"
#include "testsupport/SurfaceFixture.h"

#include "cockpit/CDataScreenDisplay.h"
#include "cockpit/Ewd.h"
#include "cockpit/NavDisplay.h"
#include "cockpit/SystemDisplay.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <memory>

namespace {

// Runs the units at the scale of a 337-pixel display against one shared record.
class DisplayUnitFrameTest : public SurfaceFixture
{
protected:
    double Scale() const override { return 337.0 / 800.0; }
};

TEST_F(DisplayUnitFrameTest, a_frame_of_every_unit_allocates_nothing)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    DisplayOutputArea& out = record->displayOutputs;
    // Each unit needs the bit of its own display index, or it would only paint black and the count
    // would say little: 0x04 for index 2, 0x20 for index 5 and 0x10 for index 4.
    out.nd[0].powerBits = 0x04;
    out.nd[0].sourceAvailable = 1;
    out.nd[0].mode = NdOutputBlock::kArc;
    BoundedCopy(out.nd[0].chronoText, "0942", NdOutputBlock::kChronoTextSize);
    out.sd.powerBits = 0x20;
    out.sd.sourceAvailable = 1;
    out.sd.pageCode = 7;
    out.ewd.powerBits = 0x10;
    out.ewd.sourceAvailable = 1;

    DisplayHeadInit ndInit{0, Scale(), 0, 0, kSize, kSize, nullptr, record.get()};
    NavDisplay nd;
    nd.Initialise(ndInit);
    nd.AttachBitmap(129);
    nd.SetDisplayIndex(2);
    nd.PageOfMode(NdOutputBlock::kArc)->SetMapPartial(true);
    const DisplayInit init{Scale(), 0, 0, kSize, kSize, &surface, record.get()};
    SystemDisplay sd;
    sd.Initialise(init);
    sd.SetDisplayIndex(5);
    Ewd ewd;
    ewd.Initialise(init);
    ewd.SetDisplayIndex(4);
    MemoBlock memo{};
    CDataScreenDisplay screen;
    screen.Initialise({Scale(), 0, 0, 210, 180, &surface, record.get()}, 9);

    auto frame = [&] {
        nd.Draw(&out.nd[0], &dc);
        sd.Draw(&out.sd);
        ewd.Draw(&out.ewd, &memo, &memo, &dc);
        screen.Draw();
    };
    frame(); // the first frame may warm caches of the back end
    // The system display spends its first frame after a page change on "PLEASE WAIT", so this
    // second frame is the first to draw the page itself. The counted frames then repeat that
    // steady state.
    frame();
    // Counting starts only now, so set-up and the two frames above are left out.
    AllocationCounter::Start();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

} // namespace
