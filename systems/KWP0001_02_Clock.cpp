/*
 * Puts the simulated time on the data bus and runs a chronometer whose digits go to the record as
 * text. With power, Update sends the time, advances the chronometer and then writes the display,
 * so the digits show the current step. Without power it marks the bus data invalid, clears the
 * count and blanks the digits. A missing or frozen record stops Update before the button and text
 * pointers are used.
 */
#include "systems/KWP0001_02_Clock.h"

#include "core/BusSignals.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

constexpr int kUtcTextSize = 7;
constexpr int kChronoTextSize = 5;
constexpr int kChronometerButton = 3; // byte of each clock button group

} // namespace

KWP0001_02_Clock::KWP0001_02_Clock(GenericSimSharedMemory* record)
    : m_record(record), m_bus(3, record ? &record->buses[2] : nullptr), m_message(record, kMessageSlot)
{
    m_constructing = true;
    m_load.SetUp(record, kLoad);
    m_message.Report("KWP0001_02_Clock::KWP0001_02_Clock", "Instansaited Clock Model KW-P-0001-02-7100");
    SetUpArincBus();
    OutputOnBus();
    m_state = Ready;
    ClearChronometer();
    // The A330 layout of the clock fields.
    if (record) {
        m_utcText = record->mcduFms.clockUtcText;
        m_chronoText = record->mcduFms.clockChronoText;
        m_leftButtons = record->panels.clockButtons[0];
        m_rightButtons = record->panels.clockButtons[1];
    }
    m_constructing = false;
}

void KWP0001_02_Clock::SetUpArincBus()
{
    if (m_record && !m_bus.SetSource(bussignal::kClockTime, 0, kLri))
        m_message.Report("KWP0001_02_Clock::SetUpArincBus", m_bus.GetErrorText());
}

void KWP0001_02_Clock::OutputOnBus()
{
    if (!m_record)
        return;
    const std::int32_t seconds = m_record->simulatedTime.utc;
    // A failed write is reported only during construction, which keeps a lasting fault from
    // repeating the message at each step.
    if (!m_bus.PutValue(bussignal::kClockTime, &seconds, KWP0001_02_ArincBus::kTypeInteger, kLri, 0) &&
        m_constructing)
        m_message.Report("KWP0001_02_Clock::OutputOnBus", m_bus.GetErrorText());
    m_bus.SetSignalValid(bussignal::kClockTime, 0, kLri, 1);
    m_bus.SetLriStatus(1, kLri);
}

void KWP0001_02_Clock::Update(double dt)
{
    if (!m_record || m_record->requests.frozen)
        return;
    if (m_load.UpdatePower()) {
        OutputOnBus();
        RunChronometer(dt);
        ShowDisplay(true);
    } else {
        m_bus.SetSignalValid(bussignal::kClockTime, 0, kLri, 0);
        m_bus.SetLriStatus(0, kLri);
        // Clears the count but not the state: a chronometer that was running counts on from zero
        // when power returns.
        ClearChronometer();
        ShowDisplay(false);
    }
}

// Each state proposes its successor in next, and a press accepts it: Ready, Running, Stopped,
// Reset. Time is added before the press takes effect, so the step that stops the count is still
// included.
void KWP0001_02_Clock::RunChronometer(double dt)
{
    m_button.SetBool(m_leftButtons[kChronometerButton] != 0 || m_rightButtons[kChronometerButton] != 0);
    const bool pressed = m_button.RisingEdge();

    std::int32_t next = m_state;
    switch (m_state) {
    case Running:
        m_total += dt;
        // Past its range the chronometer starts again from zero and keeps running.
        if (m_total > kChronometerLimit)
            ClearChronometer();
        m_seconds += dt;
        if (m_seconds > 60.0) {
            ++m_minutes;
            m_seconds = 0.0;
        }
        m_wholeSeconds = static_cast<std::int32_t>(m_seconds);
        next = Stopped;
        break;
    case Stopped:
        next = Reset;
        break;
    case Reset:
        ClearChronometer();
        // Reset lasts one step and moves to Ready without a press; a press during that step also
        // ends in Ready and does not start the count.
        m_state = Ready;
        next = Ready;
        break;
    default:
        next = Running;
        break;
    }
    if (pressed)
        m_state = next;
}

void KWP0001_02_Clock::ClearChronometer()
{
    m_total = 0.0;
    m_wholeSeconds = 0;
    m_minutes = 0;
    m_seconds = 0.0;
}

// The sizes include the terminator, so blanks, test digits and time fill the same width. A count
// of 3 min 7.9 s shows 0307, as the seconds are cut, not rounded.
void KWP0001_02_Clock::ShowDisplay(bool powered)
{
    if (!m_utcText || !m_chronoText)
        return;
    if (!powered) {
        BoundedFormat(m_utcText, kUtcTextSize, "      ");
        BoundedFormat(m_chronoText, kChronoTextSize, "    ");
    } else if (m_record->annunciatorLightTest != 0) {
        BoundedFormat(m_utcText, kUtcTextSize, "888888");
        BoundedFormat(m_chronoText, kChronoTextSize, "8888");
    } else {
        // The UTC digits come from the SD output block, whereas OutputOnBus sends simulatedTime.
        const SdOutputBlock& sd = m_record->displayOutputs.sd;
        BoundedFormat(m_utcText, kUtcTextSize, "%02d%02d%02d", sd.permanent.utcHours, sd.permanent.utcMinutes,
                      sd.permanent.utcSeconds);
        BoundedFormat(m_chronoText, kChronoTextSize, "%02d%02d", m_minutes, m_wholeSeconds);
    }
}
