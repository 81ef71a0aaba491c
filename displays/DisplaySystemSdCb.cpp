// The C/B page of the SD: the tripped circuit breakers of the inoperative-systems object.
#include "displays/DisplaySystem.h"

#include "core/InopSystem.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdCb $Revision: 1.3 $ ";

constexpr int kPageCode = 12;

} // namespace

void DisplaySystem::RegisterSdCbVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

void DisplaySystem::SdCbPage()
{
    if (!record || !inop) {
        return;
    }
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kPageCode;
    inop->CopyStatusTable(&sd.cbPage, sizeof(SdCbPageData));
}
