#pragma once
// What the electrical pages of both families set up alike: a bus bar by its
// name and point, a battery or transformer box, and a power box of two value
// lines in "V" and "Hz".
#include "cockpit/DisplayHeadInit.h"
#include "displays/items/ElexBus.h"
#include "displays/items/SdBattery.h"
#include "displays/items/SystemBox.h"

namespace ElexSetup {

// The bus named by the text (cut at the name's size) at x, y in percent,
// centred on the point or from it.
void PlaceBus(ElexBus& bus, const DisplayInit& init, const char* text, double x, double y, bool centre);

// A box 13.7 % square at x, y with its title.
void PlaceBox(SdBattery& box, const DisplayInit& init, double x, double y, const char* title);

// Two value lines, "V" and "Hz" in cyan, values at 25 % and units at 65 % of
// the box width, in the font size.
void SetUpPowerBox(SystemBox& box, const char* title, int fontSize);

} // namespace ElexSetup
