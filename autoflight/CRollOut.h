#pragma once
// The roll-out steering law: the localiser law with the runway gains and without the deviation
// washout, which the yaw channel flies on the heading along the runway.
#include "autoflight/CLoc.h"

class CRollOut : public CLoc
{
public:
    CRollOut();

    void InitialiseLaw() override;
    // Leaves the localiser-track condition at the opposite of b.
    void SetOnLocaliser(bool b) { onLocaliser = !b; }
    void ClearOnLocaliser() { onLocaliser = false; }

private:
    void SetRollOutValues();
};
