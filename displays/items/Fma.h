#pragma once
// The flight mode annunciator across the top of a PFD: five columns
// (autothrust, vertical, lateral, approach capability, engagement) of three
// rows with white separators, the two wide cells across the vertical and
// lateral columns and the message line. Every text, colour and box comes
// from the side's FMA block, which the autoflight writes; the item holds no
// logic of its own.
#include "cockpit/DisplayItemRegistry.h"
#include "core/record/FmaBlock.h"

#include <cstdint>

class Fma final : public FmaItem
{
public:
    // Attribute bits of cells, wide cells and the message.
    static constexpr std::uint16_t kCentre = 0x0001;
    static constexpr std::uint16_t kLeft = 0x0002;
    static constexpr std::uint16_t kLeftPadded = 0x0004;
    static constexpr std::uint16_t kYellow = 0x0008; // with kRed: amber
    static constexpr std::uint16_t kGreen = 0x0010;
    static constexpr std::uint16_t kRed = 0x0020;
    static constexpr std::uint16_t kWhite = 0x0040;
    static constexpr std::uint16_t kMagenta = 0x0080;
    static constexpr std::uint16_t kCyan = 0x0100;
    static constexpr std::uint16_t kWhiteBox = 0x0200;
    static constexpr std::uint16_t kAmberBox = 0x0400;
    static constexpr std::uint16_t kGreenBox = 0x0800;
    static constexpr std::uint16_t kJoinedBox = 0x1000;
    static constexpr std::uint16_t kBoxHidden = 0x2000;
    static constexpr std::uint16_t kTwoPart = 0x8000;

    // The part of a block the annunciator reads.
    static constexpr std::size_t kReadSize = 332;

    Fma();
    ~Fma() override;

    void OnPlaced() override;

    // One frame from the side's block.
    void Update(const FmaBlock& block);
    void Update(const FmaBlock* block) override
    {
        if (block) {
            Update(*block);
        }
    }

    static gdi::ColorRef TextColour(std::uint16_t attribute);
    // The box colour of the attribute, 0 when it has no box bit.
    static gdi::ColorRef BoxColour(std::uint16_t attribute);

    // Geometry of the last placement.
    int GetColumnLeft(int column) const { return m_columnLeft[column]; }
    int GetRowTop(int row) const { return m_rowTop[row]; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetTextX(int column) const { return m_textX[column]; }
    int GetColumnWidth() const { return m_columnWidth; }

private:
    using BaseDisplayItem::Draw;
    void DrawSeparators(bool wideRow0);
    void DrawCell(int column, int row);
    void DrawWide(int index, int top);
    void DrawMessage();
    void DrawCellText(int x, int y, const char* text, gdi::ColorRef colour, bool twoPart);
    void DrawCellBox(int x, int y, int row, std::uint16_t attribute);

    FmaBlock m_block{};
    gdi::Rect m_rect;
    int m_columnLeft[FmaBlock::kColumns] = {};
    int m_rowTop[FmaBlock::kRows] = {};
    int m_rowHeight = 0;
    int m_textX[FmaBlock::kColumns] = {};
    int m_columnWidth = 0;
    int m_boxInset = 0;
    int m_partGap = 0;

    // Working texts, bounded by the block's fields.
    char m_cellText[sizeof(FmaCell::text)] = {};
    char m_wideText[sizeof(FmaWideCell::text)] = {};
    char m_formatted[20] = {};
    char m_firstPart[20] = {};
};
