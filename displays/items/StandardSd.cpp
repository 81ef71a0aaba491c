/*
 * Draws a strip of permanent data in three columns: temperatures, weight with centre of gravity,
 * and time. OnPlaced converts percentage places into pixel anchors, and Draw then paints the frame
 * lines and each field at its anchors. The field methods share m_data and the m_text buffer, so
 * they depend on Draw having set the pointer and each text must be drawn before the next is
 * formatted.
 */
#include "displays/items/StandardSd.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% StandardSd KW-P-0001-03-1116 StandardSd.cpp $Revision: 1.1 $ ";
const char* const kHeaderRevision = "%Z% StandardSd KW-P-0001-03-1116 StandardSd.h $Revision: 1.1 $ ";

// Where each anchor lies, in percent of the item box.
struct AnchorPlace
{
    double x;
    double y;
};
// Indexed by the Anchor enumeration, so the order here must follow it.
constexpr AnchorPlace kPlaces[StandardSd::AnchorCount] = {
    {2, 20},  {15, 20}, {2, 65},  {15, 65}, {68, 20}, {86, 20},
    {68, 65}, {86, 65}, {40, 65}, {48, 65}, {54, 65},
};

// Used for an invalid GWCG, where the temperatures use DisplayColour::Amber.
constexpr gdi::ColorRef kInvalidCentreOfGravity = 0x46EBFF;

} // namespace

StandardSd::StandardSd() : DataStripItem(kSourceRevision, kHeaderRevision) {}

StandardSd::~StandardSd() = default;

void StandardSd::RegisterRevisions()
{
    // The qualified call runs the BaseDisplayItem version directly, so an override in
    // DataStripItem would be bypassed.
    BaseDisplayItem::RegisterRevisions();
}

void StandardSd::OnPlaced()
{
    for (int i = 0; i < AnchorCount; ++i) {
        ToPixel(kPlaces[i].x, kPlaces[i].y, m_anchor[i]);
    }
}

void StandardSd::Draw(const SdPermanentData& data)
{
    // Keeps a pointer rather than a copy, so the caller's data must outlive its use. The draw
    // count rises even without a surface.
    m_data = &data;
    ++m_draws;
    if (!m_surface) {
        return;
    }
    DrawFrameLines();
    DrawTemperature(SatLabel, SatValue, "SAT", data.outsideAirTemperature, data.outsideAirInvalid);
    DrawTemperature(TatLabel, TatValue, "TAT", data.totalAirTemperature, data.totalAirInvalid);
    DrawGrossWeight();
    DrawCentreOfGravity();
    DrawUtc();
}

void StandardSd::DrawFrameLines()
{
    const gdi::Rect r = ComputeRect();
    const int w = (r.right - r.left) / 3;
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine({r.left, r.top, r.right, r.top}, pen, DisplayColour::White);
    m_surface->DrawLine({r.left + w, r.top, r.left + w, r.bottom}, pen, DisplayColour::White);
    m_surface->DrawLine({r.right - w, r.top, r.right - w, r.bottom}, pen, DisplayColour::White);
}

void StandardSd::DrawValue(Anchor anchor, const char* text, gdi::ColorRef colour)
{
    m_surface->DrawText(m_anchor[anchor], text, DisplayColour::Black, colour, m_fontSize);
}

void StandardSd::DrawTemperature(Anchor label, Anchor value, const char* name, float temperature, int status)
{
    DrawTextWhite(m_anchor[label], name);
    // A true result selects the formatted value, false the crosses. The format keeps a sign and at
    // least two digits: 5.4 gives "+05".
    if (m_surface->SetStatusTextColour(status)) {
        BoundedFormat(m_text, kTextSize, "%+03.0f", static_cast<double>(temperature));
        DrawValue(value, m_text, DisplayColour::Green);
    } else {
        DrawValue(value, "XXX", DisplayColour::Amber);
    }
}

void StandardSd::DrawGrossWeight()
{
    DrawTextWhite(m_anchor[GwLabel], "GW");
    const int status = m_data->grossWeightStatus;
    if (status == 4) {
        DrawValue(GwValue, "----", DisplayColour::Cyan);
        return;
    }
    const gdi::ColorRef colour = status == 2   ? DisplayColour::Amber
                                 : status == 3 ? DisplayColour::Red
                                               : DisplayColour::Green;
    // Rounded to the nearest 10 kg; a weight beyond the int range is held
    // at its ends.
    const double tens = std::trunc((static_cast<double>(m_data->grossWeight) + 5.0) / 10.0);
    // The bound is a tenth of the int range, so multiplying by ten cannot overflow. fmin also
    // replaces a NaN by the bound, keeping the cast defined. A weight of 64237 becomes 6424 and
    // then 64240.
    const int n = static_cast<int>(std::fmax(-214748364.0, std::fmin(tens, 214748364.0))) * 10;
    if (status == 0) {
        BoundedFormat(m_text, kTextSize, "% 6d", n);
    } else {
        // Any status but 0 and 4 loses its last two digits to dashes: 64240 prints as " 642--".
        BoundedFormat(m_text, kTextSize, "% 4d--", n / 100);
    }
    DrawValue(GwValue, m_text, colour);
}

void StandardSd::DrawCentreOfGravity()
{
    DrawTextWhite(m_anchor[GwcgLabel], "GWCG");
    if (m_surface->SetStatusTextColour(m_data->centreOfGravityInvalid)) {
        BoundedFormat(m_text, kTextSize, "%5.1f", static_cast<double>(m_data->centreOfGravity));
        DrawValue(GwcgValue, m_text, DisplayColour::Green);
    } else {
        DrawValue(GwcgValue, "XXX", kInvalidCentreOfGravity);
    }
}

void StandardSd::DrawUtc()
{
    const int hours = m_data->utcHours;
    const int minutes = m_data->utcMinutes;
    // One value out of range blanks both fields. Hours of 24 and minutes of 60 still pass.
    if (hours > 24 || minutes > 60) {
        DrawValue(UtcHours, "XX", DisplayColour::Amber);
        DrawValue(UtcMinutes, "XX", DisplayColour::Amber);
    } else {
        BoundedFormat(m_text, kTextSize, "%02d", hours);
        DrawValue(UtcHours, m_text, DisplayColour::Green);
        BoundedFormat(m_text, kTextSize, "%02d", minutes);
        DrawValue(UtcMinutes, m_text, DisplayColour::Green);
    }
    DrawTextCyan(m_anchor[HLabel], "H");
}
