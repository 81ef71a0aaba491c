#pragma once
// The trainer's main dialog: it owns the whole simulation (display manager,
// environment, systems executive, cockpit manager, navigation databases,
// drawing surface) and holds the attached shared record. Its initialisation
// attaches the record, starts the loading banner, reads the configuration,
// loads the main picture and the databases, builds the models, the real-time
// loop, the run-state manager and the display and cockpit managers, and opens
// the log. The first left click starts the real-time loop, which runs inside
// that click's handler until the window closes; each paint draws the panels
// and the displays into the memory picture and copies to the window, and
// shows, only the parts of it that changed.
// Closing stops the loop and releases everything; the models are deleted
// before the record is detached.
#include "app/AboutMenu.h"
#include "app/AutoSequencer.h"
#include "app/AutoSequencerHost.h"
#include "app/CEnvironment.h"
#include "app/CSystemsExecutive.h"
#include "app/CockpitManager.h"
#include "app/DialogJoystick.h"
#include "app/DisplayManager.h"
#include "app/FmcTakeOffData.h"
#include "app/FrameStep.h"
#include "app/FrameStepHost.h"
#include "app/KeyboardMcduReader.h"
#include "app/PictureDamage.h"
#include "app/UiMessagePump.h"
#include "cockpit/BaseDisplay.h"
#include "cockpit/CockpitMouse.h"
#include "cockpit/DisplayEcamLine.h"
#include "cockpit/EcamLineRecord.h"
#include "core/KW_Remember.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Dialog.h"

#include <memory>
#include <string>
#include <vector>

class CIniRead;
class KW_P_0001_02_Shm;
class KwBanerIf;
class LogFileClass;
class RealTimeLoop;
class SettingsFileClass;
class SimManager;
struct GenericSimSharedMemory;
struct RepositionTarget;

class CZidozizDlgProbe;

class CZidozizDlg : public ui::Dialog, public FrameStepHost, public AutoSequencerHost
{
public:
    static constexpr int kTemplateId = 102;
    static constexpr int kErrorSize = 1024;
    static constexpr int kPathSize = 1024;
    static constexpr const char* kVersionText = "KW-P-0014 v 3.3";
    static constexpr const char* kConfigurationFile = "Zidoziz.ini";
    static constexpr const char* kInitialisationOk = " *** Initialisation Ok ***";
    static constexpr int kStatusLineCount = 12;
    static constexpr int kScenarioPathSize = 256;

    // Controls of the dialog's template.
    enum ControlId
    {
        IdStart = 1000,
        IdPause = 1001,
        IdJoyStick = 1002,
        IdAirport = 1003,
        IdWeights = 1004,
        IdRepositions = 1005,
        IdMouseText = 1006,
        IdPower = 1007,
        IdAdiruAlign = 1008,
        IdEnginesOn = 1009,
        IdAutoTakeOff = 1010,
        IdClimb = 1011,
        IdVerticalPlan = 1012,
        IdMap = 1013,
        IdBrakes = 1014,
        IdHelp = 1015,
        IdCompanyRoutes = 1016,
        IdBrakeText = 1017,
        IdGear = 1018,
        IdGearText = 1019,
        IdCredits = 1020,
        IdFlapText = 1021,
        IdLoad = 1022,
        IdFlapsUp = 1023,
        IdFlaps1 = 1024,
        IdFlaps2 = 1025,
        IdFlaps3 = 1026,
        IdFlapsFull = 1027,
        IdSave = 1028,
        IdFlapsGroup = 1029,
        IdZeroFuelWeight = 1030,
        IdFuelOnBoard = 1031,
        IdGrossWeight = 1032,
        IdMessageText = 1033,
        IdMessageLamp = 1034,
        IdCentreOfGravity = 1035,
        IdAboveMtow = 1036,
        IdSpeedBrakeGroup = 1037,
        IdOverride = 1043,
        IdThrottle = 1044,
        IdFreezeText = 1045,
        IdJoystickName = 1047,
        IdCommandLamp = 1048,
        IdSpeedBrakeIn = 1060,
        IdSpeedBrakeOut = 1061,
        IdPfdNd = 1063,
        IdBrakeHidden = 1066,
        IdGearHidden = 1067,
        IdPictureFrame = 1068,
        IdUseKeyboard = 1069,
    };

    // Record status bytes: loaded, ready, closing.
    struct StatusBytes
    {
        int loaded, ready, closing;
        bool operator==(const StatusBytes&) const = default;
    };

    CZidozizDlg();
    ~CZidozizDlg() override;

    static const ui::DialogTemplate& Template();

    // ---- Window handlers ----------------------------------------------
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnPaint() override;
    // The About entry runs the About box; every other command goes to the framework.
    void OnSysCommand(int command) override;
    // Enter never ends the trainer.
    void OnOK() override {}
    // The window's close and the window menu's Close: the shutdown first, so that a running loop
    // ends before the dialog does.
    void OnClose() override;
    // Escape does nothing.
    void OnCancel() override;
    void OnDestroy() override;
    void OnLButtonDown(ui::Point point) override;
    void OnLButtonUp(ui::Point point) override;
    void OnLButtonDblClk(ui::Point point) override;
    void OnRButtonDown(ui::Point point) override;
    void OnRButtonUp(ui::Point point) override;
    void OnRButtonDblClk(ui::Point point) override;
    void OnMouseMove(ui::Point) override {}
    void OnMouseWheel(int delta, ui::Point point) override;

    // ---- Commands -----------------------------------------------------
    void OnStart();
    void OnPause();
    // Holds the position until the next Pause press.
    void SetPositionHold();

    // Set-up and tool dialogs.
    void OnJoyStick();
    void OnAirport();
    // Four value requests: latitude, longitude, altitude 4 m above the elevation, ground elevation.
    void PlaceAtAirport(double latitude, double longitude, double elevation);
    void OnWeights();
    void OnRepositions();
    // After a confirmed T/C or T/D reposition: the flight plan sequenced to it, the FCU preset
    // and the phases set for the cruise.
    void DoReposToc(const RepositionTarget& target);
    void DoReposTod();
    // The FCU's speed, heading and altitude from a target's speed, course and altitude.
    void PresetFcu(const RepositionTarget& target);
    void OnVerticalPlan();
    void OnMap();
    void OnHelp();
    void OnCompanyRoutes();

    // Actions.
    void OnPower();
    void OnAdiruAlign();
    void OnEnginesOn();
    void OnAutoTakeOff();
    void OnClimb();

    // Aircraft controls.
    void OnBrakes();
    void OnGear();
    void OnFlapsUp();
    void OnFlaps1();
    void OnFlaps2();
    void OnFlaps3();
    void OnFlapsFull();
    void OnThrottleReleased();
    void OnOverride();
    void OnSpeedBrakeIn();
    void OnSpeedBrakeOut();
    void OnPfdNd();
    void OnUseKeyboard();

    // Scenario files.
    void OnSaveScenario();
    void OnLoadScenario();

    // The speed brake lever and the automatic sequencer's mode.
    void SetSpeedBrake(bool out);
    void SetAutoMode(int mode) { m_autoSequencer.SetMode(mode); }

    // The automatic sequencer's modes.
    using AutoMode = AutoSequencer::AutoMode;
    using enum AutoSequencer::AutoMode;

    // Button enabling.
    void EnableControls() { EnableControlButtons(true); }
    void DisableControls() { EnableControlButtons(false); }
    void EnableEnginesOn();
    void EnableAfterEngineStart();
    // In the air, as the run-state manager judges it (height and speed).
    bool IsAirborne() const;

    // The status block drawn into the cockpit picture.
    void CreateStatusLines();
    void FormatTimeText(char* text, int size) const;
    void ShowStoppedText();

    // ---- Start-up and shutdown ----------------------------------------
    bool InitialiseDialog();
    bool InitialiseModels(KwBanerIf& banner);
    bool ShutDown();
    bool ReleaseResources();
    void ReportInitStep(const char* text);
    void PaintCockpit();

    // The dialog as the frame step's and the automatic sequencer's host: the steps and the
    // sequence reach the dialog through these.
    FrameStepHost& FrameHost() { return *this; }
    AutoSequencerHost& SequencerHost() { return *this; }

    // What the dialog holds, for the tests' checks.
    CZidozizDlgProbe Probe();
    const CZidozizDlgProbe Probe() const;
    // What the paints draw and show: full redraws and the parts that the last paint changed.
    PictureDamage& Damage() { return m_damage; }
    // The joystick: its device, its raw read and its null-outs.
    DialogJoystick& Joystick() { return m_joystick; }
    // The About entry of the window's menu.
    AboutMenu& About() { return m_about; }

    // The frame rate from the record's IterationRate: 20, 30, 50 or 60, else 30.
    static double FrameRateOf(int iterationRate);

protected:
    // Invalidates the repaint rectangle; the next paint draws the frame. A derived dialog may
    // paint fewer frames.
    void Repaint() override;

private:
    friend class CZidozizDlgProbe;
    StatusBytes GetStatusBytes() const;

    // ---- FrameStepHost ------------------------------------------------
    // The frame's changes for the controls and the window wait in the dialog; after the steps
    // the paint they asked for runs and the toolkit gets what changed.
    void BeginFrame() override;
    void EndFrame() override;
    bool IsShutDown() override { return m_shutDown; }
    bool IsPaused() override { return m_paused; }
    bool IsKeyboardInUse() override { return m_useKeyboard; }
    bool IsJoystickInUse() override { return m_joystick.IsInUse(); }
    bool IsThrottleOverride() override { return m_throttleOverride; }
    void ReadKeyboardControls() override;
    void ReadKeyboardMcdu() override;
    // The joystick's raw values scaled into the record's pilot inputs; its loss and its return
    // shown on the controls.
    void ReadJoystick() override;
    void RunAutoSequence() override { m_autoSequencer.Run(); }
    // The Power action: the aircraft on ground power, its hydraulics pressurised and its fuel pumps on.
    void ApplyGroundPower() override;
    void UpdateCockpit() override;
    int GetMouseState() override { return m_mouse.state; }
    void SetMouseState(int state) override { m_mouse.state = state; }
    bool IsWheelStateSeen() override { return m_wheelSeen; }
    void StepRunStateManager() override;
    void ShowStatusTexts() override;
    void ClearRepositionFlag() override;
    // Lets the aircraft go after the trim that follows a reposition.
    void ReleasePositionHold() override;
    void SetControlText(int controlId, const char* text) override;
    void ShowBitmap(int controlId, int resourceId) override;
    void SetThrottleSlider(int position) override;
    void UpdateControls() override;

    // ---- AutoSequencerHost --------------------------------------------
    bool IsAutoTakeOffEnabled() override { return IsControlEnabled(IdAutoTakeOff); }
    void DisableAutoTakeOff() override { EnableControl(IdAutoTakeOff, false); }
    void ReleaseThrottleOverride() override;
    void RetractSpeedBrake() override;
    bool GetDepartureRunway(DepartureRunway& runway) override;
    void ResetWeather() override;
    void ShowMessage(const char* text, const char* caption) override;

    // ---- Levers and buttons of the automatic sequence ----------------
    void SetFlapLever(int position) override;
    void SetParkingBrake(bool on) override;
    void SetGearLever(bool up) override;
    // The Power button is enabled on the ground only.
    void EnablePowerOnGround() override;
    int GetFlapLever() const override { return m_flapLever; }

    void ResetVariables();
    void EnableControlButtons(bool enable);
    bool AttachSharedMemory();
    void SetStatusLoading();
    void SetStatusReady();
    void SetStatusClosing();
    void LoadButtonBitmaps();
    // The button or lamp bitmap of the resource loaded at start-up; null for another resource.
    const ui::Bitmap* LoadedBitmap(int resourceId) const;
    void MakeCaption();
    void ReadPictureOrigin();
    bool ReadIniFile(KwBanerIf& banner);
    void ShowRefusedEntries(const CIniRead& reader);
    bool UpdateDisplay();
    bool LoadPicture(const char* fileName);
    void SetFrameRate();
    void InitialiseAirportDataBase();
    void InitialiseSimulationVariables();
    void InitialisePictureArea();
    void CreateRealTimeLoop();
    void CreateSimManager();
    void OpenLogFile();
    void WriteLogHeader();
    void CloseLogFile();
    void HandModelMessageArea();
    void StartRealTime();
    void StopRealTime();
    void DetachSharedMemory();
    void StoreMouse(int state, ui::Point point);
    void ShowMouseState();
    void FailStartUp(KwBanerIf& banner, const char* statusText);
    void ReportStartUpFailure(KwBanerIf& banner, const char* text, bool alreadyShown = false);
    void LogStartUpFailure(KwBanerIf& banner);
    void OpenLogAfterFailure(KwBanerIf& banner);
    void ShowStatusLine(int line, const char* text, int colour);
    void OpenShell(const char* path);
    bool OpenScenarioForWrite(const char* fileName);
    void CloseScenarioFile();
    // Ends a failed save: the reason in the message text and the log, the work file removed.
    void FailScenarioSave(const char* fileName, const char* step, const char* path, int errorNumber);
    // A scenario refused on loading: the reason in a message box, the message text and the log.
    void ReportScenarioRefused(const char* fileName, const std::string& reason);
    // A text the pilot's action caused on the message line, kept there before a model message.
    void ShowPilotMessage(const char* text);
    // Reads and checks every section of the open scenario before anything is applied; a file
    // that is no scenario, or a section missing or damaged, applies nothing and gives false
    // with the reason, naming the section, in `refusal`.
    bool ApplyScenario(SettingsFileClass* file, std::string& refusal);
    // The steps after a T/C (tod false) or T/D reposition; the FCU preset from the target when given.
    void SequencePlanAfterReposition(bool tod, const RepositionTarget* preset);

    // Flags.
    bool m_throttleOverride = false;
    bool m_runStarted = false;
    bool m_paused = false;
    char m_caption[kPathSize] = {};

    // Control variables.
    bool m_useKeyboard = false;
    int m_throttlePosition = 100;
    char m_mouseText[128] = {};
    char m_messageText[ModelMessageArea::kTextSize] = {};
    char m_credits[256] = {};
    ui::Bitmap m_icon;
    AboutMenu m_about{*this, kConfigurationFile};

    // The record's attachment, declared before the models so that the record outlives them.
    std::unique_ptr<KW_P_0001_02_Shm> m_attach;
    DisplayManager m_displayManager;
    FmcTakeOffData m_takeOffData;
    CEnvironment m_environment;
    GenericSimSharedMemory* m_record = nullptr;
    BaseDisplay m_surface;
    CSystemsExecutive m_executive;
    CockpitManager m_cockpitManager;

    char m_errorText[kErrorSize] = {};
    // The start-up failure for the log, kept until the log is open.
    char m_startUpFailure[kErrorSize] = {};
    // The lines that tell of configuration entries refused at start-up, kept until the log is open.
    std::vector<std::string> m_refusedEntries;
    // The record belongs to another running trainer: the dialog ends at once.
    bool m_recordRefused = false;
    int m_initFailed = 0;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_originX = 0;
    int m_originY = 0;
    int m_originRight = 0;
    int m_originBottom = 0;
    ui::Rect m_clientRect;
    ui::Rect m_repaintRect;
    int m_viewWidth = 0;
    int m_viewHeight = 0;

    char m_cockpitFolder[kPathSize] = {};
    char m_mainPictureFile[kPathSize] = {};

    bool m_shutDown = false;
    double m_frameRate = 30.0;
    double m_framePeriod = 1.0 / 30.0;
    double m_frameTimeLimit = 1.1 / 30.0;
    bool m_pfdNdLayout = false;

    // The main picture in memory: the window's copy is made from it at each paint.
    gdi::DeviceContext m_memoryDc;
    gdi::Bitmap m_mainPicture;
    gdi::DeviceContext m_windowDc;
    PictureDamage m_damage;
    ui::Bitmap m_buttonBitmaps[6];

    std::unique_ptr<SimManager> m_simManager;
    CockpitMouse m_mouse;
    bool m_wheelSeen = true; // false from a wheel notch until the panels' next update
    DialogJoystick m_joystick{*this};
    ui::Bitmap m_lampBitmaps[2];

    CAirportManager m_airports;
    CRunwayManager m_runways;

    FrameStep m_frameStep;
    UiMessagePump m_pump;
    // Deleted once it has stopped; it runs the frame step and the message pump, declared before
    // it so that they outlive it.
    std::unique_ptr<RealTimeLoop> m_loop;

    std::unique_ptr<LogFileClass> m_log;
    char m_logFilePath[kPathSize] = {};

    // Automatic sequence and aircraft controls.
    AutoSequencer m_autoSequencer;
    int m_flapLever = 0;
    bool m_speedBrakeOut = false;
    int m_lastFmsPhase = 0;

    KeyboardMcduReader m_keyboard;

    DisplayEcamLine m_statusLines[kStatusLineCount];
    EcamLineRecord m_statusTexts[kStatusLineCount];
    // The line shows its record's text and colour in the memory picture.
    bool m_statusDrawn[kStatusLineCount] = {};

    char m_scenarioPath[kScenarioPathSize] = {};
    char m_scenarioWorkPath[kScenarioPathSize + 8] = {};
    std::unique_ptr<SettingsFileClass> m_scenarioFile;
};

// What the main dialog holds, read by the tests: a view of its state for their checks. A probe of
// a const dialog is const and reads only.
class CZidozizDlgProbe
{
public:
    explicit CZidozizDlgProbe(CZidozizDlg& dlg) : m_dlg(dlg) {}

    bool HasInitFailed() const { return m_dlg.m_initFailed != 0; }
    bool WasRecordRefused() const { return m_dlg.m_recordRefused; }
    const char* GetErrorText() const { return m_dlg.m_errorText; }
    GenericSimSharedMemory* GetRecord() const { return m_dlg.m_record; }
    CZidozizDlg::StatusBytes GetStatusBytes() const { return m_dlg.GetStatusBytes(); }
    const char* GetCaption() const { return m_dlg.m_caption; }
    const char* GetLogFilePath() const { return m_dlg.m_logFilePath; }
    const char* GetMainPictureFile() const { return m_dlg.m_mainPictureFile; }
    const gdi::Bitmap& GetMainPicture() const { return m_dlg.m_mainPicture; }
    int GetPictureWidth() const { return m_dlg.m_pictureWidth; }
    int GetPictureHeight() const { return m_dlg.m_pictureHeight; }
    double GetFrameRate() const { return m_dlg.m_frameRate; }
    double GetFrameTimeLimit() const { return m_dlg.m_frameTimeLimit; }
    const CockpitMouse& GetMouse() const { return m_dlg.m_mouse; }
    bool IsRunStarted() const { return m_dlg.m_runStarted; }
    FrameStep& GetFrameStep() { return m_dlg.m_frameStep; }
    RealTimeLoop* GetRealTimeLoop() const { return m_dlg.m_loop.get(); }
    SimManager* GetSimManager() const { return m_dlg.m_simManager.get(); }
    const DisplayManager& GetDisplayManager() const { return m_dlg.m_displayManager; }
    const CockpitManager& GetCockpitManager() const { return m_dlg.m_cockpitManager; }
    const CSystemsExecutive& GetSystemsExecutive() const { return m_dlg.m_executive; }
    const CEnvironment& GetEnvironment() const { return m_dlg.m_environment; }
    int GetAutoMode() const { return m_dlg.m_autoSequencer.GetMode(); }
    const AutoSequenceControls& GetAutoControls() const { return m_dlg.m_autoSequencer.GetControls(); }
    bool IsSpeedBrakeOut() const { return m_dlg.m_speedBrakeOut; }
    bool IsPfdNdLayout() const { return m_dlg.m_pfdNdLayout; }
    int GetThrottlePosition() const { return m_dlg.m_throttlePosition; }
    int GetLastFmsPhaseShown() const { return m_dlg.m_lastFmsPhase; }
    const KeyboardMcduReader& GetKeyboardReader() const { return m_dlg.m_keyboard; }
    // The last text and colour type drawn on a status line.
    const EcamLineRecord& GetStatusLine(int line) const { return m_dlg.m_statusTexts[line]; }
    const DisplayEcamLine& GetStatusLineItem(int line) const { return m_dlg.m_statusLines[line]; }
    // The memory picture that the panels, displays and status lines draw into.
    gdi::DeviceContext& GetMemoryDc() { return m_dlg.m_memoryDc; }

private:
    CZidozizDlg& m_dlg;
};

inline CZidozizDlgProbe CZidozizDlg::Probe()
{
    return CZidozizDlgProbe(*this);
}

inline const CZidozizDlgProbe CZidozizDlg::Probe() const
{
    return CZidozizDlgProbe(const_cast<CZidozizDlg&>(*this));
}
