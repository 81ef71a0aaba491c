// The page tests draw with the trainer's fonts, through a system display whose
// pages and permanent-data strip are the real ones.
#include "EcamPageMakers.h"

#include "cockpit/tests/DrawingTestEnvironment.h"

namespace {

class EcamTestEnvironment : public DrawingTestEnvironment
{
public:
    void SetUp() override
    {
        DrawingTestEnvironment::SetUp();
        ecamtest::RegisterPages();
    }
    void TearDown() override { DisplayItems::Clear(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new EcamTestEnvironment);

} // namespace
