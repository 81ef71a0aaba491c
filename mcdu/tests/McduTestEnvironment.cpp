// Starts the drawing back end and makes the process's first font creation at
// the main surface's scale, as the trainer does, so that the process-wide
// rotated fonts have the same sizes in every test.
#include "cockpit/BaseDisplay.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <gtest/gtest.h>

namespace {

class McduTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(gdi::StartDrawingBackEnd());
        gdi::Bitmap bitmap;
        bitmap.CreateBitmap(8, 8);
        gdi::DeviceContext dc;
        dc.SelectObject(&bitmap);
        BaseDisplay first;
        first.SetTarget(&dc, nullptr);
        first.SetScale(337.0 / 800.0);
    }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new McduTestEnvironment);

} // namespace
