/*
 * Stores the surface and record that Update needs, then places the page's items step by step at
 * fixed positions in percent. The steps share one Place helper, and some also set fixed texts,
 * units or valve numbers. No step reads another's result, so their order is free. Initialise must
 * come before Update, which returns early without a surface or record.
 */
#include "displays/ecam/DisplayCabPressure.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

constexpr SdText::Style kLabelStyle = {1, 1, 0, 0};         // size 213, centred
constexpr DisplaySdValue::Style kValueStyle = {1, 0, 1, 0}; // no tenths, size 213, not centred

} // namespace

// Takes position first and size second, whereas SdPageSetup::Place wants the size first. All four
// are plain doubles, so a mixed-up pair would compile unnoticed.
void DisplayCabPressure::Place(BaseDisplayItem& item, const DisplayInit& init, double x, double y,
                               double width, double height)
{
    item.SetPlacement(SdPageSetup::Place(init, width, height, x, y));
}

void DisplayCabPressure::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // A null record is allowed: the items are still placed, and only the drawing is held back.
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.cabPressPage : nullptr;
    PlaceTitle(init);
    PlaceDeltaP(init);
    PlaceCabinVs(init);
    PlaceCabinAltitude(init);
    PlaceOutline(init);
    PlaceOutflowValves(init);
    PlaceLandingElevation(init);
    PlacePacks(init);
}

void DisplayCabPressure::PlaceTitle(const DisplayInit& init)
{
    Place(m_title, init, 0.0, 0.0, 100.0, 10.0);
}

void DisplayCabPressure::PlaceDeltaP(const DisplayInit& init)
{
    Place(m_deltaP, init, 10.0, 12.0, 20.0, 28.0);
}

void DisplayCabPressure::PlaceCabinVs(const DisplayInit& init)
{
    Place(m_cabinVs, init, 40.0, 12.0, 20.0, 28.0);
}

void DisplayCabPressure::PlaceCabinAltitude(const DisplayInit& init)
{
    Place(m_cabinAltitude, init, 70.0, 12.0, 20.0, 28.0);
}

void DisplayCabPressure::PlaceOutline(const DisplayInit& init)
{
    Place(m_outline, init, 10.0, 45.0, 80.0, 30.0);
}

void DisplayCabPressure::PlaceOutflowValves(const DisplayInit& init)
{
    // The valves' lower edges lie on the outline's: 60 + 15 and 45 + 30 both give 75.
    Place(m_outflow[0], init, 49.0, 60.0, 15.0, 15.0);
    m_outflow[0].SetValve(0);
    Place(m_outflow[1], init, 70.0, 60.0, 15.0, 15.0);
    m_outflow[1].SetValve(1);
}

void DisplayCabPressure::PlaceLandingElevation(const DisplayInit& init)
{
    Place(m_ldgLabel, init, 40.0, 1.0, 10.0, 10.0);
    Place(m_ldgMode, init, 65.0, 1.0, 10.0, 10.0);
    m_ldgLabel.SetText("LDG ELEV", kLabelStyle);
    // Only a starting text; DrawLandingElevation passes AUTO or MAN anew on each draw.
    m_ldgMode.SetText("AUTO", kLabelStyle);
    Place(m_ldgValue, init, 70.0, 1.0, 20.0, 10.0);
    m_ldgValue.SetUnits("FT", kValueStyle);
}

void DisplayCabPressure::PlacePacks(const DisplayInit& init)
{
    Place(m_packs[0].arrow, init, 10.0, 78.0, 3.0, 3.0);
    Place(m_packs[1].arrow, init, 90.0, 78.0, 3.0, 3.0);
    Place(m_packs[0].label, init, 10.0, 82.0, 10.0, 10.0);
    Place(m_packs[1].label, init, 90.0, 82.0, 10.0, 10.0);
    m_packs[0].label.SetText("PACK 1", kLabelStyle);
    m_packs[1].label.SetText("PACK 2", kLabelStyle);
}
