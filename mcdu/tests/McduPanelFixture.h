#pragma once
// The captain's MCDU as the trainer builds it: the shipped bitmaps over the
// main picture, the panel at its origin (-2, 194), the screen rectangle
// (50, 233)-(263, 412) on a drawing surface with the main surface's scale and
// font sizes, and helpers that press, hold and release its keys with the mouse.
#include "cockpit/BaseDisplay.h"
#include "cockpit/CockpitMouse.h"
#include "cockpit/CockpitPointer.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/CMcduPanel.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

inline const char* ShippedBitmaps()
{
    return ZZ_DATA_DIR "/Bitmaps";
}

class McduPanelFixture : public ::testing::Test
{
public:
    static constexpr int kOriginX = -2;
    static constexpr int kOriginY = 194;
    // The main surface's scale: the 337-pixel displays of an 800-pixel design.
    static constexpr double kScale = 337.0 / 800.0;

protected:
    void SetUp() override
    {
        BasePanel::SetSharedRecord(record.get());
        ASSERT_TRUE(picture.LoadFile((std::string(ShippedBitmaps()) + "/MainPicture.bmp").c_str()));
        dc.SelectObject(&picture);
        surface.SetTarget(&dc, record.get());
        surface.SetScaleAndFonts(kScale, 0, 0, 0, 0, 193, 140, 0);
        ASSERT_TRUE(panel.Initialise(ShippedBitmaps(), kOriginY, kOriginX, 0)) << panel.GetMessage();
        panel.SetDefaultLinePositions();
        McduScreenGeometry geometry;
        geometry.scale = surface.GetScale();
        geometry.left = 50;
        geometry.top = 233;
        geometry.right = 263;
        geometry.bottom = 412;
        geometry.surface = &surface;
        geometry.record = record.get();
        panel.InitialiseDisplay(geometry);
        // The trainer scans the keys from start-up: the first scan readies the keys.
        CockpitMouse idle;
        panel.ProcessKeys(idle);
    }
    void TearDown() override
    {
        BasePanel::SetSharedRecord(nullptr);
        CockpitPointer::Set(0, 0);
    }

    McduKeyRecord& Keys() { return record->panels.mcduKeys[0]; }
    McduScreenBlock& Screen() { return record->mcduFms.mcduScreens[0]; }

    // One key scan with the mouse on a control, the left button down or up.
    void Scan(const CBaseCockpitControl& key, bool down)
    {
        const int x = key.GetX() + 6;
        const int y = key.GetY() + 6;
        CockpitPointer::Set(x, y);
        CockpitMouse mouse;
        mouse.state = down ? CockpitMouse::LeftDown : CockpitMouse::Clear;
        mouse.x = x;
        mouse.y = y;
        panel.ProcessKeys(mouse);
    }
    // Pressed for `scans` key scans, then released.
    void Click(const CBaseCockpitControl& key, int scans = 1)
    {
        for (int i = 0; i < scans; ++i) {
            Scan(key, true);
        }
        Scan(key, false);
    }
    // The character key of a character (the overfly key types ';').
    const CButtonClass& Letter(char c)
    {
        for (int i = 0; i < CMcduPanel::kCharacterKeyCount; ++i) {
            if (panel.GetCharacterKey(i).GetKeyCode() == c) {
                return panel.GetCharacterKey(i);
            }
        }
        ADD_FAILURE() << "no key for " << c;
        return panel.GetClrKey();
    }
    void Type(const char* characters)
    {
        for (const char* p = characters; *p != '\0'; ++p) {
            Click(Letter(*p));
        }
    }
    const CButtonClass& Overfly() { return panel.GetCharacterKey(28); }
    const CButtonClass& LeftKey(int n) { return panel.GetLineSelectKey(n - 1); }
    const CButtonClass& RightKey(int n) { return panel.GetLineSelectKey(n + 5); }

    // Writes a text into a row of cells with one attribute.
    static void Write(McduCell* row, int column, const char* text, std::uint8_t attribute)
    {
        for (int i = 0; text[i] != '\0' && column + i < McduScreenBlock::kColumns; ++i) {
            row[column + i] = {text[i], attribute};
        }
    }
    void PutMessage(const char* text, std::int32_t colour)
    {
        std::strncpy(Screen().mailbox, text, sizeof Screen().mailbox - 1);
        Screen().mailboxColour = colour;
    }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    gdi::Bitmap picture;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    CMcduPanel panel;
};
