#pragma once
// Stand-in for the A320 engine-limit item until the A320 ECAM displays are
// built: placed like the item, it counts its draws and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

struct EwdOutputBlock;

class A320EngLim : public A320EngineLimitItem
{
public:
    A320EngLim() : A320EngineLimitItem("--", "--") {}
    void Draw(const EwdOutputBlock*) override { ++m_draws; }
    int GetDrawCount() const { return m_draws; }

private:
    int m_draws = 0;
};
