#pragma once
// The drawing surface of the cockpit picture: a thin layer over a device
// context that owns every drawing object the displays need (seven text fonts,
// two process-wide sets of 360 rotated fonts, solid pens of ten colours in
// three widths, dashed and square-capped pens, nine solid brushes) and maps
// the colours, width classes and size codes its callers pass to them, so that
// no caller ever creates a drawing object and a frame creates none.
//
// Surface set-up in BaseDisplay.cpp, lines, shapes, arcs and strips in
// BaseDisplayPrimitives.cpp, lines through dials in BaseDisplayDial.cpp,
// texts and numbers in BaseDisplayText.cpp.
// Main window thread only.
#include "cockpit/Dial.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/StripBitmap.h"
#include "cockpit/TextRecord.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

struct GenericSimSharedMemory;

class BaseDisplay
{
public:
    // Size codes: nominal point sizes in tenths of a point, one font each.
    static constexpr int kFontCount = 7;

    BaseDisplay();
    ~BaseDisplay();
    BaseDisplay(const BaseDisplay&) = delete;
    BaseDisplay& operator=(const BaseDisplay&) = delete;

    static void RegisterVersion();

    // Set-up.
    void SetDC(gdi::DeviceContext* dc) { m_dc = dc; }
    void SetTarget(gdi::DeviceContext* dc, GenericSimSharedMemory* record);
    gdi::DeviceContext* GetDC() const { return m_dc; }
    void EndFrame() {}
    double GetScale() const { return m_scale; }
    // Fonts of the size codes at the scale, once (later calls do nothing).
    void SetScale(double scale);
    // Fonts of the given full-scale sizes (a size outside the usable range of
    // FontSizes: the code's own) at the scale, as SetScale scales the codes.
    void SetScaleAndFonts(double scale, int size213, int size160, int size200, int size266, int size193,
                          int size140, int size240);
    void CreateFonts(int size213, int size160, int size200, int size266, int size193, int size140,
                     int size240);

    // Selection into the current device context.
    void SelectPen(unsigned widthClass, gdi::ColorRef colour);
    gdi::Brush* SelectBrush(gdi::ColorRef colour);
    void SelectFont(int sizeCode);

    // Measurement; 0 without a device context. Selects the font of the code.
    int GetTextWidth(int sizeCode, const char* text);
    int GetTextHeight(int sizeCode, const char* text);
    int GetCharTextWidth(int sizeCode, char character);
    int GetLetterHeight(int sizeCode);
    int GetSmallTextDrop() const { return m_smallTextDrop; }

    // Lines.
    void DrawLine(const DisplayLine& line, unsigned widthClass, gdi::ColorRef colour);
    void DrawDashedLine(const DisplayLine& line, int unused, gdi::ColorRef colour);
    void DrawCappedLine(const DisplayLine& line, int width, gdi::ColorRef colour);
    void DrawRadial(gdi::Point centre, int length, double angleDeg, unsigned widthClass,
                    gdi::ColorRef colour);
    void DrawArrow(gdi::Point centre, int length, double angleDeg, unsigned widthClass, gdi::ColorRef colour);
    void DrawArrowHead(gdi::Point centre, int length, int headLength, double angleDeg, int width,
                       gdi::ColorRef colour);

    // Shapes.
    void DrawRect(const gdi::Rect& rect, unsigned widthClass, gdi::ColorRef colour);
    void FillRect(const gdi::Rect& rect, gdi::ColorRef colour);
    void FillRectOutlined(const gdi::Rect& rect, gdi::ColorRef colour);
    void DrawEllipse(const gdi::Rect& rect, unsigned widthClass, gdi::ColorRef colour);
    void FillEllipse(const gdi::Rect& rect, gdi::ColorRef colour);
    void DrawDisc(int centreX, int centreY, int radius, unsigned widthClass, gdi::ColorRef colour);
    void DrawEllipseOutline(const gdi::Rect& rect, unsigned widthClass, gdi::ColorRef colour);

    // Arcs of the inscribed ellipse, counter-clockwise from the ray through
    // start to the ray through end.
    void DrawArc(const gdi::Rect& rect, gdi::Point start, gdi::Point end, unsigned widthClass,
                 gdi::ColorRef colour);
    void DrawDashedArc(const gdi::Rect& rect, gdi::Point start, gdi::Point end, int unused,
                       gdi::ColorRef colour);

    // Lines through a dial: from the pointer's start, or between two radii,
    // to the dial's point of the pointer's value. An unusable dial draws
    // nothing. The mark is green while the value is within the dial's range.
    void DrawDialMark(const DialPointer& pointer, const Dial& dial);
    void DrawDialMark(double value, const Dial& dial);
    void DrawDialRadial(const DialPointer& pointer, const Dial& dial, gdi::ColorRef colour);
    void DrawDialTick(const DialPointer& pointer, const Dial& dial, int r1, int r2, unsigned widthClass,
                      gdi::ColorRef colour);
    void DrawDialTickColour(const DialPointer& pointer, const Dial& dial, int r, unsigned widthClass,
                            gdi::ColorRef colour);
    void DrawDialTickGreen(const DialPointer& pointer, const Dial& dial, int r, unsigned widthClass);
    static void GetDialTickPoints(const DialPointer& pointer, const Dial& dial, int r1, int r2,
                                  gdi::Point& p1, gdi::Point& p2);

    // Helpers. PolarPoint gives the offset (r sin a, r cos a), truncated.
    static void PolarPoint(gdi::Point& offset, int radius, double angleRad);
    static double ScaleBy(int n, double k) { return n * k; }
    static double PercentOf(double percent, int n) { return percent / 100.0 * n; }

    // Bitmap strips.
    void BlitStrip(double value, const StripBitmap& strip, int sourceOffset);
    void BlitRollingDigit(double value, const StripBitmap& strip);

    // Plain texts; (x, y) is the top-left corner of the text's cell.
    void TextOut(int x, int y, const char* text);
    void DrawTextAligned(int x, int y, const char* text, gdi::ColorRef background, gdi::ColorRef textColour,
                         int sizeCode, bool centred);
    void DrawTextAt(int x, int y, const char* text, gdi::ColorRef background, gdi::ColorRef textColour,
                    int sizeCode);
    void DrawText(gdi::Point point, const char* text, gdi::ColorRef background, gdi::ColorRef textColour,
                  int sizeCode);
    void DrawTextCentred(gdi::Point point, const char* text, gdi::ColorRef background,
                         gdi::ColorRef textColour, int sizeCode);
    void DrawCharCentred(gdi::Point point, char character, gdi::ColorRef background, gdi::ColorRef textColour,
                         int sizeCode);
    void DrawTextDefault(int x, int y, const char* text, gdi::ColorRef background, gdi::ColorRef textColour);
    void DrawTextUnderlined(int x, int y, const char* text, gdi::ColorRef background,
                            gdi::ColorRef textColour, int sizeCode);
    void DrawTextTransparent(int x, int y, const char* text, gdi::ColorRef colour, int sizeCode);
    void DrawRotatedText(int x, int y, const char* text, int sizeCode, gdi::ColorRef colour, double angleDeg);

    // Records and numbers.
    void DrawTextRecord(const TextRecord& record);
    void DrawNumberRecord(const NumberRecord& record);
    bool SetStatusTextColour(int status);
    void DrawNumberCentred(gdi::Point point, double value, gdi::ColorRef background, gdi::ColorRef textColour,
                           int sizeCode);
    void DrawIntCentred(int x, int y, int n, gdi::ColorRef background, gdi::ColorRef textColour,
                        int sizeCode);
    void DrawNumberTenths(int x, int y, double value, bool smallTenths, gdi::ColorRef background,
                          gdi::ColorRef textColour);
    void DrawNumberTenthsCentred(int x, int y, double value, bool smallTenths);
    void DrawValueCentred(int x, int y, double value, bool smallTenths, gdi::ColorRef background,
                          gdi::ColorRef textColour);
    void DrawValueOrXXX(int x, int y, float value, int status, bool smallTenths, gdi::ColorRef background,
                        gdi::ColorRef textColour);

    // MCDU characters and glyphs; (x, y) is the top-left corner of the
    // character cell, the large flag selects the 193 font, else the 140 font.
    void DrawMcduText(int x, int y, const char* text, gdi::ColorRef colour, bool large);
    void DrawMcduTextBySize(int x, int y, const char* text, gdi::ColorRef colour, int sizeCode);
    void DrawSlashedZero(int x, int y, gdi::ColorRef colour, bool large);
    void DrawNarrowI(int x, int y, gdi::ColorRef colour, bool large);
    void DrawBox(const gdi::Rect& rect, gdi::ColorRef colour);
    void DrawUpArrow(int x, int y, gdi::ColorRef colour);
    void DrawDownArrow(int x, int y, gdi::ColorRef colour);
    void DrawLeftArrow(int x, int y, gdi::ColorRef colour);
    void DrawRightArrow(int x, int y, gdi::ColorRef colour);
    void DrawUpDownArrows(int x, int y, gdi::ColorRef colour);
    void DrawBracket(const gdi::Rect& rect, gdi::ColorRef colour, int side);
    void DrawDegreeSign(int x, int y, gdi::ColorRef colour);
    void DrawDegreesCelsius(int x, int y, gdi::ColorRef colour);
    void DrawMcduDelta(int x, int y, gdi::ColorRef colour);

    // Outline triangles, arrow heads and the diamond, drawn as pen moves.
    void DrawLeftTriangle(int x, int y, unsigned widthClass, int length, int spread, gdi::ColorRef colour);
    void DrawHalfTriangle(bool upper, int x, int y, unsigned widthClass, int length, int height,
                          gdi::ColorRef colour);
    void DrawUpTriangle(int x, int y, unsigned widthClass, int height, int halfBase, gdi::ColorRef colour);
    void DrawDownTriangle(int x, int y, unsigned widthClass, int height, int halfBase, gdi::ColorRef colour);
    void DrawRightArrowHead(int x, int y, unsigned widthClass, int length, int spread, gdi::ColorRef colour);
    void DrawLeftArrowHead(int x, int y, unsigned widthClass, int length, int spread, gdi::ColorRef colour);
    void DrawUpArrowHead(int x, int y, unsigned widthClass, int length, int spread, gdi::ColorRef colour);
    void DrawDownArrowHead(int x, int y, unsigned widthClass, int length, int spread, gdi::ColorRef colour);
    void DrawDiamond(int x, int y, unsigned widthClass, int halfHeight, int halfWidth, gdi::ColorRef colour);

    // Filled triangles in a rectangle by direction code (0 to 5, 8, 9; other
    // codes draw nothing).
    void FillTriangle(const gdi::Rect& rect, int direction, gdi::ColorRef colour);
    void FillTriangleWidth(const gdi::Rect& rect, unsigned widthClass, int direction, gdi::ColorRef colour);

    // The marker a caller copies into a text to have DrawTextRecord draw a
    // degree sign and "C".
    const char* CelsiusMarker() const { return m_celsiusMarker; }

private:
    void CreateScaledFonts(double scale, int size213, int size160, int size200, int size266, int size193,
                           int size140, int size240);
    void DrawBarbs(int x, int y, int x1, int y1, int x2, int y2, unsigned widthClass, gdi::ColorRef colour);
    // Colours that have pens, in the order of the pen table.
    enum PenColour
    {
        PenWhite,
        PenCyan,
        PenSkyBlue,
        PenAmber,
        PenYellow,
        PenRed,
        PenMagenta,
        PenGreen,
        PenBlack,
        PenGrey,
        PenColourCount
    };
    enum DashedPen
    {
        DashedWhite,
        DashedAmber,
        DashedGreen,
        DashedCyan,
        DashedRed,
        DashedPenCount
    };
    enum CappedPen
    {
        CappedBlue4,
        CappedGreen6,
        CappedWhite1,
        CappedCyan3,
        CappedGreen1,
        CappedGrey6,
        CappedGrey2,
        CappedYellow3,
        CappedMagenta4,
        CappedPenCount
    };
    enum BrushColour
    {
        BrushBlack,
        BrushLightGrey,
        BrushRed,
        BrushGreen,
        BrushWhite,
        BrushMagenta,
        BrushYellow,
        BrushAmber,
        BrushGrey,
        BrushColourCount
    };
    // Fonts in the order of the CreateFonts arguments.
    enum FontIndex
    {
        Font213,
        Font160,
        Font200,
        Font266,
        Font193,
        Font140,
        Font240
    };
    static constexpr int kWidthCount = 3;
    static constexpr int kRotatedFontCount = 360;
    struct RotatedFontSets;
    static RotatedFontSets& RotatedFonts();
    // Font of the 266-code set (large) or the 160-code set, angle 0 to 359.
    static gdi::Font* RotatedFont(bool large, int angle);

    void CreatePens();
    void CreateBrushes();
    gdi::Brush* BrushOf(gdi::ColorRef colour);
    gdi::Font* FontOf(int sizeCode);
    void DrawRecordDegreeSign(int x, int y, gdi::ColorRef colour);
    void DrawClosedOutline(int left, int top, int right, int bottom);

    char m_celsiusMarker[2] = {'&', '\0'};
    gdi::DeviceContext* m_dc = nullptr;
    int m_smallTextDrop = 0;
    double m_scale = 0.0;
    GenericSimSharedMemory* m_record = nullptr;
    gdi::Font m_fonts[kFontCount];
    bool m_fontsCreated = false;
    bool m_pensCreated = false;
    bool m_brushesCreated = false;
    gdi::Pen m_pens[PenColourCount][kWidthCount];
    gdi::Pen m_dashedPens[DashedPenCount];
    gdi::Pen m_cappedPens[CappedPenCount];
    gdi::Brush* m_currentBrush = nullptr;
    gdi::Brush m_brushes[BrushColourCount];
};
