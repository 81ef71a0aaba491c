// The A320 F/CTL page: a copy of the A320 flight-control block; without surface data the
// surface positions are marked not available.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

#include <cstring>

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Fctl $Revision: 1.2 $ ";

// The surfaces whose status is set without surface data: left and right elevator, left and
// right aileron, rudder (16-byte surface records of the page).
constexpr int kUnavailableSurfaces[] = {0, 1, 2, 4, 7};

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
    std::uint8_t* page = record->displayOutputs.sd.pageData;
    for (int k : kUnavailableSurfaces) {
        SdSurfaceData surface;
        std::memcpy(&surface, page + k * sizeof(SdSurfaceData), sizeof surface);
        surface.status = 1;
        std::memcpy(page + k * sizeof(SdSurfaceData), &surface, sizeof surface);
    }
}
