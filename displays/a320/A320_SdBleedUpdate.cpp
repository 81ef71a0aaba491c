// The A320 BLEED page: one draw from the A320 page data.
#include "displays/a320/A320_SdBleed.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/SdA320BleedPageData.h"
#include "displays/ecam/SdPageDraw.h"

namespace colour = DisplayColour;

namespace {

using SdPageDraw::GreenIf;

// Centres each text on its point, so the APU and RAM AIR label points are the middles of their
// labels, not corners.
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

} // namespace

// Codes not listed, 0 included, give the diagonal amber symbol, so an unexpected word never shows
// as a normal position. Code 6 is the one vertical position drawn in amber.
int A320_SdBleed::RamAirDrawingCode(int code)
{
    switch (code) {
    case 1:
        return DisplayValve::kVerticalGreen;
    case 2:
        return DisplayValve::kHorizontalGreen;
    case 6:
        return DisplayValve::kVerticalAmber;
    default:
        return DisplayValve::kDiagonalAmber;
    }
}

// Codes 1 and 2 give the same symbols as in RamAirDrawingCode, but there is no amber vertical
// case: code 6 here ends in the diagonal amber fallback.
int A320_SdBleed::PackValveDrawingCode(int code)
{
    if (code == 2) {
        return DisplayValve::kHorizontalGreen;
    }
    if (code == 1) {
        return DisplayValve::kVerticalGreen;
    }
    return DisplayValve::kDiagonalAmber;
}

// Painting order matters: the grey fill comes first and would cover values or unit labels drawn
// before it. The frame and the two unit texts go on last.
void A320_SdBleed::DrawEngineBox(int side, float temperature, float pressure, std::uint8_t temperatureNormal,
                                 std::uint8_t pressureNormal)
{
    SystemBox& box = m_engineBoxes[side];
    m_surface->FillRectOutlined(box.GetBox(), colour::Grey);
    // The box's two value lines on the grey; its title and unit columns are blank.
    if (box.IsSetUp() && box.GetRowCount() >= 2) {
        // Element 0 is the pressure row, scaled from pascals to psi, and element 1 is the
        // temperature row. The normal flags use the same index, so both arrays must be reordered
        // together.
        const double values[2] = {pressure * kPsiPerPascal, temperature};
        const bool normal[2] = {pressureNormal != 0, temperatureNormal != 0};
        for (int i = 1; i >= 0; --i) {
            m_surface->DrawNumberCentred(box.GetValuePoint(i), values[i], colour::Grey, GreenIf(normal[i]),
                                         213);
        }
    }
    box.DrawFrame(colour::Black);
    // Each side owns two consecutive label points, PSI first: side 0 uses points 0 and 1, side 1
    // uses points 2 and 3.
    DrawText(m_boxLabelPoints[2 * side], "PSI", colour::Cyan, TextRecord::kSize213);
    DrawText(m_boxLabelPoints[2 * side + 1], m_surface->CelsiusMarker(), colour::Cyan, TextRecord::kSize213);
}

void A320_SdBleed::DrawApu(std::uint8_t shown, int code)
{
    DrawText(m_apuLabelPoint, "APU", colour::White, kCentred160);
    // The label stays on the page when the APU is not shown. This early return also leaves
    // m_apuValveOpen as the last shown draw set it.
    if (shown == 0) {
        return;
    }
    m_apuValve.SetState(code);
    m_apuValveOpen = code == 1 ? 1 : 0;
    if (m_apuValveOpen != 0) {
        m_apuDuct.DrawIf(colour::Green, true);
    }
}

void A320_SdBleed::DrawRamAir(int code)
{
    DrawText(m_ramAirLabelPoint, "RAM AIR", colour::White, kCentred160);
    m_ramAirValve.ShowPosition(RamAirDrawingCode(code));
    // The duct follows the raw code, not the symbol: code 6 also gives a vertical valve, but no
    // duct line.
    if (code == 1) {
        m_ramAirDuct.DrawIf(colour::Green, true);
    }
}

void A320_SdBleed::DrawCrossbleed(const SdA320BleedPageData& data)
{
    const int code = data.crossbleedValve;
    // An APU valve at code 1 counts as open here whatever the crossbleed code is, so the side
    // lines can extend while the crossbleed symbol shows another position.
    const bool open = code == 3 || data.apuValve == 1;
    // Code 10 has its own symbol and does not go through SetState; the other codes are left for
    // the valve item to interpret.
    if (code == 10) {
        m_crossbleedValve.ShowPosition(DisplayValve::kDiagonalAmber);
    } else {
        m_crossbleedValve.SetState(code);
    }
    // Each side is judged on its own duct: with the path open and just the left duct above
    // kPressurised, the left side gets its extension and the right its stub. One line per side is
    // drawn in either case.
    const bool left = data.ducts[0].pressure > kPressurised && open;
    const bool right = data.ducts[1].pressure > kPressurised && open;
    m_surface->DrawLine(m_crossbleed[left ? LeftExtension : LeftStub], 1, colour::Green);
    m_surface->DrawLine(m_crossbleed[right ? RightExtension : RightStub], 1, colour::Green);
}

void A320_SdBleed::DrawPackOutlets(const SdA320BleedPageData& data)
{
    // A flow of exactly 0.5 already counts as flowing.
    m_outletRisers[0].DrawIf(GreenIf(data.packs[0].flow >= 0.5f), true);
    m_outletRisers[1].DrawIf(GreenIf(data.packs[1].flow >= 0.5f), true);
    // A pressure equal to kPressurised passes here, whereas the duct tests in DrawCrossbleed and
    // Update need a pressure strictly above it.
    m_outletHeader.DrawIf(GreenIf(data.outletPressure >= kPressurised), true);
}

void A320_SdBleed::DrawPacks(const SdA320BleedPageData& data)
{
    for (int k = 0; k < 2; ++k) {
        const SdBleedPack& pack = data.packs[k];
        PackReadings readings;
        // The gauges and the figures cross over: the upper gauge takes the bypass valve and the
        // lower gauge the flow, while the upper figure is the outlet temperature and the lower one
        // the compressor temperature.
        readings.upperGauge = pack.bypassValve;
        readings.lowerGauge = pack.flow;
        readings.lowerValue = pack.compressorTemperature;
        readings.upperValue = pack.outletTemperature;
        m_packs[k].DrawA320(readings);
    }
}

void A320_SdBleed::DrawOutletTriangles(const SdA320BleedPageData& data)
{
    // Uses the same test as the header line in DrawPackOutlets, so header and triangles change
    // colour together; change both or neither.
    const gdi::ColorRef c = GreenIf(data.outletPressure >= kPressurised);
    for (int k = 0; k < kOutletTriangleCount; ++k) {
        m_outletTriangles[k].Draw(c);
    }
}

void A320_SdBleed::DrawPackValve(int index, int code)
{
    m_packValves[index].ShowPosition(PackValveDrawingCode(code));
}

void A320_SdBleed::DrawPackValves(const SdA320BleedPageData& data)
{
    DrawPackValve(0, data.packValves[0]);
    DrawPackValve(1, data.packValves[1]);
}

void A320_SdBleed::Update()
{
    // The drawing helpers use m_surface without testing it, so this check has to stay ahead of
    // them all.
    if (m_surface == nullptr || m_a320Data == nullptr) {
        return;
    }
    const SdA320BleedPageData& data = *m_a320Data;

    m_title.DrawTitle("BLEED", true);
    DrawEngineValves(0, data.engineAvailable[0], data.bleedValve1, data.hpValve1);
    DrawEngineValves(1, data.engineAvailable[1], data.bleedValve2, data.hpValve2);
    DrawEngineDucts(0, data.engineAvailable[0], data.bleedValve1, data.hpValve1);
    DrawEngineDucts(1, data.engineAvailable[1], data.bleedValve2, data.hpValve2);
    DrawEngineLabels(data.engineAvailable[0], data.engineAvailable[1]);
    for (int k = 0; k < 2; ++k) {
        const SdBleedEngine& engine = data.engines[k];
        DrawEngineBox(k, engine.temperature, engine.pressure, engine.temperatureNormal,
                      engine.pressureNormal);
    }
    DrawApu(data.apuShown, data.apuValve);
    DrawGroundConnection(data.groundShown);
    DrawAntiIce(0, data.antiIce[0], data.engines[0]);
    DrawAntiIce(1, data.antiIce[1], data.engines[1]);
    DrawRamAir(data.ramAirValve);
    DrawCrossbleed(data);
    m_pressurisedPackSupply[0].DrawIf(GreenIf(data.ducts[0].pressure > kPressurised), true);
    m_pressurisedPackSupply[1].DrawIf(GreenIf(data.ducts[1].pressure > kPressurised), true);
    DrawPackOutlets(data);
    DrawPacks(data);
    DrawOutletTriangles(data);
    DrawPackValves(data);
}
