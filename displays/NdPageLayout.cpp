/*
 * Turns the side's ND block into the input structures that the rose, the map and the bearing
 * pointers draw from, and prepares a map for its page. The functions keep no state between calls.
 * Each builder starts from a value-initialised structure and copies into it, while centre, radius
 * and surface come from the calling page.
 */
#include "displays/NdPageLayout.h"

#include "core/record/GenericSimSharedMemory.h"

namespace NdPage {

ItemPlacement Placement(const DisplayHeadInit& init, double width, double height, double x, double y)
{
    return PlacementOn(init, width, height, x, y);
}

RoseInput MakeRoseInput(const NdOutputBlock& block, int centreX, int centreY, int radius,
                        const double (&symbols)[3], bool arcForm, bool trackLine)
{
    RoseInput input{};
    input.centreX = centreX;
    input.centreY = centreY;
    input.radius = radius;
    // The flag is folded into the value: a flagged heading reaches the rose as -401, and the
    // block's own figure is dropped.
    input.heading = block.headingInvalid != 0 ? kInvalidHeading : static_cast<double>(block.heading);
    input.selectedHeading = symbols[0];
    input.track = symbols[1];
    input.ilsCourse = symbols[2];
    input.arcForm = arcForm ? 1 : 0;
    input.trackLine = trackLine ? 1 : 0;
    input.tru = block.trueReference;
    return input;
}

MapInput MakeMapInput(const NdOutputBlock& block, int centreX, int centreY, int radius, double latitude,
                      double longitude, double heading, BaseDisplay* surface)
{
    MapInput input{};
    input.showAirports = block.showAirports;
    input.showWaypoints = block.showWaypoints;
    input.showVorDme = block.showVorDme;
    input.showNdb = block.showNdb;
    input.showConstraints = block.showConstraints;
    input.centreX = centreX;
    input.centreY = centreY;
    input.radius = radius;
    input.latitude = latitude;
    input.longitude = longitude;
    input.heading = heading;
    input.mapAvailable = block.positionValid;
    input.range = block.range;
    input.surface = surface;
    return input;
}

int Truncate(double value)
{
    // The range test is negated so that a NaN, which fails both comparisons, also ends here. The
    // limits lie inside the int range, which keeps the cast defined: 359.9 gives 359, -0.5 gives 0
    // and 3.0e9 gives 0.
    if (!(value > -2.0e9 && value < 2.0e9)) {
        return 0;
    }
    return static_cast<int>(value);
}

NavPointerFrame MakeRosePointerFrame(BaseDisplay* surface, const NdPointerRecord (&pointers)[2], int radius,
                                     double heading, const GenericSimSharedMemory* record, int centreX,
                                     int centreY)
{
    NavPointerFrame frame{};
    frame.surface = surface;
    frame.first = pointers[0];
    frame.second = pointers[1];
    frame.outerRadius = radius;
    // Integer halving: a radius of 205 gives 102.
    frame.innerRadius = radius / 2;
    frame.heading = heading;
    frame.largeSymbols = 0;
    // Both sides' blocks carry the same true reference.
    frame.magenta = record != nullptr ? record->displayOutputs.nd[0].trueReference : 0;
    frame.centreX = centreX;
    frame.centreY = centreY;
    return frame;
}

void InitialiseMap(DisplayMap& map, const DisplayHeadInit& init)
{
    map.SetRecord(init.record);
    // Initialise works on a copy, so the caller's init stays unchanged.
    DisplayHeadInit copy = init;
    map.Initialise(copy);
    map.SetClipRect(init.left, init.top, init.right, init.bottom);
}

} // namespace NdPage
