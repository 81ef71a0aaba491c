// The A320 FUEL page: one draw from the page data.
#include "displays/a320/Fuel.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/record/SdA320FuelPageData.h"
#include "displays/ecam/SdPageDraw.h"

namespace colour = DisplayColour;

namespace {

using SdPageDraw::GreenIf;

// Draws one frame of the FUEL page. Update checks that the surface and the page data exist, then
// hands the same read-only data block to a fixed sequence of helpers, from the tank quantities to
// the two transfer valves. The helpers turn status and state numbers into colours, boxes, valve
// positions and the choice of which lines appear, and draw through placed items or straight onto
// the surface. They test neither pointer themselves, so they rely on Update having done so.
constexpr std::uint16_t kLeft213 = TextRecord::kSize213;
constexpr std::uint16_t kLeft160 = TextRecord::kSize160;
// The cyan collector lines take the value that selects the cyan pen.
constexpr gdi::ColorRef kCollectorCyan = 0xFF0000;

} // namespace

void Fuel::DrawText(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, flags, colour::White);
}

void Fuel::DrawTankQuantities(const SdA320FuelPageData& data)
{
    // The number is drawn whatever its status; only status 2 adds the box flag. The amber argument
    // is therefore the box colour, not the colour of the digits.
    for (int i = 0; i < kTankCount; ++i) {
        const SdValueStatus& tank = data.tankQuantity[i];
        // The quantities are always green; a boxed one has an amber box.
        const std::uint16_t box = tank.status == 2 ? NumberRecord::kBox : 0;
        m_surface->DrawNumberRecord(NumberOnBlack(m_tankPoints[i], tank.value, 0,
                                                  NumberRecord::kCentre | NumberRecord::kSize213 | box,
                                                  colour::Amber));
    }
}

void Fuel::DrawPumps(const SdA320FuelPageData& data)
{
    for (int k = 0; k < kPumpCount; ++k) {
        m_pumps[k].Draw(data.pumpState[k]);
    }
}

void Fuel::DrawValves(const SdA320FuelPageData& data)
{
    m_valves[LpValve1].ShowPosition(data.lpValvePosition[0]);
    m_valves[LpValve2].ShowPosition(data.lpValvePosition[1]);
    m_valves[ApuValve].ShowPosition(data.apuValvePosition);
    const int crossFeed = data.crossFeedState;
    // States 1 to 10 go to the valve unchanged. Anything outside, such as 0 or 11, is shown as the
    // amber diagonal instead, so an unknown state never reaches SetState.
    if (crossFeed >= 1 && crossFeed <= 10) {
        m_valves[CrossFeedValve].SetState(crossFeed);
    } else {
        m_valves[CrossFeedValve].ShowPosition(DisplayValve::kDiagonalAmber);
    }
}

void Fuel::DrawLines(const SdA320FuelPageData& data)
{
    for (int n : {19, 20, 21}) {
        m_lines[n - 1].Draw(kCollectorCyan);
    }
    for (int n = 1; n <= 7; ++n) {
        m_lines[n - 1].Draw(colour::Green);
    }
    m_lines[7].Draw(GreenIf(data.apuValvePosition == 0 && data.pumpState[6] == 1));
    if (data.crossFeedState == 3) {
        m_lines[14].Draw(colour::Green);
        m_lines[15].Draw(colour::Green);
    }
    // Pump outlets: line, pump slot.
    constexpr int kOutlets[6][2] = {{9, 0}, {10, 1}, {13, 4}, {14, 5}, {11, 2}, {12, 3}};
    for (const auto& outlet : kOutlets) {
        if (data.pumpState[outlet[1]] == 1) {
            m_lines[outlet[0] - 1].Draw(colour::Green);
        }
    }
    m_lines[16].Draw(GreenIf(data.engineFeed[0] != 0));
    m_lines[17].Draw(GreenIf(data.engineFeed[1] != 0));
}

void Fuel::DrawFob(const SdA320FuelPageData& data)
{
    for (const DisplayLine& side : m_fobOuter) {
        m_surface->DrawLine(side, 5, colour::White);
    }
    const SdValueStatus& fob = data.fuelOnBoard;
    // Status 1 has a drawing of its own: the plain number at the top left corner of the item's
    // rectangle, plus the amber inner lines. The return then skips both m_fob.Draw and the "FOB"
    // label.
    if (fob.status == 1) {
        const gdi::Rect r = m_fob.GetRect();
        m_surface->DrawNumberRecord(NumberOnBlack({r.left, r.top}, fob.value, 0, NumberRecord::kSize213));
        for (const DisplayLine& side : m_fobInner) {
            m_surface->DrawLine(side, 1, colour::Amber);
        }
        return;
    }
    m_fob.Draw(fob.value, fob.status);
    DrawText(m_fobLabelPoint, "FOB", colour::White, kLeft213);
}

void Fuel::DrawFuelUsed(const SdA320FuelPageData& data)
{
    DrawText(m_fuelUsedLabelPoints[0], "F-USED", colour::White, kLeft213);
    DrawText(m_fuelUsedLabelPoints[1], "F-USED", colour::White, kLeft213);
    DrawText(m_engineNumberPoints[0], "1", data.engineAvailable[0] != 0 ? colour::White : colour::Amber,
             kLeft213);
    DrawText(m_engineNumberPoints[1], "2", data.engineAvailable[1] != 0 ? colour::White : colour::Amber,
             kLeft213);
    for (int k = 0; k < 2; ++k) {
        m_fuelUsed[k].Draw(data.fuelUsed[k].value, data.fuelUsed[k].status);
    }
}

void Fuel::DrawLabels(const SdA320FuelPageData& data)
{
    DrawText(m_tankLabelPoints[0], "LEFT", colour::White, kLeft213);
    DrawText(m_tankLabelPoints[1], "RIGHT", colour::White, kLeft213);
    DrawText(m_apuLabelPoint, "APU", colour::White, kLeft213);
    DrawText(m_tankLabelPoints[2], "CTR", colour::White, kLeft213);
    DrawText(m_unitLabelPoint, data.unitsKg != 0 ? "KG" : "LB", colour::Cyan, kLeft160);
}

void Fuel::DrawTemperatures(const SdA320FuelPageData& data)
{
    // Slot 2 of the temperature data is passed over, so item and slot numbers part from the third
    // item on: k = 2 reads slot 3 and k = 3 reads slot 4.
    constexpr int kSlots[4] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        const SdA320FuelTemperature& t = data.fuelTemperature[kSlots[k]];
        m_temperatures[k].Draw(t.value, t.status);
    }
    m_celsiusBoxes[0].DrawDegreeC(colour::Cyan);
    m_celsiusBoxes[1].DrawDegreeC(colour::Cyan);
}

void Fuel::DrawTransferValve(int side, const SdA320FuelPageData& data)
{
    A320FuelXfr& valve = m_transferValves[side];
    const int state = data.transferState[side];
    // States 1 and 2 look the same, horizontal and green. State 4 is vertical and green; whatever
    // is left, including 0 and 3, falls through to vertical amber.
    if (state == 1 || state == 2) {
        valve.DrawHorizontal(colour::Green);
    } else if (state == 4) {
        valve.DrawVertical(colour::Green);
    } else {
        valve.DrawVertical(colour::Amber);
    }
}

void Fuel::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdA320FuelPageData& data = *m_data;

    m_title.DrawTitle("FUEL", true);
    m_outline.Draw();
    DrawTankQuantities(data);
    DrawPumps(data);
    DrawValves(data);
    DrawLines(data);
    DrawFob(data);
    DrawFuelUsed(data);
    DrawLabels(data);
    DrawTemperatures(data);
    DrawTransferValve(0, data);
    DrawTransferValve(1, data);
}
