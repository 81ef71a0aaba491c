#pragma once
// The DOOR/OXY system-display page of the A330 family: a plan view of the
// fuselage and wings with twelve door boxes, amber with "CABIN" or "CARGO"
// when a door is open and with "SLIDE" when its slide is armed, the cockpit
// oxygen pressure and, in flight, the cabin vertical speed.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "cockpit/TextBox.h"
#include "core/Units.h"
#include "displays/items/DisplayPartElipse.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "platform/gdi/GdiTypes.h"

struct GenericSimSharedMemory;
struct SdDoorPageData;

class DisplayDoors : public SdPage
{
public:
    static constexpr int kDoors = 12;
    static constexpr float kFeetPerMinutePerMetrePerSecond = static_cast<float>(Units::kFpmPerMpsLegacy);
    static constexpr double kPsiPerPascal = 0.0001450399562340815;

    // A door box: where it is placed (percent of the design square, 4 % high),
    // its side and its kind.
    struct DoorPlace
    {
        double x;
        double y;
        double width;
        bool left;  // on the fuselage's left side
        bool cargo; // a cargo door, else a cabin door
    };
    // By door position. Left boxes sit 0.5 right of their base x (40), right
    // boxes 0.7 left of theirs (51.5, or 46.5 for position 11), the two wide
    // cargo boxes a further 1.0 left.
    static constexpr DoorPlace kDoorPlaces[kDoors] = {
        {40.5, 22.0, 3.5, true, false},  {40.5, 43.0, 3.5, true, false},  {40.5, 65.0, 3.5, true, false},
        {50.8, 22.0, 3.5, false, false}, {50.8, 43.0, 3.5, false, false}, {50.8, 65.0, 3.5, false, false},
        {49.8, 28.0, 5.25, false, true}, {49.8, 52.0, 5.25, false, true}, {40.5, 33.0, 3.5, true, false},
        {50.8, 33.0, 3.5, false, false}, {50.8, 60.0, 2.1, false, true},  {45.8, 15.0, 3.5, false, true},
    };

    DisplayDoors();
    ~DisplayDoors() override;
    DisplayDoors(const DisplayDoors&) = delete;
    DisplayDoors& operator=(const DisplayDoors&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    gdi::Rect GetDoorRect(int i) const { return m_doorRects[i]; }
    gdi::Point GetDoorLabelPoint(int i) const { return m_doorLabels[i]; }
    gdi::Point GetSlideLabelPoint(int i) const { return m_slideLabels[i]; }
    gdi::Rect GetBodyRect() const { return m_body; }

private:
    void Place(BaseDisplayItem& item, double x, double y, double width, double height) const;
    void DrawCabinVs(const SdDoorPageData& data);
    void DrawOxygen(const SdDoorPageData& data);
    void DrawDoor(const SdDoorPageData& data, int i);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdDoorPageData* m_data = nullptr;
    DisplayInit m_init;
    gdi::Rect m_doorRects[kDoors];
    gdi::Point m_doorLabels[kDoors];
    gdi::Point m_slideLabels[kDoors];
    gdi::Rect m_body;
    int m_slideTextWidth = 0;
    int m_cargoTextWidth = 0;

    SdTitle m_title;
    TextBox m_vsLabel;
    DisplaySdValue m_vsValue;
    TextBox m_vsUnits;
    TextBox m_oxyLabel;
    DisplaySdValue m_oxyValue;
    TextBox m_oxyUnits;
    SystemLine m_sideLines[2];
    SystemLine m_wingLines[2];
    SystemBox m_doorBoxes[kDoors];
    DisplayPartElipse m_parts[4]; // nose parts 1 and 2, tail parts 3 and 4
};
