// The main dialog: painting, mouse, Start and Pause, and the shutdown.
#include "app/CZidozizDlg.h"
#include "app/RealTimeLoop.h"
#include "app/SimManager.h"
#include "cockpit/BasePanel.h"
#include "cockpit/CockpitPointer.h"
#include "core/KW_P_0001_02_Shm.h"
#include "core/LogFileClass.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

#include <algorithm>
#include <ctime>

namespace {
constexpr const char* kMouseStateNames[] = {"CLEAR", "LEFT_DOWN", "RIGHT_DOWN", "BACK", "FORWARD", "DBL CLK"};
constexpr int kCloseLogWaitMs = 2000;
// Request types of the position hold.
constexpr int kLatitudeRequest = 3;
constexpr int kLongitudeRequest = 4;
// The message line after a Pause press that waits for the reposition's trim.
constexpr const char* kReleaseAfterTrimText = "Position released when the trim completes";

using D = CZidozizDlg;
constexpr ui::Notify kClicked = ui::Notify::Clicked;
const ui::CommandEntry<CZidozizDlg> kCommands[] = {
    {D::IdStart, kClicked, &D::OnStart},
    {D::IdJoyStick, kClicked, &D::OnJoyStick},
    {D::IdAirport, kClicked, &D::OnAirport},
    {D::IdWeights, kClicked, &D::OnWeights},
    {D::IdRepositions, kClicked, &D::OnRepositions},
    {D::IdPower, kClicked, &D::OnPower},
    {D::IdAdiruAlign, kClicked, &D::OnAdiruAlign},
    {D::IdEnginesOn, kClicked, &D::OnEnginesOn},
    {D::IdAutoTakeOff, kClicked, &D::OnAutoTakeOff},
    {D::IdClimb, kClicked, &D::OnClimb},
    {D::IdVerticalPlan, kClicked, &D::OnVerticalPlan},
    {D::IdCompanyRoutes, kClicked, &D::OnCompanyRoutes},
    {D::IdMap, kClicked, &D::OnMap},
    {D::IdHelp, kClicked, &D::OnHelp},
    {D::IdBrakes, kClicked, &D::OnBrakes},
    {D::IdGear, kClicked, &D::OnGear},
    {D::IdFlaps1, kClicked, &D::OnFlaps1},
    {D::IdFlaps2, kClicked, &D::OnFlaps2},
    {D::IdFlaps3, kClicked, &D::OnFlaps3},
    {D::IdFlapsFull, kClicked, &D::OnFlapsFull},
    {D::IdFlapsUp, kClicked, &D::OnFlapsUp},
    {D::IdPause, kClicked, &D::OnPause},
    {D::IdThrottle, ui::Notify::ReleasedCapture, &D::OnThrottleReleased},
    {D::IdOverride, kClicked, &D::OnOverride},
    {D::IdSpeedBrakeIn, kClicked, &D::OnSpeedBrakeIn},
    {D::IdSpeedBrakeOut, kClicked, &D::OnSpeedBrakeOut},
    {D::IdPfdNd, kClicked, &D::OnPfdNd},
    {D::IdLoad, kClicked, &D::OnLoadScenario},
    {D::IdSave, kClicked, &D::OnSaveScenario},
    {D::IdUseKeyboard, kClicked, &D::OnUseKeyboard},
};
} // namespace

CZidozizDlg::CZidozizDlg() : ui::Dialog(Template())
{
    BindCommands<CZidozizDlg>(this, std::span<const ui::CommandEntry<CZidozizDlg>>(kCommands));
    m_autoSequencer.SetHost(this);
}

CZidozizDlg::~CZidozizDlg()
{
    ReleaseResources();
}

void CZidozizDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Check(IdUseKeyboard, m_useKeyboard);
    dx.Check(IdOverride, m_throttleOverride);
    dx.Slider(IdThrottle, m_throttlePosition);
    dx.Text(IdMouseText, m_mouseText);
    dx.Text(IdMessageText, m_messageText);
    dx.Text(IdCredits, m_credits);
}

bool CZidozizDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    m_about.AddToSystemMenu();
    // Each paint shows only what changed in the picture.
    SetPaintsChangesOnly(true);
    if (m_icon.LoadResource(128)) {
        SetIcon(m_icon);
    }
    m_cockpitManager.SetLayout(1);
    m_displayManager.SetLayout(0);
    m_initFailed = InitialiseDialog() ? 0 : 1;
    m_cockpitManager.InitialiseMcduScreen(m_record, &m_surface, 50, 233, 263, 412);
    if (m_initFailed != 0 && m_record != nullptr) {
        m_record->runStatus.runState = 7;
        m_frameStep.CheckRunState();
    }
    UpdateData(false);
    m_originX = 0;
    m_originY = 0;
    m_originRight = 1196;
    m_originBottom = 945;
    Repaint();
    if (m_recordRefused) {
        EndDialog(ui::IdCancel);
    }
    return true;
}

void CZidozizDlg::OnSysCommand(int command)
{
    if (m_about.OnSysCommand(command)) {
        return;
    }
    ui::Dialog::OnSysCommand(command);
}

// ---- Painting ---------------------------------------------------------

void CZidozizDlg::OnPaint()
{
    if (IsIconic() || m_initFailed != 0) {
        return;
    }
    PaintCockpit();
}

void CZidozizDlg::PaintCockpit()
{
    if (m_record == nullptr || m_record->runStatus.closing != 0 || !m_mainPicture.IsCreated()) {
        return;
    }
    m_surface.SetTarget(&m_memoryDc, m_record);
    // Each unit draws only when what it shows changed, or when something drawn
    // before it in this paint (or a status line since the last paint) reached
    // its place; the window then takes exactly the parts reported drawn.
    const bool all = m_damage.BeginPaint();
    m_cockpitManager.DrawChanges(&m_memoryDc, m_damage.Damage(), all);
    m_displayManager.DrawPairChanges(m_pfdNdLayout, &m_memoryDc, m_damage.Damage(), all);
    gdi::Bitmap* window = GetWindowBitmap();
    if (window == nullptr) {
        return;
    }
    if (m_windowDc.GetCurrentBitmap() != window) {
        m_windowDc.SelectObject(window);
    }
    // The picture is copied 1:1 to the window's origin.
    m_damage.ClearChanged();
    auto copy = [&](const gdi::Rect& r) {
        const gdi::Rect part{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, m_pictureWidth),
                             std::min(r.bottom, m_pictureHeight)};
        if (DamageList::IsEmpty(part) ||
            !m_damage.AddChanged({m_originX + part.left, m_originY + part.top, m_originX + part.right,
                                  m_originY + part.bottom})) {
            return;
        }
        m_windowDc.BitBlt(m_originX + part.left, m_originY + part.top, part.right - part.left,
                          part.bottom - part.top, &m_memoryDc, part.left, part.top);
    };
    if (all) {
        copy({0, 0, m_pictureWidth, m_pictureHeight});
    } else {
        const DamageList& damage = m_damage.GetDamage();
        for (int i = 0; i < damage.Count(); ++i) {
            copy(damage[i]);
        }
    }
    for (int i = 0; i < m_damage.GetChangedRectCount(); ++i) {
        const gdi::Rect& r = m_damage.GetChangedRect(i);
        PictureChanged({r.left, r.top, r.right, r.bottom});
    }
}

void CZidozizDlg::Repaint()
{
    InvalidateRect(m_repaintRect);
}

// ---- Mouse --------------------------------------------------------------

void CZidozizDlg::StoreMouse(int state, ui::Point point)
{
    m_mouse.state = state;
    m_mouse.x = point.x - m_originX;
    m_mouse.y = point.y - m_originY;
}

void CZidozizDlg::ShowMouseState()
{
    const int s = m_mouse.state;
    const char* name = s >= 0 && s <= CockpitMouse::DoubleClick ? kMouseStateNames[s] : "UNDEFINED";
    BoundedFormat(m_mouseText, sizeof m_mouseText, "Mouse State %s x%d y%d", name, m_mouse.x, m_mouse.y);
    UpdateData(false);
}

void CZidozizDlg::OnLButtonDown(ui::Point point)
{
    // The first click starts the real-time loop, which runs inside this handler.
    if (!m_runStarted) {
        OnStart();
    }
    StoreMouse(CockpitMouse::LeftDown, point);
    ShowMouseState();
}

void CZidozizDlg::OnLButtonUp(ui::Point)
{
    m_mouse.state = CockpitMouse::Clear;
    ShowMouseState();
}

void CZidozizDlg::OnLButtonDblClk(ui::Point point)
{
    StoreMouse(CockpitMouse::DoubleClick, point);
    UpdateData(false);
}

void CZidozizDlg::OnRButtonDown(ui::Point point)
{
    StoreMouse(CockpitMouse::RightDown, point);
    ShowMouseState();
}

void CZidozizDlg::OnRButtonUp(ui::Point)
{
    m_mouse.state = CockpitMouse::Clear;
    ShowMouseState();
}

void CZidozizDlg::OnRButtonDblClk(ui::Point point)
{
    // A second right press within the double-click time is a press like the first, not the
    // wheel's pull.
    StoreMouse(CockpitMouse::RightDown, point);
    ShowMouseState();
}

void CZidozizDlg::OnMouseWheel(int delta, ui::Point point)
{
    // The wheel acts where the pointer is, which need not be where the last click was.
    StoreMouse(delta < 0 ? CockpitMouse::Back : CockpitMouse::Forward, point);
    m_wheelSeen = false;
    ShowMouseState();
}

// ---- Start and Pause ----------------------------------------------------

void CZidozizDlg::OnStart()
{
    m_runStarted = true;
    if (m_initFailed == 0 && m_frameStep.GetFrameCounter() == 0) {
        EnableControlButtons(true);
        StartRealTime();
    }
}

void CZidozizDlg::StartRealTime()
{
    if (m_loop == nullptr) {
        ShowMessageBox("RT Loop Object is NULL", "CA330_200Dlg::StartRealTime", MessageBoxIcon::Hand,
                       MessageBoxButtons::Ok, GetNativeWindow());
        return;
    }
    m_loop->Start();
    m_loop->Run();
    m_loop.reset();
    m_frameStep.SetLoop(nullptr);
}

void CZidozizDlg::OnPause()
{
    if (m_initFailed != 0) {
        return;
    }
    // After a reposition's trim the next press releases the position instead; a press during
    // the trim releases it when the trim has ended.
    if (m_frameStep.IsPositionHoldPending()) {
        if (m_frameStep.IsTrimming()) {
            m_frameStep.SetReleaseAfterTrim(true);
            ShowPilotMessage(kReleaseAfterTrimText);
            return;
        }
        ReleasePositionHold();
        return;
    }
    m_paused = !m_paused;
    SetControlText(IdPause, m_paused ? "RUN" : "PAUSE");
}

void CZidozizDlg::ReleasePositionHold()
{
    if (m_simManager != nullptr) {
        m_simManager->SetFreezeFlag(kLatitudeRequest, 0);
        m_simManager->SetFreezeFlag(kLongitudeRequest, 0);
    }
    m_frameStep.SetPositionHoldPending(false);
    m_frameStep.SetReleaseAfterTrim(false);
    // The caption tells the state again: the aircraft runs unless paused.
    SetControlText(IdPause, m_paused ? "RUN" : "PAUSE");
}

void CZidozizDlg::SetPositionHold()
{
    if (m_simManager != nullptr) {
        m_simManager->SetFreezeFlag(kLatitudeRequest, 1);
        m_simManager->SetFreezeFlag(kLongitudeRequest, 1);
    }
    m_frameStep.SetPositionHoldPending(true);
    m_frameStep.SetReleaseAfterTrim(false);
}

// ---- Frame step services ------------------------------------------------

void CZidozizDlg::BeginFrame()
{
    HoldChanges();
}

void CZidozizDlg::EndFrame()
{
    RunRequestedPaint();
    ShowHeldChanges();
}

void CZidozizDlg::UpdateCockpit()
{
    // The controls read the pointer relative to themselves (no picture offset here).
    CockpitPointer::Set(m_mouse.x, m_mouse.y);
    m_cockpitManager.Update(m_mouse);
    // The MCDU's turn comes next when the FCU and EFIS panels have just read the record.
    if (m_cockpitManager.IsMcduTurn()) {
        m_wheelSeen = true;
    }
}

void CZidozizDlg::StepRunStateManager()
{
    if (m_simManager != nullptr) {
        m_simManager->Update();
    }
}

void CZidozizDlg::SetControlText(int controlId, const char* text)
{
    if (controlId == IdMessageText) {
        BoundedCopy(m_messageText, text, sizeof m_messageText);
    }
    ui::Dialog::SetControlText(controlId, text);
}

void CZidozizDlg::ShowBitmap(int controlId, int resourceId)
{
    // The lamps switch between the pictures loaded at start-up; one that did not load leaves
    // the lamp as it is.
    const ui::Bitmap* bitmap = LoadedBitmap(resourceId);
    if (bitmap != nullptr && !bitmap->IsNull()) {
        ShowControlBitmap(controlId, bitmap);
    }
}

void CZidozizDlg::SetThrottleSlider(int position)
{
    m_throttlePosition = position;
}

void CZidozizDlg::UpdateControls()
{
    UpdateData(false);
}

// ---- Close and shutdown -------------------------------------------------

void CZidozizDlg::OnClose()
{
    ShutDown();
    EndDialog(ui::IdCancel);
}

void CZidozizDlg::OnCancel()
{
    // Escape never ends the session: the trainer closes from Close and the window menu only.
}

void CZidozizDlg::OnDestroy()
{
    ui::Dialog::OnDestroy();
    ShutDown();
    m_windowDc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

void CZidozizDlg::StopRealTime()
{
    if (m_loop == nullptr) {
        return;
    }
    if (m_loop->GetState() == RTLoop::kStopped) {
        m_loop.reset();
        m_frameStep.SetLoop(nullptr);
    } else {
        // The loop is running this handler: it leaves at its next pass and is deleted then.
        m_loop->Stop();
    }
}

bool CZidozizDlg::ShutDown()
{
    if (m_shutDown) {
        return false;
    }
    StopRealTime();
    DisableControls();
    ShowStoppedText();
    SetStatusClosing();
    m_joystick.ReleaseJoystick();
    m_shutDown = true;
    ReleaseResources();
    // Before the process ends: the process handler is gone by the time the static dialog is.
    CollectFinishedProcesses();
    return true;
}

void CZidozizDlg::SetStatusClosing()
{
    if (m_record != nullptr) {
        m_record->runStatus.loaded = 1;
        m_record->runStatus.ready = 1;
        m_record->runStatus.closing = 1;
    }
}

bool CZidozizDlg::ReleaseResources()
{
    CloseScenarioFile();
    m_autoSequencer.SetSimManager(nullptr);
    m_simManager.reset();
    CloseLogFile();
    for (ui::Bitmap& b : m_buttonBitmaps) {
        b = ui::Bitmap();
    }
    m_memoryDc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
    m_mainPicture.DeleteObject();
    // The models touch the record when they go, so they go while it is attached.
    m_executive.DeleteModels();
    m_environment.DeleteModels();
    DetachSharedMemory();
    m_shutDown = true;
    return true;
}

void CZidozizDlg::DetachSharedMemory()
{
    if (m_record != nullptr) {
        m_record->runStatus.loaded = 0;
        m_record->runStatus.ready = 0;
        m_record->runStatus.closing = 0;
    }
    m_frameStep.SetRecord(nullptr);
    m_autoSequencer.SetRecord(nullptr);
    m_surface.SetTarget(m_surface.GetDC(), nullptr);
    BasePanel::SetSharedRecord(nullptr);
    // No start-up report writes into a record that is gone.
    if (m_record != nullptr && ViewInitialise::GetFeedBlock() == &m_record->initViewer.feed) {
        ViewInitialise::SetFeedBlock(nullptr);
    }
    m_attach.reset();
    m_record = nullptr;
}

void CZidozizDlg::CloseLogFile()
{
    if (m_log == nullptr) {
        return;
    }
    char stamp[128];
    const std::time_t now = GetClock().WallTime();
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "Log file stopped at :  %x\t%X\t\n", &local);
    m_log->WriteString(stamp);
    m_log->CloseLogFile();
    m_frameStep.SetLog(nullptr);
    m_autoSequencer.SetLog(nullptr);
    GetClock().SleepMs(kCloseLogWaitMs);
    m_log.reset();
}

CZidozizDlg::StatusBytes CZidozizDlg::GetStatusBytes() const
{
    if (m_record == nullptr) {
        return {0, 0, 0};
    }
    return {m_record->runStatus.loaded, m_record->runStatus.ready, m_record->runStatus.closing};
}
