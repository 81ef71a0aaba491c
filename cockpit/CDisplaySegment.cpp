// One character cell of a digital window, and the process-wide glyph set.
#include "cockpit/CDisplaySegment.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/PanelDrawList.h"
#include "core/TextFunctions.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-011 DisplaySegment.cpp $Revision: 1.4 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-011 DisplaySegment.h $Revision: 1.2 $";

// Ties a glyph number, as returned by GlyphOf, to its bitmap file. The number is the index in
// GlyphSet, so the entries may stand in any order.
struct GlyphFile
{
    int glyph;
    const char* file;
};

// In loading order; glyphs 34 (none) and 35 (A) have no image.
constexpr GlyphFile kGlyphFiles[] = {
    {0, "zero.bmp"},  {1, "one.bmp"},   {2, "two.bmp"},    {3, "three.bmp"}, {4, "four.bmp"},
    {5, "five.bmp"},  {6, "six.bmp"},   {7, "seven.bmp"},  {8, "eight.bmp"}, {9, "nine.bmp"},
    {13, "dash.bmp"}, {10, "s.bmp"},    {11, "t.bmp"},     {12, "d.bmp"},    {14, "blank.bmp"},
    {15, "o.bmp"},    {16, "plus.bmp"}, {17, "point.bmp"}, {18, "Q1.bmp"},   {19, "Q2.bmp"},
    {20, "Q3.bmp"},   {21, "Q4.bmp"},   {22, "u.bmp"},     {23, "L.bmp"},    {24, "R.bmp"},
    {27, "E.bmp"},    {26, "N.bmp"},    {25, "W.bmp"},     {28, "H.bmp"},    {29, "BigT.bmp"},
    {31, "C.bmp"},    {30, "K.bmp"},    {32, "G.bmp"},     {33, "I.bmp"},    {36, "P.bmp"},
};

// The images are shared by all segments, so each bitmap is held once however many cells a window
// has. A present flag covers one glyph; loaded is set only when every file in the table was read.
struct GlyphSet
{
    CBaseCockpitControl::ControlImage images[CDisplaySegment::kGlyphCount];
    bool present[CDisplaySegment::kGlyphCount] = {};
    bool loaded = false;

    void Release()
    {
        // The memory context goes first because the bitmap is still selected into it; a bitmap
        // should not be deleted while a context holds it.
        for (int i = 0; i < CDisplaySegment::kGlyphCount; ++i) {
            images[i].dc.reset();
            images[i].bitmap.reset();
            images[i].width = images[i].height = 0;
            present[i] = false;
        }
        loaded = false;
    }
};

// The set is created on first use and lives until the process ends.
GlyphSet& Glyphs()
{
    static GlyphSet set;
    return set;
}
} // namespace

CDisplaySegment::CDisplaySegment() : CBaseCockpitControl(kSourceRevision, kHeaderRevision) {}

CDisplaySegment::~CDisplaySegment() = default;

// Upper and lower case differ: 'D' and 'O' share the zero and 'B' the eight, while 'd', 'o' and
// 't' have images of their own. The signs # % ^ & stand for the four Q images. Each result is used
// as an array index without a check, so it must stay below kGlyphCount.
int CDisplaySegment::GlyphOf(char c)
{
    switch (c) {
    case '0':
    case 'D':
    case 'O':
        return 0;
    case '1':
        return 1;
    case '2':
        return 2;
    case '3':
        return 3;
    case '4':
        return 4;
    case '5':
        return 5;
    case '6':
        return 6;
    case '7':
        return 7;
    case '8':
    case 'B':
        return 8;
    case '9':
        return 9;
    case 'S':
        return 10;
    case 't':
        return 11;
    case 'd':
        return 12;
    case '-':
        return 13;
    case 'o':
        return 15;
    case '+':
        return 16;
    case '.':
        return 17;
    case '#':
        return 18;
    case '%':
        return 19;
    case '^':
        return 20;
    case '&':
        return 21;
    case 'U':
        return 22;
    case 'L':
        return 23;
    case 'R':
        return 24;
    case 'W':
        return 25;
    case 'N':
        return 26;
    case 'E':
        return 27;
    case 'H':
        return 28;
    case 'T':
        return 29;
    case 'K':
        return 30;
    case 'C':
        return 31;
    case 'G':
        return 32;
    case 'I':
        return 33;
    case 'A':
        // No file is loaded for this number, so SetCharacter finds it not present and draws
        // nothing, whereas an unknown character is given the blank glyph.
        return 35;
    case 'P':
        return 36;
    default:
        return kBlankGlyph; // F, M, Q, V, X, Y, Z, the space and all others
    }
}

bool CDisplaySegment::IsGlyphSetLoaded()
{
    return Glyphs().loaded;
}

// The zero's width serves as the pitch of all cells. It is 0 until that image has been loaded.
int CDisplaySegment::GlyphWidth()
{
    return Glyphs().images[0].width;
}

void CDisplaySegment::ReleaseGlyphSet()
{
    // Empties the set for every segment at once. The next Initialise of any segment loads it
    // again.
    Glyphs().Release();
}

bool CDisplaySegment::LoadBitMap(const char* path, int glyph)
{
    GlyphSet& set = Glyphs();
    if (glyph < 0 || glyph >= kGlyphCount) {
        return false;
    }
    char resolved[ControlImageSet::kPathSize];
    ResolveBitmapPath(resolved, sizeof resolved, path);
    auto bitmap = std::make_unique<gdi::Bitmap>();
    // The file is read into a new bitmap first, so a failed load leaves an image already held for
    // this glyph as it was.
    if (!bitmap->LoadFile(resolved)) {
        // The system's reason: whether the file opens at all.
        const char* reason = "The file is not a readable bitmap";
        // Cleared so that the text below comes from this fopen and not from an earlier call. The
        // open only serves to find a reason; if it succeeds, the general text stays.
        errno = 0;
        if (std::FILE* f = std::fopen(resolved, "rb")) {
            std::fclose(f);
        } else {
            reason = std::strerror(errno);
        }
        SetError3("CDisplaySegment::LoadBitMap", path, reason);
        return false;
    }
    ControlImage& image = set.images[glyph];
    // The old context is dropped before the next line destroys the bitmap selected into it.
    image.dc.reset();
    image.bitmap = std::move(bitmap);
    image.dc = std::make_unique<gdi::DeviceContext>();
    image.dc->SelectObject(image.bitmap.get());
    image.width = image.bitmap->Width();
    image.height = image.bitmap->Height();
    set.present[glyph] = true;
    return true;
}

bool CDisplaySegment::Initialise(const SegmentDesc& desc)
{
    BoundedCopy(m_folder, desc.folder ? desc.folder : "", kFolderSize);
    bool result = true;
    GlyphSet& set = Glyphs();
    // The first segment loads the images for all; later ones skip this and return true. After a
    // failure loaded stays false, so the next segment tries all the files again.
    if (!set.loaded) {
        bool all = true;
        std::string firstFailure;
        for (const GlyphFile& entry : kGlyphFiles) {
            char path[ControlImageSet::kPathSize];
            BuildBitmapPath(path, sizeof path, m_folder, "DigitalDisplay", entry.file);
            if (!LoadBitMap(path, entry.glyph)) {
                // Every glyph is attempted; the first failure's text stays.
                if (all) {
                    // Copied into a string of its own because each further failure sets a new
                    // error text.
                    firstFailure = GetMessage();
                }
                all = false;
            }
        }
        if (!all) {
            SetErrorText(firstFailure.c_str());
        }
        set.loaded = all;
        result = all;
    }
    // Has to follow the loading, since the width is 0 before it. With x 100, index 3 and a glyph
    // width of 12 the cell starts at 136. The place is set even when loading failed.
    m_cellX = desc.x + desc.index * GlyphWidth();
    m_cellY = desc.y;
    m_x = m_cellX;
    m_y = m_cellY;
    return result;
}

bool CDisplaySegment::SetCharacter(char c, gdi::DeviceContext* dc)
{
    // Only a change of character is drawn, which saves a block transfer for each unchanged cell.
    if (c == m_lastCharacter) {
        return true;
    }
    m_lastCharacter = c;
    const int glyph = GlyphOf(c);
    const GlyphSet& set = Glyphs();
    // The glyph's own flag is tested, not loaded, so a set with some files missing still shows the
    // images it has.
    if (set.present[glyph] && dc) {
        const ControlImage& image = set.images[glyph];
        PanelDrawList::Blit(dc, m_cellX, m_cellY, image.width, image.height, image.dc.get());
    }
    return true;
}
