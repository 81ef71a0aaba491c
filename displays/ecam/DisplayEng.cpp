/*
 * Holds the page's own revision string and registers it with those of its two sister sources and
 * the title.
 */
#include "displays/ecam/DisplayEng.h"

#include "core/RevisionRegistry.h"

const char* const DisplayEng::kClassRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1525 DisplayEng.cpp $Revision: 1.1 $";

void DisplayEng::RegisterRevisions()
{
    AddRevision(kClassRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}
