#pragma once
// The automatic action sequencer: a mode word stepped once per model step.
// From the runway it sets the aircraft up for take-off, runs the take-off
// with the throttles, column, wheel, gear and flaps, climbs on the flight
// director until the autopilot holds the controls, and follows the flight
// phases afterwards.
//
// The main dialog owns this object and implements AutoSequencerHost for the
// levers, buttons and boxes the sequence uses. Without a record nothing runs.
#include "app/AutoSequenceControls.h"
#include "core/KW_Remember.h"

struct GenericSimSharedMemory;
class AutoSequencerHost;
class LogFileClass;
class SimManager;

class AutoSequencer
{
public:
    // The sequencer's modes.
    enum AutoMode
    {
        kAutoReset = 1,
        kAutoTakeOff = 2,
        kAutoInitialClimb = 3,
        kAutoClimb = 4,
        kAutoCruise = 5,
        kAutoDescent = 6,
        kAutoApproach = 7,
        kAutoLanded = 8,
    };

    AutoSequencer() = default;

    AutoSequencer(const AutoSequencer&) = delete;
    AutoSequencer& operator=(const AutoSequencer&) = delete;

    void SetHost(AutoSequencerHost* host) { m_host = host; }
    void SetRecord(GenericSimSharedMemory* record) { m_record = record; }
    void SetSimManager(SimManager* simManager) { m_simManager = simManager; }
    void SetLog(LogFileClass* log) { m_log = log; }

    // Mode 1, the control commands at 0; the first running step sees a change and runs the
    // reset once.
    void Reset();
    // One model step: the mode from the FMGS flight phase, then the mode's action, which most
    // modes run once on entry and the two climb modes every step.
    void Run();

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    const AutoSequenceControls& GetControls() const { return m_controls; }

private:
    void AutoReset();
    void AircraftAtTakeoff();
    void AutoInitialClimb();
    void AutoClimb();
    void AutoCruise();
    void AutoDescent();
    void AutoApproach();
    void AutoLanded();
    void RetractGear();
    bool IsAirborne() const;

    // The control holds on the record.
    void HoldPitch(double targetPitch);
    void HoldBank(double targetBank);
    void CentreControls();
    void SetThrottleCommand(double percent);

    AutoSequencerHost* m_host = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    SimManager* m_simManager = nullptr;
    LogFileClass* m_log = nullptr;

    int m_mode = kAutoReset;
    KW_Remember m_modeMemory;
    AutoSequenceControls m_controls;
};
