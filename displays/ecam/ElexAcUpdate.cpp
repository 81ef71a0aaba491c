// The ELEC AC page: one draw from the page data.
#include "displays/ecam/ElexAc.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/SdElecAcPageData.h"
#include "displays/ecam/SdPageDraw.h"
#include "displays/ecam/SdPageSetup.h"

namespace colour = DisplayColour;

namespace {

constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kLeft213 = TextRecord::kSize213;
constexpr std::uint16_t kLeft160 = TextRecord::kSize160;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

// Entries of the bus-powered bytes.

} // namespace

// Uses m_surface without a test, so it may run only after the check at the top of Update.
void ElexAc::DrawText(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, flags, colour::White);
}

// Fills the rows in the order load, voltage, frequency and picks a colour for each. The limits
// themselves still count as normal: a load of 99.0 is green and 99.5 amber, 110 volts is white and
// 109.9 amber, a frequency of 390 is white and 389 amber. The title colour comes from the separate
// normal flag, not from these values.
void ElexAc::DrawGenerator(Generator& box, const SdElecGenerator& generator)
{
    GeneratorValues values;
    values.rows[0] = {generator.load,
                      static_cast<int>(generator.load > 99.0f ? colour::Amber : colour::Green)};
    values.rows[1] = {generator.voltage,
                      static_cast<int>(generator.voltage < 110.0f ? colour::Amber : colour::White)};
    values.rows[2] = {generator.frequency,
                      static_cast<int>(generator.frequency < 390.0f ? colour::Amber : colour::White)};
    values.frameColour = static_cast<int>(colour::White);
    values.titleColour = static_cast<int>(generator.normal != 0 ? colour::White : colour::Amber);
    box.Draw(values);
}

// Shows fixed figures, not measured ones: a connected source reads 115 and 400, and an unconnected
// one gets just a white arrow and its title.
void ElexAc::DrawExternal(SystemBox& box, SystemTriangle& arrow, bool on)
{
    if (!on) {
        arrow.Draw(colour::White);
        box.DrawTitle(colour::White);
        return;
    }
    arrow.Draw(colour::Green);
    SystemBoxValues values;
    values.rows[0] = {115.0, static_cast<int>(colour::Green)};
    values.rows[1] = {400.0, static_cast<int>(colour::Green)};
    box.DrawValues(colour::White, values);
}

void ElexAc::DrawNetwork(const SdElecAcPageData& data)
{
    const std::uint16_t bits = data.connectionBits;
    const auto line = [this](int number) { Line(number).Draw(colour::Green); };
    if (bits & 0x0040) {
        line(3);
        line(4);
    }
    if (bits & 0x0001) {
        m_lines[0].DrawArrow(colour::Green);
    }
    if (bits & 0x0002) {
        m_lines[1].DrawArrow(colour::Green);
    }
    if (bits & 0x0080) {
        line(5);
        line(6);
    }
    if (bits & 0x0010) {
        line(7);
        line(8);
        line(13);
    }
    if (bits & 0x0020) {
        line(7);
        line(9);
        line(14);
    }
    if (bits & 0x0008) {
        line(10);
        line(11);
        line(14);
    }
    if (bits & 0x0004) {
        line(12);
        line(13);
    }
    if (data.busPowered[elecbus::AcEss] != 0) {
        line(15);
    }
    if (bits & 0x0100) {
        line(16);
        line(18);
        line(13);
    }
    if (bits & 0x0200) {
        line(16);
        line(17);
        line(14);
    }
    // The full tie at height 25 from x 20 to 80, with the drops to AC 1 and AC 2 at its ends.
    if (bits & 0x0400) {
        line(19);
        line(13);
        line(14);
    }
}

// In the green state the two colours differ, green and white; otherwise both are the colour passed
// in, so the whole item changes together.
void ElexAc::DrawTrArrow(SystemTriangle& arrow, bool green, gdi::ColorRef other)
{
    if (green) {
        arrow.DrawLabelled(colour::Green, colour::White);
    } else {
        arrow.DrawLabelled(other, other);
    }
}

void ElexAc::DrawIdg(int index, const SdElecIdg& idg)
{
    const gdi::Point* p = m_idgPoints[index];
    DrawText(p[0], "IDG", idg.normal != 0 ? colour::White : colour::Amber, kCentred213);
    // Room for four characters and the terminator: 9999 or -999 just fits.
    char number[5];
    BoundedFormat(number, sizeof number, "%d", SdPageSetup::HeldInt(idg.temperature));
    // The limits themselves are amber: a temperature of 184.9 is green and 185 amber, and a rise
    // of 19.9 is green and 20 amber. The comparison uses the raw value, not the integer that is
    // printed.
    DrawText(p[2], number, idg.temperature < 185.0f ? colour::Green : colour::Amber, kCentred213);
    BoundedFormat(number, sizeof number, "%d", SdPageSetup::HeldInt(idg.temperatureRise));
    DrawText(p[4], number, idg.temperatureRise < 20.0f ? colour::Green : colour::Amber, kCentred213);
    // The IDG number is coloured by the engine running, apart from the IDG text beside it, which
    // follows the normal flag.
    DrawText(p[1], index == 0 ? "1" : "2", idg.engineRunning != 0 ? colour::White : colour::Amber, kLeft213);
    DrawText(p[3], "C", colour::Cyan, kLeft213);
    DrawText(p[5], "RISE", colour::Cyan, kLeft213);
    // There is room for one warning, so the first set flag wins: with low pressure and
    // over-temperature together, LO PR is shown.
    const char* warning = idg.disconnected != 0      ? "DISC"
                          : idg.lowPressure != 0     ? "LO PR"
                          : idg.overTemperature != 0 ? "OVER TEMP"
                                                     : nullptr;
    if (warning != nullptr) {
        DrawText(p[6], warning, colour::Amber, kCentred213);
    }
}

void ElexAc::Update()
{
    // This check covers the helpers below as well, which use the surface and data directly.
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdElecAcPageData& data = *m_data;

    m_title.DrawTitleLines("ELEC", "AC");

    DrawGenerator(m_generators[Gen1], data.generators[0]);
    DrawGenerator(m_generators[Gen2], data.generators[1]);

    const bool apuOnLine = data.apuGenOnLine != 0;
    m_apuGenArrow.Draw(apuOnLine ? colour::Green : colour::White);
    // The title is drawn in white whether or not the APU generator is on line; its values are
    // added only when it is.
    m_generators[ApuGen].DrawTitle(colour::White);
    if (apuOnLine) {
        DrawGenerator(m_generators[ApuGen], data.generators[2]);
    }

    // Shown and on are separate flags: a source that is not shown gets neither box nor arrow, even
    // with its on flag set.
    if (data.extAShown != 0) {
        DrawExternal(m_externalBoxes[ExtA], m_extAArrow, data.extAOn != 0);
    }
    if (data.extBShown != 0) {
        DrawExternal(m_externalBoxes[ExtB], m_extBArrow, data.extBOn != 0);
    }

    DrawNetwork(data);

    const bool ac1 = data.busPowered[elecbus::Ac1] != 0;
    const bool ac2 = data.busPowered[elecbus::Ac2] != 0;
    const bool acEss = data.busPowered[elecbus::AcEss] != 0;
    m_buses[Ac1].DrawPowered(ac1);
    m_buses[Ac2].DrawPowered(ac2);
    m_buses[AcEss].DrawPowered(acEss);

    // A TR arrow without power is amber in flight but plain white on the ground.
    const gdi::ColorRef unpowered = data.airborne != 0 ? colour::Amber : colour::White;
    DrawTrArrow(m_trArrows[Tr1], ac1, unpowered);
    DrawTrArrow(m_trArrows[Tr2], ac2, unpowered);
    // The APU TR has no state of its own here and follows AC 2.
    DrawTrArrow(m_trArrows[ApuTr], ac2, unpowered);
    // The ESS TR arrow is green only when AC ESS is powered and the static inverter is off.
    DrawTrArrow(m_trArrows[EssTr], acEss && data.staticInverterOn == 0, unpowered);

    DrawIdg(0, data.idgs[0]);
    DrawIdg(1, data.idgs[1]);

    // The two messages share one point, so COMMERCIAL OFF takes priority over the partial shed.
    if (data.commercialOff != 0) {
        DrawText(m_galleyPoint, "COMMERCIAL OFF", colour::White, kCentred160);
    } else if (data.galleyPartialShed != 0) {
        DrawText(m_galleyPoint, "GALLEY PARTIAL SHED", colour::White, kCentred160);
    }

    if (data.staticInverterOn == 0) {
        m_statInvArrow.Draw(colour::White);
        m_statInvBox.DrawTitle(colour::White);
    } else {
        m_statInvArrow.Draw(colour::Green);
        m_statInvBox.DrawTitle(colour::White);
        SystemBoxValues values;
        values.rows[0] = {115.0, static_cast<int>(colour::Green)};
        values.rows[1] = {400.0, static_cast<int>(colour::Green)};
        m_statInvBox.DrawValues(colour::White, values);
        m_statInvLine.Draw(colour::Green);
    }

    const gdi::ColorRef emerGen = data.emerGenNormal != 0 ? colour::White : colour::Amber;
    DrawText(m_emerGenPoint, "EMER GEN", emerGen, kLeft160);
    m_emerGenArrow.Draw(emerGen);

    if (data.acEssShed != 0) {
        DrawText(m_shedPoint, "SHED", colour::Amber, kLeft160);
    }
    // The text starts at the point and runs right, ending just before the AC ESS bus, since
    // Initialise measured its width.
    if (data.landRecovery != 0) {
        DrawText(m_landRecoveryPoint, "LND RCVRY", colour::Green, kLeft160);
    }
}
