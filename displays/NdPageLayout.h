#pragma once
// What the ND pages share in their layout and draw: placements in percent of
// the page's design square and the rose input from the side's ND block.
#include "cockpit/DisplayHeadInit.h"
#include "cockpit/ItemPlacement.h"
#include "core/record/NdOutputBlock.h"
#include "displays/CompaseRose.h"
#include "displays/DisplayMap.h"

struct GenericSimSharedMemory;

namespace NdPage {

// The heading handed to the rose and the map when its flag is set.
constexpr double kInvalidHeading = -401.0;

// An item box of width x height percent at (x, y) percent of the page.
ItemPlacement Placement(const DisplayHeadInit& init, double width, double height, double x, double y);

// The rose input of a frame: centre and radius of the page, the block's
// heading (invalid when flagged), the page's three symbol values (selected
// heading, track, ILS course), the form and the track line.
RoseInput MakeRoseInput(const NdOutputBlock& block, int centreX, int centreY, int radius,
                        const double (&symbols)[3], bool arcForm, bool trackLine);

// The map input of a frame from the block's map fields, with the page's
// centre, radius, reference position and heading.
MapInput MakeMapInput(const NdOutputBlock& block, int centreX, int centreY, int radius, double latitude,
                      double longitude, double heading, BaseDisplay* surface);

// The block's map heading, or the invalid heading when flagged.
inline double MapHeading(const NdOutputBlock& block)
{
    return block.mapHeadingInvalid != 0 ? kInvalidHeading : static_cast<double>(block.mapHeading);
}

// A value truncated toward zero, 0 when it is not a number or beyond the int
// range.
int Truncate(double value);

// The bearing pointers of a ROSE VOR or ROSE ILS frame: the rose radius and
// half of it, the raw heading, small symbols, magenta by the side-0 block's
// true reference.
NavPointerFrame MakeRosePointerFrame(BaseDisplay* surface, const NdPointerRecord (&pointers)[2], int radius,
                                     double heading, const GenericSimSharedMemory* record, int centreX,
                                     int centreY);

// The map's set-up shared by every page: record, initialisation and clip
// rectangle.
void InitialiseMap(DisplayMap& map, const DisplayHeadInit& init);

} // namespace NdPage
