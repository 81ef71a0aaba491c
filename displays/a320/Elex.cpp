// The A320 ELEC page: construction and revisions.
#include "displays/a320/Elex.h"

#include "core/RevisionRegistry.h"

namespace {

// The string is a literal with static storage, so the pointers handed out by the getters stay
// valid for the whole run.
const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 Elex.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 ElexDcInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 ElexDcUpdate.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0023 KW-P-0023-01-1002 ElexDc.h $Revision: 1.1 $";

} // namespace

Elex::Elex() = default;

const char* Elex::GetSourceRevision()
{
    return kSourceRevision;
}

const char* Elex::GetHeaderRevision()
{
    return kHeaderRevision;
}

void Elex::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
    // Index 0, like Dc1 and Tr1 below: the elements of an array share one type, so one of them is
    // enough to reach its RegisterRevisions.
    m_batteries[0].RegisterRevisions();
    m_lines[0].RegisterRevisions();
    m_buses[Dc1].RegisterRevisions();
    m_trs[Tr1].RegisterRevisions();
}
