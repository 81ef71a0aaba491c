/*
 * Runs one handler per Step, chosen by the state word, and supplies default start and working
 * handlers that reset and advance the progress counter. Initialise must come first in derived
 * tasks that test m_active.
 */
#include "flightplan/BkgTask.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgTask.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgTask.h $Revision: 1.1 $";

} // namespace

BkgTask::BkgTask(const char* sourceRevision, const char* headerRevision)
{
    // A null name is stored as an empty string, which RegisterVersion later skips.
    BoundedCopy(m_sourceRevision, sourceRevision ? sourceRevision : "", kRevisionSize);
    BoundedCopy(m_headerRevision, headerRevision ? headerRevision : "", kRevisionSize);
}

BkgTask::~BkgTask() = default;

// Both pointers are kept without ownership, and the state word is left as it was.
void BkgTask::Initialise(FmcSharedData* block, CRouteManager* route)
{
    m_block = block;
    m_route = route;
    m_progressCounter = 0;
    m_secondCounter = 0;
    m_active = true;
}

void BkgTask::Step()
{
    switch (m_state) {
    case 1:
        OnStart();
        break;
    case 2:
        OnWorking();
        break;
    case 3:
        HandleState3();
        break;
    case 4:
        HandleState4();
        break;
    case 5:
        HandleState5();
        break;
    // A state outside 1..5, including the initial 0, makes the step do nothing.
    default:
        break;
    }
}

void BkgTask::OnStart()
{
    m_progressCounter = 0;
}

void BkgTask::OnWorking()
{
    ++m_progressCounter;
}

void BkgTask::RegisterVersion() const
{
    if (m_sourceRevision[0])
        AddRevision(m_sourceRevision);
    if (m_headerRevision[0])
        AddRevision(m_headerRevision);
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
}
