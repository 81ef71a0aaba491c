// The flight plan on the moving map.
#include "displays/DisplayMap.h"

void DisplayMap::DrawRoute() {}
