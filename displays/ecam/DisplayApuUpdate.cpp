/*
 * Draws one frame of the APU page from the data that Initialise pointed at. Update draws the
 * title, bracket, dials and bleed, and calls DrawGenerator and DrawMessages for the parts that
 * depend on flags and limits. Those two read the page data without a test of their own, so they
 * rely on the null check at the top of Update. The A320 flag changes the N1, EGT and bleed forms
 * but not the generator or the messages.
 */
#include "displays/ecam/DisplayApu.h"

#include "cockpit/DisplayColours.h"
#include "core/record/GenericSimSharedMemory.h"

const char* const DisplayApu::kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1519 DisplayApuUpdate.cpp $Revision: 1.1 $";

namespace colour = DisplayColour;

namespace {

// The limits themselves count as normal, since the comparisons are strict: a load of 99.0 stays
// green and 99.5 turns amber, while 110 V and 390 Hz stay white.
constexpr double kMaxNormalLoad = 99.0;       // %
constexpr double kMinNormalVoltage = 110.0;   // V
constexpr double kMinNormalFrequency = 390.0; // Hz
constexpr double kAvailableSpeed = 95.0;      // %

} // namespace

void DisplayApu::Update()
{
    if (m_data == nullptr) {
        return;
    }
    const SdApuPageData& data = *m_data;
    m_title.DrawTitle("APU", true);
    for (SystemLine& line : m_separator) {
        line.Draw(colour::White);
    }

    if (m_a320) {
        m_n1.DrawA320(data.speed.value, data.speed.status);
    } else {
        m_n1.Draw(data.speed.value, data.speed.status);
    }
    // Both forms of the dial take the same reading, so it is filled once.
    ApuEgtReading egt;
    egt.egt = data.egt.value;
    egt.status = data.egt.status;
    egt.limit = data.egtLimit;
    if (m_a320) {
        m_a320Egt.Draw(egt);
    } else {
        m_egt.Draw(egt);
    }
    const bool bleedOpen = data.bleedValveOpen != 0;
    if (m_a320) {
        m_bleed.DrawA320(bleedOpen, data.bleedPressure.value, data.bleedPressure.status);
    } else {
        m_bleed.Draw(bleedOpen, data.bleedPressure.value, data.bleedPressure.status);
    }

    DrawGenerator();

    m_n1Label.DrawText("N1", colour::White);
    m_percentLabel.Draw(colour::Cyan);
    m_egtLabel.Draw(colour::White);
    m_degreeLabel.DrawDegreeC(colour::Cyan);
    DrawMessages();
}

// Has three outcomes: a white triangle alone, a green triangle over the box in its off form, or a
// green triangle over the box with its values.
void DisplayApu::DrawGenerator()
{
    const SdApuPageData& data = *m_data;
    // The page logic writes the generator's on-line flag into the byte at +56.
    if (data.bleedAvailable == 0) {
        m_generatorTriangle.Draw(colour::White);
        return;
    }
    m_generatorTriangle.Draw(colour::Green);
    if (data.available == 0) {
        m_generator.DrawOff();
        return;
    }
    GeneratorValues values;
    // The rows are load, voltage and frequency in that order. A normal load is green, the other
    // two are white when normal.
    values.rows[0].value = data.generatorLoad;
    values.rows[0].colour =
        static_cast<int>(data.generatorLoad > kMaxNormalLoad ? colour::Amber : colour::Green);
    values.rows[1].value = data.generatorVoltage;
    values.rows[1].colour =
        static_cast<int>(data.generatorVoltage < kMinNormalVoltage ? colour::Amber : colour::White);
    values.rows[2].value = data.generatorFrequency;
    values.rows[2].colour =
        static_cast<int>(data.generatorFrequency < kMinNormalFrequency ? colour::Amber : colour::White);
    values.frameColour = static_cast<int>(colour::White);
    values.titleColour = static_cast<int>(colour::White);
    m_generator.Draw(values);
}

void DisplayApu::DrawMessages()
{
    const SdApuPageData& data = *m_data;
    // The three advisories share one place and are drawn over one another.
    if (data.lowOilLevel != 0) {
        m_lowOilLevel.Draw(colour::Amber);
    }
    if (data.fuelLowPressure != 0) {
        m_fuelLowPressure.Draw(colour::Amber);
    }
    if (data.flapOpen != 0) {
        m_flapOpen.Draw(colour::Green);
    }
    // Independent of the advisories above: AVAIL appears at 95.1 % but not at exactly 95 %.
    if (data.speed.value > kAvailableSpeed) {
        m_avail.Draw(colour::Green);
    }
}
