/*
 * Binds the concrete pages and items to the interfaces through which the cockpit code builds them.
 * RegisterDisplayItems fills one table of makers and hands it to the registry in a single call at
 * the end. Most entries are MakerOf instances that pair an interface with one class. The ND and SD
 * pages go through functions instead, which pick the class from a mode or a page id and pass
 * ownership to the caller in a unique_ptr.
 */
#include "displays/DisplayItemsRegistration.h"

#include "cockpit/DisplayItemRegistry.h"
#include "core/record/NdOutputBlock.h"
#include "displays/DisplayArch.h"
#include "displays/DisplayIls.h"
#include "displays/DisplayNav.h"
#include "displays/DisplayPlan.h"
#include "displays/DisplayTru.h"
#include "displays/DisplayVor.h"
#include "displays/DisplayWind.h"
#include "displays/StationData.h"
#include "displays/a320/A320EngDisplay.h"
#include "displays/a320/A320EngLim.h"
#include "displays/a320/A320Flap.h"
#include "displays/a320/A320Fob.h"
#include "displays/a320/A320FuelFlow.h"
#include "displays/a320/A320Vs.h"
#include "displays/a320/A320_Cond.h"
#include "displays/a320/A320_Crz.h"
#include "displays/a320/A320_Doors.h"
#include "displays/a320/A320_Press.h"
#include "displays/a320/A320_SdBleed.h"
#include "displays/a320/A320_SdWheel.h"
#include "displays/a320/CA320SdEng.h"
#include "displays/a320/Elex.h"
#include "displays/a320/Fuel.h"
#include "displays/a320/Hyd.h"
#include "displays/ecam/EcamPageMaker.h"
#include "displays/items/Adi.h"
#include "displays/items/AltDigit.h"
#include "displays/items/AltTape.h"
#include "displays/items/DisplayEcam.h"
#include "displays/items/EngineDisplay.h"
#include "displays/items/Fma.h"
#include "displays/items/HdgTape.h"
#include "displays/items/PfdDev.h"
#include "displays/items/ScrollTape.h"
#include "displays/items/SdText.h"
#include "displays/items/SpdTape.h"
#include "displays/items/StandardSd.h"
#include "displays/items/VsInd.h"

#include <memory>

namespace {

template <typename Interface, typename Item> std::unique_ptr<Interface> Make()
{
    return std::make_unique<Item>();
}

// Chooses the page class from a mode numbered as in NdOutputBlock. A mode outside the five gives a
// null pointer, so the result must be tested before use. The page is only constructed here; its
// Initialise is left to the caller.
std::unique_ptr<StandardHsi> MakeNdPage(int mode)
{
    switch (mode) {
    case NdOutputBlock::kRoseVor:
        return std::make_unique<DisplayVor>();
    case NdOutputBlock::kRoseIls:
        return std::make_unique<DisplayIls>();
    case NdOutputBlock::kArc:
        return std::make_unique<DisplayArch>();
    case NdOutputBlock::kRoseNav:
        return std::make_unique<DisplayNav>();
    case NdOutputBlock::kPlan:
        return std::make_unique<DisplayPlan>();
    default:
        return nullptr;
    }
}

// Builds the ten A320 pages itself and returns whatever MakeEcamSdPage gives for any other id. A
// new A320 page needs its own case, or its id goes on to that function silently.
std::unique_ptr<SdPage> MakeSdPage(SdPageId page)
{
    switch (page) {
    case SdPageId::A320Elec:
        return std::make_unique<Elex>();
    case SdPageId::A320Fuel:
        return std::make_unique<Fuel>();
    case SdPageId::A320Hyd:
        return std::make_unique<Hyd>();
    case SdPageId::A320Doors:
        return std::make_unique<A320_Doors>();
    case SdPageId::A320Engine:
        return std::make_unique<CA320SdEng>();
    case SdPageId::A320Bleed:
        return std::make_unique<A320_SdBleed>();
    case SdPageId::A320Wheel:
        return std::make_unique<A320_SdWheel>();
    case SdPageId::A320Cruise:
        return std::make_unique<A320_Crz>();
    case SdPageId::A320Cond:
        return std::make_unique<A320_Cond>();
    case SdPageId::A320Press:
        return std::make_unique<A320_Press>();
    default:
        return MakeEcamSdPage(page);
    }
}

} // namespace

void RegisterDisplayItems()
{
    // The entries are assigned by name, so their order is free, but Register has to follow the
    // last assignment to be given the complete table.
    DisplayItemMakers makers;
    makers.fma = DisplayItems::MakerOf<FmaItem, Fma>;
    makers.headingTape = DisplayItems::MakerOf<HeadingTapeItem, HdgTape>;
    makers.speedTape = DisplayItems::MakerOf<SpeedTapeItem, SpdTape>;
    makers.altitudeTape = DisplayItems::MakerOf<AltitudeTapeItem, AltTape>;
    makers.attitude = DisplayItems::MakerOf<AttitudeItem, Adi>;
    makers.verticalSpeed = DisplayItems::MakerOf<VerticalSpeedScaleItem, VsInd>;
    makers.deviationScale = DisplayItems::MakerOf<DeviationScaleItem, PfdDev>;
    makers.altitudeDigit = DisplayItems::MakerOf<AltitudeDigit, AltDigit>;
    makers.scrollTape = DisplayItems::MakerOf<ScrollTapeItem, ScrollTape>;
    makers.stationData = DisplayItems::MakerOf<StationDataItem, StationData>;
    // The interface is the plain BaseDisplayItem, so a holder of this item reaches it only through
    // the common base.
    makers.tru = DisplayItems::MakerOf<BaseDisplayItem, DisplayTru>;
    // A separate entry from verticalSpeed with a different interface, so the two makers cannot be
    // exchanged.
    makers.a320VerticalSpeed = DisplayItems::MakerOf<VerticalSpeedItem, A320Vs>;
    // The class depends on a run-time mode, which a MakerOf instance with its class fixed at
    // compile time could not follow.
    makers.ndPage = MakeNdPage;
    makers.wind = DisplayItems::MakerOf<WindItem, DisplayWind>;
    makers.messageLine = DisplayItems::MakerOf<TextLineItem, SdText>;
    makers.engineSection = DisplayItems::MakerOf<EngineSectionItem, EngineDisplay>;
    makers.memoArea = DisplayItems::MakerOf<MemoAreaItem, DisplayEcam>;
    makers.a320EngineSection = DisplayItems::MakerOf<A320EngineSectionItem, A320EngDisplay>;
    makers.a320FuelFlow = DisplayItems::MakerOf<A320FuelFlowItem, A320FuelFlow>;
    makers.a320Fob = DisplayItems::MakerOf<A320FobItem, A320Fob>;
    makers.a320EngineLimit = DisplayItems::MakerOf<A320EngineLimitItem, A320EngLim>;
    makers.a320Flap = DisplayItems::MakerOf<A320FlapItem, A320Flap>;
    makers.sdPage = MakeSdPage;
    makers.dataStrip = DisplayItems::MakerOf<DataStripItem, StandardSd>;
    DisplayItems::Register(makers);
}
