#pragma once
// Generic inertial reference unit of the system-block library: supply, commanded mode, a timed
// alignment that waits for the present position, a self-test after every power-off, and in NAV
// the unit's measurements at its mounting point.
#include "core/EngineeringFilter.h"

#include <cstdint>

#pragma pack(push, 1)
struct IRS_In
{
    double p, q, r;              // body rates, rad/s
    double pDot, qDot, rDot;     // body angular accelerations, rad/s2
    double ax, ay, az;           // body accelerations at the centre of gravity, m/s2
    double reserved[3];          // carried, not read
    double rollRate;             // rad/s
    double pitchRate;            // rad/s
    double yawRate;              // rad/s
    double theta;                // pitch attitude, rad
    double phi;                  // roll attitude, rad
    double normalAcceleration;   // m/s2
    double pitchDegrees;         // deg
    double rollDegrees;          // deg
    double trueHeading;          // deg
    double verticalVelocityDown; // m/s, positive down
    std::uint8_t onGround;       // permits the quick re-alignment
};
#pragma pack(pop)

struct IRS_Out
{
    double longitudinalForce; // g
    double lateralForce;      // g
    double normalForce;       // g
    double loadFactor;        // g
    double pitchRate;         // deg/s
    double rollRate;          // deg/s
    double yawRate;           // deg/s
    double pitch;             // deg, -180..180
    double roll;              // deg, -180..180
    double trueHeading;       // deg, -180..180
    double verticalSpeed;     // m/s, positive up
    double longitude;         // deg, with the unit's drift
    double latitude;          // deg, with the unit's drift
    double track;             // deg, filtered true track, -180..180
};

class IRS
{
public:
    enum Mode
    {
        Off = 0,
        Nav = 1,
        Align = 2,
        SelfTest = 3
    };

    explicit IRS(double leverX, double leverY = 0.0, double leverZ = 0.0);
    IRS(double leverX, double leverY, double leverZ, double driftPerHour);
    IRS(double leverX, double leverY, double leverZ, double driftPerHour, double alignTime);
    ~IRS() = default;

    IRS(const IRS&) = delete;
    IRS& operator=(const IRS&) = delete;

    void SetPower(bool powered, double dt);
    void SetModeSelect(int mode) { m_commandedMode = mode; }
    void SetInputs(const IRS_In& in);
    void SetPosition(double longitude, double latitude);
    void SetPositionEntered() { m_positionEntered = true; }
    void ForceAligned();
    void Step(double dt);

    int GetMode() const { return m_mode; }
    const IRS_Out& GetOutputs() const { return m_out; }
    double GetAlignTimeRemaining() const;
    bool IsAwaitingPosition() const;
    bool GetPosition(double& longitude, double& latitude) const;
    void SetAlignTime(double seconds);
    bool IsAligned() const { return m_aligned; }
    bool IsPositionEntered() const { return m_positionEntered; }

private:
    void Initialise(double leverX, double leverY, double leverZ, double driftPerSecond, double alignTime);
    void StepOff();
    void StepAlign();
    void StepSelfTest();
    void Navigate();

    IRS_Out m_out{};
    int m_commandedMode = 0;
    int m_mode = Off;
    bool m_powered = false;
    double m_timeStep = 0.0;
    double m_trackTimer = 0.0;
    double m_rawCourse = 0.0;
    double m_filteredTrack = 0.0;
    bool m_positionEntered = false;
    double m_defaultAlignTime = 720.0;
    double m_timeOff = 0.0;
    bool m_wasInNav = false;
    EngineeringFilter m_trackFilter;
    EngineeringFilter m_headingWashout;
    double m_washedHeading = 0.0;
    double m_leverX = 5.0, m_leverY = 0.0, m_leverZ = 0.0;
    IRS_In m_in{};
    double m_driftRate = 5.0 / 3600.0;
    double m_drift = 0.0;
    double m_longitude = 0.0, m_latitude = 0.0;
    double m_inputLatitude = 0.0, m_inputLongitude = 0.0;
    bool m_aligned = false;
    double m_alignElapsed = 0.0;
    double m_alignTime = 720.0;
    bool m_selfTestPending = false;
    double m_selfTestTimer = 0.0;
    double m_selfTestDuration = 0.5;
    double m_previousLatitude = 0.0, m_previousLongitude = 0.0;
};
