#pragma once
// The joystick layer: a system object that lists the attached joysticks and
// makes the device of the first one; the device is configured (information,
// data format, cooperative level, axis ranges, dead zones), acquired, then
// polled and read without blocking. The programs get the Linux joystick
// interface; tests install a provider of their own.
//
// Reading never opens a file nor allocates: the device is opened when it is
// made, and a read takes what the device has queued since the last one.
#include <memory>

enum class JoystickAxis
{
    X,
    Y,
    Z,
    Rz,
};
constexpr int kJoystickAxisCount = 4;
constexpr int kJoystickButtonCount = 32;

// The default range of an axis until a range is set.
constexpr int kJoystickDefaultMin = 0;
constexpr int kJoystickDefaultMax = 65535;
// Dead zones are given in ten-thousandths of the axis's travel from its centre.
constexpr int kJoystickDeadZoneFull = 10000;

enum class JoystickResult
{
    Ok,
    AlreadyAcquired, // a success: the device was acquired before
    InvalidParam,
    NotInitialised,
    OtherAppHasPriority,
    InputLost,   // the device went away or its input was taken
    NotAcquired, // read before Acquire
    Failed,
};

// Acquire's successful results.
constexpr bool JoystickSucceeded(JoystickResult r)
{
    return r == JoystickResult::Ok || r == JoystickResult::AlreadyAcquired;
}

// The standard joystick state: the four axes in their set ranges and the
// buttons, a button pressed when its byte's high bit is set.
struct JoystickState
{
    int x = 0;
    int y = 0;
    int z = 0;
    int rz = 0;
    unsigned char buttons[kJoystickButtonCount] = {};
};

struct JoystickInfo
{
    static constexpr int kNameSize = 260;
    char instanceName[kNameSize] = {};
};

class JoystickDevice
{
public:
    virtual ~JoystickDevice() = default;

    virtual JoystickResult GetDeviceInfo(JoystickInfo& info) = 0;
    // The standard joystick state record (JoystickState).
    virtual JoystickResult SetStandardDataFormat() = 0;
    virtual JoystickResult SetCooperativeLevel(void* window, bool exclusive, bool background) = 0;
    virtual JoystickResult SetRange(JoystickAxis axis, int minimum, int maximum) = 0;
    virtual JoystickResult SetDeadZone(JoystickAxis axis, int tenThousandths) = 0;
    virtual JoystickResult Acquire() = 0;
    virtual JoystickResult Unacquire() = 0;
    // Takes in what the device queued; never blocks.
    virtual JoystickResult Poll() = 0;
    virtual JoystickResult GetState(JoystickState& state) = 0;
};

class JoystickSystem
{
public:
    virtual ~JoystickSystem() = default;
    // The joysticks attached now (listed afresh at each call).
    virtual int EnumerateJoysticks() = 0;
    // The device of the first attached joystick (the generic joystick); null
    // when there is none or it cannot be opened.
    virtual std::unique_ptr<JoystickDevice> CreateDevice() = 0;
};

class JoystickProvider
{
public:
    virtual ~JoystickProvider() = default;
    // A new system object; null when none can be made.
    virtual std::unique_ptr<JoystickSystem> CreateSystem() = 0;
};

std::unique_ptr<JoystickSystem> CreateJoystickSystem();

// Installs a provider (null restores the Linux one); returns the previous one.
JoystickProvider* SetJoystickProvider(JoystickProvider* provider);

// Maps a device's raw value in [rawMin, rawMax] onto [minimum, maximum]: the
// dead zone around the centre gives the centre, the travel beyond it is spread
// over the whole half-range, so that the ends still reach the range's ends.
int ScaleJoystickAxis(int raw, int rawMin, int rawMax, int minimum, int maximum, int deadZone);
