#include "platform/LinuxJoystick.h"

#include <linux/joystick.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

static_assert(sizeof(js_event) == 8, "a js_event record is 8 bytes");

namespace {

int AxisIndex(JoystickAxis axis)
{
    return static_cast<int>(axis);
}

bool ValidAxis(JoystickAxis axis)
{
    const int i = AxisIndex(axis);
    return i >= 0 && i < kJoystickAxisCount;
}

} // namespace

// ---- Device ------------------------------------------------------------------

LinuxJoystickDevice::LinuxJoystickDevice(const std::string& path)
{
    for (int i = 0; i < kJoystickAxisCount; ++i) {
        m_minimum[i] = kJoystickDefaultMin;
        m_maximum[i] = kJoystickDefaultMax;
    }
    std::fill(std::begin(m_axisOf), std::end(m_axisOf), static_cast<signed char>(-1));
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        m_openError = errno;
        return;
    }
    if (::ioctl(m_fd, JSIOCGNAME(sizeof m_name - 1), m_name) < 0) {
        const std::size_t slash = path.find_last_of('/');
        const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
        std::snprintf(m_name, sizeof m_name, "%s", file.c_str());
    }
    m_name[sizeof m_name - 1] = '\0';
    ReadAxisMap();
}

LinuxJoystickDevice::~LinuxJoystickDevice()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void LinuxJoystickDevice::ReadAxisMap()
{
    unsigned char count = 0;
    unsigned char map[ABS_CNT] = {};
    if (::ioctl(m_fd, JSIOCGAXES, &count) < 0 || ::ioctl(m_fd, JSIOCGAXMAP, map) < 0) {
        for (int i = 0; i < kJoystickAxisCount; ++i) {
            m_axisOf[i] = static_cast<signed char>(i);
        }
        return;
    }
    const int axes = std::min<int>(count, kMaxAxes);
    bool hasZ = false;
    for (int i = 0; i < axes; ++i) {
        hasZ = hasZ || map[i] == ABS_Z;
    }
    for (int i = 0; i < axes; ++i) {
        switch (map[i]) {
        case ABS_X:
            m_axisOf[i] = static_cast<signed char>(AxisIndex(JoystickAxis::X));
            break;
        case ABS_Y:
            m_axisOf[i] = static_cast<signed char>(AxisIndex(JoystickAxis::Y));
            break;
        case ABS_Z:
            m_axisOf[i] = static_cast<signed char>(AxisIndex(JoystickAxis::Z));
            break;
        case ABS_THROTTLE:
            if (!hasZ) {
                m_axisOf[i] = static_cast<signed char>(AxisIndex(JoystickAxis::Z));
            }
            break;
        case ABS_RZ:
            m_axisOf[i] = static_cast<signed char>(AxisIndex(JoystickAxis::Rz));
            break;
        default:
            break;
        }
    }
}

JoystickResult LinuxJoystickDevice::GetDeviceInfo(JoystickInfo& info)
{
    if (m_fd < 0) {
        return JoystickResult::NotInitialised;
    }
    std::snprintf(info.instanceName, sizeof info.instanceName, "%s", m_name);
    return JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::SetStandardDataFormat()
{
    return m_fd < 0 ? JoystickResult::NotInitialised : JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::SetCooperativeLevel(void*, bool exclusive, bool)
{
    if (m_fd < 0) {
        return JoystickResult::NotInitialised;
    }
    // The joystick interface shares its devices: every reader gets every event.
    return exclusive ? JoystickResult::InvalidParam : JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::SetRange(JoystickAxis axis, int minimum, int maximum)
{
    if (!ValidAxis(axis) || minimum >= maximum) {
        return JoystickResult::InvalidParam;
    }
    m_minimum[AxisIndex(axis)] = minimum;
    m_maximum[AxisIndex(axis)] = maximum;
    return JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::SetDeadZone(JoystickAxis axis, int tenThousandths)
{
    if (!ValidAxis(axis) || tenThousandths < 0 || tenThousandths > kJoystickDeadZoneFull) {
        return JoystickResult::InvalidParam;
    }
    m_deadZone[AxisIndex(axis)] = tenThousandths;
    return JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::Acquire()
{
    if (m_fd < 0) {
        return JoystickResult::NotInitialised;
    }
    if (m_lost) {
        return JoystickResult::InputLost;
    }
    if (m_acquired) {
        return JoystickResult::AlreadyAcquired;
    }
    m_acquired = true;
    return JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::Unacquire()
{
    m_acquired = false;
    return JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::CheckReadable() const
{
    if (m_fd < 0) {
        return JoystickResult::NotInitialised;
    }
    if (m_lost) {
        return JoystickResult::InputLost;
    }
    if (!m_acquired) {
        return JoystickResult::NotAcquired;
    }
    return JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::Poll()
{
    const JoystickResult r = CheckReadable();
    if (r != JoystickResult::Ok) {
        return r;
    }
    Drain();
    return m_lost ? JoystickResult::InputLost : JoystickResult::Ok;
}

JoystickResult LinuxJoystickDevice::GetState(JoystickState& state)
{
    JoystickResult r = CheckReadable();
    if (r == JoystickResult::Ok) {
        Drain();
        r = CheckReadable();
    }
    if (r != JoystickResult::Ok) {
        return r;
    }
    int* out[kJoystickAxisCount] = {&state.x, &state.y, &state.z, &state.rz};
    for (int i = 0; i < kJoystickAxisCount; ++i) {
        *out[i] = ScaleJoystickAxis(m_raw[i], kRawMin, kRawMax, m_minimum[i], m_maximum[i], m_deadZone[i]);
    }
    std::copy(std::begin(m_buttons), std::end(m_buttons), std::begin(state.buttons));
    return JoystickResult::Ok;
}

void LinuxJoystickDevice::Drain()
{
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer + m_pending, sizeof m_buffer - m_pending);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // ENODEV once the joystick is unplugged.
                m_lost = true;
            }
            return;
        }
        if (n == 0) {
            return; // nothing more for now (a pipe or file without a writer)
        }
        const std::size_t bytes = m_pending + static_cast<std::size_t>(n);
        const std::size_t whole = bytes / kEventSize * kEventSize;
        for (std::size_t at = 0; at < whole; at += kEventSize) {
            Apply(m_buffer + at);
        }
        m_pending = bytes - whole;
        std::memmove(m_buffer, m_buffer + whole, m_pending);
    }
}

void LinuxJoystickDevice::Apply(const unsigned char* bytes)
{
    js_event event;
    std::memcpy(&event, bytes, sizeof event);
    const int type = event.type & ~JS_EVENT_INIT;
    if (type == JS_EVENT_AXIS) {
        if (event.number < kMaxAxes && m_axisOf[event.number] >= 0) {
            m_raw[m_axisOf[event.number]] = event.value;
        }
    } else if (type == JS_EVENT_BUTTON) {
        if (event.number < kJoystickButtonCount) {
            m_buttons[event.number] = event.value != 0 ? 0x80 : 0x00;
        }
    }
}

// ---- System ------------------------------------------------------------------

LinuxJoystickSystem::LinuxJoystickSystem(std::string folder) : m_folder(std::move(folder)) {}

std::string LinuxJoystickSystem::DevicePath(int index) const
{
    return m_folder + "/js" + std::to_string(index);
}

int LinuxJoystickSystem::EnumerateJoysticks()
{
    int count = 0;
    for (int i = 0; i < kMaxDevices; ++i) {
        count += ::access(DevicePath(i).c_str(), R_OK) == 0 ? 1 : 0;
    }
    return count;
}

std::unique_ptr<JoystickDevice> LinuxJoystickSystem::CreateDevice()
{
    for (int i = 0; i < kMaxDevices; ++i) {
        const std::string path = DevicePath(i);
        if (::access(path.c_str(), R_OK) != 0) {
            continue;
        }
        auto device = std::make_unique<LinuxJoystickDevice>(path);
        if (device->IsOpen()) {
            return device;
        }
    }
    return nullptr;
}
