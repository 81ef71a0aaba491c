#pragma once
// Stand-in for the ND wind and speed item until the navigation display is
// built: placed like the item, it keeps the last wind record and draws
// nothing.
#include "cockpit/BaseDisplayItem.h"

#include <cstdint>

// The wind item's input, filled by the ND page base before each draw.
struct WindData
{
    float groundSpeed = 0.0f;
    std::int32_t groundSpeedInvalid = 0;
    float trueAirspeed = 0.0f;
    std::int32_t trueAirspeedInvalid = 0;
    float referenceDirection = 0.0f;
    std::int32_t referenceDirectionInvalid = 0;
    float track = 0.0f;
    std::int32_t trackInvalid = 0;
    int windSpeed = 0;
    int windDirection = 0;
};

class DisplayWind : public BaseDisplayItem
{
public:
    DisplayWind() : BaseDisplayItem("--", "--") {}
    void Draw(const WindData& data)
    {
        m_last = data;
        ++m_draws;
    }
    const WindData& GetLast() const { return m_last; }
    int GetDrawCount() const { return m_draws; }

private:
    WindData m_last;
    int m_draws = 0;
};
