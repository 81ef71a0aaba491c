// The ELEC DC page: placement of its items and points, once.
#include "displays/ecam/ElexDc.h"

#include "cockpit/BaseDisplay.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/ElexSetup.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

// A vertical line in percent of the design square.
void PlacePercentLine(SystemLine& line, const DisplayInit& init, double x, double y1, double y2)
{
    line.SetGeometryPercent(SdPageSetup::Line(init, true, x, y1, x, y2));
}

} // namespace

// The buses and boxes have to be placed before the lines, because several lines take their end
// points from the edges of placed items.
void ElexDc::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // The page keeps a pointer into the record and not a copy, so the record must stay alive while
    // the page is updated. With no record it stays null, which Update tests before drawing.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.elecDcPage : nullptr;

    m_title.SetPlacement(SdPageSetup::Place(init, 100.0, 10.0, 0.0, 0.0));

    ElexSetup::PlaceBox(m_batteries[Bat1], init, 17.0, 24.0, "BAT 1");
    ElexSetup::PlaceBox(m_batteries[Bat2], init, 42.0, 24.0, "BAT 2");
    ElexSetup::PlaceBox(m_batteries[ApuBat], init, 69.0, 24.0, "APU");

    ElexSetup::PlaceBus(m_buses[Dc1], init, "   DC 1   ", 3.5, 50.0, false);
    ElexSetup::PlaceBus(m_buses[Dc2], init, "   DC 2   ", 57.0, 50.0, false);
    ElexSetup::PlaceBus(m_buses[DcEss], init, "         DC ESS         ", 23.0, 50.0, false);
    ElexSetup::PlaceBus(m_buses[DcShed], init, "DC SHED", 0.0, 0.0, false);
    ElexSetup::PlaceBus(m_buses[DcBat], init, "        DC BAT        ", 24.0, 14.0, false);
    ElexSetup::PlaceBus(m_buses[DcApu], init, "     DC APU     ", 70.0, 14.0, false);

    ElexSetup::PlaceBox(m_trs[Tr1], init, 3.5, 65.0, "TR 1");
    ElexSetup::PlaceBox(m_trs[EssTr], init, 29.5, 65.0, "ESS TR");
    ElexSetup::PlaceBox(m_trs[Tr2], init, 55.5, 65.0, "TR 2");
    ElexSetup::PlaceBox(m_trs[ApuTr], init, 81.5, 65.0, "APU TR");

    // Each arrow stands 5 % right of the x of its box, for example 3.5 + 5.0 = 8.5 for TR 1. Both
    // arrays follow the Trs enum, not the left-to-right order in which the boxes are placed above.
    constexpr double kArrowX[kTrCount] = {8.5, 60.5, 34.5, 86.5}; // TR 1, TR 2, ESS TR, APU TR
    constexpr const char* kArrowLabel[kTrCount] = {"AC 1", "AC 2", "AC 1", "AC 2"};
    for (int i = 0; i < kTrCount; ++i) {
        m_acArrows[i].SetPlacement(SdPageSetup::Place(init, 3.0, 3.0, kArrowX[i], 78.5));
        m_acArrows[i].SetDirection(SystemTriangle::kOutlineUp);
        m_acArrows[i].SetLabel(kArrowLabel[i]);
    }

    gdi::Point a, b;
    m_buses[DcBat].GetBottomCentre(a);
    m_buses[DcEss].GetTopCentre(b);
    // The x comes from DC BAT alone and only the lower y from DC ESS, so the line stays vertical
    // even if the two bars have different centres.
    SdPageSetup::PixelLine(m_lines[0], init, a, {a.x, b.y}, true);
    PlacePercentLine(m_lines[1], init, 27.0, 17.8, 23.5);
    PlacePercentLine(m_lines[2], init, 46.0, 17.8, 23.5);
    PlacePercentLine(m_lines[3], init, 10.0, 52.0, 65.5);
    PlacePercentLine(m_lines[4], init, 36.6, 52.0, 65.5);
    // The battery boxes stand at y 24.0 and are 13.7 high, so they end at 37.7; these two lines
    // start just below that, at 37.8.
    PlacePercentLine(m_lines[5], init, 27.0, 37.8, 50.0);
    PlacePercentLine(m_lines[6], init, 46.0, 37.8, 50.0);
    PlacePercentLine(m_lines[7], init, 63.2, 52.0, 65.5);
    PlacePercentLine(m_lines[8], init, 75.0, 23.6, 17.8);
    m_trs[ApuTr].GetTopCentre(a);
    m_buses[DcApu].GetBottomCentre(b);
    SdPageSetup::PixelLine(m_lines[9], init, a, {a.x, b.y}, true);
    gdi::Point batLeft, batRight;
    m_buses[DcBat].GetLeftCentre(batLeft);
    m_buses[DcBat].GetRightCentre(batRight);
    m_buses[Dc1].GetTopCentre(a);
    SdPageSetup::PixelLine(m_lines[10], init, a, {a.x, batLeft.y}, true);
    SdPageSetup::PixelLine(m_lines[11], init, {a.x, batLeft.y}, batLeft, false);
    m_buses[Dc2].GetTopCentre(b);
    SdPageSetup::PixelLine(m_lines[12], init, b, {b.x, batRight.y}, true);
    SdPageSetup::PixelLine(m_lines[13], init, batRight, {b.x, batRight.y}, false);

    m_statInvArrow.SetPlacement(SdPageSetup::Place(init, 4.0, 3.0, 46.0, 55.0));
    m_statInvArrow.SetLabels("STAT", "INV");
    m_statInvArrow.SetDirection(SystemTriangle::kOutlineDown);

    gdi::Point essLeft, essBottom;
    m_buses[DcEss].GetLeftCentre(essLeft);
    m_buses[DcEss].GetBottomCentre(essBottom);
    // The left edge and the bottom edge together give the lower left corner of the DC ESS bar.
    m_shedPoint = {essLeft.x, essBottom.y};
    const int vryWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "VRY") : 0;
    const int recoveryHeight = m_surface != nullptr ? m_surface->GetTextHeight(160, "LND RCVRY ") : 0;
    // One text height lower and one "VRY" width to the left of the shed point. With a width of 30
    // and a height of 15, a shed point of (100, 200) gives (70, 215). Without a surface both
    // offsets are 0 and the two points coincide.
    m_landRecoveryPoint = {m_shedPoint.x - vryWidth, m_shedPoint.y + recoveryHeight};
}
