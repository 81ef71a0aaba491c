/*
 * Registers the page's own revision string, those of its init and update sources, and then the
 * title's revisions.
 */
#include "displays/ecam/DisplayCruise.h"

#include "core/RevisionRegistry.h"

const char* const DisplayCruise::kClassRevision =
    "%Z% KW-P-0001-02 KW-P-0001-03-1530 DisplayCruise.cpp $Revision: 1.1 $";

void DisplayCruise::RegisterRevisions()
{
    AddRevision(kClassRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}
