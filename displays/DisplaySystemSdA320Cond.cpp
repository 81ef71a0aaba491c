// The A320 COND page: a copy of the A320 conditioning block.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Cond $Revision: 1.2 $ ";

} // namespace

const char* SdA320CondRevision()
{
    return kRevision;
}

void DisplaySystem::SdCondPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageCondA320;
    sd.a320CondPage = record->systemDisplay.a320Conditioning;
}
