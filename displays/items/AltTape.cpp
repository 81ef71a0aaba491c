/*
 * Draws the altitude tape with its readout window, selected target, baro setting and radio height
 * band. OnPlaced fixes the geometry, and the two bitmap loaders come after it because they build
 * on m_window and m_drumRect. Each Update copies its inputs from the block into members, then
 * paints from back to front, with the window outline last. DrawBaro sets m_std, which DrawTarget
 * reads to choose between flight level and feet, so the two must keep that order.
 */
#include "displays/items/AltTape.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/PfdOutputBlock.h"
#include "platform/ui/Bitmap.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-003 AltTape.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-003 AltTape.h $Revision: 1.1 $";

constexpr gdi::ColorRef kTargetBackground = 0x828282;

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

AltTape::AltTape()
    : AltitudeTapeItem(kSourceRevision, kHeaderRevision),
      m_tensDrum(DisplayItems::MakeScrollTape()), m_digits{DisplayItems::MakeAltitudeDigit(),
                                                           DisplayItems::MakeAltitudeDigit(),
                                                           DisplayItems::MakeAltitudeDigit()}
{
}

AltTape::~AltTape()
{
    // Releases the strip bitmap from the context first, as GDI does not delete a bitmap while it
    // is selected.
    m_stripDc.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

void AltTape::OnPlaced()
{
    m_yellowThin.CreatePen(gdi::PenStyle::Solid, 1, DisplayColour::Yellow);
    m_yellowThick.CreatePen(gdi::PenStyle::Solid, 3, DisplayColour::Yellow);
    m_magenta.CreatePen(gdi::PenStyle::Solid, m_lineWidth, DisplayColour::Magenta);
    m_cyan.CreatePen(gdi::PenStyle::Solid, m_lineWidth, DisplayColour::Cyan);

    Tape::OnPlaced();

    TapeScale scale;
    scale.visibleRange = 1100.0;
    scale.majorStep = 500.0;
    scale.minorStep = 100.0;
    scale.labelFloor = -550.0;
    scale.referenceTickFloor = 50000.0;
    scale.majorTickPercent = 40.0;
    scale.minorTickPercent = 10.0;
    scale.reserved = 40.0;
    scale.digitCode = 3;
    SetScale(&scale);
    SetBaseRight();
    SetBackgroundColour(DisplayColour::Grey);
    SetMajorTickColour(DisplayColour::White);
    SetMinorTickColour(DisplayColour::White);
    SetLabelColour(DisplayColour::White);

    ItemPlacement drum;
    drum.width = 4.0;
    drum.height = 9.0;
    drum.x = m_placement.x + m_placement.width;
    // The 4.5 is half the drum's height of 9, which centres the drum on height / 2 + 22.5.
    drum.y = m_placement.height / 2.0 + 22.5 - 4.5;
    drum.scale = m_scale;
    drum.surface = m_surface;
    m_tensDrum->SetPlacement(drum);
    // Valid only after SetPlacement. The strip target and the window outline are both derived from
    // this rectangle, so a new placement has to be followed by LoadTensStrip again.
    m_drumRect = m_tensDrum->ComputeRect();
    m_tensDrum->Setup(ScrollTapeSetup{80.0, 20.0});

    const int centre = m_offsetY + m_pixelHeight / 2;
    // Held without the origin, like m_drumRect: the drawing code adds m_originX and m_originY when
    // it uses them.
    m_window = {m_offsetX, centre - ScaleLength(10), m_offsetX + m_pixelWidth, centre + ScaleLength(10)};
    m_textAboveY = m_top - ScaleLength(30) - ScaleLength(5);
    m_textBelowY = m_bottom + ScaleLength(2);
    m_qnhPoint = {GetCentreX(), m_bottom + ScaleLength(25) + ScaleLength(4)};
    m_qnhOffset = ScaleLength(60);
    m_stdPoint = {GetCentreX() - ScaleLength(10), m_bottom + ScaleLength(25) + ScaleLength(8)};
    m_stdBoxSmall = ScaleLength(25);
    m_stdBoxLarge = ScaleLength(50);
    // For a tape 120 pixels wide the inset is 20 from scale 0.43 upwards and 15 below it.
    m_numberInset = m_scale >= 0.43 ? m_tapeWidth / 6 : m_tapeWidth / 8;
}

// Chooses the drum parameters by scale, then gives each of the three digits its strip, surface and
// box. At a scale of 0.3 or less no branch applies and the parameters keep their previous values.
bool AltTape::LoadDigitBitmaps(int bitmapId)
{
    const double s = m_scale;
    if (s > 0.9) {
        m_digitParameters[0] = 12.55, m_pixelsPerDigit = 40;
    } else if (s > 0.6) {
        m_digitParameters[0] = 12.5, m_pixelsPerDigit = 24;
    } else if (s > 0.3) {
        m_digitParameters[0] = 12.65, m_pixelsPerDigit = 16;
    }
    if (s > 0.3) {
        m_digitParameters[1] = 0.2;
        m_digitFlag = 1;
        m_digitParameters[2] = 20.0;
    }
    const int w = m_tapeWidth;
    const int a = Trunc(w * s * 0.08);
    const int b = Trunc(s * 40.0);
    const int c = ScaleLength(23);
    const int m = m_window.top + (m_window.bottom - m_window.top) / 2;
    // One place value per digit, used as its rolling period. Tens and units come from the separate
    // strip of LoadTensStrip.
    const int placeValues[3] = {10000, 1000, 100};
    m_drumParameters = {m_digitParameters[0], m_digitParameters[1], m_pixelsPerDigit,
                        static_cast<std::uint8_t>(m_digitFlag), m_digitParameters[2]};
    const gdi::DeviceContext* reference = m_surface != nullptr ? m_surface->GetDC() : nullptr;
    bool loaded = true;
    for (int i = 0; i < 3; ++i) {
        AltitudeDigit& digit = *m_digits[i];
        digit.SetResource(bitmapId);
        // Load stands left of the && so that the remaining digits are still attempted after one
        // has failed.
        loaded = digit.Load(reference) && loaded;
        digit.SetSurface(m_surface);
        AltDigitLayout layout;
        // The boxes sit side by side after a small indent: with window left 10, a = 8 and c = 23
        // they start at 18, 41 and 64.
        layout.left = m_window.left + i * c + a;
        layout.top = m_window.top;
        layout.right = layout.left + c;
        layout.bottom = m_window.bottom;
        layout.scale = s;
        layout.digitStep = placeValues[i];
        layout.parameters = &m_drumParameters;
        digit.SetLayout(layout, m_originX, m_originY);
        m_digitBoxes[i] = {layout.left + m_originX, layout.top + m_originY, layout.right + m_originX,
                           layout.bottom + m_originY};
    }
    m_digitHalfHeight = b / 2;
    // Centred on the middle of the window and b high, so scale 0.5 gives 10 pixels above and 10
    // below.
    m_drumBackground = {m_originX + m_window.left, m_originY + m - b / 2, m_originX + m_window.left + w + a,
                        m_originY + m + b / 2};
    // A failed load is reported only after the loop, so layouts and background are set in either
    // case.
    if (!loaded) {
        SetError3("AltTape::LoadDigitBitmaps", "Unable to load the digit strip",
                  ui::Bitmap::ResourcePath(bitmapId).c_str());
    }
    return loaded;
}

bool AltTape::LoadTensStrip(int bitmapId)
{
    const std::string path = ui::Bitmap::ResourcePath(bitmapId);
    if (!m_stripBitmap.LoadFile(path.c_str())) {
        // Update tests this flag and leaves out the tens strip, while the rest of the tape is
        // still drawn.
        m_stripLoaded = false;
        SetError3("AltTape::LoadTensStrip", "Unable to load the tens strip", path.c_str());
        return false;
    }
    m_stripDc.SelectObject(&m_stripBitmap);
    // The bitmap's full height stands for 300 ft, so a strip of 600 pixels gives 2 pixels per
    // foot.
    m_stripPixelsPerFoot = m_stripBitmap.Height() / 300.0;
    m_stripReference = 200.0;
    m_stripTarget = {m_drumRect.left + m_originX, m_drumRect.top + m_originY, m_drumRect.right + m_originX,
                     m_drumRect.bottom + m_originY};
    // m_strip keeps addresses of members, so they must stay where they are for as long as the
    // strip is drawn.
    m_strip.source = &m_stripDc;
    m_strip.bitmap = &m_stripBitmap;
    m_strip.destination = &m_stripTarget;
    m_strip.referenceValue = m_stripReference;
    m_strip.pixelsPerUnit = 1;
    m_strip.vertical = true;
    m_stripLoaded = true;
    return true;
}

void AltTape::Measure()
{
    // Measured once, on the first Update with a surface, using the same 240 that the tape labels
    // are drawn with. Until then the text height that TargetToY relies on is not available.
    if (m_surface && !m_measured) {
        m_measured = true;
        m_textHeight = m_surface->GetTextHeight(240, "0.99");
        m_digitsWidth = m_surface->GetTextWidth(240, "888");
    }
}

// Maps a value within 500 ft of the altitude to a y on the tape, and returns -1 at or beyond that
// limit. The last term pulls the result towards the centre, by up to half a text height at the
// ends, so a centred text stays inside the tape. With m_top 100, height 400, text height 20,
// altitude 1000 and value 1200, k is 300 and y is 100 + 120 + 4 = 224.
int AltTape::TargetToY(double altitude, double value) const
{
    if (!(value > altitude - 500.0 && value < altitude + 500.0)) {
        return -1;
    }
    const double k = altitude + 500.0 - value;
    const int h = m_bottom - m_top;
    const int t = m_textHeight / 2;
    return m_top + Trunc(k) * (h / 10) / 100 + Trunc((500.0 - k) / 500.0 * t);
}

void AltTape::Update(const PfdOutputBlock* block)
{
    if (!m_surface || !block) {
        return;
    }
    // Counts 0 to 16 and wraps, so a flash cycle lasts 17 updates. It runs whether or not a flash
    // is requested.
    if (++m_flashCounter > 16) {
        m_flashCounter = 0;
    }
    Measure();
    BaseDisplay& s = *m_surface;

    BoundedCopy(m_baro, block->baroText, sizeof m_baro);
    m_targetHundreds = block->fcuAltitudeHundredsFt;
    m_targetFeet = m_targetHundreds * 100.0;
    m_flashRequest = block->altitudeFlash != 0;
    m_radioHeightM = block->radioHeightM;
    m_radioHeightValid = block->radioHeightStatus == 0;
    m_targetColour = block->altitudeTargetManaged ? DisplayColour::Magenta : DisplayColour::Cyan;

    if (block->altitudeStatus != 0) {
        DrawFailed();
        // With no valid altitude the target is placed as if the aircraft were at 0 ft, so 10000 ft
        // appears as text above the tape. DrawBaro is not reached here, so m_std keeps its last
        // value.
        DrawTarget(0.0);
        return;
    }
    // Limiting the altitude to 0 to 50000 ft also keeps the remainder v below from going negative.
    const double altitude = Clamp(0.0, block->altitudeM * Units::kFeetPerMetreLegacy, 50000.0);
    Tape::Update(altitude);

    const int ry = m_reference.y;
    const int w = m_tapeWidth;
    s.DrawLine({m_tape.right, ry, m_tape.right - w / 3, ry}, static_cast<unsigned>(m_thickLineWidth),
               DisplayColour::Yellow);
    s.DrawLine({m_tape.right - w / 3, ry, m_tape.left, ry}, static_cast<unsigned>(m_lineWidth),
               DisplayColour::Yellow);
    FillFirstMask();
    FillSecondMask();
    DrawBaro();
    DrawRightEdge(DisplayColour::White);
    DrawTopEdge(DisplayColour::White);
    DrawBottomEdge(DisplayColour::White);
    DrawTarget(altitude);
    m_tensDrum->Draw(altitude);
    // Blackens the area behind the digits after the tape and target are drawn, so neither shows
    // through the readout.
    s.FillRect(m_drumBackground, DisplayColour::Black);
    for (int i = 2; i >= 0; --i) {
        // Each digit receives the whole altitude and finds its own figure from its place value.
        m_digits[i]->Draw(altitude);
    }
    if (m_stripLoaded) {
        // Keeps the part below 100 ft and centres it in the drum. At 1234 ft, with 2 pixels per
        // foot and a drum 40 high, v is 34 and sourceY is (200 - 34) * 2 - 20 = 312. The 200 must
        // agree with m_stripReference.
        const double v = altitude - 100.0 * std::trunc(altitude / 100.0);
        const int sourceY = Trunc((200.0 - v) * m_stripPixelsPerFoot) - m_drumRect.Height() / 2;
        s.BlitStrip(altitude, m_strip, sourceY);
    }
    if (m_radioHeightValid) {
        const double r = m_radioHeightM * Units::kFeetPerMetreLegacy;
        if (r >= -20.0 && r < 500.0) {
            // The ground lies r feet below the altitude, and red fills from there to the bottom of
            // the tape. The limits on r keep the value inside TargetToY's range, so -1 does not
            // occur.
            const int y = TargetToY(altitude, altitude - r);
            s.FillRectOutlined(
                {m_originX + m_window.right, y, m_originX + m_window.right + ScaleLength(10), m_bottom},
                DisplayColour::Red);
        }
    }
    DrawWindowOutline();
}

void AltTape::DrawBaro()
{
    // Text shorter than two characters draws nothing and leaves m_std unchanged.
    if (std::strlen(m_baro) < 2) {
        return;
    }
    BaseDisplay& s = *m_surface;
    // Any text that starts with a nonzero number counts as a pressure setting: "1013" and "29.92"
    // both do. Text without a leading number yields 0 and selects the STD display.
    if (std::atoi(m_baro) != 0) {
        m_std = false;
        s.DrawText(m_qnhPoint, m_baro, DisplayColour::Black, DisplayColour::Cyan, 160);
        s.DrawText({m_qnhPoint.x - m_qnhOffset, m_qnhPoint.y}, "QNH", DisplayColour::Black,
                   DisplayColour::White, 160);
        return;
    }
    m_std = true;
    const int u = ScaleLength(5);
    const gdi::Point p = m_stdPoint;
    s.DrawText({p.x - u, p.y + 2 * u}, "STD", DisplayColour::Black, DisplayColour::Cyan, 160);
    s.DrawRect({p.x - 4 * u, p.y + u, p.x + 3 * u + m_stdBoxLarge, p.y + 2 * u + m_stdBoxSmall},
               static_cast<unsigned>(m_lineWidth), DisplayColour::Amber);
}

void AltTape::DrawTarget(double altitude)
{
    if (m_targetFeet > 50000.0) {
        return;
    }
    // Flight levels need both STD and a target above 5000 ft: 350 gives "FL350" beside the tape
    // and "350" on it. Exactly 5000 ft is still written in feet.
    if (m_targetHundreds > 50 && m_std) {
        BoundedFormat(m_textOut, sizeof m_textOut, "FL%03u", m_targetHundreds);
        BoundedFormat(m_textIn, sizeof m_textIn, "%03u", m_targetHundreds);
    } else {
        BoundedFormat(m_textOut, sizeof m_textOut, "% 5d", Trunc(m_targetFeet));
        BoundedCopy(m_textIn, m_textOut, sizeof m_textIn);
    }
    BaseDisplay& s = *m_surface;
    // The same open limits as in TargetToY, so the y used here is a real position.
    if (m_targetFeet > altitude - 500.0 && m_targetFeet < altitude + 500.0) {
        const int y = TargetToY(altitude, m_targetFeet) + m_targetYOffset;
        DrawTargetSymbol(m_window.left - ScaleLength(6), y);
        // Three-figure levels line up with the tape labels, while the longer feet text starts at
        // the window's left edge.
        const int x = m_std ? m_tape.right - m_digitsWidth - m_numberInset : m_originX + m_window.left;
        s.DrawText({x, y - m_textHeight / 2}, m_textIn, kTargetBackground, m_targetColour, 240);
        return;
    }
    const int y = m_targetFeet < altitude ? m_textBelowY : m_textAboveY;
    s.DrawText({m_originX + m_window.left, y}, m_textOut, DisplayColour::Black, m_targetColour, 213);
}

// Takes x without the origin but y ready for the surface, as TargetToY returns it. Two brackets
// meet in a notch at y and leave a gap of 2 * a on the right. The height uses m_digitHalfHeight,
// so LoadDigitBitmaps has to run first.
void AltTape::DrawTargetSymbol(int x, int y)
{
    gdi::DeviceContext* dc = m_surface->GetDC();
    if (!dc) {
        return;
    }
    const int X = x + m_originX;
    const int h = m_digitHalfHeight;
    const int a = ScaleLength(12);
    const int w = ScaleLength(40);
    const int s = ScaleLength(6);
    dc->SelectObject(m_targetColour == DisplayColour::Cyan ? &m_cyan : &m_magenta);
    const gdi::Point upper[5] = {{X + s, y}, {X, y - s}, {X, y - h - a}, {X + w, y - h - a}, {X + w, y - a}};
    const gdi::Point lower[5] = {{X + w, y + a}, {X + w, y + h + a}, {X, y + h + a}, {X, y + s}, {X + s, y}};
    dc->Polyline(upper, 5);
    dc->Polyline(lower, 5);
    m_symbolTextOffset = s;
}

void AltTape::DrawWindowOutline()
{
    gdi::DeviceContext* dc = m_surface->GetDC();
    if (!dc) {
        return;
    }
    // On request the outline is thin for counts 0 to 7 and thick for 8 to 16; without a request it
    // stays thick.
    const bool thin = m_flashRequest && m_flashCounter < 8;
    dc->SelectObject(thin ? &m_yellowThin : &m_yellowThick);
    const int stretch = ScaleLength(11);
    const gdi::Rect a{m_window.left + m_originX, m_window.top + m_originY - stretch,
                      m_window.right + m_originX, m_window.bottom + m_originY + stretch};
    const gdi::Rect d{m_drumRect.left + m_originX, m_drumRect.top + m_originY, m_drumRect.right + m_originX,
                      m_drumRect.bottom + m_originY};
    // Runs clockwise from the top left, stepping out around the tens drum. The last point is not
    // joined to the first, which leaves the left side open.
    const gdi::Point points[8] = {{a.left, a.top},    {a.right, a.top},    {a.right, d.top},
                                  {d.right, d.top},   {d.right, d.bottom}, {d.left, d.bottom},
                                  {d.left, a.bottom}, {a.left, a.bottom}};
    dc->Polyline(points, 8);
}

// Draws only the major graduations, as chevrons with their tip at m_left, each with its label.
// With g = 500, a step of 500 and an upper limit of 1600, n is 2 and the values are 500, 1000 and
// 1500.
void AltTape::DrawGraduations(bool major)
{
    if (!major) {
        return;
    }
    const double g = m_referenceGraduation;
    const int n = Trunc((m_extendedHigh - g) / m_scaleRecord.majorStep);
    const int l = m_majorTickLength / 3;
    for (int i = 0; i <= n; ++i) {
        const int y = m_referencePoint.y - i * m_pixelsPerMajor;
        const double v = g + i * m_scaleRecord.majorStep;
        // Needed because the first graduation may lie outside the extended range, and truncation
        // can still give n = 0 when g is just above the upper limit.
        if (m_extendedLow <= v && v <= m_extendedHigh) {
            const unsigned thin = static_cast<unsigned>(m_lineWidth);
            m_surface->DrawLine({m_left, y, m_left - l, y - l}, thin, m_majorTickColour);
            m_surface->DrawLine({m_left, y, m_left - l, y + l}, thin, m_majorTickColour);
            DrawLabel(m_referencePoint.x, y, v);
        }
    }
}

void AltTape::DrawLabel(int, int y, double value)
{
    // Labels are in hundreds of feet, padded to three characters: 1500 becomes "015" and -500
    // becomes "-05".
    BoundedFormat(m_label, sizeof m_label, "%03d", Trunc(value / 100.0));
    const int top = y - m_textHeight / 2;
    if (LabelVisible(top, value)) {
        m_surface->DrawText({m_tape.right - m_digitsWidth - m_numberInset, top}, m_label, m_background,
                            m_labelColour, 240);
    }
}
