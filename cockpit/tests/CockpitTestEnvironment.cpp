// The cockpit tests draw with the trainer's fonts, and their units get the
// recording pages and items.
#include "cockpit/tests/DrawingTestEnvironment.h"
#include "cockpit/tests/RecordingDisplayItems.h"

namespace {

class CockpitTestEnvironment : public DrawingTestEnvironment
{
public:
    void SetUp() override
    {
        DrawingTestEnvironment::SetUp();
        recording::Register();
    }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new CockpitTestEnvironment);

} // namespace
