// The dialog framework: template tables, controls by id, the command table,
// data exchange, timers, mouse events, the window picture and modal scripts.
#include "platform/ui/Dialog.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/qt/DialogWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyState.h"
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QKeyEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>
#include <array>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Shared by most dialogs below. GroupStart splits the radio buttons into 1023 to 1025 and 1060 to
// 1061, so checking a button in one group leaves the other alone. Start is hidden and disabled to
// tell a click from a command. The controls end at 200 units, 300 pixels, which leaves the area to
// the right of that free for drawing and for mouse presses on the bare face.
constexpr std::array<ControlTemplate, 12> kControls = {{
    {1001, ControlKind::PushButton, "Pause", 10, 10, 50, 14},
    {1000, ControlKind::PushButton, "Start", 0, 0, 10, 10, Hidden | Disabled},
    {1043, ControlKind::CheckBox, "Override", 10, 30, 50, 10},
    {1023, ControlKind::RadioButton, "Up", 10, 50, 30, 10, GroupStart},
    {1024, ControlKind::RadioButton, "1", 10, 60, 30, 10},
    {1025, ControlKind::RadioButton, "2", 10, 70, 30, 10},
    {1060, ControlKind::RadioButton, "IN", 60, 50, 30, 10, GroupStart},
    {1061, ControlKind::RadioButton, "OUT", 60, 60, 30, 10},
    {1033, ControlKind::Text, "", 100, 10, 100, 10},
    {1044, ControlKind::Slider, "", 100, 30, 100, 15},
    {1000 + 100, ControlKind::Progress, "", 100, 50, 100, 8},
    {1034, ControlKind::Picture, "", 100, 70, 20, 20},
}};
constexpr DialogTemplate kTemplate{102, "Test dialog", 0, 0, 300, 120, kControls};

// Records what the framework calls on it, so that tests can compare counts and events. The
// variables below start with values that differ from an empty control, which shows whether the
// first exchange took place.
class TestDialog : public Dialog
{
public:
    TestDialog() : Dialog(kTemplate)
    {
        // Start has a handler although its button is disabled: SendCommand must reach it where
        // ClickControl does not.
        static constexpr std::array<CommandEntry<TestDialog>, 2> table = {{
            {1001, Notify::Clicked, &TestDialog::OnPause},
            {1000, Notify::Clicked, &TestDialog::OnStart},
        }};
        BindCommands<TestDialog>(this, table);
    }
    // One list serves both directions: the controls are filled from the variables at
    // initialisation and by UpdateData(false), and read back by UpdateData(true). A radio group is
    // named by its first button and exchanged as an index from zero, so flaps = 2 means 1025.
    void DoDataExchange(DataExchange& dx) override
    {
        dx.Text(1033, message);
        dx.Check(1043, override_);
        dx.Radio(1023, flaps);
        dx.Slider(1044, throttle);
    }
    void OnPause() { ++pauses; }
    void OnStart() { ++starts; }
    void OnTimer(unsigned id) override { timerIds.push_back(id); }
    void OnLButtonDown(Point p) override { events.push_back({'L', p.x, p.y}); }
    void OnRButtonDblClk(Point p) override { events.push_back({'R', p.x, p.y}); }
    // The sign of the delta picks the letter: -120 is stored as 'B', a positive turn as 'F'.
    void OnMouseWheel(int delta, Point p) override { events.push_back({delta < 0 ? 'B' : 'F', p.x, p.y}); }
    void OnDestroy() override { ++destroys; }
    void OnPaint() override
    {
        ++paints;
        // Writes straight into the window's pixels. The square covers x 400 to 419 and y 150 to
        // 169, which fits the 450 by 195 client area; there is no bounds check here, so a smaller
        // template would need another place.
        PixelBuffer px = GetWindowPixels();
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                px.Row(150 + y)[400 + x] = PixelOf(0x0000FF); // red square clear of the controls
            }
        }
    }

    char message[64] = "Welcome";
    int override_ = 1;
    int flaps = 2;
    int throttle = 40;
    int pauses = 0, starts = 0, destroys = 0, paints = 0;
    std::vector<unsigned> timerIds;
    struct Event
    {
        char kind;
        int x, y;
    };
    std::vector<Event> events;
};

class DialogTest : public ::testing::Test
{
protected:
    // The toolkit must be up before a dialog creates its first widget.
    void SetUp() override { Application::EnsureToolkit(); }
    // The script and the list of runs are static and outlive a test. Left in place, they would
    // steer or miscount the modal runs of the next one.
    void TearDown() override
    {
        ModalScript::Clear();
        ModalScript::ClearRuns();
    }
};

TEST_F(DialogTest, builds_controls_from_the_template_in_pixels)
{
    TestDialog d;
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.GetWindowText(), "Test dialog");
    EXPECT_EQ(d.GetClientRect().Width(), 450);  // 300 units x 1.5
    EXPECT_EQ(d.GetClientRect().Height(), 195); // 120 units x 1.625
    // Positions and sizes are rounded to whole pixels: 10 x 1.625 = 16.25 gives a top of 16, and
    // 14 x 1.625 = 22.75 gives a height of 23.
    const Rect pause = d.GetControlRect(1001);
    EXPECT_EQ(pause.left, 15);
    EXPECT_EQ(pause.top, 16);
    EXPECT_EQ(pause.Width(), 75);
    EXPECT_EQ(pause.Height(), 23);
    EXPECT_TRUE(d.HasControl(1044));
    EXPECT_FALSE(d.HasControl(4242));
    EXPECT_FALSE(d.IsControlShown(1000));
    EXPECT_FALSE(d.IsControlEnabled(1000));
    EXPECT_TRUE(d.IsControlEnabled(1001));
}

TEST_F(DialogTest, init_copies_variables_to_controls_and_update_data_reads_them_back)
{
    TestDialog d;
    d.Create();
    EXPECT_EQ(d.GetControlText(1033), "Welcome");
    EXPECT_EQ(d.GetCheck(1043), 1);
    // flaps is 2, the third button counted from 1023.
    EXPECT_EQ(d.GetCheck(1025), 1);
    EXPECT_EQ(d.GetCheck(1023), 0);
    EXPECT_EQ(d.GetCheck(1060), 0); // the second group is its own
    EXPECT_EQ(d.GetSliderPos(1044), 40);

    d.SetControlText(1033, "SIMULATION STOPPED");
    d.SetCheck(1043, 0);
    // Takes the first and last button of the group, then the one to check. 1024 is the second, so
    // it reads back as index 1.
    d.CheckRadioButton(1023, 1025, 1024);
    d.SetSliderPos(1044, 75);
    // Until this call the variables keep their old values; the setters above touch the controls
    // alone.
    ASSERT_TRUE(d.UpdateData(true));
    EXPECT_STREQ(d.message, "SIMULATION STOPPED");
    EXPECT_EQ(d.override_, 0);
    EXPECT_EQ(d.flaps, 1);
    EXPECT_EQ(d.throttle, 75);
}

// A vertical slider is a trackbar: its least position at the top, as the throttle's
// "100 minus throttle" needs for full thrust at the top and idle at the foot; Up moves it up.
TEST_F(DialogTest, a_vertical_slider_has_its_least_position_at_the_top_and_up_moves_it_there)
{
    static constexpr std::array<ControlTemplate, 1> controls = {{
        {1044, ControlKind::Slider, "", 10, 10, 15, 80, Vertical},
    }};
    static constexpr DialogTemplate vertical{103, "Vertical slider", 0, 0, 60, 100, controls};
    Dialog d(vertical);
    ASSERT_TRUE(d.Create());
    Application::PumpMessages();
    auto* slider = WindowOf(d)->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    // Moves the slider and returns the top of its handle as the style would place it. The option
    // is filled by hand because QSlider's own initStyleOption is protected. For a vertical slider
    // upsideDown is the opposite of invertedAppearance, as in Qt itself; with the wrong sign the
    // measured order would be reversed whatever the widget shows.
    const auto handleTop = [&](int position) {
        d.SetSliderPos(1044, position);
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Vertical;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.upsideDown = !slider->invertedAppearance();
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).top();
    };
    // Kept in separate variables because each call moves the slider; the three calls must not
    // share an expression with an open order of evaluation.
    const int top = handleTop(0);
    const int middle = handleTop(50);
    const int foot = handleTop(100);
    EXPECT_LT(top, middle);
    EXPECT_LT(middle, foot);
    // The Up key moves the thumb up: toward the least position.
    d.SetSliderPos(1044, 50);
    slider->setFocus();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(slider, &up);
    EXPECT_LT(d.GetSliderPos(1044), 50);
    d.DestroyWindow();
}

TEST_F(DialogTest, text_read_back_is_bounded_by_the_buffer)
{
    TestDialog d;
    d.Create();
    d.SetControlText(1033, "ABCDEFGHIJ");
    // Room for four characters and the terminator. The return value counts the characters without
    // the terminator, so ten letters come back as 4 and "ABCD".
    char small[5];
    EXPECT_EQ(d.GetControlText(1033, small, sizeof small), 4);
    EXPECT_STREQ(small, "ABCD");
}

TEST_F(DialogTest, command_table_runs_handlers_by_id_and_clicks_respect_enabling)
{
    TestDialog d;
    d.Create();
    EXPECT_TRUE(d.ClickControl(1001));
    EXPECT_EQ(d.pauses, 1);
    // The hidden, disabled Start button takes no click but its command still runs.
    EXPECT_FALSE(d.ClickControl(1000));
    EXPECT_EQ(d.starts, 0);
    // Sent to the table directly, so the state of the button plays no part.
    EXPECT_TRUE(d.SendCommand(1000));
    EXPECT_EQ(d.starts, 1);
    d.EnableControl(1001, false);
    EXPECT_FALSE(d.ClickControl(1001));
    EXPECT_EQ(d.pauses, 1);
    // The id exists, but the table holds no entry for it; the result tells the caller that no
    // handler ran.
    EXPECT_FALSE(d.SendCommand(1044, Notify::ReleasedCapture)); // nothing bound
}

TEST_F(DialogTest, clicking_a_check_box_toggles_it_before_the_handler)
{
    TestDialog d;
    // No check state has this value, so a handler that never ran would be noticed.
    int seen = -1;
    // Bound before Create(), and it reads the control rather than override_, which a click does
    // not update. The box starts checked from override_ = 1, so the first click must show 0 and
    // the second 1.
    d.OnCommand(1043, [&] { seen = d.GetCheck(1043); });
    d.Create();
    d.ClickControl(1043);
    EXPECT_EQ(seen, 0);
    d.ClickControl(1043);
    EXPECT_EQ(seen, 1);
}

TEST_F(DialogTest, progress_bar_shows_positions_within_its_range_and_keeps_its_colour)
{
    TestDialog d;
    d.Create();
    // Out of range positions are clamped, not refused: 150 becomes 100 and -20 becomes 0.
    d.SetProgressPos(1100, 150);
    EXPECT_EQ(d.GetProgressPos(1100), 100);
    d.SetProgressPos(1100, -20);
    EXPECT_EQ(d.GetProgressPos(1100), 0);
    // Filled completely, so that the pixel in the middle of the bar belongs to the coloured part.
    d.SetProgressPos(1100, 100);
    d.SetProgressBarColour(1100, 0x00FF00);
    EXPECT_EQ(d.GetProgressBarColour(1100), 0x00FF00u);
    const Rect bar = d.GetControlRect(1100);
    const Bitmap shot = d.GrabWindow();
    // The mask compares the green channel alone, so red or blue that the style mixes in does not
    // matter.
    EXPECT_EQ(shot.GetPixel(bar.left + bar.Width() / 2, bar.top + bar.Height() / 2) & 0x00FF00u, 0x00FF00u);
}

TEST_F(DialogTest, window_picture_holds_what_the_paint_handler_drew)
{
    TestDialog d;
    d.Create();
    const Bitmap shot = d.GrabWindow();
    EXPECT_GT(d.paints, 0);
    // Colours keep red in the low byte, so 0x0000FF is red. The point lies five pixels inside the
    // square, the next one five pixels outside it.
    EXPECT_EQ(shot.GetPixel(405, 155), 0x0000FFu);
    EXPECT_NE(shot.GetPixel(395, 145), 0x0000FFu);
}

TEST_F(DialogTest, a_device_context_on_the_window_bitmap_draws_on_the_window)
{
    // Draws through a device context instead of the raw pixels, to show that both reach the same
    // picture.
    struct Painted : Dialog
    {
        Painted() : Dialog(kTemplate) {}
        void OnPaint() override
        {
            // Selected on the first paint, not in the constructor, because the window bitmap is
            // null until Create(). Later paints find it already selected.
            if (!dc.GetCurrentBitmap()) {
                dc.SelectObject(GetWindowBitmap());
            }
            gdi::Brush green;
            green.CreateSolidBrush(0x00FF00);
            dc.FillRect({400, 150, 420, 170}, &green);
        }
        // The context is a member and outlives the window, so it lets go of the window's bitmap
        // when the dialog is destroyed.
        void OnDestroy() override { dc.SelectObject(static_cast<gdi::Bitmap*>(nullptr)); }
        gdi::DeviceContext dc;
    } d;
    EXPECT_EQ(d.GetWindowBitmap(), nullptr);
    d.Create();
    ASSERT_NE(d.GetWindowBitmap(), nullptr);
    EXPECT_EQ(d.GetWindowBitmap()->Width(), 450);
    const Bitmap shot = d.GrabWindow();
    EXPECT_EQ(shot.GetPixel(405, 155), 0x00FF00u);
    // Read from the window's own pixels this time, not from a grabbed copy: the fill landed in the
    // same storage that GetWindowPixels gives out.
    EXPECT_EQ(d.GetWindowPixels().Row(160)[410], PixelOf(0x00FF00));
    d.EndDialog(IdCancel);
}

// A dialog that reports its changes: a paint asked runs OnPaint once at the
// next dispatch, however often it was asked; a paint of the system only shows
// the picture; what OnPaint reports waits for the screen until it is shown.
TEST_F(DialogTest, a_dialog_that_reports_its_changes_paints_once_per_request_and_shows_what_it_reported)
{
    // Separates the count of paints from what they draw: with draw false, OnPaint is counted but
    // leaves the picture and the pending area as they were.
    struct Changes : Dialog
    {
        Changes() : Dialog(kTemplate) {}
        bool OnInitDialog() override
        {
            // Switched on during initialisation, before the window is first exposed; otherwise
            // that exposure could already run OnPaint and spoil the count of 0 below.
            SetPaintsChangesOnly(true);
            return Dialog::OnInitDialog();
        }
        void OnPaint() override
        {
            ++paints;
            if (!draw) {
                return;
            }
            PixelBuffer px = GetWindowPixels();
            for (int y = 150; y < 170; ++y) {
                for (int x = 400; x < 420; ++x) {
                    px.Row(y)[x] = PixelOf(0x0000FF);
                }
            }
            // Reports exactly the pixels written above. Right and bottom are exclusive, matching
            // loops that stop at 419 and 169.
            PictureChanged({400, 150, 420, 170});
        }
        int paints = 0;
        bool draw = false;
    } d;
    ASSERT_TRUE(d.Create());
    EXPECT_TRUE(d.PaintsChangesOnly());
    Application::PumpMessages(); // shown and exposed
    d.UpdateWindow();
    // Being shown and updated without a request ran no paint.
    EXPECT_EQ(d.paints, 0);

    d.draw = true;
    // Two requests before a dispatch make one paint, and neither runs OnPaint on the spot.
    d.Invalidate();
    d.InvalidateRect({0, 0, 10, 10});
    EXPECT_EQ(d.paints, 0);
    Application::PumpMessages();
    EXPECT_EQ(d.paints, 1);
    EXPECT_EQ(d.GrabWindow().GetPixel(405, 155), 0x0000FFu);
    EXPECT_EQ(d.paints, 1); // the grab only shows the picture

    // A change reported by itself waits for the screen and runs no paint.
    d.UpdateWindow();
    d.PictureChanged({10, 20, 30, 40});
    const Rect pending = d.GetPendingPictureRect();
    EXPECT_EQ(pending.left, 10);
    EXPECT_EQ(pending.top, 20);
    EXPECT_EQ(pending.right, 30);
    EXPECT_EQ(pending.bottom, 40);
    d.UpdateWindow();
    // A width of 0 means that nothing waits for the screen.
    EXPECT_EQ(d.GetPendingPictureRect().Width(), 0);
    EXPECT_EQ(d.paints, 1);

    // UpdateWindow runs a paint that was asked at once.
    d.draw = false;
    d.Invalidate();
    d.UpdateWindow();
    EXPECT_EQ(d.paints, 2);
    EXPECT_EQ(d.GetPendingPictureRect().Width(), 0);
    d.EndDialog(IdCancel);
}

TEST_F(DialogTest, mouse_and_wheel_events_arrive_in_client_coordinates)
{
    TestDialog d;
    d.Create();
    QWidget* w = WindowOf(d);
    ASSERT_NE(w, nullptr);
    // sendEvent delivers at once, so no dispatch is needed before the checks. The point lies right
    // of and below the controls and must arrive unchanged, as client coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 150), w->mapToGlobal(QPointF(300, 150)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(301, 151), w->mapToGlobal(QPointF(301, 151)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    // The angle of -120 is one notch backwards, which OnMouseWheel stores as 'B'.
    QWheelEvent wheel(QPointF(10, 20), w->mapToGlobal(QPointF(10, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    ASSERT_EQ(d.events.size(), 3u);
    EXPECT_EQ(d.events[0].kind, 'L');
    EXPECT_EQ(d.events[0].x, 300);
    EXPECT_EQ(d.events[0].y, 150);
    EXPECT_EQ(d.events[1].kind, 'R');
    EXPECT_EQ(d.events[2].kind, 'B');
    EXPECT_EQ(d.events[2].y, 20);
}

// A dialog that adds an entry to its window's menu and keeps the commands it gets.
struct MenuDialog : TestDialog
{
    void OnRButtonDown(Point p) override { events.push_back({'r', p.x, p.y}); }
    void OnSysCommand(int command) override
    {
        commands.push_back(command);
        TestDialog::OnSysCommand(command);
    }
    std::vector<int> commands;
};

void RightPress(QWidget* w, QPointF at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Looks through visible menus alone, so an entry of a menu that is closed is not found. The text
// must match in full, with its ampersand; null if there is none.
QAction* MenuAction(QWidget* w, const char* text)
{
    for (QMenu* menu : w->findChildren<QMenu*>()) {
        for (QAction* a : menu->actions()) {
            if (menu->isVisible() && a->text() == QString::fromLatin1(text)) {
                return a;
            }
        }
    }
    return nullptr;
}

TEST_F(DialogTest, the_window_menu_opens_on_the_face_and_its_entries_reach_the_dialog)
{
    MenuDialog d;
    d.Create();
    // The null text makes a line of its own in the list. With Close, which is there from the
    // start, the count is 3 and About stands at index 2.
    d.AppendSystemMenu(0, nullptr);
    d.AppendSystemMenu(0x10, "&About...");
    ASSERT_EQ(d.GetSystemMenu().size(), 3u);
    EXPECT_EQ(d.GetSystemMenu()[0].command, ScClose);
    EXPECT_EQ(d.GetSystemMenu()[2].text, "&About...");
    QWidget* w = WindowOf(d);

    // On a control (the text at 100,10 dialog units) the right button is the dialog's.
    RightPress(w, QPointF(160, 20));
    EXPECT_FALSE(d.IsSystemMenuOpen());
    ASSERT_EQ(d.events.size(), 1u);
    EXPECT_EQ(d.events[0].kind, 'r');

    // On the face the menu opens instead.
    RightPress(w, QPointF(420, 150));
    EXPECT_TRUE(d.IsSystemMenuOpen());
    // Still one event: the press that opened the menu was not passed to OnRButtonDown as well.
    EXPECT_EQ(d.events.size(), 1u);
    QAction* about = MenuAction(w, "&About...");
    ASSERT_NE(about, nullptr);
    about->trigger();
    EXPECT_FALSE(d.IsSystemMenuOpen());
    EXPECT_TRUE(d.commands.empty()); // the choice arrives once the menu has gone
    Application::PumpMessages();
    EXPECT_EQ(d.commands, std::vector<int>{0x10});

    // The Menu key and Shift+F10 open it too; Close ends the dialog.
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(w, &menuKey);
    EXPECT_TRUE(d.IsSystemMenuOpen());
    EXPECT_FALSE(d.ChooseSystemMenu(0x11)); // no such entry
    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(w, &shiftF10);
    ASSERT_TRUE(d.IsSystemMenuOpen());
    EXPECT_TRUE(d.ChooseSystemMenu(ScClose));
    // Close takes effect without a dispatch here, with the same result as a cancelled dialog.
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.GetResult(), IdCancel);
    EXPECT_FALSE(d.ChooseSystemMenu(0x10)); // no window, no menu
}

TEST_F(DialogTest, a_dialog_without_entries_of_its_own_keeps_the_right_button_everywhere)
{
    MenuDialog d;
    d.Create();
    // The same spot opened the menu in the test above. Here no entry was appended, so the press
    // goes to the dialog, and the Menu key and a direct OpenSystemMenu open nothing.
    RightPress(WindowOf(d), QPointF(420, 150));
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(WindowOf(d), &menuKey);
    EXPECT_FALSE(d.IsSystemMenuOpen());
    EXPECT_FALSE(d.OpenSystemMenu({420, 150}));
    ASSERT_EQ(d.events.size(), 1u);
    EXPECT_EQ(d.events[0].kind, 'r');
    d.EndDialog(IdCancel);
}

TEST_F(DialogTest, enter_and_escape_go_to_the_ok_and_cancel_handlers)
{
    // Leaves out the base call in OnOK, so Enter is seen to go through the virtual handler and not
    // to end the dialog by itself. Escape keeps the default handling, which ends it with IdCancel
    // and runs OnDestroy once.
    struct Keeper : TestDialog
    {
        int oks = 0;
        void OnOK() override { ++oks; } // Enter must not end this one
    } d;
    d.Create();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(WindowOf(d), &enter);
    EXPECT_EQ(d.oks, 1);
    EXPECT_FALSE(d.IsEnded());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(WindowOf(d), &escape);
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.GetResult(), IdCancel);
    EXPECT_EQ(d.destroys, 1);
}

TEST_F(DialogTest, timers_start_only_on_a_window_and_stop_when_killed)
{
    TestDialog d;
    EXPECT_FALSE(d.SetTimer(7, 50)); // no window yet
    d.Create();
    // Collects the periods of the running toolkit timers under the window. This checks starting
    // and stopping without waiting for a timer to fire.
    auto activeTimers = [&] {
        std::vector<int> periods;
        for (QTimer* t : WindowOf(d)->findChildren<QTimer*>()) {
            if (t->isActive()) {
                periods.push_back(t->interval());
            }
        }
        return periods;
    };
    EXPECT_TRUE(d.SetTimer(6546262, 50));
    // A period of zero is refused and leaves no timer behind, so the list below holds 50 alone.
    EXPECT_FALSE(d.SetTimer(8, 0));
    EXPECT_EQ(activeTimers(), std::vector<int>{50});
    EXPECT_TRUE(d.KillTimer(6546262));
    // Killing a timer that no longer runs reports false.
    EXPECT_FALSE(d.KillTimer(6546262));
    EXPECT_TRUE(activeTimers().empty());
}

TEST_F(DialogTest, modal_runs_follow_the_script_and_are_recorded)
{
    // The script takes the user's place while DoModal runs. OnOK reads the controls back before
    // the dialog ends, which is how the typed text reaches message.
    ModalScript::Set([](Dialog& dialog) {
        dialog.SetControlText(1033, "typed");
        dialog.OnOK();
        return IdCancel; // ignored: the dialog ended itself
    });
    TestDialog d;
    EXPECT_EQ(d.DoModal(), IdOk);
    EXPECT_STREQ(d.message, "typed");
    EXPECT_EQ(d.destroys, 1);
    // This script leaves the dialog open, so the value it returns becomes the result of the run.
    ModalScript::Set([](Dialog&) { return 42; });
    TestDialog e;
    EXPECT_EQ(e.DoModal(), 42);
    // Runs are kept in order across both dialogs; the size is asserted first because the entries
    // are then read by index.
    ASSERT_EQ(ModalScript::Runs().size(), 2u);
    EXPECT_EQ(ModalScript::Runs()[0].templateId, 102);
    EXPECT_EQ(ModalScript::Runs()[0].result, IdOk);
    EXPECT_EQ(ModalScript::Runs()[1].caption, "Test dialog");
}

TEST_F(DialogTest, picture_control_hands_back_the_picture_it_replaces)
{
    TestDialog d;
    d.Create();
    // Counted after Create(), so that bitmaps made for the window itself do not enter the
    // differences below.
    const int before = Bitmap::LiveCount();
    auto first = std::make_unique<Bitmap>(20, 20, 0x00FF00);
    EXPECT_EQ(d.SetControlBitmap(1034, std::move(first)), nullptr);
    // The control owns the new picture and gives the old one back to the caller, who decides when
    // it is freed.
    std::unique_ptr<Bitmap> previous = d.SetControlBitmap(1034, std::make_unique<Bitmap>(20, 20, 0x0000FF));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->GetPixel(0, 0), 0x00FF00u);
    previous.reset();
    // Two were made and the replaced one was freed, so the control's current picture is the one
    // left over.
    EXPECT_EQ(Bitmap::LiveCount(), before + 1);
    EXPECT_EQ(d.GetControlBitmap(1034)->GetPixel(3, 3), 0x0000FFu);
}

TEST_F(DialogTest, a_push_button_with_a_picture_shows_it_and_keeps_its_caption_and_command)
{
    TestDialog d;
    d.Create();
    // At 20 by 12 the picture is smaller than the 75 by 23 button but covers its middle, where the
    // pixel is read.
    EXPECT_EQ(d.SetControlBitmap(1001, std::make_unique<Bitmap>(20, 12, 0x0000FF)), nullptr);
    const Rect button = d.GetControlRect(1001);
    EXPECT_EQ(d.GrabWindow().GetPixel(button.left + button.Width() / 2, button.top + button.Height() / 2),
              0x0000FFu);
    EXPECT_EQ(d.GetControlText(1001), "Pause");
    d.SetControlText(1001, "Halt");
    EXPECT_EQ(d.GetControlText(1001), "Halt");
    EXPECT_TRUE(d.ClickControl(1001));
    EXPECT_EQ(d.pauses, 1);

    // Without a picture the caption shows again.
    std::unique_ptr<Bitmap> previous = d.SetControlBitmap(1001, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->GetPixel(0, 0), 0x0000FFu);
    EXPECT_NE(d.GrabWindow().GetPixel(button.left + button.Width() / 2, button.top + button.Height() / 2),
              0x0000FFu);
    EXPECT_EQ(d.GetControlText(1001), "Halt");
    // Other kinds hand the picture back untaken.
    auto text = std::make_unique<Bitmap>(4, 4, 0);
    // A text control takes no picture. The caller gets ownership back, and the bitmap is freed at
    // the end of this statement.
    EXPECT_NE(d.SetControlBitmap(1033, std::move(text)), nullptr);
}

TEST_F(DialogTest, a_picture_control_shows_kept_pictures_without_owning_or_copying_them)
{
    TestDialog d;
    d.Create();
    EXPECT_EQ(d.SetControlBitmap(1034, std::make_unique<Bitmap>(20, 20, 0xFFFFFF)), nullptr);
    // The test keeps these two; the control gets a pointer and must not free them. They are
    // declared after d and so destroyed before it, which is why the control is switched to other
    // pictures before the end.
    const Bitmap lit(20, 20, 0x0000FF);
    const Bitmap off(20, 20, 0x00FF00);
    // Includes the control's white picture, lit and off. Once the white one is freed the count
    // must stay at before - 1, whichever kept picture is shown.
    const int before = Bitmap::LiveCount();
    const Rect lamp = d.GetControlRect(1034);
    // The grabbed bitmap is a temporary that is gone when the call returns, so it does not disturb
    // the live count.
    const auto shown = [&] { return d.GrabWindow().GetPixel(lamp.left + 5, lamp.top + 5); };

    d.ShowControlBitmap(1034, &lit);
    EXPECT_EQ(Bitmap::LiveCount(), before - 1); // its own picture is freed
    EXPECT_EQ(d.GetControlBitmap(1034), &lit);
    EXPECT_EQ(shown(), 0x0000FFu);
    d.ShowControlBitmap(1034, &off);
    // Showing the same picture again must change nothing.
    d.ShowControlBitmap(1034, &off);
    EXPECT_EQ(d.GetControlBitmap(1034), &off);
    EXPECT_EQ(shown(), 0x00FF00u);
    d.ShowControlBitmap(1034, &lit);
    EXPECT_EQ(shown(), 0x0000FFu);
    EXPECT_EQ(Bitmap::LiveCount(), before - 1); // nothing copied

    // A picture of its own replaces the kept one, which is not handed back.
    EXPECT_EQ(d.SetControlBitmap(1034, std::make_unique<Bitmap>(20, 20, 0xFF0000)), nullptr);
    EXPECT_EQ(shown(), 0xFF0000u);
    // Takes away and frees the control's own picture, which leaves lit and off in the count.
    d.ShowControlBitmap(1034, nullptr);
    EXPECT_EQ(d.GetControlBitmap(1034), nullptr);
    EXPECT_EQ(Bitmap::LiveCount(), before - 1);
    // Other kinds show none.
    d.ShowControlBitmap(1033, &lit);
    EXPECT_EQ(d.GetControlBitmap(1033), nullptr);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
    int paints = 0;
};

TEST_F(DialogTest, a_control_repaints_only_when_its_own_state_changes)
{
    TestDialog d;
    d.Create();
    Application::PumpMessages();
    auto* box = WindowOf(d)->findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    PaintCounter counter(box);
    // Writes the values that the controls already have. Even with a dispatch each time, the check
    // box must not be repainted.
    for (int i = 0; i < 3; ++i) {
        d.UpdateData(false);
        d.SetControlText(1033, "Welcome");
        Application::PumpMessages();
    }
    EXPECT_EQ(counter.paints, 0);
    // Now the exchange brings a different value, which shows that the counter does see a repaint.
    d.override_ = 0;
    d.UpdateData(false);
    Application::PumpMessages();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(d.GetCheck(1043), 0);
}

// Changes held for the toolkit: the getters give them at once, the widgets and the window get
// nothing until the hold ends, and then everything at once.
TEST_F(DialogTest, held_changes_reach_the_widgets_and_the_window_only_when_shown)
{
    // Reports the square that TestDialog draws, since in this mode unreported changes would not be
    // waiting for the screen.
    struct Held : TestDialog
    {
        bool OnInitDialog() override
        {
            SetPaintsChangesOnly(true);
            return TestDialog::OnInitDialog();
        }
        void OnPaint() override
        {
            TestDialog::OnPaint();
            PictureChanged({400, 150, 420, 170});
        }
    } d;
    ASSERT_TRUE(d.Create());
    Application::PumpMessages();
    QWidget* window = WindowOf(d);
    // Found by its text while that is still "Welcome"; the pointers to the widgets allow a check
    // of what the toolkit has, apart from what the dialog's getters say.
    QLabel* text = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == "Welcome") {
            text = label;
        }
    }
    auto* slider = window->findChild<QSlider*>();
    auto* box = window->findChild<QCheckBox*>();
    QPushButton* pause = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == "Pause") {
            pause = button;
        }
    }
    ASSERT_TRUE(text && slider && box && pause);
    ASSERT_EQ(slider->value(), 40);
    ASSERT_TRUE(box->isChecked());
    const Bitmap lit(20, 20, 0x0000FF);
    const Rect lamp = d.GetControlRect(1034);
    // As long as the limit itself, which is already too long to be held.
    const std::string longText(Dialog::kHeldTextSize, 'X');
    // Installed after the dispatch above, so the count starts from a window that has been shown.
    PaintCounter windowPaints(window);

    d.HoldChanges();
    EXPECT_TRUE(d.IsHoldingChanges());
    d.SetControlText(1033, "CHECK GW");
    // The limit applies already while held: the getter gives 100 at once, and the widget later
    // receives 100, not 170.
    d.SetSliderPos(1044, 170); // beyond the range
    d.SetCheck(1043, 0);
    d.ShowControlBitmap(1034, &lit);
    d.SetControlText(1001, longText.c_str()); // too long to hold: at once
    d.Invalidate();
    EXPECT_EQ(d.GetControlText(1033), "CHECK GW");
    EXPECT_EQ(d.GetSliderPos(1044), 100);
    EXPECT_EQ(d.GetCheck(1043), 0);
    EXPECT_EQ(d.GetControlBitmap(1034), &lit);
    EXPECT_EQ(pause->text().toStdString(), longText);
    // A dispatch meanwhile runs no paint and shows nothing.
    Application::PumpMessages();
    EXPECT_EQ(d.paints, 0);
    // The way to run a requested paint within a hold. It returns whether there was a request and
    // uses it up.
    EXPECT_TRUE(d.RunRequestedPaint());
    EXPECT_FALSE(d.RunRequestedPaint()); // once per request
    EXPECT_EQ(d.paints, 1);
    Application::PumpMessages();
    // OnPaint has drawn into the picture, but the window has received no paint event; the reported
    // area stays pending until the hold ends.
    EXPECT_EQ(windowPaints.paints, 0);
    EXPECT_EQ(d.GetPendingPictureRect().left, 400);
    EXPECT_EQ(text->text(), "Welcome");
    EXPECT_EQ(slider->value(), 40);
    EXPECT_TRUE(box->isChecked());

    // Ends the hold and passes the values to the widgets directly; the window's own paint comes
    // with the dispatch below.
    d.ShowHeldChanges();
    EXPECT_FALSE(d.IsHoldingChanges());
    EXPECT_EQ(text->text(), "CHECK GW");
    EXPECT_EQ(slider->value(), 100);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(d.GrabWindow().GetPixel(lamp.left + 5, lamp.top + 5), 0x0000FFu);
    Application::PumpMessages();
    EXPECT_GT(windowPaints.paints, 0);
    EXPECT_EQ(d.GetPendingPictureRect().Width(), 0); // shown

    // A paint asked for and not run in the hold runs at the next dispatch; what is set outside a
    // hold reaches its widget at once.
    d.HoldChanges();
    d.Invalidate();
    d.ShowHeldChanges();
    // Ending the hold does not run the paint by itself, but the request is kept.
    EXPECT_EQ(d.paints, 1);
    Application::PumpMessages();
    EXPECT_EQ(d.paints, 2);
    d.SetControlText(1033, "A/P OFF");
    EXPECT_EQ(text->text(), "A/P OFF");
    // The lamp still points to lit, which is destroyed before d, so the dialog is ended while the
    // bitmap exists.
    d.EndDialog(IdCancel);
}

// A frame over a picture that reports its changes: the changes inside the frame repaint the
// window alone, and the frame looks as a frame without that does.
TEST_F(DialogTest, a_frame_over_the_picture_is_not_repainted_for_changes_inside_it)
{
    // The frame covers 300 by about 163 pixels, so the square drawn at 100,50 lies well inside its
    // border.
    static constexpr std::array<ControlTemplate, 1> framed = {{
        {1068, ControlKind::Frame, "", 0, 0, 200, 100},
    }};
    static constexpr DialogTemplate framedTemplate{103, "Framed", 0, 0, 300, 120, framed};
    struct Picture : Dialog
    {
        Picture() : Dialog(framedTemplate) {}
        bool OnInitDialog() override
        {
            SetPaintsChangesOnly(true);
            return Dialog::OnInitDialog();
        }
        void OnPaint() override
        {
            PixelBuffer px = GetWindowPixels();
            for (int y = 50; y < 70; ++y) {
                for (int x = 100; x < 120; ++x) {
                    px.Row(y)[x] = PixelOf(colour);
                }
            }
            PictureChanged({100, 50, 120, 70});
        }
        Colour colour = 0x0000FF;
    } d;
    ASSERT_TRUE(d.Create());
    Application::PumpMessages();
    auto* frame = WindowOf(d)->findChild<QFrame*>();
    ASSERT_NE(frame, nullptr);
    PaintCounter counter(frame);
    // Each pass paints the square in its colour, and the frame's counter must stay at 0 although
    // the changed pixels lie under the frame.
    for (Colour c : {0x0000FFu, 0x00FF00u, 0xFF0000u}) {
        d.colour = c;
        d.Invalidate();
        // Runs the requested paint and shows the result at once, so the checks need no dispatch.
        d.UpdateWindow();
        EXPECT_EQ(d.GetPendingPictureRect().Width(), 0); // shown
        EXPECT_EQ(counter.paints, 0);
        EXPECT_EQ(d.GrabWindow().GetPixel(110, 60), c);
        counter.paints = 0; // the grab draws the frame too
    }

    // The reference: a frame of the same style and size, drawn by the toolkit with no dialog
    // around it.
    QFrame plain;
    plain.setFrameStyle(QFrame::Box | QFrame::Sunken);
    plain.resize(frame->size());
    const QImage want = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Bitmap shot = d.GrabWindow();
    const int border = frame->frameWidth();
    // With a border of 0 no pixel would be compared, and the count of differences would be 0
    // without proving anything.
    ASSERT_GT(border, 0);
    int differing = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            // Just the border is compared, because the inside of the dialog's frame shows the
            // picture. With a border of 2 and a width of 300, x is an edge at 0, 1, 298 and 299.
            const bool edge =
                x < border || y < border || x >= want.width() - border || y >= want.height() - border;
            if (edge) {
                // The grabbed window is read at the frame's offset, the reference from 0,0. The
                // alpha byte is set to 0xFF to match the opaque pixels of PixelOf.
                differing += PixelOf(shot.GetPixel(frame->x() + x, frame->y() + y)) !=
                             (want.pixel(x, y) | 0xFF000000u);
            }
        }
    }
    EXPECT_EQ(differing, 0);
    d.EndDialog(IdCancel);
}

TEST(KeyStateTest, a_press_shows_in_the_low_bit_once_and_the_high_bit_while_held)
{
    // The key table is static, so keys left by another test must be cleared first.
    KeyState::ReleaseAll();
    KeyState::KeyDown('A');
    // Reading has an effect: it clears the low bit, so the second read gives 0x8000. The cast to
    // an unsigned type is needed because the high bit makes the result negative.
    EXPECT_EQ(static_cast<std::uint16_t>(KeyState::GetAsyncKeyState('A')), 0x8001u);
    EXPECT_EQ(static_cast<std::uint16_t>(KeyState::GetAsyncKeyState('A')), 0x8000u);
    KeyState::KeyDown('A'); // a repeat is no new press
    EXPECT_EQ(static_cast<std::uint16_t>(KeyState::GetAsyncKeyState('A')), 0x8000u);
    KeyState::KeyUp('A');
    EXPECT_EQ(KeyState::GetAsyncKeyState('A'), 0);
    // Codes outside the table read as not pressed.
    EXPECT_EQ(KeyState::GetAsyncKeyState(-1), 0);
    EXPECT_EQ(KeyState::GetAsyncKeyState(999), 0);
}

TEST(KeyStateTest, window_key_events_feed_the_table_by_virtual_key)
{
    Application::EnsureToolkit();
    KeyState::ReleaseAll();
    TestDialog d;
    d.Create();
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int vk;
    };
    // The keypad modifier decides where Qt uses one key for two: Key_Slash gives Divide with it
    // and Oem2 without. Letters and digits use their character code, so 'Q' and '7' stand for
    // themselves.
    const Case cases[] = {
        {Qt::Key_Home, Qt::NoModifier, vk::Home},
        {Qt::Key_PageUp, Qt::NoModifier, vk::Prior},
        {Qt::Key_PageDown, Qt::NoModifier, vk::Next},
        {Qt::Key_Backspace, Qt::NoModifier, vk::Back},
        {Qt::Key_Q, Qt::NoModifier, 'Q'},
        {Qt::Key_7, Qt::NoModifier, '7'},
        {Qt::Key_Plus, Qt::KeypadModifier, vk::Add},
        {Qt::Key_Equal, Qt::NoModifier, vk::OemPlus},
        {Qt::Key_Slash, Qt::KeypadModifier, vk::Divide},
        {Qt::Key_Slash, Qt::NoModifier, vk::Oem2},
        {Qt::Key_Period, Qt::KeypadModifier, vk::Decimal},
        {Qt::Key_Minus, Qt::NoModifier, vk::OemMinus},
    };
    for (const Case& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(WindowOf(d), &press);
        EXPECT_TRUE(KeyState::IsHeld(c.vk)) << c.vk;
        // Released with the same modifiers as the press, so that it maps to the same code and no
        // key stays held for the next case.
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers);
        QApplication::sendEvent(WindowOf(d), &release);
        EXPECT_FALSE(KeyState::IsHeld(c.vk)) << c.vk;
    }
}

} // namespace
