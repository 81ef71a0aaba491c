/*
 * Turns a few plain arguments into the placement or layout record an item expects and hands it
 * over. Nothing is kept here between calls, so the items can be set up in any order.
 */
#include "displays/ecam/ElexSetup.h"

#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "displays/ecam/SdPageSetup.h"

namespace ElexSetup {

void PlaceBus(ElexBus& bus, const DisplayInit& init, const char* text, double x, double y, bool centre)
{
    BusPlacementPercent p;
    // sizeof takes the bound from the name array itself, so the limit follows if the array's
    // length changes.
    BoundedCopy(p.name, text, static_cast<int>(sizeof p.name));
    p.x = x;
    p.y = y;
    p.centre = centre;
    p.scale = init.scale;
    p.originX = init.left;
    p.originY = init.top;
    p.surface = init.surface;
    bus.SetPlacementPercent(p);
}

void PlaceBox(SdBattery& box, const DisplayInit& init, double x, double y, const char* title)
{
    box.SetPlacement(SdPageSetup::Place(init, 13.7, 13.7, x, y));
    box.SetTitle(title);
}

void SetUpPowerBox(SystemBox& box, const char* title, int fontSize)
{
    SystemBoxLayout layout;
    layout.fontSize = fontSize;
    layout.valueColumn = 25.0;
    layout.unitColumn = 65.0;
    layout.title = title;
    layout.lineCode = 1;
    layout.unitColour = DisplayColour::Cyan;
    layout.unit1 = "V";
    layout.unit2 = "Hz";
    box.Setup(layout);
}

} // namespace ElexSetup
