/*
 * Makes joystick systems through the installed provider, or the Linux one when none is set, and
 * maps raw axis readings onto a chosen range. The installed provider is not owned here.
 */
#include "platform/Joystick.h"

#include "platform/LinuxJoystick.h"

#include <algorithm>
#include <cmath>

namespace {

JoystickProvider*& Current()
{
    static JoystickProvider* provider = nullptr;
    return provider;
}

class LinuxJoystickProvider : public JoystickProvider
{
public:
    std::unique_ptr<JoystickSystem> CreateSystem() override
    {
        return std::make_unique<LinuxJoystickSystem>(LinuxJoystickSystem::kDeviceFolder);
    }
};

} // namespace

std::unique_ptr<JoystickSystem> CreateJoystickSystem()
{
    static LinuxJoystickProvider standard;
    JoystickProvider* provider = Current() ? Current() : &standard;
    return provider->CreateSystem();
}

JoystickProvider* SetJoystickProvider(JoystickProvider* provider)
{
    JoystickProvider* previous = Current();
    Current() = provider;
    return previous;
}

// For raw 55 in [-100, 100], a dead zone of 1000 and a range of 0 to 1000: t = 0.55, zone = 0.1,
// beyond = 0.45 / 0.9 = 0.5, result 750.
int ScaleJoystickAxis(int raw, int rawMin, int rawMax, int minimum, int maximum, int deadZone)
{
    // An empty raw range would make half zero and the division below meaningless.
    if (rawMax <= rawMin) {
        return minimum;
    }
    // Computed in double, since the sum of two large ints could overflow.
    const double centre = (static_cast<double>(rawMin) + rawMax) / 2.0;
    const double half = (static_cast<double>(rawMax) - rawMin) / 2.0;
    const double t = (std::clamp(raw, rawMin, rawMax) - centre) / half;
    const double zone =
        std::clamp(deadZone, 0, kJoystickDeadZoneFull) / static_cast<double>(kJoystickDeadZoneFull);
    // A full dead zone must be caught here, as 1.0 - zone would be zero.
    const double beyond = std::fabs(t) < zone || zone >= 1.0 ? 0.0 : (std::fabs(t) - zone) / (1.0 - zone);
    const double scaled = std::copysign(beyond, t);
    const double value = minimum + (scaled + 1.0) / 2.0 * (static_cast<double>(maximum) - minimum);
    return static_cast<int>(std::lround(value));
}
