/*
 * Passes the page's three revision strings to the registry, then has the title add its own; the
 * constructor and destructor defined here are the defaults.
 */
#include "displays/ecam/DisplayCond.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1528 DisplayCond.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1528 DisplayCondInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1528 DisplayCondUpdate.cpp $Revision: 1.1 $";

} // namespace

DisplayCond::DisplayCond() = default;

DisplayCond::~DisplayCond() = default;

void DisplayCond::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}
