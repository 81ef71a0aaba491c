/*
 * Passes the page's two revision strings to the registry under one name, then has its items
 * register theirs.
 */
#include "displays/DisplayVor.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayVor.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1002 DisplayVor.h $Revision: 1.1 $";

} // namespace

DisplayVor::DisplayVor() = default;

DisplayVor::~DisplayVor() = default;

void DisplayVor::RegisterRevisions()
{
    // Static, so all instances share one flag.
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplayVor", {kSourceRevision, kHeaderRevision});
    RegisterItemRevisions();
}
