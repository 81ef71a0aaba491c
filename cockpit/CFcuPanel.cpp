// The FCU panel: construction, set-up, drawing and the knob selections set
// from outside. The per-update logic is in CFcuPanelUpdate.cpp.
#include "cockpit/CFcuPanel.h"
#include "cockpit/CockpitMouse.h"
#include "core/CAtmosphere.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-012 FcuPanel.cpp $Revision: 1.9 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-012 FcuPanel.h $Revision: 1.4 $";

// A button's artwork name and its place on the panel; the index of a row in the table is also the
// button's id and its index in m_buttons.
struct ButtonPlace
{
    const char* name;
    int x;
    int y;
};

// AP1, AP2, A/THR, LOC, APPR, ALT, SPD/MACH, HDG-V/S / TRK-FPA, third small button.
constexpr ButtonPlace kA330Buttons[CFcuPanel::kButtonCount] = {
    {"Buttons\\AutoP1", 240, 110},  {"Buttons\\AutoP2", 290, 110},   {"Buttons\\AutoT", 265, 155},
    {"Buttons\\FcuLoc", 165, 165},  {"Buttons\\FcuApp", 465, 165},   {"Buttons\\FcuAlt", 355, 165},
    {"Buttons\\FcuButton", 27, 70}, {"Buttons\\FcuButton", 265, 70}, {"Buttons\\FcuButton", 425, 70},
};
// Replaces the name of button 5 on the A320; the button keeps its place at 355, 165 and its index,
// so Update treats both types alike.
constexpr const char* kA320AltButton = "Buttons\\FcuExped";

// One height serves all five knobs. The two altitude knobs also share x 345, so they lie on top of
// each other and just one of them may be drawn and handled at a time.
constexpr int kKnobY = 100;
constexpr int kWindowY = 29;
} // namespace

// Both edge detectors start from a remembered false, so a mode button that is not pressed gives no
// edge at the first update.
CFcuPanel::CFcuPanel() : BasePanel(kSourceRevision, kHeaderRevision)
{
    m_spdMachButton.SetBool(false);
    m_spdMachButton.Remember();
    m_trkFpaButton.SetBool(false);
    m_trkFpaButton.Remember();
}

CFcuPanel::~CFcuPanel() = default;

// Points m_block and m_lamps into the shared record at the area of the aircraft type; the panel
// does not own them. With no record or another type it returns false and leaves the pointers as
// they were, and Update and DrawWindows do nothing while they are null.
bool CFcuPanel::ConnectSimRecord()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (!record) {
        return false;
    }
    if (IsA330Type(m_aircraftType)) {
        m_block = &record->panels.fcuInput;
        m_lamps = &record->panels.fcuLamps;
        m_a320 = false;
        return true;
    }
    if (IsA320Type(m_aircraftType)) {
        m_block = &record->a320Cockpit.fcuInput;
        m_lamps = &record->a320Cockpit.fcuLamps;
        m_a320 = true;
        return true;
    }
    return false;
}

// Takes over the error text of the failed control and returns false, so that a caller can write
// "Initialise(...) || Fail(control)" and pass the result on.
bool CFcuPanel::Fail(const KW_ErrorReport& control)
{
    CopyErrorText(control.GetMessage().c_str());
    return false;
}

// Needs m_a320, so ConnectSimRecord has to run first. It stops at the first button that fails,
// with that button's text as the panel's error.
bool CFcuPanel::InitialiseButtons(const char* folder)
{
    for (int i = 0; i < kButtonCount; ++i) {
        const char* name = (i == 5 && m_a320) ? kA320AltButton : kA330Buttons[i].name;
        ButtonDesc desc = DescribeControl(folder, name, i, kA330Buttons[i].x, kA330Buttons[i].y);
        // Momentary buttons are on while held, so the SPD/MACH and TRK-FPA modes cannot be read
        // from them; Update keeps the modes in members and flips them on a press.
        desc.momentary = 1;
        desc.onOffKind = 1;
        if (!m_buttons[i].Initialise(desc)) {
            return Fail(m_buttons[i]);
        }
    }
    return true;
}

// Fail runs after a failed set-up and then makes the result false. Note the order of the limits:
// maximum before minimum, as in SetLimits.
bool CFcuPanel::InitialiseKnob(RotaryKnobClass& knob, const char* folder, const char* pulled,
                               const char* pushed, const char* normal, int x, int step, int maximum,
                               int minimum)
{
    return knob.Initialise(
               DescribeRotary(folder, pulled, pushed, normal, x, kKnobY, step, maximum, minimum)) ||
           Fail(knob);
}

bool CFcuPanel::InitialiseWindow(CPanelDisplay& window, const char* folder, int cells, int x, int y)
{
    return window.Initialise(DescribeWindow(folder, cells, x, y)) || Fail(window);
}

bool CFcuPanel::InitialiseLight(LightClass& light, const char* folder, const char* name, int id, int x, int y)
{
    return light.Initialise(DescribeControl(folder, name, id, x, y)) || Fail(light);
}

// Sets up the controls in a fixed order and returns false at the first failure, leaving those
// already set up as they are. Calls for Update and Draw belong after a successful return.
bool CFcuPanel::Initialise(const char* folder, int originX, int originY)
{
    SetErrorText("Initialising FCU panel items");
    m_originX = originX;
    m_originY = originY;
    // Tested apart from ConnectSimRecord, which returns false both for a missing record and for an
    // unknown type; this way each case gets its own message.
    if (!GetSharedRecord()) {
        SetErrorText("CFcuPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    // Comes before the controls because the name of button 5 depends on the aircraft type found
    // here.
    if (!ConnectSimRecord()) {
        SetErrorText("CFcuPanel::Initialise --> Incorrect aircraft fit");
        return false;
    }
    // Kept when Initialise runs again. The speed and Mach conversions use it without a null test,
    // so it has to exist before the first mode switch.
    if (!m_atmosphere) {
        m_atmosphere = std::make_unique<CAtmosphere>();
    }

    if (!InitialiseButtons(folder)) {
        return false;
    }
    // One knob serves both units: knots as they are and Mach in thousandths, so Mach 0.75 is 750.
    // UpdateKnobs clamps the value to the range of the current unit.
    if (!InitialiseKnob(m_speedKnob, folder, "SpdKnobPull.bmp", "SpdKnobPush.bmp", "SpdKnob.bmp", 55, 1, 1100,
                        100)) {
        return false;
    }
    m_speedKnob.SetFast();
    if (!InitialiseKnob(m_headingKnob, folder, "HdgKnobPull.bmp", "HdgKnobPush.bmp", "HdgKnob.bmp", 145, 1,
                        359, 0)) {
        return false;
    }
    m_headingKnob.SetFast();
    if (!InitialiseKnob(m_alt1000Knob, folder, "AltKnobPull.bmp", "AltKnobPush.bmp", "AltKnob.bmp", 345, 1000,
                        50000, 1000)) {
        return false;
    }
    m_alt1000Knob.SetLimits(50000, 1000);
    // Lies exactly over the 1000-ft knob; m_altitude100 decides which of the two takes the mouse
    // and is drawn.
    if (!InitialiseKnob(m_alt100Knob, folder, "AltKnobPull.bmp", "AltPush100.bmp", "AltKnob100.bmp", 345, 100,
                        50000, 100)) {
        return false;
    }
    m_alt100Knob.SetLimits(50000, 100);
    // Step 50 until the first update sets the step of the mode.
    if (!InitialiseKnob(m_vsKnob, folder, "VsKnobPull.bmp", "VsKnobPush.bmp", "VsKnob.bmp", 465, 50, 6000,
                        -6000)) {
        return false;
    }
    // The cell counts match the formats in DrawWindows: three digits for speed and heading, five
    // characters for altitude and vertical speed.
    if (!InitialiseWindow(m_speedWindow, folder, 3, 56, kWindowY) ||
        !InitialiseLight(m_spdLabel, folder, "Lights\\FcuSpd", 0, 56, 14)) {
        return false;
    }
    if (!InitialiseWindow(m_headingWindow, folder, 3, 150, kWindowY) ||
        !InitialiseLight(m_hdgTrkLabel, folder, "Lights\\HdgTrk", 1, 150, 14) ||
        !InitialiseLight(m_latLabel, folder, "Lights\\FcuLat", 8, 210, 14)) {
        return false;
    }
    m_latLabel.SetLight(true, false);
    if (!InitialiseWindow(m_altitudeWindow, folder, 5, 340, kWindowY) ||
        !InitialiseLight(m_altLabel, folder, "Lights\\FcuAlt", 5, 340, 14)) {
        return false;
    }
    m_altLabel.SetLight(false, false);
    if (!InitialiseWindow(m_vsWindow, folder, 5, 440, kWindowY) ||
        !InitialiseLight(m_vsLabel, folder, "Lights\\VsFpa", 4, 490, 14)) {
        return false;
    }
    // The same artwork as the labels above the windows, placed a second time as mode legends.
    // Update drives both copies from m_trkFpa, so they change together.
    if (!InitialiseLight(m_legendTrk, folder, "Lights\\HdgTrk", 6, 245, 30) ||
        !InitialiseLight(m_legendVs, folder, "Lights\\VsFpa", 7, 275, 27)) {
        return false;
    }
    if (!InitialiseLight(m_speedDot, folder, "Lights\\FcuDot", 2, 106, 29) ||
        !InitialiseLight(m_headingDot, folder, "Lights\\FcuDot", 3, 212, 33) ||
        !InitialiseLight(m_altitudeDot, folder, "Lights\\FcuDot", 8, 425, 29)) {
        return false;
    }

    // A missing blank face is no failure: the lights are drawn instead.
    {
        // The result is kept for Draw instead of being returned, because Draw must know whether
        // the face can cover the panel.
        m_blankLoaded = m_blankFace.Initialise(DescribeControl(folder, "Blanks\\Fcu", 6, 40, 16));
        m_blankFace.SetLight(true, false);
    }

    // A valid speed in knots for a draw that comes before the first Update, which then writes the
    // knob's value here.
    m_block->selectedSpeed = 100;
    return true;
}

// Sets knobs and mode flags but not the block, which gets the values at the next Update. No unit
// conversion runs, so the speed must already suit the mach flag: 250 for knots, 750 for Mach 0.75.
void CFcuPanel::SetSelections(const FcuSelections& sel)
{
    m_speedKnob.SetValue(sel.speed);
    m_headingKnob.SetValue(sel.heading);
    m_vsKnob.SetValue(sel.verticalSpeed);
    m_alt1000Knob.SetValue(m_altitude100 ? ClampInt(100, sel.altitude, 49900)
                                         : ClampInt(1000, sel.altitude, 49000));
    m_alt100Knob.SetValue(sel.altitude100Ft);
    m_trkFpa = sel.trkFpa != 0;
    m_mach = sel.mach != 0;
    m_altitude100 = sel.step100Ft != 0;
}

// Not a pure drawing call: through DrawWindows it also advances the window timers, may set the
// speed knob and writes the window texts into the block.
void CFcuPanel::Draw(gdi::DeviceContext* dc)
{
    for (CButtonClass& button : m_buttons) {
        button.Draw(dc);
    }
    m_speedKnob.Draw(dc);
    m_headingKnob.Draw(dc);
    m_vsKnob.Draw(dc);
    (m_altitude100 ? m_alt100Knob : m_alt1000Knob).Draw(dc);

    // Drawn before the blank face, which goes over the windows.
    DrawWindows(dc);

    // The face replaces the lights, hence the return. Without a loaded face the lights are drawn
    // even while the panel is blanked.
    if (m_lamps && m_lamps->fcuBlank && m_blankLoaded) {
        m_blankFace.Draw(dc);
        return;
    }
    LightClass* const lights[] = {&m_spdLabel,  &m_hdgTrkLabel, &m_vsLabel,  &m_altLabel,   &m_latLabel,
                                  &m_legendTrk, &m_legendVs,    &m_speedDot, &m_headingDot, &m_altitudeDot};
    for (LightClass* light : lights) {
        light->Draw(dc);
    }
}

// Builds the four texts in m_texts, shows them and copies them to the block. Lamp test and
// blanking return early: the timers stand still and the block keeps the texts of the last normal
// draw.
void CFcuPanel::DrawWindows(gdi::DeviceContext* dc)
{
    if (!m_block || !m_lamps) {
        return;
    }
    // Tested before the blanking, so a lamp test shows on a blanked panel too. One string longer
    // than the widest window serves all four.
    if (m_lamps->lampTest) {
        for (CPanelDisplay* window : {&m_speedWindow, &m_headingWindow, &m_altitudeWindow, &m_vsWindow}) {
            window->SetDisplay("888888", dc);
        }
        return;
    }
    // A cell keeps its last glyph in the picture until another is drawn, so blanking has to draw
    // spaces.
    if (m_lamps->fcuBlank) {
        for (CPanelDisplay* window : {&m_speedWindow, &m_headingWindow, &m_altitudeWindow, &m_vsWindow}) {
            window->SetDisplay("      ", dc);
        }
        return;
    }
    const int now = Now();
    char text[16];

    // Altitude.
    BoundedFormat(text, sizeof text, "%05d", m_block->selectedAltitude * 100);
    // The block holds hundreds of feet: 350 becomes "35000". An entry of m_texts has room for five
    // characters and the terminator.
    BoundedCopy(m_texts[kAltitudeWindow], text, sizeof m_texts[0]);

    // Speed: the selected value while the timer runs, dashes while managed.
    const bool speedManaged = m_lamps->speedManaged != 0;
    // Update must come before Runs, so that a turn noted by the last UpdateKnobs already shows the
    // selected value in this draw.
    m_speedTimer.Update(speedManaged, now);
    if (!m_speedTimer.Runs(now) && speedManaged) {
        BoundedCopy(text, "---", sizeof text);
        // While the window is dashed the knob follows the managed speed, so a later turn starts
        // from that speed and not from an old selection.
        m_speedKnob.SetValue(m_lamps->managedSpeed);
    } else {
        BoundedFormat(text, sizeof text, "%03d", static_cast<int>(m_block->selectedSpeed));
    }
    BoundedCopy(m_texts[kSpeedWindow], text, sizeof m_texts[0]);

    // Heading.
    const bool headingManaged = m_lamps->headingManaged != 0;
    m_headingTimer.Update(headingManaged, now);
    if (!m_headingTimer.Runs(now) && headingManaged) {
        BoundedCopy(text, "---", sizeof text);
    } else {
        BoundedFormat(text, sizeof text, "%03d", static_cast<int>(m_block->selectedHeading));
    }
    BoundedCopy(m_texts[kHeadingWindow], text, sizeof m_texts[0]);

    // Vertical speed or flight-path angle.
    const bool vsManaged = m_lamps->altitudeManaged != 0;
    // The vertical speed window has no managed flag of its own; it uses the altitude flag, which
    // also lights the altitude dot.
    m_vsTimer.Update(vsManaged, now);
    if (vsManaged && !m_vsTimer.Runs(now)) {
        BoundedCopy(text, "-----", sizeof text);
    } else {
        const int value = m_block->selectedVerticalSpeed;
        char digits[16];
        // Five places keep the digits at fixed indexes for both signs, as a minus takes the first
        // place: 1500 gives "01500" and -1500 gives "-1500", with '1' and '5' at indexes 1 and 2
        // in both.
        BoundedFormat(digits, sizeof digits, "%05d", value);
        // The angle is held in tenths: 25 is formatted as "00025", and indexes 3 and 4 give "+2.5
        // "; -25 gives "-2.5 ".
        if (m_trkFpa) {
            text[0] = value >= 0 ? '+' : '-';
            text[1] = digits[3];
            text[2] = '.';
            text[3] = digits[4];
            text[4] = ' ';
        } else {
            text[0] = value >= 10 ? '+' : '-';
            text[1] = digits[1];
            text[2] = digits[2];
            // The last two digits are not shown; two 'o' characters take their places, so 1500
            // reads "+15oo" and -800 reads "-08oo".
            text[3] = 'o';
            text[4] = 'o';
        }
        text[5] = '\0';
    }
    BoundedCopy(m_texts[kVsWindow], text, sizeof m_texts[0]);

    m_altitudeWindow.SetDisplay(m_texts[kAltitudeWindow], dc);
    m_speedWindow.SetDisplay(m_texts[kSpeedWindow], dc);
    m_headingWindow.SetDisplay(m_texts[kHeadingWindow], dc);
    m_vsWindow.SetDisplay(m_texts[kVsWindow], dc);

    // Readers of the block get the same texts as the windows, dashes included.
    BoundedCopy(m_block->altitudeText, m_texts[kAltitudeWindow], sizeof m_block->altitudeText);
    BoundedCopy(m_block->speedText, m_texts[kSpeedWindow], sizeof m_block->speedText);
    BoundedCopy(m_block->headingText, m_texts[kHeadingWindow], sizeof m_block->headingText);
    BoundedCopy(m_block->verticalSpeedText, m_texts[kVsWindow], sizeof m_block->verticalSpeedText);
}

// The simulated time cut to an int, or 0 without a record. The timers' durations count in the same
// unit.
int CFcuPanel::Now() const
{
    const GenericSimSharedMemory* record = GetSharedRecord();
    return record ? static_cast<int>(record->simulatedTime.utc) : 0;
}

// A turn while managed sets the expiry: with duration 10, a turn at 100 shows the selected value
// up to 109 and the dashes return at 110. On entering managed mode the expiry goes into the past,
// so the window dashes at once. wasManaged is stored last because both tests need the value of the
// previous call.
void CFcuPanel::WindowTimer::Update(bool managed, int now)
{
    if (managed) {
        if (turned && wasManaged) {
            expiry = now + duration;
        } else if (!wasManaged) {
            expiry = now - 1;
        }
    }
    wasManaged = managed;
}
