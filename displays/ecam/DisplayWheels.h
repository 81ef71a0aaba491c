#pragma once
// The WHEEL system-display page of the A330 family: the spoiler row, eight
// main and two nose wheels with brake temperatures and tyre pressures, the
// brake-unit labels, the landing-gear doors, and the braking and steering
// messages (autobrake mode, NORM BRK, ANTI SKID, NW STRG, L/G CTL).
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "cockpit/TextBox.h"
#include "displays/items/Spoilers.h"
#include "displays/items/UDoor.h"
#include "displays/items/Wheel.h"
#include "displays/items/WheelUnits.h"

struct GenericSimSharedMemory;
struct SdWheelBlock;
struct SdWheelPageData;

class DisplayWheels : public SdPage
{
public:
    static constexpr int kWheels = 10; // 8 main, then 2 nose
    static constexpr int kMainWheels = 8;
    static constexpr int kUnitLabels = 5;
    static constexpr int kGearDoors = 6;
    static constexpr int kDoorLeaves = 4;
    static constexpr int kSpoilers = 12;

    enum Message
    {
        NormBrk,
        NwStrg,
        AntiSkid,
        AutoBrake,
        AutoBrakeMode,
        LgCtl,
        MessageCount
    };

    DisplayWheels();
    ~DisplayWheels() override;
    DisplayWheels(const DisplayWheels&) = delete;
    DisplayWheels& operator=(const DisplayWheels&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // "LO", "MED" or "MAX" in green for codes 0 to 2, the autobrake message
    // in amber for 3, nothing else.
    static void DrawAutoBrakeMode(TextBox& mode, TextBox& autoBrake, int code);
    // A wheel's values and its arc and release-mark flags, as the wheel item takes them.
    static WheelStatus StatusOf(const SdWheelBlock& wheel);
    const TextBox& GetMessage(Message m) const { return m_messages[m]; }

private:
    struct PercentPoint
    {
        double x = 0.0;
        double y = 0.0;
    };

    void Place(BaseDisplayItem& item, double x, double y, double width, double height) const;
    void PlaceWheels();
    void PlaceUnitLabels();
    void PlaceGearDoors();
    void PlaceDoorLeaves();
    void PlaceMessages();
    // Door status word i (0 to 5).
    int DoorWord(int i) const;

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdWheelPageData* m_data = nullptr;
    DisplayInit m_init;
    PercentPoint m_leftGearCentre;
    PercentPoint m_rightGearCentre;
    double m_noseCentreX = 0.0;
    double m_noseRowY = 0.0;
    double m_firstRowY = 0.0;
    double m_secondRowY = 0.0;
    // The gear doors 1, 2, 3 and 6, which the door leaves are placed by.
    PercentPoint m_doorAnchors[4];

    SdTitle m_title;
    Spoilers m_spoilers;
    Wheel m_wheels[kWheels];
    WheelUnits m_unitLabels[kUnitLabels];
    UDoor m_gearDoors[kGearDoors];
    TextBox m_messages[MessageCount];
    UDoorB m_doorLeaves[kDoorLeaves];
};
