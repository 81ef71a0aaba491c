#pragma once
// The fuel-on-board line of the A320 E/WD: "FOB :", the quantity and its unit,
// with an amber mark beside the quantity while it is not fully available.
#include "cockpit/DisplayItemRegistry.h"

#include <cstdint>

class A320Fob : public A320FobItem
{
public:
    A320Fob();
    ~A320Fob() override;

    void RegisterRevisions() override;
    void OnPlaced() override;
    // Status 1 adds the amber mark, status 4 draws the number white, any
    // other status green; "LBS" for a non-zero pound flag, else "KG".
    void Draw(float value, std::int32_t status, std::uint8_t pounds) override;

    gdi::Point GetLabelPoint() const { return m_label; }
    gdi::Point GetValuePoint() const { return m_value; }
    gdi::Point GetUnitPoint() const { return m_unit; }

private:
    gdi::Point m_label;
    gdi::Point m_value;
    gdi::Point m_unit;
};
