#pragma once
// Starts the drawing back end and makes the process's first font creation at
// the display scale 337 / 800, as the main surface does, so that the
// process-wide rotated fonts have the same sizes in every test: 110 tenths
// (the 266 code) and 70 tenths (the 160 code). A test program registers it
// once with ::testing::AddGlobalTestEnvironment.
#include "cockpit/BaseDisplay.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <gtest/gtest.h>

class DrawingTestEnvironment : public ::testing::Environment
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
