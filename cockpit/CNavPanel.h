#pragma once
// The drawn EFIS control panel of one side: seven option push-buttons, the ND
// range and mode selectors, two ADF/VOR selector switches, the baro knob with
// its four-character window, and the baro light. At every update it writes its
// state into its side's EFIS block of the shared record and takes the lamps of
// its buttons and baro light from its side's EFIS lamp block. It owns the baro
// setting: hPa or inHg, switched by a right click on the knob, set to standard
// by pulling the knob (wheel toward the user). The first officer's panel is the
// mirror image of the captain's.
#include "cockpit/BasePanel.h"
#include "cockpit/CButtonClass.h"
#include "cockpit/CPanelDisplay.h"
#include "cockpit/KnobClass.h"
#include "cockpit/LightClass.h"
#include "cockpit/RotaryKnobClass.h"
#include "cockpit/SwitchClass.h"
#include "core/Units.h"

struct CockpitMouse;
struct EfisControlBlock;
struct EfisLampBlock;
namespace gdi {
class DeviceContext;
}

class CNavPanel : public BasePanel
{
public:
    static constexpr int kButtonCount = 7;
    static constexpr int kStandardHpa = 1013;
    static constexpr float kStandardSetting = static_cast<float>(Units::kIsaSeaLevelPressureHpa);

    CNavPanel();
    ~CNavPanel() override;

    bool Initialise(const char* folder, int originX, int originY, int side, double scale);
    void Update(const CockpitMouse& mouse);
    void Draw(gdi::DeviceContext* dc);
    void SetStandardBaro();
    void CopyToOtherSide();

    void UpdateLights() override;
    void Reset() override;
    bool ConnectSimRecord() override;

    int GetSide() const { return m_side; }
    bool IsA320() const { return m_a320; }
    bool IsStandard() const { return m_standard; }
    bool IsInHg() const { return m_inHg; }
    int GetHpa() const { return m_hpa; }
    int GetInHg() const { return m_inHgValue; }
    EfisControlBlock* GetBlock() const { return m_block; }
    const CButtonClass& GetButton(int id) const { return m_buttons[id]; }
    const KnobClass& GetRangeKnob() const { return m_rangeKnob; }
    const KnobClass& GetModeKnob() const { return m_modeKnob; }
    const SwitchClass& GetSwitch(int i) const { return i == 0 ? m_switch1 : m_switch2; }
    const RotaryKnobClass& GetBaroKnob(bool inHg) const { return inHg ? m_inHgKnob : m_hpaKnob; }
    const LightClass& GetBaroLight() const { return m_baroLight; }

private:
    bool InitialiseButtons(const char* folder);
    bool InitialiseKnob(KnobClass& knob, const char* folder, const char* name, int x, const int* positions,
                        int count);
    bool InitialiseSwitch(SwitchClass& control, const char* folder, int x);
    bool InitialiseBaroKnob(RotaryKnobClass& knob, const char* folder, const char* pushed, int maximum,
                            int minimum);
    bool Fail(const char* text);
    int BaroLogic(const CockpitMouse& mouse);
    // Conversions rounded to the nearest unit, so that a round trip keeps the setting.
    static int InHgToHpa(int inHgX100);
    static int HpaToInHg(int hpa);

    CButtonClass m_buttons[kButtonCount];
    KnobClass m_rangeKnob;
    KnobClass m_modeKnob;
    SwitchClass m_switch1;
    SwitchClass m_switch2;
    CPanelDisplay m_baroWindow;
    RotaryKnobClass m_hpaKnob;
    RotaryKnobClass m_inHgKnob;
    LightClass m_baroLight;

    int m_side = 0;
    bool m_a320 = false;
    bool m_resetPending = true;
    int m_hpa = kStandardHpa;
    int m_inHgValue = 0;
    bool m_standard = true;
    bool m_inHg = false;
    int m_previousBaroMouse = 0;
    // The hPa and inHg knob values last made to agree; -1 before the first update.
    int m_pairedHpa = -1;
    int m_pairedInHg = -1;
    EfisControlBlock* m_block = nullptr;
    EfisControlBlock* m_otherBlock = nullptr;
    EfisLampBlock* m_lamps = nullptr;
};
