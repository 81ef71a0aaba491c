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

void DisplaySystem::SdCabPressPage()
{
    WritePageCode(record, a320 ? 31 : 8);
}
void DisplaySystem::SdCondPage()
{
    WritePageCode(record, 14);
}
void DisplaySystem::SdDoorPage()
{
    WritePageCode(record, 15);
}
void DisplaySystem::SdWheelPage()
{
    WritePageCode(record, 16);
}
void DisplaySystem::SdFctlPage()
{
    WritePageCode(record, 17);
}
void DisplaySystem::SdCbPage()
{
    WritePageCode(record, 12);
}
void DisplaySystem::SdCruisePage()
{
    WritePageCode(record, 20);
}
void DisplaySystem::SdStatusPage()
{
    WritePageCode(record, 19);
}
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
