// The BLEED page: placement of its items, ducts and points, once.
#include "displays/ecam/DisplayBleed.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

#include <cmath>

namespace {

using SdPageSetup::Bottom;
using SdPageSetup::Horizontal;
using SdPageSetup::Left;
using SdPageSetup::Right;
using SdPageSetup::Top;
using SdPageSetup::Vertical;

// Moves p by dx and dy, scaled by the item passed in. ScaleLength is only given lengths of zero or
// more; a negative offset is scaled as its magnitude and then negated, so -50 moves exactly as far
// as 50 does.
gdi::Point Offset(gdi::Point p, const BaseDisplayItem& scaleOf, int dx, int dy)
{
    const auto s = [&scaleOf](int n) { return n < 0 ? -scaleOf.ScaleLength(-n) : scaleOf.ScaleLength(n); };
    return {p.x + s(dx), p.y + s(dy)};
}

} // namespace

// Turns design units into surface pixels. The product is cut towards zero before the margin is
// added: with a scale of 0.75 and a left margin of 100, x = 33 gives 24.75, then 24, then 124.
// m_scale, m_left and m_top must be set first.
gdi::Point DisplayBleed::DesignPoint(int x, int y) const
{
    return {static_cast<int>(std::trunc(x * m_scale)) + m_left,
            static_cast<int>(std::trunc(y * m_scale)) + m_top};
}

// A null record leaves m_data null, and Update then draws nothing. Otherwise m_data points into
// the record itself, so the record must stay alive for as long as the page draws.
void DisplayBleed::Initialise(const DisplayInit& init)
{
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.bleedPage : nullptr;
    SetUp(init);
}

void DisplayBleed::SetUp(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    m_scale = init.scale;
    m_left = init.left;
    m_top = init.top;

    // Half the gap between the two HP ports, about the centre at 400: 400 - 80 = 320 and 400 + 80
    // = 480. PlaceEngineDucts uses it again, which keeps the risers in line with these labels.
    m_hpPortHalfSpacing = 80.0;
    const int half = static_cast<int>(m_hpPortHalfSpacing);
    m_hpLabelPoints[0] = DesignPoint(400 - half, 660);
    m_hpLabelPoints[1] = DesignPoint(400 + half, 660);
    m_ipLabelPoints[0] = DesignPoint(160, 660);
    m_ipLabelPoints[1] = DesignPoint(640, 660);
    m_engineNumberPoints[0] = DesignPoint(260, 550);
    m_engineNumberPoints[1] = DesignPoint(540, 550);

    // The order matters, since later steps read the placement of earlier items. The title scales
    // the offsets, the crossbleed needs the engine boxes, the ducts need their valves and boxes,
    // the outlets need the packs, and the ram air duct needs the outlet triangles.
    PlaceTitle(init);
    PlaceEngineValves(init);
    PlaceEngineBoxes(init);
    PlaceCrossbleed(init);
    PlacePackValves(init);
    PlaceEngineDucts(init);
    PlaceEnginePackSupply(init);
    PlaceApuValve(init);
    PlaceApuDuct(init);
    PlacePacks(init);
    PlacePackOutlets(init);
    PlaceOutletTriangles(init);
    PlaceGroundConnection(init);
    PlacePackSupply(init);
    PlaceRamAir(init);

    PlaceLabelsAndAntiIce(init);
}

void DisplayBleed::PlaceLabelsAndAntiIce(const DisplayInit& init)
{
    m_apuLabelPoint = Offset(Bottom(m_apuValve), m_title, 0, 10);

    // Without a surface there is no text height to ask for, so the step is 0 and both lines of a
    // side share one point; Update draws nothing in that case.
    const int step = m_surface != nullptr ? m_surface->GetTextHeight(213, "WING") : 0;
    m_antiIcePoints[0] = DesignPoint(10, 300);
    m_antiIcePoints[1] = {m_antiIcePoints[0].x, m_antiIcePoints[0].y + step};
    m_antiIcePoints[2] = DesignPoint(710, 300);
    m_antiIcePoints[3] = {m_antiIcePoints[2].x, m_antiIcePoints[2].y + step};
    m_antiIceTriangles[Side1Upper].SetPlacement(SdPageSetup::Place(init, 4.0, 2.0, 5.0, 46.0));
    m_antiIceTriangles[Side1Lower].SetPlacement(SdPageSetup::Place(init, 4.0, 2.0, 3.0, 48.0));
    m_antiIceTriangles[Side2Upper].SetPlacement(SdPageSetup::Place(init, 4.0, 2.0, 92.0, 46.0));
    m_antiIceTriangles[Side2Lower].SetPlacement(SdPageSetup::Place(init, 4.0, 2.0, 94.0, 48.0));
    m_antiIceTriangles[Side1Upper].SetDirection(SystemTriangle::kOutlineLeft);
    m_antiIceTriangles[Side1Lower].SetDirection(SystemTriangle::kOutlineLeft);
    m_antiIceTriangles[Side2Upper].SetDirection(SystemTriangle::kOutlineRight);
    m_antiIceTriangles[Side2Lower].SetDirection(SystemTriangle::kOutlineRight);
}

void DisplayBleed::PlaceTitle(const DisplayInit& init)
{
    m_title.SetPlacement(SdPageSetup::Place(init, 100.0, 10.0, 0.0, 0.0));
}

// The bleed valve, box and pack of a side share one centre column: on the left, 17 + 6/2, 15 +
// 10/2 and 12 + 16/2 all give 20 percent, which is the 160 of the IP label. Moving one of them
// alone would put it out of line with the vertical ducts.
void DisplayBleed::PlaceEngineValves(const DisplayInit& init)
{
    m_engineValves[BleedValve1].SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 17.0, 65.0));
    m_engineValves[HpValve1].SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 25.0, 75.0));
    m_engineValves[BleedValve2].SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 77.0, 65.0));
    m_engineValves[HpValve2].SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 69.0, 75.0));
}

void DisplayBleed::PlaceEngineBoxes(const DisplayInit& init)
{
    m_engineBoxes[0].SetPlacement(SdPageSetup::Place(init, 10.0, 10.0, 15.0, 50.0));
    m_engineBoxes[1].SetPlacement(SdPageSetup::Place(init, 10.0, 10.0, 75.0, 50.0));
    SystemBoxLayout layout;
    layout.fontSize = 213;
    layout.valueColumn = 50.0;
    layout.unitColumn = 0.0;
    layout.title = "";
    layout.lineCode = 1;
    layout.unitColour = DisplayColour::Cyan;
    // The box's own units are blank; DrawEngineBox writes them beside the box at the points set
    // below.
    layout.unit1 = " ";
    layout.unit2 = " ";
    for (SystemBox& box : m_engineBoxes) {
        box.Setup(layout);
    }
    // Two points for each side, read as 2 * side for the pressure unit and 2 * side + 1 for the
    // temperature unit.
    m_boxLabelPoints[0] = Offset(Right(m_engineBoxes[0]), m_title, 10, -30);
    m_boxLabelPoints[1] = Offset(Right(m_engineBoxes[0]), m_title, 10, 10);
    m_boxLabelPoints[2] = Offset(Left(m_engineBoxes[1]), m_title, -50, -30);
    m_boxLabelPoints[3] = Offset(Left(m_engineBoxes[1]), m_title, -50, 10);
}

void DisplayBleed::PlaceCrossbleed(const DisplayInit& init)
{
    m_crossbleedValve.SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 60.0, 43.0));
    const gdi::Point l = Left(m_crossbleedValve);
    const gdi::Point r = Right(m_crossbleedValve);
    const int ten = m_title.ScaleLength(10);
    // Each side gets two alternative lines from the same start, and DrawCrossbleed picks one. A
    // stub is 10 scaled units long; an extension runs to the engine box's column and meets the
    // supply between box and pack valve, as its height, 43 + 6/2 = 46, lies between 50 and 32 + 6
    // = 38.
    m_crossbleed[LeftStub] = {l.x, l.y, l.x - ten, l.y};
    m_crossbleed[LeftExtension] = {l.x, l.y, Top(m_engineBoxes[0]).x, l.y};
    m_crossbleed[RightStub] = {r.x, r.y, r.x + ten, r.y};
    m_crossbleed[RightExtension] = {r.x, r.y, Top(m_engineBoxes[1]).x, r.y};
}

void DisplayBleed::PlacePackValves(const DisplayInit& init)
{
    m_packValves[0].SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 17.0, 32.0));
    m_packValves[1].SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 77.0, 32.0));
}

void DisplayBleed::PlaceEngineDucts(const DisplayInit& init)
{
    const int low = DesignPoint(0, 650).y;
    DisplayValve* const bleed[2] = {&m_engineValves[BleedValve1], &m_engineValves[BleedValve2]};
    for (int k = 0; k < 2; ++k) {
        Vertical(m_lowerDucts[k], init, Bottom(*bleed[k]), low);
        Vertical(m_upperDucts[k], init, Top(*bleed[k]), Bottom(m_engineBoxes[k]).y);
    }
    DisplayValve& hp1 = m_engineValves[HpValve1];
    DisplayValve& hp2 = m_engineValves[HpValve2];
    const int half = static_cast<int>(m_hpPortHalfSpacing);
    // The HP path goes up from the port, across to the valve, and from its far side to the bleed
    // valve's column. That last run, at 75 + 6/2 = 78 percent, joins the lower duct beneath the
    // bleed valve, whose lower edge is at 65 + 6 = 71.
    Vertical(m_hpRisers[0], init, DesignPoint(400 - half, 650), Right(hp1).y);
    Vertical(m_hpRisers[1], init, DesignPoint(400 + half, 650), Left(hp2).y);
    Horizontal(m_hpFeeds[0], init, {DesignPoint(400 - half, 0).x, Right(hp1).y}, Right(hp1).x);
    Horizontal(m_hpFeeds[1], init, {DesignPoint(400 + half, 0).x, Left(hp2).y}, Left(hp2).x);
    Horizontal(m_hpOutlets[0], init, Left(hp1), Top(*bleed[0]).x);
    Horizontal(m_hpOutlets[1], init, Right(hp2), Top(*bleed[1]).x);
}

void DisplayBleed::PlaceEnginePackSupply(const DisplayInit& init)
{
    for (int k = 0; k < 2; ++k) {
        Vertical(m_enginePackSupply[k], init, Top(m_engineBoxes[k]), Bottom(m_packValves[k]).y);
    }
}

void DisplayBleed::PlaceApuValve(const DisplayInit& init)
{
    m_apuValve.SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 47.0, 60.0));
}

void DisplayBleed::PlaceApuDuct(const DisplayInit& init)
{
    // Ends at the height of the crossbleed line, so the left extension passes across its upper
    // end.
    Vertical(m_apuDuct, init, Top(m_apuValve), Left(m_crossbleedValve).y);
}

void DisplayBleed::PlacePacks(const DisplayInit& init)
{
    m_packs[0].SetPlacement(SdPageSetup::Place(init, 16.0, 20.0, 12.0, 12.0));
    m_packs[1].SetPlacement(SdPageSetup::Place(init, 16.0, 20.0, 72.0, 12.0));
}

void DisplayBleed::PlacePackOutlets(const DisplayInit& init)
{
    const int riserFoot = DesignPoint(0, 80).y;
    const int header = DesignPoint(0, 50).y;
    Vertical(m_outletRisers[0], init, {Top(m_packs[0]).x, riserFoot}, header);
    Vertical(m_outletRisers[1], init, {Top(m_packs[1]).x, riserFoot}, header);
    Horizontal(m_outletHeader, init, {Top(m_packs[0]).x, header}, Top(m_packs[1]).x);
}

void DisplayBleed::PlaceOutletTriangles(const DisplayInit& init)
{
    constexpr double kX[4] = {26.0, 41.0, 56.0, 71.0};
    for (int k = 0; k < 4; ++k) {
        m_outletTriangles[k].SetPlacement(SdPageSetup::Place(init, 3.0, 3.0, kX[k], 3.0));
        m_outletTriangles[k].SetDirection(SystemTriangle::kOutlineUp);
    }
}

void DisplayBleed::PlaceGroundConnection(const DisplayInit& init)
{
    m_groundTriangle.SetPlacement(SdPageSetup::Place(init, 3.0, 3.0, 40.0, 46.0));
    m_groundLabelPoint = Offset(Bottom(m_groundTriangle), m_title, 0, 10);
}

void DisplayBleed::PlacePackSupply(const DisplayInit& init)
{
    for (int k = 0; k < 2; ++k) {
        // The same run as m_enginePackSupply, laid from the other end. It is a separate item,
        // drawn on duct pressure and not on the bleed valve's code.
        Vertical(m_pressurisedPackSupply[k], init, Bottom(m_packValves[k]), Top(m_engineBoxes[k]).y);
    }
}

void DisplayBleed::PlaceRamAir(const DisplayInit& init)
{
    m_ramAirValve.SetPlacement(SdPageSetup::Place(init, 6.0, 6.0, 47.0, 14.0));
    // All four outlet triangles share one height, so the first one's lower edge serves for the end
    // of the duct.
    Vertical(m_ramAirDuct, init, Top(m_ramAirValve), Bottom(m_outletTriangles[0]).y);
    m_ramAirLabelPoint = Offset(Bottom(m_ramAirValve), m_title, 0, 10);
}
