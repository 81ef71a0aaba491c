/*
 * Registers the page's revisions: the strings of its three sources, then those of its item
 * classes.
 */
#include "displays/ecam/DisplayFltCtls.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1534 DisplayFltCtls.cpp $Revision: 1.1 $";
const char* const kInitRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1534 DisplayFltCtlsInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1534 DisplayFltCtlsUpdate.cpp $Revision: 1.1 $";

} // namespace

DisplayFltCtls::DisplayFltCtls() = default;

DisplayFltCtls::~DisplayFltCtls() = default;

// An item class new to the page needs a call here, but a further member of a listed class does
// not: m_prim[0] already stands for the PRIM, SEC and ELAC boxes alike.
void DisplayFltCtls::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    // One member of each item class.
    m_title.RegisterRevisions();
    m_a330Spoilers.RegisterRevisions();
    m_aileronScale[0].RegisterRevisions();
    m_pitchTrimLetters.RegisterRevisions();
    m_legends[LeftAil].RegisterRevisions();
    m_prim[0].RegisterRevisions();
    m_pitchTrimValue.RegisterRevisions();
    m_tail.RegisterRevisions();
    m_rudder.RegisterRevisions();
}
