#pragma once
// A dialog window built from its template table: controls addressed by their
// resource ids, handlers bound per id and notification (the command table),
// control operations by id, data exchange, window timers, mouse and wheel
// events in client coordinates, and painting into the window's picture, a
// 32-bit memory picture of the client area that is copied to the screen.
//
// DoModal runs the dialog until EndDialog; Create builds it without running a
// loop (for modeless use and for tests, which then call the handlers, timers
// and commands themselves). ModalScript replaces the modal loop in tests.
#include "platform/ui/Bitmap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiTypes.h"
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gdi {
class Bitmap;
}

namespace ui {

// What a control reports to its dialog.
enum class Notify
{
    Clicked,         // push button, check box, radio button
    DoubleClicked,   // list view row
    SelChange,       // combo box or list view selection changed by the user
    ReleasedCapture, // slider released after the user moved it
    EditChange,      // edit field text changed by the user
};

// What a user did on the dialog's own horizontal scroll bar.
enum class ScrollCode
{
    LineLeft,
    LineRight,
    PageLeft,
    PageRight,
    ThumbPosition, // the thumb released at a position
    ThumbTrack,    // the thumb dragged to a position
    EndScroll,
};

class Dialog;

// One entry of a window's menu; command 0 is a separator.
struct SystemMenuEntry
{
    int command;
    std::string text;
};

// One row of a dialog class's command table.
template <class D> struct CommandEntry
{
    int id;
    Notify code;
    void (D::*handler)();
};

class Dialog
{
public:
    explicit Dialog(const DialogTemplate& dialogTemplate, Dialog* parent = nullptr);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog modally; returns the EndDialog result, -1 when the
    // window could not be built.
    int DoModal();
    // Builds the window, runs OnInitDialog and shows it, without a loop.
    bool Create();
    // Ends the dialog with a result: the modal loop returns it; a created
    // dialog is hidden and destroyed.
    void EndDialog(int result);
    // Destroys a created window (OnDestroy); done by EndDialog and the destructor.
    void DestroyWindow();

    bool IsCreated() const;
    bool IsEnded() const;
    int GetResult() const;
    const DialogTemplate& GetTemplate() const { return m_template; }
    Dialog* GetParent() const { return m_parent; }

    // ---- Handlers -------------------------------------------------------
    // The base copies the variables to the controls (UpdateData(false)).
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    // Enter: UpdateData(true), then EndDialog(IdOk).
    virtual void OnOK();
    // Escape: EndDialog(IdCancel).
    virtual void OnCancel();
    // The window's close box: OnCancel.
    virtual void OnClose();
    virtual void OnDestroy() {}
    // Paint into GetWindowPixels; the window shows that picture.
    virtual void OnPaint() {}
    virtual void OnTimer(unsigned id);
    virtual void OnLButtonDown(Point) {}
    virtual void OnLButtonUp(Point) {}
    virtual void OnLButtonDblClk(Point) {}
    virtual void OnRButtonDown(Point) {}
    virtual void OnRButtonUp(Point) {}
    virtual void OnRButtonDblClk(Point) {}
    virtual void OnMouseMove(Point) {}
    // delta: +120 per notch turned away from the user, -120 toward.
    virtual void OnMouseWheel(int delta, Point) { (void)delta; }
    // The dialog's own horizontal scroll bar (style HorizontalScroll): the
    // user's action and, for the thumb codes, the thumb's position. The bar's
    // thumb stays where SetScrollPos puts it.
    virtual void OnHScroll(ScrollCode, int position) { (void)position; }

    // A command of the window's menu: the base closes (OnClose) or minimises the window.
    virtual void OnSysCommand(int command);

    // Variables to controls (false) or controls to variables (true).
    bool UpdateData(bool saveAndValidate = true);

    // ---- Command table --------------------------------------------------
    void OnCommand(int id, std::function<void()> handler)
    {
        OnNotify(id, Notify::Clicked, std::move(handler));
    }
    void OnNotify(int id, Notify code, std::function<void()> handler);
    template <class D> void BindCommands(D* self, std::span<const CommandEntry<D>> table)
    {
        for (const CommandEntry<D>& e : table) {
            auto h = e.handler;
            OnNotify(e.id, e.code, [self, h] { (self->*h)(); });
        }
    }
    // Runs the handler bound to (id, code), as the control's message would;
    // false when none is bound.
    bool SendCommand(int id, Notify code = Notify::Clicked);
    // A user's click on a control: nothing for a hidden or disabled control;
    // a check box toggles and a radio button checks before its handler runs.
    bool ClickControl(int id);

    // ---- Controls by id -------------------------------------------------
    bool HasControl(int id) const;
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;
    void ShowControl(int id, bool show);
    bool IsControlShown(int id) const;
    void SetControlText(int id, const char* text);
    std::string GetControlText(int id) const;
    // Bounded copy into a buffer; returns the length copied.
    int GetControlText(int id, char* buffer, int size) const;
    void SetCheck(int id, int state);
    int GetCheck(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkedId);
    void SetSliderRange(int id, int minimum, int maximum);
    void SetSliderPos(int id, int position);
    int GetSliderPos(int id) const;
    void SetProgressRange(int id, int minimum, int maximum);
    // The position is shown within the bar's range.
    void SetProgressPos(int id, int position);
    int GetProgressPos(int id) const;
    void SetProgressBarColour(int id, Colour colour);
    Colour GetProgressBarColour(int id) const;
    int ComboAddString(int id, const char* text);
    void ComboResetContent(int id);
    int ComboGetCount(int id) const;
    int ComboGetCurSel(int id) const;
    void ComboSetCurSel(int id, int index);
    std::string ComboGetString(int id, int index) const;
    void ListInsertColumn(int id, int column, const char* heading, int widthPixels);
    int ListInsertItem(int id, int row, const char* text);
    void ListSetItemText(int id, int row, int column, const char* text);
    std::string ListGetItemText(int id, int row, int column) const;
    void ListDeleteAllItems(int id);
    int ListGetItemCount(int id) const;
    int ListGetSelected(int id) const;
    void ListSetSelected(int id, int row);
    // Gives a picture control or a push button its picture; returns the picture
    // it showed before. A push button with a picture shows it in place of its
    // caption, which stays its text; a null picture brings the caption back.
    std::unique_ptr<Bitmap> SetControlBitmap(int id, std::unique_ptr<Bitmap> bitmap);
    // Shows a picture that the caller keeps, alive while the control shows
    // it; the picture the control owned is freed. Switching a control between
    // kept pictures loads and converts nothing, and showing the picture it
    // already shows does nothing.
    void ShowControlBitmap(int id, const Bitmap* bitmap);
    // The picture the control shows, its own or a kept one.
    const Bitmap* GetControlBitmap(int id) const;
    // The control's rectangle in client pixels (empty for an unknown id).
    Rect GetControlRect(int id) const;
    void SetFocusTo(int id);

    // ---- The window's menu ----------------------------------------------
    // The window's menu holds Minimise (with a minimise box) and Close, then
    // the entries the dialog appends. The window manager keeps the menu of
    // the title bar to itself, so a window whose dialog appended entries opens
    // this menu on its own: at a right click on its face where no control is
    // (a right click there reaches no right-button handler) and at the Menu
    // key or Shift+F10. Choosing an entry runs OnSysCommand with its command.
    // Command 0 appends a separator.
    void AppendSystemMenu(int command, const char* text);
    const std::vector<SystemMenuEntry>& GetSystemMenu() const { return m_systemMenu; }
    bool HasOwnSystemMenuEntries() const { return m_ownMenuEntries; }
    // Opens the menu at a client point as a right click there does: false
    // when the dialog appended no entry, the point is on a control or the
    // dialog has no window.
    bool OpenSystemMenu(Point at);
    bool IsSystemMenuOpen() const;
    // The user's choice of an entry of the open menu: closes the menu and
    // runs OnSysCommand; false when the menu is not open or has no such entry.
    bool ChooseSystemMenu(int command);

    // ---- Window ---------------------------------------------------------
    void SetWindowText(const char* text);
    std::string GetWindowText() const;
    Rect GetClientRect() const;
    bool IsIconic() const;
    void SetIcon(const Bitmap& icon);
    // Asks for a paint of the whole client area or of a rectangle; nothing is erased.
    void Invalidate();
    void InvalidateRect(const Rect& r);
    // Paints now what is invalid.
    void UpdateWindow();
    // For a dialog whose OnPaint reports what it changed: a paint asked with
    // Invalidate or InvalidateRect runs OnPaint once at the next message
    // dispatch, and only the rectangles it passes to PictureChanged go to the
    // screen; a paint of the system (an exposed window) shows the picture as
    // it is. A frame in which nothing changed then costs the screen nothing.
    void SetPaintsChangesOnly(bool on);
    bool PaintsChangesOnly() const;
    // The window's picture changed within r: that part goes to the screen at
    // the next paint, and OnPaint is not run for it. Within OnPaint the window
    // is asked for that paint once OnPaint has returned.
    void PictureChanged(const Rect& r);
    // What waits to go to the screen: the bounding rectangle of the picture's
    // changes since the last paint (empty when there are none).
    Rect GetPendingPictureRect() const;
    // The window's picture (client area); what OnPaint draws into. A device
    // context that selects the bitmap draws on the window (the window keeps
    // the bitmap; select it once and release it before the dialog ends).
    gdi::Bitmap* GetWindowBitmap();
    PixelBuffer GetWindowPixels();
    // What the screen shows of the window: the picture with the controls over it.
    Bitmap GrabWindow() const;
    // The dialog's own horizontal scroll bar, under the client area (style
    // HorizontalScroll): its range and the thumb's position, kept in the range.
    void SetScrollRange(int minimum, int maximum);
    int GetScrollMin() const;
    int GetScrollMax() const;
    void SetScrollPos(int position);
    int GetScrollPos() const;
    // A user's action on the bar, as the bar reports it: OnHScroll runs with
    // the code and, for the thumb codes, the position; false without a bar.
    bool ScrollBarAction(ScrollCode code, int thumbPosition = 0);
    // The colour the dialog's face is filled with before anything is painted.
    Colour GetFaceColour() const;
    // ---- Changes held for the toolkit ----------------------------------
    // A model step that must not wait on the toolkit runs between HoldChanges
    // and ShowHeldChanges. Meanwhile control texts, shown pictures, slider
    // positions and check states wait in the dialog's fixed buffers (the
    // getters give them at once), a paint asked for waits for
    // RunRequestedPaint, and the picture's changes wait for the window to be
    // asked to show them; nothing reaches the toolkit. A text longer than
    // kHeldTextSize - 1, or one beyond kMaxHeldTexts held texts, goes to its
    // control at once. ShowHeldChanges ends the hold: the widgets get what
    // changed, the window is asked to show the picture's changes, and a paint
    // still waiting is asked for at the next dispatch.
    static constexpr int kHeldTextSize = 256;
    static constexpr int kMaxHeldTexts = 16;
    void HoldChanges();
    bool IsHoldingChanges() const;
    void ShowHeldChanges();
    // Runs now a paint that was asked for (OnPaint); false when none was.
    bool RunRequestedPaint();

    // Window timers: OnTimer(id) every periodMs; false when it cannot be started.
    bool SetTimer(unsigned id, int periodMs);
    bool KillTimer(unsigned id);

    // The toolkit's window (a QWidget*), e.g. as the owner of a message box;
    // null while the dialog has no window.
    void* GetNativeWindow() const;

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    struct Binding
    {
        int id;
        Notify code;
        std::function<void()> handler;
    };
    const DialogTemplate& m_template;
    Dialog* m_parent;
    std::vector<Binding> m_bindings;
    std::vector<SystemMenuEntry> m_systemMenu;
    bool m_ownMenuEntries = false;
    std::unique_ptr<Impl> m_impl;
    bool m_ended = false;
    int m_result = 0;
    bool m_destroying = false;
};

// Replaces the modal loop of DoModal in tests: the script runs on the dialog
// after OnInitDialog (it may send commands, set controls or end the dialog)
// and returns the result the dialog ends with when it has not ended itself.
// Every modal run is recorded, with or without a script.
class ModalScript
{
public:
    using Script = std::function<int(Dialog&)>;
    struct Run
    {
        int templateId;
        std::string caption;
        int result;
    };

    static void Set(Script script);
    static void Clear();
    static bool IsSet();
    static const std::vector<Run>& Runs();
    static void ClearRuns();

    // Used by Dialog::DoModal.
    static int Play(Dialog& dialog);
    static void Record(const Dialog& dialog, int result);
};

} // namespace ui
