#include "displays/DisplayNav.h"

#include "core/RevisionRegistry.h"
#include "core/record/NdOutputBlock.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayNav.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1002 DisplayNav.h $Revision: 1.1 $";

} // namespace

DisplayNav::DisplayNav() = default;

DisplayNav::~DisplayNav() = default;

void DisplayNav::RegisterRevisions()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplayNav", {kSourceRevision, kHeaderRevision});
    RegisterItemRevisions();
}

void DisplayNav::SetRouteData(const NdOutputBlock* block)
{
    // The flight plan starts from the position the ND logic read from the
    // buses, which every mode keeps in the block.
    m_map.SetRouteData(block);
}
