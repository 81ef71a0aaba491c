#pragma once
// The bearing-source blocks in the lower corners of the navigation display,
// one per bearing pointer: the label (VOR1 / ADF1 on the left, VOR2 / ADF2 on
// the right), the station ident, the tuning letter and, for a VOR, the DME
// distance, beside a small symbol of the pointer (a single line on the left,
// a double line on the right). A plain drawing class laid out once per side.
#include "core/record/NdOutputBlock.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;

// The box of one side's block, in pixels.
struct RadioDataLayout
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int side = 0;       // 0 left, 1 right
    double scale = 1.0; // of the font size code
};

struct RadioDataFrame
{
    BaseDisplay* surface = nullptr;
    NdPointerRecord first{};
    NdPointerRecord second{};
    std::uint8_t magenta = 0; // the side's true-reference flag
};

class DisplayRadioData
{
public:
    static const char* const kSourceRevision;
    static const char* const kHeaderRevision;
    static constexpr int kDmeTextSize = 6; // at most 5 characters

    DisplayRadioData();
    ~DisplayRadioData() = default;

    void SetLayout(const RadioDataLayout& layout);
    void Draw(const RadioDataFrame& frame);

    // The DME text of a distance in hundredths of a nautical mile: "%4d" of
    // the whole miles above 999, else "%4.1f", cut to 5 characters.
    static void FormatDme(char (&text)[kDmeTextSize], unsigned hundredths);

private:
    void DrawSide(int side, const NdPointerRecord& entry);

    struct Side
    {
        gdi::Rect box{};
        gdi::Point anchor{}; // right edge, top
        gdi::Point symbol{}; // left edge, top + dy
        int source = 4;
    };
    Side m_sides[2];
    NdPointerRecord m_entries[2]{};
    BaseDisplay* m_surface = nullptr;
    std::uint8_t m_magenta = 0;
    gdi::ColorRef m_colour = 0;
    int m_font = 160;
    int m_pen = 1;
    int m_dy = 0;
    int m_halfWidth = 0;
};
