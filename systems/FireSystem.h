#pragma once
// Engine and APU fire protection and the cargo smoke detection and extinguishing: a fire is detected
// from the engine's exhaust gas temperature or raised by a malfunction, shown on the handles and lamps
// and put out by discharging the agents long enough; the fire tests and the annunciator light test
// light the lamps.
#include "core/KW_Remember.h"

#include <cstdint>

struct GenericSimSharedMemory;

class FireSystem
{
public:
    static constexpr int kEngine1FireMalfunction = 21;
    static constexpr int kEngine2FireMalfunction = 22;
    static constexpr int kApuFireMalfunction = 39;
    static constexpr int kPanelBus = 2;
    static constexpr double kDetectionTemperature = 900.0; // degrees Celsius
    static constexpr double kTestTime = 10.0;              // s
    static constexpr double kDischargeTime = 10.0;         // s of push-button press

    explicit FireSystem(GenericSimSharedMemory* record);
    ~FireSystem() = default;

    FireSystem(const FireSystem&) = delete;
    FireSystem& operator=(const FireSystem&) = delete;

    void Initialise();
    void Step(double dt);

private:
    struct Detection
    {
        double timer = 0.0;
        bool detected = false;
    };

    bool PanelPowered() const;
    void Detect(int engine, double egt, double dt);
    void RaiseFires();
    void Extinguish(double dt);
    void RunFireTests(double dt);
    void RunHandlesAndAgents(double dt);
    void CargoSmoke(double dt);
    void SetEngineLamps(std::uint8_t on);
    void SetApuLamps(std::uint8_t on);

    KW_Remember m_engine1Malfunction;
    KW_Remember m_engine2Malfunction;
    KW_Remember m_apuMalfunction;
    std::uint8_t* m_apuLamps = nullptr;
    std::uint8_t* m_engineLamps = nullptr;
    const std::uint8_t* m_apuPanel = nullptr;
    const std::uint8_t* m_enginePanel = nullptr;
    const std::uint8_t* m_cargoPanel = nullptr;
    std::uint8_t* m_cargoLamps = nullptr;
    std::uint8_t* m_testLamps = nullptr;
    GenericSimSharedMemory* m_record;
    double m_agentPressTimer[4] = {}; // engine 1 agent 1, agent 2, engine 2 agent 1, agent 2
    double m_apuAgentPressTimer = 0.0;
    double m_dt = 0.0;
    bool m_agentDischarged[4] = {};
    bool m_apuAgentDischarged = false;
    double m_burnTimer[3] = {}; // engine 1, engine 2, APU
    bool m_engineTestActive = false;
    bool m_apuTestActive = false;
    double m_engineTestTimer = 0.0;
    double m_apuTestTimer = 0.0;
    Detection m_detection[2];
    // Fires raised by detection or a malfunction and not yet put out (engine 1, engine 2, APU): the
    // end of a fire test clears only the flags that the test alone held.
    bool m_realFire[3] = {};
    bool m_forwardDischarge = false;
    bool m_aftDischarge = false;
    double m_bottle1Timer = 0.0;
    bool m_forwardUsed = false;
    bool m_aftUsed = false;
    double m_bottle2Timer = 0.0;
    KW_Remember m_aftDischargeButton;
    KW_Remember m_forwardDischargeButton;
    KW_Remember m_forwardSmokeMemory;
    KW_Remember m_aftSmokeMemory;
    bool m_forwardSmoke = false;
    bool m_aftSmoke = false;
    bool m_smokeTest = false;
    double m_smokeTestTimer = 0.0;
};
