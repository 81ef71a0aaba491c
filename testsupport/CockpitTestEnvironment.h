#pragma once
// The drawing test environment of the programs that build cockpit units: the
// units get the recording pages and items in place of the display library's.
// A test program registers it once with ::testing::AddGlobalTestEnvironment.
#include "testsupport/DrawingTestEnvironment.h"
#include "testsupport/RecordingDisplayItems.h"

class CockpitTestEnvironment : public DrawingTestEnvironment
{
public:
    void SetUp() override
    {
        DrawingTestEnvironment::SetUp();
        recording::Register();
    }
};
