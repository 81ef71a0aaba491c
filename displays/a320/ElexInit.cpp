// The A320 ELEC page: placement of its items, lines and points, once.
#include "displays/a320/Elex.h"

#include "cockpit/BaseDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/ElexSetup.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

using SdPageSetup::Bottom;
using SdPageSetup::Left;
using SdPageSetup::Right;
using SdPageSetup::Top;

// SdPageSetup::Place takes the size before the position, so the arguments change order here. The
// arrow's box is square.
void PlaceArrow(SystemTriangle& arrow, const DisplayInit& init, double x, double y, double size,
                int direction)
{
    arrow.SetPlacement(SdPageSetup::Place(init, size, size, x, y));
    arrow.SetDirection(direction);
}

// A line from the point to the other end's x (horizontal) or y (vertical).
void PlaceLine(SystemLine& line, const DisplayInit& init, gdi::Point from, int to, bool vertical)
{
    if (vertical) {
        SdPageSetup::Vertical(line, init, from, to);
    } else {
        SdPageSetup::Horizontal(line, init, from, to);
    }
}

} // namespace

// Works in order of dependence: the boxes, buses and generators come first, because the tab, the
// notch, the IDG points, the lines and the message points are all measured from their edges. An
// item moved after its edges have been read would leave those behind.
void Elex::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // Keeps an address and copies nothing, so each Update sees what the record holds at that
    // moment.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.elecPage : nullptr;
    // Lengths are scaled through the title item, and the first call of S comes after the title has
    // been placed. Keep that order.
    const auto S = [this](int n) { return m_title.ScaleLength(n); };

    m_title.SetPlacement(SdPageSetup::Place(init, 100.0, 10.0, 0.0, 0.0));

    ElexSetup::PlaceBox(m_batteries[0], init, 20.0, 1.0, "BAT 1");
    ElexSetup::PlaceBox(m_batteries[1], init, 66.0, 1.0, "BAT 2");

    ElexSetup::PlaceBus(m_buses[DcBat], init, "  DC BAT   ", 50.0, 7.0, true);
    ElexSetup::PlaceBus(m_buses[DcEss], init, "  DC ESS   ", 50.0, 24.0, true);
    ElexSetup::PlaceBus(m_buses[Dc1], init, "    DC 1    ", 12.0, 17.0, true);
    ElexSetup::PlaceBus(m_buses[Dc2], init, "    DC 2    ", 88.0, 17.0, true);
    ElexSetup::PlaceBus(m_buses[AcEss], init, " AC ESS  ", 50.0, 50.0, true);
    ElexSetup::PlaceBus(m_buses[Ac1], init, "    AC 1   ", 12.0, 50.0, true);
    ElexSetup::PlaceBus(m_buses[Ac2], init, "    AC 2   ", 88.0, 50.0, true);

    // The two TR boxes are 76 apart, as are DC 1 and DC 2 at 12 and 88 and the generators at 4 and
    // 80, so the right side repeats the left at one offset.
    ElexSetup::PlaceBox(m_trs[Tr1], init, 5.15, 30.0, "TR 1");
    ElexSetup::PlaceBox(m_trs[Tr2], init, 81.15, 30.0, "TR 2");

    m_statInvArrow.SetPlacement(SdPageSetup::Place(init, 4.0, 3.0, 46.0, 55.0));
    m_statInvArrow.SetLabels("STAT", "INV");
    m_statInvArrow.SetDirection(SystemTriangle::kOutlineDown);

    // A box 16 wide at 4 has its middle at 12, the x given for AC 1, which lets a straight
    // vertical line join the two. GEN 2 at 80 has its middle at 88 in the same way.
    m_generators[Gen1].SetPlacement(SdPageSetup::Place(init, 16.0, 18.0, 4.0, 60.0));
    m_generators[Gen1].Initialise("GEN 1");
    m_generators[ApuGen].SetPlacement(SdPageSetup::Place(init, 16.0, 18.0, 42.0, 65.0));
    m_generators[ApuGen].InitialiseWithFont("APU GEN", 160);
    m_generators[Gen2].SetPlacement(SdPageSetup::Place(init, 16.0, 18.0, 80.0, 60.0));
    m_generators[Gen2].Initialise("GEN 2");
    m_generators[SpareGen].SetPlacement(SdPageSetup::Place(init, 16.0, 18.0, 0.0, 0.0));

    // The arrow's middle is 48.25 + 3.5 / 2 = 50, the same as that of the APU box at 42 + 16 / 2.
    PlaceArrow(m_apuGenArrow, init, 48.25, 60.5, 3.5, SystemTriangle::kOutlineUp);

    ElexSetup::PlaceBox(m_essTrBox, init, 29.0, 33.5, "ESS TR");
    PlaceArrow(m_essTrArrow, init, 44.0, 28.5, 3.5, SystemTriangle::kOutlineUp);
    // Starts 2 units inside the right edge so that the black fill in DrawEssTr also wipes the
    // frame line there.
    m_essTrTab.left = Right(m_essTrBox).x - S(2);
    m_essTrTab.top = Top(m_essTrBox).y;
    m_essTrTab.right = m_essTrTab.left + S(40);
    m_essTrTab.bottom = m_essTrTab.top + S(35);

    for (int k = 0; k < 2; ++k) {
        Generator& gen = m_generators[k == 0 ? Gen1 : Gen2];
        const int l = Left(gen).x;
        const gdi::Point bottom = Bottom(gen);
        const int b = bottom.x;
        const int y = bottom.y;
        gdi::Point* p = m_idgPoints[k];
        // Side 1 reads label, number, unit, temperature from left to right, and side 2 reads
        // temperature, unit, label, number, so both temperatures lie towards the middle of the
        // page.
        if (k == 0) {
            p[0] = {l + S(15), y + S(6)};
            p[1] = {p[0].x + S(40), p[0].y};
            p[2] = {p[0].x + S(120), p[0].y};
            p[3] = {p[0].x + S(70), p[0].y};
            // The rise value lies 40 units left of its RISE caption on side 1, about b + 60
            // against b + 100. On side 2 it lies 100 units right of it, b - 50 against b - 150.
            p[4] = {b + S(100) - S(40), y + S(55)};
            p[5] = {b + S(100), y + S(55)};
            p[6] = {l - S(10), y + S(32)};
        } else {
            p[0] = {l + S(20), y + S(6)};
            p[1] = {p[0].x + S(40), p[0].y};
            p[2] = {p[0].x - S(100), p[0].y};
            p[3] = {p[0].x - S(60), p[0].y};
            p[4] = {b - S(150) + S(100), y + S(55)};
            p[5] = {b - S(150), y + S(55)};
            p[6] = {l, y + S(32)};
        }
    }

    m_extBox.SetPlacement(SdPageSetup::Place(init, 12.0, 12.0, 63.0, 65.0));
    ElexSetup::SetUpPowerBox(m_extBox, "EXT", 213);
    // Shares the placement of the external power box, so the two would overlap if both were drawn.
    // Update draws just the external one.
    m_statInvBox.SetPlacement(SdPageSetup::Place(init, 12.0, 12.0, 63.0, 65.0));
    ElexSetup::SetUpPowerBox(m_statInvBox, "STAT INV", 213);

    m_emerGenBox.SetPlacement(SdPageSetup::Place(init, 22.0, 12.0, 53.0, 33.5));
    m_emerGenBox.SetTextShift(1, S(30));
    ElexSetup::SetUpPowerBox(m_emerGenBox, "EMER GEN", 213);
    // Reaches 2 units outside the box to the left and below, so the fill covers the frame lines.
    // At a scale of 1, a box with left 400 and bottom 300 gives left 398, bottom 302, top 242 and
    // right 438.
    m_emerGenNotch.left = Left(m_emerGenBox).x - S(2);
    m_emerGenNotch.bottom = Bottom(m_emerGenBox).y + S(2);
    m_emerGenNotch.top = m_emerGenNotch.bottom - S(60);
    m_emerGenNotch.right = m_emerGenNotch.left + S(40);
    PlaceArrow(m_emerGenArrow, init, 53.0, 39.5, 3.5, SystemTriangle::kOutlineDown);

    // Reads the edges of buses, boxes, arrows and generators, so it has to follow their placement.
    PlaceLines(init);

    m_dcEssShedPoint = Bottom(m_buses[DcEss]);
    m_acEssShedPoint = Bottom(m_buses[AcEss]);
    // Without a surface the text cannot be measured. The sizes then count as 0 and the rest of the
    // placement still goes through.
    const int vryWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "VRY") : 0;
    const int recoveryHeight = m_surface != nullptr ? m_surface->GetTextHeight(160, "LND RCVRY ") : 0;
    // Takes its x from the AC ESS shed text and its y from the DC ESS one, a text height lower, so
    // the message lies on the row below that SHED.
    m_landRecoveryPoint = {m_acEssShedPoint.x - vryWidth, m_dcEssShedPoint.y + recoveryHeight};
    const gdi::Point genRight = Right(m_generators[Gen1]);
    m_galleyPoint = {genRight.x + S(20), genRight.y};
    m_galleyShedPoint = {m_galleyPoint.x, m_galleyPoint.y + S(40)};
}

// Gives each line a full start point but just one coordinate of its end, so a line stays straight
// even when the two items it joins are a pixel out of step.
void Elex::PlaceLines(const DisplayInit& init)
{
    const auto S = [this](int n) { return m_title.ScaleLength(n); };
    const auto place = [this, &init](int number, gdi::Point from, int to, bool vertical) {
        PlaceLine(m_lines[number - 1], init, from, to, vertical);
    };
    constexpr bool V = true;
    constexpr bool H = false;

    ElexBus& dc1 = m_buses[Dc1];
    ElexBus& dc2 = m_buses[Dc2];
    ElexBus& dcBat = m_buses[DcBat];
    ElexBus& ac1 = m_buses[Ac1];
    ElexBus& ac2 = m_buses[Ac2];
    ElexBus& acEss = m_buses[AcEss];
    Generator& gen1 = m_generators[Gen1];
    Generator& gen2 = m_generators[Gen2];

    const int ac1Bottom = Bottom(ac1).y;
    const int ac2Bottom = Bottom(ac2).y;
    // Halfway from the bus's middle to its inner edge, and halfway down to the generator. With a
    // bus middle at 100, right edge at 160, bottom at 400 and generator top at 450, m1 is (130,
    // 425).
    const gdi::Point m1{(Bottom(ac1).x + Right(ac1).x) / 2, (ac1Bottom + Top(gen1).y) / 2};
    const gdi::Point m2{(Bottom(ac2).x + Left(ac2).x) / 2, (ac2Bottom + Top(gen2).y) / 2};
    const int batLeft = Left(dcBat).x;
    const int batLength = Right(dcBat).x - batLeft;
    const int xa = batLeft + batLength / 3;
    const int xb = Right(dcBat).x - batLength / 3;
    const int dc1Y = Right(dc1).y;
    const int dc2Y = Left(dc2).y;
    const int batBottom = Bottom(dcBat).y;
    const int apuArrowX = Top(m_apuGenArrow).x;
    const int extX = Top(m_extBox).x;

    place(1, Bottom(dc1), Top(m_trs[Tr1]).y, V);
    place(2, Bottom(dc2), Top(m_trs[Tr2]).y, V);
    place(3, Right(dc1), Bottom(dcBat).x, H);
    place(4, Bottom(dcBat), dc1Y, V);
    place(5, Top(m_buses[DcEss]), dc1Y, V);
    place(6, Left(dcBat), Right(m_batteries[0]).x, H);
    place(7, Right(dcBat), Left(m_batteries[1]).x, H);
    place(8, {xa, batBottom}, dc1Y, V);
    place(9, {xa, dc1Y}, Right(dc1).x, H);
    place(10, {xb, batBottom}, dc2Y, V);
    place(11, {xb, dc2Y}, Left(dc2).x, H);
    place(12, Top(ac1), Bottom(m_trs[Tr1]).y, V);
    place(13, Top(ac2), Bottom(m_trs[Tr2]).y, V);
    place(14, Bottom(ac1), Top(gen1).y, V);
    place(15, Bottom(ac2), Top(gen2).y, V);
    place(16, Right(ac1), Left(acEss).x, H);
    place(17, Left(ac2), Right(acEss).x, H);
    place(18, m1, m2.x, H);
    place(19, m1, ac1Bottom, V);
    place(20, m2, ac2Bottom, V);
    place(21, m1, Bottom(ac1).x, H);
    place(22, {m2.x, m1.y}, Bottom(ac2).x, H);
    place(23, m1, apuArrowX, H);
    place(24, {apuArrowX, m1.y}, extX, H);
    place(25, {extX, m1.y}, m2.x, H);
    place(26, Top(m_apuGenArrow), m2.y, V);
    place(27, Top(m_extBox), m1.y, V);
    place(28, Bottom(m_essTrArrow), Top(acEss).y, V);
    place(29, {Bottom(m_essTrArrow).x, Top(m_essTrBox).y}, Bottom(m_essTrArrow).y, V);
    place(30, Bottom(m_emerGenArrow), Top(acEss).y, V);
    place(31, {Top(m_essTrBox).x + S(94), Left(m_emerGenBox).y - S(30)}, Left(m_emerGenBox).x, H);
}
