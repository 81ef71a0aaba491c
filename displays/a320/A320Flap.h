#pragma once
// Stand-in for the A320 flap and slat item until the A320 ECAM displays are
// built: placed like the item, it keeps the last record and draws nothing.
#include "cockpit/BaseDisplayItem.h"

#include <cstdint>

// What the E/WD unit hands to the flap item every draw.
struct A320FlapRecord
{
    int configuration = 0;      // flap configuration code, read unsigned
    std::uint8_t flags = 0;     // flap and slat status flags
    std::uint8_t slowFlash = 0; // slow blink phase
    std::uint8_t surfacesStopped = 0;
    float flapSelected = 0.0f;
    float slatSelected = 0.0f;
    float flapPosition = 0.0f;
    float slatPosition = 0.0f;
};

class A320Flap : public BaseDisplayItem
{
public:
    A320Flap() : BaseDisplayItem("--", "--") {}
    void Draw(const A320FlapRecord& record) { m_last = record; }
    const A320FlapRecord& GetLast() const { return m_last; }

private:
    A320FlapRecord m_last;
};
