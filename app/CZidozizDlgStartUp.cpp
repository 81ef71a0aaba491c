// The main dialog's start-up: the record, the banner, the configuration, the
// main picture, the databases, the models, the loop, the managers and the log,
// in that order; each failure leaves its text in the error text.
#include "app/CZidozizDlg.h"
#include "app/KwBanerIf.h"
#include "app/RealTimeLoop.h"
#include "app/SimManager.h"
#include "autoflight/CAfcs.h"
#include "autoflight/CAts.h"
#include "cockpit/BasePanel.h"
#include "core/CIniRead.h"
#include "core/KW_P_0001_02_Shm.h"
#include "core/LogFileClass.h"
#include "core/RevisionRegistry.h"
#include "core/SharedRecordName.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/KWP0001_02_Eqm.h"
#include "fmc/A330_PerformanceTables.h"
#include "fmc/CDualFmc.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr int kBannerStep = 10;
constexpr int kBannerStart = 5;
constexpr int kIniRequiredItems = CIniRead::kMainPicture | CIniRead::kCockpitPanelBitMaps;
constexpr int kIniModeWithFrameRate = 1;
constexpr const char* kListingFile = "KW-P-0014.txt";
constexpr const char* kLogFileName = "Zidoziz_LogFile.txt";
constexpr const char* kAircraftName = "A330_200";
constexpr const char* kWelcome = "Welcome to Airbus Zidoziz";
constexpr const char* kCredits = "A330 flight management and guidance trainer\nDrawn and built by its makers";
constexpr const char* kLogBorder =
    "*=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+=+=+=+==+=+=+=+=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+*";
constexpr int kLogTitleWidth = 83;
constexpr int kButtonBitmapIds[6] = {132, 135, 133, 134, 131, 130};
constexpr int kLampBitmapIds[2] = {130, 146};
constexpr int kNdBitmap = 129;
constexpr int kPfdDrumBitmap = 137;
constexpr int kPfdTapeBitmap = 136;
constexpr int kSimManagerState = 8;
// Client coordinates here carry no caption, so the caption button height is nothing.
constexpr int kSmallCaptionHeight = 0;

// Where the log goes when the configuration names no usable log folder.
std::string FallbackLogFile()
{
    // Used both by OpenLogFile and by the notice in ShowRefusedEntries, so that the path the user
    // is told is the path the log takes.
    return TemporaryFolder() + "/" + kLogFileName;
}

const A330_PerformanceTables& PerformanceTables()
{
    // Built on the first call and kept until the program ends, so the address given to the frame
    // step in InitialiseModels stays valid.
    static const A330_PerformanceTables tables;
    return tables;
}

} // namespace

// A rate that FrameControl does not support becomes 30 frames a second, the same rate that
// ResetVariables starts with.
double CZidozizDlg::FrameRateOf(int iterationRate)
{
    return FrameControl::IsSupportedRate(iterationRate) ? iterationRate : 30.0;
}

// Runs before anything else in InitialiseDialog. Until AttachSharedMemory sets it, the null
// m_record makes methods that test it, such as ReportInitStep and OnLoadScenario, return without
// doing anything.
void CZidozizDlg::ResetVariables()
{
    m_runStarted = false;
    m_paused = false;
    m_throttleOverride = false;
    m_pfdNdLayout = false;
    m_shutDown = false;
    m_frameStep.Reset();
    m_record = nullptr;
    m_frameRate = 30.0;
    m_framePeriod = 1.0 / 30.0;
    m_joystick.SetNoJoystick(true);
    m_errorText[0] = '\0';
    m_startUpFailure[0] = '\0';
    m_refusedEntries.clear();
    m_recordRefused = false;
    m_autoSequencer.Reset();
    m_flapLever = 0;
    m_speedBrakeOut = false;
    m_useKeyboard = false;
    m_keyboard.Reset();
    m_lastFmsPhase = 0;
    DisableControls();
}

// The count goes up with each report, so a reader of the feed can notice a new one even if its
// text equals the last. Without a record there is no feed and the report is dropped.
void CZidozizDlg::ReportInitStep(const char* text)
{
    if (m_record == nullptr) {
        return;
    }
    InitProgressFeed& feed = m_record->initViewer.feed;
    BoundedCopy(feed.source, kAircraftName, sizeof feed.source);
    feed.stepCount = feed.stepCount + 1;
    BoundedCopy(feed.message, text, sizeof feed.message);
}

// For failures that end InitialiseDialog at once. The failures inside InitialiseModels call
// ReportStartUpFailure alone, because InitialiseDialog goes on after them and sets the banner's
// error state at its end.
void CZidozizDlg::FailStartUp(KwBanerIf& banner, const char* statusText)
{
    ReportStartUpFailure(banner, statusText);
    banner.SetError();
}

// The banner shows a start-up failure; without a banner a message box shows the
// same text. The log records it once it is open.
void CZidozizDlg::ReportStartUpFailure(KwBanerIf& banner, const char* text, bool alreadyShown)
{
    banner.SetStatusText(text);
    // A caller that has already put up its own box passes alreadyShown, as InitialiseModels does
    // after a failed build, so that the user does not get the same text twice.
    if (!banner.IsStarted() && !alreadyShown) {
        ShowMessageBox(text, "CZidozizDlg::InitialiseDialog", MessageBoxIcon::None, MessageBoxButtons::Ok,
                       GetNativeWindow());
    }
    BoundedCopy(m_startUpFailure, text, kErrorSize);
}

// The stored failure and the refused entries are emptied once written, so that a second call would
// not log them again. The banner's own error is logged when the banner did not start.
void CZidozizDlg::LogStartUpFailure(KwBanerIf& banner)
{
    if (m_log == nullptr) {
        return;
    }
    // The log's write switch stays off in the trainer; failures are written whatever it is.
    if (!banner.IsStarted()) {
        m_log->WriteFailure("%s", banner.GetErrorText());
    }
    if (m_startUpFailure[0] != '\0') {
        m_log->WriteFailure("Start-up failed:\n%s", m_startUpFailure);
        m_startUpFailure[0] = '\0';
    }
    for (const std::string& line : m_refusedEntries) {
        m_log->WriteFailure("%s", line.c_str());
    }
    m_refusedEntries.clear();
}

// A start-up that ends early still leaves its failure in the log.
void CZidozizDlg::OpenLogAfterFailure(KwBanerIf& banner)
{
    // The log object must exist before the header can be written, and the header goes above the
    // failures. The normal path in InitialiseDialog keeps the same order.
    OpenLogFile();
    WriteLogHeader();
    LogStartUpFailure(banner);
}

// The order carries dependencies: the record comes before whatever reads it, the configuration
// before the picture, frame rate and databases that use its entries, and the models before
// HandModelMessageArea, which asks for them. Returns true when the trainer is ready to run.
bool CZidozizDlg::InitialiseDialog()
{
    ResetVariables();
    BoundedCopy(m_errorText, kInitialisationOk, kErrorSize);

    // Without a record the start-up ends before there is a banner or a log, so this box alone
    // tells the user the reason.
    if (!AttachSharedMemory()) {
        ShowMessageBox(m_errorText, "CZidozizDlg::InitialiseDialog", MessageBoxIcon::None,
                       MessageBoxButtons::Ok, GetNativeWindow());
        return false;
    }
    SetStatusLoading();
    m_frameStep.SetHost(this);
    m_frameStep.SetRecord(m_record);
    m_autoSequencer.SetRecord(m_record);

    // The banner belongs to this method and is destroyed on return, so its final state, done or
    // error, has to be set before that.
    auto banner = std::make_unique<KwBanerIf>(m_record);
    banner->StartBanner();
    banner->SetProgramName("Zidoziz");
    banner->SetProgress(kBannerStart);

    LoadButtonBitmaps();
    banner->AddProgress(kBannerStep);
    MakeCaption();
    ReadPictureOrigin();

    if (!ReadIniFile(*banner)) {
        OpenLogAfterFailure(*banner);
        return false;
    }
    banner->AddProgress(kBannerStep);

    if (!UpdateDisplay()) {
        // The box shows the full reason left by LoadPicture, while the banner and the log receive
        // the short text below.
        ShowMessageBox(m_errorText, "CZidozizDlg::UpdateDisplay", MessageBoxIcon::None, MessageBoxButtons::Ok,
                       GetNativeWindow());
        FailStartUp(*banner, "Cant load main picture");
        OpenLogAfterFailure(*banner);
        return false;
    }
    banner->AddProgress(kBannerStep);

    SetFrameRate();
    InitialiseAirportDataBase();

    char listing[kPathSize];
    BoundedFormat(listing, sizeof listing, "%s/%s", m_record->paths.logFilePath, kListingFile);
    // The report is opened before the models are built and stays open until
    // CloseConfigurationReport near the end.
    OpenConfigurationReport(listing);

    // A model failure does not end the start-up here. The log, the message area and the welcome
    // text are still set up, and the result decides the final status and the return value.
    const bool modelsOk = InitialiseModels(*banner);

    m_frameStep.SetSimulationTime(0.0);
    m_frameStep.ResetTrack();

    OpenLogFile();
    WriteLogHeader();
    LogStartUpFailure(*banner);
    HandModelMessageArea();

    SetControlText(IdMessageText, "");
    // The welcome takes the same path as a message from a model: its text goes into the shared
    // area and newMessage marks it as not yet shown.
    ModelMessageArea& messages = m_frameStep.GetModelMessageArea();
    BoundedCopy(messages.text, kWelcome, ModelMessageArea::kTextSize);
    messages.newMessage = 1;
    m_frameStep.SetMessageTimer(0);
    banner->AddProgress(kBannerStep);

    BoundedCopy(m_credits, kCredits, sizeof m_credits);
    for (int i = 0; i < 2; ++i) {
        m_lampBitmaps[i].LoadResource(kLampBitmapIds[i]);
    }

    CloseConfigurationReport();
    banner->AddProgress(kBannerStep);

    if (modelsOk) {
        SetStatusReady();
        banner->SetDone();
    } else {
        banner->SetError();
    }
    return modelsOk;
}

// The trainer is the record's owner: a record that another running trainer
// holds is refused, and the program ends after saying so.
bool CZidozizDlg::AttachSharedMemory()
{
    m_attach = std::make_unique<KW_P_0001_02_Shm>(SharedRecordName(), KW_P_0001_02_Shm::Role::Owner);
    m_record = m_attach->GetRecord();
    if (m_record == nullptr) {
        BoundedCopy(m_errorText, m_attach->GetErrorText(), kErrorSize);
        // Separates a record held by another running trainer from other reasons for not getting
        // one; the error text is set in either case.
        m_recordRefused = m_attach->IsHeldByLiveOwner();
        return false;
    }
    // The progress feed is set by the MCDU screen's set-up: the reports made before it are not fed.
    return true;
}

// While ready is 0 the record tells its readers that start-up has not finished. InitialiseDialog
// turns it to 1 through SetStatusReady when the models are in order; after a failure it stays 0.
void CZidozizDlg::SetStatusLoading()
{
    m_record->runStatus.loaded = 1;
    m_record->runStatus.ready = 0;
    m_record->runStatus.closing = 0;
}

void CZidozizDlg::SetStatusReady()
{
    m_record->runStatus.loaded = 1;
    m_record->runStatus.ready = 1;
    m_record->runStatus.closing = 0;
}

void CZidozizDlg::LoadButtonBitmaps()
{
    ReportInitStep("Initialising Window Dialog Buttons");
    for (int i = 0; i < 6; ++i) {
        m_buttonBitmaps[i].LoadResource(kButtonBitmapIds[i]);
    }
}

// The lamps are searched before the buttons, which matters for 130, an id in both tables: it
// yields m_lampBitmaps[0] and not m_buttonBitmaps[5]. An id in neither table gives null. The
// indexes must match the two loading loops, of which the lamp loop runs late in InitialiseDialog.
const ui::Bitmap* CZidozizDlg::LoadedBitmap(int resourceId) const
{
    for (int i = 0; i < 2; ++i) {
        if (kLampBitmapIds[i] == resourceId) {
            return &m_lampBitmaps[i];
        }
    }
    for (int i = 0; i < 6; ++i) {
        if (kButtonBitmapIds[i] == resourceId) {
            return &m_buttonBitmaps[i];
        }
    }
    return nullptr;
}

// Needs the record for its version text, and has to run before WriteLogHeader, which prints
// m_caption. That is why it comes ahead of the first step that may open the log.
void CZidozizDlg::MakeCaption()
{
    char version[sizeof m_record->versionText + 1];
    BoundedCopy(version, m_record->versionText, sizeof version);
    BoundedFormat(m_caption, sizeof m_caption, "%s [%s ]", kVersionText, version);
    SetWindowText(m_caption);
}

void CZidozizDlg::ReadPictureOrigin()
{
    const ui::Rect frame = GetControlRect(IdPictureFrame);
    // The picture starts two pixels inside the left edge of its frame and level with the top: a
    // frame at 10, 40 gives an origin of 12, 40. InitialisePictureArea builds on these values.
    m_originX = frame.left + 2;
    m_originY = frame.top - kSmallCaptionHeight;
}

bool CZidozizDlg::ReadIniFile(KwBanerIf& banner)
{
    CIniRead reader(m_record, kConfigurationFile);
    if (!reader.ReadIniFile(kIniRequiredItems, kIniModeWithFrameRate)) {
        // A file that cannot be opened leaves no last message: its reason is the reader's error text.
        const char* message = reader.GetLastMessage();
        if (IsEmptyText(SkipLeadingSpaces(message))) {
            message = reader.GetReadErrorText();
        }
        BoundedCopy(m_errorText, message, kErrorSize);
        FailStartUp(banner, m_errorText);
        return false;
    }
    // The reader ends with this method, so the picture name is copied into a member for
    // UpdateDisplay.
    BoundedCopy(m_mainPictureFile, reader.GetMainPicture(), kPathSize);
    BoundedCopy(m_cockpitFolder, m_record->paths.cockpitPanelBitMaps, kPathSize);
    ShowRefusedEntries(reader);
    return true;
}

// Entries the trainer cannot use are shown with the reader's messages; start-up goes on.
void CZidozizDlg::ShowRefusedEntries(const CIniRead& reader)
{
    m_refusedEntries.clear();
    std::string text;
    for (const IniRefusal& refusal : reader.GetRefusals()) {
        m_refusedEntries.push_back(refusal.message);
        if (refusal.key == "LogFilePath") {
            // A refused log folder gets a second line naming the file that is used instead, both
            // in the box and later in the log.
            m_refusedEntries.push_back("The log file is written to " + FallbackLogFile());
        }
    }
    if (m_refusedEntries.empty()) {
        return;
    }
    for (const std::string& line : m_refusedEntries) {
        // The line break goes in front of each line but the first, so two entries become the
        // first, a break and the second, with none at the end. The entries themselves are kept for
        // LogStartUpFailure.
        text += (text.empty() ? "" : "\n") + line;
    }
    ShowMessageBox(text.c_str(), "CZidozizDlg::ReadIniFile", MessageBoxIcon::Exclamation,
                   MessageBoxButtons::Ok, GetNativeWindow());
}

// The picture has to be selected into the memory context before the surface is aimed at that
// context. On failure the surface is left as it was and the reason is in m_errorText.
bool CZidozizDlg::UpdateDisplay()
{
    if (!LoadPicture(m_mainPictureFile)) {
        return false;
    }
    m_surface.SetTarget(&m_memoryDc, m_record);
    return true;
}

bool CZidozizDlg::LoadPicture(const char* fileName)
{
    const std::string path = NormalisePath(fileName);
    // A picture that has been created already is kept; it is just selected and measured again, and
    // fileName then plays no part.
    if (!m_mainPicture.IsCreated() && !m_mainPicture.LoadFile(path.c_str())) {
        std::string reason;
        // Opening the file as plain data tells two failures apart: if it opens, the contents are
        // at fault; if not, the system's reason is fetched straight after the failed fopen, before
        // another call can replace it.
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            reason = "The file is not a bitmap that can be read";
        } else {
            reason = LastSystemErrorText();
        }
        BoundedFormat(m_errorText, kErrorSize, "CZidozizDlg::LoadPicture\n%s\n%s", fileName, reason.c_str());
        return false;
    }
    m_memoryDc.SelectObject(&m_mainPicture);
    m_pictureWidth = m_mainPicture.Width();
    m_pictureHeight = m_mainPicture.Height();
    return true;
}

void CZidozizDlg::SetFrameRate()
{
    m_frameRate = FrameRateOf(m_record->frameControl.iterationRate);
    // A frame may take a tenth longer than its period: at 30 frames a second the limit is 1.1 / 30
    // = 0.0367 s against a period of 0.0333 s.
    m_frameTimeLimit = 1.1 / m_frameRate;
}

// Neither database is required: a failure shows a warning and start-up goes on. If the runways
// cannot be read, the airports are not tried.
void CZidozizDlg::InitialiseAirportDataBase()
{
    if (!m_runways.ReadDataBase(m_record->paths.runwaysFile)) {
        ShowMessageBox(m_runways.GetErrorText(), "CZidozizDlg::InitialiseRunwayDataBase",
                       MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, GetNativeWindow());
        return;
    }
    char airports[kPathSize];
    BoundedFormat(airports, sizeof airports, "%s/PSSAPT.dat", m_record->paths.navDataPath);
    if (!m_airports.ReadDataBase(airports)) {
        ShowMessageBox(m_airports.GetErrorText(), "CZidozizDlg::InitialiseAirportDataBase",
                       MessageBoxIcon::Exclamation, MessageBoxButtons::Ok, GetNativeWindow());
    }
}

// The options are set in the record first, because the models are built from that record. The
// environment is built after the aircraft, and just if the aircraft succeeded.
bool CZidozizDlg::InitialiseModels(KwBanerIf& banner)
{
    m_record->options.initEntryAfterEngineStart = 1;
    m_record->options.weightsInKilograms = 1;
    m_record->options.aircraftType = 7;

    // A model that cannot be built fails the start-up with its reason.
    ReportInitStep("Initialising A330 Aircraft model");
    BoundedCopy(m_errorText, "?", kErrorSize);
    bool built = m_executive.BuildModels(m_record);
    // Called before the result is tested, so the versions are registered after a failed build too.
    m_executive.RegisterVersions();
    if (!built) {
        BoundedCopy(m_errorText, m_executive.GetErrorText(), kErrorSize);
    } else {
        ReportInitStep("Initialising Environmemt model");
        BoundedCopy(m_errorText, "?", kErrorSize);
        built = m_environment.BuildModels(m_record);
        if (!built) {
            BoundedCopy(m_errorText, m_environment.GetErrorText(), kErrorSize);
        }
    }
    if (!built) {
        ShowMessageBox(m_errorText, "CA330_200Dlg::InitialiseDialog", MessageBoxIcon::None,
                       MessageBoxButtons::Ok, GetNativeWindow());
        ReportStartUpFailure(banner, m_errorText, true);
        return false;
    }
    m_frameStep.SetEnvironment(&m_environment);
    m_frameStep.SetSystemsExecutive(&m_executive);
    m_frameStep.SetPerformanceTables(&PerformanceTables());

    InitialiseSimulationVariables();
    banner.AddProgress(kBannerStep);
    InitialisePictureArea();
    banner.AddProgress(kBannerStep);
    CreateRealTimeLoop();
    banner.AddProgress(kBannerStep);
    CreateSimManager();
    banner.AddProgress(kBannerStep);

    // From here on a failure leaves the message box to ReportStartUpFailure, which shows one if
    // the banner did not start.
    if (!m_displayManager.Initialise(m_record, &m_surface)) {
        BoundedCopy(m_errorText, m_displayManager.GetErrorText(), kErrorSize);
        ReportStartUpFailure(banner, m_errorText);
        return false;
    }
    m_displayManager.AttachNdBitmaps(kNdBitmap, kNdBitmap);
    m_displayManager.SetPfdAltitudeTapeBitmaps(kPfdDrumBitmap, kPfdTapeBitmap);

    {
        BasePanel panel;
        BasePanel::SetSharedRecord(m_record);
    }
    if (!m_cockpitManager.Initialise(m_cockpitFolder)) {
        BoundedCopy(m_errorText, m_cockpitManager.GetErrorText(), kErrorSize);
        ReportStartUpFailure(banner, m_errorText);
        return false;
    }
    m_cockpitManager.InitialiseMcduScreenDefault(m_record, &m_surface);
    // Takes its scale from m_surface, so it has to come after UpdateDisplay has given the surface
    // its target.
    CreateStatusLines();
    banner.AddProgress(kBannerStep);

    m_record->runStatus.loaded = 1;
    return true;
}

void CZidozizDlg::InitialiseSimulationVariables()
{
    ReportInitStep("Initialising Simulation Variables");
    m_record->options.seaLevelPressure = Units::kIsaSeaLevelPressure;
    m_record->options.seaLevelTemperature = 286.15;
    m_record->aircraftState.latitudeDegrees = 53.353889;
    m_record->aircraftState.longitudeDegrees = -2.275;
    m_record->panels.startupPanelSwitch1 = 1;
    m_record->panels.startupPanelSwitch2 = 1;
    m_record->panels.startupPanelSwitch3 = 1;
    m_record->panels.startupPanelSwitch4 = 1;
}

void CZidozizDlg::InitialisePictureArea()
{
    ReportInitStep("Initialising Main Picture Area");
    m_clientRect = GetClientRect();
    // The origin moves the left and top edges while right and bottom stay with the client area.
    // With a client area 1000 wide starting at 0 and an origin of 12, the rectangle runs from 12
    // to 1000 and the view is 988 wide.
    m_repaintRect = {m_clientRect.left + m_originX, m_clientRect.top + m_originY, m_clientRect.right,
                     m_clientRect.bottom};
    m_viewWidth = m_clientRect.Width() - m_originX;
    m_viewHeight = m_clientRect.Height() - m_originY;
}

void CZidozizDlg::CreateRealTimeLoop()
{
    ReportInitStep("Initialising Real Time Executive");
    // The loop takes a whole number of frames a second, so SetFrameRate must have run. Loop and
    // frame step are given each other's address, and both must exist while the loop runs.
    m_loop = std::make_unique<RealTimeLoop>(&m_frameStep, static_cast<int>(m_frameRate));
    m_loop->SetMessagePump(&m_pump);
    m_frameStep.SetLoop(m_loop.get());
}

void CZidozizDlg::CreateSimManager()
{
    // The dialog owns this object and the sequencer gets a plain pointer, so replacing it calls
    // for another SetSimManager. Until it exists, saving and applying a scenario are refused.
    m_simManager = std::make_unique<SimManager>(m_record);
    m_simManager->SetState(kSimManagerState);
    m_autoSequencer.SetSimManager(m_simManager.get());
}

void CZidozizDlg::OpenLogFile()
{
    char folder[kPathSize] = {};
    // Reads the folder afresh with a reader that is given no record, so the method does not depend
    // on ReadIniFile having succeeded. A failed read or an empty folder name leads to the
    // temporary folder.
    CIniRead reader(kConfigurationFile);
    if (reader.ReadIniFile(folder, sizeof folder) && folder[0] != '\0') {
        BoundedFormat(m_logFilePath, sizeof m_logFilePath, "%s/%s", NormalisePath(folder).c_str(),
                      kLogFileName);
    } else {
        BoundedCopy(m_logFilePath, FallbackLogFile().c_str(), sizeof m_logFilePath);
    }
    m_log = std::make_unique<LogFileClass>(m_logFilePath);
    m_autoSequencer.SetLog(m_log.get());
    // m_log exists and goes to the sequencer whether or not the file opened; the time stamp and
    // the frame step's log pointer depend on its being open.
    if (LogFileClass::IsOpen()) {
        char stamp[128];
        const std::time_t now = GetClock().WallTime();
        std::tm local{};
        localtime_r(&now, &local);
        std::strftime(stamp, sizeof stamp, "Log file started at :  %x\t%X\t\n", &local);
        m_log->WriteString(stamp);
        m_frameStep.SetLog(m_log.get());
    }
}

void CZidozizDlg::WriteLogHeader()
{
    if (m_log == nullptr) {
        return;
    }
    const char* title = "Zidoziz Log File";
    const int inner = kLogTitleWidth - 4;
    const int length = static_cast<int>(std::strlen(title));
    const int before = (inner - length) / 2;
    char line[256];
    // Two stars at each end leave 79 of the 83 columns. The 16-character title gets (79 - 16) / 2
    // = 31 spaces before it and the remaining 32 after it, so an odd space goes to the right. The
    // starred widths pad empty strings to make those spaces.
    BoundedFormat(line, sizeof line, "**%*s%s%*s**", before, "", title, inner - length - before, "");
    char blank[256];
    BoundedFormat(blank, sizeof blank, "**%85s**", "");
    char caption[kPathSize + 32];
    BoundedFormat(caption, sizeof caption, "**     %s     **", m_caption);
    m_log->WriteLine(kLogBorder);
    m_log->WriteLine(line);
    m_log->WriteLine(blank);
    m_log->WriteLine(caption);
    m_log->WriteLine(blank);
    m_log->WriteLine(kLogBorder);
    m_log->WriteLine(" ");
}

// The models share one text area with the frame step, so a message written later replaces an
// earlier one. A model that does not exist is passed over.
void CZidozizDlg::HandModelMessageArea()
{
    char* area = m_frameStep.GetModelMessageArea().text;
    if (CDualFmc* fmc = m_executive.GetDualFmc()) {
        // The FMC gets the same bytes under another type, so FmcHelpText has to match the area's
        // text in layout and size.
        fmc->SetHelpText(reinterpret_cast<FmcHelpText*>(area));
    }
    // Handed over even when there is no dual FMC, so the take-off data can receive null here.
    m_takeOffData.SetFmc(m_executive.GetDualFmc());
    m_displayManager.SetTakeOffSource(&m_takeOffData);
    if (CAfcs* afcs = m_executive.GetAfcs()) {
        afcs->SetMessageSink(area);
    }
    if (CAts* ats = m_executive.GetAts()) {
        ats->SetMessageSink(area);
    }
    if (KWP0001_02_Eqm* eqm = m_executive.GetEqm()) {
        eqm->SetMessageSink(area);
    }
}
