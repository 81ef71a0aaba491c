/*
 * Turns each real-time frame into fixed steps of simulated time and keeps the dialog's display in
 * line with the shared record. RunFrame brackets DoFrame with the host's calls, DoFrame picks the
 * number of steps from the record's rate, and StepModel runs them. Within a full step the inputs
 * come first, then the models, then the chores and texts that show what the models left in the
 * record. A step needs both host and record; the environment, executive, log, loop and tables may
 * be null.
 */
#include "app/FrameStep.h"

#include "app/CEnvironment.h"
#include "app/CSystemsExecutive.h"
#include "app/FrameStepHost.h"
#include "app/RTLoop.h"
#include "core/LogFileClass.h"
#include "core/RecordInputs.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/A330_PerformanceTables.h"
#include "platform/Process.h"

#include <cmath>

namespace {

constexpr double kTrackMinimumAirspeed = 10.0; // m/s
constexpr double kTrackTurnBank = 5.0;         // degrees
constexpr double kTrackTurnInterval = 5.0;     // s

// Seconds to the next sample in straight flight, by height and altitude (m).
double TrackInterval(double heightAboveGround, double altitude)
{
    // Height above ground is tested first, so low flight over high terrain is still sampled
    // closely: 250 m above ground at 3000 m altitude gives 5 s, 1500 m above ground there gives
    // 100 s.
    if (heightAboveGround < 300.0)
        return 5.0;
    if (altitude < 200.0)
        return 30.0;
    if (altitude < 1000.0)
        return 60.0;
    if (altitude < 5000.0)
        return 100.0;
    return 300.0;
}

} // namespace

FrameStep::FrameStep()
{
    Reset();
}

void FrameStep::Reset()
{
    m_modelTimeStep = kModelTimeStep;
    m_frameCounter = 0;
    m_simulationTime = 0.0;
    m_count6 = m_count11 = m_count21 = m_count1001 = 0;
    m_cockpitToggle = false;
    m_firstStep = true;
    m_trimSeen = false;
    m_positionHoldPending = false;
    m_releaseAfterTrim = false;
    m_nextSampleTime = 0.0;
    m_turning = false;
    m_messageTimer = 0;
    m_pilotMessageSteps = 0;
    // Remembering 6 makes the first CheckRunState see a change, and refresh the controls, when the
    // record holds any other state, such as the 2 that the first step writes.
    m_runState.SetInt(6);
    m_runState.Remember();
    m_previousRunTime = 0.0;
}

void FrameStep::RunFrame()
{
    if (!m_host)
        return;
    m_host->BeginFrame();
    DoFrame();
    m_host->EndFrame();
}

void FrameStep::DoFrame()
{
    if (!m_host || !m_record || m_host->IsShutDown())
        return;
    const double dt = m_modelTimeStep;
    // At rate 20 three steps of 1/60 s cover 1/20 s, and at 60 one step covers the frame; the
    // default's two steps cover 1/30 s, with the repaint asked for between them.
    switch (static_cast<std::int32_t>(m_record->frameControl.iterationRate)) {
    case 20:
        StepModel(dt);
        StepModel(dt);
        StepModel(dt);
        ShowWeights(1);
        m_host->Repaint();
        break;
    case 50:
    case 60:
        StepModel(dt);
        m_host->Repaint();
        ShowWeights(1);
        break;
    default:
        StepModel(dt);
        m_host->Repaint();
        StepModel(dt);
        ShowWeights(1);
        break;
    }
}

void FrameStep::StepModel(double dt)
{
    if (!m_host || !m_record)
        return;
    GenericSimSharedMemory& rec = *m_record;

    // Counted ahead of the returns below, so the counter and simulated time also advance during a
    // pause and in the first steps: step 1 only writes run state 2, steps 2 to 19 do nothing more,
    // and step 20 is the first full one.
    ++m_frameCounter;
    rec.frameControl.modelStepCounter = m_frameCounter;
    m_simulationTime += dt;

    if (m_firstStep) {
        m_nextSampleTime = 0.0;
        rec.runStatus.runState = 2;
        m_firstStep = false;
        return;
    }
    // The first steps only count and keep time.
    if (m_frameCounter < kFirstFullStep)
        return;
    if (m_host->IsPaused()) {
        m_host->ShowStatusTexts();
        return;
    }

    m_host->ReadKeyboardControls();
    if (m_host->IsKeyboardInUse())
        m_host->ReadKeyboardMcdu();
    m_host->ReadJoystick();
    m_host->RunAutoSequence();

    // The cockpit panels are updated every other step.
    m_cockpitToggle = !m_cockpitToggle;
    if (m_cockpitToggle)
        m_host->UpdateCockpit();

    if (m_environment)
        m_environment->Step(dt);
    if (m_executive)
        m_executive->Step(dt);

    if (rec.autoflight.generalFlightPhase != 1)
        rec.requests.groundPowerAvailable = 0;

    m_host->StepRunStateManager();

    const std::int32_t trimState = rec.aircraftState.trimState;
    if (++m_count6 > 5)
        m_count6 = 0;
    // The count returns to 0 on the eleventh step, so the track sample (at 5) and the run-state
    // check fall on different steps, each recurring after 11 steps, or 11/60 s = 0.18 s.
    if (++m_count11 > 10) {
        CheckRunState();
        m_count11 = 0;
    } else if (m_count11 == 5) {
        RecordTrack();
    }
    if (++m_count21 > 20) {
        ClearWheelState();
        m_count21 = 0;
    }
    if (++m_count1001 > 1000) {
        LogPerformanceCheck();
        if (trimState == 1)
            m_host->ClearRepositionFlag();
        m_count1001 = 0;
    }

    m_host->ShowStatusTexts();

    // After a reposition's trim the position is held until the next Pause press.
    const std::int32_t trimNow = rec.aircraftState.trimState;
    // State 2 followed by 1 marks the end of a trim; state 1 without an earlier 2 does nothing.
    // Clearing m_trimSeen below makes the block run once per trim.
    if (trimNow == 2)
        m_trimSeen = true;
    if (m_trimSeen && trimNow == 1) {
        m_positionHoldPending = true;
        m_trimSeen = false;
        m_host->SetControlText(kPauseButton, "RUN");
        // The trim handed the aircraft back with its levers where it trimmed the thrust: the
        // throttle lever shows them, with Override ticked too, so that the lever drawn and the
        // levers flown are one until the pilot moves it again.
        if (m_host->IsThrottleOverride()) {
            ShowThrottleLever();
            m_host->UpdateControls();
        }
    }
    // A Pause pressed during the trim releases the position once it has ended.
    if (m_releaseAfterTrim && !IsTrimming()) {
        // Reached in the very step the trim ends, because the block above has already cleared
        // m_trimSeen. The flag drops first, so one request gives one release.
        m_releaseAfterTrim = false;
        m_host->ReleasePositionHold();
    }

    ShowModelMessage();

    if (!m_host->IsThrottleOverride())
        ShowThrottleLever();
    if (m_host->IsJoystickInUse())
        ShowCommandLamp();

    if (m_frameCounter == kPowerActionStep)
        m_host->ApplyGroundPower();
}

void FrameStep::ShowThrottleLever()
{
    // Expects a non-null record, which StepModel has tested. The lever is truncated and the scale
    // reversed: 62.7 becomes 62 and puts the slider at 38.
    const double throttle = LimitInput(m_record->pilotInputs.throttleLever1, PilotInputArea::kThrottleRange);
    m_host->SetThrottleSlider(100 - TruncateToInt(throttle));
}

bool FrameStep::IsTrimming() const
{
    if (!m_record)
        return false;
    return m_record->requests.repositionPending != 0 || m_trimSeen;
}

void FrameStep::CheckRunState()
{
    // Programs started from here (the banner, the viewer) are collected once they end.
    CollectFinishedProcesses();
    if (!m_record || !m_host)
        return;
    m_runState.SetInt(static_cast<std::int32_t>(m_record->runStatus.runState));
    if (m_runState.ChangedAndRemember())
        m_host->UpdateControls();
}

void FrameStep::ResetTrack()
{
    m_trackIndex.SetCapacity(kTrackCapacity);
    m_trackIndex.Reset();
    m_turning = false;
}

void FrameStep::ClearTrack()
{
    m_trackIndex.Reset();
    m_turning = false;
}

// Expects a non-null record, which RecordTrack has tested. A slot outside the 1000 entries drops
// the sample instead of writing past the array.
void FrameStep::TakeTrackSample()
{
    const int slot = m_trackIndex.Next();
    if (slot < 0 || slot >= kTrackCapacity)
        return;
    m_track[slot].longitude = m_record->aircraftState.longitudeDegrees;
    m_track[slot].latitude = m_record->aircraftState.latitudeDegrees;
}

void FrameStep::RecordTrack()
{
    if (!m_record)
        return;
    const AircraftStateArea& state = m_record->aircraftState;
    const double airspeed = state.trueAirspeed;
    if (airspeed < kTrackMinimumAirspeed)
        return;

    // In a turn a sample every 5 s, so that the turn shows on the map.
    const double bankValue = state.bankDegrees;
    const double bank = std::fabs(bankValue);
    if (bank > kTrackTurnBank) {
        if (!m_turning) {
            // The next straight-flight sample may be up to 300 s away, so entering a turn replaces
            // it with one due in 5 s.
            m_nextSampleTime = m_simulationTime + kTrackTurnInterval;
            m_turning = true;
        }
        if (m_simulationTime > m_nextSampleTime) {
            TakeTrackSample();
            // Added to the due time, not to the current time, so the wait for a check to come
            // round does not build up: a turn first seen at 100.0 s has a sample due at 105.0,
            // taken at the check at 105.13, and the next due at 110.0.
            m_nextSampleTime += kTrackTurnInterval;
        }
    } else {
        m_turning = false;
    }

    // A turn that ends leaves its due time standing, so the first straight sample comes when the
    // next turn sample would have; only then do the longer intervals apply.
    if (!m_turning && m_simulationTime > m_nextSampleTime) {
        TakeTrackSample();
        m_nextSampleTime += TrackInterval(state.heightAboveTerrain, state.altitude);
    }
}

void FrameStep::ClearWheelState()
{
    if (!m_host)
        return;
    const int state = m_host->GetMouseState();
    // A wheel notch the panels have not read yet waits for the next clearing.
    if ((state == 3 || state == 4) && m_host->IsWheelStateSeen())
        m_host->SetMouseState(0);
}

void FrameStep::ShowModelMessage()
{
    // The timer stops below 0 once the lamp is off.
    if (m_messageTimer > -1)
        --m_messageTimer;
    // A message the pilot caused stays readable for its steps; a model message posted meanwhile waits.
    const bool pilotMessageHeld = m_pilotMessageSteps > 0;
    if (pilotMessageHeld)
        --m_pilotMessageSteps;
    // While the pilot's text is held the input is false and newMessage stays set, so the waiting
    // message becomes a rising edge in the first step after the hold.
    m_newMessage.SetBool(m_messages.newMessage != 0 && !pilotMessageHeld);
    if (m_newMessage.IsRisingEdge(true)) {
        // Set after this step's decrement, so the timer reaches 0, and the lamp goes out, 100
        // calls later; the text itself stays in place.
        m_messageTimer = kMessageSteps;
        char text[ModelMessageArea::kTextSize];
        CopyTextN(text, m_messages.text, ModelMessageArea::kTextSize - 1);
        m_host->SetControlText(kMessageText, text);
        // Remembered cleared: a message posted again at the next step is new, even when a model
        // posts at every step.
        m_messages.newMessage = 0;
        m_newMessage.SetBool(false);
        m_newMessage.Remember();
        m_host->ShowBitmap(kMessageLamp, kMessageLitBitmap);
        m_host->UpdateControls();
    }
    // True for one call only, as the next decrement takes the timer to -1, where it stays until a
    // new message.
    if (m_messageTimer == 0)
        m_host->ShowBitmap(kMessageLamp, kLampOffBitmap);
}

void FrameStep::ShowCommandLamp()
{
    if (!m_record || !m_host)
        return;
    const double pitch = m_record->pilotInputs.pitchInput;
    const double roll = m_record->pilotInputs.rollInput;
    // Inputs up to 0.1 either way count as centred, so a small stick offset does not light the
    // lamp.
    const bool commanded = std::fabs(pitch) > 0.1 || std::fabs(roll) > 0.1;
    m_commanded.SetBool(commanded);
    if (m_commanded.ChangedAndRemember())
        m_host->ShowBitmap(kCommandLamp, commanded ? kCommandLitBitmap : kLampOffBitmap);
    m_host->UpdateControls();
}

void FrameStep::ShowWeights(int)
{
    if (!m_host)
        return;
    if (m_loop) {
        RTLoopStatistics statistics;
        m_loop->GetStatistics(statistics);
        m_previousRunTime = statistics.totalRunTime;
    }
    double zeroFuel = 0.0, gross = 0.0, fuel = 0.0, centre = 0.0;
    if (m_executive) {
        zeroFuel = m_executive->GetZeroFuelWeight();
        gross = m_executive->GetGrossWeight();
        fuel = m_executive->GetFuelOnBoard();
        centre = m_executive->GetCentreOfGravity();
    }
    ShowWeightValues(zeroFuel, gross, fuel, centre);
}

void FrameStep::ShowWeightValues(double zeroFuel, double gross, double fuel, double centre)
{
    if (!m_host)
        return;
    char text[32];
    BoundedFormat(text, sizeof(text), "ZFW :%5d", TruncateToInt(zeroFuel / 1000.0));
    m_host->SetControlText(kZeroFuelWeightText, text);
    BoundedFormat(text, sizeof(text), "GW  :%5d", TruncateToInt(gross / 1000.0));
    m_host->SetControlText(kGrossWeightText, text);
    BoundedFormat(text, sizeof(text), "FOB :%5d", TruncateToInt(fuel / 1000.0));
    m_host->SetControlText(kFuelOnBoardText, text);
    BoundedFormat(text, sizeof(text), "CG :%5d", TruncateToInt(centre));
    m_host->SetControlText(kCentreOfGravityText, text);
    // Compares the full kilograms while the texts cut to whole tonnes: 235400 kg shows 235 with
    // the warning, exactly 235000 kg shows 235 without it. The space wipes an earlier warning.
    m_host->SetControlText(kMaxTakeOffWeightText, gross > kMaxTakeOffWeight ? "ABOVE MTOW" : " ");
    m_host->UpdateControls();
}

void FrameStep::LogPerformanceCheck()
{
    if (!m_log || !LogFileClass::IsOpen() || !m_record)
        return;
    const AircraftStateArea& state = m_record->aircraftState;
    const double down = state.verticalVelocityDown;
    const double altitudeM = state.altitude;
    const double airspeedMs = state.trueAirspeed;
    const double grossKg = m_executive ? m_executive->GetGrossWeight() : 0.0;

    // The velocity is positive downwards, so its sign is turned to make a climb positive: -5 m/s
    // becomes about +984 ft/min.
    const double rate = -down * Units::kFeetPerMetreLegacy * 60.0;
    const double altitudeFt = altitudeM * Units::kFeetPerMetreLegacy;
    const double airspeedKt = airspeedMs * Units::kKnotsPerMpsLegacy;
    const double massT = grossKg / 1000.0;

    A330_PerformanceTables::Query query;
    query.altitude = altitudeM;
    query.trueAirspeed = airspeedMs;
    query.mass = grossKg;
    query.factor = 1.0;

    // The @@@ line holds the flown rate, the ^^^ line the table's with the difference last. A rate
    // of exactly 0 takes the descent branch.
    if (rate > 0.0) {
        m_log->WriteFormatted("@@@ TAS % 6.1f Mass % 5.1f Alt % 7.1f ROC % 8.1f", airspeedKt, massT,
                              altitudeFt, rate);
        if (m_performance) {
            const double predicted = m_performance->LookUpClimb(query) * Units::kFeetPerMetreLegacy * 60.0;
            m_log->WriteFormatted("^^^ TAS % 6.1f Mass % 5.1f Alt % 7.1f ROC % 8.1f % 4.1f", airspeedKt,
                                  massT, altitudeFt, predicted, predicted - rate);
        }
    } else {
        m_log->WriteFormatted("@@@ TAS % 6.1f Mass % 5.1f Alt % 7.1f ROD % 8.1f", airspeedKt, massT,
                              altitudeFt, rate);
        if (m_performance) {
            const double predicted = m_performance->LookUpDescent(query) * Units::kFeetPerMetreLegacy * 60.0;
            // The flown rate is zero or negative here, so adding it takes off its size: 1500
            // predicted and -1400 flown give 100.
            m_log->WriteFormatted("^^^ TAS % 6.1f Mass % 5.1f Alt % 7.1f ROD % 8.1f % 4.1f", airspeedKt,
                                  massT, altitudeFt, predicted, predicted + rate);
        }
    }
}
