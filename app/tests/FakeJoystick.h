#pragma once
// A joystick provider for tests: installs itself for its life and makes fake
// systems and devices. The device's axes are given in the driver's units
// (scaled through the ranges and dead zones the program set) or directly in
// the set ranges; any configuration step, the acquire and the reads can be
// made to fail, the joystick can be unplugged and plugged in, and the calls
// are logged. It counts the systems and devices alive, so that a test sees
// what a failed creation leaves behind.
#include "platform/Joystick.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

class FakeJoystick : public JoystickProvider
{
public:
    FakeJoystick() : m_previous(SetJoystickProvider(this)) {}
    ~FakeJoystick() override { SetJoystickProvider(m_previous); }
    FakeJoystick(const FakeJoystick&) = delete;
    FakeJoystick& operator=(const FakeJoystick&) = delete;

    // ---- What the tests set ------------------------------------------
    bool attached = true;     // a joystick is plugged in
    bool systemFails = false; // no system object can be made
    std::string failStep;     // the configuration step that fails, e.g. "SetRange Z"
    std::string name = "Fake Stick 3D Pro";
    JoystickResult acquireResult = JoystickResult::Ok;
    // Results of the next reads (GetState), then Ok.
    std::deque<JoystickResult> stateResults;
    // Pulled out: reads and acquires report the input lost.
    bool unplugged = false;
    JoystickState state; // in the set ranges

    // A driver value (-32767..32767) on an axis, through its range and dead zone.
    void SetDriverValue(JoystickAxis axis, int raw)
    {
        const int i = static_cast<int>(axis);
        int* out[] = {&state.x, &state.y, &state.z, &state.rz};
        *out[i] = ScaleJoystickAxis(raw, -32767, 32767, minimum[i], maximum[i], deadZone[i]);
    }
    void SetButton(int button, bool pressed) { state.buttons[button] = pressed ? 0x80 : 0x00; }

    // ---- What the tests read -----------------------------------------
    int systemsMade = 0;
    int systemsAlive = 0;
    int devicesMade = 0;
    int devicesAlive = 0;
    std::vector<std::string> calls;
    int minimum[kJoystickAxisCount] = {kJoystickDefaultMin, kJoystickDefaultMin, kJoystickDefaultMin,
                                       kJoystickDefaultMin};
    int maximum[kJoystickAxisCount] = {kJoystickDefaultMax, kJoystickDefaultMax, kJoystickDefaultMax,
                                       kJoystickDefaultMax};
    int deadZone[kJoystickAxisCount] = {};
    void* owner = nullptr;

    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<JoystickSystem> CreateSystem() override
    {
        if (systemFails) {
            return nullptr;
        }
        return std::make_unique<System>(*this);
    }

private:
    static const char* AxisName(JoystickAxis axis)
    {
        static const char* const kNames[] = {"X", "Y", "Z", "Rz"};
        return kNames[static_cast<int>(axis)];
    }

    class Device : public JoystickDevice
    {
    public:
        explicit Device(FakeJoystick& f) : m_f(f)
        {
            ++m_f.devicesMade;
            ++m_f.devicesAlive;
        }
        ~Device() override { --m_f.devicesAlive; }

        JoystickResult GetDeviceInfo(JoystickInfo& info) override
        {
            if (!Step("GetDeviceInfo")) {
                return JoystickResult::Failed;
            }
            snprintf(info.instanceName, sizeof info.instanceName, "%s", m_f.name.c_str());
            return JoystickResult::Ok;
        }
        JoystickResult SetStandardDataFormat() override { return Result(Step("SetStandardDataFormat")); }
        JoystickResult SetCooperativeLevel(void* window, bool exclusive, bool background) override
        {
            m_f.owner = window;
            const std::string step = std::string("SetCooperativeLevel") +
                                     (exclusive ? " exclusive" : " shared") +
                                     (background ? " background" : " foreground");
            return Result(Step(step));
        }
        JoystickResult SetRange(JoystickAxis axis, int minimum, int maximum) override
        {
            if (!Step(std::string("SetRange ") + AxisName(axis) + " " + std::to_string(minimum) + " " +
                      std::to_string(maximum))) {
                return JoystickResult::Failed;
            }
            m_f.minimum[static_cast<int>(axis)] = minimum;
            m_f.maximum[static_cast<int>(axis)] = maximum;
            return JoystickResult::Ok;
        }
        JoystickResult SetDeadZone(JoystickAxis axis, int tenThousandths) override
        {
            if (!Step(std::string("SetDeadZone ") + AxisName(axis) + " " + std::to_string(tenThousandths))) {
                return JoystickResult::Failed;
            }
            m_f.deadZone[static_cast<int>(axis)] = tenThousandths;
            return JoystickResult::Ok;
        }
        JoystickResult Acquire() override
        {
            m_f.calls.push_back("Acquire");
            if (m_f.unplugged) {
                return JoystickResult::InputLost;
            }
            return m_f.acquireResult;
        }
        JoystickResult Unacquire() override
        {
            m_f.calls.push_back("Unacquire");
            return JoystickResult::Ok;
        }
        JoystickResult Poll() override
        {
            return m_f.unplugged ? JoystickResult::InputLost : JoystickResult::Ok;
        }
        JoystickResult GetState(JoystickState& s) override
        {
            if (m_f.unplugged) {
                return JoystickResult::InputLost;
            }
            if (!m_f.stateResults.empty()) {
                const JoystickResult r = m_f.stateResults.front();
                m_f.stateResults.pop_front();
                if (r != JoystickResult::Ok) {
                    return r;
                }
            }
            s = m_f.state;
            return JoystickResult::Ok;
        }

    private:
        // Logs a configuration step; false when it is the one scripted to fail.
        bool Step(const std::string& step)
        {
            m_f.calls.push_back(step);
            return m_f.failStep.empty() || step.rfind(m_f.failStep, 0) != 0;
        }
        static JoystickResult Result(bool ok) { return ok ? JoystickResult::Ok : JoystickResult::Failed; }

        FakeJoystick& m_f;
    };

    class System : public JoystickSystem
    {
    public:
        explicit System(FakeJoystick& f) : m_f(f)
        {
            ++m_f.systemsMade;
            ++m_f.systemsAlive;
        }
        ~System() override { --m_f.systemsAlive; }

        int EnumerateJoysticks() override { return m_f.attached ? 1 : 0; }
        std::unique_ptr<JoystickDevice> CreateDevice() override
        {
            if (!m_f.attached) {
                return nullptr;
            }
            return std::make_unique<Device>(m_f);
        }

    private:
        FakeJoystick& m_f;
    };

    JoystickProvider* m_previous;
};
