// The dialog picture loader on a dialog's message light.
#include "cockpit/KW_LoadBitMap.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// Puts pictures on a dialog's picture control through a loader and checks what the control then
// holds. The fixture builds a one-control dialog and points the bitmap loader at the test
// resources. Each test constructs a loader, reads the control back from the dialog and compares
// the bitmap pointer, the count of live bitmaps or the loader's error text.
constexpr int kLight = 1034;
constexpr std::array<ui::ControlTemplate, 1> kControls = {
    {{kLight, ui::ControlKind::Picture, "", 4, 4, 12, 10}}};
constexpr ui::DialogTemplate kTemplate{102, "Lights", 0, 0, 60, 30, kControls};

class LoadBitMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The toolkit comes first, then the folder, and the dialog is created before a loader puts
        // a picture on its control.
        ui::Application::EnsureToolkit();
        ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Zidoziz");
        dialog.Create();
    }
    void TearDown() override { ui::Bitmap::SetResourceFolder(""); }
    ui::Dialog dialog{kTemplate};
};

TEST_F(LoadBitMapTest, a_new_picture_replaces_and_frees_the_one_before)
{
    const int before = ui::Bitmap::LiveCount();
    {
        // The loader is gone at the closing brace, yet the picture must stay, so its life cannot
        // depend on the loader's.
        KW_LoadBitMap lamp(&dialog, kLight, 131);
    }
    const ui::Bitmap* lit = dialog.GetControlBitmap(kLight);
    ASSERT_NE(lit, nullptr);
    EXPECT_FALSE(lit->IsNull());
    EXPECT_EQ(ui::Bitmap::LiveCount(), before + 1);
    {
        KW_LoadBitMap lamp(&dialog, kLight, 146);
    }
    const ui::Bitmap* dark = dialog.GetControlBitmap(kLight);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(ui::Bitmap::LiveCount(), before + 1); // exactly one picture on the control
    // c serves as row too, so the picture must be taller than half its width.
    const int c = dark->Width() / 2;
    EXPECT_NE(dark->GetPixel(c, c), 0u);
}

TEST_F(LoadBitMapTest, a_kept_loader_loads_only_when_the_picture_changes)
{
    KW_LoadBitMap lamp(&dialog, kLight, 131);
    const ui::Bitmap* first = dialog.GetControlBitmap(kLight);
    // An unchanged pointer shows that asking for the same number again loads nothing.
    lamp.SetPicture(131);
    EXPECT_EQ(dialog.GetControlBitmap(kLight), first);
    lamp.SetPicture(146);
    EXPECT_NE(dialog.GetControlBitmap(kLight), first);
}

TEST_F(LoadBitMapTest, reports_a_missing_dialog_a_zero_id_and_a_missing_bitmap)
{
    KW_LoadBitMap noDialog(nullptr, kLight, 131);
    EXPECT_STREQ(noDialog.GetErrorText(), "KW_LoadBitMap::SetPicture\nNo Dialog Pointer");

    KW_LoadBitMap noId(&dialog, 0, 131);
    EXPECT_STREQ(noId.GetErrorText(), "KW_LoadBitMap::SetPicture\nId Ref is invalid\n>0<");
    EXPECT_EQ(dialog.GetControlBitmap(kLight), nullptr);

    KW_LoadBitMap lamp(&dialog, kLight, 131);
    const ui::Bitmap* shown = dialog.GetControlBitmap(kLight);
    lamp.SetPicture(9999); // no such resource: the control keeps its picture
    EXPECT_NE(std::string(lamp.GetErrorText()).find("Cannot load bitmap"), std::string::npos);
    EXPECT_EQ(dialog.GetControlBitmap(kLight), shown);
}

} // namespace
