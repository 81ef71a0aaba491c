/*
 * Converts surface angles to a non-linear travel percentage and places symbols, track lines and
 * detent marks by that travel on two straight tracks. OnPlaced derives the tracks and offsets from
 * the item's rectangle and must run before Draw. Draw copies its input to m_input, which DrawLabel
 * reads, and works from back to front: wing outline, detents and lever text, labels, selected
 * positions, actual positions. The lock states returned by the labels last from one draw to the
 * next, because they set the next draw's colours.
 */
#include "displays/items/FlapSlatDisplay.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% FlapSlatDisplay KW-P-0001-03-1141 FlapSlatDisplay $Revision: 1.4 $ ";
const char* const kHeaderRevision =
    "%Z% FlapSlatDisplay KW-P-0001-03-1141 FlapSlatDisplay.h $Revision: 1.4 $ ";

// Truncation toward zero of a pixel distance; a position far beyond any
// surface (or not a number) is held where an int can carry it.
int TruncPixels(double x)
{
    constexpr double kLimit = 1 << 20;
    // Written as a negated comparison so that NaN, which fails every ordered comparison, lands
    // here too and becomes 0. Converting NaN or an out-of-range double to int would be undefined
    // behaviour.
    if (!(x > -kLimit)) {
        return x != x ? 0 : -(1 << 20);
    }
    if (x > kLimit) {
        return 1 << 20;
    }
    return static_cast<int>(std::trunc(x));
}

gdi::Point Offset(gdi::Point p, gdi::Point by)
{
    return {p.x + by.x, p.y + by.y};
}

// Detent angles in degrees. All lie above about 15.1 degrees, where Travel reaches 5 %, so
// DrawDetent can add the offset unconditionally and still line up with the moved symbols.
constexpr double kSlatDetents[] = {18.0, 26.0, 32.0};
constexpr double kFlapDetents[] = {17.0, 22.0, 26.0, 32.0};

} // namespace

FlapSlatDisplay::FlapSlatDisplay() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

FlapSlatDisplay::~FlapSlatDisplay() = default;

double FlapSlatDisplay::Travel(double degrees)
{
    // The fourth power compresses small angles and stretches large ones: 16 degrees gives 100 *
    // 0.5^4 = 6.25 %, 26 degrees about 43.6 %. The result is not limited to 100, and the even
    // power makes a negative angle travel the same way as a positive one.
    const double q = degrees / 32.0;
    return 100.0 * (q * q * q * q);
}

gdi::Point FlapSlatDisplay::TrackPoint(const Track& track, double travel)
{
    // One formula serves both directions through the signs of step and slope. On a 100 by 100
    // rectangle the flap track has step -0.4 and slope -0.75, so 50 % gives along = -20: 20 pixels
    // right and 15 down. The slat track has both positive and so runs left and down.
    const double along = travel * track.step;
    return {track.origin.x - TruncPixels(along), track.origin.y + TruncPixels(along * track.slope)};
}

const char* FlapSlatDisplay::LeverText(int code, gdi::ColorRef& colour)
{
    // The colour is set before each switch, so the caller gets a valid one even for a code without
    // text. Codes 12 to 15 repeat the texts of 2 to 5, in cyan instead of green.
    colour = DisplayColour::Green;
    switch (code) {
    case 2:
        return " 1";
    case 3:
        return " 2";
    case 4:
        return " 3";
    case 5:
        return "FULL";
    case 16:
        return "1+F";
    case 17:
        return "2 A";
    default:
        break;
    }
    colour = DisplayColour::Cyan;
    switch (code) {
    case 10:
        return " 0";
    case 12:
        return " 1";
    case 13:
        return " 2";
    case 14:
        return " 3";
    case 15:
        return "FULL";
    default:
        return " ";
    }
}

void FlapSlatDisplay::OnPlaced()
{
    m_rect = ComputeRect();
    const int left = m_rect.left;
    const int top = m_rect.top;
    const int a = m_rect.right - m_rect.left;
    const int b = m_rect.bottom - m_rect.top;

    ToPixel(38.0, 42.0, m_leverPoint);
    ToPixel(70.0, 0.0, m_flapLabelPoint);
    ToPixel(0.0, 0.0, m_slatLabelPoint);

    const int trackTop = static_cast<int>(std::trunc(b * 20.0 / 100));

    const int slatX = static_cast<int>(std::trunc(a * 41.88 / 100));
    m_slatTrack.origin = {left + slatX, top + trackTop};
    m_slatTrack.end = {left + a * 20 / 100, top + b * 40 / 100};
    const int slatDx = slatX - a * 20 / 100;
    m_slatTrack.step = slatDx / 100.0;
    // The check avoids dividing by zero when the rectangle is so narrow that both ends truncate to
    // the same column.
    m_slatTrack.slope = slatDx != 0 ? static_cast<double>(b * 40 / 100 - trackTop) / slatDx : 0.0;

    const int flapX = static_cast<int>(std::trunc(a * 50.0 / 100));
    m_flapTrack.origin = {left + flapX, top + trackTop};
    m_flapTrack.end = {left + a * 90 / 100, top + b * 50 / 100};
    const int flapDx = flapX - a * 90 / 100;
    m_flapTrack.step = flapDx / 100.0;
    m_flapTrack.slope = flapDx != 0 ? static_cast<double>(b * 50 / 100 - trackTop) / flapDx : 0.0;

    // Integer arithmetic from left to right, truncating twice: b = 200 gives 16, then 1600 / 35 =
    // 45. Regrouping the factors can change the height by some pixels.
    m_symbolHeight = b * 8 / 100 * 100 / 35;
    m_slatOffset = {-ScaleLength(20), ScaleLength(10)};
    m_flapOffset = {ScaleLength(20), ScaleLength(10)};
    m_slatDetentBox = {ScaleLength(-5), ScaleLength(7), ScaleLength(-15), ScaleLength(15)};
    m_flapDetentBox = {ScaleLength(5), ScaleLength(7), ScaleLength(15), ScaleLength(15)};
}

void FlapSlatDisplay::DrawLine(gdi::Point from, gdi::Point to, gdi::ColorRef colour)
{
    m_surface->DrawLine({from.x, from.y, to.x, to.y}, static_cast<unsigned>(m_lineWidth), colour);
}

void FlapSlatDisplay::DrawSlatSymbol(double travel, gdi::ColorRef colour)
{
    // The upper edge runs from a to b, 25 % further along the track; the lower edge starts below
    // c, 7 % along. Above 5 % the whole symbol shifts outward, leaving a gap to the wing.
    gdi::Point a = TrackPoint(m_slatTrack, travel);
    gdi::Point b = TrackPoint(m_slatTrack, travel + 25.0);
    gdi::Point c = TrackPoint(m_slatTrack, travel + 7.0);
    if (travel > 5.0) {
        a = Offset(a, m_slatOffset);
        b = Offset(b, m_slatOffset);
        c = Offset(c, m_slatOffset);
    }
    const int h = m_symbolHeight;
    const gdi::Point lowC{c.x, c.y + h};
    const gdi::Point lowB{b.x - ScaleLength(4), b.y + h};
    DrawLine(a, b, colour);
    DrawLine(lowC, lowB, colour);
    DrawLine(b, lowB, colour);
    DrawLine(a, lowC, colour);
    // Kept so that the first Draw can take the lower inner corner of the symbol at rest as a
    // corner of the wing outline.
    m_slatLast = lowC;
}

void FlapSlatDisplay::DrawFlapSymbol(double travel, gdi::ColorRef colour)
{
    gdi::Point a = TrackPoint(m_flapTrack, travel);
    gdi::Point b = TrackPoint(m_flapTrack, travel + 14.0);
    gdi::Point c = TrackPoint(m_flapTrack, travel + 6.0);
    if (travel > 5.0) {
        a = Offset(a, m_flapOffset);
        b = Offset(b, m_flapOffset);
        c = Offset(c, m_flapOffset);
    }
    const int h = m_symbolHeight;
    const gdi::Point lowC{c.x, c.y + h};
    const gdi::Point lowB{b.x + ScaleLength(5), b.y + h};
    DrawLine(b, a, colour);
    DrawLine(lowB, lowC, colour);
    DrawLine(b, lowB, colour);
    DrawLine(a, lowC, colour);
    m_flapLast = lowC;
}

// The track line is offset from 5 % on, the symbol only above 5 %.
void FlapSlatDisplay::DrawTrackLine(const Track& track, gdi::Point offset, double travel,
                                    gdi::ColorRef colour)
{
    gdi::Point from = TrackPoint(track, travel);
    if (travel >= 5.0) {
        from = Offset(from, offset);
    }
    DrawLine(from, TrackPoint(track, 0.0), colour);
}

void FlapSlatDisplay::DrawDetent(const Track& track, gdi::Point offset, const gdi::Rect& box, double degrees)
{
    const gdi::Point p = Offset(TrackPoint(track, Travel(degrees)), offset);
    m_surface->FillRectOutlined({p.x + box.left, p.y + box.top, p.x + box.right, p.y + box.bottom},
                                DisplayColour::White);
}

// A surface's label: its flashing message, else its locked message (which
// locks the surface), else its name, amber with its amber flag.
bool FlapSlatDisplay::DrawLabel(const LabelRule& rule, gdi::Point point)
{
    bool unlocked = true;
    const char* text;
    gdi::ColorRef colour;
    const std::uint8_t flags = m_input.flapSlatFlags;
    // The flashing message wins over the locked one: with both flags set the surface still counts
    // as unlocked, also in the blank phase.
    if (flags & rule.flashFlag) {
        text = m_input.slowFlash ? rule.flashText : " ";
        colour = DisplayColour::Green;
    } else if (flags & rule.lockedFlag) {
        text = rule.lockedText;
        colour = DisplayColour::Amber;
        unlocked = false;
    } else {
        text = rule.name;
        colour = (flags & rule.amberFlag) ? DisplayColour::Amber : DisplayColour::White;
    }
    // Lever code 1 hides just the text; the lock state is still worked out and returned.
    if (m_input.flapLever != 1) {
        m_surface->DrawText(point, text, DisplayColour::Black, colour, m_fontSize);
    }
    return unlocked;
}

void FlapSlatDisplay::Draw(const FlapSlatInput& input)
{
    if (!m_surface) {
        return;
    }
    // The colours follow the lock state of the previous draw's labels.
    m_flapColour = m_flapUnlocked ? DisplayColour::Green : DisplayColour::Amber;
    m_slatColour = m_slatUnlocked ? DisplayColour::Green : DisplayColour::Amber;
    m_input = input;

    // Drawing both symbols at zero travel yields the two lower corners of the wing outline. They
    // are stored this once and used by every later draw, so the item must already be placed.
    if (m_firstDraw) {
        DrawSlatSymbol(0.0, DisplayColour::Green);
        m_slatRest = m_slatLast;
        DrawFlapSymbol(0.0, DisplayColour::Green);
        m_flapRest = m_flapLast;
        m_firstDraw = false;
    }

    const bool leverOne = m_input.flapLever == 1;
    // With lever code 1 the outline takes the flap colour, and detents, lever text and labels are
    // left out.
    const gdi::ColorRef wing = leverOne ? m_flapColour : DisplayColour::Grey;
    DrawLine(m_slatTrack.origin, m_flapTrack.origin, wing);
    DrawLine(m_flapRest, m_slatRest, wing);
    DrawLine(m_slatTrack.origin, m_slatRest, wing);
    DrawLine(m_flapTrack.origin, m_flapRest, wing);

    if (!leverOne) {
        for (double degrees : kSlatDetents) {
            DrawDetent(m_slatTrack, m_slatOffset, m_slatDetentBox, degrees);
        }
        for (double degrees : kFlapDetents) {
            DrawDetent(m_flapTrack, m_flapOffset, m_flapDetentBox, degrees);
        }
        gdi::ColorRef colour;
        const char* text = LeverText(m_input.flapLever, colour);
        m_surface->DrawText(m_leverPoint, text, DisplayColour::Black, colour, m_fontSize);
    }

    static constexpr LabelRule kSlatLabel{
        FlapSlatInput::kSlatAlphaLock, "A LOCKED", FlapSlatInput::kSlatsLocked, "S LOCKED", "   S",
        FlapSlatInput::kSlatAmber};
    static constexpr LabelRule kFlapLabel{
        FlapSlatInput::kFlapRelief, "F RELIEF", FlapSlatInput::kFlapsLocked, "F LOCKED", "F",
        FlapSlatInput::kFlapAmber};
    // Must follow the colour choice above and precede the selected positions below. When a locked
    // flag first appears, that surface's blue symbol vanishes in the same draw, but its actual
    // position turns amber only in the next.
    m_slatUnlocked = DrawLabel(kSlatLabel, m_slatLabelPoint);
    m_flapUnlocked = DrawLabel(kFlapLabel, m_flapLabelPoint);

    if (m_input.surfacesStopped == 0) {
        const int lever = m_input.flapLever;
        // These are the codes LeverText shows in cyan. For any other code the selected symbols are
        // drawn at zero travel, whatever the selected angles are.
        const bool selectable = lever == 10 || (lever >= 12 && lever <= 15);
        const double flapTarget = selectable ? Travel(m_input.flapSelected) : 0.0;
        const double slatTarget = selectable ? Travel(m_input.slatSelected) : 0.0;
        if (m_flapUnlocked) {
            DrawFlapSymbol(flapTarget, DisplayColour::Blue);
            DrawTrackLine(m_flapTrack, m_flapOffset, flapTarget, DisplayColour::Blue);
        }
        if (m_slatUnlocked) {
            DrawSlatSymbol(slatTarget, DisplayColour::Blue);
            DrawTrackLine(m_slatTrack, m_slatOffset, slatTarget, DisplayColour::Blue);
        }
    }

    // The actual positions are drawn last, so they lie over the blue ones where the two meet, and
    // they are drawn for locked surfaces too.
    const double flapTravel = Travel(m_input.flapPosition);
    const double slatTravel = Travel(m_input.slatPosition);
    DrawFlapSymbol(flapTravel, m_flapColour);
    DrawTrackLine(m_flapTrack, m_flapOffset, flapTravel, m_flapColour);
    DrawSlatSymbol(slatTravel, m_slatColour);
    DrawTrackLine(m_slatTrack, m_slatOffset, slatTravel, m_slatColour);
}
