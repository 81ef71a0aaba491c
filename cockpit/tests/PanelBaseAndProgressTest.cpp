// The panel base's process-wide record pointer and scale, and the dialog
// progress bar driver.
#include "cockpit/BasePanel.h"
#include "cockpit/ProgressBarClass.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// These tests cover state that lasts beyond a single call. The record pointer belongs to BasePanel
// as a whole, so constructing one panel can change what the others see. The bar driver instead
// works on one dialog and control id, and its effect is read back through the dialog.
TEST(BasePanelTest, a_default_panel_forgets_the_record_for_every_panel)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    BasePanel::SetSharedRecord(record.get());
    {
        BasePanel named("source", "header");
        EXPECT_EQ(BasePanel::GetSharedRecord(), record.get());
        EXPECT_EQ(named.GetAircraftType(), 9);
        EXPECT_FALSE(named.ConnectSimRecord());
        // Scales outside 0.1 to 5.0 are clamped rather than refused, so 0.0 becomes 0.1 and 7.0
        // becomes 5.0.
        named.SetScale(0.0);
        EXPECT_DOUBLE_EQ(named.GetScale(), 0.1);
        named.SetScale(7.0);
        EXPECT_DOUBLE_EQ(named.GetScale(), 5.0);
    }
    // Construction alone resets the shared pointer to null, whereas the two-string constructor
    // above left it set.
    BasePanel cleared;
    EXPECT_EQ(BasePanel::GetSharedRecord(), nullptr);
    EXPECT_TRUE(BasePanel::IsA330Type(7) && BasePanel::IsA330Type(9) && !BasePanel::IsA330Type(10));
    EXPECT_TRUE(BasePanel::IsA320Type(10) && BasePanel::IsA320Type(13) && !BasePanel::IsA320Type(14));
}

constexpr int kBar = 1201;
constexpr std::array<ui::ControlTemplate, 1> kControls = {
    {{kBar, ui::ControlKind::Progress, "", 4, 4, 100, 10}}};
constexpr ui::DialogTemplate kTemplate{103, "Sorting", 0, 0, 120, 30, kControls};

TEST(ProgressBarTest, done_out_of_total_moves_the_bar_and_a_zero_total_does_nothing)
{
    ui::Application::EnsureToolkit();
    ui::Dialog dialog{kTemplate};
    ASSERT_TRUE(dialog.Create());
    ProgressBarClass bar(&dialog, kBar);
    EXPECT_TRUE(bar.IsBound());
    // The total comes first: 1 of 3 gives 33 and 2 of 3 gives 66, cut down rather than rounded.
    bar.SetProgress(3, 1);
    EXPECT_EQ(dialog.GetProgressPos(kBar), 33);
    bar.SetProgress(3, 2);
    EXPECT_EQ(dialog.GetProgressPos(kBar), 66);
    bar.SetProgress(0, 5);
    EXPECT_EQ(dialog.GetProgressPos(kBar), 66);

    ProgressBarClass unbound;
    EXPECT_FALSE(unbound.IsBound());
    unbound.SetProgress(3, 1);
    unbound.SetPercent(50);
    EXPECT_EQ(dialog.GetProgressPos(kBar), 66);
}

} // namespace
