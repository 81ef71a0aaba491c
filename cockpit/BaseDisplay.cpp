/*
 * Builds the pens, brushes and fonts of a drawing surface and turns a caller's colour, width class
 * or size code into one of them. The constructor makes the pens and brushes, which need no device
 * context; the fonts come later from SetScale or SetScaleAndFonts, which size them through m_dc,
 * so the target is set before the scale. After that the Select and Get methods only look up
 * members and select them into m_dc. The rotated fonts are shared by all surfaces and keep the
 * sizes of the surface that creates them first.
 */
#include "cockpit/BaseDisplay.h"

#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/record/FontSizes.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-004 BaseDisplay.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-004 BaseDisplay.h $Revision: 1.1 $";

// Whole points: trunc(x / 10 + 0.5) * 10 tenths.
int ToWholePoints(double tenths)
{
    // The result is a multiple of ten: 106.5 tenths gives 10.65 + 0.5 = 11.15, cut to 11 points,
    // returned as 110.
    return static_cast<int>(std::trunc(tenths / 10.0 + 0.5)) * 10;
}

int AbsoluteHeight(const gdi::Font& font)
{
    gdi::LogFont description;
    if (!font.GetLogFont(description)) {
        return 0;
    }
    // In GDI the sign of a font height only tells cell height from character height, so the size
    // is the absolute value.
    return std::abs(description.height);
}

} // namespace

// The rotated fonts, one set for all surfaces: font i is Arial turned i
// degrees clockwise.
struct BaseDisplay::RotatedFontSets
{
    gdi::Font large[kRotatedFontCount]; // point size of the 266 code
    gdi::Font small[kRotatedFontCount]; // point size of the 160 code
    bool created = false;
};

BaseDisplay::RotatedFontSets& BaseDisplay::RotatedFonts()
{
    // Built on the first call and kept until the program ends, so surfaces can come and go without
    // recreating 720 fonts.
    static RotatedFontSets sets;
    return sets;
}

// The angle indexes the table directly, so the caller must bring it into 0 to 359 first. The fonts
// are usable only once CreateFonts has run for some surface.
gdi::Font* BaseDisplay::RotatedFont(bool large, int angle)
{
    RotatedFontSets& sets = RotatedFonts();
    return large ? &sets.large[angle] : &sets.small[angle];
}

void BaseDisplay::RegisterVersion()
{
    // One flag for the whole process: the constructor calls this for each surface, but the
    // revisions are entered once.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    BeginRevisionGroup("BaseDisplay Class ");
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
    EndRevisionGroup();
}

BaseDisplay::BaseDisplay()
{
    RegisterVersion();
    CreatePens();
    CreateBrushes();
}

// The fonts, pens and brushes release themselves with the surface.
BaseDisplay::~BaseDisplay() = default;

void BaseDisplay::CreatePens()
{
    // Must keep the order of PenColour, because SelectPen indexes m_pens with that enum.
    static constexpr gdi::ColorRef kColours[PenColourCount] = {
        DisplayColour::White,  DisplayColour::Cyan, DisplayColour::SkyBlue, DisplayColour::Amber,
        DisplayColour::Yellow, DisplayColour::Red,  DisplayColour::Magenta, DisplayColour::Green,
        DisplayColour::Black,  DisplayColour::Grey};
    static constexpr int kWidths[kWidthCount] = {1, 3, 5};
    for (int colour = 0; colour < PenColourCount; ++colour) {
        for (int width = 0; width < kWidthCount; ++width) {
            m_pens[colour][width].CreatePen(gdi::PenStyle::Solid, kWidths[width], kColours[colour]);
        }
    }
    static constexpr gdi::ColorRef kDashed[DashedPenCount] = {DisplayColour::White, DisplayColour::Amber,
                                                              DisplayColour::Green, DisplayColour::Cyan,
                                                              DisplayColour::Red};
    for (int pen = 0; pen < DashedPenCount; ++pen) {
        // Width 1 matters: GDI draws a wider pen of this simple kind as a solid line.
        m_dashedPens[pen].CreatePen(gdi::PenStyle::Dash, 1, kDashed[pen]);
    }
    struct CappedPenSpec
    {
        gdi::ColorRef colour;
        int width;
    };
    static constexpr CappedPenSpec kCapped[CappedPenCount] = {
        {DisplayColour::Blue, 4}, {DisplayColour::Green, 6},  {DisplayColour::White, 1},
        {DisplayColour::Cyan, 3}, {DisplayColour::Green, 1},  {DisplayColour::Grey, 6},
        {DisplayColour::Grey, 2}, {DisplayColour::Yellow, 3}, {DisplayColour::Magenta, 4}};
    for (int pen = 0; pen < CappedPenCount; ++pen) {
        // End caps take effect only on geometric pens. A square cap carries the line half a pen
        // width past each end, so 2 units for the blue pen of width 4.
        m_cappedPens[pen].CreateGeometricPen(gdi::PenStyle::Solid, kCapped[pen].width, kCapped[pen].colour,
                                             gdi::LineCap::Square);
    }
    m_pensCreated = true;
}

void BaseDisplay::CreateBrushes()
{
    // Must keep the order of BrushColour, by which BrushOf picks the brush.
    static constexpr gdi::ColorRef kColours[BrushColourCount] = {
        DisplayColour::Black,  DisplayColour::LightGrey, DisplayColour::Red,
        DisplayColour::Green,  DisplayColour::White,     DisplayColour::Magenta,
        DisplayColour::Yellow, DisplayColour::Amber,     DisplayColour::Grey};
    for (int brush = 0; brush < BrushColourCount; ++brush) {
        m_brushes[brush].CreateSolidBrush(kColours[brush]);
    }
    m_brushesCreated = true;
}

// Both pointers are borrowed: the surface never deletes them, so they must stay valid until
// replaced.
void BaseDisplay::SetTarget(gdi::DeviceContext* dc, GenericSimSharedMemory* record)
{
    m_dc = dc;
    m_record = record;
}

void BaseDisplay::SetScale(double scale)
{
    // Fonts made earlier, also by SetScaleAndFonts or CreateFonts, are kept, and m_scale then
    // stays as it was.
    if (m_fontsCreated) {
        return;
    }
    CreateScaledFonts(scale, 0, 0, 0, 0, 0, 0, 0);
}

void BaseDisplay::SetScaleAndFonts(double scale, int size213, int size160, int size200, int size266,
                                   int size193, int size140, int size240)
{
    // Has no such guard: each call makes the seven text fonts again at the new scale, while the
    // rotated sets stay as first created.
    CreateScaledFonts(scale, size213, size160, size200, size266, size193, size140, size240);
}

void BaseDisplay::CreateScaledFonts(double scale, int size213, int size160, int size200, int size266,
                                    int size193, int size140, int size240)
{
    m_scale = Clamp(0.0, scale, 1.0);
    const double s = m_scale;
    // A size outside the usable range stands for the code's own.
    auto full = [](int given, int code) { return FontSizes::IsUsable(given) ? given : code; };
    // Below half scale the 213, 193 and 140 sizes stay at 0.4215 of their
    // full size; the 240 size follows the unrounded 213 size unless given.
    constexpr double kHeldShare = 0.4215;
    // At scale 0.4 the 213 size becomes 213 * 0.4215 = 89.8, rounded to 90 tenths, while the 160
    // size follows the true scale: 64, rounded to 60. At exactly 0.5 the true scale applies again.
    const double factorHeld = s < 0.5 ? kHeldShare : s;
    const double scaled213 = full(size213, 213) * factorHeld;
    // Dividing by 9.5 instead of 10 makes this font slightly larger than the 213 one: at full
    // scale 213 / 9.5 + 0.5 = 22.9, so 220 tenths against 210.
    const int scaled240 = FontSizes::IsUsable(size240)
                              ? ToWholePoints(size240 * factorHeld)
                              : static_cast<int>(std::trunc(scaled213 / 9.5 + 0.5)) * 10;
    CreateFonts(ToWholePoints(scaled213), ToWholePoints(full(size160, 160) * s),
                ToWholePoints(full(size200, 200) * s), ToWholePoints(full(size266, 266) * s),
                ToWholePoints(full(size193, 193) * factorHeld), ToWholePoints(full(size140, 140) * factorHeld),
                scaled240);
}

void BaseDisplay::CreateFonts(int size213, int size160, int size200, int size266, int size193, int size140,
                              int size240)
{
    // The fonts are sized for the device context held now; a later SetDC does not resize them.
    m_fonts[Font266].CreatePointFont(size266, "Arial", m_dc);
    m_fonts[Font213].CreatePointFont(size213, "Arial", m_dc);
    m_fonts[Font160].CreatePointFont(size160, "Arial", m_dc);
    m_fonts[Font200].CreatePointFont(size200, "Courier New", m_dc);
    m_fonts[Font240].CreatePointFont(size240, "Arial", m_dc);
    m_fonts[Font140].CreatePointFont(size140, "Arial", m_dc);
    m_fonts[Font193].CreatePointFont(size193, "Arial", m_dc);

    // Needs both fonts to exist already, so it has to follow their creation.
    m_smallTextDrop = AbsoluteHeight(m_fonts[Font213]) - AbsoluteHeight(m_fonts[Font160]);

    RotatedFontSets& rotated = RotatedFonts();
    if (!rotated.created) {
        for (int i = 0; i < kRotatedFontCount; ++i) {
            gdi::LogFont description;
            description.height = size266;
            // Escapement counts tenths of a degree counter-clockwise, hence the minus sign: font
            // 90 gets -900, a quarter turn clockwise.
            description.escapement = -10 * i;
            std::strcpy(description.faceName, "Arial");
            rotated.large[i].CreatePointFontIndirect(description);
            // Only the height changes; angle and face carry over from the large font.
            description.height = size160;
            rotated.small[i].CreatePointFontIndirect(description);
        }
        rotated.created = true;
    }
    m_fontsCreated = true;
}

void BaseDisplay::SelectPen(unsigned widthClass, gdi::ColorRef colour)
{
    if (!m_dc) {
        return;
    }
    // Classes 0 to 2 give the pen of width 1, 3 to 5 that of width 3, and larger ones that of
    // width 5. The class is unsigned, so a negative argument would end up as the widest.
    const int width = widthClass <= 2 ? 0 : widthClass <= 5 ? 1 : 2;
    // Red stands in for colours without a pen of their own, so an unknown colour still draws
    // visibly.
    PenColour pen = PenRed;
    switch (colour) {
    case DisplayColour::White:
        pen = PenWhite;
        break;
    case DisplayColour::Cyan:
    case DisplayColour::Blue:
        pen = PenCyan;
        break;
    case DisplayColour::SkyBlue:
        pen = PenSkyBlue;
        break;
    case DisplayColour::Amber:
        pen = PenAmber;
        break;
    case DisplayColour::Yellow:
        pen = PenYellow;
        break;
    case DisplayColour::Magenta:
        pen = PenMagenta;
        break;
    case DisplayColour::Green:
        pen = PenGreen;
        break;
    case DisplayColour::Black:
        pen = PenBlack;
        break;
    case DisplayColour::Grey:
    case DisplayColour::LightGrey:
        pen = PenGrey;
        break;
    default:
        break;
    }
    m_dc->SelectObject(&m_pens[pen][width]);
}

gdi::Brush* BaseDisplay::BrushOf(gdi::ColorRef colour)
{
    switch (colour) {
    case DisplayColour::Black:
        return &m_brushes[BrushBlack];
    case DisplayColour::Green:
        return &m_brushes[BrushGreen];
    case DisplayColour::Amber:
        return &m_brushes[BrushAmber];
    case DisplayColour::Yellow:
        return &m_brushes[BrushYellow];
    case DisplayColour::Grey:
        return &m_brushes[BrushGrey];
    case DisplayColour::LightGrey:
        return &m_brushes[BrushLightGrey];
    case DisplayColour::Magenta:
        return &m_brushes[BrushMagenta];
    case DisplayColour::White:
        return &m_brushes[BrushWhite];
    default:
        // Serves red itself and colours without a brush, among them cyan, blue and sky blue.
        return &m_brushes[BrushRed];
    }
}

gdi::Brush* BaseDisplay::SelectBrush(gdi::ColorRef colour)
{
    // Recorded even without a device context, so the caller always gets a brush. It belongs to the
    // surface and must not be deleted.
    m_currentBrush = BrushOf(colour);
    if (m_dc) {
        m_dc->SelectObject(m_currentBrush);
    }
    return m_currentBrush;
}

gdi::Font* BaseDisplay::FontOf(int sizeCode)
{
    switch (sizeCode) {
    case 140:
        return &m_fonts[Font140];
    case 160:
        return &m_fonts[Font160];
    case 193:
        return &m_fonts[Font193];
    case 200:
        return &m_fonts[Font200];
    case 240:
        return &m_fonts[Font240];
    case 266:
        return &m_fonts[Font266];
    // Code 213 and unknown codes share this font, so the result is never null.
    default:
        return &m_fonts[Font213];
    }
}

void BaseDisplay::SelectFont(int sizeCode)
{
    if (m_dc) {
        m_dc->SelectObject(FontOf(sizeCode));
    }
}

int BaseDisplay::GetTextWidth(int sizeCode, const char* text)
{
    if (!m_dc || !text) {
        return 0;
    }
    // The font stays selected afterwards, so measuring also changes what the next plain text
    // output uses.
    SelectFont(sizeCode);
    return m_dc->GetTextExtent(text).cx;
}

int BaseDisplay::GetTextHeight(int sizeCode, const char* text)
{
    if (!m_dc || !text) {
        return 0;
    }
    SelectFont(sizeCode);
    return m_dc->GetTextExtent(text).cy;
}

int BaseDisplay::GetCharTextWidth(int sizeCode, char character)
{
    // The terminator makes the single character a string; a null character measures as empty text.
    const char text[2] = {character, '\0'};
    return GetTextWidth(sizeCode, text);
}

int BaseDisplay::GetLetterHeight(int sizeCode)
{
    // GDI reports the height of the font's cell, not of the glyph, so one letter is enough for a
    // whole line.
    return GetTextHeight(sizeCode, "X");
}
