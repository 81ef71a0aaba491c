#pragma once
// Stand-in for the ND wind and speed item until the navigation display is
// built: placed like the item, it keeps the last wind record and draws
// nothing.
#include "cockpit/DisplayItemRegistry.h"

class DisplayWind : public WindItem
{
public:
    DisplayWind() : WindItem("--", "--") {}
    void Draw(const WindData& data) override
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
