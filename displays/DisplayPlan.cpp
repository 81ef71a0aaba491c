/*
 * Registers the PLAN page's revision strings with those of its rose and map, and passes the map
 * side on to the map.
 */
#include "displays/DisplayPlan.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayPlan.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1002 DisplayPlan.h $Revision: 1.1 $";

} // namespace

DisplayPlan::DisplayPlan() = default;

DisplayPlan::~DisplayPlan() = default;

void DisplayPlan::RegisterRevisions()
{
    // The flag is shared by all instances; the rose and map calls stand outside it.
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplayPlan", {kSourceRevision, kHeaderRevision});
    m_rose.RegisterRevisions();
    m_map.RegisterRevisions();
}

void DisplayPlan::SetMapSide(int side)
{
    m_map.SetSide(side);
}
