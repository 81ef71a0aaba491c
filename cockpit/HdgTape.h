#pragma once
// Stand-in for the heading tape of the display-items library, not built yet:
// a horizontal tape placed and named by the PFD that draws nothing.
#include "cockpit/Tape.h"

struct PfdOutputBlock;

class HdgTape : public Tape
{
public:
    HdgTape() : Tape("--", "--") {}
    void Update(const PfdOutputBlock*) {}
};
