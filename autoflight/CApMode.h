#pragma once
// The mode logic of one autopilot channel: once per powered step it decides the active and armed pitch
// modes and the active and armed roll modes from the FCU pushbuttons and knob edges, the AP and FD
// engagement of both sides, the flight phase, the FMS flags and the capture conditions that the mode objects
// compute. It writes the four mode codes, the changed flags, the previous modes and the yaw mode into the
// channel's data block; the channel then runs the mode objects the codes select.
#include "autoflight/CApBase.h"
#include "core/KW_Remember.h"
#include "core/Units.h"

class CApMode : public CApBase
{
public:
    // Pitch mode codes.
    static constexpr int kPitchNone = 0;
    static constexpr int kPitchVerticalSpeed = 1;
    static constexpr int kPitchFlightPathAngle = 2;
    static constexpr int kPitchAltHold = 3;
    static constexpr int kPitchAltAcquire = 4;
    static constexpr int kPitchLevelChange = 5;
    static constexpr int kPitchGlideSlopeCapture = 6;
    static constexpr int kPitchGlideSlope = 7;
    static constexpr int kPitchFlare = 8;
    static constexpr int kPitchTakeOff = 9;
    static constexpr int kPitchGoAround = 10;
    static constexpr int kPitchAltHoldPushbutton = 11;
    static constexpr int kPitchVnav = 12;
    static constexpr int kPitchFinal = 13;
    // Roll mode codes (4, 6 and 9 are never set).
    static constexpr int kRollNone = 0;
    static constexpr int kRollHeading = 1;
    static constexpr int kRollHeadingHold = 2;
    static constexpr int kRollTrack = 3;
    static constexpr int kRollNav = 5;
    static constexpr int kRollLoc = 7;
    static constexpr int kRollLocCapture = 8;
    static constexpr int kRollRunway = 10;
    static constexpr int kRollRunwayTrack = 11;
    static constexpr int kRollGoAroundTrack = 12;
    static constexpr int kRollAppNav = 13;

    // An invalid radio altitude counts as this height (5000 ft) for the 400 ft tests.
    static constexpr double kInvalidRadioAltitude = 1524.0;
    static constexpr double kApproachHeight = 400.0 * Units::kFoot;
    static constexpr double kRunwayHeight = 30.0 * Units::kFoot; // m, 30 ft
    static constexpr double kLatchTime = 30.0;         // s in the air or on the ground
    static constexpr double kFcuAltitudeChange = 250.0 * Units::kFoot; // leaves ALT*
    static constexpr double kRunwayLocDeviation = 0.445;
    static constexpr double kRunwayHeadingError = 20.0; // degrees
    static constexpr int kModeNameSize = 15;

    CApMode();
    ~CApMode() override = default;

    void Update();
    // Clears an armed NAV (the heading-window synchronisation below 30 ft asks for it).
    void DisarmNav();
    // Active pitch and roll modes to 0.
    void Reset();

    bool IsAllOff() const { return allOff; }
    bool IsApproachLatched() const { return approachLatch; }
    bool IsApproachEngaged() const { return approachEngaged; }
    bool IsAirborneLatched() const { return airborneLatch; }
    bool IsBelowRa400() const { return belowRa400; }

private:
    int BasicPitchMode() const;
    int BasicRollMode() const;
    bool IsTrkFpaSelected() const;

    // The steps of Update, in their order.
    void UpdateLatches();
    bool UpdateEngagement(); // false: the modes were set by the engagement alone
    void ApplyFcuRequests();
    void UpdateTakeOffAndGoAround();
    void UpdateAltitudeCapture();
    void PublishModeChanges();
    void SwapTrkFpaReference();
    void OnApprPushbutton();
    void ToggleApproachLatch();
    void OnLocPushbutton();
    void LeaveApproach();
    void LeaveGlideSlope();
    void SelectHeading();
    bool IsVsRevertRequest();
    bool IsLvlChgRequest();
    bool CanEngageVnav() const;
    bool IsRunwayCondition() const;
    bool IsGoAroundCondition() const;
    void UpdateArmedRollMode();
    void UpdateArmedPitchMode();
    void UpdateYawMode();
    void CheckFinalMinimums();

    double previousSelectedSpeed = 0.0;
    bool airborneLatch = false;
    bool belowRa400 = false;
    bool allOff = true;
    bool firstEngage = false;
    bool approachLatch = false;
    bool approachEngaged = false;
    int lastPitchMode = 0;
    int lastRollMode = 0;
    int lastArmedPitchMode = 0;
    int lastArmedRollMode = 0;
    bool lastTrkFpa = false;
    KW_Remember apprPushbutton;
    KW_Remember locPushbutton;
    KW_Remember goAroundCondition;
    bool apprEdge = false;
    bool locEdge = false;
};
