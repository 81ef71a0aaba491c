#include "displays/DisplaySystem.h"

// The standby instruments logic comes with the standby instruments; until then the standby
// block keeps what it holds.
void DisplaySystem::UpdateStandby() {}
