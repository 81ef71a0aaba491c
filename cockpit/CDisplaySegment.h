#pragma once
// One character cell of a digital window: a cockpit control of type none that
// draws the glyph of its current character, and only when the character
// changes (the panels draw into the persistent main picture, so the glyph
// stays until the cell draws another). Every cell of the process shares one
// glyph set, read from the DigitalDisplay sub-folder by the first cell.
#include "cockpit/CBaseCockpitControl.h"
#include "cockpit/SegmentDesc.h"

class CDisplaySegment : public CBaseCockpitControl
{
public:
    static constexpr int kGlyphCount = 37;
    static constexpr int kBlankGlyph = 14;
    static constexpr int kFolderSize = 1024;

    CDisplaySegment();
    ~CDisplaySegment() override;

    bool Initialise(const SegmentDesc& desc);
    bool LoadBitMap(const char* path, int glyph);
    bool SetCharacter(char c, gdi::DeviceContext* dc);
    char GetLastCharacter() const { return m_lastCharacter; }

    // The glyph a character selects.
    static int GlyphOf(char c);
    static bool IsGlyphSetLoaded();
    static int GlyphWidth();
    // Frees the process-wide glyph set (tests; the set normally lives until exit).
    static void ReleaseGlyphSet();

private:
    int m_cellX = 0;
    int m_cellY = 0;
    char m_folder[kFolderSize] = {};
    char m_lastCharacter = '@';
};
