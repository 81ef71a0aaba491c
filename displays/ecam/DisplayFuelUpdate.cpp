// The FUEL page: one draw from the page data.
#include "displays/ecam/DisplayFuel.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"
#include "core/record/SdFuelPageData.h"
#include "displays/ecam/SdPageDraw.h"

namespace colour = DisplayColour;

namespace {

constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;

} // namespace

// Dereferences m_surface without a test; the check at the start of Update covers the draw methods
// that call this.
void DisplayFuel::DrawText(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, flags, colour::White);
}

// Later steps paint over earlier ones and also use their results. DrawValves must come before
// DrawFeedLines and DrawTrim, which read the valve codes it stores. DrawJettison must follow
// DrawTrim, because the jettison lines cross the upper trim arrow boxes that DrawTrim may fill
// with black.
void DisplayFuel::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdFuelPageData& data = *m_data;
    m_title.DrawTitle("FUEL", true);
    m_outline.Draw();
    DrawPumps(data);
    DrawValves(data);
    DrawTankQuantities(data);
    DrawFeedLines(data);
    DrawApu(data);
    DrawFuelUsed(data);
    DrawFob(data);
    DrawTemperatures(data);
    DrawOuterTransfer(data);
    DrawTrim(data);
    DrawCentreTransfer(data);
    DrawJettison(data);
}

void DisplayFuel::DrawPumps(const SdFuelPageData& data)
{
    for (int k = 0; k < kPumpCount; ++k) {
        m_pumps[k]->Draw(data.pumpState[m_pumpMap[k]]);
    }
}

void DisplayFuel::DrawValves(const SdFuelPageData& data)
{
    // The codes of the LP and trim valves are worked out afresh on each draw; only the cross-feed
    // code can carry over from an earlier one.
    m_valves[LpValve1].code =
        data.lpValveOpen[0] != 0 ? DisplayValve::kVerticalGreen : DisplayValve::kHorizontalAmber;
    m_valves[LpValve2].code =
        data.lpValveOpen[1] != 0 ? DisplayValve::kVerticalGreen : DisplayValve::kHorizontalAmber;
    // A transfer code other than 4 in either entry counts as a transfer. With codes 1 and 4 and
    // trimValveClosed 0 the valve is drawn vertical; with trimValveClosed set it is horizontal
    // whatever the transfers say.
    const bool trimIdle = data.trimTransfer[0] == 4 && data.trimTransfer[1] == 4;
    m_valves[TrimValve].code = (data.apuFeed != 0 || !trimIdle) && data.trimValveClosed == 0
                                   ? DisplayValve::kVerticalGreen
                                   : DisplayValve::kHorizontalGreen;
    // Before the first listed position arrives the stored code is still 0, which makes
    // DrawFeedLines leave out the cross-feed lines.
    switch (data.crossFeedPosition) {
    case 3:
        m_valves[CrossFeedValve].code = DisplayValve::kHorizontalGreen;
        break;
    case 4:
        m_valves[CrossFeedValve].code = DisplayValve::kVerticalGreen;
        break;
    case 8:
    case 9:
    case 10:
        m_valves[CrossFeedValve].code = DisplayValve::kDiagonalAmber;
        break;
    default:
        break; // the code of the previous draw
    }
    for (int valve : {LpValve1, LpValve2, TrimValve, CrossFeedValve}) {
        m_valves[valve].symbol->ShowPosition(m_valves[valve].code);
    }
}

void DisplayFuel::DrawTankQuantities(const SdFuelPageData& data)
{
    for (int i = 0; i < kTankCount; ++i) {
        const SdValueStatus& tank = data.tankQuantity[i];
        // The sum in single precision: beyond the float range it is infinite, never undefined.
        float value = tank.value;
        // Slots 1 and 4 include the tank that follows them, which is also shown by itself. With
        // 5000 in entry 1 and 800 in entry 2, slot 1 shows 5800 and slot 2 shows 800.
        if (i == 1 || i == 4) {
            value += data.tankQuantity[i + 1].value;
        }
        NumberRecord record;
        record.x = m_tankPoints[i].x;
        record.y = m_tankPoints[i].y;
        record.value = value;
        // The status is that of the slot's own entry, also where the value is a sum.
        record.status = tank.status;
        record.background = colour::Black;
        record.flags =
            NumberRecord::kCentre | (i == 2 || i == 5 ? NumberRecord::kSize160 : NumberRecord::kSize213);
        record.lineColour = colour::White;
        m_surface->DrawNumberRecord(record);
    }
}

void DisplayFuel::DrawFeedLines(const SdFuelPageData& data)
{
    // Zeroed because FeedLineColour leaves the colour alone when no line is shown, and the array
    // is handed to DrawIf in that case too.
    gdi::ColorRef c[kPumpCount] = {};
    bool shown[kPumpCount] = {};
    for (int k = 0; k < kPumpCount; ++k) {
        shown[k] = FeedLineColour(data.pumpState[m_pumpMap[k]], c[k]);
    }
    // Pump k + 1 is index k.
    m_lines[6].DrawIf(c[6], shown[6]);
    m_lines[7].DrawIf(c[7], shown[7]);
    // Line and pump indices differ because the lines were laid out in left and right pairs. Pump
    // 2, index 1, owns m_lines[2], while pump 3 owns the riser m_lines[4] and its link
    // m_lines[14]. Any change in PlaceFeedLines has to be matched here.
    m_lines[2].DrawIf(c[1], shown[1]);
    m_lines[4].DrawIf(c[2], shown[2]);
    m_lines[14].DrawIf(c[2], shown[2]);
    m_lines[0].DrawIf(c[0], shown[0]);
    m_lines[12].DrawIf(c[0], shown[0]);
    // One pump with a line is enough to show the shared column, and the column is green whatever
    // that pump's colour. With only pump 1 at code 7, its riser and link are amber and the column
    // above is green.
    const bool left = shown[0] || shown[1] || shown[2];
    m_lines[8].DrawIf(colour::Green, left);
    m_lines[3].DrawIf(c[4], shown[4]);
    m_lines[5].DrawIf(c[5], shown[5]);
    m_lines[15].DrawIf(c[5], shown[5]);
    m_lines[1].DrawIf(c[3], shown[3]);
    m_lines[13].DrawIf(c[3], shown[3]);
    const bool right = shown[3] || shown[4] || shown[5];
    m_lines[9].DrawIf(colour::Green, right);

    gdi::ColorRef crossColour = colour::Green;
    bool crossDrawn = false;
    // Tests the drawing code stored by DrawValves, not the position in the page data, so a
    // position that keeps the old valve symbol keeps the old lines as well.
    switch (m_valves[CrossFeedValve].code) {
    case 1:
        crossDrawn = true;
        break;
    case 2:
    case 3:
    case 5:
        crossColour = colour::Amber;
        crossDrawn = true;
        break;
    default:
        break;
    }
    // The cross-feed lines need at least one pump line to be shown, and the centre pumps count
    // here although they belong to neither side.
    const bool anyPump = left || right || shown[6] || shown[7];
    if (crossDrawn && anyPump) {
        m_lines[10].DrawIf(crossColour, true);
        m_lines[11].DrawIf(crossColour, true);
        // These stretches lie on top of the side columns, so each is drawn only when its own
        // column is not; otherwise it would paint over part of it. With only left pumps running,
        // the piece leading to LP valve 2 appears and the one to LP valve 1 does not.
        m_secondLines[0].DrawIf(crossColour, !left);
        m_secondLines[1].DrawIf(crossColour, !right);
    }
}

void DisplayFuel::DrawApu(const SdFuelPageData& data)
{
    DrawText(m_apuLabelPoint, "APU", colour::White, TextRecord::kSize160);
    m_arrows[ApuArrow].Draw(data.apuFeed != 0 ? colour::Green : colour::White);
}

void DisplayFuel::DrawFuelUsed(const SdFuelPageData& data)
{
    m_fuelUsed[0].Draw(data.fuelUsed[0].value, data.fuelUsed[0].status);
    m_fuelUsed[1].Draw(data.fuelUsed[1].value, data.fuelUsed[1].status);
    m_fuelUsed[2].Draw(data.fuelUsedTotal.value, data.fuelUsedTotal.status);
    DrawText(m_engineNumberPoints[0], "1", data.engineAvailable[0] != 0 ? colour::White : colour::Amber,
             kCentred213);
    DrawText(m_engineNumberPoints[1], "2", data.engineAvailable[1] != 0 ? colour::White : colour::Amber,
             kCentred213);
    DrawText(m_fuelUsedLabelPoints[1], "F.USED", colour::White, kCentred213);
    DrawText(m_fuelUsedLabelPoints[0], "KG", colour::Cyan, kCentred213);
}

void DisplayFuel::DrawFob(const SdFuelPageData& data)
{
    m_fob.Draw(data.fuelOnBoard.value, data.fuelOnBoard.status);
    DrawText(m_fobLabelPoints[0], "FOB :", colour::White, TextRecord::kSize213);
    DrawText(m_fobLabelPoints[1], "KG", colour::Cyan, TextRecord::kSize213);
}

void DisplayFuel::DrawTemperatures(const SdFuelPageData& data)
{
    // The fourth value has no entry of its own: it is the mean of the first and third, so 10 and
    // 20 give 15.0. The cast makes the addition run in double precision.
    const double values[4] = {
        data.fuelTemperature[0].value,
        data.fuelTemperature[1].value,
        data.fuelTemperature[2].value,
        (static_cast<double>(data.fuelTemperature[0].value) + data.fuelTemperature[2].value) / 2.0,
    };
    for (int i = 0; i < 4; ++i) {
        // Room for four characters and the terminator, matching the minimum width in the format:
        // 12.3 fills it, and 5.0 is padded with a leading space.
        char text[5];
        BoundedFormat(text, sizeof text, "%4.1f", values[i]);
        DrawText(m_temperaturePoints[i], text, colour::Cyan, TextRecord::kSize160);
    }
}

// The triangle keeps its last direction, so each case sets it before drawing; without that, state
// 1 after state 2 would still show the shape of state 2. States outside 1 to 3 draw nothing.
void DisplayFuel::DrawOuterArrow(int state, int side)
{
    SystemTriangle& arrow = m_arrows[side == 0 ? OuterLeft : OuterRight];
    const int outline = side == 0 ? SystemTriangle::kOutlineRight : SystemTriangle::kOutlineLeft;
    switch (state) {
    case 1:
        arrow.SetDirection(outline);
        arrow.Draw(colour::Green);
        break;
    case 2:
        // Relies on the numbering in SystemTriangle: the value used is the one directly after the
        // outline constant of the same side.
        arrow.SetDirection(outline + 1);
        arrow.Draw(colour::Green);
        break;
    case 3:
        arrow.SetDirection(outline);
        arrow.Draw(colour::Amber);
        break;
    default:
        break;
    }
}

void DisplayFuel::DrawOuterTransfer(const SdFuelPageData& data)
{
    DrawOuterArrow(data.outerTransfer[0], 0);
    DrawOuterArrow(data.outerTransfer[1], 1);
}

void DisplayFuel::ClearUpperTrimArrow(int side)
{
    m_surface->FillRect(m_trimArrowBoxes[side], colour::Black);
}

void DisplayFuel::ClearLowerTrimArrow(int side)
{
    // The boxes are stored as upper left, upper right, lower left, lower right, so the lower pair
    // starts at index 2.
    m_surface->FillRect(m_trimArrowBoxes[2 + side], colour::Black);
}

// Draws the fixed gallery and box first, then the valve lines, then the two transfers. Within a
// transfer the order is lines, clearing, arrows: the lines run through the arrow boxes and would
// otherwise show inside an outline arrow.
void DisplayFuel::DrawTrim(const SdFuelPageData& data)
{
    m_trimGallery.DrawIfWide(colour::White, true, true);
    m_trimBox.DrawFrameWide(colour::White, true);
    // Uses the code DrawValves stored in this same draw, so the lines on both sides of the valve
    // agree with its symbol.
    if (m_valves[TrimValve].code == DisplayValve::kVerticalGreen) {
        m_lines[16].DrawIf(colour::Green, true);
        m_lines[17].DrawIf(colour::Green, true);
    }

    // Sets the direction on every use, because the lower arrows switch between outline and filled
    // and hold the last setting between draws.
    const auto sideArrows = [this](int left, int right, int direction, gdi::ColorRef c) {
        m_arrows[left].SetDirection(direction);
        m_arrows[left].Draw(c);
        m_arrows[right].SetDirection(direction);
        m_arrows[right].Draw(c);
    };
    switch (data.trimTransfer[0]) {
    case 1:
        m_lines[18].DrawIf(colour::Green, true);
        m_lines[19].DrawIf(colour::Green, true);
        ClearUpperTrimArrow(0);
        ClearUpperTrimArrow(1);
        sideArrows(TrimUpperLeft, TrimUpperRight, SystemTriangle::kOutlineUp, colour::Green);
        break;
    // Here the flow is shown in the centre column only. The upper side boxes are blanked and left
    // empty, and the side lines are not drawn.
    case 2:
        ClearUpperTrimArrow(0);
        ClearUpperTrimArrow(1);
        m_lines[20].DrawIf(colour::Green, true);
        m_arrows[TrimCentre].SetDirection(SystemTriangle::kFilledUp);
        m_arrows[TrimCentre].Draw(colour::Green);
        break;
    case 3:
        m_lines[18].DrawIf(colour::Amber, true);
        m_lines[19].DrawIf(colour::Amber, true);
        ClearUpperTrimArrow(0);
        ClearUpperTrimArrow(1);
        sideArrows(TrimUpperLeft, TrimUpperRight, SystemTriangle::kOutlineUp, colour::Amber);
        break;
    default:
        break;
    }
    // Evaluated independently of the first entry but sharing the side lines with it. When both
    // draw them, this one paints last: codes 1 and then 3 leave those lines amber.
    switch (data.trimTransfer[1]) {
    case 1:
    case 2:
        m_lines[18].DrawIf(colour::Green, true);
        m_lines[19].DrawIf(colour::Green, true);
        ClearLowerTrimArrow(0);
        ClearLowerTrimArrow(1);
        sideArrows(TrimLowerLeft, TrimLowerRight,
                   data.trimTransfer[1] == 1 ? SystemTriangle::kOutlineDown : SystemTriangle::kFilledDown,
                   colour::Green);
        break;
    case 3:
        m_lines[18].DrawIf(colour::Amber, true);
        m_lines[19].DrawIf(colour::Amber, true);
        ClearLowerTrimArrow(0);
        ClearLowerTrimArrow(1);
        sideArrows(TrimLowerLeft, TrimLowerRight, SystemTriangle::kOutlineDown, colour::Amber);
        break;
    default:
        break;
    }
}

// States outside 1 to 3 leave the arrows and their link undrawn. The directions are not touched
// here and stay as PlaceCentreArrows set them.
void DisplayFuel::DrawCentreTransfer(const SdFuelPageData& data)
{
    const int state = data.centreTransfer;
    if (state < 1 || state > 3) {
        return;
    }
    const gdi::ColorRef c = state == 3 ? colour::Amber : colour::Green;
    m_arrows[CentreLeft].Draw(c);
    m_arrows[CentreRight].Draw(c);
    m_secondLines[2].DrawIf(colour::Green, true);
}

// Only the second byte is read here; the caller has already tested the first. The filled direction
// replaces the outline one given at placement. In the normal case the arrow and line are green but
// the label is white; in the abnormal case all three are amber.
void DisplayFuel::DrawJettisonSide(const std::uint8_t* bytes, int side)
{
    const bool abnormal = bytes[1] != 0;
    const gdi::ColorRef c = abnormal ? colour::Amber : colour::Green;
    m_jettisonArrows[side].SetDirection(SystemTriangle::kFilledDown);
    m_jettisonArrows[side].Draw(c);
    m_jettisonLines[side].DrawIf(c, true);
    DrawText(m_jettisonLabelPoints[side], "JETTISON", abnormal ? colour::Amber : colour::White,
             TextRecord::kSize160);
}

void DisplayFuel::DrawJettison(const SdFuelPageData& data)
{
    for (int side = 0; side < 2; ++side) {
        // The first byte decides whether a side appears at all: bytes 0 and 1 draw nothing, while
        // 1 and 1 draw that side in amber.
        if (data.jettison[side][0] != 0) {
            DrawJettisonSide(data.jettison[side], side);
        }
    }
}
