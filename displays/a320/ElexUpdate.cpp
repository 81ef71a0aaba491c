// The A320 ELEC page: one draw from the page data.
#include "displays/a320/Elex.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/SdElecPageData.h"
#include "displays/ecam/SdPageDraw.h"
#include "displays/ecam/SdPageSetup.h"

namespace colour = DisplayColour;

namespace {

using SdPageDraw::GreenIf;

// Left alignment is simply the lack of kCentre, so the two flags below carry nothing but a size.
constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kLeft213 = TextRecord::kSize213;
constexpr std::uint16_t kLeft160 = TextRecord::kSize160;

// Entries of the bus-powered bytes.
constexpr int kBusAc1 = 0;
constexpr int kBusAc2 = 1;
constexpr int kBusDc1 = 2;
constexpr int kBusDc2 = 3;
constexpr int kBusAcEss = 4;
// Entries 5 and 7 are not read by this page.
constexpr int kBusDcEss = 6;
constexpr int kBusDcBat = 8;

} // namespace

// Uses m_surface without a test; the draw steps rely on the check at the top of Update.
void Elex::DrawText(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, flags, colour::White);
}

void Elex::DrawBatteries(const SdElecPageData& data)
{
    for (int k = 0; k < 2; ++k) {
        const SdElecBattery& b = data.batteries[k];
        m_batteries[k].DrawByVoltage(b.volts.value, b.volts.status, b.amps.value, b.amps.status);
    }
    const std::uint16_t bits = data.dcConnectionBits;
    const gdi::ColorRef c1 = (bits & 0x0080) ? colour::Amber : colour::Green;
    const gdi::ColorRef c2 = (bits & 0x0100) ? colour::Amber : colour::Green;
    SystemLine& line6 = m_lines[5];
    SystemLine& line7 = m_lines[6];
    if (bits & 0x0008) {
        line6.Draw(c1);
    }
    if (bits & 0x0010) {
        line7.Draw(c2);
    }
    if (bits & 0x0008) {
        line6.DrawArrowRight(c1);
    }
    // Battery 1 lies left of the bar, so a left head means current into the battery and a right
    // head means current out of it. For battery 2 the two are reversed. This head depends on the
    // charging byte alone, not on the connection bit.
    if (data.batteryCharging[0] != 0) {
        line6.DrawArrowLeft(c1);
    }
    if (bits & 0x0010) {
        line7.DrawArrowLeft(c2);
    }
    if (data.batteryCharging[1] != 0) {
        line7.DrawArrowRight(c2);
    }
}

// Shows fixed readings of 115 and 400 in green. They do not come from the page data, so the caller
// decides whether the source is live.
void Elex::DrawPowerBox(SystemBox& box)
{
    SystemBoxValues values;
    values.rows[0] = {115.0, static_cast<int>(colour::Green)};
    values.rows[1] = {400.0, static_cast<int>(colour::Green)};
    box.DrawValues(colour::White, values);
}

void Elex::DrawStatInv()
{
    // This method is public and Update does not call it, so it needs its own test of the surface.
    if (m_surface == nullptr) {
        return;
    }
    DrawPowerBox(m_statInvBox);
}

// On line gives the full box with a green arrow, available alone gives the title with a white
// arrow, and neither draws nothing.
void Elex::DrawEmerGen(const SdElecPageData& data)
{
    if (data.emerGenOnLine != 0) {
        DrawPowerBox(m_emerGenBox);
        // Must follow the box: the fill wipes the lower left corner of its frame, and the two
        // lines then close the frame around the gap. A box drawn later would put the corner back.
        m_surface->FillRect(m_emerGenNotch, colour::Black);
        const unsigned width = static_cast<unsigned>(m_emerGenBox.GetLineWidth());
        const gdi::Rect& n = m_emerGenNotch;
        m_surface->DrawLine({n.left, n.top, n.right, n.top}, width, colour::White);
        m_surface->DrawLine({n.right, n.top, n.right, n.bottom}, width, colour::White);
        m_emerGenArrow.Draw(colour::Green);
    } else if (data.emerGenAvailable != 0) {
        m_emerGenBox.DrawTitle(colour::White);
        m_emerGenArrow.Draw(colour::White);
    }
}

void Elex::DrawEssTr(const SdElecPageData& data)
{
    const SdElecBattery& tr = data.trs[2];
    // Status 1 shows the title and a white arrow without readings. Other values show the box,
    // while DrawNetwork lights the lines of this TR for status 0 alone.
    if (tr.volts.status == 1) {
        m_essTrBox.DrawTitle(colour::White);
        m_essTrArrow.Draw(colour::White);
        return;
    }
    m_essTrBox.Draw(tr.volts.value, tr.volts.status, tr.amps.value, tr.amps.status, colour::Amber);
    m_surface->FillRect(m_essTrTab, colour::Black);
    const unsigned width = static_cast<unsigned>(m_essTrBox.GetLineWidth());
    const gdi::Rect& t = m_essTrTab;
    // Draws the top, right and bottom of the tab. The left side stays open so that tab and box
    // look like one frame.
    m_surface->DrawLine({t.left, t.top, t.right, t.top}, width, colour::White);
    m_surface->DrawLine({t.right, t.top, t.right, t.bottom}, width, colour::White);
    m_surface->DrawLine({t.right, t.bottom, t.left, t.bottom}, width, colour::White);
    m_essTrArrow.Draw(colour::Green);
}

// Turns connection bits and bus states into lines. Several conditions may light the same line,
// which does no harm because every call of Line uses one colour.
void Elex::DrawNetwork(const SdElecPageData& data)
{
    const std::uint16_t ac = data.acConnectionBits;
    const bool ac1 = data.busPowered[kBusAc1] != 0;
    const bool ac2 = data.busPowered[kBusAc2] != 0;
    const bool acEss = data.busPowered[kBusAcEss] != 0;
    const bool essTr = data.trs[2].volts.status == 0;

    if (ac & 0x0001) {
        Line(14);
    }
    if (ac & 0x0002) {
        Line(15);
    }
    if (ac1) {
        Line(12);
    }
    if (ac2) {
        Line(13);
    }
    if (ac & 0x0040) {
        Line(16);
    }
    if (ac & 0x0080) {
        Line(17);
    }
    if ((ac & 0x0004) && (ac & 0x0010)) {
        Line(23);
        Line(24);
        Line(19);
        Line(27);
    }
    if ((ac & 0x8000) && (ac & 0x0010)) {
        Line(25);
        Line(20);
        Line(27);
    }
    if (ac & 0x0008) {
        if ((ac & 0x0010) && !(ac & 0x0001)) {
            Line(23);
            Line(19);
        }
        if ((ac & 0x0010) && !(ac & 0x0002)) {
            Line(24);
            Line(25);
            Line(20);
        }
        Line(26);
    }
    if (data.emerGenAvailable != 0 && data.emerGenOnLine != 0) {
        Line(31);
        Line(30);
    }
    if (essTr && acEss && (ac1 || ac2)) {
        Line(28);
    }
    if (ac & 0x1000) {
        Line(18);
        Line(19);
        Line(22);
    }
    if (ac & 0x2000) {
        Line(18);
        Line(20);
        Line(21);
    }

    const std::uint16_t dc = data.dcConnectionBits;
    if (dc & 0x0020) {
        Line(1);
    }
    if (dc & 0x0200) {
        Line(2);
    }
    if (dc & 0x0001) {
        Line(3);
        Line(4);
    }
    if (dc & 0x0004) {
        Line(5);
    }
    if (dc & 0x1000) {
        Line(8);
        Line(9);
    }
    if (dc & 0x2000) {
        Line(10);
        Line(11);
    }
    if (essTr) {
        Line(29);
    }
}

void Elex::DrawBuses(const SdElecPageData& data)
{
    m_buses[Dc1].DrawPowered(data.busPowered[kBusDc1] != 0);
    m_buses[Dc2].DrawPowered(data.busPowered[kBusDc2] != 0);
    m_buses[DcEss].DrawPowered(data.busPowered[kBusDcEss] != 0);
    // Both batteries must read below 0.1. With 0.05 and 25.0 this is false, so one live battery is
    // enough to clear it.
    const bool batteriesOff = data.batteries[0].volts.value < 0.1f && data.batteries[1].volts.value < 0.1f;
    m_buses[DcBat].DrawPoweredOrInvalid(data.busPowered[kBusDcBat] != 0, batteriesOff);
    m_buses[Ac1].DrawPowered(data.busPowered[kBusAc1] != 0);
    m_buses[Ac2].DrawPowered(data.busPowered[kBusAc2] != 0);
    m_buses[AcEss].DrawPowered(data.busPowered[kBusAcEss] != 0);
}

// k picks the box and, for 0 and 1, the IDG as well.
void Elex::DrawGenerator(int k, const SdElecGenerator& generator, const SdElecPageData& data)
{
    Generator& box = m_generators[k];
    if (generator.normal == 0) {
        // The test of k comes first so that the APU generator, k = 2, does not index the IDGs.
        const bool running = k < 2 && data.idgs[k].engineRunning != 0;
        box.DrawOffNumbered(running, k);
        return;
    }
    const bool loadOk = generator.load < 100.0f;
    // The limits are exclusive and are tested on the unrounded value. A voltage of 110.0 is amber
    // and 110.4 is green, though both show as 110.
    const bool voltageOk = generator.voltage > 110.0f && generator.voltage < 120.0f;
    const bool frequencyOk = generator.frequency > 390.0f && generator.frequency < 410.0f;
    GeneratorValues values;
    values.rows[0] = {static_cast<double>(SdPageSetup::HeldInt(generator.load)),
                      static_cast<int>(GreenIf(loadOk))};
    values.rows[1] = {static_cast<double>(SdPageSetup::HeldInt(generator.voltage)),
                      static_cast<int>(GreenIf(voltageOk))};
    values.rows[2] = {static_cast<double>(SdPageSetup::HeldInt(generator.frequency)),
                      static_cast<int>(GreenIf(frequencyOk))};
    values.frameColour = static_cast<int>(colour::White);
    // One reading out of range is enough to turn the title amber, while the other rows keep their
    // own colours.
    values.titleColour = static_cast<int>(loadOk && voltageOk && frequencyOk ? colour::White : colour::Amber);
    box.Draw(values);
}

void Elex::DrawIdg(int k, const SdElecIdg& idg)
{
    const gdi::Point* p = m_idgPoints[k];
    const float t = idg.temperature;
    // Decides the colour of the label alone. The number, the temperature and the rise each have
    // their own test.
    const bool normal = idg.normal != 0 && t < 185.0f && idg.lowPressure == 0 && idg.disconnected == 0;
    DrawText(p[0], "IDG", normal ? colour::White : colour::Amber, kCentred213);

    // Between 147 and 185 degrees the temperature flashes with the fast flash byte.
    const bool flashing = t > 147.0f && t < 185.0f;
    // m_record cannot be null here, since Update returns when m_data is null and the two are set
    // together. At 150 the number shows just while the flash byte is set; at 140 it is steady
    // green, and at 190 steady amber.
    if (!flashing || m_record->blink.fast != 0) {
        // Room for four characters and the closing null, such as -100.
        char number[5];
        BoundedFormat(number, sizeof number, "%d", SdPageSetup::HeldInt(t));
        DrawText(p[2], number, GreenIf(t < 185.0f), kCentred213);
    }
    DrawText(p[1], k == 0 ? "1" : "2", idg.engineRunning != 0 ? colour::White : colour::Amber, kLeft213);
    DrawText(p[3], m_surface->CelsiusMarker(), colour::Cyan, kLeft213);
    DrawText(p[5], "RISE", colour::White, kLeft160);
    char rise[5];
    BoundedFormat(rise, sizeof rise, "%d", SdPageSetup::HeldInt(idg.temperatureRise));
    DrawText(p[4], rise, GreenIf(idg.temperatureRise < 20.0f), kLeft160);
    // One text at most, taken in this order: an IDG that is both disconnected and low on pressure
    // shows DISC.
    const char* status = idg.disconnected != 0      ? "DISC"
                         : idg.lowPressure != 0     ? "LO PR"
                         : idg.overTemperature != 0 ? "OVER TEMP"
                                                    : nullptr;
    if (status != nullptr) {
        DrawText(p[6], status, colour::Amber, kLeft160);
    }
}

void Elex::Update()
{
    // Covers the draw steps below, which use the surface and the data without tests of their own.
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdElecPageData& data = *m_data;

    m_title.DrawTitleLines("ELEC", "");
    DrawBatteries(data);
    // This step and the next fill black patches, so they come before DrawNetwork; drawn later, the
    // patches could wipe parts of its lines.
    DrawEmerGen(data);
    DrawEssTr(data);
    DrawNetwork(data);
    DrawBuses(data);

    if (data.dcEssShed != 0) {
        DrawText(m_dcEssShedPoint, "SHED", colour::Amber, kLeft160);
    }
    if (data.acEssShed != 0) {
        DrawText(m_acEssShedPoint, "SHED", colour::Amber, kLeft160);
    }
    if (data.landRecovery != 0) {
        DrawText(m_landRecoveryPoint, "LND RCVRY", colour::Green, kLeft160);
    }

    for (int k = 0; k < 2; ++k) {
        const SdElecBattery& tr = data.trs[k];
        m_trs[k].Draw(tr.volts.value, tr.volts.status, tr.amps.value, tr.amps.status, colour::Amber);
    }

    if (data.extShown != 0 || data.extOn != 0) {
        DrawPowerBox(m_extBox);
    }

    DrawGenerator(Gen1, data.generators[0], data);
    DrawGenerator(Gen2, data.generators[1], data);

    const bool apuMaster = data.apuMasterOn != 0;
    m_apuGenArrow.Draw(apuMaster ? colour::Green : colour::White);
    // The title depends on its own byte, not on the master switch. With the master off it can
    // stand alone beside a white arrow, and with the master on DrawGenerator then draws over it.
    if (data.apuGenShown != 0) {
        m_generators[ApuGen].DrawTitle(colour::White);
    }
    if (apuMaster) {
        DrawGenerator(ApuGen, data.generators[2], data);
    }

    DrawIdg(0, data.idgs[0]);
    DrawIdg(1, data.idgs[1]);

    if (data.galleyShed != 0) {
        DrawText(m_galleyPoint, "GALLEY", colour::White, kLeft213);
        DrawText(m_galleyShedPoint, "SHED", colour::White, kLeft213);
    }
}
