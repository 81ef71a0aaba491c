/*
 * Turns exhaust temperatures, malfunctions and panel buttons into fire flags and lamps in the
 * shared record. Step clears the engine and APU lamps first and each later stage lights its own,
 * so the order of calls decides what is seen. Real fires and fire tests share the same flags;
 * m_realFire remembers which are real, so that the end of a test does not put them out. The
 * constructor keeps pointers into the record, which must therefore outlive the object.
 */
#include "systems/FireSystem.h"

#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

namespace {

// Engine fire lamps: squib lamps, agent-discharged lamps and fire handle of each engine.
constexpr int kSquibLamps[2][2] = {{0, 2}, {4, 6}};
constexpr int kDischargedLamps[2][2] = {{1, 3}, {5, 7}};
// Engine 2's handle lamp is 10, not 9, which is why SetEngineLamps sets 0 to 8 and then this one
// separately.
constexpr int kHandleLamp[2] = {8, 10};
constexpr int kFireHandle[2] = {4, 5}; // engine fire panel bytes
constexpr int kEngineTestButton = 6;
constexpr int kApuTestButton = 0; // APU fire panel bytes
constexpr int kApuAgentButton = 1;
// APU fire lamps: 2 test only, 3 agent, 4 fire.
constexpr int kApuAgentLamp = 3;
constexpr int kApuFireLamp = 4;
// Cargo smoke panel bytes and lamps.
constexpr int kForwardDischargeButton = 0;
constexpr int kAftDischargeButton = 1;
constexpr int kSmokeTestButton = 3;
constexpr int kCargoLampCount = 6;
constexpr int kFireTestLamps[] = {0, 2, 3, 5, 7};

constexpr double kDetectedAbove = 5.0;
constexpr double kClearedBelow = -1.0;
constexpr double kDetectionMin = -1.5;
constexpr double kDetectionMax = 5.5;

} // namespace

FireSystem::FireSystem(GenericSimSharedMemory* record) : m_record(record)
{
    // These pointers must be set before Initialise, which clears the lamps through them. Without a
    // record, Initialise resets just the internal state and Step does nothing.
    if (record) {
        m_apuLamps = record->mcduFms.apuFireLamps;
        m_engineLamps = record->mcduFms.engineFireLamps;
        m_apuPanel = record->panels.apuFirePanel;
        m_enginePanel = record->panels.engineFirePanel;
        m_cargoPanel = record->panels.cargoSmokePanel;
        m_cargoLamps = record->mcduFms.cargoSmokeLamps;
        m_testLamps = record->mcduFms.fireTestLamps;
    }
    Initialise();
}

void FireSystem::Initialise()
{
    // The agent timers and discharged flags are reset here and nowhere else in the fire logic, so
    // a used bottle stays used until the next Initialise.
    std::fill(std::begin(m_agentPressTimer), std::end(m_agentPressTimer), 0.0);
    m_apuAgentPressTimer = 0.0;
    std::fill(std::begin(m_agentDischarged), std::end(m_agentDischarged), false);
    m_apuAgentDischarged = false;
    std::fill(std::begin(m_burnTimer), std::end(m_burnTimer), 0.0);
    m_engineTestActive = false;
    m_apuTestActive = false;
    m_engineTestTimer = 0.0;
    m_apuTestTimer = 0.0;
    for (Detection& d : m_detection)
        d = Detection{};
    std::fill(std::begin(m_realFire), std::end(m_realFire), false);

    m_forwardDischarge = false;
    m_aftDischarge = false;
    m_bottle1Timer = 0.0;
    m_forwardUsed = false;
    m_aftUsed = false;
    m_bottle2Timer = 0.0;
    m_aftDischargeButton.SetBool(false);
    m_aftDischargeButton.Remember();
    m_forwardDischargeButton.SetBool(false);
    m_forwardDischargeButton.Remember();
    m_forwardSmokeMemory.SetBool(false);
    m_forwardSmokeMemory.Remember();
    m_aftSmokeMemory.SetBool(false);
    m_aftSmokeMemory.Remember();
    m_forwardSmoke = false;
    m_aftSmoke = false;
    m_smokeTest = false;
    m_smokeTestTimer = 0.0;

    if (!m_record)
        return;
    AutoflightInterfaceArea& flags = m_record->autoflight;
    flags.engineFire1 = 0;
    flags.engineFire2 = 0;
    flags.apuFire = 0;
    SetEngineLamps(0);
    SetApuLamps(0);
    std::fill(m_cargoLamps, m_cargoLamps + kCargoLampCount, std::uint8_t{0});
    for (int lamp : kFireTestLamps)
        m_testLamps[lamp] = 0;
}

// Needs a record; Step checks that before any call that leads here.
bool FireSystem::PanelPowered() const
{
    return m_record->aircraftState.electricalBuses[kPanelBus].powered != 0;
}

void FireSystem::SetEngineLamps(std::uint8_t on)
{
    for (int lamp = 0; lamp <= 8; ++lamp)
        m_engineLamps[lamp] = on;
    m_engineLamps[kHandleLamp[1]] = on;
}

void FireSystem::SetApuLamps(std::uint8_t on)
{
    for (int lamp = 2; lamp <= 4; ++lamp)
        m_apuLamps[lamp] = on;
}

// Integrates time above the limit and subtracts time below it. The flag sets above 5 s, clears
// below -1 s and holds its value in between, so a temperature hovering at the limit does not make
// it flicker. The clamp bounds the memory: after a long fire the timer stands at 5.5, so clearing
// takes a little over 6.5 s of lower temperature, not as long as the fire lasted.
void FireSystem::Detect(int engine, double egt, double dt)
{
    Detection& d = m_detection[engine];
    d.timer += egt > kDetectionTemperature ? dt : -dt;
    if (d.timer > kDetectedAbove)
        d.detected = true;
    if (d.timer < kClearedBelow)
        d.detected = false;
    d.timer = std::clamp(d.timer, kDetectionMin, kDetectionMax);
}

void FireSystem::RaiseFires()
{
    const SystemStatusArea& status = m_record->systemStatus;
    AutoflightInterfaceArea& flags = m_record->autoflight;
    m_engine1Malfunction.SetBool(MalfunctionActive(status, kEngine1FireMalfunction));
    m_engine2Malfunction.SetBool(MalfunctionActive(status, kEngine2FireMalfunction));
    m_apuMalfunction.SetBool(MalfunctionActive(status, kApuFireMalfunction));
    // A malfunction acts on its rising edge, so a fire that has been put out does not relight
    // while the malfunction stays active. Detection acts as a level: while the flag is set, the
    // fire is raised again on every step, even just after being extinguished.
    if (m_engine1Malfunction.RisingEdge() || m_detection[0].detected) {
        flags.engineFire1 = 1;
        m_realFire[0] = true;
    }
    if (m_engine2Malfunction.RisingEdge() || m_detection[1].detected) {
        flags.engineFire2 = 1;
        m_realFire[1] = true;
    }
    // The APU has no temperature detection, so a malfunction is its one source of real fire.
    if (m_apuMalfunction.RisingEdge()) {
        flags.apuFire = 1;
        m_realFire[2] = true;
    }
}

void FireSystem::Extinguish(double dt)
{
    AutoflightInterfaceArea& flags = m_record->autoflight;
    // Agent quantity and burn-time limits: out when agent > early limit within the early burn time,
    // or agent > late limit after it.
    struct Limits
    {
        double early;
        double earlyBurn;
        double late;
    };
    constexpr Limits kEngineLimits[2] = {{7.0, 5.0, 16.0}, {4.0, 2.0, 18.0}};
    std::uint8_t* engineFlags[2] = {&flags.engineFire1, &flags.engineFire2};
    for (int e = 0; e < 2; ++e) {
        if (!*engineFlags[e]) {
            // Burn time restarts from zero for each new fire.
            m_burnTimer[e] = 0.0;
            continue;
        }
        m_burnTimer[e] += dt;
        // Only the first agent button of each engine counts, at two units per second held: timer 0
        // for engine 1 and timer 2 for engine 2. RunHandlesAndAgents advances these timers later
        // in the step, so a press takes effect here on the next one.
        const double agent = 2.0 * m_agentPressTimer[2 * e];
        const Limits& l = kEngineLimits[e];
        // For engine 1, 3.6 s of pressing gives 7.2 units, enough if the fire has burned 5 s or
        // less. After that it takes more than 16 units, or over 8 s of pressing.
        if ((agent > l.early && m_burnTimer[e] <= l.earlyBurn) || agent > l.late) {
            *engineFlags[e] = 0;
            m_realFire[e] = false;
        }
    }

    if (!flags.apuFire) {
        m_burnTimer[2] = 0.0;
        return;
    }
    m_burnTimer[2] += dt;
    // Step has just cleared these lamps, so they are lit again on every step of the fire.
    m_apuLamps[kApuFireLamp] = flags.apuFire;
    m_apuLamps[kApuAgentLamp] = 1;
    // APU agent time builds up here and just while the fire flag is set, unlike the engine timers,
    // which run whenever a button is pressed on a powered panel.
    if (m_apuPanel[kApuAgentButton])
        m_apuAgentPressTimer += dt;
    if (m_apuAgentPressTimer > kDischargeTime)
        m_apuAgentDischarged = true;
    if (m_apuAgentDischarged)
        m_apuLamps[kApuAgentLamp] = 1;
    if ((m_apuAgentPressTimer > 4.0 && m_burnTimer[2] <= 2.0) || m_apuAgentPressTimer > 7.0) {
        flags.apuFire = 0;
        m_realFire[2] = false;
    }
}

// Must run before RunHandlesAndAgents, which reads the fire flags and m_engineTestActive set here.
// Holding a button reloads its timer, so the test goes on for kTestTime after release.
void FireSystem::RunFireTests(double dt)
{
    AutoflightInterfaceArea& flags = m_record->autoflight;
    if (m_enginePanel[kEngineTestButton])
        m_engineTestTimer = kTestTime;
    if (m_apuPanel[kApuTestButton])
        m_apuTestTimer = kTestTime;

    if (m_engineTestTimer > 0.0) {
        flags.engineFire1 = 1;
        flags.engineFire2 = 1;
        SetEngineLamps(1);
        m_engineTestActive = true;
    } else if (m_engineTestActive) {
        if (!m_realFire[0])
            flags.engineFire1 = 0;
        if (!m_realFire[1])
            flags.engineFire2 = 0;
        m_engineTestActive = false;
    }
    if (m_apuTestTimer > 0.0) {
        flags.apuFire = 1;
        SetApuLamps(1);
        m_apuTestActive = true;
    } else if (m_apuTestActive) {
        if (!m_realFire[2])
            flags.apuFire = 0;
        m_apuTestActive = false;
    }
    // The timers keep falling below zero between tests, which is harmless because a press sets
    // them outright. With the panel unpowered this method is not called and a running test is
    // suspended.
    m_engineTestTimer -= dt;
    m_apuTestTimer -= dt;
}

void FireSystem::RunHandlesAndAgents(double dt)
{
    AutoflightInterfaceArea& flags = m_record->autoflight;
    const bool test = m_engineTestActive || m_record->annunciatorLightTest != 0;
    // Read after RunFireTests, so a fire test lights the handles in the same way as a real fire.
    const std::uint8_t fire[2] = {flags.engineFire1, flags.engineFire2};
    std::uint8_t* handleCopy[2] = {&flags.engineFireHandle1, &flags.engineFireHandle2};
    for (int e = 0; e < 2; ++e) {
        const std::uint8_t handle = m_enginePanel[kFireHandle[e]];
        m_engineLamps[kHandleLamp[e]] = fire[e] || test ? 1 : 0;
        for (int lamp : kSquibLamps[e])
            m_engineLamps[lamp] = handle || test ? 1 : 0;
        *handleCopy[e] = handle;
        for (int a = 0; a < 2; ++a) {
            // Numbers the agents 0 to 3 across both engines, matching the first four panel bytes:
            // engine 2's second agent is 2 * 1 + 1 = 3.
            const int n = 2 * e + a;
            // Adds up over separate presses, so two short ones can discharge a bottle together
            // once their sum exceeds kDischargeTime.
            if (m_enginePanel[n])
                m_agentPressTimer[n] += dt;
            if (m_agentPressTimer[n] > kDischargeTime)
                m_agentDischarged[n] = true;
            if (m_agentDischarged[n])
                m_engineLamps[kDischargedLamps[e][a]] = 1;
        }
    }
}

// Discharge buttons and bottle timers are handled in the normal branch alone, so they stand still
// without power or during the light test. The smoke test state used here was worked out at the end
// of the previous step.
void FireSystem::CargoSmoke(double dt)
{
    const bool powered = PanelPowered();
    const bool lightTest = m_record->annunciatorLightTest != 0;
    if (!powered) {
        std::fill(m_cargoLamps, m_cargoLamps + kCargoLampCount, std::uint8_t{0});
    } else if (lightTest) {
        std::fill(m_cargoLamps, m_cargoLamps + kCargoLampCount, std::uint8_t{1});
    } else {
        // No smoke source in this program: the memories stay false and smoke shows only in the test.
        m_forwardSmokeMemory.SetBool(false);
        m_aftSmokeMemory.SetBool(false);
        if (m_forwardSmokeMemory.RisingEdge())
            m_forwardSmoke = true;
        if (m_aftSmokeMemory.RisingEdge())
            m_aftSmoke = true;
        if (m_forwardSmoke || m_aftSmoke || m_smokeTest) {
            m_cargoLamps[2] = m_aftSmoke || m_smokeTest ? 1 : 0;
            m_cargoLamps[0] = m_forwardSmoke || m_smokeTest ? 1 : 0;
            if (m_bottle1Timer > 15.0)
                m_forwardSmoke = false;
            if (m_bottle2Timer > 35.0)
                m_aftSmoke = false;
        } else {
            m_cargoLamps[0] = 0;
            m_cargoLamps[2] = 0;
        }

        m_forwardDischargeButton.SetBool(m_cargoPanel[kForwardDischargeButton] != 0);
        if (m_forwardDischargeButton.RisingEdge()) {
            m_forwardDischarge = true;
            m_forwardUsed = true;
        }
        m_aftDischargeButton.SetBool(m_cargoPanel[kAftDischargeButton] != 0);
        if (m_aftDischargeButton.RisingEdge()) {
            m_aftDischarge = true;
            m_aftUsed = true;
        }
        // One clock serves both compartments and starts with the first discharge, because the
        // latches are not released until Initialise. If forward is discharged at 0 s and aft at 20
        // s, lamp 3 is lit for just the remaining 10 s before lamp 4 takes over.
        m_bottle1Timer = m_forwardDischarge || m_aftDischarge ? m_bottle1Timer + dt : 0.0;
        m_bottle2Timer = m_forwardUsed || m_aftUsed ? m_bottle2Timer + dt : 0.0;
        m_cargoLamps[4] = m_bottle1Timer > 30.0 ? 1 : 0;
        // 14400 s is four hours, counted from the first discharge.
        m_cargoLamps[5] = m_bottle2Timer > 14400.0 ? 1 : 0;
        m_cargoLamps[1] = m_forwardDischarge && m_bottle1Timer < 30.0 ? 1 : 0;
        m_cargoLamps[3] = m_aftDischarge && m_bottle1Timer < 30.0 ? 1 : 0;
    }

    // Stands outside the branches so that these lamps also go dark when power is lost.
    for (int lamp : kFireTestLamps)
        m_testLamps[lamp] = powered && lightTest ? 1 : 0;
    // Outside the branches too: the test timer runs even without power, though its lamps then stay
    // dark.
    if (m_cargoPanel[kSmokeTestButton])
        m_smokeTestTimer = kTestTime;
    m_smokeTestTimer -= dt;
    m_smokeTest = m_smokeTestTimer > 0.0;
}

void FireSystem::Step(double dt)
{
    m_dt = dt;
    // While frozen, the lamps, flags and timers all keep their last values.
    if (!m_record || m_record->requests.frozen)
        return;
    const AircraftStateArea& a = m_record->aircraftState;

    // Lamps carry no state between steps, so whatever should stay lit must be lit again below.
    SetEngineLamps(0);
    SetApuLamps(0);
    Detect(0, a.engine1Egt, dt);
    Detect(1, a.engine2Egt, dt);
    // Raising comes before extinguishing, so a new fire already has one step of burn time when
    // Extinguish tests it.
    RaiseFires();
    Extinguish(dt);
    CargoSmoke(dt);

    // Detection and extinguishing above work without panel power; fire tests, handles and engine
    // agent buttons need it.
    const bool powered = PanelPowered();
    // Comes before RunHandlesAndAgents, which rewrites the handle and squib lamps but treats the
    // light test as a test and so keeps them lit.
    if (powered && m_record->annunciatorLightTest) {
        SetEngineLamps(1);
        SetApuLamps(1);
    }
    if (powered) {
        RunFireTests(dt);
        RunHandlesAndAgents(dt);
    }
}
