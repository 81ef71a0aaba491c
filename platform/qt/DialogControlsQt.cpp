// A ui::Dialog's controls by id: their state, texts, checks, sliders, bars,
// lists, pictures and focus, and the changes held for them.
#include "platform/qt/BitmapImpl.h"
#include "platform/qt/DialogImpl.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>

namespace ui {

namespace {

// Finds the kind of widget by trying casts in turn; the QAbstractButton branch serves push
// buttons, check boxes and radio buttons alike. A widget of a kind not tried here, such as a
// slider or a list, is left as it is.
void ShowText(QWidget* widget, const char* text)
{
    if (auto* l = dynamic_cast<QLabel*>(widget)) {
        // An unchanged text costs no copy and no repaint.
        if (l->text() != QLatin1String(text ? text : "")) {
            l->setText(Text(text));
        }
    } else if (auto* b = dynamic_cast<QAbstractButton*>(widget)) {
        // The property is there just while a picture stands in for the caption. Setting the
        // button's own text then would draw it beside the picture, so the new caption goes to the
        // property and the tool tip, and ShowButtonPicture puts it back when the picture goes.
        if (b->property("zzCaption").isNull()) {
            b->setText(Text(text));
        } else {
            b->setProperty("zzCaption", Text(text));
            b->setToolTip(Text(text));
        }
    } else if (auto* g = dynamic_cast<QGroupBox*>(widget)) {
        g->setTitle(Text(text));
    } else if (auto* e = dynamic_cast<QLineEdit*>(widget)) {
        // Qt emits textEdited for the user's typing but not for setText, so a text set here sends
        // no EditChange command.
        e->setText(Text(text));
    } else if (auto* cb = dynamic_cast<QComboBox*>(widget)) {
        // A combo takes the text as a choice among its items. findText gives -1 when no item
        // matches, which leaves the combo with nothing selected.
        cb->setCurrentIndex(cb->findText(Text(text)));
    }
}

// The cast is unchecked, so the widget must be a QCheckBox. SetCheck makes sure of it before it
// shows a state or holds one for ShowHeldChanges.
void ShowCheck(QWidget* widget, Qt::CheckState state)
{
    // The box repaints at every setting, even to its own state: an unchanged one is left alone.
    auto* b = static_cast<QCheckBox*>(widget);
    if (b->checkState() != state) {
        b->setCheckState(state);
    }
}

// A bitmap push button shows its picture in place of its caption; the caption
// stays the button's text for the program and its tool tip for the user.
void ShowButtonPicture(QPushButton* button, const Bitmap* bitmap)
{
    // The caption is saved at the first picture alone. At a second picture the button's text is
    // already empty, and saving it again would lose the caption.
    if (button->property("zzCaption").isNull()) {
        button->setProperty("zzCaption", button->text());
    }
    const QString caption = button->property("zzCaption").toString();
    if (!bitmap || bitmap->IsNull()) {
        button->setIcon(QIcon());
        button->setText(caption);
        button->setToolTip(QString());
        // An invalid QVariant removes the property, so ShowText and GetControlText go back to the
        // button's own text.
        button->setProperty("zzCaption", QVariant());
        return;
    }
    const QImage image = ImageOf(*bitmap);
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    // Without this the style's default icon size would apply, and a larger picture would be scaled
    // down to it.
    button->setIconSize(image.size());
    button->setText(QString());
    button->setToolTip(caption);
}

// The picture a picture control or a push button owns or is shown.
void ShowControlPicture(const Dialog::Impl::Control& c)
{
    // An owned bitmap goes before a borrowed one; GetControlBitmap chooses in the same order.
    const Bitmap* bitmap = c.bitmap ? c.bitmap.get() : c.kept;
    if (c.tmpl->kind == ControlKind::Picture) {
        ShowPicture(static_cast<QLabel*>(c.widget), bitmap);
    } else {
        // Callers let through only pictures and push buttons, so whatever is not a picture can be
        // cast to a button.
        ShowButtonPicture(static_cast<QPushButton*>(c.widget), bitmap);
    }
}

} // namespace

void ShowPicture(QLabel* label, const Bitmap* bitmap)
{
    // A missing bitmap and an empty one both clear the label, so the picture shown before does not
    // stay behind.
    if (!bitmap || bitmap->IsNull()) {
        label->setPixmap(QPixmap());
    } else {
        label->setPixmap(PixmapOf(*bitmap));
    }
}

bool Dialog::HasControl(int id) const
{
    return m_impl->Find(id) != nullptr;
}

void Dialog::EnableControl(int id, bool enable)
{
    if (Impl::Control* c = m_impl->Find(id)) {
        c->widget->setEnabled(enable);
    }
}

bool Dialog::IsControlEnabled(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    return c && c->widget->isEnabled();
}

void Dialog::ShowControl(int id, bool show)
{
    if (Impl::Control* c = m_impl->Find(id)) {
        // Qt's own visibility is false for every child while the window is hidden, as it still is
        // during OnInitDialog. The flag keeps what was asked for, and IsControlShown answers from
        // it.
        c->shown = show;
        c->widget->setVisible(show);
    }
}

bool Dialog::IsControlShown(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    return c && c->shown;
}

// While changes are held the text may go to a slot of heldTexts in place of the widget: when
// HoldText returns true, nothing is shown here and ShowHeldChanges writes it later.
void Dialog::SetControlText(int id, const char* text)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c || m_impl->HoldText(*c, text)) {
        return;
    }
    // Drops the slot of an earlier held text; otherwise GetControlText would answer with the old
    // text and ShowHeldChanges would write it over this one.
    c->heldText = -1;
    ShowText(c->widget, text);
}

std::string Dialog::GetControlText(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return {};
    }
    // A held text is newer than what the widget shows, so the program reads back what it last set.
    if (c->heldText >= 0) {
        return m_impl->heldTexts[c->heldText];
    }
    if (auto* l = dynamic_cast<QLabel*>(c->widget)) {
        return Latin1(l->text());
    }
    if (auto* b = dynamic_cast<QAbstractButton*>(c->widget)) {
        // A button with a picture has an empty text of its own; its caption is in the property.
        const QVariant caption = b->property("zzCaption");
        return Latin1(caption.isNull() ? b->text() : caption.toString());
    }
    if (auto* g = dynamic_cast<QGroupBox*>(c->widget)) {
        return Latin1(g->title());
    }
    if (auto* e = dynamic_cast<QLineEdit*>(c->widget)) {
        return Latin1(e->text());
    }
    if (auto* cb = dynamic_cast<QComboBox*>(c->widget)) {
        return Latin1(cb->currentText());
    }
    return {};
}

int Dialog::GetControlText(int id, char* buffer, int size) const
{
    if (!buffer || size <= 0) {
        return 0;
    }
    const std::string text = GetControlText(id);
    // One byte is kept for the terminator. With size 4 and the text "Hello", n is 3, the buffer
    // gets "Hel" and a zero, and 3 is returned; the terminator is not counted.
    const int n = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

void Dialog::SetCheck(int id, int state)
{
    if (auto* b = m_impl->As<QCheckBox>(id)) {
        // 0 is unchecked, 1 is checked and any other number is the third state, which GetCheck
        // reports as 2.
        const Qt::CheckState checkState = state == 0   ? Qt::Unchecked
                                          : state == 1 ? Qt::Checked
                                                       : Qt::PartiallyChecked;
        Impl::Control* c = m_impl->Find(id);
        // While changes are held the state is only noted, a later call replacing an earlier one.
        // Outside a hold this clears the flag, so GetCheck reads the box again.
        c->checkHeld = m_impl->holding;
        c->heldCheck = checkState;
        if (!c->checkHeld) {
            ShowCheck(b, checkState);
        }
    } else if (auto* r = m_impl->As<QRadioButton>(id)) {
        // Radio buttons have no held state: they change at once, even while other changes are
        // held.
        r->setChecked(state != 0);
    }
}

int Dialog::GetCheck(int id) const
{
    if (auto* b = m_impl->As<QCheckBox>(id)) {
        const Impl::Control* c = m_impl->Find(id);
        // The held state answers first, since the box still shows the old one until
        // ShowHeldChanges.
        const Qt::CheckState state = c->checkHeld ? c->heldCheck : b->checkState();
        return state == Qt::Unchecked ? 0 : state == Qt::Checked ? 1 : 2;
    }
    if (auto* r = m_impl->As<QRadioButton>(id)) {
        return r->isChecked() ? 1 : 0;
    }
    return 0;
}

void Dialog::CheckRadioButton(int firstId, int lastId, int checkedId)
{
    for (Impl::Control& c : m_impl->controls) {
        const int id = c.tmpl->id;
        if (id >= firstId && id <= lastId && c.tmpl->kind == ControlKind::RadioButton) {
            // In an exclusive group Qt ignores setChecked(false) on the checked button; it is the
            // checking of checkedId that clears the old one. This makes the order of the buttons
            // in the table unimportant.
            static_cast<QRadioButton*>(c.widget)->setChecked(id == checkedId);
        }
    }
}

void Dialog::SetSliderRange(int id, int minimum, int maximum)
{
    if (auto* s = m_impl->As<QSlider>(id)) {
        s->setRange(minimum, maximum);
        Impl::Control* c = m_impl->Find(id);
        // A position held under the old range must fit the new one: 80 held when the range becomes
        // 0 to 50 turns into 50. The limits are read back from the slider because Qt raises a
        // maximum below the minimum to the minimum, and std::clamp needs them in order.
        c->heldSlider = std::clamp(c->heldSlider, s->minimum(), s->maximum());
    }
}

void Dialog::SetSliderPos(int id, int position)
{
    if (auto* s = m_impl->As<QSlider>(id)) {
        Impl::Control* c = m_impl->Find(id);
        // The user's hand keeps the slider where it has put it.
        if (IsHeldByUser(s)) {
            // A position held from before is dropped as well, so GetSliderPos gives the place
            // where the user has the slider.
            c->sliderHeld = false;
            return;
        }
        c->sliderHeld = m_impl->holding;
        // Clamped here because GetSliderPos returns this number before the slider itself has had a
        // chance to limit it.
        c->heldSlider = std::clamp(position, s->minimum(), s->maximum());
        if (!c->sliderHeld) {
            s->setValue(position);
        }
    }
}

int Dialog::GetSliderPos(int id) const
{
    auto* s = m_impl->As<QSlider>(id);
    if (!s) {
        return 0;
    }
    const Impl::Control* c = m_impl->Find(id);
    return c->sliderHeld ? c->heldSlider : s->value();
}

void Dialog::SetProgressRange(int id, int minimum, int maximum)
{
    if (auto* p = m_impl->As<QProgressBar>(id)) {
        p->setRange(minimum, maximum);
    }
}

void Dialog::SetProgressPos(int id, int position)
{
    if (auto* p = m_impl->As<QProgressBar>(id)) {
        // QProgressBar ignores a value outside its range. Clamping makes 120 in a range of 0 to
        // 100 fill the bar instead of leaving it where it was.
        p->setValue(std::clamp(position, p->minimum(), p->maximum()));
    }
}

int Dialog::GetProgressPos(int id) const
{
    auto* p = m_impl->As<QProgressBar>(id);
    return p ? p->value() : 0;
}

void Dialog::SetProgressBarColour(int id, Colour colour)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return;
    }
    if (auto* p = dynamic_cast<QProgressBar*>(c->widget)) {
        QPalette pal = p->palette();
        // The colour is set for all three palette groups, so the bar looks the same when its
        // window loses activation or the control is disabled.
        pal.setColor(QPalette::Active, BarRole(), ToQColor(colour));
        pal.setColor(QPalette::Inactive, BarRole(), ToQColor(colour));
        pal.setColor(QPalette::Disabled, BarRole(), ToQColor(colour));
        p->setPalette(pal);
        c->barColour = colour;
    }
}

Colour Dialog::GetProgressBarColour(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    // Create fills barColour from the widget's palette, so there is an answer before any colour
    // has been set. An unknown id gives 0.
    return c ? c->barColour : 0;
}

int Dialog::ComboAddString(int id, const char* text)
{
    auto* c = m_impl->As<QComboBox>(id);
    if (!c) {
        return -1;
    }
    // The Sort style is looked up at the first string added and then kept on the widget as a
    // property.
    if (c->property("zzSorted").isNull()) {
        const ControlTemplate* t = m_impl->Find(id)->tmpl;
        c->setProperty("zzSorted", (t->style & Sort) != 0);
    }
    int index = c->count();
    if (c->property("zzSorted").toBool()) {
        index = 0;
        while (index < c->count() &&
               QString::compare(c->itemText(index), Text(text), Qt::CaseInsensitive) <= 0) {
            ++index;
        }
    }
    c->insertItem(index, Text(text));
    // Qt selects the first item put into an empty combo by itself. This undoes it, so adding
    // strings does not make a choice.
    if (c->count() == 1) {
        c->setCurrentIndex(-1);
    }
    return index;
}

void Dialog::ComboResetContent(int id)
{
    if (auto* c = m_impl->As<QComboBox>(id)) {
        c->clear();
    }
}

int Dialog::ComboGetCount(int id) const
{
    auto* c = m_impl->As<QComboBox>(id);
    return c ? c->count() : 0;
}

int Dialog::ComboGetCurSel(int id) const
{
    auto* c = m_impl->As<QComboBox>(id);
    return c ? c->currentIndex() : -1;
}

void Dialog::ComboSetCurSel(int id, int index)
{
    if (auto* c = m_impl->As<QComboBox>(id)) {
        // An index outside the list clears the selection. The change is not the user's, so Qt
        // emits no activated signal and no SelChange is sent.
        c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    }
}

std::string Dialog::ComboGetString(int id, int index) const
{
    auto* c = m_impl->As<QComboBox>(id);
    return c && index >= 0 && index < c->count() ? Latin1(c->itemText(index)) : std::string();
}

void Dialog::ListInsertColumn(int id, int column, const char* heading, int widthPixels)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return;
    }
    QStringList headings;
    for (int i = 0; i < v->columnCount(); ++i) {
        headings << v->headerItem()->text(i);
    }
    // A column beyond the end is appended: 5 in a list of two columns becomes 2. Create starts the
    // list with no columns, so the first one inserted gets index 0.
    column = std::clamp(column, 0, static_cast<int>(headings.size()));
    headings.insert(column, Text(heading));
    v->setColumnCount(static_cast<int>(headings.size()));
    v->setHeaderLabels(headings);
    v->setColumnWidth(column, widthPixels);
}

int Dialog::ListInsertItem(int id, int row, const char* text)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return -1;
    }
    // The row is clamped like a column, and the caller gets back the row really used, to pass on
    // to ListSetItemText.
    row = std::clamp(row, 0, v->topLevelItemCount());
    auto* item = new QTreeWidgetItem();
    item->setText(0, Text(text));
    // From here on the tree owns the item and deletes it, in ListDeleteAllItems or with itself.
    v->insertTopLevelItem(row, item);
    return row;
}

void Dialog::ListSetItemText(int id, int row, int column, const char* text)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (v && row >= 0 && row < v->topLevelItemCount() && column >= 0) {
        v->topLevelItem(row)->setText(column, Text(text));
    }
}

std::string Dialog::ListGetItemText(int id, int row, int column) const
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (v && row >= 0 && row < v->topLevelItemCount() && column >= 0) {
        return Latin1(v->topLevelItem(row)->text(column));
    }
    return {};
}

void Dialog::ListDeleteAllItems(int id)
{
    if (auto* v = m_impl->As<QTreeWidget>(id)) {
        v->clear();
    }
}

int Dialog::ListGetItemCount(int id) const
{
    auto* v = m_impl->As<QTreeWidget>(id);
    return v ? v->topLevelItemCount() : 0;
}

int Dialog::ListGetSelected(int id) const
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return -1;
    }
    const QList<QTreeWidgetItem*> selected = v->selectedItems();
    // The list allows a single selection, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : v->indexOfTopLevelItem(selected.first());
}

void Dialog::ListSetSelected(int id, int row)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return;
    }
    // Both this and setSelected can emit itemSelectionChanged, which Create ties to a SelChange
    // command. Unlike with a combo, the dialog may therefore get a command while this call is
    // still running. A row outside the list just clears the selection.
    v->clearSelection();
    if (row >= 0 && row < v->topLevelItemCount()) {
        v->topLevelItem(row)->setSelected(true);
    }
}

std::unique_ptr<Bitmap> Dialog::SetControlBitmap(int id, std::unique_ptr<Bitmap> bitmap)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c || (c->tmpl->kind != ControlKind::Picture && c->tmpl->kind != ControlKind::PushButton)) {
        return bitmap; // not taken
    }
    // The control takes ownership of the new bitmap and hands its old one to the caller. A bitmap
    // that was merely borrowed is forgotten, not returned.
    std::unique_ptr<Bitmap> previous = std::move(c->bitmap);
    c->bitmap = std::move(bitmap);
    c->kept = nullptr;
    // An owned bitmap is shown at once, even during a hold, so a borrowed picture still waiting
    // must not be drawn over it later.
    c->pictureHeld = false;
    ShowControlPicture(*c);
    return previous;
}

void Dialog::ShowControlBitmap(int id, const Bitmap* bitmap)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c || (c->tmpl->kind != ControlKind::Picture && c->tmpl->kind != ControlKind::PushButton)) {
        return;
    }
    // Bitmaps are compared by address, so giving the one already borrowed again costs no repaint.
    if (!c->bitmap && c->kept == bitmap) {
        return;
    }
    c->bitmap.reset();
    // The bitmap is borrowed: it must outlive its use here, as ShowHeldChanges may read it later
    // and GetControlBitmap hands it out.
    c->kept = bitmap;
    c->pictureHeld = m_impl->holding;
    if (!c->pictureHeld) {
        ShowControlPicture(*c);
    }
}

const Bitmap* Dialog::GetControlBitmap(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return nullptr;
    }
    return c->bitmap ? c->bitmap.get() : c->kept;
}

Rect Dialog::GetControlRect(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return {};
    }
    const QRect g = c->widget->geometry();
    // QRect's right() is left + width - 1, so the edges are added up instead. A control at 10 that
    // is 50 wide gets 60 as its right edge, one past its last pixel. Coordinates are those of the
    // dialog window.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void Dialog::SetFocusTo(int id)
{
    if (Impl::Control* c = m_impl->Find(id)) {
        c->widget->setFocus();
    }
}

void Dialog::ShowHeldChanges()
{
    if (!m_impl->holding) {
        return;
    }
    // Cleared before anything is shown, so a change made from now on goes straight to its widget
    // and is not held again.
    m_impl->holding = false;
    for (Impl::Control& c : m_impl->controls) {
        if (c.heldText >= 0) {
            const int slot = c.heldText;
            c.heldText = -1;
            ShowText(c.widget, m_impl->heldTexts[slot]);
        }
        if (c.pictureHeld) {
            c.pictureHeld = false;
            ShowControlPicture(c);
        }
        if (c.sliderHeld) {
            c.sliderHeld = false;
            // A position held before the user took the slider is dropped, as in SetSliderPos.
            if (!IsHeldByUser(c.widget)) {
                static_cast<QSlider*>(c.widget)->setValue(c.heldSlider);
            }
        }
        if (c.checkHeld) {
            c.checkHeld = false;
            ShowCheck(c.widget, c.heldCheck);
        }
    }
    // The slots are given back only after the loop, which still reads texts from them.
    m_impl->heldTextCount = 0;
    if (m_impl->window) {
        // Comes last, when the widgets already have their new states. Changes can also be held
        // before Create, and then there is no window to tell.
        m_impl->window->HoldChanges(false);
    }
}

} // namespace ui
