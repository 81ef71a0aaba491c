#pragma once
// The Qt state behind a ui::Dialog, shared by the sources of the dialog
// (DialogQt.cpp building, running and the window's calls, DialogWindowQt.cpp
// its window, DialogCreateQt.cpp control creation, DialogControlsQt.cpp
// controls by id, DialogDataExchangeQt.cpp data exchange).
#include "platform/qt/DialogWindow.h"
#include "platform/ui/Dialog.h"
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QScrollBar;
class QTimer;

namespace ui {

struct Dialog::Impl
{
    struct Control
    {
        const ControlTemplate* tmpl;
        QWidget* widget;
        QButtonGroup* group; // radio buttons
        std::unique_ptr<Bitmap> bitmap;
        const Bitmap* kept = nullptr; // shown, not owned (ShowControlBitmap)
        Colour barColour = 0;
        bool shown = true;
        // Changes held for the widget (Dialog::HoldChanges): the slot of its
        // text in heldTexts, its picture, slider position and check state.
        int heldText = -1;
        bool pictureHeld = false;
        bool sliderHeld = false;
        int heldSlider = 0;
        bool checkHeld = false;
        Qt::CheckState heldCheck = Qt::Unchecked;
    };

    DialogWindow* window = nullptr; // owned; deleted by DestroyWindow
    std::vector<Control> controls;
    std::map<unsigned, QTimer*> timers;
    bool modal = false;
    bool destroyed = false;
    bool paintsChangesOnly = false;
    // The dialog's own horizontal scroll bar; a child of the window.
    QScrollBar* scrollBar = nullptr;
    int scrollMin = 0;
    int scrollMax = 100;
    int scrollPos = 0;
    bool holding = false;
    char heldTexts[kMaxHeldTexts][kHeldTextSize] = {};
    int heldTextCount = 0;

    // Keeps the text for the control while changes are held; false when it
    // goes to the control at once.
    bool HoldText(Control& c, const char* text)
    {
        if (!holding) {
            return false;
        }
        const char* from = text ? text : "";
        const std::size_t length = std::strlen(from);
        int slot = c.heldText;
        if (slot < 0 && heldTextCount < kMaxHeldTexts) {
            slot = heldTextCount;
        }
        if (slot < 0 || length >= static_cast<std::size_t>(kHeldTextSize)) {
            return false;
        }
        std::memcpy(heldTexts[slot], from, length + 1);
        if (c.heldText < 0) {
            c.heldText = slot;
            ++heldTextCount;
        }
        return true;
    }

    Control* Find(int id)
    {
        for (Control& c : controls) {
            if (c.tmpl->id == id && id != -1) {
                return &c;
            }
        }
        return nullptr;
    }
    // A shown control other than a group box covers the point: a group box
    // is part of the face.
    bool OnControl(const QPoint& p) const
    {
        for (const Control& c : controls) {
            if (c.shown && c.tmpl->kind != ControlKind::GroupBox && c.widget->geometry().contains(p)) {
                return true;
            }
        }
        return false;
    }
    template <class W> W* As(int id)
    {
        Control* c = Find(id);
        return c ? dynamic_cast<W*>(c->widget) : nullptr;
    }
};

inline QString Text(const char* text)
{
    return QString::fromLatin1(text ? text : "");
}
inline std::string Latin1(const QString& s)
{
    return s.toLatin1().toStdString();
}

inline QPalette::ColorRole BarRole()
{
    return QPalette::Highlight;
}

inline QColor ToQColor(Colour c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// A slider the user's hand holds keeps where the hand puts it (DialogCreateQt.cpp).
bool IsHeldByUser(const QWidget* w);
// Shows the bitmap in a picture control; none or a null one clears it (DialogControlsQt.cpp).
void ShowPicture(QLabel* label, const Bitmap* bitmap);

} // namespace ui
