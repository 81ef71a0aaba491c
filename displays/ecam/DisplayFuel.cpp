// The FUEL page: construction, revisions and the feed-line colours.
#include "displays/ecam/DisplayFuel.h"

#include "cockpit/DisplayColours.h"
#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1524 DisplayFuel.cpp $Revision: 1.1 $";
const char* const kInitRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1524 DisplayFuelInit.cpp $Revision: 1.3 $";
const char* const kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1524 DisplayFuelUpdate.cpp $Revision: 1.3 $";

} // namespace

// Pumps and valve symbols live on the heap and must exist before Initialise, which dereferences
// each of them without a null test.
DisplayFuel::DisplayFuel()
{
    for (auto& pump : m_pumps) {
        pump = std::make_unique<SystemPump>();
    }
    for (ValveRecord& valve : m_valves) {
        valve.symbol = std::make_unique<DisplayValve>();
    }
}

DisplayFuel::~DisplayFuel()
{
    for (auto& pump : m_pumps) {
        pump.reset();
    }
    for (ValveRecord& valve : m_valves) {
        valve.symbol.reset();
    }
}

void DisplayFuel::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kInitRevision);
    AddRevision(kUpdateRevision);
    m_title.RegisterRevisions();
}

// Maps a line number counted from 1 onto four members. Number 23 gives 23 - 21 - 1 = 1, so
// m_secondLines[1]; number 27 gives m_jettisonLines[1]. The number must lie in 1 to 27.
SystemLine& DisplayFuel::GetLine(int number)
{
    if (number <= kFirstLines) {
        return m_lines[number - 1];
    }
    if (number <= kFirstLines + kSecondLines) {
        return m_secondLines[number - kFirstLines - 1];
    }
    if (number == 25) {
        return m_trimGallery;
    }
    return m_jettisonLines[number - 26];
}

// When this returns false, colour keeps whatever the caller put in it, so callers initialise it
// first and test the result before relying on it.
bool DisplayFuel::FeedLineColour(int code, gdi::ColorRef& colour)
{
    switch (code) {
    case 1:
        colour = DisplayColour::Green;
        return true;
    case 7:
    case 8:
    case 10:
        colour = DisplayColour::Amber;
        return true;
    default:
        return false;
    }
}
