/*
 * Draws a speed dial from geometry fixed in OnPlaced. Both public draw calls store the reading and
 * end in DrawAll, which picks a thin red arc or a red band by a style flag that DrawA320 sets and
 * nothing here clears.
 */
#include "displays/items/ApuN1.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1121 ApuN1.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1121 ApuN1.h $Revision: 1.1 $";

constexpr ApuDialMark kMarks[] = {{-35.0, "0", true}, {-125.0, nullptr, false}, {140.0, "10", false}};

} // namespace

ApuN1::ApuN1() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void ApuN1::OnPlaced()
{
    m_rect = ComputeRect();
    m_centre = {GetCentreX(), GetCentreY()};
    m_radius = (m_rect.right - m_rect.left) / 2;
    // The dial's range is wider than the labelled scale, so the needle has room beyond both ends
    // of it.
    ApuDialScale::SetDial(m_dial, m_centre, m_radius, 175.0, -17.0, -150.0);
    m_scale.Layout(m_centre, m_radius, 125.0, -35.0, kMarks);
    // The thin red arc runs from 100 to 125, where the white arc begins, so it extends the scale
    // instead of covering it.
    m_redStart = ApuDialScale::At(m_centre, m_radius, 100.0);
    m_redEnd = ApuDialScale::At(m_centre, m_radius, 125.0);
    m_bandFirst = 135.0;
    m_bandSecond = 120.0;
    ToPixel(50.0, 40.0, m_digitsPos);
    SetDialFrame(5, m_radius, m_centre.x, m_centre.y);
}

void ApuN1::Draw(float n, int status)
{
    m_n = n;
    m_status = status;
    DrawAll();
}

void ApuN1::DrawA320(float n, int status)
{
    m_a320Style = 1;
    Draw(n, status);
}

void ApuN1::DrawAll()
{
    if (m_surface == nullptr) {
        return;
    }
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    m_scale.Draw(*m_surface, m_rect, thin);
    if (m_a320Style != 0) {
        DrawDialArc(m_bandFirst, m_bandSecond, DisplayColour::Red);
    } else {
        m_surface->DrawArc(m_rect, m_redStart, m_redEnd, thin, DisplayColour::Red);
    }
    // The needle depends on the status alone, while the digits below also need a speed above 1: at
    // 0.8 they show "XX".
    if (m_surface->SetStatusTextColour(m_status)) {
        m_surface->DrawDialMark(DialPointer{m_centre.x, m_centre.y, m_n}, m_dial);
    }
    ApuDialScale::DrawDigits(*m_surface, m_digitsPos, m_n, m_status, m_n > 1.0f);
}
