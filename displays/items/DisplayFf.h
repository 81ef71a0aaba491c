#pragma once
// The bare fuel-flow value of an engine that uses N1 as thrust parameter.
#include "cockpit/BaseDisplayItem.h"

class DisplayFf : public BaseDisplayItem
{
public:
    DisplayFf();
    ~DisplayFf();

    void OnPlaced() override;
    void Draw(float value, int status);

    gdi::Point GetValuePoint() const { return m_valuePoint; }

protected:
    // For an item that draws the same bare value under its own revisions.
    DisplayFf(const char* sourceRevision, const char* headerRevision);

private:
    gdi::Point m_valuePoint;
};
