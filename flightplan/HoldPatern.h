#pragma once
// The racetrack geometry of a holding pattern: from the hold fix, inbound course, leg
// time, turn side and speed it computes the six corner points and the display block that
// the waypoint copies into its record (and the ND draws from).

#include "core/KW_ErrorReport.h"
#include "core/LogFileClass.h"
#include "core/NavFcns.h"

#include <cstdint>

// Six points as latitude/longitude float pairs, in racetrack order (right turns: P0 P2 P4
// P5 P3 P1; left turns: P4 P2 P0 P1 P3 P5), the inbound course and the turn radius.
struct HoldDisplayBlock
{
    float points[12];
    float inboundCourse; // degrees
    float turnRadius;    // m
    char turnLetter;     // 'R' or 'L'
    std::uint8_t holdActive;
    std::uint8_t holdState;
    std::uint8_t exitFlag;
};

struct HoldDefinition
{
    double inboundCourse; // degrees
    double legTime;       // s
    double speed;         // m/s
    double fixLatitude;
    double fixLongitude;
    char name[10];
};

class HoldPatern : public KW_ErrorReport
{
public:
    HoldPatern();

    void Reset();
    void Initialise(const HoldDefinition& definition);
    void Recompute(double speed);
    void SetInboundCourse(double degrees);
    void SetTurnLeft(bool left);
    void SetLegTime(double seconds);
    void RestoreDefaults();
    void CopyFrom(const HoldPatern& other);
    void CopyDisplayBlock(HoldDisplayBlock* destination) const;

    int GetInboundCourseWhole() const { return static_cast<int>(m_inboundCourse); }
    double GetInboundCourse() const { return m_inboundCourse; }
    double GetLegTime() const { return m_legTime; }
    double GetLegLength() const { return m_legLength; }
    double GetTurnRadius() const { return m_turnRadius; }
    double GetAbeamCourse() const { return m_abeamCourse; }
    double GetSpeed() const { return m_speed; }
    bool IsTurnLeft() const { return m_turnLeft; }
    bool IsModified() const { return m_modified; }
    const char* GetName() const { return m_name; }
    int GetHoldKind() const { return m_holdKind; }
    void SetHoldKind(int kind) { m_holdKind = kind; }
    bool IsHoldNext() const { return m_holdNext; }
    void SetHoldNext(bool next) { m_holdNext = next; }
    void SetActive(bool active) { m_display.holdActive = active ? 1 : 0; }
    void SetState(int state);
    void SetExitFlag(bool exit) { m_display.exitFlag = exit ? 1 : 0; }
    GeoPoint GetCorner(int i) const { return m_corner[i]; }

    // R = v^2 / (sin 30 deg x 1.15 x 9.8065) + 250 m, within 0..75000 m.
    static double TurnRadius(double speed);
    static void RegisterVersion();

private:
    bool m_holdNext = true;
    double m_legTime = 0.0;
    double m_legLength = 0.0;
    double m_inboundCourse = 0.0;
    double m_speed = 0.0;
    HoldDisplayBlock m_display{};
    double m_savedLegTime = 0.0;
    double m_savedInboundCourse = 0.0;
    bool m_savedTurnLeft = false;
    bool m_modified = false;
    int m_holdKind = 0;
    GeoPoint m_fix{0.0, 0.0};
    GeoPoint m_corner[6] = {};
    double m_turnRadius = 0.0;
    double m_abeamCourse = 0.0;
    bool m_turnLeft = false;
    char m_name[10] = {};
    LogFileClass m_log;
};
