#include "cockpit/DisplayEcamLine.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"

#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1129 DisplayEcamLine.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1129 DisplayEcamLine.h $Revision: 1.1 $";
constexpr int kLineSize = 200;
constexpr int kDrawnCharacters = EcamLineRecord::kTextSize - 1;

struct LineColours
{
    gdi::ColorRef text;
    gdi::ColorRef line;
};

LineColours ColoursOf(int type)
{
    namespace c = DisplayColour;
    switch (type) {
    case EcamLineRecord::kRed:
        return {c::Red, c::Red};
    case EcamLineRecord::kAmber:
        return {c::Amber, c::Amber};
    case EcamLineRecord::kCyan:
        return {c::Cyan, c::Blue};
    case EcamLineRecord::kGreen:
        return {c::Green, c::Green};
    case EcamLineRecord::kWhite:
        return {c::White, c::White};
    case EcamLineRecord::kMagenta:
        return {c::Magenta, c::Magenta};
    default:
        return {c::Black, c::Black};
    }
}

// The first n characters of text (fewer at its end) into out, terminated.
void CopyPart(char* out, const char* text, int n)
{
    int i = 0;
    for (; i < n && text[i] != '\0'; ++i) {
        out[i] = text[i];
    }
    out[i] = '\0';
}

} // namespace

DisplayEcamLine::DisplayEcamLine() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void DisplayEcamLine::SetBackground(gdi::ColorRef colour)
{
    m_background = true;
    m_backgroundColour = colour;
}

void DisplayEcamLine::SetLength(int n)
{
    m_length = ClampInt(1, n, kMaxLength);
}

void DisplayEcamLine::OnPlaced()
{
    ComputeRect(m_lineRect);
    m_pitch = (m_lineRect.right - m_lineRect.left) / m_length;
    BaseDisplay* surface = GetSurface();
    m_widthW = surface != nullptr ? surface->GetTextWidth(kLineSize, "W") : 0;
    m_textHeight = surface != nullptr ? surface->GetTextHeight(kLineSize, "ABC") : 0;
    m_underlineOffset = m_textHeight * 9 / 10;
    for (int i = 0; i < kMaxLength; ++i) {
        m_cells[i] = {m_lineRect.left + i * m_pitch + 2, m_lineRect.top};
    }
    m_rightLimit = m_cells[m_length - 1].x + m_widthW;
    m_lineRect.bottom = m_lineRect.top + m_textHeight;
    m_bottom = m_lineRect.bottom;
    m_placed = true;
}

void DisplayEcamLine::DrawPiece(int x, int y, const char* text, gdi::ColorRef colour)
{
    m_text.x = x;
    m_text.y = y;
    m_text.text = text;
    m_text.background = DisplayColour::Black;
    m_text.textColour = colour;
    m_text.flags = TextRecord::kSize200;
    m_text.lineColour = colour;
    GetSurface()->DrawTextRecord(m_text);
}

void DisplayEcamLine::DrawLine(const EcamLineRecord& line)
{
    Draw(line, DisplayColour::Cyan);
}

void DisplayEcamLine::Draw(const EcamLineRecord& line, gdi::ColorRef valueColour)
{
    BaseDisplay* surface = GetSurface();
    if (!m_placed || surface == nullptr) {
        return;
    }
    if (m_background) {
        surface->FillRect(m_lineRect, m_backgroundColour);
    }
    const LineColours colours = ColoursOf(line.type);
    const int indent = (line.flags & EcamLineRecord::kIndent) != 0 ? m_pitch : 0;
    const int x0 = m_cells[0].x;
    const int y0 = m_cells[0].y;
    const int startX = ClampInt(0, x0 + indent, m_rightLimit);

    char text[EcamLineRecord::kTextSize];
    CopyPart(text, line.text, kDrawnCharacters);

    char label[EcamLineRecord::kTextSize];
    const char* separator = std::strstr(text, "...");
    if (separator != nullptr) {
        CopyPart(label, text, static_cast<int>(separator - text));
        const char* value = separator + 3;
        DrawPiece(startX, y0, label, colours.text);
        const int valueWidth = surface->GetTextWidth(kLineSize, value);
        const int valueLeft = m_lineRect.right - valueWidth;
        DrawPiece(valueLeft - ScaleLength(10), y0, value, valueColour);
        const int step = ScaleLength(25);
        int x = x0 + indent + surface->GetTextWidth(kLineSize, label) + step;
        for (int dots = 0; dots < kMaxDots && x < valueLeft - ScaleLength(14); ++dots, x += step) {
            DrawPiece(x, y0, ".", valueColour);
        }
    } else {
        CopyPart(label, text, kDrawnCharacters);
        DrawPiece(startX, y0, text, colours.text);
    }

    if ((line.flags & EcamLineRecord::kUnderline) != 0) {
        // The first word of the label (or of the whole text).
        char word[EcamLineRecord::kTextSize];
        const char* blank = std::strchr(label, ' ');
        CopyPart(word, label, blank != nullptr ? static_cast<int>(blank - label) : kDrawnCharacters);
        const int y = y0 + m_underlineOffset;
        const int x = x0 + indent;
        surface->DrawLine({x, y, x + surface->GetTextWidth(kLineSize, word), y}, GetLineWidth(),
                          colours.line);
    }
    if ((line.flags & EcamLineRecord::kBox) != 0) {
        char word[EcamLineRecord::kTextSize];
        const char* blank = std::strchr(text, ' ');
        CopyPart(word, text, blank != nullptr ? static_cast<int>(blank - text) : kDrawnCharacters);
        const char* rest = blank != nullptr ? blank + 1 : "";
        const int left = x0 + surface->GetTextWidth(kLineSize, word);
        const int right = left + surface->GetTextWidth(kLineSize, rest) + 2;
        const int bottom = y0 + surface->GetTextHeight(kLineSize, word);
        surface->DrawRect({left, y0, right, bottom}, GetLineWidth(), colours.line);
    }
}
