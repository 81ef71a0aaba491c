#pragma once
// Drives a dialog's progress bar from a count of work done, and has the dialog
// refresh its controls so the bar moves while the dialog's own loop runs.
// An unbound object accepts every call and draws nothing.
namespace ui {
class Dialog;
}

class ProgressBarClass
{
public:
    ProgressBarClass();
    ProgressBarClass(ui::Dialog* dialog, int progressBarId);
    ~ProgressBarClass() = default;

    static void RegisterVersion();

    // trunc(done / total x 100); a total of 0 does nothing.
    void SetProgress(int total, int done);
    void SetPercent(int percent);

    bool IsBound() const { return m_bound; }

private:
    ui::Dialog* m_dialog = nullptr;
    int m_progressBarId = 0;
    bool m_bound = false;
};
