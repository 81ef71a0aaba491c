/*
 * Sets up the A320 COND page object and registers four revision strings, one each for source,
 * header, initialisation and update. The items are not placed here but in Initialise, in
 * A320_CondInit.cpp.
 */
#include "displays/a320/A320_Cond.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-1000 Fuel.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 A320_Cond.h $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0023 KW-P-0023-1000 Init.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-1000 Update.cpp $Revision: 1.1 $";

} // namespace

A320_Cond::A320_Cond() = default;

A320_Cond::~A320_Cond() = default;

void A320_Cond::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
}
