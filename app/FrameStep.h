#pragma once
// The main dialog's frame and model step. Each frame of the real-time loop
// runs one, two or three model steps of 1/60 s by the record's frame rate,
// asks for a repaint and refreshes the weight texts. A model step advances the
// step counter and simulated time, reads the inputs, drives the automatic
// sequencer, the cockpit panels, the environment and the systems executive,
// and runs the dialog's periodic chores on fixed step counts: the run-state
// check and the track sample every 11 steps, the wheel-state clearing every
// 21, the performance log every 1001, the Power action at step 40.
//
// The dialog owns this object and implements FrameStepHost for the parts of
// it that the step calls. The real-time loop runs RunFrame: the frame's steps
// between the host's BeginFrame and EndFrame, so that the steps hand nothing
// to the toolkit themselves. Calling DoFrame or StepModel directly steps the
// simulation without real time passing.
#include "app/ModelMessageArea.h"
#include "app/TrackRingIndex.h"
#include "app/TrackSample.h"
#include "core/KW_Remember.h"

#include <cstdint>

struct GenericSimSharedMemory;
class A330_PerformanceTables;
class CEnvironment;
class CSystemsExecutive;
class FrameStepHost;
class LogFileClass;
class RTLoop;

class FrameStep
{
public:
    static constexpr double kModelTimeStep = 1.0 / 60.0;
    static constexpr int kTrackCapacity = 1000;
    static constexpr std::uint32_t kFirstFullStep = 20;
    static constexpr std::uint32_t kPowerActionStep = 40;
    static constexpr int kMessageSteps = 100;
    static constexpr double kMaxTakeOffWeight = 235000.0; // kg

    // Controls of the main dialog.
    static constexpr int kPauseButton = 1001;
    static constexpr int kZeroFuelWeightText = 1030;
    static constexpr int kFuelOnBoardText = 1031;
    static constexpr int kGrossWeightText = 1032;
    static constexpr int kMessageText = 1033;
    static constexpr int kMessageLamp = 1034;
    static constexpr int kCentreOfGravityText = 1035;
    static constexpr int kMaxTakeOffWeightText = 1036;
    static constexpr int kCommandLamp = 1048;
    // Resource bitmaps of the lamps.
    static constexpr int kMessageLitBitmap = 131;
    static constexpr int kCommandLitBitmap = 130;
    static constexpr int kLampOffBitmap = 146;

    FrameStep();

    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    // Start-up state: first-step flag on, counters and simulation time 0,
    // flags off, the remembered run-state word 6.
    void Reset();

    void SetHost(FrameStepHost* host) { m_host = host; }
    void SetRecord(GenericSimSharedMemory* record) { m_record = record; }
    void SetEnvironment(CEnvironment* environment) { m_environment = environment; }
    void SetSystemsExecutive(CSystemsExecutive* executive) { m_executive = executive; }
    void SetLoop(const RTLoop* loop) { m_loop = loop; }
    void SetLog(LogFileClass* log) { m_log = log; }
    void SetPerformanceTables(const A330_PerformanceTables* tables) { m_performance = tables; }

    // The frame callback of the real-time loop: DoFrame between the host's BeginFrame and EndFrame.
    void RunFrame();
    // The frame's model steps; nothing once the dialog is shutting down.
    void DoFrame();
    void StepModel(double dt);
    void ShowWeights(int divisor);
    // The weight texts from the values (kg; the centre of gravity as the computer gives it).
    void ShowWeightValues(double zeroFuel, double gross, double fuel, double centre);

    void RecordTrack();
    // Empties the track with the ring's capacity set: at start-up.
    void ResetTrack();
    // Empties the track: after a reposition.
    void ClearTrack();

    void ShowModelMessage();
    void ShowCommandLamp();
    void ClearWheelState();
    void LogPerformanceCheck();
    void CheckRunState();

    std::uint32_t GetFrameCounter() const { return m_frameCounter; }
    double GetSimulationTime() const { return m_simulationTime; }
    void SetSimulationTime(double seconds) { m_simulationTime = seconds; }
    double GetModelTimeStep() const { return m_modelTimeStep; }
    bool IsFirstStepPending() const { return m_firstStep; }

    bool IsPositionHoldPending() const { return m_positionHoldPending; }
    void SetPositionHoldPending(bool pending) { m_positionHoldPending = pending; }
    // A reposition's trim is under way: the request waits for the flight model, or the trim has
    // begun and is not yet back to flying.
    bool IsTrimming() const;
    // The position hold is released as soon as the trim under way has ended.
    void SetReleaseAfterTrim(bool release) { m_releaseAfterTrim = release; }
    bool IsReleaseAfterTrim() const { return m_releaseAfterTrim; }

    // The area handed to the models that write messages.
    ModelMessageArea& GetModelMessageArea() { return m_messages; }
    int GetMessageTimer() const { return m_messageTimer; }
    void SetMessageTimer(int steps) { m_messageTimer = steps; }
    // The message line shows a text the pilot caused: no model message replaces it for the
    // next kMessageSteps running steps.
    void HoldPilotMessage() { m_pilotMessageSteps = kMessageSteps; }
    int GetPilotMessageSteps() const { return m_pilotMessageSteps; }

    const TrackRingIndex& GetTrackIndex() const { return m_trackIndex; }
    const TrackSample* GetTrack() const { return m_track; }
    double GetNextTrackSampleTime() const { return m_nextSampleTime; }
    double GetPreviousRunTime() const { return m_previousRunTime; }

private:
    void TakeTrackSample();
    // The throttle slider at 100 minus the first lever.
    void ShowThrottleLever();

    FrameStepHost* m_host = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    CEnvironment* m_environment = nullptr;
    CSystemsExecutive* m_executive = nullptr;
    const RTLoop* m_loop = nullptr;
    LogFileClass* m_log = nullptr;
    const A330_PerformanceTables* m_performance = nullptr;

    double m_modelTimeStep = kModelTimeStep;
    std::uint32_t m_frameCounter = 0;
    double m_simulationTime = 0.0;
    int m_count6 = 0;
    int m_count11 = 0;
    int m_count21 = 0;
    int m_count1001 = 0;
    bool m_cockpitToggle = false;
    bool m_firstStep = true;
    bool m_trimSeen = false;
    bool m_positionHoldPending = false;
    bool m_releaseAfterTrim = false;

    TrackRingIndex m_trackIndex;
    TrackSample m_track[kTrackCapacity];
    double m_nextSampleTime = 0.0;
    bool m_turning = false;

    ModelMessageArea m_messages;
    KW_Remember m_newMessage;
    int m_messageTimer = 0;
    int m_pilotMessageSteps = 0;
    KW_Remember m_commanded;
    KW_Remember m_runState;

    double m_previousRunTime = 0.0;
};
