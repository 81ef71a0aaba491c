/*
 * Registers the page's three revision strings, two of them defined beside Initialise and Update,
 * then the title's own.
 */
#include "displays/ecam/DisplayCb.h"

#include "core/RevisionRegistry.h"

const char* const DisplayCb::kClassRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1527 DisplayCb.cpp $Revision: 1.1 $";

void DisplayCb::RegisterRevisions()
{
    AddRevision(kClassRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}
