/*
 * Places the A320 cabin pressure page by running the inherited placement steps with its own
 * outline and outflow valve steps among them, after storing the surface and record that Update
 * checks before drawing.
 */
#include "displays/a320/A320_Press.h"

#include "core/record/GenericSimSharedMemory.h"

void A320_Press::Initialise(const DisplayInit& init)
{
    m_a320Surface = init.surface;
    m_a320Record = init.record;
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.cabPressPage : nullptr;
    PlaceTitle(init);
    PlaceDeltaP(init);
    PlaceCabinVs(init);
    PlaceCabinAltitude(init);
    PlaceOutline(init);
    PlaceOutflowValve(init);
    PlaceLandingElevation(init);
    PlacePacks(init);
}

void A320_Press::PlaceOutline(const DisplayInit& init)
{
    // The A320 form is chosen before the outline is placed, so placement works on the final shape.
    m_outline.SetA320Layout();
    Place(m_outline, init, 10.0, 45.0, 80.0, 30.0);
}

void A320_Press::PlaceOutflowValve(const DisplayInit& init)
{
    // The AFT valve is built but never placed.
    Place(m_outflow[0], init, 63.0, 60.0, 15.0, 15.0);
    m_outflow[0].SetValve(0);
}
