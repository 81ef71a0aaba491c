/*
 * Turns a page id into a newly built page object, so that callers handle the different
 * system-display pages through the SdPage base alone.
 */
#include "displays/ecam/EcamPageMaker.h"

#include "displays/ecam/DisplayApu.h"
#include "displays/ecam/DisplayBleed.h"
#include "displays/ecam/DisplayCabPressure.h"
#include "displays/ecam/DisplayCb.h"
#include "displays/ecam/DisplayCond.h"
#include "displays/ecam/DisplayCruise.h"
#include "displays/ecam/DisplayDoors.h"
#include "displays/ecam/DisplayEng.h"
#include "displays/ecam/DisplayFltCtls.h"
#include "displays/ecam/DisplayFuel.h"
#include "displays/ecam/DisplayHydraulics.h"
#include "displays/ecam/DisplayStatus.h"
#include "displays/ecam/DisplayWheels.h"
#include "displays/ecam/ElexAc.h"
#include "displays/ecam/ElexDc.h"

// The caller owns the returned page, and each call builds another one. Construction alone does not
// make a page ready to draw: DisplayWheels and ElexAc, for example, get their surface and data
// pointers in Initialise, and their Update returns at once while these are null.
std::unique_ptr<SdPage> MakeEcamSdPage(SdPageId page)
{
    switch (page) {
    case SdPageId::Bleed:
        return std::make_unique<DisplayBleed>();
    case SdPageId::Hydraulics:
        return std::make_unique<DisplayHydraulics>();
    case SdPageId::Apu:
        return std::make_unique<DisplayApu>();
    case SdPageId::Doors:
        return std::make_unique<DisplayDoors>();
    case SdPageId::Cb:
        return std::make_unique<DisplayCb>();
    case SdPageId::Status:
        return std::make_unique<DisplayStatus>();
    case SdPageId::Engine:
        return std::make_unique<DisplayEng>();
    case SdPageId::Wheels:
        return std::make_unique<DisplayWheels>();
    case SdPageId::Fuel:
        return std::make_unique<DisplayFuel>();
    // The electrical system has two separate pages, one for AC and one for DC, each with its own
    // id.
    case SdPageId::ElecAc:
        return std::make_unique<ElexAc>();
    case SdPageId::ElecDc:
        return std::make_unique<ElexDc>();
    case SdPageId::Cruise:
        return std::make_unique<DisplayCruise>();
    case SdPageId::Cond:
        return std::make_unique<DisplayCond>();
    case SdPageId::FlightControls:
        return std::make_unique<DisplayFltCtls>();
    case SdPageId::CabPressure:
        return std::make_unique<DisplayCabPressure>();
    // An id without a case gives an empty pointer, so the result has to be tested before use.
    default:
        return nullptr;
    }
}
