#pragma once
// Stand-in for the A320 flap and slat item until the A320 ECAM displays are
// built: placed like the item, it keeps the last record and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

class A320Flap : public A320FlapItem
{
public:
    A320Flap() : A320FlapItem("--", "--") {}
    void Draw(const A320FlapRecord& record) override { m_last = record; }
    const A320FlapRecord& GetLast() const { return m_last; }

private:
    A320FlapRecord m_last;
};
