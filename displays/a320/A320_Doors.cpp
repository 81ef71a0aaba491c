/*
 * Registers the door page's revision strings and decides, from the aircraft type alone, which door
 * boxes and exit rows are drawn. Both decisions are static and use no page state, so they can be
 * asked without a placed page.
 */
#include "displays/a320/A320_Doors.h"

#include "core/RevisionRegistry.h"

namespace {

// These strings carry the class in their first field.
const char* const kSourceRevision = "%Z% A320_Dooors KW-P-0023-1000 Doors.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% A320Doors KW-P-0023 Doors.h $Revision: 1.1 $";
const char* const kInitRevision = "%Z% A320_Doors KW-P-0023-1000 Init.cpp $Revision: 1.1 $";
const char* const kUpdateRevision = "%Z% A320_Doors KW-P-0023-1000 Update.cpp $Revision: 1.1 $";

} // namespace

A320_Doors::A320_Doors() = default;

A320_Doors::~A320_Doors() = default;

void A320_Doors::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
}

bool A320_Doors::DoorShown(int aircraftType, int doorType)
{
    if (doorType == 4 || doorType == 5) {
        return false;
    }
    // Types 12 and 14 drop one door more than 10 and 13: door 10 is shown for aircraft 13 but not
    // for 14. Type 11 and unlisted types reach the default and show every door that passed the
    // test above.
    switch (aircraftType) {
    case 10:
    case 13:
        return doorType != 2 && doorType != 3;
    case 12:
    case 14:
        return doorType != 10 && doorType != 2 && doorType != 3;
    default:
        return true;
    }
}

bool A320_Doors::SecondExitRowShown(int aircraftType)
{
    return aircraftType == 10 || aircraftType == 11 || aircraftType == 13;
}
