/*
 * Constructs and destroys the DOOR/OXY page and registers the revision strings of its sources,
 * followed by the title's.
 */
#include "displays/ecam/DisplayDoors.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-03-1531 DisplayDoors.cpp $Revision: 1.1 $";
// The init and update strings are kept here, not in their own sources as on the CRUISE page.
const char* const kInitRevision = "%Z% KW-P-0001-02 KW-P-0001-03-1531 DisplayDoorsInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-02 KW-P-0001-03-1531 DisplayDoorsUpdate.cpp $Revision: 1.1 $";

} // namespace

DisplayDoors::DisplayDoors() = default;

DisplayDoors::~DisplayDoors() = default;

void DisplayDoors::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}
