/*
 * Draws the gauge by handing this dial's tables and marks to ApuEgt at construction and then
 * painting one reading per Draw call. Draw puts the scale down first, then the needle, the digits
 * and the limit markings, so later parts lie over earlier ones. The status picks the needle colour
 * and decides whether digits appear.
 */
#include "displays/items/A320ApuEgt.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1122 A320ApuEgt.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1122 A320ApuEgt.h $Revision: 1.1 $";
const char* const kEgtTableRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1122 A320ApuEgtScale.tab $Revision: 1.1 $";
const char* const kLimitTableRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1122 A320ApuEgtLimit.tab $Revision: 1.1 $";

// Each axis table pairs with its value table by index, so 300 goes with 10 here and with 270 in
// the limit tables. The counts given to LfiArray below are typed by hand and must follow any
// change in length.
constexpr double kEgtAxis[] = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
constexpr double kEgtValues[] = {0, 10, 18, 25, 30, 39, 48, 55, 65, 65};
constexpr double kLimitAxis[] = {0, 300, 400, 500, 600, 700, 750, 800, 900, 1000, 1100};
constexpr double kLimitValues[] = {270, 270, 260, 260, 250, 220, 195, 180, 160, 120, 100};
const LfiArray kEgtAxisArray{kEgtAxis, 10};
const LfiArray kEgtValuesArray{kEgtValues, 10};
const LfiArray kLimitAxisArray{kLimitAxis, 11};
const LfiArray kLimitValuesArray{kLimitValues, 11};

constexpr ApuDialMark kMarks[] = {{-35.0, "3", false}, {-140.0, "7", false}, {125.0, "10", true}};

} // namespace

A320ApuEgt::A320ApuEgt()
    : ApuEgt(kSourceRevision, kHeaderRevision,
             {kMarks, &kEgtAxisArray, &kEgtValuesArray, &kLimitAxisArray, &kLimitValuesArray, 5})
{
}

void A320ApuEgt::RegisterRevisions()
{
    BaseDisplayItem::RegisterRevisions();
    // A function static, so the flag is shared by all instances and the tables are offered for
    // registration under one flag.
    static bool tablesRegistered = false;
    RegisterRevisionsOnce(tablesRegistered, nullptr, {kEgtTableRevision, kLimitTableRevision});
}

gdi::ColorRef A320ApuEgt::NeedleColour(int status)
{
    switch (status) {
    case 3:
        return DisplayColour::Red;
    case 2:
    case 4:
        return DisplayColour::Amber;
    default:
        return DisplayColour::Green;
    }
}

void A320ApuEgt::Draw(const ApuEgtReading& reading)
{
    // Kept even when there is no surface to paint on.
    m_reading = reading;
    if (m_surface == nullptr) {
        return;
    }
    DrawScale();
    m_surface->DrawDialRadial(DialPointer{m_centre.x, m_centre.y, DialInput(reading.egt)}, m_dial,
                              NeedleColour(reading.status));
    if (reading.status != 4) {
        ApuDialScale::DrawDigits(*m_surface, m_digitsPos, reading.egt, reading.status, reading.egt > 0.0f);
    }
    // A limit above 1100, the end of the limit axis, draws neither band nor mark; a NaN limit
    // fails the comparison too.
    if (reading.limit <= 1100.0f) {
        DrawDialArc(LimitAngle(reading.limit), 100.0, DisplayColour::Red);
        // An amber mark outside the rim, 33 degrees Celsius below the limit.
        const double mark = LimitAngle(reading.limit - 33.0);
        const gdi::Point inner = ApuDialScale::At(m_centre, m_radius, mark);
        const gdi::Point outer = ApuDialScale::At(m_centre, m_radius + ScaleLength(5), mark);
        m_surface->DrawLine({inner.x, inner.y, outer.x, outer.y}, static_cast<unsigned>(m_thickLineWidth),
                            DisplayColour::Amber);
    }
}
