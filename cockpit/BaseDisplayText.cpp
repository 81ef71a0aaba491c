// Texts, numbers and the text and number records of the drawing surface.
#include "cockpit/BaseDisplay.h"

#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Truncation toward zero, held at the int range (a value that is not a number
// gives 0), so that any float a record carries can be printed.
int TruncToInt(double value)
{
    // Only NaN differs from itself. It is caught first because both range tests below are false
    // for it, and casting it to int is undefined.
    if (!(value == value)) {
        return 0;
    }
    // Casting a double outside the int range is undefined, so both ends are compared before the
    // cast: 3.0e9 comes back as 2147483647.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// The tenths digit of a value whose whole part is n.
int TenthsDigit(double value, int n)
{
    // Held at the int range, whose lower end has no positive counterpart.
    const int tenths = TruncToInt((value - n) * 10.0);
    // The sign is dropped because the whole part already prints it: -3.25 with n = -3 leaves -0.25
    // * 10 = -2.5, hence the digit 2.
    return tenths == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(tenths);
}

// Size code and line width from the size bits, tested in the order 266, 213,
// 160 (and 200 for texts), the last one set winning; no bit gives 0 (the 213
// font). The line width is 1 for size 160, else 2.
int SizeOfFlags(std::uint16_t flags, bool text)
{
    // Separate tests instead of an else chain let a later bit overwrite an earlier one: with the
    // 266 and 160 bits both set the result is 160.
    int size = 0;
    if (flags & TextRecord::kSize266) {
        size = 266;
    }
    if (flags & TextRecord::kSize213) {
        size = 213;
    }
    if (flags & TextRecord::kSize160) {
        size = 160;
    }
    // Number records pass text as false, so this bit has no effect on their size.
    if (text && (flags & TextRecord::kSize200)) {
        size = 200;
    }
    return size;
}

int LineWidthOf(int size)
{
    return size == 160 ? 1 : 2;
}

} // namespace

// Draws with whatever font, colours and background mode the context holds at the moment. A missing
// context or a null text draws nothing.
void BaseDisplay::TextOut(int x, int y, const char* text)
{
    if (m_dc && text) {
        m_dc->TextOut(x, y, text);
    }
}

// Common path of the plain and centred text methods. The colours it sets stay on the context after
// the call, so a later bare TextOut inherits them.
void BaseDisplay::DrawTextAligned(int x, int y, const char* text, gdi::ColorRef background,
                                  gdi::ColorRef textColour, int sizeCode, bool centred)
{
    if (!m_dc || !text) {
        return;
    }
    m_dc->SetBkColor(background);
    SelectFont(sizeCode);
    m_dc->SetTextColor(textColour);
    if (centred) {
        // Centring is horizontal only and y is left alone. The width is measured with the same
        // size code as the selected font, and halved as an integer: a width of 25 moves the text
        // 12 pixels left.
        x -= GetTextWidth(sizeCode, text) / 2;
    }
    m_dc->TextOut(x, y, text);
}

void BaseDisplay::DrawTextAt(int x, int y, const char* text, gdi::ColorRef background,
                             gdi::ColorRef textColour, int sizeCode)
{
    DrawTextAligned(x, y, text, background, textColour, sizeCode, false);
}

void BaseDisplay::DrawText(gdi::Point point, const char* text, gdi::ColorRef background,
                           gdi::ColorRef textColour, int sizeCode)
{
    DrawTextAligned(point.x, point.y, text, background, textColour, sizeCode, false);
}

void BaseDisplay::DrawTextCentred(gdi::Point point, const char* text, gdi::ColorRef background,
                                  gdi::ColorRef textColour, int sizeCode)
{
    DrawTextAligned(point.x, point.y, text, background, textColour, sizeCode, true);
}

void BaseDisplay::DrawCharCentred(gdi::Point point, char character, gdi::ColorRef background,
                                  gdi::ColorRef textColour, int sizeCode)
{
    // The terminator turns the single character into a string for the text path. A '\0' character
    // therefore gives an empty text.
    const char text[2] = {character, '\0'};
    DrawTextCentred(point, text, background, textColour, sizeCode);
}

void BaseDisplay::DrawTextDefault(int x, int y, const char* text, gdi::ColorRef background,
                                  gdi::ColorRef textColour)
{
    if (!text) {
        return;
    }
    DrawTextAligned(x, y, text, background, textColour, 213, false);
}

void BaseDisplay::DrawTextUnderlined(int x, int y, const char* text, gdi::ColorRef background,
                                     gdi::ColorRef textColour, int sizeCode)
{
    // An empty text is refused too, since the line below reaches 2 pixels past the text width and
    // would leave a short stub.
    if (!m_dc || !text || text[0] == '\0') {
        return;
    }
    DrawTextAt(x, y, text, background, textColour, sizeCode);
    const int height = GetLetterHeight(sizeCode);
    const int width = GetTextWidth(sizeCode, text);
    // The line runs 2 pixels below the letter height and 2 pixels past the text. At x = 10, y = 20
    // with height 12 and width 30 it goes from (10, 34) to (42, 34).
    DrawLine({x, y + height + 2, x + width + 2, y + height + 2}, 1, textColour);
}

void BaseDisplay::DrawTextTransparent(int x, int y, const char* text, gdi::ColorRef colour, int sizeCode)
{
    if (!m_dc || !text) {
        return;
    }
    SelectFont(sizeCode);
    m_dc->SetTextColor(colour);
    // In this mode the pixels between the strokes keep what was drawn there before, so the method
    // takes no background colour.
    m_dc->SetBkMode(gdi::BkMode::Transparent);
    m_dc->TextOut(x, y, text);
    // The mode stays on the context, and the other methods set only a background colour, which has
    // no effect in transparent mode. Without this line their texts would lose their background.
    // The mode is set to opaque, not to whatever it was before.
    m_dc->SetBkMode(gdi::BkMode::Opaque);
}

void BaseDisplay::DrawRotatedText(int x, int y, const char* text, int sizeCode, gdi::ColorRef colour,
                                  double angleDeg)
{
    if (!m_dc || !text) {
        return;
    }
    // Whole degrees, sign dropped: -30 turns the text 30 degrees clockwise.
    const double whole = std::fabs(std::trunc(angleDeg));
    // Written as a negated test so that NaN is refused as well. It also bounds the value before
    // the cast to int.
    if (!(whole <= 360.0)) {
        return;
    }
    // 45.9 was cut to 45 above, and a full turn of 360 wraps to 0.
    const int angle = static_cast<int>(whole) % 360;
    // There are two kinds of rotated font: one for size code 213 and one shared by all other
    // codes. The font stays selected after the call.
    m_dc->SelectObject(RotatedFont(sizeCode == 213, angle));
    m_dc->SetBkColor(DisplayColour::Black);
    m_dc->SetTextColor(colour);
    m_dc->TextOut(x, y, text);
}

// Sets the colour that belongs to a status and returns whether the value itself may be shown. On
// false, DrawNumberRecord stops drawing and DrawValueOrXXX writes XXX instead.
bool BaseDisplay::SetStatusTextColour(int status)
{
    if (!m_dc) {
        // Gives the same answer as the switch below when there is no context to colour: true for
        // 0, 2, 3 and 4.
        return status >= 0 && status <= 4 && status != 1;
    }
    switch (status) {
    case 0:
        m_dc->SetTextColor(DisplayColour::Green);
        return true;
    case 1:
        // Same colour as status 2, but the result false tells the caller to withhold the value.
        m_dc->SetTextColor(DisplayColour::Amber);
        return false;
    case 2:
        m_dc->SetTextColor(DisplayColour::Amber);
        return true;
    case 3:
        m_dc->SetTextColor(DisplayColour::Red);
        return true;
    case 4:
        return true; // the colour the caller set
    default:
        // An unknown status leaves the text colour untouched.
        return false;
    }
}

void BaseDisplay::DrawRecordDegreeSign(int x, int y, gdi::ColorRef colour)
{
    // A ring 4 pixels wide and 3 high, centred on x. Its right edge is at x + 2, which is why the
    // letter after it starts at x + 3.
    DrawEllipse({x - 2, y + 1, x + 2, y + 4}, 1, colour);
}

void BaseDisplay::DrawTextRecord(const TextRecord& record)
{
    if (!m_dc || !record.text) {
        return;
    }
    m_dc->SetBkColor(record.background);
    const int size = SizeOfFlags(record.flags, true);
    const int w = LineWidthOf(size);
    m_dc->SetTextColor(record.textColour);
    SelectFont(size);

    // Measured on the record's own text, so for a degree record the centring, rule and box follow
    // the stored string and not the drawn letter.
    const int tw = GetTextWidth(size, record.text);
    const int th = GetTextHeight(size, record.text);
    const int x = (record.flags & TextRecord::kCentre) ? record.x - tw / 2 : record.x;
    const int y = record.y;

    // "&" stands for degrees Celsius and "|" for degrees Fahrenheit; the rest
    // of such a text is not drawn.
    if (record.text[0] == '&' || record.text[0] == '|') {
        DrawRecordDegreeSign(x, y, record.textColour);
        m_dc->TextOut(x + 3, y, record.text[0] == '&' ? "C" : "F");
    } else {
        m_dc->TextOut(x, y, record.text);
    }
    if (record.flags & TextRecord::kRule) {
        SelectPen(static_cast<unsigned>(w), record.lineColour);
        // The distance from y grows with the line width: 2 pixels for size 160, 4 pixels for the
        // other sizes.
        m_dc->MoveTo(x, y + 2 * w);
        m_dc->LineTo(x + tw, y + 2 * w);
    }
    if (record.flags & TextRecord::kBox) {
        SelectPen(static_cast<unsigned>(w), record.lineColour);
        // The margin is two line widths at the sides and one above and below. With x = 100, y =
        // 50, tw = 40, th = 16 and w = 2 the outline is 96, 48, 144, 68.
        DrawClosedOutline(x - 2 * w, y - w, x + tw + 2 * w, y + th + w);
    }
}

void BaseDisplay::DrawNumberRecord(const NumberRecord& record)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetBkColor(record.background);
    // Status 1 or an unknown status ends here, so neither digits, rule nor box appear. No other
    // text colour is set in this method, so status 4 uses the one already on the context.
    if (!SetStatusTextColour(record.status)) {
        return;
    }
    const int n = TruncToInt(record.value);
    const int d = TenthsDigit(record.value, n);
    const int size = SizeOfFlags(record.flags, false);
    const int w = LineWidthOf(size);
    SelectFont(size);

    // The template gives a fixed-digit box the same width whatever the value.
    const bool tenths = (record.flags & NumberRecord::kSmallTenths) != 0;
    // The template is only measured, never drawn. It supplies the width and height for centring,
    // rule and box.
    char templateText[50];
    char valueText[20];
    // Stays true for the fixed-digit fields, which are boxed whatever kBox says. Only the default
    // case reads that flag.
    bool boxed = true;
    switch (record.flags & NumberRecord::kDigitField) {
    case NumberRecord::kOneDigitBoxed:
        // The extra small x reserves room for the tenths that are drawn after the whole digits.
        BoundedCopy(templateText, tenths ? "Xx" : "X", sizeof templateText);
        BoundedFormat(valueText, sizeof valueText, "%1d", n);
        break;
    case NumberRecord::kTwoDigitsBoxed:
        BoundedCopy(templateText, tenths ? "XXx" : "XX", sizeof templateText);
        // The space flag puts a blank where a minus sign would stand, and the field width is a
        // minimum: 5 gives " 5" and -5 gives "-5".
        BoundedFormat(valueText, sizeof valueText, "% 2d", n);
        break;
    case NumberRecord::kThreeDigitsBoxed:
        BoundedCopy(templateText, tenths ? "XXXx" : "XXX", sizeof templateText);
        BoundedFormat(valueText, sizeof valueText, "% 3d", n);
        break;
    case NumberRecord::kFourDigitsBoxed:
        BoundedCopy(templateText, tenths ? "XXXXx" : "XXXX", sizeof templateText);
        BoundedFormat(valueText, sizeof valueText, "% 4d", n);
        break;
    default:
        // Without a fixed field the template is the number itself, so the box grows and shrinks
        // with the value.
        BoundedFormat(templateText, sizeof templateText, tenths ? "%dx" : "%d", n);
        BoundedFormat(valueText, sizeof valueText, "%d", n);
        boxed = (record.flags & NumberRecord::kBox) != 0;
        break;
    }

    const int tw = GetTextWidth(size, templateText);
    const int th = GetTextHeight(size, templateText);
    // Centring on the template keeps the left edge of a fixed-digit field still while its value
    // changes.
    const int x = (record.flags & NumberRecord::kCentre) ? record.x - tw / 2 : record.x;
    const int y = record.y;
    m_dc->TextOut(x, y, valueText);

    if (tenths) {
        char tenthsText[20];
        BoundedFormat(tenthsText, sizeof tenthsText, ".%d", d);
        const int vw = GetTextWidth(size, valueText);
        const int sh = GetTextHeight(160, tenthsText);
        // Lines up the bottom of the tenths with the bottom of the whole digits, one pixel higher
        // for tall texts. With th = 32 and sh = 14 the offset from y is 32 - 14 - 1 = 17.
        const int ty = y + th - sh - (th > 30 ? 1 : 0);
        m_dc->TextOut(x + vw + 1, ty, tenthsText);
    }
    if (record.flags & NumberRecord::kRule) {
        SelectPen(static_cast<unsigned>(w), record.lineColour);
        m_dc->MoveTo(x, y + 2 * w);
        m_dc->LineTo(x + tw, y + 2 * w);
    }
    if (boxed) {
        SelectPen(static_cast<unsigned>(w), record.lineColour);
        // One line width of margin on all four sides. With x = 100, y = 50, tw = 40, th = 16 and w
        // = 2 the outline is 98, 48, 142, 68.
        DrawClosedOutline(x - w, y - w, x + w + tw, y + th + w);
    }
}

void BaseDisplay::DrawNumberCentred(gdi::Point point, double value, gdi::ColorRef background,
                                    gdi::ColorRef textColour, int sizeCode)
{
    char text[20];
    // The value is cut, not rounded: 9.9 prints 9. The longest int takes 11 characters, so the
    // buffer has room to spare.
    BoundedFormat(text, sizeof text, "%d", TruncToInt(value));
    DrawTextCentred(point, text, background, textColour, sizeCode);
}

void BaseDisplay::DrawIntCentred(int x, int y, int n, gdi::ColorRef background, gdi::ColorRef textColour,
                                 int sizeCode)
{
    char text[20];
    BoundedFormat(text, sizeof text, "%d", n);
    DrawTextAligned(x, y, text, background, textColour, sizeCode, true);
}

// Uses the colours already on the context, so callers such as DrawValueCentred set them first.
void BaseDisplay::DrawNumberTenthsCentred(int x, int y, double value, bool smallTenths)
{
    if (!m_dc) {
        return;
    }
    const int n = TruncToInt(value);
    const int d = TenthsDigit(value, n);
    SelectFont(213);
    char text[20];
    BoundedFormat(text, sizeof text, "%d", n);
    const int tw = GetTextWidth(213, text);
    // Only the whole digits are centred and the tenths hang to their right, so switching the
    // tenths on does not move the number. With x = 100 and tw = 30 the digits start at 85 and the
    // tenths at 116.
    const int x0 = x - tw / 2;
    m_dc->TextOut(x0, y, text);
    if (smallTenths) {
        SelectFont(160);
        // The buffer is reused here, which is possible because the whole digits are already
        // measured and drawn.
        BoundedFormat(text, sizeof text, ".%d", d);
        m_dc->TextOut(x0 + tw + 1, y + GetSmallTextDrop(), text);
    }
}

void BaseDisplay::DrawNumberTenths(int x, int y, double value, bool smallTenths, gdi::ColorRef background,
                                   gdi::ColorRef textColour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetTextColor(textColour);
    m_dc->SetBkColor(background);
    const int n = TruncToInt(value);
    const int d = TenthsDigit(value, n);
    SelectFont(213);
    char text[20];
    BoundedFormat(text, sizeof text, "%d", n);
    const int tw = GetTextWidth(213, text);
    m_dc->TextOut(x, y, text);
    if (smallTenths) {
        SelectFont(160);
        BoundedFormat(text, sizeof text, ".%d", d);
        // Here x is the left edge, and the tenths follow without the extra pixel of the centred
        // form.
        m_dc->TextOut(x + tw, y + GetSmallTextDrop(), text);
    }
}

void BaseDisplay::DrawValueCentred(int x, int y, double value, bool smallTenths, gdi::ColorRef background,
                                   gdi::ColorRef textColour)
{
    if (!m_dc) {
        return;
    }
    m_dc->SetTextColor(textColour);
    m_dc->SetBkColor(background);
    DrawNumberTenthsCentred(x, y, value, smallTenths);
}

void BaseDisplay::DrawValueOrXXX(int x, int y, float value, int status, bool smallTenths,
                                 gdi::ColorRef background, gdi::ColorRef textColour)
{
    if (!m_dc) {
        return;
    }
    // Must come before the status colour, which replaces it for status 0, 2 and 3. Only status 4
    // shows the value in textColour.
    m_dc->SetTextColor(textColour);
    m_dc->SetBkColor(background);
    if (SetStatusTextColour(status)) {
        DrawNumberTenthsCentred(x, y, value, smallTenths);
        return;
    }
    // 8 pixels per character to the left, not a measured half width.
    gdi::Font* kept = m_dc->SelectObject(FontOf(213));
    m_dc->SetTextColor(DisplayColour::Amber);
    // Three characters at 8 pixels make 24, so with x = 100 the text starts at 76.
    m_dc->TextOut(x - 24, y, "XXX");
    // Puts back the font that was selected before. The amber text colour is not put back.
    if (kept) {
        m_dc->SelectObject(kept);
    }
}
