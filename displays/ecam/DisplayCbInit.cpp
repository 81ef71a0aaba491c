/*
 * Places the title, the separator and the ten rows, and works out where Update is to draw each
 * row's second text.
 */
#include "displays/ecam/DisplayCb.h"

#include "displays/ecam/SdPageSetup.h"

const char* const DisplayCb::kInitRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1527 DisplayCbInit.cpp $Revision: 1.1 $";

using SdPageSetup::Place;
using SdPageSetup::Units;

void DisplayCb::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;

    m_title.SetPlacement(Place(init, 100, 10, 50, 0));

    // At 75 % across, from 12.5 % to 87.5 % down.
    m_separatorX = init.left + Units(init, 600);
    SdPageSetup::PixelLine(m_separator, init, {m_separatorX, init.top + Units(init, 100)},
                           {m_separatorX, init.top + Units(init, 700)}, true);

    for (int n = 0; n < kLines; ++n) {
        DisplayEcamLine& line = m_lines[n];
        line.SetLength(DisplayEcamLine::kMaxLength);
        // Rows are 4 percent apart and 3.5 high: row 0 is at 14, row 9 at 14 + 36 = 50.
        line.SetPlacement(Place(init, 70, 3.5, 2, 14 + 4 * n));
        gdi::Point top;
        // Must follow SetPlacement; only the height is used, to line up both texts of a row.
        line.GetTopCentre(top);
        m_secondPoint[n] = {m_separatorX + line.ScaleLength(20), top.y};
    }
}
