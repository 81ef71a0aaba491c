// The ELEC DC page: one draw from the page data.
#include "displays/ecam/ElexDc.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/SdElecDcPageData.h"
#include "displays/ecam/SdPageDraw.h"

namespace colour = DisplayColour;

namespace {

// Entries of the bus-powered bytes.

} // namespace

// Dereferences the surface without a test, so it may be called only after Update has found it set.
void ElexDc::DrawText(gdi::Point point, const char* text, gdi::ColorRef textColour)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, TextRecord::kSize160, colour::White);
}

// Lines whose bit is clear are left undrawn. The heads come after the lines, so they are painted
// on top of them.
void ElexDc::DrawNetwork(const SdElecDcPageData& data)
{
    // Bit, line: in the order drawn.
    static constexpr struct
    {
        std::uint16_t bit;
        int line;
    } kLines[] = {{0x0040, 5}, {0x0001, 11}, {0x0001, 12}, {0x0002, 13}, {0x0002, 14}, {0x0004, 1},
                  {0x0010, 3}, {0x0020, 4},  {0x0040, 5},  {0x0200, 8},  {0x0800, 10}, {0x0400, 9}};
    const std::uint16_t bits = data.dcConnectionBits;
    for (const auto& entry : kLines) {
        if (bits & entry.bit) {
            m_lines[entry.line - 1].Draw(colour::Green);
        }
    }
    if (bits & 0x0008) {
        m_lines[1].DrawArrow(colour::Amber);
    }
    // Tested apart from the bit above, so both heads can be drawn in one frame, with the green one
    // last.
    if (data.batteryCharging[0] != 0) {
        m_lines[1].DrawArrowDown(colour::Green);
    }
    if (bits & 0x0010) {
        m_lines[2].DrawArrow(colour::Amber);
    }
    if (data.batteryCharging[1] != 0) {
        m_lines[2].DrawArrowDown(colour::Green);
    }
    if (bits & 0x0080) {
        m_lines[5].DrawArrowDown(colour::Amber);
    }
    if (bits & 0x0100) {
        m_lines[6].DrawArrowDown(colour::Amber);
    }
}

void ElexDc::Update()
{
    // Covers an Update before Initialise as well as a unit without surface or record.
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdElecDcPageData& data = *m_data;

    m_title.DrawTitleLines("ELEC", "DC");

    // The data entries must follow the Batteries enum, since one index serves both arrays; the TR
    // loop below relies on the Trs enum in the same way.
    for (int i = 0; i < kBatteryCount; ++i) {
        const SdElecBattery& b = data.batteries[i];
        m_batteries[i].DrawWithOff(b.volts.value, b.volts.status, b.amps.value, b.amps.status);
    }

    DrawNetwork(data);

    // busPowered is indexed by the elecbus numbering and m_buses by this page's own enum. The two
    // must not be mixed, so each bar names both indexes.
    const bool dcEss = data.busPowered[elecbus::DcEss] != 0;
    m_buses[Dc1].DrawPowered(data.busPowered[elecbus::Dc1] != 0);
    m_buses[Dc2].DrawPowered(data.busPowered[elecbus::Dc2] != 0);
    m_buses[DcEss].DrawPowered(dcEss);
    m_buses[DcBat].DrawPowered(data.busPowered[elecbus::DcBat] != 0);
    m_buses[DcApu].DrawPowered(data.busPowered[elecbus::ApuBat] != 0);

    if (data.dcEssShed != 0) {
        DrawText(m_shedPoint, "SHED", colour::Amber);
    }
    if (data.landRecovery != 0) {
        DrawText(m_landRecoveryPoint, "LND RCVRY", colour::Green);
    }

    for (int i = 0; i < kTrCount; ++i) {
        const SdElecBattery& tr = data.trs[i];
        m_trs[i].Draw(tr.volts.value, tr.volts.status, tr.amps.value, tr.amps.status, colour::Amber);
    }

    const bool ac1 = data.busPowered[elecbus::Ac1] != 0;
    const bool ac2 = data.busPowered[elecbus::Ac2] != 0;
    // Has to agree with the arrow labels set in Initialise: the ESS TR arrow is labelled "AC 1"
    // and so follows the same bus as TR 1.
    const bool arrowPowered[kTrCount] = {ac1, ac2, ac1, ac2}; // TR 1, TR 2, ESS TR, APU TR
    for (int i = 0; i < kTrCount; ++i) {
        const gdi::ColorRef c = arrowPowered[i] ? colour::White : colour::Amber;
        m_acArrows[i].DrawLabelled(c, c);
    }

    // With DC ESS powered and both AC buses dead, the arrow is green with its labels in flight but
    // plain white on the ground. If AC 1 or AC 2 is live it is also plain white, and with DC ESS
    // dead there is no arrow.
    if (dcEss && !ac1 && !ac2 && data.airborne != 0) {
        m_statInvArrow.DrawLabelled(colour::Green, colour::White);
    } else if (dcEss) {
        m_statInvArrow.Draw(colour::White);
    }
}
