/*
 * Defaults the cabin pressure page's construction and destruction, and registers its four revision
 * strings in the order class, header, init and update. The strings are constants private to this
 * unit.
 */
#include "displays/a320/A320_Press.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-1000 A320_Press.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 A320_Press.h $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0023 KW-P-0023-1000 A320_Crz.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-1000 Update.cpp $Revision: 1.1 $";

} // namespace

A320_Press::A320_Press() = default;

A320_Press::~A320_Press() = default;

void A320_Press::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
}
