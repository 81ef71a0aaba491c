#pragma once
// The A320 WHEEL system-display page: the landing-gear doors and gear position
// indicators, four main and two nose wheels with their brake arcs, the row of
// ten numbered spoilers, and the braking and steering messages (autobrake
// mode, AUTO BRK, NORM BRK with its hydraulic letter, ANTI SKID with the brake
// computer number, N/W STEERING, L/G CTL).
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "cockpit/TextBox.h"
#include "displays/items/FltCtlsSysId.h"
#include "displays/items/GearPosInd.h"
#include "displays/items/SdRedCross.h"
#include "displays/items/Spoilers.h"
#include "displays/items/UDoor.h"
#include "displays/items/Wheel.h"
#include "displays/items/WheelUnits.h"

struct GenericSimSharedMemory;
struct SdA320WheelPageData;

class A320_SdWheel : public SdPage
{
public:
    static constexpr int kMainWheels = 4;
    static constexpr int kNoseWheels = 2;
    static constexpr int kDoorLeaves = 4;
    static constexpr int kGears = 3; // nose, left, right
    static constexpr int kSpoilers = 10;
    static constexpr int kAutoBrakeFlashUpdates = 20;

    enum Message
    {
        Steering,
        GearControl,
        AntiSkid,
        AlternateBrake,
        AutoBrakeMode,
        NoseWheelSteer,
        AutoBrake,
        MessageCount
    };
    enum Label
    {
        SteerLetter,
        BrakeComputer,
        GreenLetter,
        NormBrake,
        LabelCount
    };

    A320_SdWheel();
    ~A320_SdWheel() override;
    A320_SdWheel(const A320_SdWheel&) = delete;
    A320_SdWheel& operator=(const A320_SdWheel&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    const TextBox& GetMessage(Message m) const { return m_messages[m]; }
    const TextBox& GetLabel(Label l) const { return m_labels[l]; }
    int GetAutoBrakeCountdown() const { return m_autoBrakeCountdown; }

private:
    struct PercentPoint
    {
        double x = 0.0;
        double y = 0.0;
    };

    void Place(BaseDisplayItem& item, double x, double y, double width, double height) const;
    void PlaceGearIndicators();
    void PlaceDoorLeaves();
    void PlaceWheels();
    void PlaceTexts();
    // Door and gear word k, 1 to 6.
    int Word(int k) const;
    void DrawMessages(const SdA320WheelPageData& d);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdA320WheelPageData* m_data = nullptr;
    DisplayInit m_init;
    PercentPoint m_doorAnchors[4];
    double m_firstRowY = 0.0;
    double m_secondRowY = 0.0;
    int m_leftGearX = 0;
    int m_rightGearX = 0;
    int m_gearY = 0;
    int m_autoBrakeCountdown = 0;

    SdTitle m_title;
    UDoorB m_doorLeaves[kDoorLeaves];
    GearPosInd m_gearIndicators[kGears][2]; // nose, left gear, right gear; each left, right
    Wheel m_mainWheels[kMainWheels];
    Wheel m_noseWheels[kNoseWheels];
    Spoilers m_spoilers;
    WheelUnits m_unitLabels[2];
    Wheel m_arcOverlays[kMainWheels];
    TextBox m_messages[MessageCount];
    TextBox m_upLock[3];
    TextBox m_labels[LabelCount];
    FltCtlsSysId m_steeringLetter;
    SdRedCross m_redCross;
};
