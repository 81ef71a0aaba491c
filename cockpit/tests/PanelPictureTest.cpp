// The FCU and the first officer's EFIS control panel drawn with the shipped
// bitmaps over the main picture, as the trainer shows them, compared with the
// committed reference picture of the glareshield. On a mismatch the new
// picture is written into the build folder; with ZZ_UPDATE_REFERENCES=1 it
// replaces the reference instead.
#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"

#include "cockpit/CDisplaySegment.h"
#include "cockpit/CFcuPanel.h"
#include "cockpit/CNavPanel.h"
#include "cockpit/CockpitMouse.h"
#include "cockpit/CockpitPointer.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const char* const kReference = ZZ_SOURCE_DIR "/cockpit/tests/reference/fcu_efis_panels.png";
const char* const kOutputFolder = ZZ_BINARY_DIR "/test-output/cockpit";
const char* const kBitmaps = ZZ_DATA_DIR "/Bitmaps";
constexpr int kWidth = 884; // FCU, status window and EFIS panel
constexpr int kHeight = 198;

class PanelPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDisplaySegment::ReleaseGlyphSet();
        BasePanel::SetSharedRecord(record.get());
        ASSERT_TRUE(main.LoadFile((std::string(kBitmaps) + "/MainPicture.bmp").c_str()));
        dc.SelectObject(&main);
        ASSERT_TRUE(fcu.Initialise(kBitmaps, -2, -6)) << fcu.GetMessage();
        ASSERT_TRUE(efis.Initialise(kBitmaps, 560, -4, 1, 1.0)) << efis.GetMessage();
    }
    void TearDown() override
    {
        BasePanel::SetSharedRecord(nullptr);
        CockpitPointer::Set(0, 0);
        CDisplaySegment::ReleaseGlyphSet();
    }

    void Step(int state, int x, int y)
    {
        CockpitPointer::Set(x, y);
        CockpitMouse mouse;
        mouse.state = state;
        mouse.x = x;
        mouse.y = y;
        fcu.Update(mouse);
        efis.Update(mouse);
    }
    void Click(int x, int y)
    {
        Step(CockpitMouse::LeftDown, x, y);
        Step(CockpitMouse::Clear, x, y);
    }

    // A climb out: AP1 and A/THR engaged, managed heading (NAV), selected
    // speed 250 kt, altitude 15000 ft, V/S +1500; EFIS in ARC at 160 NM with
    // FD and CSTR on, standard baro, ADF 1 and VOR 2.
    void SetScene()
    {
        FcuLampBlock& lamps = record->panels.fcuLamps;
        lamps.ap1Lamp = 1;
        lamps.athrLamp = 1;
        lamps.headingManaged = 1;
        record->mcduFms.efisLamps[1].fdLamp = 1;
        record->mcduFms.efisLamps[1].cstrLamp = 1;
        FcuSelections sel;
        sel.speed = 250;
        sel.heading = 275;
        sel.altitude = 15000;
        sel.altitude100Ft = 15000;
        sel.verticalSpeed = 1500;
        fcu.SetSelections(sel);
        Step(CockpitMouse::Clear, 0, 0);
        const int ox = 560, oy = -4;
        Click(ox + 283 + 20, oy + 145 + 13); // FD latches
        Click(ox + 15 + 45, oy + 90 + 28);   // range: right half, position 1
        Click(ox + 15 + 45, oy + 90 + 28);   // and 2 (160 NM)
        Click(ox + 130 + 45, oy + 90 + 10);  // mode: right half, position 1 (ARC)
        Click(ox + 130 + 30, oy + 150 + 20); // switch 2: VOR
        Step(CockpitMouse::Clear, 0, 0);
    }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    gdi::Bitmap main;
    gdi::DeviceContext dc;
    CFcuPanel fcu;
    CNavPanel efis;
};

TEST_F(PanelPicture, fcu_and_efis_panel_match_the_reference)
{
    SetScene();
    fcu.Draw(&dc);
    efis.Draw(&dc);
    EXPECT_STREQ(record->panels.fcuInput.speedText, "250");
    EXPECT_STREQ(record->panels.fcuInput.headingText, "---");
    EXPECT_STREQ(record->panels.fcuInput.altitudeText, "15000");
    EXPECT_STREQ(record->panels.fcuInput.verticalSpeedText, "+15oo");
    EXPECT_EQ(record->panels.efisControls[1].rangeKnob, 2);
    EXPECT_EQ(record->panels.efisControls[1].modeKnob, 1);

    gdi::Bitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(kWidth, kHeight));
    gdi::DeviceContext pictureDc;
    pictureDc.SelectObject(&picture);
    pictureDc.BitBlt(0, 0, kWidth, kHeight, &dc, 0, 0);
    ExpectMatchesReferenceFile(picture, pictureDc, kReference, kOutputFolder);
}

TEST_F(PanelPicture, an_update_and_a_paint_allocate_nothing)
{
    SetScene();
    fcu.Draw(&dc);
    efis.Draw(&dc);
    AllocationCounter::Start();
    for (int i = 0; i < 4; ++i) {
        Step(CockpitMouse::LeftDown, -2 + 55 + 40, -6 + 125); // turning the speed knob
        Step(CockpitMouse::Back, 560 + 250 + 40, -4 + 110);   // pulling the baro knob
        fcu.Draw(&dc);
        efis.Draw(&dc);
    }
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

} // namespace
