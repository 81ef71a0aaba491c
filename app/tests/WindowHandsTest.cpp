// The main window worked as a hand works it in the running trainer. The throttle lever: the
// handle dragged over frames and held still before it is let go, a click on its track, the keys
// on the focused lever; the throttles follow the lever with Override ticked, and only then.
// Presses during a reposition's trim: Pause lets the aircraft go when the trim has ended, AP 1
// says why it cannot engage. Escape: it ends no session, it closes every tool dialog, and the
// keyboard comes back to the main window.
#include "app/CRepoDlg.h"
#include "app/tests/WindowTrainerFlight.h"
#include "app/tests/WindowPilot.h"
#include "cockpit/CFcuPanel.h"
#include "core/record/FmaBlock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QWidget>

#include <string>

namespace {

using D = CZidozizDlg;

class WindowHands : public WindowTrainerFlight
{
protected:
    void SetUp() override
    {
        WindowTrainerFlight::SetUp();
        if (HasFatalFailure())
            return;
        RunToStep(4);
        pilot->Click({600, 650}, 2, 2);
        ASSERT_TRUE(RunUntil([&] { return r->mcduFms.mcduScreens[0].displayEnabled == 1; }, 20.0));
    }
    double Lever() const { return r->pilotInputs.throttleLever1; }

};

TEST_F(WindowHands, follows_a_drag_held_still_before_the_release_a_click_on_the_track_and_the_keys)
{
    WindowPilot& p = *pilot;
    p.ClickButton(D::IdOverride);
    ASSERT_TRUE(p.IsChecked(D::IdOverride));

    // Dragged to CL and held there for a quarter of a second before the button goes up; then
    // to idle held for a second.
    struct Drag
    {
        int position, pauseSteps;
    };
    for (const Drag drag : {Drag{22, 16}, Drag{100, 60}, Drag{40, 2}}) {
        p.DragSlider(D::IdThrottle, drag.position, drag.pauseSteps);
        RunSeconds(1.0);
        EXPECT_EQ(p.SliderShows(D::IdThrottle), drag.position) << "paused " << drag.pauseSteps;
        EXPECT_DOUBLE_EQ(Lever(), 100.0 - drag.position) << "paused " << drag.pauseSteps;
        EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever2, 100.0 - drag.position);
    }

    // A click on the track below the handle moves the lever a page toward idle, held a moment.
    p.ClickSliderTrack(D::IdThrottle, 95);
    RunSeconds(1.0);
    const int paged = p.SliderShows(D::IdThrottle);
    EXPECT_GT(paged, 40);
    EXPECT_LE(paged, 95);
    EXPECT_DOUBLE_EQ(Lever(), 100.0 - paged);
    // Above it, toward full thrust.
    p.ClickSliderTrack(D::IdThrottle, 0);
    RunSeconds(1.0);
    const int pagedUp = p.SliderShows(D::IdThrottle);
    EXPECT_LT(pagedUp, paged);
    EXPECT_DOUBLE_EQ(Lever(), 100.0 - pagedUp);

    // Up moves the lever up, toward full thrust; Down toward idle.
    p.PressSliderKey(D::IdThrottle, Qt::Key_Up);
    RunSeconds(1.0);
    const int up = p.SliderShows(D::IdThrottle);
    EXPECT_LT(up, pagedUp);
    EXPECT_DOUBLE_EQ(Lever(), 100.0 - up);
    p.PressSliderKey(D::IdThrottle, Qt::Key_Down);
    p.PressSliderKey(D::IdThrottle, Qt::Key_Down);
    RunSeconds(1.0);
    EXPECT_EQ(p.SliderShows(D::IdThrottle), up + 2);
    EXPECT_DOUBLE_EQ(Lever(), 100.0 - (up + 2));
}

TEST_F(WindowHands, without_override_a_drag_leaves_the_throttles_and_the_lever_goes_back)
{
    WindowPilot& p = *pilot;
    ASSERT_FALSE(p.IsChecked(D::IdOverride));
    const double idle = Lever();
    p.DragSlider(D::IdThrottle, 30);
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(Lever(), idle);
    EXPECT_EQ(p.SliderShows(D::IdThrottle), 100 - static_cast<int>(idle));
    p.ClickSliderTrack(D::IdThrottle, 0);
    p.PressSliderKey(D::IdThrottle, Qt::Key_Up);
    RunSeconds(1.0);
    EXPECT_DOUBLE_EQ(Lever(), idle);
    EXPECT_EQ(p.SliderShows(D::IdThrottle), 100 - static_cast<int>(idle));
}

// The lever dragged through the detents in the air with the A/THR engaged in SPEED: below the CL
// stop the A/THR stays active; from the CL stop up it is armed and the thrust column shows the
// manual thrust the lever gives (nothing at the stop itself), and back in the active range the
// A/THR engages again.
TEST_F(WindowHands, the_lever_above_cl_arms_the_athr_and_the_fma_shows_the_manual_thrust)
{
    WindowPilot& p = *pilot;
    const AutoflightInterfaceArea& af = r->autoflight;
    constexpr int kAthrColumn = FmaBlock::kAutothrustColumn, kEngagement = FmaBlock::kEngagementColumn;
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    ASSERT_NO_FATAL_FAILURE(TrimmedReposition(kFl100, kTas250, r->aircraftState.latitudeDegrees,
                                              r->aircraftState.longitudeDegrees, 90.0));
    dlg->OnGear();
    if (!p.IsChecked(D::IdOverride))
        p.ClickButton(D::IdOverride);
    p.DragSlider(D::IdThrottle, 30);
    p.Click(WindowPilot::At(p.Fcu().GetButton(WindowPilot::kAthr)));
    ASSERT_TRUE(RunUntil([&] { return p.Fma(kAthrColumn, 0) == "SPEED"; }, 5.0)) << p.FmaDump();

    struct Drag
    {
        int position;
        bool active, armed;
        const char *row0, *row1;
    };
    const Drag drags[] = {
        {22, true, false, "SPEED", "  "}, // CL as the README sets it: the active range
        {20, false, true, "  ", "  "},    // the CL stop: armed, no manual-thrust text yet
        {17, false, true, "MAN", "THR"},  // between CL and MCT
        {8, false, true, "MAN", "MCT"},   // MCT, no FLEX temperature entered
        {5, false, true, "MAN", "THR"},   // between MCT and TOGA
        {0, false, true, "MAN", "TOGA"},  // TOGA
        {30, true, false, "SPEED", "  "}, // back in the active range
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE("slider at " + std::to_string(d.position));
        p.DragSlider(D::IdThrottle, d.position);
        RunSeconds(2.0);
        ASSERT_EQ(r->pilotInputs.throttleLever1, 100.0 - d.position);
        std::printf("[ window ] lever %.0f, %.0f ft, %.0f kt:\n%s", r->pilotInputs.throttleLever1,
                    r->aircraftState.altitude / Units::kFoot,
                    r->aircraftState.calibratedAirspeed / Units::kKnot, p.FmaDump().c_str());
        EXPECT_EQ(af.athrEngaged != 0, d.active) << p.FmaDump();
        EXPECT_EQ(af.athrArmed != 0, d.armed) << p.FmaDump();
        EXPECT_EQ(p.Fma(kEngagement, 2), d.active || d.armed ? "A/THR" : "     ") << p.FmaDump();
        EXPECT_EQ(p.Fma(kAthrColumn, 0), d.row0) << p.FmaDump();
        EXPECT_EQ(p.Fma(kAthrColumn, 1), d.row1) << p.FmaDump();
    }
}

// Escape pressed as the keyboard sends it: to the widget with the focus in the window, which
// passes on what it does not take.
void PressEscape(QWidget* window)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != window) {
        target = window;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST_F(WindowHands, escape_closes_every_tool_dialog_and_the_keyboard_comes_back_but_never_ends_the_trainer)
{
    WindowPilot& p = *pilot;
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    auto* window = static_cast<QWidget*>(dlg->GetNativeWindow());
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ui::Application::PumpMessages();

    // Escape on the main window: the trainer runs on.
    const std::uint32_t before = Step();
    PressEscape(window);
    RunSeconds(1.0);
    EXPECT_FALSE(dlg->FrameHost().IsShutDown());
    EXPECT_FALSE(dlg->IsEnded());
    EXPECT_NE(dlg->Probe().GetRecord(), nullptr);
    EXPECT_GT(dlg->Probe().GetFrameStep().GetFrameCounter(), before);

    struct Tool
    {
        const char* name;
        std::function<void()> open;
    };
    const Tool tools[] = {
        {"Airport", [&] { p.ClickButton(D::IdAirport); }},
        {"Weights", [&] { p.ClickButton(D::IdWeights); }},
        {"Joy Stick", [&] { p.ClickButton(D::IdJoyStick); }},
        {"Repositions", [&] { p.ClickButton(D::IdRepositions); }},
        {"MAP", [&] { p.ClickButton(D::IdMap); }},
        {"Vertical Plan", [&] { p.ClickButton(D::IdVerticalPlan); }},
        {"About", [&] { dlg->OnSysCommand(AboutMenu::kAboutCommand); }},
    };
    for (const Tool& tool : tools) {
        bool opened = false, closed = false, shown = false;
        ui::ModalScript::Set([&](ui::Dialog& d) {
            opened = true;
            auto* dialogWindow = static_cast<QWidget*>(d.GetNativeWindow());
            shown = dialogWindow != nullptr && dialogWindow->isVisible();
            if (dialogWindow != nullptr) {
                dialogWindow->activateWindow();
                ui::Application::PumpMessages();
                PressEscape(dialogWindow);
            }
            closed = d.IsEnded();
            return ui::IdCancel;
        });
        tool.open();
        ui::ModalScript::Clear();
        ui::Application::PumpMessages();
        EXPECT_TRUE(opened) << tool.name;
        EXPECT_TRUE(shown) << tool.name;
        EXPECT_TRUE(closed) << tool.name << ": Escape left the dialog open";
        EXPECT_EQ(QApplication::activeWindow(), window) << tool.name;
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus != nullptr && focus->window() == window)
            << tool.name << ": the keyboard goes nowhere";
        RunSeconds(0.5);
        EXPECT_FALSE(dlg->FrameHost().IsShutDown()) << tool.name;
    }
}

TEST_F(WindowHands, pause_during_a_repositions_trim_lets_the_aircraft_go_when_it_ends_and_ap_1_says_why_not)
{
    WindowPilot& p = *pilot;
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());
    ASSERT_TRUE(p.IsEnabled(D::IdRepositions));
    bool ran = false;
    ui::ModalScript::Set([&](ui::Dialog& d) {
        ran = true;
        EXPECT_TRUE(WindowPilot::ClickIn(d, CRepoDlg::IdInAir));
        EXPECT_TRUE(WindowPilot::ClickIn(d, CRepoDlg::IdConfirm));
        return ui::IdCancel;
    });
    p.ClickButton(D::IdRepositions);
    ui::ModalScript::Clear();
    ASSERT_TRUE(ran);
    ASSERT_TRUE(RunUntil([&] { return p.Status(10).rfind("TRIMMING", 0) == 0; }, 30.0)) << p.StatusDump();

    // Pause while the status block reads TRIMMING: the press waits for the trim, and says so.
    p.ClickButton(D::IdPause);
    EXPECT_EQ(p.MessageLine(), "Position released when the trim completes");
    EXPECT_NE(p.ButtonText(D::IdPause), "RUN");
    RunSeconds(3.0);
    ASSERT_EQ(p.Status(10).rfind("TRIMMING", 0), 0u) << p.StatusDump();
    // AP 1 cannot engage while the reposition holds it off: the message line tells why.
    p.Click(WindowPilot::At(p.Fcu().GetButton(WindowPilot::kAp1)));
    EXPECT_TRUE(
        RunUntil([&] { return p.MessageLine() == "A/P disc. for Reposition/Reset sim function"; }, 5.0))
        << p.MessageLine();
    EXPECT_NE(p.Fma(FmaBlock::kEngagementColumn, 0), "AP 1");

    // The trim ends: the position is let go at once, the caption tells the aircraft runs.
    ASSERT_TRUE(RunUntil(
        [&] { return p.Status(10).rfind("TRIMMING", 0) != 0 && p.Status(10).rfind("TRIM COMPLETE", 0) != 0; },
        600.0))
        << p.StatusDump();
    RunSeconds(1.0);
    EXPECT_EQ(p.ButtonText(D::IdPause), "PAUSE");
    EXPECT_NE(p.Status(10), "POSITION FROZEN") << p.StatusDump();
    EXPECT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    const double latitude = r->aircraftState.latitudeDegrees, longitude = r->aircraftState.longitudeDegrees;
    RunSeconds(10.0);
    EXPECT_GT(std::fabs(r->aircraftState.latitudeDegrees - latitude) +
                  std::fabs(r->aircraftState.longitudeDegrees - longitude),
              1e-3)
        << p.StatusDump();
    EXPECT_EQ(p.ButtonText(D::IdPause), "PAUSE");

    // Pause now pauses, and the caption says the next press runs.
    p.ClickButton(D::IdPause);
    EXPECT_EQ(p.ButtonText(D::IdPause), "RUN");
    p.ClickButton(D::IdPause);
    EXPECT_EQ(p.ButtonText(D::IdPause), "PAUSE");
}

} // namespace
