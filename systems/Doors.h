#pragma once
// The twelve aircraft doors as open and closed flags in the record: on the ground with the parking
// brake set and the engines stopped they open one after another on a fixed timetable; the closing
// sequence closes them step by step; a true airspeed above 40 m/s closes them all; two malfunctions
// hold doors 7 and 9 open.
#include "core/InopSystem.h"

struct GenericSimSharedMemory;

class Doors
{
public:
    static constexpr int kDoorCount = 12;
    static constexpr int kClosing = 2;
    static constexpr int kIdle = 3;
    static constexpr double kOpeningDelay = 30.0;       // s after the conditions are met
    static constexpr double kCloseSpeed = 40.0;         // m/s true airspeed
    static constexpr double kCargoDoorPressure = 100.0; // bar, yellow system
    static constexpr int kDoor7Malfunction = 44;
    static constexpr int kDoor9Malfunction = 45;
    static constexpr int kInopId = 592353;

    explicit Doors(GenericSimSharedMemory* record);
    ~Doors() = default;

    Doors(const Doors&) = delete;
    Doors& operator=(const Doors&) = delete;

    static void RegisterVersion();

    void Step(double dt);
    void StartClosing() { m_state = kClosing; }

    int GetState() const { return m_state; }

private:
    void CloseAll();
    bool OpeningAllowed(double dt);
    void OpeningSequence();
    void ClosingSequence();
    void SetOpen(int door, bool open);
    void SetClosed(int door, bool closed);

    InopSystem m_inop;
    GenericSimSharedMemory* m_record;
    int m_state = kIdle;
    int m_counter = 0;
    double m_openingDelay = 0.0;
    double m_openingTime = 0.0;
    int m_closingIndex = 0;
};
