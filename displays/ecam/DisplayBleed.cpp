// The BLEED page: construction, revisions and the valve drawing codes.
#include "displays/ecam/DisplayBleed.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1526 DisplayBleed.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1526 DisplayBleedInit.cpp $Revision: 1.2 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1526 DisplayBleedUpdate.cpp $Revision: 1.2 $";

} // namespace

// The surface, record and data pointers start as null through their member initialisers.
DisplayBleed::DisplayBleed() = default;

void DisplayBleed::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}

// Several position codes share a drawing: 1 and 4 are vertical, 2 and 3 horizontal, and 5 is the
// one amber case.
int DisplayBleed::ValveDrawingCode(int code)
{
    switch (code) {
    case 1:
    case 4:
        return DisplayValve::kVerticalGreen;
    case 2:
    case 3:
        return DisplayValve::kHorizontalGreen;
    case 5:
        return DisplayValve::kDiagonalAmber;
    default:
        // The range 6 to 10 is tested here instead of by five labels; a code such as 0 or 11 gives
        // -1.
        return code >= 6 && code <= 10 ? DisplayValve::kDiagonalGreen : -1;
    }
}
