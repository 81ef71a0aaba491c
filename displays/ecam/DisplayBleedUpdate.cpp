// The BLEED page: one draw from the page data.
#include "displays/ecam/DisplayBleed.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/SdBleedPageData.h"
#include "displays/ecam/SdPageDraw.h"

namespace colour = DisplayColour;

namespace {

using SdPageDraw::GreenIf;

// Texts drawn with a size flag alone, such as the box units and ANTI ICE, are not centred.
constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

} // namespace

// Uses m_surface unchecked, so it may run only after the null test in Update.
void DisplayBleed::DrawText(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, flags, colour::White);
}

void DisplayBleed::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdBleedPageData& data = *m_data;
    // Positions 0 and 1 are the bleed valves, 2 and 3 the HP valves, 4 the APU, 5 the crossbleed,
    // 6 and 7 the packs and 8 the ram air valve.
    const std::int32_t* valve = data.valvePosition;

    m_title.DrawTitle("BLEED", true);
    DrawEngineValves(0, data.engineAvailable[0], valve[0], valve[2]);
    DrawEngineValves(1, data.engineAvailable[1], valve[1], valve[3]);
    DrawEngineDucts(0, data.engineAvailable[0], valve[0], valve[2]);
    DrawEngineDucts(1, data.engineAvailable[1], valve[1], valve[3]);
    DrawEngineLabels(data.engineAvailable[0], data.engineAvailable[1]);
    for (int k = 0; k < 2; ++k) {
        const SdBleedEngine& engine = data.engine[k];
        DrawEngineBox(k, engine.temperature, engine.pressure, engine.temperatureNormal,
                      engine.pressureNormal);
    }
    DrawPacks(data);
    DrawPackValves(data);
    DrawPackOutlets(data);
    DrawOutletTriangles(data);
    DrawApu(data.apuShown, valve[4]);
    DrawGroundConnection(data.groundShown);
    DrawCrossbleed(data);
    DrawAntiIce(0, data.antiIce[0], data.engine[0]);
    DrawAntiIce(1, data.antiIce[1], data.engine[1]);
    DrawRamAir(valve[8]);
    // The test is strictly greater, as in DrawCrossbleed, while duct 8 also passes at the
    // threshold itself. These two runs come last and lie over the supply drawn by DrawEngineDucts,
    // so green wins there when the duct is pressurised.
    if (data.duct[4].pressure > kPressurised) {
        m_pressurisedPackSupply[0].DrawIf(colour::Green, true);
    }
    if (data.duct[5].pressure > kPressurised) {
        m_pressurisedPackSupply[1].DrawIf(colour::Green, true);
    }
}

void DisplayBleed::DrawEngineValves(int side, std::uint8_t engine, int bleedCode, int hpCode)
{
    DisplayValve& bleed = m_engineValves[side == 0 ? BleedValve1 : BleedValve2];
    DisplayValve& hp = m_engineValves[side == 0 ? HpValve1 : HpValve2];
    // With the engine unavailable the codes are ignored and both valves get a fixed amber drawing.
    if (engine != 0) {
        bleed.SetState(bleedCode);
        hp.SetState(hpCode);
    } else {
        bleed.ShowPosition(DisplayValve::kHorizontalAmber);
        hp.ShowPosition(DisplayValve::kVerticalAmber);
    }
}

// The lower duct, riser and feed are drawn whatever the valves do; only the runs behind a valve
// depend on its code. The codes differ by valve: 1 draws the runs past the bleed valve, 3 the run
// past the HP valve, and the HP outlet also needs the engine available.
void DisplayBleed::DrawEngineDucts(int side, std::uint8_t engine, int bleedCode, int hpCode)
{
    const gdi::ColorRef c = GreenIf(engine != 0);
    m_lowerDucts[side].DrawIf(c, true);
    if (bleedCode == 1) {
        m_upperDucts[side].DrawIf(c, true);
        m_enginePackSupply[side].DrawIf(c, true);
    }
    m_hpRisers[side].DrawIf(c, true);
    m_hpFeeds[side].DrawIf(c, true);
    if (hpCode == 3 && engine != 0) {
        m_hpOutlets[side].DrawIf(c, true);
    }
}

void DisplayBleed::DrawEngineLabels(std::uint8_t engine1, std::uint8_t engine2)
{
    DrawText(m_ipLabelPoints[0], "IP", colour::White, kCentred213);
    DrawText(m_hpLabelPoints[0], "HP", colour::White, kCentred213);
    DrawText(m_ipLabelPoints[1], "IP", colour::White, kCentred213);
    DrawText(m_hpLabelPoints[1], "HP", colour::White, kCentred213);
    DrawText(m_engineNumberPoints[0], "1", engine1 != 0 ? colour::White : colour::Amber, kCentred213);
    DrawText(m_engineNumberPoints[1], "2", engine2 != 0 ? colour::White : colour::Amber, kCentred213);
}

// The rows must stay in the order of the label points: pressure first, then temperature. The
// pressure is converted to suit the PSI label; the temperature is shown as it arrives, so the
// record must hold it in Celsius. Each figure takes its colour from its own flag.
void DisplayBleed::DrawEngineBox(int side, float temperature, float pressure, std::uint8_t temperatureNormal,
                                 std::uint8_t pressureNormal)
{
    SystemBoxValues values;
    values.rows[0] = {pressure * kPsiPerPascal, static_cast<int>(GreenIf(pressureNormal != 0))};
    values.rows[1] = {temperature, static_cast<int>(GreenIf(temperatureNormal != 0))};
    m_engineBoxes[side].DrawValues(colour::White, values);
    DrawText(m_boxLabelPoints[2 * side], "PSI", colour::Cyan, TextRecord::kSize213);
    DrawText(m_boxLabelPoints[2 * side + 1], m_surface->CelsiusMarker(), colour::Cyan, TextRecord::kSize213);
}

void DisplayBleed::DrawPacks(const SdBleedPageData& data)
{
    for (int k = 0; k < 2; ++k) {
        const SdBleedPack& pack = data.pack[k];
        PackReadings readings;
        readings.upperGauge = pack.bypassValve;
        readings.lowerGauge = pack.flow;
        readings.lowerValue = pack.compressorTemperature;
        readings.upperValue = pack.outletTemperature;
        m_packs[k].Draw(readings);
    }
}

// The amber diagonal is the fallback for code 0 and for every other code except 1 and 2, so an
// unknown value never shows in green.
void DisplayBleed::DrawPackValve(int index, int code)
{
    int drawing = DisplayValve::kDiagonalAmber;
    if (code == 2) {
        drawing = DisplayValve::kHorizontalAmber;
    } else if (code == 1) {
        drawing = DisplayValve::kVerticalGreen;
    }
    m_packValves[index].ShowPosition(drawing);
}

void DisplayBleed::DrawPackValves(const SdBleedPageData& data)
{
    DrawPackValve(0, data.valvePosition[6]);
    DrawPackValve(1, data.valvePosition[7]);
}

// Each riser follows its own pack's flow, with 0.5 itself passing, while the header follows the
// pressure in duct 8. With flows of 0.5 and 0.4, only the first riser passes, whatever the header
// shows.
void DisplayBleed::DrawPackOutlets(const SdBleedPageData& data)
{
    m_outletRisers[0].DrawIf(GreenIf(data.pack[0].flow >= 0.5f), true);
    m_outletRisers[1].DrawIf(GreenIf(data.pack[1].flow >= 0.5f), true);
    m_outletHeader.DrawIf(GreenIf(data.duct[8].pressure >= kPressurised), true);
}

void DisplayBleed::DrawOutletTriangles(const SdBleedPageData& data)
{
    // The same test as the header's, so the triangles always match its colour.
    const gdi::ColorRef c = GreenIf(data.duct[8].pressure >= kPressurised);
    for (SystemTriangle& triangle : m_outletTriangles) {
        triangle.Draw(c);
    }
}

// While the APU is hidden, nothing of it is drawn and m_apuValveOpen keeps its last value. Once it
// is shown, code 1 alone brings up the duct.
void DisplayBleed::DrawApu(std::uint8_t shown, int code)
{
    if (shown == 0) {
        return;
    }
    DrawText(m_apuLabelPoint, "APU", colour::White, kCentred160);
    m_apuValve.SetState(code);
    m_apuValveOpen = code == 1 ? 1 : 0;
    if (m_apuValveOpen != 0) {
        m_apuDuct.DrawIf(colour::Green, true);
    }
}

void DisplayBleed::DrawGroundConnection(std::uint8_t shown)
{
    if (shown == 0) {
        return;
    }
    DrawText(m_groundLabelPoint, "GND", colour::White, kCentred160);
    m_groundTriangle.Draw(colour::White);
}

void DisplayBleed::DrawCrossbleed(const SdBleedPageData& data)
{
    const int code = data.valvePosition[5];
    // The APU valve at 1 counts as an open path even when the crossbleed valve is not at 3. With a
    // path open, duct 4 pressurised and duct 5 not, the left side gets its extension and the right
    // its stub; with no path, both get stubs.
    const bool open = code == 3 || data.valvePosition[4] == 1;
    // Code 10 is drawn here as the amber diagonal instead of going through SetState.
    if (code == 10) {
        m_crossbleedValve.ShowPosition(DisplayValve::kDiagonalAmber);
    } else {
        m_crossbleedValve.SetState(code);
    }
    const bool left = data.duct[4].pressure > kPressurised && open;
    const bool right = data.duct[5].pressure > kPressurised && open;
    m_surface->DrawLine(m_crossbleed[left ? LeftExtension : LeftStub], 1, colour::Green);
    m_surface->DrawLine(m_crossbleed[right ? RightExtension : RightStub], 1, colour::Green);
}

void DisplayBleed::DrawAntiIce(int side, std::uint8_t antiIce, const SdBleedEngine& engine)
{
    if (antiIce == 0) {
        return;
    }
    // The triangles are coloured by the engine's pressure flag; the anti-ice value only decides
    // whether the symbol appears at all.
    const gdi::ColorRef c = GreenIf(engine.pressureNormal != 0);
    DrawText(m_antiIcePoints[2 * side], "ANTI", colour::White, TextRecord::kSize160);
    DrawText(m_antiIcePoints[2 * side + 1], "ICE", colour::White, TextRecord::kSize160);
    m_antiIceTriangles[side == 0 ? Side1Upper : Side2Upper].Draw(c);
    m_antiIceTriangles[side == 0 ? Side1Lower : Side2Lower].Draw(c);
}

void DisplayBleed::DrawRamAir(int code)
{
    DrawText(m_ramAirLabelPoint, "RAM AIR", colour::White, kCentred160);
    m_ramAirValve.SetState(code);
    // Label and valve are drawn on every pass, the duct only at code 1.
    if (code == 1) {
        m_ramAirDuct.DrawIf(colour::Green, true);
    }
}
