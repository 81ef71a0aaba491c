/*
 * Registers the revision strings of the wheels page's three sources, then those of the items it is
 * built from.
 */
#include "displays/ecam/DisplayWheels.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayWheels.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayWheelsInit.cpp $Revision: 1.1 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1002 DisplayWheelsUpdate.cpp $Revision: 1.1 $";

} // namespace

DisplayWheels::DisplayWheels() = default;

DisplayWheels::~DisplayWheels() = default;

void DisplayWheels::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
    // For each array the first element stands in for the rest, which have the same type, so a
    // longer array needs no further calls here.
    m_wheels[0].RegisterRevisions();
    m_unitLabels[0].RegisterRevisions();
    m_gearDoors[0].RegisterRevisions();
    m_messages[0].RegisterRevisions();
    m_doorLeaves[0].RegisterRevisions();
}
