#pragma once
// The drawn flight control unit: nine push-buttons, five rotary knobs (speed,
// heading, altitude in 1000-ft and in 100-ft steps, vertical speed), four
// digital windows and eleven lights over the main picture. At every update it
// writes the buttons, the knobs' pushes and pulls and the selected speed,
// heading, altitude and vertical speed or flight-path angle into the FCU input
// block of the shared record, and takes its lamps, managed dots and targets
// from the FCU lamp block that the autoflight fills. It keeps the SPD/MACH and
// HDG-V/S / TRK-FPA selections itself, converts the selected speed between
// knots and Mach when the pilot switches, and dashes a managed window.
#include "cockpit/BasePanel.h"
#include "cockpit/CButtonClass.h"
#include "cockpit/CPanelDisplay.h"
#include "cockpit/FcuSelections.h"
#include "cockpit/LightClass.h"
#include "cockpit/RotaryKnobClass.h"
#include "core/KW_Remember.h"

#include <memory>

class CAtmosphere;
struct CockpitMouse;
struct FcuInputBlock;
struct FcuLampBlock;
namespace gdi {
class DeviceContext;
}

class CFcuPanel : public BasePanel
{
public:
    static constexpr int kButtonCount = 9;
    // Updates for which a push or pull shows in the block.
    static constexpr int kPushPullUpdates = 10;

    // A window's managed-value timer: turning a knob whose value is managed
    // shows the selected value for the duration, then the window dashes again.
    struct WindowTimer
    {
        bool wasManaged = false;
        bool turned = false;
        int expiry = 0;
        int duration = 0;

        void Update(bool managed, int now);
        bool Runs(int now) const { return expiry > now; }
    };

    CFcuPanel();
    ~CFcuPanel() override;

    bool Initialise(const char* folder, int originX, int originY);
    void Update(const CockpitMouse& mouse);
    void Draw(gdi::DeviceContext* dc);
    void SetSelections(const FcuSelections& selections);

    void UpdateLights() override;
    bool ConnectSimRecord() override;

    bool IsMachSelected() const { return m_mach; }
    bool IsTrkFpaSelected() const { return m_trkFpa; }
    bool IsAltitude100Ft() const { return m_altitude100; }
    bool IsA320() const { return m_a320; }
    FcuInputBlock* GetBlock() const { return m_block; }
    const char* GetWindowText(int window) const { return m_texts[window & 3]; }
    // Controls, for the cockpit manager's revision registration and for tests.
    const CButtonClass& GetButton(int i) const { return m_buttons[i]; }
    const RotaryKnobClass& GetSpeedKnob() const { return m_speedKnob; }
    const RotaryKnobClass& GetHeadingKnob() const { return m_headingKnob; }
    const RotaryKnobClass& GetAltitudeKnob(bool step100Ft) const
    {
        return step100Ft ? m_alt100Knob : m_alt1000Knob;
    }
    const RotaryKnobClass& GetVerticalSpeedKnob() const { return m_vsKnob; }
    const LightClass& GetSpeedLabel() const { return m_spdLabel; }
    const LightClass& GetSpeedDot() const { return m_speedDot; }

    // Window indexes of GetWindowText.
    static constexpr int kSpeedWindow = 0, kHeadingWindow = 1, kAltitudeWindow = 2, kVsWindow = 3;

private:
    bool InitialiseButtons(const char* folder);
    bool InitialiseLight(LightClass& light, const char* folder, const char* name, int id, int x, int y);
    bool InitialiseWindow(CPanelDisplay& window, const char* folder, int cells, int x, int y);
    bool InitialiseKnob(RotaryKnobClass& knob, const char* folder, const char* pulled, const char* pushed,
                        const char* normal, int x, int step, int maximum, int minimum);
    bool Fail(const KW_ErrorReport& control);

    void UpdateKnobs(const CockpitMouse& mouse);
    int UpdateAltitude(const CockpitMouse& mouse);
    void TakePushPull(RotaryKnobClass& knob, const CockpitMouse& mouse, bool& pulledFlag, bool& pushedFlag);
    void ToggleSpeedMach();
    void ConvertToSpeed();
    void ConvertToMach();
    double MachFromSelectedSpeed() const;
    void DrawWindows(gdi::DeviceContext* dc);
    int Now() const;

    CButtonClass m_buttons[kButtonCount];
    RotaryKnobClass m_speedKnob;
    RotaryKnobClass m_headingKnob;
    RotaryKnobClass m_alt1000Knob;
    RotaryKnobClass m_alt100Knob;
    RotaryKnobClass m_vsKnob;
    CPanelDisplay m_speedWindow;
    CPanelDisplay m_headingWindow;
    CPanelDisplay m_altitudeWindow;
    CPanelDisplay m_vsWindow;
    LightClass m_spdLabel;
    LightClass m_hdgTrkLabel;
    LightClass m_vsLabel;
    LightClass m_altLabel;
    LightClass m_latLabel;
    LightClass m_legendTrk;
    LightClass m_legendVs;
    LightClass m_speedDot;
    LightClass m_headingDot;
    LightClass m_altitudeDot;
    LightClass m_blankFace;

    FcuInputBlock* m_block = nullptr;
    FcuLampBlock* m_lamps = nullptr;
    bool m_a320 = false;
    bool m_mach = false;
    bool m_trkFpa = false;
    bool m_altitude100 = false;
    bool m_speedPulled = false, m_speedPushed = false;
    bool m_headingPulled = false, m_headingPushed = false;
    bool m_altitudePulled = false, m_altitudePushed = false;
    bool m_vsPulled = false, m_vsPushed = false;
    int m_holdCounter = 0;
    WindowTimer m_speedTimer{false, false, 0, 10};
    WindowTimer m_headingTimer{false, false, 0, 45};
    WindowTimer m_vsTimer{false, false, 0, 45};
    KW_Remember m_spdMachButton;
    KW_Remember m_trkFpaButton;
    int m_previousAltitudeMouse = 0;
    char m_texts[4][6] = {};
    std::unique_ptr<CAtmosphere> m_atmosphere;
    bool m_blankLoaded = false;
};
