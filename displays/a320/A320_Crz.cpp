/*
 * Defaults the cruise page's construction and destruction, and passes the page's revision strings
 * to AddRevision in a fixed order: class, header, the class string again for Init, then update.
 */
#include "displays/a320/A320_Crz.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-1000 A320_Crz.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0023-01-1002 A320_Crz.h $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-1000 Update.cpp $Revision: 1.1 $";

} // namespace

A320_Crz::A320_Crz() = default;

A320_Crz::~A320_Crz() = default;

void A320_Crz::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    // The Init file carries the class file's string.
    AddRevision(kSourceRevision);
    AddRevision(kUpdateRevision);
}
