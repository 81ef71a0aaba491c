#pragma once
// The autothrust's data block: the five parts of the model talk through it. The interface fills
// the inputs (up to and including mmo) at the start of every powered step; the engagement and mode
// logic, the laws and the model fill the rest.

struct AtsDataBlock
{
    // Engagement states.
    static constexpr int kStateOff = 1;
    static constexpr int kStateNotOn = 2;
    static constexpr int kStateArmed = 3;
    static constexpr int kStateEngaged = 4;
    static constexpr int kStateTogaLock = 5;
    static constexpr int kStateAlphaFloor = 6;

    // A/THR modes.
    static constexpr int kModeNone = 0;
    static constexpr int kModeSpeed = 1;
    static constexpr int kModeMach = 2;
    static constexpr int kModeTakeOff = 3;
    static constexpr int kModeMct = 4;
    static constexpr int kModeFlex = 5;
    static constexpr int kModeClimb = 6;
    static constexpr int kModeArmed = 7;
    static constexpr int kModeNotEngaged = 8;
    static constexpr int kModeTogaLockout = 9;
    static constexpr int kModeAlphaLockout = 10;
    static constexpr int kModeIdle = 11;
    static constexpr int kModeThrustLock = 12;
    static constexpr int kModeAlphaProt = 13;

    // Disconnection causes.
    static constexpr int kCauseFcuButton = 0;
    static constexpr int kCauseDisconnectSwitch = 1;
    static constexpr int kCauseInternalFault = 2;
    static constexpr int kCauseReverse = 3;
    static constexpr int kCauseIdle = 4;
    static constexpr int kCauseExternalFault = 5;
    static constexpr int kCauseAboveClimb = 6;
    static constexpr int kCauseEnginesOnGround = 7;
    static constexpr int kCauseDisconnectLock = 8;

    // Lever detents.
    static constexpr int kDetentMaxReverse = 0;
    static constexpr int kDetentReverseIdle = 1;
    static constexpr int kDetentIdle = 2;
    static constexpr int kDetentActiveRange = 3;
    static constexpr int kDetentMct = 4;
    static constexpr int kDetentToga = 5;

    bool pbPressed = false;
    double selectedSpeed = 0.0; // m/s
    double selectedMach = 0.0;  // 0 while the FCU shows a speed
    double mach = 0.0;
    bool machValid = false;
    double calibratedAirspeed = 0.0; // m/s
    bool calibratedAirspeedValid = false;
    double trueAirspeed = 0.0; // m/s
    bool trueAirspeedValid = false;
    double longitudinalAcceleration = 0.0;
    bool longitudinalAccelerationValid = false;
    double baroAltitude = 0.0; // m
    bool baroAltitudeValid = false;
    double pitchAttitude = 0.0; // degrees
    bool pitchAttitudeValid = false;
    double radioAltitude = 0.0; // m, 0 when invalid
    bool radioAltitudeValid = false;
    double n1Engine1 = 0.0; // %, 0 when invalid
    bool n1Engine1Valid = false;
    double n1Engine2 = 0.0;
    bool n1Engine2Valid = false;
    double leverPosition[2] = {0.0, 0.0};
    int leverDetent[2] = {0, 0};
    bool onGround = false;
    bool bothEnginesRunning = false;
    bool oneEngineRunning = false;
    bool noEngineRunning = false;
    bool engine1Running = false;
    bool engine2Running = false;
    bool climbThrustRequest = false;
    bool idleThrustRequest = false;
    bool alphaFloor = false;
    bool airDataHealthy = false;
    int flexTemperature = 0; // degrees C, 100 when none
    double maxSpeed = 0.0;   // m/s
    double minSpeed = 0.0;   // m/s
    double mmo = 0.0;

    // Zeroes the inputs, pbPressed up to and including mmo.
    void ClearInputs()
    {
        pbPressed = false;
        selectedSpeed = selectedMach = 0.0;
        mach = calibratedAirspeed = trueAirspeed = longitudinalAcceleration = 0.0;
        baroAltitude = pitchAttitude = radioAltitude = n1Engine1 = n1Engine2 = 0.0;
        machValid = calibratedAirspeedValid = trueAirspeedValid = longitudinalAccelerationValid = false;
        baroAltitudeValid = pitchAttitudeValid = radioAltitudeValid = n1Engine1Valid = n1Engine2Valid = false;
        leverPosition[0] = leverPosition[1] = 0.0;
        leverDetent[0] = leverDetent[1] = 0;
        onGround = false;
        bothEnginesRunning = oneEngineRunning = noEngineRunning = engine1Running = engine2Running = false;
        climbThrustRequest = idleThrustRequest = alphaFloor = airDataHealthy = false;
        flexTemperature = 0;
        maxSpeed = minSpeed = mmo = 0.0;
    }

    bool disconnectLock = false;
    bool athrOn = false;
    bool athrEngaged = false;
    bool athrActive = false; // always equal to athrEngaged
    bool athrArmed = false;
    double disconnectHoldTime = 0.0; // s
    bool leversInActiveRange = false;
    bool enginesBelowIdleN1 = false;
    bool leverAtToga = false;
    bool leverAtMct = false;
    double speedLawRate = 0.0;
    double thrustLawRate = 0.0;
    double fullThrustRate = 0.0;
    bool disconnectSwitch = false;
    double n1DampingGain = 0.0;
    int mode = kModeNone;
    // No disconnection yet: outside 0..8, so the first loss of activity after an alpha-floor
    // episode does not select THRUST_LOCK.
    int disconnectCause = -1;
    int engagementState = kStateOff;
    int previousEngagementState = kStateOff;
    double modeBoxTimer = 0.0;     // s
    double deltaTime = 0.0;        // s
    double leverRateCommand = 0.0; // lever units per second, before limiting
    double poweredTime = 0.0;      // s
    bool slowFlash = false;
    bool fastFlash = false;
    bool a320Fit = false;
};
