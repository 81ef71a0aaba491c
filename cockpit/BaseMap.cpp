/*
 * Constructing a map hands its revision strings and one process-wide flag to the revision
 * registry, then clears reference and screen, so the radius stays 0 until SetScreen is called.
 */
#include "cockpit/BaseMap.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW2132 BaseMap.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW2132 BaseMap.h $Revision: 1.1 $";

} // namespace

// Defined with the polar projection.
const char* BaseMapPolarRevision();

void BaseMap::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "BaseMap", {kSourceRevision, kHeaderRevision, BaseMapPolarRevision()});
}

BaseMap::BaseMap()
{
    RegisterVersion();
    ResetPolar();
}
