/*
 * Draws one frame of the wheel page from the shared page data. Update checks its pointers, then
 * draws the title, spoilers, wheels, labels, doors and leaves, and finally the messages whose
 * flags are set. The helpers turn raw data into the codes and structures that the display items
 * take, and keep no state between frames.
 */
#include "displays/ecam/DisplayWheels.h"

#include "cockpit/DisplayColours.h"
#include "core/record/SdWheelPageData.h"

namespace {

namespace colour = DisplayColour;

// 2 not available, 0 up, 1 retracted.
int SpoilerCode(const SdSpoilerPair& panel)
{
    // Availability is tested first, so an unavailable panel gives 2 even when its extended flag is
    // set.
    if (panel.available == 0) {
        return 2;
    }
    return panel.extended != 0 ? 0 : 1;
}

} // namespace

// Joins two arrays into one index range: the gear positions come first, then the door positions,
// so i equal to kGearCount reads doorPosition[0]. It reads m_data unchecked and relies on the test
// in Update.
int DisplayWheels::DoorWord(int i) const
{
    const int gears = SdWheelPageData::kGearCount;
    return i < gears ? m_data->gearPosition[i] : m_data->doorPosition[i - gears];
}

void DisplayWheels::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdWheelPageData& d = *m_data;
    m_title.DrawTitle("WHEEL", true);

    int codes[kSpoilers];
    for (int k = 0; k < kSpoilers; ++k) {
        codes[k] = SpoilerCode(d.spoilers[k]);
    }
    m_spoilers.Draw(codes);

    for (int i = 0; i < kMainWheels; ++i) {
        m_wheels[i].Draw(StatusOf(d.wheels[i]));
    }
    // The nose wheels go through the same StatusOf conversion, but their draw call is the
    // pressure-only one.
    for (int i = kMainWheels; i < kWheels; ++i) {
        m_wheels[i].DrawPressureOnly(StatusOf(d.wheels[i]));
    }
    for (int i = 0; i < kUnitLabels - 1; ++i) {
        m_unitLabels[i].Draw();
    }
    m_unitLabels[kUnitLabels - 1].DrawPsi();
    for (int i = 0; i < kGearDoors; ++i) {
        m_gearDoors[i].Draw(DoorWord(i));
    }
    // The leaves show the first four door words again.
    for (int i = 0; i < kDoorLeaves; ++i) {
        m_doorLeaves[i].Draw(DoorWord(i));
    }

    if (d.autoBrakeGreen != 0) {
        m_messages[AutoBrake].Draw(colour::Green);
    }
    // Runs after the green message, so with the green flag set and mode 3 the amber draw of the
    // same box comes last.
    DrawAutoBrakeMode(m_messages[AutoBrakeMode], m_messages[AutoBrake], d.autobrakeMode);
    if (d.lgCtlAmber != 0) {
        m_messages[LgCtl].Draw(colour::Amber);
    }
    if (d.nwStrgAmber != 0) {
        m_messages[NwStrg].Draw(colour::Amber);
    }
    // Amber has priority: with both flags set, only the amber message is drawn.
    if (d.normBrkAmber != 0) {
        m_messages[NormBrk].Draw(colour::Amber);
    } else if (d.normBrkGreen != 0) {
        m_messages[NormBrk].Draw(colour::Green);
    }
    if (d.antiSkidAmber != 0) {
        m_messages[AntiSkid].Draw(colour::Amber);
    }
}

void DisplayWheels::DrawAutoBrakeMode(TextBox& mode, TextBox& autoBrake, int code)
{
    switch (code) {
    case 0:
        mode.DrawText("LO", colour::Green);
        break;
    case 1:
        mode.DrawText("MED", colour::Green);
        break;
    case 2:
        mode.DrawText("MAX", colour::Green);
        break;
    case 3:
        autoBrake.Draw(colour::Amber);
        break;
    // An unknown code draws into neither box.
    default:
        break;
    }
}

WheelStatus DisplayWheels::StatusOf(const SdWheelBlock& w)
{
    WheelStatus s;
    s.temperature = w.brakeTemperature.value;
    s.temperatureStatus = w.brakeTemperature.status;
    s.pressure = w.tyrePressure.value;
    s.pressureStatus = w.tyrePressure.status;
    // Bytes 1 and 2 of the flags word: the arc and the release marks.
    s.flags[1] = w.hottest;
    s.flags[2] = w.brakesApplied;
    return s;
}
