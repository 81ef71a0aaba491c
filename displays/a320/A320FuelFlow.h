#pragma once
// The two fuel-flow values of the A320 E/WD with their "F.F." label and unit.
#include "cockpit/DisplayItemRegistry.h"

#include <cstdint>

class A320FuelFlow : public A320FuelFlowItem
{
public:
    A320FuelFlow();
    ~A320FuelFlow() override;

    void RegisterRevisions() override;
    void OnPlaced() override;
    // One engine's value (0 or 1; any other engine draws nothing), with the
    // label and the unit ("LBS/HR" for a non-zero pound flag, else "KG/HR").
    void Draw(int engine, float value, std::int32_t status, std::uint8_t pounds) override;

    gdi::Point GetValuePoint(int engine) const { return m_value[engine == 1 ? 1 : 0]; }
    gdi::Point GetLabelPoint() const { return m_label; }
    gdi::Point GetUnitPoint() const { return m_unit; }

private:
    gdi::Point m_value[2];
    gdi::Point m_label;
    gdi::Point m_unit;
};
