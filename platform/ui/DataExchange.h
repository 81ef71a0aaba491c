#pragma once
// Dialog data exchange: a dialog's DoDataExchange lists which variable goes
// with which control; UpdateData(false) copies variables to controls,
// UpdateData(true) controls to variables.
#include <string>

namespace ui {

class Dialog;

class DataExchange
{
public:
    DataExchange(Dialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    bool IsSaving() const { return m_saving; }
    // False once a value did not read back (a number field holding no number).
    bool Succeeded() const { return m_ok; }

    void Text(int id, char* buffer, int size);
    template <int N> void Text(int id, char (&buffer)[N]) { Text(id, buffer, N); }
    void Text(int id, std::string& value);
    void Text(int id, int& value);
    void Text(int id, double& value);
    void Check(int id, int& value);
    void Check(int id, bool& value);
    // The index of the checked button of the radio group that begins at firstId; -1 for none.
    void Radio(int firstId, int& index);
    void Slider(int id, int& position);
    void ComboIndex(int id, int& index);

private:
    Dialog& m_dialog;
    bool m_saving;
    bool m_ok = true;
};

} // namespace ui
