#pragma once
// The aircraft's radio altimeters as one height source on data bus 1: the height of the
// reference point above the terrain, stretched by the attitude and corrected for the antenna,
// valid below 5000 ft; and the RA entries of the inoperative-system list.
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/SteppedModel.h"
#include "core/Units.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

struct GenericSimSharedMemory;

class KWP0001_02_RadioAltimeter : public SteppedModel
{
public:
    static constexpr int kLri = 58;
    static constexpr int kLoad = 58;
    static constexpr int kMessageSlot = 9;
    static constexpr double kValidBelow = 5000.0 * Units::kFootLegacy; // m, 5000 ft
    static constexpr int kInopBoth = 7455364;
    static constexpr int kInopOne = 7455344;
    static constexpr int kInopTwo = 7113344;

    explicit KWP0001_02_RadioAltimeter(GenericSimSharedMemory* record);
    ~KWP0001_02_RadioAltimeter() = default;

    KWP0001_02_RadioAltimeter(const KWP0001_02_RadioAltimeter&) = delete;
    KWP0001_02_RadioAltimeter& operator=(const KWP0001_02_RadioAltimeter&) = delete;

    const char* GetStepName() const override { return "KWP0001_02_RadioAltimeter::Update"; }
    void Update(double dt) override;
    double ComputeHeight() const;

private:
    void OutputOnBus();
    void SetInvalid();
    void UpdateInopList();

    bool m_supplied1 = false;
    bool m_supplied2 = false;
    KWP0001_02_InitMessage m_message;
    KWP0001_02_ElectricalInterface m_load;
    KWP0001_02_ArincBus m_bus;
    double m_timeStep = 0.0;
    GenericSimSharedMemory* m_record;
    InopSystem m_inop;
};
