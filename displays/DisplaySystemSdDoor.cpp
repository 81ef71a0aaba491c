// The A330 DOOR/OXY page of the SD: the cabin vertical speed, the oxygen words and the doors.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// Copies cabin vertical speed, oxygen words, door bytes and the ground state to doorPage without
// limits or statuses. With no record it leaves the page and its code as they were.
const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdDoor $Revision: 1.3 $ ";

constexpr int kPageCode = 15;

} // namespace

void DisplaySystem::RegisterSdDoorVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

void DisplaySystem::SdDoorPage()
{
    if (!record) {
        return;
    }
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kPageCode;
    SdDoorPageData& page = sd.doorPage;
    page.cabinVs = record->aircraftState.cabinVerticalSpeed;
    page.cockpitOxygen[0] = record->options.cockpitOxygen[0];
    page.cockpitOxygen[1] = record->options.cockpitOxygen[1];
    page.oxyNormal = record->options.cockpitOxygenNormal;
    for (int i = 0; i < SdDoorPageData::kDoorCount; ++i) {
        // Byte 0 of a door's entry is its open flag, the same byte in which DoorsOpenedA330 looks
        // for an opening.
        page.doorOpen[i] = record->autoflight.doorFlags[i][0];
    }
    for (int i = 0; i < SdDoorPageData::kDoorCount; ++i) {
        // Byte 1 of the same entry holds the slide state.
        page.doorSlide[i] = record->autoflight.doorFlags[i][1];
    }
    page.onGround = onGround ? 1 : 0;
}
