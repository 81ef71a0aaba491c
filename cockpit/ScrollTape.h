#pragma once
// Stand-in for the altitude window's scrolling tens column, an item of the
// display-items library not built yet: it is placed and keeps its scale, and
// draws nothing. The altitude tape shows its tens from its own strip.
#include "cockpit/BaseDisplayItem.h"

struct ScrollTapeScale
{
    double range = 0.0;
    double step = 0.0;
};

class ScrollTape : public BaseDisplayItem
{
public:
    ScrollTape() = default;
    void SetScale(const ScrollTapeScale* scale)
    {
        if (scale) {
            m_scaleRecord = *scale;
        }
    }
    void Draw(double) {}

private:
    using BaseDisplayItem::Draw;
    ScrollTapeScale m_scaleRecord;
};
