#pragma once
// A push-back tug on the nose gear. On a command it waits until the aircraft is free to move,
// pushes it backwards at 3 m/s with a speed controller giving a body x force, and past a set
// distance turns it through 90 degrees with a yaw-rate controller giving a yaw moment. When the
// aircraft's own brakes stop it, or it leaves the ground, the push is complete.

#include "core/KW_Remember.h"

#include <cstdint>

struct PushBackInterface;

class PushBack
{
public:
    enum PushBackState : std::int32_t
    {
        PUSH_ATTACHED = 0,
        PUSH_ACTIVE = 1,
        PUSH_COMPLETE = 2,
        PUSH_TUG_STDBY = 3
    };

    PushBack(double forceGain, double yawGain);

    void Reset();
    void Step(PushBackInterface* block, double dt);
    bool IsAttached() const { return m_state != PUSH_TUG_STDBY; }
    bool IsActive() const { return m_state == PUSH_ACTIVE; }

    std::int32_t GetState() const { return m_state; }
    double GetForce() const { return m_tugForce; }
    double GetYawMoment() const { return m_tugYawMoment; }
    double GetTargetSpeed() const { return m_targetSpeed; }
    double GetDistance() const { return m_distance; }
    double GetTargetHeading() const { return m_targetHeading; }
    double GetHeadingError() const { return m_headingError; }
    double GetYawRateError() const { return m_yawRateError; }
    double GetYawRateDegrees() const;
    double GetYawRateCommand() const { return m_yawRateCommand; }
    double GetYawGainFactor() const { return m_yawGainFactor; }
    double GetSpeedIntegral() const { return m_speedIntegral; }
    bool IsTurnComplete() const { return m_turnComplete; }

    static double TargetHeadingFor(double heading, bool turnLeft);
    static void RegisterVersion();

private:
    void SpeedControl(double dt);
    void SteeringControl(double dt);

    PushBackInterface* m_interface = nullptr;
    KW_Remember m_commandEdge;
    std::int32_t m_state = PUSH_TUG_STDBY;
    bool m_engaged = false;
    bool m_turning = false;
    bool m_turnComplete = false;
    double m_speedIntegral = 0.0;
    double m_targetSpeed = 0.0;
    double m_forceGain = 0.0;
    double m_tugForce = 0.0;
    double m_distance = 0.0;
    double m_tugYawMoment = 0.0;
    double m_yawGain = 0.0;
    double m_targetHeading = 0.0;
    double m_turnDistance = -50.0;
    double m_headingError = 0.0;
    double m_yawGainFactor = 1.0;
    double m_engagedTime = 0.0;
    double m_engageDelay = 3.0;
    double m_yawRateCommand = 0.0;
    double m_yawRateError = 0.0;
};
