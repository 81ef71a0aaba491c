/*
 * Lays out the flight-control page for both aircraft layouts in one pass. Initialise stores the
 * init data, binds the page's data block and places the items shared by the layouts along with
 * those used by only one of them. PlaceWingOutline and PlaceLegends then derive line ends, tick
 * length and letter points from items they have just placed. Nothing is drawn here; which layout
 * appears depends on the update method called later.
 */
#include "displays/ecam/DisplayFltCtls.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

constexpr SdText::Style kLegendStyle = {1, 0, 0, 0};       // size 213, from the top-left corner
constexpr DisplaySdValue::Style kTrimStyle = {1, 1, 1, 0}; // tenths, size 213, not centred

// Where the anchors of the wing outline sit: A, B, C, D, E, F, G, H.
struct AnchorPlace
{
    double x;
    double y;
};
// The Anchor enumerators index this table, so the two must keep the same order: C is 2 and picks
// {45.0, 15.0}.
constexpr AnchorPlace kAnchorPlaces[DisplayFltCtls::kAnchors] = {
    {3.0, 22.0}, {92.0, 22.0}, {45.0, 15.0}, {48.5, 15.0},
    {3.0, 13.5}, {92.0, 13.5}, {40.0, 4.0},  {55.0, 4.0},
};
enum Anchor
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H
};

// Shifts the two ends of a line independently, so the result may differ in slope and length as
// well as in position.
DisplayLine Moved(const DisplayLine& line, int dx1, int dy1, int dx2, int dy2)
{
    return {line.x1 + dx1, line.y1 + dy1, line.x2 + dx2, line.y2 + dy2};
}

} // namespace

// Takes the position first and the size second, while SdPageSetup::Place wants the size first; the
// arguments are swapped over here.
void DisplayFltCtls::Place(BaseDisplayItem& item, double x, double y, double width, double height) const
{
    item.SetPlacement(SdPageSetup::Place(m_init, width, height, x, y));
}

void DisplayFltCtls::Initialise(const DisplayInit& init)
{
    // Every Place call below reads m_init, so it has to be set first.
    m_init = init;
    m_surface = init.surface;
    m_record = init.record;
    // Null without a record; both update methods then return before drawing.
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.fctlPage : nullptr;

    Place(m_title, 2.0, 0.0, 100.0, 5.0);
    Place(m_a330Spoilers, 5.0, 6.0, 90.0, 15.0);

    Place(m_aileronScale[0], 12.0, 28.0, 4.0, 22.0);
    Place(m_aileronScale[1], 80.0, 28.0, 4.0, 22.0);
    Place(m_elevatorScale[0], 25.0, 55.0, 4.0, 22.0);
    Place(m_elevatorScale[1], 70.0, 55.0, 4.0, 22.0);
    // The left elevator's pointer faces the page centre.
    m_elevatorScale[0].SetRightSide();

    Place(m_a330AileronLetters[0], 7.0, 46.0, 6.0, 3.0);
    Place(m_a330OuterAileronLetters[0], 18.0, 46.0, 6.0, 3.0);
    Place(m_a330OuterAileronLetters[1], 75.0, 46.0, 6.0, 3.0);
    Place(m_a330AileronLetters[1], 86.0, 46.0, 6.0, 3.0);
    Place(m_spoilerLetters, 47.0, 2.0, 6.0, 3.0);
    Place(m_pitchTrimLetters, 60.0, 45.0, 6.0, 3.0);
    Place(m_a330ElevatorLetters[0], 20.0, 70.0, 6.0, 3.0);
    Place(m_a330ElevatorLetters[1], 76.0, 70.0, 6.0, 3.0);
    Place(m_rudderLetters, 47.0, 65.0, 6.0, 3.0);

    // The aileron and elevator letters sit higher than on the A330 page, 40 against 46 and 65
    // against 70, hence a second set of items. The spoiler, pitch trim and rudder letters serve
    // both layouts.
    Place(m_a320AileronLetters[0], 6.0, 40.0, 6.0, 3.0);
    Place(m_a320AileronLetters[1], 87.0, 40.0, 6.0, 3.0);
    Place(m_a320ElevatorLetters[0], 18.0, 65.0, 6.0, 3.0);
    Place(m_a320ElevatorLetters[1], 79.0, 65.0, 6.0, 3.0);

    PlaceWingOutline();
    PlaceLegends();

    // Boxes of a group are stepped by 5 across and 1.5 down while being 15 wide and 5 high, so
    // they overlap; the update code draws them with this in mind. The A320 groups cover much of
    // the same area, as only one layout is drawn in an update.
    Place(m_prim[0], 20.0, 25.0, 15.0, 5.0);
    Place(m_prim[1], 25.0, 26.5, 15.0, 5.0);
    Place(m_prim[2], 30.0, 28.0, 15.0, 5.0);
    Place(m_a330Sec[0], 55.0, 25.0, 15.0, 5.0);
    Place(m_a330Sec[1], 60.0, 26.5, 15.0, 5.0);
    Place(m_elac[0], 25.0, 25.0, 15.0, 5.0);
    Place(m_elac[1], 30.0, 26.5, 15.0, 5.0);
    Place(m_a320Sec[0], 50.0, 25.0, 15.0, 5.0);
    Place(m_a320Sec[1], 55.0, 26.5, 15.0, 5.0);
    Place(m_a320Sec[2], 60.0, 28.0, 15.0, 5.0);

    Place(m_pitchTrimValue, 38.0, 51.0, 15.0, 5.0);
    m_pitchTrimValue.SetStyle(kTrimStyle);
    gdi::Point right, top;
    m_pitchTrimValue.GetRightCentre(right);
    m_pitchTrimValue.GetTopCentre(top);
    // Joining the x of the right centre with the y of the top centre gives the top right corner of
    // the value, where the trim text starts.
    m_pitchTrimText = {right.x, top.y};

    Place(m_tail, 32.5, 54.0, 35.0, 8.0);
    Place(m_rudder, 35.0, 71.0, 30.0, 13.0);

    // The count and the numbering shape the panels when the row is placed.
    m_a320Spoilers.SetCount(kA320Spoilers);
    m_a320Spoilers.ShowNumbers();
    Place(m_a320Spoilers, 5.0, 8.0, 90.0, 15.0);
}

void DisplayFltCtls::PlaceWingOutline()
{
    for (int i = 0; i < kAnchors; ++i) {
        Place(m_anchors[i], kAnchorPlaces[i].x, kAnchorPlaces[i].y, 2.0, 2.0);
    }
    gdi::Point p1, p2;
    m_anchors[A].GetLeftCentre(p1);
    m_anchors[C].GetRightCentre(p2);
    m_a330Wing[0] = {p1.x, p1.y, p2.x, p2.y};
    m_anchors[B].GetRightCentre(p1);
    m_anchors[D].GetLeftCentre(p2);
    m_a330Wing[1] = {p1.x, p1.y, p2.x, p2.y};
    m_anchors[E].GetLeftCentre(p1);
    m_anchors[G].GetBottomCentre(p2);
    m_a330Wing[2] = {p1.x, p1.y, p2.x, p2.y};
    m_anchors[F].GetRightCentre(p1);
    m_anchors[H].GetBottomCentre(p2);
    m_a330Wing[3] = {p1.x, p1.y, p2.x, p2.y};

    gdi::Point top, bottom;
    m_anchors[A].GetTopCentre(top);
    m_anchors[A].GetBottomCentre(bottom);
    // The height of one anchor, 2 units of the page, in surface coordinates. It is positive, so
    // adding it to a y goes down and subtracting it goes up.
    m_tickLength = bottom.y - top.y;

    auto s = [this](int n) { return m_title.ScaleLength(n); };
    // The A320 outline is the A330 one with shifted ends. The lower lines start 80 further in and
    // 10 lower, and their inner ends move outward, which widens the gap in the middle; the upper
    // lines only give way by 5 at the inner end. The lengths are scaled through m_title, which
    // must already be placed.
    m_a320Wing[0] = Moved(m_a330Wing[0], s(80), s(10), -s(60), s(20));
    m_a320Wing[1] = Moved(m_a330Wing[1], -s(80), s(10), s(70), s(20));
    m_a320Wing[2] = Moved(m_a330Wing[2], 0, 0, -s(5), 0);
    m_a320Wing[3] = Moved(m_a330Wing[3], 0, 0, s(5), 0);
}

void DisplayFltCtls::PlaceLegends()
{
    Place(m_legends[LeftAil], 5.0, 33.0, 5.0, 4.0);
    Place(m_legends[RightAil], 86.0, 33.0, 5.0, 4.0);
    Place(m_legends[LeftElev], 15.0, 60.0, 9.0, 4.0);
    Place(m_legends[RightElev], 76.0, 60.0, 9.0, 4.0);
    Place(m_legends[SpdBrk], 42.0, 20.0, 15.0, 4.0);
    Place(m_pitchTrimLegend, 35.0, 45.0, 25.0, 4.0);
    m_legends[LeftAil].SetText("AIL", kLegendStyle);
    m_legends[RightAil].SetText("AIL", kLegendStyle);
    m_legends[LeftElev].SetText("ELEV", kLegendStyle);
    m_legends[RightElev].SetText("ELEV", kLegendStyle);
    m_legends[SpdBrk].SetText("SPD BRK", kLegendStyle);
    m_pitchTrimLegend.SetText("PITCH TRIM", kLegendStyle);

    const gdi::Rect ail = m_legends[LeftAil].GetRect();
    const int up = ail.bottom - ail.top;
    // DrawLegends pairs these points with the letters L, L, R, R by index, so both left legends
    // must stay ahead of the right ones.
    const Legend over[4] = {LeftAil, LeftElev, RightAil, RightElev};
    for (int i = 0; i < 4; ++i) {
        gdi::Point p;
        m_legends[over[i]].GetTopCentre(p);
        // One legend height above the top of each legend: for the aileron legend at 33 with height
        // 4 this is 29. The height of the left aileron legend does for all four, as they are
        // equally high.
        m_letterPoints[i] = {p.x, p.y - up};
    }
}
