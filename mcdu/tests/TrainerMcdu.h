#pragma once
// The captain's MCDU as the trainer builds it: the shipped bitmaps over the
// main picture, the panel at its origin (-2, 194), the screen rectangle
// (50, 233)-(263, 412) on a drawing surface with the main surface's scale and
// the shipped font sizes. For the tests and the benchmarks.
#include "cockpit/BaseDisplay.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/CMcduPanel.h"
#include "platform/FakeClock.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <memory>
#include <string>

inline const char* ShippedBitmaps()
{
    return ZZ_DATA_DIR "/Bitmaps";
}

struct TrainerMcdu
{
    static constexpr int kOriginX = -2;
    static constexpr int kOriginY = 194;
    // The main surface's scale: the 337-pixel displays of an 800-pixel design.
    static constexpr double kScale = 337.0 / 800.0;

    // False when the main picture or the panel's art does not load.
    bool Build()
    {
        BasePanel::SetSharedRecord(record.get());
        if (!picture.LoadFile((std::string(ShippedBitmaps()) + "/MainPicture.bmp").c_str())) {
            return false;
        }
        dc.SelectObject(&picture);
        surface.SetTarget(&dc, record.get());
        // The shipped configuration's FmcLargeFont and FmcSmallFont.
        surface.SetScaleAndFonts(kScale, 0, 0, 0, 0, 193, 166, 0);
        if (!panel.Initialise(ShippedBitmaps(), kOriginY, kOriginX, 0)) {
            return false;
        }
        panel.SetDefaultLinePositions();
        McduScreenGeometry geometry;
        geometry.scale = surface.GetScale();
        geometry.left = 50;
        geometry.top = 233;
        geometry.right = 263;
        geometry.bottom = 412;
        geometry.surface = &surface;
        geometry.record = record.get();
        {
            FakeClock clock; // the set-up's start-up report pauses
            ScopedClock scopedClock(clock);
            panel.InitialiseDisplay(geometry);
        }
        // The report set the progress feed on this record, which goes with the object.
        ViewInitialise::SetFeedBlock(nullptr);
        return true;
    }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    gdi::Bitmap picture;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    CMcduPanel panel;
};
