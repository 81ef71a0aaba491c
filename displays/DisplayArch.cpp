/*
 * Builds the ARC page and registers its revision strings, then those of the items it holds.
 */
#include "displays/DisplayArch.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayArch.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1002 DisplayArch.h $Revision: 1.1 $";

} // namespace

DisplayArch::DisplayArch() = default;

DisplayArch::~DisplayArch() = default;

void DisplayArch::RegisterRevisions()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplayArch", {kSourceRevision, kHeaderRevision});
    // Stands outside the flag, so it runs on each call.
    RegisterItemRevisions();
}
