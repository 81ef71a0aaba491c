#pragma once
// The trainer's captain MCDU under test, with helpers that press, hold and
// release its keys with the mouse and write the screen block.
#include "TrainerMcdu.h"

#include "cockpit/CockpitMouse.h"
#include "cockpit/CockpitPointer.h"
#include "testsupport/PictureCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The MCDU face cut out of the main picture, compared with its reference.
inline void ExpectMcduFace(TrainerMcdu& mcdu, const char* name)
{
    constexpr int kLeft = 0, kTop = 198, kWidth = 326, kHeight = 502;
    gdi::Bitmap face;
    ASSERT_TRUE(face.CreateBitmap(kWidth, kHeight));
    gdi::DeviceContext faceDc;
    faceDc.SelectObject(&face);
    faceDc.BitBlt(0, 0, kWidth, kHeight, &mcdu.dc, kLeft, kTop);
    ExpectMatchesReferenceFile(face, faceDc, std::string(ZZ_SOURCE_DIR "/mcdu/tests/reference/") + name + ".png",
                               ZZ_BINARY_DIR "/test-output/mcdu");
}

// A refresh and key scan, then a paint, as the trainer runs them.
inline void ScanAndDrawMcdu(TrainerMcdu& mcdu)
{
    mcdu.panel.RefreshScreen();
    CockpitMouse mouse;
    mcdu.panel.ProcessKeys(mouse);
    mcdu.panel.Draw(&mcdu.dc);
}

class McduPanelFixture : public ::testing::Test
{
public:
    static constexpr int kOriginX = TrainerMcdu::kOriginX;
    static constexpr int kOriginY = TrainerMcdu::kOriginY;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(mcdu.Build()) << panel.GetMessage();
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

    TrainerMcdu mcdu;
    std::unique_ptr<GenericSimSharedMemory>& record = mcdu.record;
    gdi::DeviceContext& dc = mcdu.dc;
    BaseDisplay& surface = mcdu.surface;
    CMcduPanel& panel = mcdu.panel;
};
