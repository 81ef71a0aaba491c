// The ELEC AC page: placement of its items and points, once.
#include "displays/ecam/ElexAc.h"

#include "cockpit/BaseDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/ElexSetup.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

struct LineEnds
{
    double x1, y1, x2, y2;
};

// Lines 1 to 20 in percent of the design square.
constexpr LineEnds kLines[ElexAc::kLineCount] = {
    {20, 39, 20, 50}, {80, 39, 80, 50}, {20, 35, 20, 13}, {20, 13, 50, 13}, {80, 35, 80, 13},
    {80, 13, 50, 13}, {37, 62, 37, 25}, {20, 25, 37, 25}, {37, 25, 80, 25}, {62, 62, 62, 25},
    {80, 25, 62, 25}, {20, 25, 62, 25}, {20, 25, 20, 34}, {80, 25, 80, 34}, {50, 18, 50, 9},
    {50, 37, 50, 25}, {80, 25, 50, 25}, {20, 25, 50, 25}, {20, 25, 80, 25}, {60, 10.5, 50, 10.5},
};

// A line counts as vertical when its two x values are equal. The exact comparison of doubles works
// because both ends are written as the same literal: 20, 39 to 20, 50 is vertical, 20, 13 to 50,
// 13 is not.
void PlaceLine(SystemLine& line, const DisplayInit& init, const LineEnds& ends)
{
    line.SetGeometryPercent(SdPageSetup::Line(init, ends.x1 == ends.x2, ends.x1, ends.y1, ends.x2, ends.y2));
}

// Gives the arrow a 3 by 3 percent box whose left edge is x, so an arrow meant to be centred on 50
// is placed at 48.5.
void PlaceArrow(SystemTriangle& arrow, const DisplayInit& init, double x, double y, int direction)
{
    arrow.SetPlacement(SdPageSetup::Place(init, 3.0, 3.0, x, y));
    arrow.SetDirection(direction);
}

} // namespace

void ElexAc::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // With no record the items are still placed, but m_data stays null and Update draws nothing.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.elecAcPage : nullptr;

    m_title.SetPlacement(SdPageSetup::Place(init, 100.0, 10.0, 0.0, 0.0));

    ElexSetup::PlaceBus(m_buses[Ac1], init, "     AC 1     ", 20.0, 35.0, true);
    ElexSetup::PlaceBus(m_buses[Ac2], init, "     AC 2     ", 80.0, 35.0, true);
    ElexSetup::PlaceBus(m_buses[AcEss], init, "     AC ESS     ", 50.0, 18.0, true);

    m_generators[Gen1].SetPlacement(SdPageSetup::Place(init, 16.0, 20.0, 12.0, 50.0));
    m_generators[Gen1].Initialise("GEN 1");
    // Kept in a member because the arrow above the APU box is placed from the same height further
    // down.
    m_apuGenY = 40.0;
    m_generators[ApuGen].SetPlacement(SdPageSetup::Place(init, 16.0, 20.0, 42.0, m_apuGenY));
    m_generators[ApuGen].InitialiseWithFont("APU GEN", 160);
    m_generators[Gen2].SetPlacement(SdPageSetup::Place(init, 16.0, 20.0, 72.0, 50.0));
    m_generators[Gen2].Initialise("GEN 2");

    for (int i = 0; i < kLineCount - 1; ++i) {
        PlaceLine(m_lines[i], init, kLines[i]);
    }

    PlaceArrow(m_trArrows[Tr1], init, 25.0, 31.5, SystemTriangle::kOutlineUp);
    m_trArrows[Tr1].SetLabelAbove("TR 1", true);
    PlaceArrow(m_trArrows[Tr2], init, 75.0, 31.5, SystemTriangle::kOutlineUp);
    m_trArrows[Tr2].SetLabelAbove("TR 2", true);
    PlaceArrow(m_trArrows[ApuTr], init, 85.0, 31.5, SystemTriangle::kOutlineUp);
    m_trArrows[ApuTr].SetLabelsAbove("APU", "TR", true);
    PlaceArrow(m_trArrows[EssTr], init, 48.5, 4.5, SystemTriangle::kOutlineUp);
    m_trArrows[EssTr].SetLabelAbove("ESS TR", true);
    PlaceArrow(m_emerGenArrow, init, 40.0, 9.0, SystemTriangle::kOutlineRight);
    gdi::Point left;
    // The arrow must have been placed by now, as the text position is measured from its left edge:
    // 120 units to the left and 10 up, both scaled.
    m_emerGenArrow.GetLeftCentre(left);
    m_emerGenPoint = {left.x - m_title.ScaleLength(120), left.y - m_title.ScaleLength(10)};

    m_externalBoxes[ExtB].SetPlacement(SdPageSetup::Place(init, 12.0, 12.0, 32.0, 65.0));
    ElexSetup::SetUpPowerBox(m_externalBoxes[ExtB], "EXT B", 160);
    m_externalBoxes[ExtA].SetPlacement(SdPageSetup::Place(init, 12.0, 12.0, 56.0, 65.0));
    ElexSetup::SetUpPowerBox(m_externalBoxes[ExtA], "EXT A", 160);
    PlaceArrow(m_extAArrow, init, 60.5, 62.0, SystemTriangle::kOutlineUp);
    PlaceArrow(m_extBArrow, init, 35.5, 62.0, SystemTriangle::kOutlineUp);

    // One percent of gap and the arrow's own height of 3 are taken off, so the arrow covers 36 to
    // 39 above the box at 40.
    PlaceArrow(m_apuGenArrow, init, 48.5, m_apuGenY - 1.0 - 3.0, SystemTriangle::kOutlineUp);

    // Builds the IDG text points below GEN 1 and GEN 2, so both boxes must be placed first. Even
    // points lie on the box's centre line, odd ones 40 scaled units to the right. With a scale of
    // 1 and a bottom centre of (100, 500), points 0 and 1 are (100, 507) and (140, 507), and
    // points 2, 4 and 6 follow at y 537, 567 and 597.
    for (int k = 0; k < 2; ++k) {
        gdi::Point bottom;
        m_generators[k == 0 ? Gen1 : Gen2].GetBottomCentre(bottom);
        const int x0 = bottom.x;
        const int xA = x0 + m_title.ScaleLength(40);
        const int y1 = bottom.y + m_title.ScaleLength(7);
        const int y2 = y1 + m_title.ScaleLength(30);
        const int y3 = y2 + m_title.ScaleLength(30);
        const int y4 = y3 + m_title.ScaleLength(30);
        gdi::Point* p = m_idgPoints[k];
        p[0] = {x0, y1};
        p[1] = {xA, y1};
        p[2] = {x0, y2};
        p[3] = {xA, y2};
        p[4] = {x0, y3};
        p[5] = {xA, y3};
        p[6] = {x0, y4};
    }

    m_statInvBox.SetPlacement(SdPageSetup::Place(init, 12.0, 12.0, 63.0, 7.0));
    ElexSetup::SetUpPowerBox(m_statInvBox, "STAT INV", 160);
    PlaceArrow(m_statInvArrow, init, 60.0, 9.0, SystemTriangle::kOutlineLeft);
    PlaceLine(m_statInvLine, init, kLines[kLineCount - 1]);

    gdi::Point apuBottom;
    m_generators[ApuGen].GetBottomCentre(apuBottom);
    // Needs the loop above: the galley message goes 5 scaled units below the IDG warning point,
    // centred under the APU box.
    m_galleyPoint = {apuBottom.x, m_idgPoints[0][6].y + m_title.ScaleLength(5)};
    m_buses[AcEss].GetRightCentre(m_shedPoint);
    gdi::Point essLeft;
    m_buses[AcEss].GetLeftCentre(essLeft);
    // The measured text ends in a blank that the drawn text lacks, which leaves a gap of one blank
    // between the message and the bus. Without a surface the width is 0, and Update does not draw
    // in that case.
    const int recoveryWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "LND RCVRY ") : 0;
    m_landRecoveryPoint = {essLeft.x - recoveryWidth, essLeft.y};
}
