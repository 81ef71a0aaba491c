/*
 * Places the items of the APU page in percent of the page and sets their fixed texts, leaving
 * Update to draw them. It also takes the pointer to the page data, so it has to run before Update
 * can show anything.
 */
#include "displays/ecam/DisplayApu.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

const char* const DisplayApu::kInitRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1519 DisplayApuInit.cpp $Revision: 1.1 $";

using SdPageSetup::Line;
using SdPageSetup::Place;

void DisplayApu::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // Points into the record, so Update sees new values without a copy; without a record it stays
    // null and Update draws nothing.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.apuPage : nullptr;

    m_title.SetPlacement(Place(init, 100, 10, 50, 0));
    // The dials are centred on 30 % across.
    m_n1.SetPlacement(Place(init, 22, 22, 19, 40));
    // Both EGT dials get the same place; Update draws one of them by the A320 flag, which can
    // therefore be set before or after this call.
    m_egt.SetPlacement(Place(init, 22, 22, 19, 62));
    m_a320Egt.SetPlacement(Place(init, 22, 22, 19, 62));
    m_bleed.SetPlacement(Place(init, 20, 25, 75, 8));
    m_generator.SetPlacement(Place(init, 18, 18, 10, 10));
    m_generator.Initialise("APU");

    // A bracket open downwards across the page, with 5 % legs.
    m_separatorHeight = kSeparatorHeight;
    // With h = 35 the legs run from 40 to 35 at 3 and 97 across.
    const double h = m_separatorHeight;
    m_separator[0].SetGeometryPercent(Line(init, true, 3, h + 5, 3, h));
    m_separator[1].SetGeometryPercent(Line(init, false, 3, h, 97, h));
    m_separator[2].SetGeometryPercent(Line(init, true, 97, h + 5, 97, h));

    m_n1Label.SetPlacement(Place(init, 10, 10, 50, 45));
    m_n1Label.SetText("N", 213);
    m_percentLabel.SetPlacement(Place(init, 10, 10, 50, 50));
    m_percentLabel.SetText("%", 160);
    m_egtLabel.SetPlacement(Place(init, 10, 10, 50, 60));
    m_egtLabel.SetText("EGT", 213);
    m_degreeLabel.SetPlacement(Place(init, 10, 10, 50, 65));
    // Only the font is set, as Update draws this label through DrawDegreeC.
    m_degreeLabel.SetFont(160);
    m_fuelLowPressure.SetPlacement(Place(init, 10, 10, 75, 65));
    m_fuelLowPressure.SetText("FUEL LO PR", 213);
    m_flapOpen.SetPlacement(Place(init, 10, 10, 75, 65));
    m_flapOpen.SetText("FLAP OPEN", 213);
    m_lowOilLevel.SetPlacement(Place(init, 10, 10, 75, 65));
    m_lowOilLevel.SetText("LOW OIL LEVEL", 213);
    m_avail.SetPlacement(Place(init, 10, 10, 50, 20));
    m_avail.SetText("AVAIL", 213);

    // Centred at 17 + 4 / 2 = 19, like the generator box at 10 + 18 / 2, and ending at 8, above
    // the box top at 10.
    m_generatorTriangle.SetPlacement(Place(init, 4, 3, 17, 5));
    m_generatorTriangle.SetDirection(SystemTriangle::kOutlineUp);
}
