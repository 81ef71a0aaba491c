/*
 * Hands the revision strings of the page and of its title, generator, dials and bleed to the
 * revision registry.
 */
#include "displays/ecam/DisplayApu.h"

#include "core/RevisionRegistry.h"

const char* const DisplayApu::kClassRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1519 DisplayApu.cpp $Revision: 1.1 $";
const char* const DisplayApu::kHeaderRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1519 DisplayApu.h $Revision: 1.1 $";

void DisplayApu::RegisterRevisions()
{
    AddRevision(kClassRevision);
    // This string and the next are defined beside Initialise and Update, in their own source
    // files.
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    AddRevision(kHeaderRevision);
    m_title.RegisterRevisions();
    m_generator.RegisterRevisions();
    m_n1.RegisterRevisions();
    m_egt.RegisterRevisions();
    m_bleed.RegisterRevisions();
    m_a320Egt.RegisterRevisions();
}
