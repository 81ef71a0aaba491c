#include "app/RTLoop.h"

#include "app/RTLoopMessagePump.h"
#include "core/RevisionRegistry.h"
#include "platform/Clock.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0014 ZZ-APP-003 RTLoop.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0014 ZZ-APP-003 RTLoop.h $Revision: 1.1 $";

constexpr int kWarmUpFrames = 60;
constexpr int kBlockFrames = 16;
constexpr int kFirstHoldOff = 16;
constexpr int kOverrunHoldOff = 120;
constexpr double kOverrunFactor = 1.02;

} // namespace

void RTLoop::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "RTLoop Class ", {kSourceRevision, kHeaderRevision});
}

RTLoop::RTLoop(int rate) : m_rate(rate)
{
    RegisterVersion();
    Reset();
}

RTLoop::~RTLoop()
{
    m_state = kStopped;
}

void RTLoop::Reset()
{
    m_published = RTLoopStatistics{};
    m_nextDeadline = m_lastFrameStart = m_frameStart = 0;
    m_sleepLateness = kInitialSleepLatenessNanoseconds;
    m_lastInterval = 0.0;
    m_ticksPerFrame = 0;
    m_secondsPerTick = 0.0;
    m_totalRunTime = m_lastCallback = m_maxBusy = m_maxCallback = m_meanCallback = 0.0;
    m_callbackSum = m_lastBusy = m_busySum = m_meanBusy = m_period = 0.0;
    m_busyFrames = 0;
    m_framesRun = 0;
    m_intervalOverruns = m_callbackOverruns = 0;
    m_inRun = false;
    m_blockIndex = 0;
    m_state = kStopped;
    m_warmUp = kWarmUpFrames;
    Publish();
    InitialiseTiming();
}

void RTLoop::InitialiseTiming()
{
    if (m_rate < 1 || m_rate > 1000)
        m_rate = 1;
    Clock& clock = GetClock();
    if (clock.HasHighResolutionCounter()) {
        m_hasCounter = true;
        m_frequency = kCounterFrequency;
        m_ticksPerFrame = m_frequency / m_rate;
        m_nextDeadline = clock.NowNs();
        m_secondsPerTick = 1.0 / static_cast<double>(m_frequency);
    } else {
        m_hasCounter = false;
        m_frequency = 1000;
        m_nextDeadline = clock.NowMs();
        m_secondsPerTick = 0.001;
        m_ticksPerFrame = kMillisecondTicksPerFrame;
    }
    m_lastFrameStart = m_nextDeadline;
    m_period = static_cast<double>(m_ticksPerFrame) * m_secondsPerTick;
}

bool RTLoop::Start()
{
    if (m_state == kStopped)
        m_state = kRunning;
    return true;
}

bool RTLoop::Stop()
{
    if (IsRunning()) {
        m_state = kStopped;
        m_inRun = false;
    }
    return true;
}

bool RTLoop::ToggleHold()
{
    if (m_state == kRunning) {
        m_state = kRunningStatisticsHeld;
        return true;
    }
    if (m_state == kRunningStatisticsHeld)
        m_state = kRunning;
    return false;
}

int RTLoop::OnFrame(int, int)
{
    return -1;
}

bool RTLoop::ResetStatistics()
{
    m_callbackOverruns = 0;
    m_published.callbackOverruns = 0;
    m_maxBusy = m_maxCallback = 0.0;
    m_warmUp = kWarmUpFrames;
    return true;
}

void RTLoop::SetRate(int rate)
{
    if (m_hasCounter && rate >= 1) {
        m_rate = rate;
        m_ticksPerFrame = m_frequency / rate;
    }
}

void RTLoop::GetTimingInfo(RTLoopTimingInfo& out) const
{
    out.period = m_period;
    out.hasCounter = m_hasCounter ? 1 : 0;
}

std::int64_t RTLoop::ReadClock() const
{
    Clock& clock = GetClock();
    return m_hasCounter ? clock.NowNs() : clock.NowMs();
}

int RTLoop::Run()
{
    if (!IsRunning())
        return m_framesRun;
    BeginRun();
    while (IsRunning())
        Pass();
    m_inRun = false;
    return m_framesRun;
}

int RTLoop::RunFrames(int frames)
{
    if (!IsRunning()) {
        m_inRun = false;
        return 0;
    }
    if (!m_inRun)
        BeginRun();
    int ran = 0;
    while (ran < frames && IsRunning()) {
        if (Pass())
            ++ran;
    }
    if (!IsRunning())
        m_inRun = false;
    return ran;
}

void RTLoop::BeginRun()
{
    m_threshold = static_cast<double>(m_ticksPerFrame) * m_secondsPerTick * kOverrunFactor;
    m_holdOff = kFirstHoldOff;
    m_blockIndex = 0;
    // The first frame is due at once.
    m_nextDeadline = m_lastFrameStart = ReadClock();
    m_totalRunTime = 0.0;
    m_inRun = true;
}

void RTLoop::WaitUntilDeadline(std::int64_t now)
{
    // A frame starts once the clock is later than the deadline.
    const std::int64_t nanosecondsPerTick = m_hasCounter ? 1 : 1000000;
    const std::int64_t remaining = (m_nextDeadline - now + 1) * nanosecondsPerTick;
    // Up to about a millisecond before the deadline the wait may end at a
    // message.
    if (remaining >= 2 * kClockSleepNanoseconds && m_pump) {
        m_pump->WaitForMessage(remaining - kClockSleepNanoseconds);
        return;
    }
    // Then it sleeps on the clock up to a margin for the sleep's late end and
    // spins the rest (the next pass reads the clock again): a sleep that ends
    // late never delays the frame, so its lateness is not carried into the
    // deadlines that follow the frame start.
    const std::int64_t margin = SpinMargin();
    if (remaining <= margin) {
        // A clock that stands still between two passes (a test's) is slept on.
        if (now == m_lastSpinReading)
            GetClock().SleepNs(remaining);
        m_lastSpinReading = now;
        return;
    }
    Clock& clock = GetClock();
    const std::int64_t asked = remaining - margin;
    const std::int64_t before = clock.NowNs();
    clock.SleepNs(asked);
    NoteSleepLateness(clock.NowNs() - before - asked);
}

std::int64_t RTLoop::SpinMargin() const
{
    const std::int64_t margin = m_sleepLateness + kSpinHeadroomNanoseconds;
    if (margin < kMinSpinNanoseconds)
        return kMinSpinNanoseconds;
    return margin > kClockSleepNanoseconds ? kClockSleepNanoseconds : margin;
}

void RTLoop::NoteSleepLateness(std::int64_t late)
{
    // Follows a later end by a quarter a sleep and an earlier one by 1/16, so
    // that the margin covers the usual late ends; a rare long one (the thread
    // preempted, which a spin would not have kept off either) does not hold
    // the spin at a millisecond.
    if (late < 0)
        late = 0;
    if (late > kClockSleepNanoseconds)
        late = kClockSleepNanoseconds;
    if (late > m_sleepLateness)
        m_sleepLateness += (late - m_sleepLateness) / 4;
    else
        m_sleepLateness -= (m_sleepLateness - late) / 16;
}

bool RTLoop::Pass()
{
    // Messages always go before frames.
    if (m_pump && m_pump->DispatchPendingMessage())
        return false;
    if (!IsRunning())
        return false;

    const std::int64_t frameStart = ReadClock();
    if (frameStart <= m_nextDeadline) {
        WaitUntilDeadline(frameStart);
        return false;
    }
    m_frameStart = frameStart;
    const double interval = static_cast<double>(frameStart - m_lastFrameStart) * m_secondsPerTick;
    m_lastInterval = interval;
    m_lastFrameStart = frameStart;

    // At most one interval overrun in any 121 frames, none in the first 17.
    if (interval > m_threshold && m_holdOff < 0) {
        ++m_intervalOverruns;
        m_holdOff = kOverrunHoldOff;
    }
    --m_holdOff;

    const std::int64_t before = ReadClock();
    OnFrame(m_blockIndex, m_state);
    const std::int64_t after = ReadClock();
    m_lastCallback = static_cast<double>(after - before) * m_secondsPerTick;
    if (m_lastCallback > m_maxCallback)
        m_maxCallback = m_lastCallback;
    if (m_lastCallback > m_threshold)
        ++m_callbackOverruns;

    if (m_hasCounter) {
        m_lastBusy = static_cast<double>(ReadClock() - frameStart) * m_secondsPerTick;
        if (m_lastBusy > m_maxBusy)
            m_maxBusy = m_lastBusy;
    }

    ++m_busyFrames;
    m_callbackSum += m_lastCallback;
    m_busySum += m_lastBusy;

    // The deadline follows the actual frame start: a late frame is not made up.
    m_nextDeadline = frameStart + m_ticksPerFrame;

    m_totalRunTime += interval;
    ++m_framesRun;
    if (++m_blockIndex >= kBlockFrames) {
        m_meanCallback = m_callbackSum / kBlockFrames;
        m_meanBusy = m_busySum / kBlockFrames;
        m_blockIndex = 0;
        m_callbackSum = 0.0;
        m_busySum = 0.0;
    }
    Publish();

    if (m_warmUp > 0 && --m_warmUp > 0) {
        m_maxBusy = 0.0;
        m_maxCallback = 0.0;
    }
    return true;
}

void RTLoop::Publish()
{
    RTLoopStatistics& p = m_published;
    p.reserved = 0;
    p.totalRunTime = m_totalRunTime;
    p.lastBusy = m_lastBusy;
    p.meanBusy = m_meanBusy;
    p.maxBusy = m_maxBusy;
    p.lastInterval = m_lastInterval;
    if (m_state == kRunningStatisticsHeld) {
        p.lastCallback = p.meanCallback = p.maxCallback = 0.0;
    } else {
        p.lastCallback = m_lastCallback;
        p.meanCallback = m_meanCallback;
        p.maxCallback = m_maxCallback;
    }
    if (m_blockIndex >= 0 && m_blockIndex < RTLoopStatistics::kHistorySize)
        p.callbackHistory[m_blockIndex] = m_lastCallback;
    p.framesRun = m_framesRun;
    p.callbackOverruns = m_callbackOverruns;
    p.intervalOverruns = m_intervalOverruns;
}
