/*
 * Inherits placement and drawing unchanged and supplies only its own revision strings through the
 * protected constructor of DisplayFf.
 */
#include "displays/items/DisplayFuelUsed.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1147 DisplayFuelUsed.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1147 DisplayFuelUsed.h $Revision: 1.1 $";

} // namespace

DisplayFuelUsed::DisplayFuelUsed() : DisplayFf(kSourceRevision, kHeaderRevision) {}

DisplayFuelUsed::~DisplayFuelUsed() = default;
