// The STATUS page of the SD: the used entries of the inoperative-systems list, packed, and its
// three level words.
#include "displays/DisplaySystem.h"

#include "core/InopSystem.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdStatus $Revision: 1.3 $ ";

constexpr int kPageCode = 19;

} // namespace

void DisplaySystem::RegisterSdStatusVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

void DisplaySystem::SdStatusPage()
{
    if (!record || !inop) {
        return;
    }
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kPageCode;
    SdStatusPageData& page = sd.statusPage;
    inop->CopyEntries(&page, sizeof(SdStatusPageData));
    // A name that a peer program wrote without its terminator is cut at the field.
    for (SdStatusEntry& entry : page.entries) {
        entry.name[SdStatusEntry::kNameSize - 1] = '\0';
    }
    SdStatusLevels();
}

void DisplaySystem::SdStatusLevels()
{
    int levels[3] = {0, 0, 0};
    inop->GetLevels(levels[0], levels[1], levels[2]);
    SdOutputBlock& sd = record->displayOutputs.sd;
    for (int i = 0; i < 3; ++i) {
        sd.statusLevel[i] = levels[i];
    }
}
