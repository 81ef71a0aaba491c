/*
 * Registers the revision strings of the STATUS page's three class sources, then those of its
 * title.
 */
#include "displays/ecam/DisplayStatus.h"

#include "core/RevisionRegistry.h"

const char* const DisplayStatus::kClassRevision =
    "%Z% KW-P-0001-02 KW-P-0001-03-1533 DisplayStatus.cpp $Revision: 1.1 $";

void DisplayStatus::RegisterRevisions()
{
    AddRevision(kClassRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}
