#include "displays/DisplaySystem.h"

// The automatic SD page choice comes with the system display pages.
void DisplaySystem::InitialiseAutoPage(int) {}
