// The loading banner's window.
#include "banner/StartBannerDlg.h"
#include "core/SharedRecordName.h"
#include "core/TextFunctions.h"
#include "platform/MessageBox.h"
#include "platform/ui/Bitmap.h"
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The template, DoDataExchange and the progress bar calls find the controls by these numbers, so
// they must agree in all three.
constexpr int kProgressBarId = 1000;
constexpr int kStatusId = 1001;
constexpr int kProgramNameId = 1002;
constexpr int kBannerPicture = 129;
constexpr int kIcon = 128;

// Template 102: client 576 x 132 dialog units.
constexpr std::array<ui::ControlTemplate, 4> kControls = {{
    {-1, ui::ControlKind::Picture, "", 12, 14, 530, 29, 0, kBannerPicture},
    {kProgramNameId, ui::ControlKind::Text, "Awaiting Program Name", 13, 2, 285, 9},
    {kProgressBarId, ui::ControlKind::Progress, "", 12, 44, 556, 8, ui::Border},
    {kStatusId, ui::ControlKind::Text, "Starting Aplication", 12, 56, 556, 65},
}};
constexpr ui::DialogTemplate kTemplate{102,        "Loading program, please wait", 0, 0, 576, 132, kControls,
                                       ui::Centred};

// A text of the record, bounded by its field.
template <std::size_t N> void CopyField(char* destination, int size, const char (&field)[N])
{
    // The field may be filled to its last byte with no terminator, so the search stops at N. At
    // most size - 1 characters are copied, so size must be at least 1: a full 50-byte name gives
    // 49 characters and the terminator.
    const std::size_t length = strnlen(field, N);
    const std::size_t n = std::min(length, static_cast<std::size_t>(size - 1));
    std::memcpy(destination, field, n);
    destination[n] = '\0';
}

} // namespace

// The null pointers let the destructor run even if the window was never created.
CStartBannerDlg::CStartBannerDlg()
    : ui::Dialog(kTemplate), m_programName{}, m_status{}, m_nameLatched(false), m_statusLatched(false),
      m_previousDone(false), m_previousError(false), m_previousWarning(false), m_ticksAfterDone(0),
      m_ticksWithoutOwner(0), m_creep(0.0), m_attachMessage{" "}, m_attached(false), m_progressValue(0),
      m_reportsSeen(0), m_errorsSeen(0), m_record(nullptr), m_attach(nullptr)
{
}

CStartBannerDlg::~CStartBannerDlg()
{
    // After OnDestroy the pointer is already null and this does nothing; it matters for a dialog
    // whose window was not destroyed first.
    delete m_attach;
    m_attach = nullptr;
}

void CStartBannerDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Text(kProgramNameId, m_programName);
    dx.Text(kStatusId, m_status);
}

bool CStartBannerDlg::InitialiseDialog()
{
    ui::Dialog::OnInitDialog(); // the controls take the (empty) texts
    ui::Bitmap icon;
    if (icon.LoadResource(kIcon)) {
        SetIcon(icon);
    }
    m_progressValue = 0;
    m_attach = nullptr;
    m_record = nullptr;
    m_attached = ConnectSharedMemory();
    // Everything shown after opening, and the closing too, is driven by OnTimer. Without the timer
    // the banner would stand still, hence the message.
    if (!SetTimer(kTimerId, kTimerPeriodMs)) {
        ShowMessageBox("could not install a timer", "CStartBannerDlg::InitialiseDialog");
    }
    SetProgressBarColour(kProgressBarId, kBarColour);
    m_nameLatched = false;
    m_statusLatched = false;
    m_previousDone = false;
    m_previousError = false;
    m_previousWarning = false;
    m_creep = 0.0;
    m_ticksAfterDone = 0;
    m_ticksWithoutOwner = 0;
    m_reportsSeen = 0;
    m_errorsSeen = 0;
    char title[128];
    BoundedFormat(title, sizeof title, "Zirizuv :: [%s ]", GetGenericSimVersion());
    SetWindowText(title);
    return true;
}

bool CStartBannerDlg::ConnectSharedMemory()
{
    // The pointer is overwritten, so m_attach must not own anything at this point. The object is
    // kept even when attaching is refused, and OnDestroy frees it.
    m_attach = new KW_P_0001_02_Shm(SharedRecordName());
    BoundedCopy(m_attachMessage, " ", sizeof m_attachMessage);
    if (!m_attach->IsAttached()) {
        BoundedCopy(m_attachMessage, m_attach->GetMessage().c_str(), sizeof m_attachMessage);
        m_record = nullptr;
        return false;
    }
    m_record = m_attach->GetRecord();
    return true;
}

void CStartBannerDlg::OnTimer(unsigned)
{
    // Attaching is not tried again, and this branch never ends the dialog, so an unattached banner
    // stays until the user closes it.
    if (!m_attached || !m_record) {
        ShowNotAttached();
    } else {
        FollowRecord();
    }
}

void CStartBannerDlg::ShowNotAttached()
{
    BoundedFormat(m_status, sizeof m_status, "%s%s%s%s", m_attachMessage,
                  "\nUnable to communicate with simulation\nPlease close",
                  "\n--- Only effects this initialization viewer,",
                  " the actual program will run as normal ---");
    UpdateData(false);
}

void CStartBannerDlg::FollowRecord()
{
    const BannerFeed& feed = m_record->banner;
    // The flags are those of the previous tick, so the tick that first sees an error or warning
    // still creeps. The creep is 0.03 per tick, about 0.6 of a point per second.
    if (!m_previousError && !m_previousWarning) {
        m_creep += 0.03;
    }
    // An empty name does not latch, so the banner keeps looking until the main program has written
    // one; after that the name is fixed.
    if (!m_nameLatched) {
        CopyField(m_programName, sizeof m_programName, feed.programName);
        if (m_programName[0] != '\0') {
            m_nameLatched = true;
            UpdateData(false);
        }
    }
    if (!m_statusLatched) {
        // Read into a local buffer first, so that an empty status text does not wipe the start-up
        // report held in m_status.
        char status[sizeof m_status];
        CopyField(status, sizeof status, feed.statusText);
        if (status[0] != '\0') {
            BoundedCopy(m_status, status, sizeof m_status);
            m_statusLatched = true;
            UpdateData(false);
        } else {
            FollowProgressFeed();
        }
    }
    m_progressValue = std::clamp(static_cast<int>(feed.progress), 0, 100);
    // The creep is added after clamping and counts in whole points only: 34 ticks give 1.02, which
    // moves the bar by 1. m_progressValue itself stays free of it.
    SetProgressPos(kProgressBarId, m_progressValue + static_cast<int>(m_creep));

    const bool done = feed.done != 0;
    const bool error = feed.error != 0;
    const bool warning = feed.warning != 0;
    // Only a flag that has just risen colours the bar, and done goes before error, error before
    // warning. A flag that loses in the same tick is still stored as seen below, so it does not
    // recolour the bar while it stays set.
    if (done && !m_previousDone) {
        SetProgressBarColour(kProgressBarId, kDoneColour);
    } else if (error && !m_previousError) {
        SetProgressBarColour(kProgressBarId, kErrorColour);
    } else if (warning && !m_previousWarning) {
        SetProgressBarColour(kProgressBarId, kWarningColour);
    }
    m_previousDone = done;
    m_previousError = error;
    m_previousWarning = warning;
    if (done) {
        ++m_ticksAfterDone;
    }
    // The 51st tick with done set closes the banner, about 2.5 s after the first. EndDialog leads
    // to OnDestroy, which frees the attachment behind feed, so the record must not be touched
    // after it.
    if (m_ticksAfterDone > kTicksToClose) {
        EndDialog(0);
        return;
    }
    // Once the main program has gone nobody will set done (nor see an error
    // shown), so the banner closes instead of holding the record for good.
    if (m_attach && m_attach->IsOwnerAlive()) {
        // Only an unbroken run counts: one tick with the owner alive starts the wait again, and 41
        // without it, about 2 s, close the banner.
        m_ticksWithoutOwner = 0;
    } else if (++m_ticksWithoutOwner > kTicksWithoutOwnerToClose) {
        EndDialog(0);
    }
}

// The main program's latest start-up report: the last step (its source, when
// it has one, before the message) and, once an error was reported, the last
// error's problem, consequence and what to check. Shown when a report arrives.
void CStartBannerDlg::FollowProgressFeed()
{
    const InitProgressFeed& feed = m_record->initViewer.feed;
    const int reports = feed.stepCount;
    const int errors = feed.errorCount;
    // Both counters are compared because either may change alone. Several reports between two
    // ticks show only as the latest one.
    if (reports == m_reportsSeen && errors == m_errorsSeen) {
        return;
    }
    m_reportsSeen = reports;
    m_errorsSeen = errors;
    // One byte more than the field, so that a completely filled field is shown whole with its
    // terminator.
    char source[sizeof feed.source + 1];
    char message[sizeof feed.message + 1];
    CopyField(source, sizeof source, feed.source);
    CopyField(message, sizeof message, feed.message);
    if (source[0] != '\0') {
        BoundedFormat(m_status, sizeof m_status, "%s : %s", source, message);
    } else {
        BoundedCopy(m_status, message, sizeof m_status);
    }
    // The error lines are appended here and may use only what is left: a full source and message
    // take 50 + 3 + 512 = 565 of the 1024 bytes.
    const int length = static_cast<int>(std::strlen(m_status));
    // The count stays set after an error, so its lines are written again below each later step.
    if (errors != 0) {
        char problem[sizeof feed.errorProblem + 1];
        char consequence[sizeof feed.errorConsequence + 1];
        char check[sizeof feed.errorWhatToCheck + 1];
        CopyField(problem, sizeof problem, feed.errorProblem);
        CopyField(consequence, sizeof consequence, feed.errorConsequence);
        CopyField(check, sizeof check, feed.errorWhatToCheck);
        BoundedFormat(m_status + length, static_cast<int>(sizeof m_status) - length, "\n%s\n%s\n%s", problem,
                      consequence, check);
    }
    UpdateData(false);
}

void CStartBannerDlg::OnDestroy()
{
    // The timer stops before the record goes. Should a tick still arrive, the null m_record sends
    // it to ShowNotAttached.
    KillTimer(kTimerId);
    delete m_attach;
    m_attach = nullptr;
    m_record = nullptr;
}
