// The glyphs of the digital windows (FCU speed, heading, altitude and vertical
// speed, EFIS baro): amber liquid-crystal segments on the unlit window, one
// cell each, in the DigitalDisplay folder.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/CockpitLayout.h"
#include "tools/artgen/ControlArt.h"

namespace art {
namespace {

// The segment mask is a template argument, so each glyph gets its own function with the
// painter-and-size signature that Add takes, which has no parameter for a mask.
template <unsigned Segments> void DrawGlyph(QPainter& p, const QSize& size)
{
    DrawSegmentGlyph(p, size, Segments);
}

// The six outer segments: alone they draw the zero, and together with kMiddle the eight.
constexpr unsigned kSeven = SegA | SegB | SegC | SegD | SegE | SegF;
// The middle bar consists of two halves. Most glyphs light both, but K takes only SegG1 and G only
// SegG2.
constexpr unsigned kMiddle = SegG1 | SegG2;

// Pass the bare file name: the folder and its slash are put in front here. Every glyph gets the
// same cell size.
void AddGlyph(ArtCatalogue& c, const char* file, DrawFunction draw)
{
    c.Add(CockpitFolder() + "/DigitalDisplay/" + file, kFcuCellW, kFcuCellH, draw);
}

} // namespace

void AddDigitGlyphs(ArtCatalogue& c)
{
    AddGlyph(c, "zero.bmp", DrawGlyph<kSeven>);
    AddGlyph(c, "one.bmp", DrawGlyph<SegB | SegC>);
    AddGlyph(c, "two.bmp", DrawGlyph<SegA | SegB | kMiddle | SegE | SegD>);
    AddGlyph(c, "three.bmp", DrawGlyph<SegA | SegB | kMiddle | SegC | SegD>);
    AddGlyph(c, "four.bmp", DrawGlyph<SegF | kMiddle | SegB | SegC>);
    AddGlyph(c, "five.bmp", DrawGlyph<SegA | SegF | kMiddle | SegC | SegD>);
    AddGlyph(c, "six.bmp", DrawGlyph<SegA | SegF | SegE | SegD | SegC | kMiddle>);
    AddGlyph(c, "seven.bmp", DrawGlyph<SegA | SegB | SegC>);
    AddGlyph(c, "eight.bmp", DrawGlyph<kSeven | kMiddle>);
    AddGlyph(c, "nine.bmp", DrawGlyph<SegA | SegB | SegC | SegD | SegF | kMiddle>);
    AddGlyph(c, "dash.bmp", DrawGlyph<kMiddle>);
    // The same mask as five.bmp, so the two files hold the same picture under two names.
    AddGlyph(c, "s.bmp", DrawGlyph<SegA | SegF | kMiddle | SegC | SegD>);
    AddGlyph(c, "t.bmp", DrawGlyph<SegF | SegE | SegD | kMiddle>);
    AddGlyph(c, "d.bmp", DrawGlyph<SegB | SegC | SegD | SegE | kMiddle>);
    // An empty mask lights no segment.
    AddGlyph(c, "blank.bmp", DrawGlyph<0u>);
    AddGlyph(c, "o.bmp", DrawGlyph<SegC | SegD | SegE | kMiddle>);
    AddGlyph(c, "plus.bmp", DrawGlyph<SegPlus>);
    AddGlyph(c, "point.bmp", DrawGlyph<SegDp>);
    // The four quarter marks.
    AddGlyph(c, "Q1.bmp", DrawGlyph<SegA | SegB>);
    // Each mark lights two neighbouring segments of the outer ring. Q2 and Q3 share SegD, and Q4
    // shares SegA with Q1.
    AddGlyph(c, "Q2.bmp", DrawGlyph<SegC | SegD>);
    AddGlyph(c, "Q3.bmp", DrawGlyph<SegD | SegE>);
    AddGlyph(c, "Q4.bmp", DrawGlyph<SegF | SegA>);
    AddGlyph(c, "u.bmp", DrawGlyph<SegB | SegC | SegD | SegE | SegF>);
    AddGlyph(c, "L.bmp", DrawGlyph<SegF | SegE | SegD>);
    // The P below with the diagonal SegM added.
    AddGlyph(c, "R.bmp", DrawGlyph<SegA | SegB | SegF | kMiddle | SegE | SegM>);
    AddGlyph(c, "E.bmp", DrawGlyph<SegA | SegF | kMiddle | SegE | SegD>);
    AddGlyph(c, "N.bmp", DrawGlyph<SegF | SegE | SegH | SegM | SegC | SegB>);
    // Differs from N only in one diagonal: SegK in place of SegH.
    AddGlyph(c, "W.bmp", DrawGlyph<SegF | SegE | SegK | SegM | SegC | SegB>);
    AddGlyph(c, "H.bmp", DrawGlyph<SegF | SegE | kMiddle | SegB | SegC>);
    // On a file system that ignores case, a plain T.bmp would collide with t.bmp above, so the two
    // need different names.
    AddGlyph(c, "BigT.bmp", DrawGlyph<SegA | SegI | SegL>);
    AddGlyph(c, "C.bmp", DrawGlyph<SegA | SegF | SegE | SegD>);
    AddGlyph(c, "K.bmp", DrawGlyph<SegF | SegE | SegG1 | SegJ | SegM>);
    AddGlyph(c, "G.bmp", DrawGlyph<SegA | SegF | SegE | SegD | SegC | SegG2>);
    AddGlyph(c, "I.bmp", DrawGlyph<SegA | SegI | SegL | SegD>);
    AddGlyph(c, "P.bmp", DrawGlyph<SegA | SegB | SegF | kMiddle | SegE>);
}

} // namespace art
