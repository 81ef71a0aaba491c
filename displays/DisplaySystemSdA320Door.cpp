// The A320 DOOR/OXY page: oxygen words, the doors of the A320 door area and the cabin vertical
// speed with its advisory status.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Door $Revision: 1.2 $ ";

} // namespace

const char* SdA320DoorRevision()
{
    return kRevision;
}

void DisplaySystem::SdDoorPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageDoorA320;
    SdA320DoorPageData& page = sd.a320DoorPage;
    page.cockpitOxygen[0] = record->options.cockpitOxygen[0];
    page.cockpitOxygen[1] = record->options.cockpitOxygen[1];
    page.oxyNormal = record->options.cockpitOxygenNormal;
    page.aircraftType = record->options.aircraftType;
    const std::uint8_t* doors = record->systemDisplay.a320Doors;
    for (int i = 0; i < SdA320DoorPageData::kDoorCount; ++i) {
        page.doorOpen[i] = doors[1 + 2 * i];
        page.doorSlide[i] = doors[2 + 2 * i];
    }
    page.onGround = onGround;
    page.forwardSymbol = doors[0];
    SdPressValues press{};
    SdPressStatus(press);
    page.cabinVs = press.cabinVs.value;
    page.cabinVsStatus = press.cabinVs.status;
}
