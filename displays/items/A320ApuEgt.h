#pragma once
// The A320 form of the APU EGT dial: its own scale and tables, a radial
// needle that is always drawn, and the limit as a red band with an amber
// mark just below the limit.
#include "displays/items/ApuEgt.h"

class A320ApuEgt : public ApuEgt
{
public:
    A320ApuEgt();
    ~A320ApuEgt() = default;

    void RegisterRevisions() override;
    void Draw(const ApuEgtReading& reading);

    // Red for status 3, amber for 2 and 4, green otherwise.
    static gdi::ColorRef NeedleColour(int status);
};
