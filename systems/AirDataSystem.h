#pragma once
// The aircraft's air-data system: three air-data computers on data bus 1 with their supplies,
// push-buttons, failures, panel lamps and the ADR entry of the inoperative-system list.
#include "core/InopSystem.h"
#include "core/KW_Remember.h"
#include "core/RecordInputs.h"
#include "core/SteppedModel.h"
#include "systems/DataDisplay.h"
#include "systems/KWP0001_02_AirDataComputer.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

struct GenericSimSharedMemory;

class AirDataSystem : public SteppedModel
{
public:
    static constexpr int kComputerCount = 3;
    static constexpr int kInopId = 1001023;
    static constexpr int kDebugPageId = 7;

    explicit AirDataSystem(GenericSimSharedMemory* record);
    ~AirDataSystem() = default;

    AirDataSystem(const AirDataSystem&) = delete;
    AirDataSystem& operator=(const AirDataSystem&) = delete;

    static void RegisterVersion();
    const char* GetStepName() const override { return "AirDataSystem::Update"; }
    void Update(double dt) override;

    // hPa from an EFIS setting (hPa, or inches of mercury x 100 above 1100).
    static double EfisSettingToHpa(double setting);
    // hPa from the standby setting (1013 stands for 1013.25).
    static double StandbySettingToHpa(int setting);

    const KWP0001_02_AirDataComputer* GetComputer(int n) const;

private:
    double m_timeStep = 0.0;
    int m_layout = 9;
    bool m_supplied[kComputerCount] = {};
    double m_staticPressure[kComputerCount] = {};
    double m_totalPressure[kComputerCount] = {};
    double m_totalTemperature[kComputerCount] = {};
    bool m_lampA[kComputerCount] = {};
    bool m_failed[kComputerCount] = {};
    bool m_lampB[kComputerCount] = {};
    KWP0001_02_ElectricalInterface m_loads[kComputerCount];
    RecordInputCheck m_inputCheck{"AirDataSystem"};
    GenericSimSharedMemory* m_record;
    KWP0001_02_AirDataComputer m_computers[kComputerCount];
    InopSystem m_inop;
    DataDisplay m_page;
    KW_Remember m_flashMemory[kComputerCount];
    int m_flashCounter[kComputerCount] = {};
};
