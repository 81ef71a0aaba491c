#pragma once
// Stand-in for the A320 fuel-on-board item until the A320 ECAM displays are
// built: placed like the item, it keeps what it was given and draws nothing.
#include "cockpit/BaseDisplayItem.h"

#include <cstdint>

class A320Fob : public BaseDisplayItem
{
public:
    A320Fob() : BaseDisplayItem("--", "--") {}
    void Draw(float value, std::int32_t status, std::uint8_t pounds)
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
