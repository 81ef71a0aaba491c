/*
 * Keeps the open and closed flags of the doors in the shared record and advances them once per
 * Step. A frozen record stops the step, and a reposition or engine start request closes everything
 * and ends it early. Otherwise the closing sequence runs once StartClosing has set the state, or
 * the opening timetable runs while its conditions hold. The speed limit and the malfunctions are
 * applied last, so they override both sequences. Opening is timed in seconds, but closing counts
 * Step calls, so its duration depends on the call rate.
 */
#include "systems/Doors.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// Closing index by the step count of the closing sequence; the last entry closes everything.
struct ClosingStep
{
    int count;
    int index;
};
// At count 35 the index becomes 3: door 3 loses its open flag and door 2 is marked closed. The
// index then holds until count 56. No entry marks door 11 closed; CloseAll does that at
// kClosingEnd.
constexpr ClosingStep kClosingSteps[] = {{10, 1},  {15, 2},  {35, 3},  {56, 4},   {78, 5},  {100, 6},
                                         {120, 7}, {149, 8}, {167, 9}, {178, 10}, {200, 11}};
constexpr int kClosingEnd = 210;

} // namespace

// Members are initialised in declaration order and m_inop comes before m_record, so it must take
// the parameter and not the member.
Doors::Doors(GenericSimSharedMemory* record) : m_inop(record), m_record(record)
{
    RegisterVersion();
    // With no delay to run down, doors may start opening on the first step if the conditions are
    // already met.
    m_openingDelay = 0.0;
    SetClosed(0, false);
    SetOpen(0, true);
    m_state = kIdle;
    m_openingTime = 0.0;
    m_counter = 0;
}

void Doors::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 KW-P-0001-02-7101 Doors.cpp $Revision: 1.3 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7101 Doors.h $Revision: 1.1 $"});
}

void Doors::SetOpen(int door, bool open)
{
    if (m_record && door >= 0 && door < kDoorCount)
        m_record->autoflight.doorFlags[door][0] = open ? 1 : 0;
}

void Doors::SetClosed(int door, bool closed)
{
    // The range check is relied on: ClosingSequence passes door -1 while its index is 0.
    if (m_record && door >= 0 && door < kDoorCount)
        m_record->autoflight.doorFlags[door][1] = closed ? 1 : 0;
}

void Doors::CloseAll()
{
    for (int d = 0; d < kDoorCount; ++d) {
        SetOpen(d, false);
        SetClosed(d, true);
    }
    // Ends a running closing sequence too, whoever called.
    m_state = kIdle;
}

bool Doors::OpeningAllowed(double dt)
{
    const GenericSimSharedMemory& r = *m_record;
    const AircraftStateArea& a = r.aircraftState;
    if (r.panels.parkingBrakeSet && a.onGround && a.weightOnWheels1 && a.weightOnWheels2 &&
        !a.engine1Running && !a.engine2Running) {
        m_openingDelay -= dt;
        return m_openingDelay <= 0.0;
    }
    // One step with a condition missing restarts the full 30 s wait.
    m_openingDelay = kOpeningDelay;
    return false;
}

void Doors::OpeningSequence()
{
    // The elapsed time selects one branch per step, so its flag is written again on each step of
    // that window. Door 3 loses its closed flag from 15 s and gets its open flag from 37 s; in
    // between neither is set. Doors 8, 2, 5 and 9 only lose their closed flag here.
    const double t = m_openingTime;
    if (t < 10.0)
        SetClosed(0, false);
    else if (t < 15.0)
        SetOpen(0, true);
    else if (t < 17.0)
        SetClosed(3, false);
    else if (t < 22.0)
        SetClosed(8, false);
    else if (t < 26.0)
        SetClosed(2, false);
    else if (t < 30.0)
        SetClosed(5, false);
    else if (t < 37.0)
        SetClosed(9, false);
    else if (t < 130.0)
        SetOpen(3, true);
    else if (t < 150.0)
        SetOpen(7, true);
    else if (m_record->aircraftState.hydSystemOutputs[2].pressure >= kCargoDoorPressure)
        SetOpen(7, true);
}

void Doors::ClosingSequence()
{
    if (m_counter <= 3)
        m_closingIndex = 0;
    for (const ClosingStep& s : kClosingSteps) {
        if (m_counter == s.count)
            m_closingIndex = s.index;
    }
    if (m_counter == 178 && m_record->aircraftState.hydSystemOutputs[2].pressure >= kCargoDoorPressure)
        SetOpen(7, false);
    if (m_counter == kClosingEnd)
        CloseAll();
    SetOpen(m_closingIndex, false);
    SetClosed(m_closingIndex - 1, true);
}

void Doors::Step(double dt)
{
    if (!m_record || m_record->requests.frozen)
        return;
    GenericSimSharedMemory& r = *m_record;
    if (r.requests.repositionPending || r.requests.engineStartRequest) {
        CloseAll();
        return;
    }

    if (m_state == kClosing) {
        m_openingTime = 0.0;
        ++m_counter;
        ClosingSequence();
    } else if (OpeningAllowed(dt)) {
        m_openingTime += dt;
        m_counter = 0;
        OpeningSequence();
    } else {
        // An interrupted opening starts its timetable again from zero.
        m_openingTime = 0.0;
        m_counter = 0;
    }

    const bool fast = r.aircraftState.trueAirspeed > kCloseSpeed;
    if (fast)
        CloseAll();
    // Must follow CloseAll: at 50 m/s with this malfunction active, door 7 is closed above and
    // opened again here in the same step.
    if (MalfunctionActive(r.systemStatus, kDoor7Malfunction))
        SetOpen(7, true);
    else if (fast)
        SetOpen(7, false);
    if (MalfunctionActive(r.systemStatus, kDoor9Malfunction)) {
        SetOpen(9, true);
        SetClosed(9, false);
    } else if (fast) {
        SetOpen(9, false);
        SetClosed(9, true);
    }

    bool anyOpen = false;
    for (int d = 0; d < kDoorCount; ++d)
        anyOpen = anyOpen || r.autoflight.doorFlags[d][0] != 0;
    // At this speed CloseAll has already run, so only doors 7 and 9, held by their malfunctions,
    // can still be open.
    if (anyOpen && fast)
        m_inop.AddWithLevels(" ", kInopId, 13, 1, 1);
    else
        m_inop.Remove(kInopId);
}
