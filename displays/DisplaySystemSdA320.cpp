// Revision strings of the A320 SD page logic files.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "displays/DisplaySystemSdA320.h"

void DisplaySystem::RegisterSdA320Versions()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplaySystem A320 SD pages ",
                          {SdA320ElecRevision(), SdA320FuelRevision(), SdA320HydRevision(),
                           SdA320CondRevision(), SdA320DoorRevision(), SdA320WheelRevision(),
                           SdA320FctlRevision(), SdA320CruiseRevision(), SdA320BleedRevision(),
                           SdA320EngineRevision()});
}
