#include "displays/DisplaySystem.h"

// The E/WD logic comes with the engine and warning display; until then the E/WD block keeps
// what it holds.
void DisplaySystem::UpdateEwd(double) {}
