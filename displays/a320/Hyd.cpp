// The A320 HYD page: construction and revisions.
#include "displays/a320/Hyd.h"

#include "core/RevisionRegistry.h"

namespace {

// Passes four fixed revision strings to AddRevision, in the order header, source, initialisation
// and update. The constructor does no work of its own and leaves the members to their default
// initialisers.
const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 Hyd.h $Revision: 1.1 $";
const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-1000 Hyd.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0023 KW-P-0023-1000 Init.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-1000 Update.cpp $Revision: 1.1 $";

} // namespace

Hyd::Hyd() = default;

void Hyd::RegisterRevisions()
{
    AddRevision(kHeaderRevision);
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
}
