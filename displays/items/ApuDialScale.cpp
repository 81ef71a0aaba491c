/*
 * Turns scale angles into pixel points once, in Layout, and replays them on each Draw. Layout
 * therefore has to run again whenever the centre or radius changes. The digits keep no state:
 * their caller passes the point, the value and the status.
 */
#include "displays/items/ApuDialScale.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"

gdi::Point ApuDialScale::At(gdi::Point centre, int r, double angleDeg)
{
    return DialScalePoint(centre.x, centre.y, r, angleDeg);
}

void ApuDialScale::SetDial(Dial& dial, gdi::Point centre, int radius, double max, double min,
                           double startAngle)
{
    dial.SetParameters(DialAbout(centre.x, centre.y, radius, max, min, startAngle));
}

void ApuDialScale::Layout(gdi::Point centre, int radius, double arcFrom, double arcTo,
                          std::span<const ApuDialMark> marks)
{
    m_arcStart = At(centre, radius, arcFrom);
    m_arcEnd = At(centre, radius, arcTo);
    // Marks past the fourth are dropped, which keeps the fixed arrays within bounds.
    m_count = marks.size() < kMaxMarks ? static_cast<int>(marks.size()) : kMaxMarks;
    for (int i = 0; i < m_count; ++i) {
        const ApuDialMark& mark = marks[i];
        const gdi::Point outer = At(centre, radius, mark.angle);
        // Multiplying before dividing matters in integers: a radius of 55 gives 550 / 100 = 5, so
        // the mark runs from 55 in to 50, while 10 / 100 first would give 0.
        const gdi::Point inner = At(centre, radius - radius * 10 / 100, mark.angle);
        m_marks[i] = {outer.x, outer.y, inner.x, inner.y};
        // For a radius of 55 the label sits at 55 - 16 = 39, or at 55 - 22 = 33 when inner.
        const int labelRadius = radius - radius * (mark.inner ? 40 : 30) / 100;
        m_labelPoints[i] = At(centre, labelRadius, mark.angle);
        // Only the pointer is kept, so the label text must outlive the scale.
        m_labels[i] = mark.label;
    }
}

void ApuDialScale::Draw(BaseDisplay& surface, const gdi::Rect& rect, unsigned thin) const
{
    surface.DrawArc(rect, m_arcStart, m_arcEnd, thin, DisplayColour::White);
    for (int i = 0; i < m_count; ++i) {
        if (m_labels[i] != nullptr) {
            surface.DrawTextCentred(m_labelPoints[i], m_labels[i], DisplayColour::Black, DisplayColour::White,
                                    160);
        }
    }
    for (int i = 0; i < m_count; ++i) {
        surface.DrawLine(m_marks[i], thin, DisplayColour::White);
    }
}

void ApuDialScale::DrawDigits(BaseDisplay& surface, gdi::Point at, float value, int status, bool shown)
{
    if (status != 1 && shown) {
        surface.DrawNumberRecord(NumberOnBlack(
            at, value, status, NumberRecord::kCentre | NumberRecord::kSize213 | NumberRecord::kSmallTenths,
            status == 3 ? DisplayColour::Red : DisplayColour::White));
    } else {
        surface.DrawTextCentred(at, "XX", DisplayColour::Black, DisplayColour::Amber, 213);
    }
}
