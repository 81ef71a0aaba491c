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
    LineGeometry separator;
    separator.scale = init.scale;
    separator.x1 = init.left + Units(init, 600);
    separator.y1 = init.top + Units(init, 100);
    separator.x2 = separator.x1;
    separator.y2 = init.top + Units(init, 700);
    separator.vertical = true;
    separator.surface = init.surface;
    m_separator.SetGeometry(separator);
    m_separatorX = separator.x1;

    for (int n = 0; n < kLines; ++n) {
        DisplayEcamLine& line = m_lines[n];
        line.SetLength(DisplayEcamLine::kMaxLength);
        line.SetPlacement(Place(init, 70, 3.5, 2, 14 + 4 * n));
        gdi::Point top;
        line.GetTopCentre(top);
        m_secondPoint[n] = {m_separatorX + line.ScaleLength(20), top.y};
    }
}
