// The FCU panel's update from the mouse: buttons, knobs, modes and lamps.
#include "cockpit/CFcuPanel.h"
#include "cockpit/CockpitMouse.h"
#include "core/CAtmosphere.h"
#include "core/Limiters.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {
// Below this Mach the SPD/MACH button does not select Mach.
constexpr double kLowestMachSelection = 0.44;

// A pull wins: if a knob is pulled and then pushed while the first action is still held, both
// flags are set and the state stays 2.
std::uint8_t KnobState(bool pulled, bool pushed)
{
    return pulled ? 2 : (pushed ? 1 : 0);
}
} // namespace

// The order matters. UpdateKnobs writes the selected speed to the block before the mode buttons
// are looked at, because the conversions read the speed from there. They change the knob alone, so
// the converted speed reaches the block at the next update.
void CFcuPanel::Update(const CockpitMouse& mouse)
{
    if (!m_block || !m_lamps) {
        return;
    }
    const bool test = m_lamps->lampTest != 0;

    // 1. The lit buttons.
    m_buttons[0].Update(&mouse, m_lamps->ap1Lamp != 0, test);
    m_buttons[1].Update(&mouse, m_lamps->ap2Lamp != 0, test);
    m_buttons[2].Update(&mouse, m_lamps->athrLamp != 0, test);
    m_buttons[3].Update(&mouse, m_lamps->locLamp != 0, test);
    m_buttons[4].Update(&mouse, m_lamps->apprLamp != 0, test);
    m_buttons[5].Update(&mouse, m_lamps->altLamp != 0, test);
    m_block->ap1Button = m_buttons[0].IsOn();
    m_block->ap2Button = m_buttons[1].IsOn();
    m_block->athrButton = m_buttons[2].IsOn();
    m_block->locButton = m_buttons[3].IsOn();
    m_block->apprButton = m_buttons[4].IsOn();
    m_block->altButton = m_buttons[5].IsOn();

    // 2. The three small buttons have no lamp.
    for (int i = 6; i < kButtonCount; ++i) {
        // The lamp argument is a constant false, but the lamp-test flag is still passed on.
        m_buttons[i].Update(&mouse, false, test);
    }
    m_block->spdMachButton = m_buttons[6].IsOn();
    m_block->hdgVsTrkFpaButton = m_buttons[7].IsOn();
    m_block->metricAltButton = m_buttons[8].IsOn();

    // 3. Knobs.
    UpdateKnobs(mouse);

    // 4. Labels of the modes.
    m_spdLabel.SetLight(!m_mach, test);
    m_vsLabel.SetLight(!m_trkFpa, test);

    // 5., 6. Mode buttons act on their rising edges.
    m_spdMachButton.SetBool(m_block->spdMachButton != 0);
    // Acting on the edge makes a button held over many updates switch the mode once.
    if (m_spdMachButton.RisingEdge()) {
        ToggleSpeedMach();
    }
    m_trkFpaButton.SetBool(m_block->hdgVsTrkFpaButton != 0);
    if (m_trkFpaButton.RisingEdge()) {
        m_trkFpa = !m_trkFpa;
        // The knob's number changes its meaning with the mode: 1500 as a vertical speed would lie
        // far outside the angle range of -90 to 90, so it restarts at zero.
        m_vsKnob.SetValue(0);
    }

    // 7. Lights.
    m_hdgTrkLabel.SetLight(m_trkFpa, test);
    m_legendTrk.SetLight(m_trkFpa, test);
    m_legendVs.SetLight(!m_trkFpa, test);
    m_vsLabel.SetLight(!m_trkFpa, test);
    m_speedDot.SetLight(m_lamps->speedManaged != 0, test);
    m_headingDot.SetLight(m_lamps->headingManaged != 0, test);
    m_altitudeDot.SetLight(m_lamps->altitudeManaged != 0, test);
    m_latLabel.SetLight(true, test);
    m_altLabel.SetLight(false, test);

    // 8. Flags.
    m_block->speedManaged = m_lamps->speedManaged != 0;
    m_block->headingManaged = m_lamps->headingManaged != 0;
    m_block->altitudeManaged = m_lamps->altitudeManaged != 0;
    m_block->machSelected = m_mach;
    // UpdateKnobs wrote this flag before the button was looked at; writing it again carries a
    // switch made in this update.
    m_block->trkFpaSelected = m_trkFpa;
    m_block->altitude100Ft = m_altitude100;

    // 9. The autoflight's requests to leave or to select Mach.
    if (m_lamps->selectSpeedRequest && m_mach) {
        m_mach = false;
        ConvertToSpeed();
    }
    // Unlike the pilot's button, a request from the autoflight is not held to the lowest Mach
    // number.
    if (m_lamps->selectMachRequest && !m_mach) {
        m_mach = true;
        ConvertToMach();
    }
}

// Only raises flags; UpdateKnobs clears them when the shared counter runs out. The flags come as
// references so that both altitude knobs can use the same pair.
void CFcuPanel::TakePushPull(RotaryKnobClass& knob, const CockpitMouse& mouse, bool& pulledFlag,
                             bool& pushedFlag)
{
    bool pulled = false;
    bool pushed = false;
    if (knob.PushPull(mouse, pulled, pushed)) {
        if (pulled) {
            pulledFlag = true;
            m_holdCounter = kPushPullUpdates;
        }
        if (pushed) {
            pushedFlag = true;
            m_holdCounter = kPushPullUpdates;
        }
    }
}

// Handles the knobs one after another: a target from the autoflight first, then the mouse, then
// the block. A target that stays given is therefore set again at every update, before the mouse
// acts on it.
void CFcuPanel::UpdateKnobs(const CockpitMouse& mouse)
{
    // Speed.
    if (m_lamps->speedTargetGiven) {
        const float target = m_lamps->speedTarget;
        // The size of the target tells its unit: 0.75 selects Mach and sets the knob to 750, 250
        // selects knots and sets 250. No conversion is needed, as the target brings its own unit.
        m_mach = target < 1.0f;
        m_speedKnob.SetValue(m_mach ? static_cast<int>(target * 1000.0f) : static_cast<int>(target));
    }
    m_speedKnob.HandleMouse(mouse);
    TakePushPull(m_speedKnob, mouse, m_speedPulled, m_speedPushed);
    m_speedKnob.SetStep(1);
    // The limits depend on the unit and are applied after the mouse, so the block never gets a
    // speed outside them: 420 in knots becomes 399.
    m_speedKnob.SetValue(m_mach ? ClampInt(10, m_speedKnob.GetValue(), 999)
                                : ClampInt(100, m_speedKnob.GetValue(), 399));
    m_block->selectedSpeed = static_cast<std::uint16_t>(m_speedKnob.GetValue());
    // Read by the timer in DrawWindows, which lets a turned knob show its value for a while in a
    // managed window.
    m_speedTimer.turned = m_speedKnob.GetChanged();

    // Heading.
    if (m_lamps->headingTargetGiven) {
        m_headingKnob.SetValue(static_cast<int>(m_lamps->headingTarget));
    }
    // Heading is a circle, so this knob uses the wrapping variant of the mouse handling.
    m_headingKnob.HandleMouseWrap(mouse);
    TakePushPull(m_headingKnob, mouse, m_headingPulled, m_headingPushed);
    m_block->selectedHeading = static_cast<std::uint16_t>(m_headingKnob.GetValue());
    m_headingTimer.turned = m_headingKnob.GetChanged();

    // Altitude: a target from the autoflight holds the window at this update.
    if (m_lamps->altitudeTargetGiven) {
        // The target comes in hundreds of feet: 350 sets the knob to 35000. The mouse is not
        // handled in this branch, and the selected altitude in the block stays as it was.
        m_alt1000Knob.SetValue(static_cast<int>(m_lamps->altitudeTarget * 100.0f));
    } else {
        m_block->selectedAltitude = static_cast<std::uint16_t>(UpdateAltitude(mouse) / 100);
    }

    // Vertical speed or flight-path angle.
    if (m_lamps->vsTargetGiven && !m_trkFpa) {
        // A target is taken in its own mode alone, since the knob holds either a vertical speed or
        // tenths of an angle.
        m_vsKnob.SetValue(static_cast<int>(m_lamps->vsTarget));
    }
    if (m_lamps->fpaTargetGiven && m_trkFpa) {
        m_vsKnob.SetValue(static_cast<int>(m_lamps->fpaTarget));
    }
    m_vsKnob.HandleMouse(mouse);
    TakePushPull(m_vsKnob, mouse, m_vsPulled, m_vsPushed);
    if (m_trkFpa) {
        // Step and limits are set again at each update because the mode may have changed since the
        // last one. 90 stands for 9.0 in the window.
        m_vsKnob.SetStep(1);
        m_vsKnob.SetLimits(90, -90);
        m_block->selectedVerticalSpeed = static_cast<std::int16_t>(m_vsKnob.GetValue());
        m_block->trkFpaSelected = 1;
    } else {
        m_vsKnob.SetStep(100);
        m_vsKnob.SetLimits(6000, -6000);
        m_block->selectedVerticalSpeed = static_cast<std::int16_t>(m_vsKnob.GetValue());
        m_block->trkFpaSelected = 0;
    }
    m_vsTimer.turned = m_vsKnob.GetChanged();

    // Knob states for the autoflight.
    m_block->spdKnob = KnobState(m_speedPulled, m_speedPushed);
    m_block->hdgKnob = KnobState(m_headingPulled, m_headingPushed);
    m_block->altKnob = KnobState(m_altitudePulled, m_altitudePushed);
    m_block->vsKnob = KnobState(m_vsPulled, m_vsPushed);

    // A push or pull shows for ten updates; a new one restarts the count for all knobs.
    --m_holdCounter;
    // The states above are written before the count goes down. A pull sets the count to 10 and the
    // same update lowers it to 9; the ninth update after it reaches 0 and clears the flags, so the
    // block has shown the pull ten times. Holding the count at 0 keeps it from running on below.
    if (m_holdCounter <= 0) {
        m_holdCounter = 0;
        m_speedPulled = m_speedPushed = false;
        m_headingPulled = m_headingPushed = false;
        m_altitudePulled = m_altitudePushed = false;
        m_vsPulled = m_vsPushed = false;
    }
}

// Returns the altitude in feet and keeps both knobs on it, so that a right click, which swaps the
// step size, goes on from the current altitude. The swap takes effect at the next update.
int CFcuPanel::UpdateAltitude(const CockpitMouse& mouse)
{
    const int state = mouse.state;
    // Demands a clear mouse at the previous call, so a held right button swaps once. The 1000-ft
    // knob can answer for both, as they lie in the same place.
    const bool rightClick = state == CockpitMouse::RightDown && m_alt1000Knob.IsOver(mouse) &&
                            m_previousAltitudeMouse == CockpitMouse::Clear;
    int v = 0;
    if (m_altitude100) {
        m_alt100Knob.HandleMouse(mouse);
        TakePushPull(m_alt100Knob, mouse, m_altitudePulled, m_altitudePushed);
        // The returned value keeps its hundreds while the other knob gets the rounded one: 12400
        // gives (12400 + 500) / 1000 * 1000 = 12000, and 12500 gives 13000.
        v = m_alt100Knob.GetValue();
        // Leaving 100-ft steps rounds to the nearest 1000 ft.
        m_alt1000Knob.SetValue(ClampInt(100, (v + 500) / 1000 * 1000, 50000));
        if (rightClick) {
            m_altitude100 = false;
        }
    } else {
        m_alt1000Knob.HandleMouse(mouse);
        TakePushPull(m_alt1000Knob, mouse, m_altitudePulled, m_altitudePushed);
        v = ClampInt(1000, m_alt1000Knob.GetValue(), 50000);
        m_alt100Knob.SetValue(v);
        if (rightClick) {
            m_altitude100 = true;
        }
    }
    m_previousAltitudeMouse = state;
    return v;
}

// Goes from calibrated to true airspeed and then to Mach at the altitude given in the shared
// record. It takes the speed in the block as knots, so it must run before a Mach value is written
// there.
double CFcuPanel::MachFromSelectedSpeed() const
{
    const double h = GetSharedRecord()->autoflight.fcuSpeedMachAltitude;
    const double cas = m_block->selectedSpeed * Units::kKnotLegacy;
    return m_atmosphere->MachFromTas(m_atmosphere->TasFromCas(cas, h), h);
}

void CFcuPanel::ToggleSpeedMach()
{
    if (m_mach) {
        m_mach = false;
        // Below or at the lowest Mach number the button has no effect and the panel stays in
        // knots.
        ConvertToSpeed();
    } else if (MachFromSelectedSpeed() > kLowestMachSelection) {
        m_mach = true;
        ConvertToMach();
    }
}

// Needs the block to hold the old Mach selection still. With managed speed it changes the label
// alone, because DrawWindows sets the knob to the managed speed.
void CFcuPanel::ConvertToSpeed()
{
    m_spdLabel.SetLight(true, m_lamps->lampTest != 0);
    if (m_lamps->speedManaged) {
        return;
    }
    const double h = GetSharedRecord()->autoflight.fcuSpeedMachAltitude;
    // Thousandths back to a Mach number: 750 gives 0.75. The divisor is a double; an integer
    // division would give 0.
    const double cas = m_atmosphere->CasFromMach(m_block->selectedSpeed / 1000.0, h);
    // Rounded, as the Mach conversion, so that toggling back and forth does not drift.
    m_speedKnob.SetValue(ClampInt(110, static_cast<int>(std::lround(cas * Units::kKnotsPerMpsLegacy)), 400));
}

// The counterpart of ConvertToSpeed: the block still holds knots here, and the result is rounded
// to thousandths, so Mach 0.7504 sets the knob to 750.
void CFcuPanel::ConvertToMach()
{
    m_spdLabel.SetLight(false, m_lamps->lampTest != 0);
    if (m_lamps->speedManaged) {
        return;
    }
    m_speedKnob.SetValue(static_cast<int>(std::lround(MachFromSelectedSpeed() * 1000.0)));
}

// Refreshes the six lamp buttons without a mouse and writes nothing to the block.
void CFcuPanel::UpdateLights()
{
    if (!m_lamps) {
        return;
    }
    const bool test = m_lamps->lampTest != 0;
    m_buttons[0].Update(nullptr, m_lamps->ap1Lamp != 0, test);
    m_buttons[1].Update(nullptr, m_lamps->ap2Lamp != 0, test);
    m_buttons[2].Update(nullptr, m_lamps->athrLamp != 0, test);
    m_buttons[4].Update(nullptr, m_lamps->apprLamp != 0, test);
    m_buttons[3].Update(nullptr, m_lamps->locLamp != 0, test);
    m_buttons[5].Update(nullptr, m_lamps->altLamp != 0, test);
}
