// The ELEC AC page: construction and revisions.
#include "displays/ecam/ElexAc.h"

#include "core/RevisionRegistry.h"

namespace {

// The strings for the construction, placement and update sources are kept together here, so that
// RegisterRevisions can add the three in one go.
const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 ElexAc.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 ElexAcInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 ElexAcUpdate.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1002 ElexAc.h $Revision: 1.1 $";

} // namespace

ElexAc::ElexAc() = default;

const char* ElexAc::GetSourceRevision()
{
    return kSourceRevision;
}

const char* ElexAc::GetHeaderRevision()
{
    return kHeaderRevision;
}

void ElexAc::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    // Items register their own revisions. One element stands for its whole array, because the
    // elements share a class and would report the same revisions: m_generators[Gen1] also covers
    // Gen2 and ApuGen, and m_lines[0] covers the other lines.
    m_title.RegisterRevisions();
    m_generators[Gen1].RegisterRevisions();
    m_lines[0].RegisterRevisions();
    m_buses[Ac1].RegisterRevisions();
    m_emerGenArrow.RegisterRevisions();
    m_statInvArrow.RegisterRevisions();
    m_trArrows[Tr1].RegisterRevisions();
    m_apuGenArrow.RegisterRevisions();
    m_externalBoxes[ExtB].RegisterRevisions();
}
