// The dialog progress bar driver.
#include "cockpit/ProgressBarClass.h"
#include "core/RevisionRegistry.h"
#include "platform/ui/Dialog.h"

namespace {
const char* const kSourceRevision =
    "%Z% KW-P-0001-03 ZZ-COCKPIT-021 ProgressBarClass.cpp $Revision: 1.2 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-021 ProgressBarClass.h $Revision: 1.1 $";
} // namespace

void ProgressBarClass::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "ProgressBarClass", {kSourceRevision, kHeaderRevision});
}

ProgressBarClass::ProgressBarClass()
{
    RegisterVersion();
}

// Bound only with both a dialog and a non-zero control id. The dialog is not owned, so it must
// outlive the calls made here.
ProgressBarClass::ProgressBarClass(ui::Dialog* dialog, int progressBarId)
    : m_dialog(dialog), m_progressBarId(progressBarId), m_bound(dialog != nullptr && progressBarId != 0)
{
    RegisterVersion();
}

void ProgressBarClass::SetProgress(int total, int done)
{
    // Guards the division below.
    if (total == 0) {
        return;
    }
    // Dividing as double keeps the fraction until the final cut: 1 of 3 gives 33, where integer
    // division would give 0. The result is not limited, so 6 of 4 gives 150.
    SetPercent(static_cast<int>(static_cast<double>(done) / total * 100.0));
}

void ProgressBarClass::SetPercent(int percent)
{
    if (!m_bound) {
        return;
    }
    m_dialog->SetProgressPos(m_progressBarId, percent);
    m_dialog->UpdateData(false);
}
