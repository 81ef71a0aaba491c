#pragma once
// The makers the page tests register: the system display gets the real pages
// of this library and the real permanent-data strip; the A320 pages of the
// other library are left to the registry's page that draws nothing.
#include "cockpit/DisplayItemRegistry.h"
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
#include "displays/ecam/EcamPageMaker.h"
#include "displays/ecam/ElexAc.h"
#include "displays/ecam/ElexDc.h"
#include "displays/items/StandardSd.h"

#include <memory>

namespace ecamtest {

inline std::unique_ptr<SdPage> MakePage(SdPageId page)
{
    return MakeEcamSdPage(page);
}

inline void RegisterPages()
{
    DisplayItemMakers makers;
    makers.sdPage = MakePage;
    makers.dataStrip = DisplayItems::MakerOf<DataStripItem, StandardSd>;
    DisplayItems::Register(makers);
}

} // namespace ecamtest
