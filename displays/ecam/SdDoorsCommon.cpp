/*
 * Splits the door pages' work into placing, which turns percent and design units into pixels, and
 * drawing, which uses the results. No state is kept here: the body rectangle, door rectangles and
 * label points go back to the caller, who passes them to the draw functions. PlaceParts must run
 * before PlaceFuselage, which reads the edges of the placed parts.
 */
#include "displays/ecam/SdDoorsCommon.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "displays/ecam/SdPageDraw.h"
#include "displays/ecam/SdPageSetup.h"

#include <cstring>

namespace SdDoors {

namespace {

namespace colour = DisplayColour;

constexpr DisplaySdValue::Style kValueStyle = {1, 0, 1, 0}; // no tenths, size 213, not centred

void Place(const DisplayInit& init, BaseDisplayItem& item, double x, double y, double width, double height)
{
    item.SetPlacement(SdPageSetup::Place(init, width, height, x, y));
}

} // namespace

void PlaceParts(const DisplayInit& init, Parts& parts)
{
    // The two parts of a pair share one place; DrawFuselage tells them apart by passing 0 for one
    // and 1 for the other.
    Place(init, parts[0], 40.0, 8.0, 15.0, 30.0);
    Place(init, parts[1], 40.0, 8.0, 15.0, 30.0);
    Place(init, parts[2], 40.0, 55.0, 15.0, 30.0);
    Place(init, parts[3], 40.0, 55.0, 15.0, 30.0);
}

// The side lines and the body run between the middles of the nose and tail parts: in percent, from
// 8 + 30 / 2 = 23 down to 55 + 30 / 2 = 70. Moving a part in PlaceParts therefore moves these too.
void PlaceFuselage(const DisplayInit& init, Parts& parts, Lines& sideLines, Lines& wingLines, int wingTipY,
                   gdi::Rect& body)
{
    // Design units become pixels from the unit's corner.
    auto unitX = [&init](int x) { return init.left + SdPageSetup::Units(init, x); };
    // The length is scaled and truncated before the origin is added. At a scale of 0.42125, 320
    // units are 134.8 and become 134 pixels below the top.
    auto unitY = [&init](int y) { return init.top + SdPageSetup::Units(init, y); };
    gdi::Point nl, nr, tl;
    parts[0].GetLeftCentre(nl);
    parts[1].GetRightCentre(nr);
    parts[2].GetLeftCentre(tl);
    SdPageSetup::PixelLine(sideLines[0], init, nl, {nl.x, tl.y}, true);
    SdPageSetup::PixelLine(sideLines[1], init, nr, {nr.x, tl.y}, true);
    // The wings keep their slant: the set-up gives them their pens, the ends are set as they are.
    const LineGeometry wing{init.scale, nr.x, nr.y, nr.x, tl.y, false, init.surface};
    wingLines[0].SetGeometry(wing);
    wingLines[0].SetEnds(nl.x, unitY(320), unitX(100), unitY(wingTipY));
    wingLines[1].SetGeometry(wing);
    wingLines[1].SetEnds(nr.x, unitY(320), unitX(700), unitY(wingTipY));
    body = {nl.x, nl.y, nr.x, tl.y};
}

void DrawFuselage(BaseDisplay& surface, Parts& parts, const gdi::Rect& body, Lines& sideLines,
                  Lines& wingLines)
{
    parts[0].Draw(0, colour::White);
    parts[1].Draw(1, colour::White);
    parts[2].Draw(0, colour::White);
    parts[3].Draw(1, colour::White);
    // The order matters: the black fill wipes out what the nose and tail parts drew inside the
    // body, and the side lines come after it because they lie on the body's own edges.
    surface.FillRect(body, colour::Black);
    for (int side = 0; side < 2; ++side) {
        sideLines[side].DrawIfWide(colour::White, true, true);
        wingLines[side].DrawIfWide(colour::White, true, true);
    }
}

void PlaceDoor(const DisplayInit& init, SystemBox& box, double x, double y, double width, bool left,
               int slideTextWidth, int cargoTextWidth, gdi::Rect& rect, gdi::Point& slideLabel,
               gdi::Point& doorLabel)
{
    SystemBoxLayout layout;
    layout.fontSize = -1;
    layout.title = "";
    layout.lineCode = 0;
    layout.unitColour = 0x00FF00;
    Place(init, box, x, y, width, 4.0);
    box.Setup(layout);
    // Taken after the box is placed and set up, so that the rectangle and the label points derived
    // from it belong to this door.
    rect = box.ComputeRect();
    if (left) {
        // A label left of the box starts a full text width away and so ends at the box edge: with
        // the edge at 200 and a width of 50 it starts at 150. On the right the gap is a fifth of
        // the width, here 10 pixels.
        slideLabel = {rect.left - slideTextWidth, rect.top};
        doorLabel = {rect.left - cargoTextWidth, rect.top};
    } else {
        slideLabel = {rect.right + slideTextWidth / 5, rect.top};
        doorLabel = {rect.right + cargoTextWidth / 5, rect.top};
    }
}

void DrawDoor(BaseDisplay& surface, SystemBox& box, const gdi::Rect& rect, gdi::Point slideLabel,
              gdi::Point doorLabel, bool open, bool slideArmed, bool left, bool cargo, bool noSlideText)
{
    if (open) {
        surface.FillRect(rect, colour::Amber);
        // The dashes are on the side facing the door, so they end a left label and begin a right
        // one.
        const char* text =
            cargo ? (left ? "CARGO - - - -" : "- - - -  CARGO") : (left ? "CABIN - - - -" : "- - - -  CABIN");
        DrawLabel(surface, doorLabel, text, colour::Amber);
        // An open door shows no slide text, even when its slide is armed.
        return;
    }
    box.DrawFrame(colour::Green);
    if (slideArmed) {
        DrawLabel(surface, slideLabel, noSlideText ? " " : "SLIDE", colour::White);
    }
}

void DrawLabel(BaseDisplay& surface, gdi::Point at, const char* text, gdi::ColorRef textColour)
{
    SdPageDraw::DrawText(surface, at, text, textColour, TextRecord::kSize160, 0);
}

void PlaceCabinVs(const DisplayInit& init, TextBox& label, DisplaySdValue& value, TextBox& units)
{
    Place(init, label, 5.0, 82.0, 10.0, 10.0);
    Place(init, value, 10.0, 82.0, 10.0, 10.0);
    Place(init, units, 30.0, 82.0, 10.0, 10.0);
    label.SetText("VS", 160);
    units.SetText("FT/MIN", 160);
    value.SetStyle(kValueStyle);
}

void PlaceOxygen(const DisplayInit& init, TextBox& label, DisplaySdValue& value, TextBox& units)
{
    Place(init, label, 80.0, 5.0, 10.0, 10.0);
    Place(init, value, 70.0, 8.5, 10.0, 10.0);
    Place(init, units, 90.0, 8.5, 10.0, 10.0);
    label.SetText("CKPT OXY", 160);
    units.SetText("PSI", 160);
    value.SetStyle(kValueStyle);
}

void DrawOxygen(TextBox& label, DisplaySdValue& value, TextBox& units, const std::int32_t (&words)[2],
                bool oxyNormal, double psiPerPascal)
{
    double pascals = 0.0;
    static_assert(sizeof pascals == sizeof words);
    // The bytes are copied because reading an int array through a double pointer is undefined in
    // C++. The assertion keeps the two sizes equal.
    std::memcpy(&pascals, words, sizeof pascals);
    const float p = SdPageDraw::HeldFloat(pascals * psiPerPascal);
    // The limit itself is not normal: 1400.0 gives status 2, and 1400.5 gives 0 if oxyNormal is
    // set. A pressure that is not a number fails the comparison and also gives 2.
    const int status = p > 1400.0f && oxyNormal ? 0 : 2;
    label.Draw(colour::White);
    value.Draw(p, status);
    units.Draw(colour::Cyan);
}

} // namespace SdDoors
