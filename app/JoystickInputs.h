#pragma once
// The main dialog's joystick block: the joystick system and its device, the
// device's name, the last raw axes and buttons read, the scales that turn them
// into the pilot inputs and the null-out values taken in the set-up dialog.
#include "platform/Joystick.h"

#include <memory>

struct JoystickInputs
{
    static constexpr double kColumnScale = 0.03;
    static constexpr double kWheelScale = 0.045;
    static constexpr double kThrottleScale = 1.0;
    static constexpr double kTillerScale = 0.0007629510948348211; // 1 / 1310.7
    static constexpr double kTillerCentre = 32767.5;

    // A joystick whose reads fail for this many steps (3 s) is taken as gone; a gone joystick
    // is looked for again once every this many steps.
    static constexpr int kLostAfterReads = 180;
    static constexpr int kSearchPeriod = 180;

    std::unique_ptr<JoystickSystem> system;
    std::unique_ptr<JoystickDevice> device;
    JoystickInfo deviceInstance;
    void* ownerWindow = nullptr;
    bool deviceReady = false;

    // Reads failed one after the other; the joystick in use went away and is being looked for,
    // with the steps left to the next search.
    int failedReads = 0;
    bool lost = false;
    int searchCountdown = 0;

    int rawX = 0;
    int rawY = 0;
    int rawZ = 0;
    int rawRz = 0;
    bool button0 = false;
    bool button1 = false;
    bool button2 = false;

    double columnScale = kColumnScale;
    double wheelScale = kWheelScale;
    double throttleScale = kThrottleScale;
    double tillerScale = kTillerScale;
    double tillerCentre = kTillerCentre;

    double wheelNullOut = 0.0;
    double columnNullOut = 0.0;
    double throttleNullOut = 0.0;
    double tillerNullOut = 0.0;
};
