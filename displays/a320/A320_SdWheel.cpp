/*
 * Gives the page its default construction and destruction and hands its four revision strings to
 * AddRevision. Placement and drawing are done by Initialise and Update, so a newly built page has
 * no surface or data yet.
 */
#include "displays/a320/A320_SdWheel.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 A320_SdWheel.h $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-1000 Update.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0023 KW-P-0023-1000 Init.cpp $Revision: 1.1 $";
const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-1000 A320_SdWheels.cpp $Revision: 1.1 $";

} // namespace

A320_SdWheel::A320_SdWheel() = default;

A320_SdWheel::~A320_SdWheel() = default;

void A320_SdWheel::RegisterRevisions()
{
    AddRevision(kHeaderRevision);
    AddRevision(kUpdateRevision);
    AddRevision(kInitRevision);
    AddRevision(kSourceRevision);
}
