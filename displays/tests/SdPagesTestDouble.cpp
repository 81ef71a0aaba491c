// Test double of the SD page logic not built yet: each page operation writes only its page code, so the page
// management can be tested on its own.
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystem.h"

namespace {
void WritePageCode(GenericSimSharedMemory* record, int code)
{
    record->displayOutputs.sd.pageCode = code;
}
} // namespace

void DisplaySystem::SdEnginePageA320()
{
    WritePageCode(record, 30);
}
void DisplaySystem::SdBleedPageA320()
{
    WritePageCode(record, 29);
}
void DisplaySystem::SdElecPageA320()
{
    WritePageCode(record, 21);
}
void DisplaySystem::SdHydPageA320()
{
    WritePageCode(record, 23);
}
void DisplaySystem::SdFuelPageA320()
{
    WritePageCode(record, 22);
}
void DisplaySystem::SdCondPageA320()
{
    WritePageCode(record, 24);
}
void DisplaySystem::SdDoorPageA320()
{
    WritePageCode(record, 25);
}
void DisplaySystem::SdWheelPageA320()
{
    WritePageCode(record, 26);
}
void DisplaySystem::SdFctlPageA320()
{
    WritePageCode(record, 27);
}
void DisplaySystem::SdCruisePageA320()
{
    WritePageCode(record, 28);
}
