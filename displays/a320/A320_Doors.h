#pragma once
// The A320 DOOR/OXY system-display page: the fuselage plan view of the A330
// door page with the A320 door boxes, whose set follows the aircraft type,
// the wing-root exits with their "SLIDE" labels, the symbols beside the nose
// door box and the amber symbol beside the forward left door, the cockpit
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
struct SdA320DoorPageData;

class A320_Doors : public SdPage
{
public:
    static constexpr int kDoors = 12;
    static constexpr int kExits = 4;
    static constexpr float kFeetPerMinutePerMetrePerSecond = static_cast<float>(Units::kFpmPerMpsLegacy);
    static constexpr double kPsiPerPascal = 0.0001450399562340815;

    // A door box by position: its door type (the box's tag) and where it is
    // placed (percent of the design square, 4 % high). Types 0, 2, 4 and 6 are
    // on the left side.
    struct DoorPlace
    {
        int type;
        double x;
        double y;
        double width;
    };
    static constexpr DoorPlace kDoorPlaces[kDoors] = {
        {0, 40.5, 22.0, 3.15}, {2, 40.5, 35.0, 3.15}, {4, 40.5, 60.0, 3.15}, {6, 40.5, 67.0, 3.15},
        {1, 51.4, 22.0, 3.15}, {3, 51.4, 35.0, 3.15}, {5, 51.4, 60.0, 3.15}, {7, 51.4, 67.0, 3.15},
        {8, 49.4, 28.0, 5.25}, {9, 49.4, 52.0, 5.25}, {10, 51.4, 60.0, 2.1}, {11, 45.9, 10.0, 3.15},
    };

    static bool IsLeft(int type) { return type == 0 || type == 2 || type == 4 || type == 6; }
    static bool IsCargo(int type) { return type == 8 || type == 9; }
    static bool HasNoSlideText(int type) { return type >= 8 && type <= 11; }
    // Whether a door of the type is drawn for the aircraft type; the boxes of
    // types 4 and 5 never are.
    static bool DoorShown(int aircraftType, int doorType);
    // Whether the second row of wing-root exits is drawn for the aircraft type.
    static bool SecondExitRowShown(int aircraftType);

    A320_Doors();
    ~A320_Doors() override;
    A320_Doors(const A320_Doors&) = delete;
    A320_Doors& operator=(const A320_Doors&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    gdi::Rect GetDoorRect(int i) const { return m_doorRects[i]; }
    gdi::Point GetDoorLabelPoint(int i) const { return m_doorLabels[i]; }
    gdi::Point GetSlideLabelPoint(int i) const { return m_slideLabels[i]; }
    gdi::Point GetExitLabelPoint(int side) const { return m_exitLabels[side]; }
    gdi::Rect GetExitRect(int i) const { return m_exits[i]; }
    gdi::Rect GetNoseSymbolRect(int side) const { return m_noseSymbols[side]; }
    gdi::Rect GetForwardSymbolRect(int i) const { return m_forwardSymbol[i]; }
    int GetDoorLineWidth() const { return m_doorBoxes[0].GetLineWidth(); }

private:
    void Place(BaseDisplayItem& item, double x, double y, double width, double height) const;
    void PlaceLines();
    void PlaceDoors();
    void PlaceExits();
    void PlaceForwardSymbol();
    void DrawCabinVs(const SdA320DoorPageData& data);
    void DrawOxygen(const SdA320DoorPageData& data);
    void DrawDoor(const SdA320DoorPageData& data, int i);
    void DrawLabel(gdi::Point at, const char* text, gdi::ColorRef colour);
    int T(double v) const;

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdA320DoorPageData* m_data = nullptr;
    DisplayInit m_init;
    gdi::Rect m_doorRects[kDoors];
    gdi::Point m_doorLabels[kDoors];
    gdi::Point m_slideLabels[kDoors];
    gdi::Point m_exitLabels[2];
    gdi::Rect m_noseSymbols[2];
    gdi::Rect m_wingRoot;
    gdi::Rect m_exits[kExits];    // first row left, right; second row left, right
    gdi::Rect m_forwardSymbol[3]; // outer, first window, second window
    gdi::Rect m_body;
    int m_slideTextWidth = 0;
    int m_narrowSlideWidth = 0;
    int m_cargoTextWidth = 0;
    int m_hiddenPositions[2] = {2, 6};
    int m_nosePosition = 11;
    bool m_noSlideText = false;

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
