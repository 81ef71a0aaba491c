/*
 * Draws a temperature dial whose needle and red limit arc both pass through lookup tables. The
 * constructor builds the tables from a Form, OnPlaced works out the pixel geometry, and Draw looks
 * up each reading against them. A derived dial can pass its own Form and reuse the rest.
 */
#include "displays/items/ApuEgt.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1122 ApuEgt.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1122 ApuEgt.h $Revision: 1.1 $";
const char* const kEgtTableRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1122 ApuEgtScale.tab $Revision: 1.1 $";
const char* const kLimitTableRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1122 ApuEgtLimit.tab $Revision: 1.1 $";

// Each axis entry pairs with the value at the same index. The needle moves 12 for 500 to 600
// degrees (30 to 42) but only 5 for 700 to 800 (53 to 58).
constexpr double kEgtAxis[] = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300};
constexpr double kEgtValues[] = {0, 10, 18, 30, 42, 53, 58, 64, 66, 70, 74, 80};
// From 625 up the angle falls as the limit rises, from 200 to 100, so a higher limit gives a
// shorter red arc.
constexpr double kLimitAxis[] = {0, 625, 650, 675, 700, 750, 800, 850, 900, 1000, 1100, 1175};
constexpr double kLimitValues[] = {0, 200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100};
// The count is written by hand and has to change together with both arrays of the pair.
const LfiArray kEgtAxisArray{kEgtAxis, 12};
const LfiArray kEgtValuesArray{kEgtValues, 12};
const LfiArray kLimitAxisArray{kLimitAxis, 12};
const LfiArray kLimitValuesArray{kLimitValues, 12};

constexpr ApuDialMark kMarks[] = {
    {-35.0, "3", false}, {-110.0, "5", false}, {170.0, "7", false}, {110.0, "11", true}};

} // namespace

ApuEgt::ApuEgt()
    : ApuEgt(kSourceRevision, kHeaderRevision,
             {kMarks, &kEgtAxisArray, &kEgtValuesArray, &kLimitAxisArray, &kLimitValuesArray, 0})
{
}

ApuEgt::ApuEgt(const char* sourceRevision, const char* headerRevision, const Form& form)
    : BaseDisplayItem(sourceRevision, headerRevision), m_form(form),
      m_egtTable(std::make_unique<Table>(form.egtAxis, form.egtValues)),
      m_limitTable(std::make_unique<Table>(form.limitAxis, form.limitValues))
{
}

void ApuEgt::RegisterRevisions()
{
    BaseDisplayItem::RegisterRevisions();
    // The static flag is shared by all instances, so the tables are registered once however many
    // dials exist.
    static bool tablesRegistered = false;
    RegisterRevisionsOnce(tablesRegistered, nullptr, {kEgtTableRevision, kLimitTableRevision});
}

void ApuEgt::OnPlaced()
{
    m_rect = ComputeRect();
    m_centre = {GetCentreX(), GetCentreY()};
    m_radius = (m_rect.right - m_rect.left) / 2;
    // The range 0 to 100 is that of the table's output, not of degrees; the values used here end
    // at 80.
    ApuDialScale::SetDial(m_dial, m_centre, m_radius, 100.0, 0.0, 180.0);
    m_scale.Layout(m_centre, m_radius, 100.0, -35.0, m_form.marks);
    ToPixel(60.0, 70.0, m_digitsPos);
    if (m_form.frameMargin > 0) {
        SetDialFrame(m_form.frameMargin, m_radius, m_centre.x, m_centre.y);
    }
}

void ApuEgt::DrawScale()
{
    m_scale.Draw(*m_surface, m_rect, static_cast<unsigned>(m_lineWidth));
}

void ApuEgt::Draw(const ApuEgtReading& reading)
{
    m_reading = reading;
    if (m_surface == nullptr) {
        return;
    }
    DrawScale();
    if (m_surface->SetStatusTextColour(reading.status)) {
        m_surface->DrawDialMark(DialPointer{m_centre.x, m_centre.y, DialInput(reading.egt)}, m_dial);
    }
    // A temperature of 0 or less shows "XX" even with a good status.
    ApuDialScale::DrawDigits(*m_surface, m_digitsPos, reading.egt, reading.status, reading.egt > 0.0f);
    if (reading.limit <= 1100.0f) {
        // The arc starts at 100 and runs counter-clockwise, so its end must stay above that. A
        // limit of 800 ends it at 150; a limit of 0 looks up 0, which unclamped would sweep 260
        // degrees.
        const double a = Clamp(101.0, LimitAngle(reading.limit), 205.0);
        m_surface->DrawArc(m_rect, ApuDialScale::At(m_centre, m_radius, 100.0),
                           ApuDialScale::At(m_centre, m_radius, a), static_cast<unsigned>(m_lineWidth),
                           DisplayColour::Red);
    }
}
