// The A320 F/CTL page: a copy of the A320 flight-control block; without surface data the
// surface positions are marked not available.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Fctl $Revision: 1.2 $ ";

} // namespace

const char* SdA320FctlRevision()
{
    return kRevision;
}

void DisplaySystem::SdFctlPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageFctlA320;
    record->systemDisplay.CopySpan(SystemDisplayDataArea::kA320FlightControlBlock, sd.pageData);
    const std::uint8_t* valid = record->systemDisplay.a320SurfaceDataValid;
    if (valid[0] == 0 && valid[1] == 0) {
        SdFltCtlDefaultsA320();
    }
}

void DisplaySystem::SdFltCtlDefaultsA320()
{
    SdFctlPageData& page = record->displayOutputs.sd.fctlPage;
    page.leftElevator.status = 1;
    page.rightElevator.status = 1;
    page.leftAileron.status = 1;
    page.rightAileron.status = 1;
    page.rudder.status = 1;
}
