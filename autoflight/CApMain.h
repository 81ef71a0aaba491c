#pragma once
// One autopilot and flight-director channel: side 0 (AP 1, FD 1) or side 1 (AP 2, FD 2). The channel owns
// its data block and every object that works on it: the interface, the engagement logic, the mode logic,
// the mode objects, the output laws, the yaw build-up and an electrical interface. Each step it decides
// whether it is powered and runs either the powered step (inputs, engagement, mode logic, the active pitch
// and roll modes, yaw, output laws, altitude alert, outputs) or the unpowered step (resets and inputs
// only). The AFCS model reads the channel's results through the small accessors below; the two channels
// never call each other.
#include "autoflight/APDataBlock.h"
#include "autoflight/CAltAcquire.h"
#include "autoflight/CAltHold.h"
#include "autoflight/CApBase.h"
#include "autoflight/CApEngage.h"
#include "autoflight/CApInterface.h"
#include "autoflight/CApMode.h"
#include "autoflight/CApPitch.h"
#include "autoflight/CApRoll.h"
#include "autoflight/CApYaw.h"
#include "autoflight/CApYawBuildUp.h"
#include "autoflight/CFinal.h"
#include "autoflight/CFlare.h"
#include "autoflight/CFpa.h"
#include "autoflight/CGlideSlope.h"
#include "autoflight/CHeadingHold.h"
#include "autoflight/CHeadingSelect.h"
#include "autoflight/CLnav.h"
#include "autoflight/CLoc.h"
#include "autoflight/CLvlChange.h"
#include "autoflight/CRollOut.h"
#include "autoflight/CSrs.h"
#include "autoflight/CTrackSelect.h"
#include "autoflight/CVerticalSpeed.h"
#include "autoflight/CVnav.h"
#include "core/Units.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

class SettingsFileClass;
struct GenericSimSharedMemory;

class CApMain
{
public:
    static constexpr int kFirstLoad = 25; // electrical load of side 0; side 1 is the next
    static constexpr int kLawMonitorCount = 7;
    static constexpr double kBarRemoved = 90.0;
    static constexpr double kSrsOnGroundCommand = 9.0; // degrees
    static constexpr double kFlareEndTime = 30.0;      // s on the ground

    // Altitude alert thresholds, m.
    static constexpr double kAlertCaptureBand = 150.0 * Units::kFoot;
    static constexpr double kAlertInnerBand = 250.0 * Units::kFoot;
    static constexpr double kAlertOuterBand = 1000.0 * Units::kFoot;
    static constexpr double kAlertTargetChange = 20.0;

    // The autopilot page of the data-screen page area.
    static constexpr int kDebugPage = 24;
    static constexpr int kDebugLastSubPage = 11;

    CApMain();
    ~CApMain();

    CApMain(const CApMain&) = delete;
    CApMain& operator=(const CApMain&) = delete;

    void RegisterVersion();
    void Initialise(GenericSimSharedMemory* record, int side);
    void SetAircraftType(int type);
    void Update(double dt);

    // The channel's electrical state and the engagement logic's health.
    bool IsHealthy();
    bool IsClimbThrustMode() const;
    bool IsIdleThrustMode() const;
    bool IsNavMode() const;

    bool IsApAvailable() const { return block.apAvailable; }
    bool IsApEngaged() const { return block.apEngaged; }
    double GetPitchCommand() const { return block.apEngaged ? block.pitchDemand : 0.0; }
    double GetRollCommand() const { return block.apEngaged ? block.rollCommand : 0.0; }
    double GetYawCommand() const { return block.apEngaged ? block.yawCommandOut : 0.0; }
    double GetRudderTrimCommand() const { return block.apEngaged ? block.rudderTrimCommand : 0.0; }
    double GetFdPitchBar() const { return block.fdPitchBar; }
    double GetFdLateralBar() const { return IsYawModeActive() ? block.fdYawBar : block.fdRollBar; }
    bool IsFdPitchFlagged() const { return false; }
    bool IsFdRollFlagged() const { return false; }
    // The seven mode-law terms in block order: outer error, pitch integrator, outer damping, outer
    // difference, outer command, hold altitude, hold actual altitude.
    void GetLawMonitor(double out[kLawMonitorCount]) const;
    int GetActivePitchMode() const { return block.activePitchMode; }
    int GetArmedPitchMode() const { return block.armedPitchMode; }
    int GetActiveRollMode() const { return block.activeRollMode; }
    int GetArmedRollMode() const { return block.armedRollMode; }
    bool IsYawModeActive() const { return block.yawMode >= 1 && block.yawMode <= 3; }
    bool IsDisconnectWarning() const { return engagement.IsDisconnectWarning(); }
    bool IsAbnormalDisconnect() const { return engagement.IsAbnormalDisconnect() || apPowerLossLatch; }
    void RequestLossOfDual() { engagement.RequestLossOfDual(); }
    bool IsRadioAltitudeValid() const { return block.radioAltitudeValid; }
    bool IsRadioAltimeterHealthy() const { return block.radioAltimeterHealthy; }
    bool IsExpedite() const { return block.expedite; }
    bool IsLandDisplayed() const { return block.landDisplayed; }
    void SetCat3DualCapable(bool capable) { block.cat3DualCapable = capable; }
    void HoldWindowRequests() { block.windowRequestCount = 10; }
    void SetFmaSource(int code);
    void RequestAllWindows();
    void SetManPitchTrimOnly(bool on);
    void SetUseManPitchTrim(bool on);
    bool IsSpeedExcursionPredicted();
    bool SaveFcuData(SettingsFileClass* file);
    bool RestoreFcuData(SettingsFileClass* file);
    bool ApplyFcuData(const FcuScenario& fcu);
    void SetMessageSink(char* area) { messageHolder.SetMessageSink(area); }

    // The channel's steps and the parts of the powered step, in their order.
    void PoweredModel(double dt);
    void UnpoweredModel(double dt);
    double PitchModeCommand();
    double RollModeCommand();
    double YawCommand(double dt);
    double VnavCommand(bool firstStep);
    double GoAroundSpeed();
    bool IsRunwayAlignPossible() const { return yawBuildUp.IsRunwayAlignPossible(); }
    // The pitch-law trace in the record, then the autopilot page while the page selector holds it.
    void WriteDebugPage();

    // Altitude alert: true while not captured or beyond 1000 ft from the target.
    bool AltitudeAlert();
    void ResetAltitudeAlert();

    bool IsInitialised() const { return initialised; }
    bool IsPowerLossLatched() const { return apPowerLossLatch; }
    bool IsA320Channel() const { return a320Channel; }
    int GetSide() const { return channelSide; }
    double GetYawGainA() const { return yawGainA; }
    double GetYawGainB() const { return yawGainB; }
    double GetYawGainC() const { return yawGainC; }
    bool IsAlertCaptured() const { return alertCaptured; }
    bool GetAlertCaptureDirection() const { return alertCaptureDirection; }
    const CVnav::ChannelState& GetVnavState() const { return vnavState; }

    // The channel's block and objects, for the debug page and the tests.
    APDataBlock& GetDataBlock() { return block; }
    const APDataBlock& GetDataBlock() const { return block; }
    CApInterface& GetInterface() { return apInterface; }
    CApEngage& GetEngagement() { return engagement; }
    CApMode& GetModeLogic() { return modeLogic; }

private:
    bool ElectricalState();
    void WriteModeLawView(const char* name, bool active);
    void WritePitchLawLines();
    void WriteYawView();
    void WriteCourseLawView(const CTrack& law);
    bool IsTrkFpaSelected() const;

    GenericSimSharedMemory* record = nullptr;
    APDataBlock block{};
    CApInterface apInterface;
    CApEngage engagement;
    CApMode modeLogic;
    CAltHold altHold;
    CHeadingSelect headingSelect;
    CHeadingHold headingHold;
    CVerticalSpeed verticalSpeed;
    CAltAcquire altAcquire;
    CLvlChange levelChange;
    CVnav vnav;
    CLnav nav;
    CSrs srs;
    CLoc loc;
    CGlideSlope glideSlope;
    CFlare flare;
    CTrackSelect trackSelect;
    CFpa fpa;
    CFinal finalApproach;
    CRollOut rollOut;
    CApPitch pitchLaw;
    CApRoll rollLaw;
    CApYaw yawLaw;
    CApYawBuildUp yawBuildUp;

    bool apPowerLossLatch = false;
    bool a320Channel = false;
    int channelSide = 0;
    // Altitude alert.
    bool alertCaptureDirection = false; // the target was above the aircraft at capture
    bool alertCaptured = false;
    double alertLastTarget = 0.0; // m
    bool initialised = false;
    CVnav::ChannelState vnavState;
    double yawGainA = 0.0; // sideslip gain
    double yawGainB = 0.0; // sideslip-rate gain
    double yawGainC = 0.0; // roll-out yaw gain

    KWP0001_02_ElectricalInterface electrical;
    CApBase messageHolder;
};
