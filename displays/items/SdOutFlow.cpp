/*
 * Draws a dial with a title, an optional "MAN" and a few fixed marks for a valve position given as
 * a fraction. OnPlaced turns the item's rectangle into pixel geometry that the draws reuse
 * unchanged, so placement has to come first. SetValve then replaces the placeholder title and
 * gives the manual label its text. The three public draws differ only in the arguments they pass
 * to DrawParts, which does the drawing.
 */
#include "displays/items/SdOutFlow.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "displays/items/SdGaugeLayout.h"

#include <cstdint>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1169 SdOutFlow.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1169 SdOutFlow.h $Revision: 1.1 $";

// Size 213, centred.
constexpr std::uint8_t kTextStyle[4] = {1, 1, 0, 0};

constexpr int kDialType = 5;
constexpr double kDialMax = 10.0;

} // namespace

SdOutFlow::SdOutFlow() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

SdOutFlow::~SdOutFlow() = default;

void SdOutFlow::OnPlaced()
{
    ComputeRect();

    // Half again as large as the item: its centre falls on the item's bottom
    // edge at three quarters of its width.
    m_dial.SetPlacementInRect(sdgauge::MemberPlacement(GetRect(), 0, 25, false, 150, m_scale, m_surface));
    m_dial.SetDialType(kDialType, 0.0, kDialMax);
    // The ticks stand at 0, 25, 50 and 75 % of the travel. The end at 10.0 gets none; DrawParts
    // draws an amber ellipse at the dial's top centre.
    for (double value : {0.0, 2.5, 5.0, 7.5}) {
        m_dial.AddTick(value, false, 10.0, static_cast<int>(DisplayColour::White));
    }
    m_dial.UseThickArc();
    m_dial.UseThickTicks();

    m_title.SetPlacementInRect(sdgauge::MemberPlacement(GetRect(), 50, -20, false, 5, m_scale, m_surface));
    m_manual.SetPlacementInRect(sdgauge::MemberPlacement(GetRect(), 50, -45, false, 5, m_scale, m_surface));
    // This overwrites the name set by SetValve, so SetValve has to be called again after each
    // placement.
    BoundedCopy(m_titleText, "---", kTitleSize);
    m_title.SetText(m_titleText, kTextStyle);

    gdi::Point c, top;
    m_dial.GetCentre(c);
    m_dial.GetTopCentre(top);
    m_centreLine = {c.x, c.y, m_right, c.y};
    m_baseLine = {m_left, c.y, m_right, c.y};
    const int r = ScaleLength(6);
    m_pivot = {c.x - r, c.y - r, c.x + r, c.y + r};
    m_openMark = {top.x - r, top.y - r, top.x + r, top.y + r};
}

void SdOutFlow::SetValve(int which)
{
    // Three letters and the terminator exactly fill kTitleSize; a longer name needs a larger
    // buffer.
    BoundedCopy(m_titleText, which == 0 ? "FWD" : "AFT", kTitleSize);
    m_title.SetText(m_titleText, kTextStyle);
    m_manual.SetText("MAN", kTextStyle);
}

void SdOutFlow::DrawParts(double position, bool manual, bool showTitle, gdi::ColorRef needle)
{
    if (!m_surface) {
        return;
    }
    // Drawn before the white centre line, which runs at the same height and would otherwise be
    // painted over.
    m_surface->DrawLine(m_baseLine, static_cast<unsigned>(m_thickLineWidth), DisplayColour::Black);
    DialReading reading;
    // A position of 0.25 gives 2.5, the second tick; 1.2 gives 12 and is held at 10.0.
    reading.value = Clamp(0.0, position * kDialMax, kDialMax);
    reading.arcColour = static_cast<int>(DisplayColour::White);
    reading.needleColour = static_cast<int>(needle);
    m_dial.DrawToValue(reading);
    if (showTitle) {
        m_title.Draw(DisplayColour::White);
    }
    if (manual) {
        m_manual.Draw(DisplayColour::Green);
    }
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine(m_centreLine, thin, DisplayColour::White);
    m_surface->DrawEllipse(m_pivot, thin, DisplayColour::White);
    m_surface->DrawEllipse(m_openMark, static_cast<unsigned>(m_thickLineWidth), DisplayColour::Amber);
}

void SdOutFlow::DrawPosition(double position)
{
    DrawParts(position, false, true, DisplayColour::Green);
}

void SdOutFlow::DrawWithManual(double position, bool manual)
{
    DrawParts(position, manual, true, DisplayColour::Green);
}

// When normal is false only the needle turns amber; the arc stays white.
void SdOutFlow::DrawFull(double position, bool manual, bool showTitle, bool normal)
{
    DrawParts(position, manual, showTitle, normal ? DisplayColour::Green : DisplayColour::Amber);
}
