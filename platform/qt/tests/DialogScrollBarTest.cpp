// The dialog's own horizontal scroll bar: under the client area, its actions
// reported to the dialog with their codes, and the thumb where the dialog
// puts it.
#include "platform/qt/DialogWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using namespace ui;

namespace {

// Both templates share this table. The group box is 100 units high in a client area of 120, so it
// does not fix the client height the tests check.
constexpr std::array<ControlTemplate, 1> kControls = {{
    {1105, ControlKind::GroupBox, "", 0, 0, 200, 100},
}};
// Differs from kPlain in the HorizontalScroll style but not in size, so both tests expect the same
// client height of 120 units.
constexpr DialogTemplate kScrolled{103, "Scrolled", 0, 0, 200, 120, kControls, HorizontalScroll};
constexpr DialogTemplate kPlain{104, "Plain", 0, 0, 200, 120, kControls};

// Moves the thumb by one per line, to the thumb's position when dragged.
class Scrolled : public Dialog
{
public:
    explicit Scrolled(const DialogTemplate& t = kScrolled) : Dialog(t) {}
    void OnHScroll(ScrollCode code, int position) override
    {
        // Recorded before the thumb moves and for unhandled codes too, so page actions show up in
        // the list although they change no position.
        actions.emplace_back(code, position);
        if (code == ScrollCode::LineRight)
            SetScrollPos(GetScrollPos() + 1);
        else if (code == ScrollCode::LineLeft)
            SetScrollPos(GetScrollPos() - 1);
        else if (code == ScrollCode::ThumbTrack || code == ScrollCode::ThumbPosition)
            SetScrollPos(position);
    }
    std::vector<std::pair<ScrollCode, int>> actions;
};

// Null when the window has no scroll bar. Call it after Create(), because the window pointer is
// used unchecked.
QScrollBar* BarOf(const Dialog& d)
{
    return WindowOf(d)->findChild<QScrollBar*>();
}

TEST(DialogScrollBar, the_bar_lies_under_the_client_area_and_reports_each_action)
{
    Application::EnsureToolkit();
    Scrolled d;
    ASSERT_TRUE(d.Create());
    QScrollBar* bar = BarOf(d);
    ASSERT_NE(bar, nullptr);
    const Rect client = d.GetClientRect();
    EXPECT_EQ(client.Width(), DialogUnitsToPixelsX(200));
    EXPECT_EQ(client.Height(), DialogUnitsToPixelsY(120));
    // The bottom of the client rectangle is exclusive, so the bar's first row is the one straight
    // after the client's last.
    EXPECT_EQ(bar->geometry().top(), client.bottom);
    EXPECT_EQ(bar->geometry().width(), client.Width());
    EXPECT_EQ(d.GetWindowPixels().height, client.Height());
    // Nothing here sets a range, so 0 to 100 is the default, and the clamping checked below
    // depends on it.
    EXPECT_EQ(d.GetScrollMin(), 0);
    EXPECT_EQ(d.GetScrollMax(), 100);

    // The bar's own arrows and page areas, as the user presses them.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Two line steps take the thumb from 0 to 2. The page step is reported, but Scrolled does not
    // answer it.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(d.GetScrollPos(), 2);
    EXPECT_EQ(bar->value(), 2) << "a page action moves nothing the dialog did not move";
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar->value(), 1);
    const std::vector<ScrollCode> codes = {ScrollCode::LineRight, ScrollCode::LineRight,
                                           ScrollCode::PageRight, ScrollCode::LineLeft, ScrollCode::PageLeft};
    // Stops here on a mismatch, because the loop indexes both lists by the same count.
    ASSERT_EQ(d.actions.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(d.actions[i].first, codes[i]) << i;

    // The thumb dragged and released.
    EXPECT_TRUE(d.ScrollBarAction(ScrollCode::ThumbTrack, 40));
    EXPECT_EQ(bar->value(), 40);
    EXPECT_TRUE(d.ScrollBarAction(ScrollCode::ThumbPosition, 250));
    EXPECT_EQ(d.GetScrollPos(), 100) << "kept in the range";
    EXPECT_EQ(bar->value(), 100);
    // Asks for 101 from 100: the action still counts as handled, and the position stays at the
    // end.
    EXPECT_TRUE(d.ScrollBarAction(ScrollCode::LineRight));
    EXPECT_EQ(d.GetScrollPos(), 100);
    d.EndDialog(IdCancel);
}

TEST(DialogScrollBar, a_dialog_without_the_style_has_no_bar)
{
    Application::EnsureToolkit();
    Scrolled d(kPlain);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(BarOf(d), nullptr);
    EXPECT_EQ(d.GetClientRect().Height(), DialogUnitsToPixelsY(120));
    // Without a bar the action is refused before OnHScroll, which the empty list confirms.
    EXPECT_FALSE(d.ScrollBarAction(ScrollCode::LineRight));
    EXPECT_TRUE(d.actions.empty());
    d.EndDialog(IdCancel);
}

} // namespace
