// The A320 FUEL page: construction and revisions.
#include "displays/a320/Fuel.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 Fuel.h $Revision: 1.1 $";
const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-1000 Fuel.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0023 KW-P-0023-1000 Init.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-1000 Update.cpp $Revision: 1.1 $";

} // namespace

Fuel::Fuel() = default;

// Adds the page's own four strings, header first. They are literals, so the pointers stay valid
// for the whole run. The member items are not asked for theirs here.
void Fuel::RegisterRevisions()
{
    AddRevision(kHeaderRevision);
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
}
