// ui::DataExchange over a dialog's controls: texts, numbers, checks, radio
// groups, sliders and combo boxes, shown or saved.
#include "platform/qt/DialogImpl.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QString>
#include <string>

namespace ui {

// Each exchange runs in the direction m_saving gives: saving reads the control into the variable,
// otherwise the variable is written to the control. Dialog::UpdateData builds the DataExchange and
// hands it to DoDataExchange, so one list of calls there serves both loading and saving. A number
// that does not parse clears m_ok and leaves its variable as it was, while the exchanges after it
// still run.
void DataExchange::Text(int id, char* buffer, int size)
{
    if (!buffer || size <= 0) {
        return;
    }
    if (m_saving) {
        m_dialog.GetControlText(id, buffer, size);
    } else {
        m_dialog.SetControlText(id, buffer);
    }
}

void DataExchange::Text(int id, std::string& value)
{
    if (m_saving) {
        value = m_dialog.GetControlText(id);
    } else {
        m_dialog.SetControlText(id, value.c_str());
    }
}

void DataExchange::Text(int id, int& value)
{
    if (m_saving) {
        bool ok = false;
        // Blanks around the number are accepted: " 42 " gives 42. An empty text, "4x" or a value
        // beyond int leaves ok false.
        const int v = QString::fromStdString(m_dialog.GetControlText(id)).trimmed().toInt(&ok);
        if (ok) {
            value = v;
        } else {
            m_ok = false;
        }
    } else {
        m_dialog.SetControlText(id, std::to_string(value).c_str());
    }
}

void DataExchange::Text(int id, double& value)
{
    if (m_saving) {
        bool ok = false;
        const double v = QString::fromStdString(m_dialog.GetControlText(id)).trimmed().toDouble(&ok);
        if (ok) {
            value = v;
        } else {
            m_ok = false;
        }
    } else {
        // Ten significant digits: 1234567.891234 is shown as 1234567.891, so saving it again
        // stores the rounded value.
        m_dialog.SetControlText(id, QString::number(value, 'g', 10).toStdString().c_str());
    }
}

void DataExchange::Check(int id, int& value)
{
    if (m_saving) {
        value = m_dialog.GetCheck(id);
    } else {
        m_dialog.SetCheck(id, value);
    }
}

void DataExchange::Check(int id, bool& value)
{
    if (m_saving) {
        value = m_dialog.GetCheck(id) != 0;
    } else {
        m_dialog.SetCheck(id, value ? 1 : 0);
    }
}

void DataExchange::Radio(int firstId, int& index)
{
    Dialog::Impl* impl = m_dialog.GetImpl();
    Dialog::Impl::Control* first = impl->Find(firstId);
    if (!first || !first->group) {
        return;
    }
    const QList<QAbstractButton*> buttons = first->group->buttons();
    if (m_saving) {
        // Stays -1 when no button is checked; otherwise it is the button's place in the group's
        // list, not its control id.
        index = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) {
                index = i;
            }
        }
    } else {
        // An exclusive group cannot show none checked; drop exclusivity for that.
        first->group->setExclusive(false);
        for (int i = 0; i < buttons.size(); ++i) {
            // An index outside the list, such as -1, unchecks them all.
            buttons[i]->setChecked(i == index);
        }
        first->group->setExclusive(true);
    }
}

void DataExchange::Slider(int id, int& position)
{
    if (m_saving) {
        position = m_dialog.GetSliderPos(id);
    } else {
        m_dialog.SetSliderPos(id, position);
    }
}

void DataExchange::ComboIndex(int id, int& index)
{
    if (m_saving) {
        index = m_dialog.ComboGetCurSel(id);
    } else {
        m_dialog.ComboSetCurSel(id, index);
    }
}

} // namespace ui
