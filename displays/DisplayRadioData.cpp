/*
 * Draws one text block and pointer symbol for each of the two bearing sources. SetLayout stores
 * the box of a side and the common sizes and has to run for both sides before Draw. Draw keeps the
 * frame's entries and surface in members and calls DrawSide for each entry that has a source.
 * DrawSide lays out the text from measured widths and uses FormatDme for the distance.
 */
#include "displays/DisplayRadioData.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

#include <cmath>

const char* const DisplayRadioData::kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-DISPLAYS-004 DisplayRadioData.cpp $Revision: 1.1 $";
const char* const DisplayRadioData::kHeaderRevision =
    "%Z% KW-P-0001-02 ZZ-DISPLAYS-004 DisplayRadioData.h $Revision: 1.1 $";

namespace {

constexpr int kMeasureFont = 160;
constexpr int kNoSource = 4;
constexpr int kVor = 1;

} // namespace

DisplayRadioData::DisplayRadioData() = default;

void DisplayRadioData::FormatDme(char (&text)[kDmeTextSize], unsigned hundredths)
{
    // 999 still takes the decimal form and rounds to "10.0"; 1000 becomes "  10" and 1299 "  12",
    // as the integer division drops the fraction.
    if (hundredths > 999) {
        BoundedFormat(text, kDmeTextSize, "%4d", static_cast<int>(hundredths / 100));
    } else {
        BoundedFormat(text, kDmeTextSize, "%4.1f", hundredths / 100.0);
    }
}

void DisplayRadioData::SetLayout(const RadioDataLayout& layout)
{
    // The side indexes m_sides, so any value but 0 or 1 leaves the layout as it was.
    if (layout.side < 0 || layout.side > 1) {
        return;
    }
    const int height = layout.bottom - layout.top;
    m_font = static_cast<int>(std::trunc(160.0 * layout.scale));
    // Font, pen and symbol sizes are common to both sides and come from the latest call, so equal
    // box heights and scales keep the blocks alike. A height of 60 gives pen 1, m_dy 10 and
    // m_halfWidth 6.
    m_pen = height / 100;
    if (m_pen < 1) {
        m_pen = 1;
    }
    m_dy = height / 6;
    m_halfWidth = m_dy * 2 / 3;
    Side& side = m_sides[layout.side];
    side.box = {layout.left, layout.top, layout.right, layout.bottom};
    side.symbol = {layout.left, layout.top + m_dy};
    side.anchor = {layout.right, layout.top};
}

void DisplayRadioData::Draw(const RadioDataFrame& frame)
{
    m_magenta = frame.magenta;
    m_entries[0] = frame.first;
    m_entries[1] = frame.second;
    m_surface = frame.surface;
    if (m_surface == nullptr) {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        // The source is recorded even when it is kNoSource and nothing is drawn for the side.
        m_sides[side].source = m_entries[side].source;
        if (m_entries[side].source != kNoSource) {
            DrawSide(side, m_entries[side]);
        }
    }
}

void DisplayRadioData::DrawSide(int sideIndex, const NdPointerRecord& entry)
{
    const Side& side = m_sides[sideIndex];
    const int h = m_surface->GetTextHeight(kMeasureFont, "XX");
    const int wA = m_surface->GetTextWidth(kMeasureFont, "XXX.XX");
    const int wB = m_surface->GetTextWidth(kMeasureFont, "XX.XX XX");
    // Text starts at the box's right edge and runs rightward, while the symbol stands on the left
    // edge.
    const int x = side.anchor.x;
    const int top = side.anchor.y;
    const gdi::Point label{x, top};
    const gdi::Point ident{x, top + h};
    const gdi::Point dme{x, top + 2 * h};
    const gdi::Point nm{x + wA, top + 2 * h};
    const gdi::Point letter{x + wB, top};
    const int symbolBottom = top + 2 * h;

    const bool vor = entry.source == kVor;
    // The colour is settled before the shown test because the symbol below needs it even when the
    // texts are left out.
    m_colour = vor ? DisplayColour::White : DisplayColour::Green;
    if (m_magenta != 0) {
        m_colour = DisplayColour::Magenta;
    }

    if (entry.shown != 0) {
        char text[8];
        // The source gives the name and the side the number, so an ADF on side 1 reads "ADF2".
        BoundedFormat(text, sizeof text, "%s%d", vor ? "VOR" : "ADF", sideIndex + 1);
        m_surface->DrawText(label, text, DisplayColour::Black, m_colour, m_font);
        BoundedCopy(text, entry.ident, static_cast<int>(NdPointerRecord::kIdentSize));
        m_surface->DrawText(ident, text, DisplayColour::Black, m_colour, m_font);
        BoundedCopy(text, entry.tuneMode, static_cast<int>(sizeof entry.tuneMode));
        m_surface->DrawText(letter, text, DisplayColour::Black, m_colour, m_font);
        if (vor) {
            char distance[kDmeTextSize];
            // The cast limits the distance to 0 to 65535 hundredths, so at most 655 miles are
            // shown.
            FormatDme(distance, static_cast<std::uint16_t>(entry.dmeDistance));
            const gdi::ColorRef dmeColour = m_magenta != 0 ? DisplayColour::Magenta : DisplayColour::Green;
            m_surface->DrawText(dme, distance, DisplayColour::Black, dmeColour, m_font);
            m_surface->DrawText(nm, "NM", DisplayColour::Black, DisplayColour::White, m_font);
        }
    }

    // The pointer's symbol, also while the receiver gives no bearing.
    const int sx = side.symbol.x;
    const int sy = side.symbol.y;
    const unsigned pen = static_cast<unsigned>(m_pen);
    m_surface->DrawUpTriangle(sx, sy, pen, m_dy, m_halfWidth, m_colour);
    if (sideIndex == 0) {
        m_surface->DrawLine({sx, sy, sx, symbolBottom}, pen, m_colour);
    } else {
        // Two shafts, each half of m_halfWidth off the centre: for a half-width of 6 they stand at
        // sx - 3 and sx + 3.
        const int half = m_halfWidth / 2;
        m_surface->DrawLine({sx - half, sy, sx - half, symbolBottom}, pen, m_colour);
        m_surface->DrawLine({sx + half, sy, sx + half, symbolBottom}, pen, m_colour);
    }
}
