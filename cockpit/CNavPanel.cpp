// The EFIS control panel.
#include "cockpit/CNavPanel.h"
#include "cockpit/CockpitMouse.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-013 NavPanel.cpp $Revision: 1.8 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-013 NavPanel.h $Revision: 1.3 $";

// The id is the index into m_buttons, kButtonLamps and the option buttons of the block, so the
// three must keep the same order.
struct ButtonPlace
{
    int id;
    const char* name;
    int x[2]; // side 0, side 1
    int y;
};

// CSTR, WPT, VOR.D, NDB, ARPT, FD, LS; the first officer's panel is the mirror image.
constexpr ButtonPlace kButtons[CNavPanel::kButtonCount] = {
    {0, "Buttons\\Cstr", {96, 194}, 28},  {1, "Buttons\\Wpt", {142, 148}, 28},
    {2, "Buttons\\VorD", {188, 102}, 28}, {3, "Buttons\\Ndb", {234, 56}, 28},
    {4, "Buttons\\Aprt", {280, 10}, 28},  {5, "Buttons\\Fd", {10, 283}, 145},
    {6, "Buttons\\Ls", {57, 235}, 145},
};

// The lamp of each button id in the lamp block.
constexpr std::uint8_t EfisLampBlock::*kButtonLamps[CNavPanel::kButtonCount] = {
    &EfisLampBlock::cstrLamp, &EfisLampBlock::wptLamp, &EfisLampBlock::vorDLamp, &EfisLampBlock::ndbLamp,
    &EfisLampBlock::arptLamp, &EfisLampBlock::fdLamp,  &EfisLampBlock::lsLamp,
};

// Knob positions to enable, listed across the wrap from 7 to 0. The callers pass the lengths as
// plain numbers, so a changed list needs its count changed too.
constexpr int kRangePositions[] = {6, 7, 0, 1, 2, 3};
constexpr int kModePositionsA330[] = {6, 7, 0, 1, 2, 3};
constexpr int kModePositionsA320[] = {6, 7, 0, 1, 2};

// Settings 745 .. 1100 hPa and the same pressures in hundredths of an inch.
constexpr int kMinimumHpa = 745;
constexpr int kMaximumHpa = 1100;
constexpr int kMinimumInHg = 2200;
constexpr int kMaximumInHg = 3500;
} // namespace

// Takes hundredths of an inch and rounds to whole hPa: 2992 gives 1013. One hPa spans about three
// hundredths, so a conversion there and back can move a setting.
int CNavPanel::InHgToHpa(int inHgX100)
{
    return static_cast<int>(std::lround(inHgX100 / 100.0 * Units::kHpaPerInHgLegacy));
}

int CNavPanel::HpaToInHg(int hpa)
{
    return static_cast<int>(std::lround(hpa * Units::kInHgPerHpaLegacy * 100.0));
}

// Starts on the standard setting. This touches members alone, so it needs no shared record.
CNavPanel::CNavPanel() : BasePanel(kSourceRevision, kHeaderRevision)
{
    SetStandardBaro();
}

CNavPanel::~CNavPanel() = default;

// Needs m_side to be 0 or 1, since both it and 1 - m_side index the arrays of the record. The
// pointers stay owned by the record; m_otherBlock serves CopyToOtherSide.
bool CNavPanel::ConnectSimRecord()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (!record) {
        return false;
    }
    const int other = 1 - m_side;
    if (IsA330Type(m_aircraftType)) {
        m_block = &record->panels.efisControls[m_side];
        m_otherBlock = &record->panels.efisControls[other];
        m_lamps = &record->mcduFms.efisLamps[m_side];
        m_a320 = false;
        return true;
    }
    if (IsA320Type(m_aircraftType)) {
        m_block = &record->a320Cockpit.efisControls[m_side];
        m_otherBlock = &record->a320Cockpit.efisControls[other];
        m_lamps = &record->a320Cockpit.efisLamps[m_side];
        m_a320 = true;
        return true;
    }
    return false;
}

// Sets the panel's own message and returns false, so that a failing step can return it directly.
bool CNavPanel::Fail(const char* text)
{
    SetErrorText(text);
    return false;
}

// Buttons are stored by id, and m_side picks the x of the captain's or the mirrored layout.
bool CNavPanel::InitialiseButtons(const char* folder)
{
    for (const ButtonPlace& place : kButtons) {
        ButtonDesc desc = DescribeControl(folder, place.name, place.id, place.x[m_side], place.y);
        desc.onOffKind = 1;
        // FD and LS latch; the others are in while held.
        desc.momentary = place.id == EfisControlBlock::kFd || place.id == EfisControlBlock::kLs ? 0 : 1;
        if (!m_buttons[place.id].Initialise(desc)) {
            return false;
        }
    }
    return true;
}

// Enables the listed positions and leaves the others at the default of the description.
bool CNavPanel::InitialiseKnob(KnobClass& knob, const char* folder, const char* name, int x,
                               const int* positions, int count)
{
    KnobDesc desc;
    for (int i = 0; i < count; ++i) {
        desc.enabled[positions[i]] = 1;
    }
    desc.folder = folder;
    desc.name = name;
    desc.x = x;
    // 70 on a small panel and 90 when the scale is above 0.9, so m_scale must be set before.
    desc.y = 70 + (m_scale > 0.9 ? 20 : 0);
    desc.originX = m_originX;
    desc.originY = m_originY;
    desc.scale = m_scale;
    return knob.Initialise(desc);
}

// Both switches share their three images and their height; the x alone tells them apart.
bool CNavPanel::InitialiseSwitch(SwitchClass& control, const char* folder, int x)
{
    SwitchDescription desc;
    desc.folder = folder;
    desc.kind = 3;
    BoundedCopy(desc.images[0], "SwitchAdf.bmp", SwitchDescription::kNameSize);
    BoundedCopy(desc.images[1], "SwitchNoVorAdf.bmp", SwitchDescription::kNameSize);
    BoundedCopy(desc.images[2], "SwitchVOR.bmp", SwitchDescription::kNameSize);
    desc.left = m_originX;
    desc.top = m_originY;
    desc.x = x;
    desc.y = 150;
    desc.scale = m_scale;
    return control.Initialise(desc);
}

// The hPa and inHg knobs get the same place; m_inHg decides which one is drawn and takes the
// mouse.
bool CNavPanel::InitialiseBaroKnob(RotaryKnobClass& knob, const char* folder, const char* pushed, int maximum,
                                   int minimum)
{
    // The normal image is the pushed one.
    return knob.Initialise(DescribeRotary(folder, "BaroKnobPull.bmp", pushed, pushed, m_side == 0 ? 16 : 250,
                                          85, 1, maximum, minimum));
}

// Side, scale and origin are stored first because the steps after them read them. The first
// failing step ends the set-up with its message.
bool CNavPanel::Initialise(const char* folder, int originX, int originY, int side, double scale)
{
    SetErrorText("Initialising Nav Panel Items");
    // Values other than 1 count as side 0, which keeps the array indexes in range.
    m_side = side == 1 ? 1 : 0;
    m_scale = scale;
    m_originX = originX;
    m_originY = originY;
    if (!GetSharedRecord()) {
        return Fail("CNavPanel::Initialise --> SharedMemory ptr not set");
    }
    if (!ConnectSimRecord()) {
        return Fail("CNavPanel::Initialise --> Incorrect aircraft fit");
    }
    if (!InitialiseButtons(folder)) {
        return Fail("CNavPanel::Initialise --> Could not set up panel buttons");
    }
    if (!InitialiseKnob(m_rangeKnob, folder, "Knobs\\RangeKnob", m_side == 0 ? 243 : 15, kRangePositions,
                        6)) {
        return Fail("CNavPanel::Initialise --> Could not set up panel range knob");
    }
    // The A320 knob has its own artwork and one position fewer. The choice rests on m_a320, which
    // ConnectSimRecord has just set.
    const bool modeKnob = m_a320 ? InitialiseKnob(m_modeKnob, folder, "Knobs\\A320NavDisplayKnob",
                                                  m_side == 0 ? 133 : 130, kModePositionsA320, 5)
                                 : InitialiseKnob(m_modeKnob, folder, "Knobs\\NavDisplayKnob",
                                                  m_side == 0 ? 133 : 130, kModePositionsA330, 6);
    if (!modeKnob) {
        return Fail("CNavPanel::Initialise --> Could not set up mode knob");
    }
    if (!InitialiseSwitch(m_switch1, folder, m_side == 0 ? 130 : 15) ||
        !InitialiseSwitch(m_switch2, folder, m_side == 0 ? 250 : 130)) {
        return Fail("CNavPanel::Initialise --> Could not set up switches");
    }
    const PanelDisplayDesc window = m_scale > 0.9 ? DescribeWindow(folder, 4, m_side == 0 ? 16 : 250, 40)
                                                  : DescribeWindow(folder, 4, m_side == 0 ? 6 : 260, 30);
    if (!m_baroWindow.Initialise(window)) {
        return Fail("CNavPanel::Initialise --> Could not set up Baro display");
    }
    if (!InitialiseBaroKnob(m_hpaKnob, folder, "BaroKnob.bmp", kMaximumHpa, kMinimumHpa) ||
        !InitialiseBaroKnob(m_inHgKnob, folder, "BaroKnobHg.bmp", kMaximumInHg, kMinimumInHg)) {
        return Fail("CNavPanel::Initialise --> Could not set up Baro knob");
    }
    if (!m_baroLight.Initialise(DescribeControl(folder, "Lights\\Baro", 43, m_side == 0 ? 10 : 250, 30))) {
        return Fail("CNavPanel::Initialise --> Could not set up Baro Text");
    }
    return true;
}

// Also goes back to hPa, whichever unit was in use. The value -1 matches no hPa setting, which
// forces the pairing in BaroLogic to run.
void CNavPanel::SetStandardBaro()
{
    m_hpa = kStandardHpa;
    m_inHg = false;
    m_hpaKnob.SetValue(kStandardHpa);
    m_pairedHpa = -1; // the inHg knob follows the standard setting at the next update
    m_standard = true;
}

// Copies the whole block, baro setting and text included. The other panel's next Update writes its
// range and mode knobs over the copy unless its UpdateLights has first taken their positions from
// the block.
void CNavPanel::CopyToOtherSide()
{
    if (m_block && m_otherBlock) {
        std::memcpy(static_cast<void*>(m_otherBlock), m_block, sizeof(EfisControlBlock));
    }
}

// Carries the controls to the block, the opposite direction to the knobs and switches in
// UpdateLights.
void CNavPanel::Update(const CockpitMouse& mouse)
{
    if (!m_block || !m_lamps) {
        return;
    }
    // Applied before the mouse is read, so a turn of the baro knob in the same update still
    // counts. Clearing the flag makes the reset act once.
    if (m_resetPending) {
        SetStandardBaro();
        m_resetPending = false;
    }
    const bool test = m_lamps->lampTest != 0;
    for (int id = 0; id < kButtonCount; ++id) {
        m_buttons[id].Update(&mouse, m_lamps->*kButtonLamps[id] != 0, test);
        m_block->optionButtons[id] = m_buttons[id].IsOn();
    }

    m_rangeKnob.HandleMouse(mouse);
    m_block->rangeKnob = m_rangeKnob.GetPosition();
    m_modeKnob.HandleMouse(mouse);
    m_block->modeKnob = m_modeKnob.GetPosition();

    // Starts from the values in the block, so an entry that GetState does not write keeps its old
    // value. The array serves the second switch too and is filled again for it.
    std::uint8_t state[2] = {m_block->switch1Adf, m_block->switch1Vor};
    m_switch1.HandleMouse(mouse);
    m_switch1.GetState(state);
    m_block->switch1Adf = state[0];
    m_block->switch1Vor = state[1];
    state[0] = m_block->switch2Adf;
    state[1] = m_block->switch2Vor;
    m_switch2.HandleMouse(mouse);
    m_switch2.GetState(state);
    m_block->switch2Adf = state[0];
    m_block->switch2Vor = state[1];

    m_hpa = BaroLogic(mouse);

    if (m_standard) {
        // Standard ends when the pressure leaves the standard value. This update still writes the
        // standard setting; the next one writes the new pressure.
        if (m_hpa != kStandardHpa) {
            m_standard = false;
        }
        m_block->baroSetting = kStandardSetting;
    } else {
        // The number carries no unit, but the knob ranges do not overlap: 745 to 1100 is hPa, 2200
        // to 3500 is hundredths of an inch.
        m_block->baroSetting = static_cast<float>(m_inHg ? m_inHgValue : m_hpa);
    }

    m_baroLight.SetLight(m_lamps->baroBlank == 0, test);
}

// Returns the setting in hPa in both units, so that Update can compare it with the standard; the
// inHg value is left in m_inHgValue. The knob not in use is kept on the same pressure.
int CNavPanel::BaroLogic(const CockpitMouse& mouse)
{
    const int state = mouse.state;
    // True at the first call with the button down, so holding it changes the unit once.
    const bool rightClickStart =
        state == CockpitMouse::RightDown && m_previousBaroMouse == CockpitMouse::Clear;
    int result = 0;
    bool pulled = false;
    bool pushed = false;
    if (m_inHg) {
        m_inHgKnob.HandleMouse(mouse);
        if (m_inHgKnob.PushPull(mouse, pulled, pushed) && pulled) {
            // Standard at once: the inHg value is not converted back over it.
            SetStandardBaro();
            // This early return skips the common end of the method, so the mouse state has to be
            // stored here as well.
            m_previousBaroMouse = state;
            return kStandardHpa;
        }
        // The other unit follows only a turn: switching units alone changes no setting.
        const int v = m_inHgKnob.GetValue();
        if (v != m_pairedInHg) {
            m_hpaKnob.SetValue(InHgToHpa(v));
            m_pairedInHg = v;
            // Read back from the knob, so the pair holds what the knob kept. This matters at the
            // ends: 3500 converts to about 1185 hPa, above that knob's maximum.
            m_pairedHpa = m_hpaKnob.GetValue();
        }
        const int h = m_hpaKnob.GetValue();
        if (rightClickStart && m_inHgKnob.IsOver(mouse)) {
            m_inHg = false;
        }
        m_inHgValue = v;
        result = h;
    } else {
        m_hpaKnob.HandleMouse(mouse);
        if (m_hpaKnob.PushPull(mouse, pulled, pushed) && pulled) {
            // No early return is needed here: the hPa knob now holds the standard value and the
            // cleared pair makes the lines below set the inHg knob from it.
            SetStandardBaro();
        }
        const int v = m_hpaKnob.GetValue();
        // Converting on a change alone stops rounding from shifting a setting while nobody turns
        // the knob.
        if (v != m_pairedHpa) {
            m_inHgKnob.SetValue(HpaToInHg(v));
            m_pairedHpa = v;
            m_pairedInHg = m_inHgKnob.GetValue();
        }
        if (rightClickStart && m_hpaKnob.IsOver(mouse)) {
            m_inHg = true;
        }
        result = v;
    }
    m_previousBaroMouse = state;
    return result;
}

// The controls are drawn even without a record; the window needs the block and the lamps.
void CNavPanel::Draw(gdi::DeviceContext* dc)
{
    for (CButtonClass& button : m_buttons) {
        button.Draw(dc);
    }
    m_rangeKnob.Draw(dc);
    m_modeKnob.Draw(dc);
    m_switch1.Draw(dc);
    m_switch2.Draw(dc);
    (m_inHg ? m_inHgKnob : m_hpaKnob).Draw(dc);

    if (!m_block || !m_lamps) {
        return;
    }
    // Blanking comes before the lamp test here, so a blanked window stays empty during a test. The
    // text in the block is not touched.
    if (m_lamps->baroBlank) {
        m_baroWindow.SetDisplay("    ", dc);
        m_baroLight.Draw(dc);
        return;
    }
    char text[16];
    if (m_lamps->lampTest) {
        BoundedCopy(text, "88888", sizeof text);
    } else if (m_standard) {
        BoundedCopy(text, " Std", sizeof text);
    } else if (m_hpa > 1) {
        // Padded to the four cells: 998 hPa reads "0998", and 2992 hundredths read "2992" without
        // a point.
        BoundedFormat(text, sizeof text, "%04d", m_inHg ? m_inHgValue : m_hpa);
    } else {
        BoundedCopy(text, "    ", sizeof text);
    }
    // Cuts the text to the four cells of the window; the five eights of the lamp test need it.
    text[4] = '\0';
    m_baroWindow.SetDisplay(text, dc);
    m_baroLight.Draw(dc);
    BoundedCopy(m_block->baroText, text, sizeof m_block->baroText);
}

// Sets the knobs and switches from the block, so the panel follows values written by another
// party, such as CopyToOtherSide. The buttons get their lamps alone, without a mouse.
void CNavPanel::UpdateLights()
{
    if (!m_block || !m_lamps) {
        return;
    }
    const bool test = m_lamps->lampTest != 0;
    for (int id = 0; id < kButtonCount; ++id) {
        m_buttons[id].Update(nullptr, m_lamps->*kButtonLamps[id] != 0, test);
    }
    m_rangeKnob.SetPosition(m_block->rangeKnob);
    m_modeKnob.SetPosition(m_block->modeKnob);
    const std::uint8_t switch1[2] = {m_block->switch1Adf, m_block->switch1Vor};
    const std::uint8_t switch2[2] = {m_block->switch2Adf, m_block->switch2Vor};
    m_switch1.SetFromState(switch1);
    m_switch2.SetFromState(switch2);
}

// Moves both switches; the block gets their new states at the next Update. The baro setting is not
// changed here.
void CNavPanel::Reset()
{
    m_switch1.SetPosition(2);
    m_switch2.SetPosition(2);
}
