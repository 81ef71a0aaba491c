#pragma once
// The fuel-flow value of an engine that uses EPR as thrust parameter, with
// its "FF" name and "KG/H" unit.
#include "cockpit/BaseDisplayItem.h"

class DisplayEprFf : public BaseDisplayItem
{
public:
    DisplayEprFf();
    ~DisplayEprFf();

    void OnPlaced() override;
    void Draw(float value, int status);

    gdi::Point GetValuePoint() const { return m_valuePoint; }
    gdi::Point GetLabelPoint() const { return m_labelPoint; }
    gdi::Point GetUnitPoint() const { return m_unitPoint; }

private:
    gdi::Point m_valuePoint;
    gdi::Point m_labelPoint;
    gdi::Point m_unitPoint;
};
