/*
 * Renders one frame of annunciator texts from a data block whose attribute words choose alignment,
 * colour and box. Update copies the block into m_block, and the drawing helpers read that copy
 * together with the geometry from OnPlaced. Separators come first, then the ordinary cells, the
 * wide cells and last the message, which blanks what lies beneath it. The text buffers are members
 * overwritten by each cell, so their contents hold only while that cell is drawn.
 */
#include "displays/items/Fma.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"

#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1161 Fma.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1161 Fma.h $Revision: 1.1 $";

constexpr double kColumnPercent[FmaBlock::kColumns] = {0.0, 20.0, 40.0, 60.0, 80.0};
constexpr double kRowPercent[FmaBlock::kRows] = {0.0, 33.0, 66.0};
// Centring and the two-part layout measure text with this size, so it has to match the size the
// text is drawn in.
constexpr int kFontSize = 213;

static_assert(sizeof(FmaBlock) >= Fma::kReadSize);
// Ties kReadSize to the block's layout: spare must begin at offset 331, so that the copy takes
// everything before it plus its first byte. Changing the size of the fields before it stops the
// build.
static_assert(offsetof(FmaBlock, spare) + 1 == Fma::kReadSize);

} // namespace

Fma::Fma() : FmaItem(kSourceRevision, kHeaderRevision) {}

Fma::~Fma() = default;

void Fma::OnPlaced()
{
    m_rect = ComputeRect();
    gdi::Point p;
    for (int c = 0; c < FmaBlock::kColumns; ++c) {
        ToPixel(kColumnPercent[c], 0.0, p);
        m_columnLeft[c] = p.x;
    }
    for (int r = 0; r < FmaBlock::kRows; ++r) {
        ToPixel(0.0, kRowPercent[r], p);
        m_rowTop[r] = p.y;
    }
    m_rowHeight = m_rowTop[2] - m_rowTop[1];
    const int t = m_lineWidth;
    for (int c = 0; c < FmaBlock::kColumns; ++c) {
        m_textX[c] = m_columnLeft[c] + 2 * t;
    }
    // The first column's pitch stands for all five. With a pitch of 200 and a line width of 2 the
    // usable width is 196.
    m_columnWidth = (m_columnLeft[1] - m_columnLeft[0]) - 2 * t;
    m_boxInset = 2 * t;
    m_partGap = ScaleLength(4);
    m_fontSize = kFontSize;
}

gdi::ColorRef Fma::TextColour(std::uint16_t a)
{
    // Amber has no bit of its own: yellow and red together (0x0028) mean amber, so this test must
    // precede the single bits. After it the first match wins, and a word without a colour bit
    // gives red.
    if ((a & (kYellow | kRed)) == (kYellow | kRed)) {
        return DisplayColour::Amber;
    }
    if (a & kYellow) {
        return DisplayColour::Yellow;
    }
    if (a & kGreen) {
        return DisplayColour::Green;
    }
    if (a & kRed) {
        return DisplayColour::Red;
    }
    if (a & kWhite) {
        return DisplayColour::White;
    }
    if (a & kMagenta) {
        return DisplayColour::Magenta;
    }
    if (a & kCyan) {
        return DisplayColour::Cyan;
    }
    return DisplayColour::Red;
}

gdi::ColorRef Fma::BoxColour(std::uint16_t a)
{
    if (a & kWhiteBox) {
        return DisplayColour::White;
    }
    if (a & kAmberBox) {
        return DisplayColour::Amber;
    }
    if (a & kGreenBox) {
        return DisplayColour::Green;
    }
    // Zero means no box, and callers compare against it before drawing one. With several box bits
    // set, white wins over amber and amber over green.
    return 0;
}

void Fma::Update(const FmaBlock& block)
{
    // Only the annunciator's part of the block: the writer's stride is longer.
    std::memcpy(static_cast<void*>(&m_block), &block, kReadSize);
    if (!m_surface) {
        return;
    }
    // A zero attribute marks a wide cell as not in use, whatever its text holds.
    const bool wideRow0 = m_block.wide[0].attribute != 0;
    DrawSeparators(wideRow0);
    for (int c = 0; c < FmaBlock::kColumns; ++c) {
        for (int r = 0; r < FmaBlock::kRows; ++r) {
            // The vertical and lateral columns give row 2 to W1 and, while
            // W0 shows, rows 0 and 1 to W0.
            if ((c == 1 || c == 2) && (r == 2 || wideRow0)) {
                continue;
            }
            DrawCell(c, r);
        }
    }
    if (wideRow0) {
        DrawWide(0, m_rowTop[0]);
    }
    if (m_block.wide[1].attribute != 0) {
        DrawWide(1, m_rowTop[2]);
    }
    // The message must come last, because its black fill covers cells already drawn in row 2.
    DrawMessage();
}

void Fma::DrawSeparators(bool wideRow0)
{
    BaseDisplay& s = *m_surface;
    const unsigned t = static_cast<unsigned>(m_lineWidth);
    for (int c : {1, 3, 4}) {
        const int x = m_columnLeft[c];
        s.DrawLine({x, m_rect.top, x, m_rect.bottom}, t, DisplayColour::White);
    }
    // The line between the vertical and lateral columns would cut through W0, so it is left out
    // while W0 shows. Otherwise it stops one row above the bottom, since row 2 belongs to W1.
    if (!wideRow0) {
        const int x = m_columnLeft[2];
        s.DrawLine({x, m_rect.top, x, m_rect.bottom - m_rowHeight}, t, DisplayColour::White);
    }
}

void Fma::DrawCell(int column, int row)
{
    // Cells are stored column by column: column 3, row 1 is index 3 * 3 + 1 = 10.
    const FmaCell& cell = m_block.cells[FmaBlock::kRows * column + row];
    BoundedCopy(m_cellText, cell.text, sizeof m_cellText);
    if (m_cellText[0] == '\0') {
        return;
    }
    const std::uint16_t a = cell.attribute;
    const int x = m_textX[column];
    const int y = m_rowTop[row];

    // With neither a left nor the centre bit the buffer stays empty: no text is drawn, but a box
    // still can be. A left bit wins over the centre bit.
    m_formatted[0] = '\0';
    if (a & (kLeft | kLeftPadded)) {
        BoundedCopy(m_formatted, m_cellText, sizeof m_formatted);
    } else if (a & kCentre) {
        BaseDisplay& s = *m_surface;
        const int textWidth = s.GetTextWidth(kFontSize, m_cellText);
        const int spaceWidth = s.GetTextWidth(kFontSize, " ");
        int n = 0;
        // Centring is done with leading spaces: a width of 200, a text of 120 and a space of 10
        // give 40 / 10 = 4 spaces. Text wider than the column gets none, and the width test also
        // prevents a division by zero.
        if (spaceWidth >= 2 && textWidth <= m_columnWidth) {
            n = ((m_columnWidth - textWidth) / 2) / spaceWidth;
        }
        // The cap of 19 spaces leaves at least one byte of the buffer for the copy that follows.
        const int limit = static_cast<int>(sizeof m_formatted) - 1;
        n = n < limit ? n : limit;
        std::memset(m_formatted, ' ', static_cast<std::size_t>(n));
        BoundedCopy(m_formatted + n, m_cellText, static_cast<int>(sizeof m_formatted) - n);
    }
    if (m_formatted[0] != '\0') {
        DrawCellText(x, y, m_formatted, TextColour(a), (a & kTwoPart) != 0);
    }
    if (BoxColour(a) != 0) {
        DrawCellBox(x, y, row, a);
    }
}

void Fma::DrawCellText(int x, int y, const char* text, gdi::ColorRef colour, bool twoPart)
{
    BaseDisplay& s = *m_surface;
    const char* at = twoPart ? std::strchr(text, '@') : nullptr;
    if (!at) {
        s.DrawText({x, y}, text, DisplayColour::Black, colour, kFontSize);
        return;
    }
    // For "AB@CD" the part "AB" keeps the cell's colour and "CD" follows in cyan after m_partGap;
    // the '@' itself is not drawn. Cell text comes from a 20-byte buffer, so the first part fits
    // its own.
    CopyTextN(m_firstPart, text, static_cast<int>(at - text));
    s.DrawText({x, y}, m_firstPart, DisplayColour::Black, colour, kFontSize);
    const int second = x + s.GetTextWidth(kFontSize, m_firstPart) + m_partGap;
    s.DrawText({second, y}, at + 1, DisplayColour::Black, DisplayColour::Cyan, kFontSize);
}

void Fma::DrawCellBox(int x, int y, int row, std::uint16_t a)
{
    BaseDisplay& s = *m_surface;
    const int t = m_lineWidth;
    const int d = m_boxInset;
    const gdi::Rect box{x + d, y - d, x - d + m_columnWidth, y - d + m_rowHeight};
    const gdi::ColorRef colour = BoxColour(a);
    // The joined bit is tested first, so kBoxHidden has no effect on a joined box.
    if (a & kJoinedBox) {
        s.DrawRect(box, 2, colour);
        // The black edge between rows 0 and 1 makes their boxes read as one.
        const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
        if (row == 0) {
            s.DrawLine({box.left + t, box.bottom, box.right - t, box.bottom}, thick, DisplayColour::Black);
        } else if (row == 1) {
            // Row 1 is drawn after row 0, and its rectangle repaints the shared edge that row 0
            // had blackened, so it has to be blackened again here.
            s.DrawLine({box.left + t, box.top, box.right - t, box.top}, thick, DisplayColour::Black);
        }
    } else if (!(a & kBoxHidden)) {
        s.DrawRect(box, 2, colour);
    }
}

void Fma::DrawWide(int index, int top)
{
    const FmaWideCell& cell = m_block.wide[index];
    BoundedCopy(m_wideText, cell.text, sizeof m_wideText);
    // The anchor is the boundary between the vertical and lateral columns, so centred text spreads
    // over both. Box bits are not evaluated for wide cells.
    m_surface->DrawTextRecord(TextOnBlack({m_textX[2], top}, m_wideText, TextColour(cell.attribute),
                                          TextRecord::kCentre | TextRecord::kSize213));
}

void Fma::DrawMessage()
{
    if (m_block.messageShown == 0) {
        return;
    }
    BoundedCopy(m_wideText, m_block.message, sizeof m_wideText);
    // An empty message returns before the fill, so the cells below stay visible.
    if (m_wideText[0] == '\0') {
        return;
    }
    BaseDisplay& s = *m_surface;
    const int t = m_lineWidth;
    const int y = m_rowTop[2];
    // The area spans the first two columns of row 2, including the separator between them.
    const gdi::Rect area{m_columnLeft[0], y, m_columnLeft[2] - 2 * t, y + m_rowHeight + 2 * t};
    s.FillRect(area, DisplayColour::Black);
    const std::uint16_t a = m_block.messageAttribute;
    if (BoxColour(a) != 0) {
        s.DrawRect(area, static_cast<unsigned>(t), BoxColour(a));
    }
    DrawCellText(m_textX[0], y, m_wideText, TextColour(a), false);
}
