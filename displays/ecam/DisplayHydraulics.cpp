// The HYD page: construction and revisions.
#include "displays/ecam/DisplayHydraulics.h"

#include "core/RevisionRegistry.h"

namespace {

// These three strings cover the three source files that make up the page, each naming its own
// file, so a further file needs a string here and a call below.
const char* const kSourceRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayHydraulics.cpp $Revision: 1.1 $";
const char* const kInitRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayHydraulicsInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayHydraulicsUpdate.cpp $Revision: 1.2 $";

} // namespace

DisplayHydraulics::DisplayHydraulics() = default;

void DisplayHydraulics::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    // The title is an item with revisions of its own.
    m_title.RegisterRevisions();
}
