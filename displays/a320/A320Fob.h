#pragma once
// Stand-in for the A320 fuel-on-board item until the A320 ECAM displays are
// built: placed like the item, it keeps what it was given and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

#include <cstdint>

class A320Fob : public A320FobItem
{
public:
    A320Fob() : A320FobItem("--", "--") {}
    void Draw(float value, std::int32_t status, std::uint8_t pounds) override
    {
        m_value = value;
        m_status = status;
        m_pounds = pounds;
    }
    float GetValue() const { return m_value; }

private:
    float m_value = 0.0f;
    std::int32_t m_status = 0;
    std::uint8_t m_pounds = 0;
};
