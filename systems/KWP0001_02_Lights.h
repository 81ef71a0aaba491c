#pragma once
// The overhead light-test switch: the annunciator light test that every lamp logic reads, the
// light-test lamp and the light of light switch 1, both lit only with panel power (AC bus 2).
#include "systems/KWP0001_02_ElectricalInterface.h"

struct GenericSimSharedMemory;

class KWP0001_02_Lights
{
public:
    static constexpr int kLoad = 43;
    static constexpr int kPanelBus = 2;

    explicit KWP0001_02_Lights(GenericSimSharedMemory* record);
    ~KWP0001_02_Lights() = default;

    KWP0001_02_Lights(const KWP0001_02_Lights&) = delete;
    KWP0001_02_Lights& operator=(const KWP0001_02_Lights&) = delete;

    static void RegisterVersion();

    // The time step is not used.
    void Step(double dt);

private:
    GenericSimSharedMemory* m_record;
    KWP0001_02_ElectricalInterface m_load;
    bool m_panelPowered = false;
};
