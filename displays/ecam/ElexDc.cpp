// The ELEC DC page: construction and revisions.
#include "displays/ecam/ElexDc.h"

#include "core/RevisionRegistry.h"

namespace {

// Holds the strings of the three source files in one place, so that a single RegisterRevisions
// call adds them.
const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 ElexDc.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 ElexDcInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 ElexDcUpdate.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1002 ElexDc.h $Revision: 1.1 $";

} // namespace

ElexDc::ElexDc() = default;

const char* ElexDc::GetSourceRevision()
{
    return kSourceRevision;
}

const char* ElexDc::GetHeaderRevision()
{
    return kHeaderRevision;
}

void ElexDc::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
    // Battery, line, bus, TR and arrow arrays are each registered through one element, since the
    // others share its class and would only repeat the same revisions. A new kind of item on the
    // page needs its own call here.
    m_batteries[Bat1].RegisterRevisions();
    m_lines[0].RegisterRevisions();
    m_buses[Dc1].RegisterRevisions();
    m_trs[Tr1].RegisterRevisions();
    m_acArrows[0].RegisterRevisions();
}
