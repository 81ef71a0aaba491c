#include "displays/DisplaySystem.h"

// The SD page managers come with the system display pages; until then the SD block keeps what
// it holds.
void DisplaySystem::UpdateSd(double) {}

void DisplaySystem::ResetSd() {}
