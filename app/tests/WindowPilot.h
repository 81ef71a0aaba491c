// The pilot at the trainer's window: the running main dialog worked only with the mouse and the
// keyboard, through the toolkit's own events on its window and its controls, and read only off
// what the window shows (the MCDU screen cells, the FMA cells, the status block, the picture).
// The places of the cockpit controls are the cockpit's own layout, read off its panels.
#pragma once

#include "app/CZidozizDlg.h"
#include "cockpit/CBaseCockpitControl.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <functional>
#include <string>

class CFcuPanel;
class CMcduPanel;
class CNavPanel;
class QSlider;

class WindowPilot
{
public:
    // Runs model steps (a whole number of frames) on the fake clock.
    using RunSteps = std::function<void(int steps)>;

    // Where on a control the pointer goes, as the help page says.
    enum class Where
    {
        Centre,
        RightHalf,
        LeftHalf,
        LeftThird,
        RightThird,
    };
    // The FCU's push buttons and the MCDU's page keys in their panels' order.
    enum FcuButton
    {
        kAp1 = 0,
        kAp2 = 1,
        kAthr = 2,
        kLoc = 3,
        kAppr = 4,
    };
    enum PageKey
    {
        kDir = 0,
        kProg = 1,
        kPerf = 2,
        kInit = 3,
        kData = 4,
        kFpln = 5,
        kRadNav = 6,
        kFuelPred = 7,
    };
    enum ArrowKey
    {
        kPreviousPage = 0,
        kSlewUp = 1,
        kNextPage = 2,
        kSlewDown = 3,
    };

    WindowPilot(const CZidozizDlg& dlg, RunSteps run);

    // ---- The mouse on the main picture ----------------------------------------------------------
    static ui::Point At(const CBaseCockpitControl& control, Where where = Where::Centre);
    // The left button down at the point, held for the model steps, then up and the steps after.
    void Click(ui::Point p, int heldSteps = 8, int afterSteps = 8);
    // The right button likewise.
    void RightClick(ui::Point p, int heldSteps = 8, int afterSteps = 8);
    // One wheel notch at the point: toward the pilot pulls a knob, away pushes it.
    void Wheel(ui::Point p, bool towardPilot);
    void Pull(const CBaseCockpitControl& knob) { Wheel(At(knob), true); }
    void Push(const CBaseCockpitControl& knob) { Wheel(At(knob), false); }
    // An MCDU key held over four of the panel's key scans, then released.
    void PressKey(const CBaseCockpitControl& key);
    // A key, button or knob half pressed quickly, as a hand presses one key after another: held
    // 100 ms and released 67 ms before the next press, so that a second press of it falls within
    // the double-click time.
    void Tap(ui::Point p) { Click(p, kTapHeldSteps, kTapUpSteps); }
    void TapKey(const CBaseCockpitControl& key) { Tap(At(key)); }
    // A knob turned a click at a time, right half up and left half down, until the value shows;
    // whether it does.
    bool TurnKnob(const CBaseCockpitControl& knob, const std::function<int()>& value, int target);
    // An EFIS selector turned a click at a time until it stands at the position (0-7, clockwise
    // from 6 at 9 o'clock to 3); whether it does.
    bool TurnSelector(const CBaseCockpitControl& knob, const std::function<int()>& position, int target);

    // ---- The MCDU: the keys the pilot presses -------------------------------------------------
    const CMcduPanel& Mcdu() const;
    const CFcuPanel& Fcu() const;
    const CNavPanel& Efis() const;
    void PressPage(int pageKey);
    void PressArrow(int arrowKey);
    // The line select keys 1L-6L (1-6) and 1R-6R (-1 to -6).
    void PressLine(int line);
    void PressClr();
    // The drawn key of a character; null for a character the MCDU has no key for.
    const CBaseCockpitControl* CharacterKey(char c) const;
    // The text typed on the drawn keys; false for a character the MCDU has no key for.
    bool TypeOnMcdu(const std::string& text);
    // The text typed on the drawn keys, then the line key that takes it.
    bool EnterOnLine(const std::string& text, int line);

    // ---- The window's controls ---------------------------------------------------------------
    // A click on the main dialog's control (button, check box, radio button) at its place.
    void ClickButton(int id);
    // Whether the control at the place of the main dialog's control takes clicks.
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    std::string ButtonText(int id) const;
    // The slider's handle taken with the mouse, moved to the position over a few frames, held
    // there still for the steps, then let go.
    void DragSlider(int id, int position, int pauseSteps = 16);
    // The same drag a frame at a time, for a caller that runs the frames between: the handle
    // taken where it stands, moved to the position, let go where it is.
    void PressSliderHandle(int id);
    void MoveSliderHandle(int id, int position);
    void ReleaseSliderHandle(int id);
    // The left button pressed on the slider's track at the place of the position, held for the
    // steps, then let go.
    void ClickSliderTrack(int id, int toward, int heldSteps = 8);
    // A key (Qt::Key_Up ...) pressed on the focused slider, held for the steps, then let go.
    void PressSliderKey(int id, int key, int heldSteps = kKeyHeldSteps);
    // The position the slider shows.
    int SliderShows(int id) const;
    // The same in a dialog the main dialog opened (inside its modal script).
    static bool ClickIn(const ui::Dialog& dialog, int id);
    // The text typed into an edit field of such a dialog, key by key, after a click into it.
    static bool TypeIn(const ui::Dialog& dialog, int id, const std::string& text);
    static std::string TextIn(const ui::Dialog& dialog, int id);
    static bool IsEnabledIn(const ui::Dialog& dialog, int id);

    // ---- The keyboard -------------------------------------------------------------------------
    // Each character pressed on the keyboard to the window, held a moment, then released ('\b'
    // is Backspace); false for a character that has no key.
    bool TypeOnKeyboard(const std::string& text);

    // ---- What the pilot reads ------------------------------------------------------------------
    std::string Title() const;
    std::string Line(int n) const;  // data lines 1-6
    std::string Label(int n) const; // label lines 1-6
    std::string Scratchpad() const;
    std::string Screen() const; // the whole MCDU screen, for failure messages
    std::string Fma(int column, int row) const;
    std::string FmaCommon() const;
    std::string FmaDump() const;
    // Status line 1-12 of the block at the top right of the picture.
    std::string Status(int n) const;
    std::string StatusDump() const;
    std::string MessageLine() const;
    // The text an FCU window shows (CFcuPanel::kSpeedWindow ...).
    std::string FcuWindow(int window) const;
    // The ND's TO waypoint.
    std::string ToWaypoint() const;
    // The number of the picture's pixels of the colour inside the rectangle, after the next
    // frame has painted it.
    int CountPixels(const ui::Rect& area, std::uint32_t pixel);

    // The steps a key is held and the steps after it.
    static constexpr int kKeyHeldSteps = 16, kKeyAfterSteps = 8;
    static constexpr int kTapHeldSteps = 6, kTapUpSteps = 4;

    // The presses the toolkit took as double clicks (a second press of the button at the place
    // within the double-click time).
    int DoubleClicks() const { return m_doubleClicks; }

private:
    QSlider* SliderOf(int id) const;
    void MouseEvent(int type, ui::Point p, int button);
    void Run(int steps) const { m_run(steps); }

    const CZidozizDlg& m_dlg;
    const GenericSimSharedMemory& m_record;
    RunSteps m_run;
    // The last press of a button, for the toolkit's double clicks.
    int m_lastPressButton = 0;
    std::uint32_t m_lastPressStep = 0;
    ui::Point m_lastPress{};
    int m_doubleClicks = 0;
};
