#pragma once
// Stand-in for the A320 fuel-flow item until the A320 ECAM displays are built:
// placed like the item, it keeps what it was given and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

#include <cstdint>

class A320FuelFlow : public A320FuelFlowItem
{
public:
    A320FuelFlow() : A320FuelFlowItem("--", "--") {}
    void Draw(int engine, float value, std::int32_t status, std::uint8_t pounds) override
    {
        if (engine == 0 || engine == 1) {
            m_value[engine] = value;
            m_status[engine] = status;
        }
        m_pounds = pounds;
    }
    float GetValue(int engine) const { return m_value[engine & 1]; }

private:
    float m_value[2] = {};
    std::int32_t m_status[2] = {};
    std::uint8_t m_pounds = 0;
};
