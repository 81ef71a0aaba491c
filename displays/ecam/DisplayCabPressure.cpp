/*
 * Hands the page's three revision strings to the registry, then lets the title register its own.
 */
#include "displays/ecam/DisplayCabPressure.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1532 DisplayCabPressure.cpp $Revision: 1.1 $";
const char* const kInitRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1532 DisplayCabPressureInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1532 DisplayCabPressureUpdate.cpp $Revision: 1.1 $";

} // namespace

// Members start from their header defaults, so Update draws nothing until Initialise has supplied
// a surface and a record.
DisplayCabPressure::DisplayCabPressure() = default;

DisplayCabPressure::~DisplayCabPressure() = default;

void DisplayCabPressure::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}
