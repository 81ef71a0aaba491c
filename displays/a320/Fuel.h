#pragma once
// The A320 FUEL page of the system display: the wing tank outline with the five tank quantities,
// six pumps with their feed lines, the LP, APU and cross-feed valves, the two outer-tank
// transfer valves, fuel used per engine, fuel on board in its double frame, the fuel
// temperatures and the unit, from the A320 FUEL page data.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/DisplayValve.h"
#include "cockpit/SdTitle.h"
#include "cockpit/TextBox.h"
#include "displays/a320/A320FuelXfr.h"
#include "displays/a320/A320WingOutline.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemPump.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdA320FuelPageData;

class Fuel : public SdPage
{
public:
    static constexpr int kPumpCount = 6;
    static constexpr int kLineCount = 21; // lines 1 to 21; index n - 1
    static constexpr int kTankCount = 5;

    enum Valves
    {
        CrossFeedValve,
        LpValve1,
        LpValve2,
        ApuValve,
        kValveCount
    };

    Fuel();
    ~Fuel() override = default;
    Fuel(const Fuel&) = delete;
    Fuel& operator=(const Fuel&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // Placement steps, run by Initialise in this order.
    void PlaceTitle(const DisplayInit& init);
    void PlaceOutline(const DisplayInit& init);
    void SetTankPoints(const DisplayInit& init);
    void PlacePumps(const DisplayInit& init);
    void PlaceValves(const DisplayInit& init);
    void PlaceCollectors(const DisplayInit& init);
    void PlaceFeedLines(const DisplayInit& init);
    void PlaceBranchLines(const DisplayInit& init);
    void SetLabelPoints(const DisplayInit& init);
    void PlaceFob(const DisplayInit& init);
    void PlaceTemperatures(const DisplayInit& init);
    void PlaceFuelUsed(const DisplayInit& init);
    void PlaceTransferValves(const DisplayInit& init);

    // Drawing steps.
    void DrawTankQuantities(const SdA320FuelPageData& data);
    void DrawPumps(const SdA320FuelPageData& data);
    void DrawValves(const SdA320FuelPageData& data);
    void DrawLines(const SdA320FuelPageData& data);
    void DrawFob(const SdA320FuelPageData& data);
    void DrawFuelUsed(const SdA320FuelPageData& data);
    void DrawLabels(const SdA320FuelPageData& data);
    void DrawTemperatures(const SdA320FuelPageData& data);
    void DrawTransferValve(int side, const SdA320FuelPageData& data);

    // Geometry of the placement, for the tests.
    SystemLine& GetLine(int number) { return m_lines[number - 1]; }
    SystemPump& GetPump(int number) { return m_pumps[number - 1]; }
    DisplayValve& GetValve(int valve) { return m_valves[valve]; }
    A320FuelXfr& GetTransferValve(int side) { return m_transferValves[side]; }
    DisplaySdValue& GetFob() { return m_fob; }
    DisplaySdValue& GetFuelUsedValue(int k) { return m_fuelUsed[k]; }
    DisplaySdValue& GetTemperature(int k) { return m_temperatures[k]; }
    gdi::Point GetTankPoint(int i) const { return m_tankPoints[i]; }
    gdi::Point GetFuelUsedLabelPoint(int k) const { return m_fuelUsedLabelPoints[k]; }
    gdi::Point GetEngineNumberPoint(int k) const { return m_engineNumberPoints[k]; }
    gdi::Point GetFobLabelPoint() const { return m_fobLabelPoint; }
    gdi::Point GetTankLabelPoint(int i) const { return m_tankLabelPoints[i]; }
    gdi::Point GetUnitLabelPoint() const { return m_unitLabelPoint; }
    gdi::Point GetApuLabelPoint() const { return m_apuLabelPoint; }
    const DisplayLine& GetFobOuterSide(int i) const { return m_fobOuter[i]; }
    const DisplayLine& GetFobInnerSide(int i) const { return m_fobInner[i]; }
    int GetWingLevel() const { return m_wingLevel; }
    int GetCentreLevel() const { return m_centreLevel; }

private:
    // n design units at the scale, truncated.
    int Units(int n) const;
    gdi::Point DesignPoint(int x, int y) const;
    void DrawText(gdi::Point point, const char* text, gdi::ColorRef colour, std::uint16_t flags);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdA320FuelPageData* m_data = nullptr;
    double m_scale = 0.0;
    int m_left = 0;
    int m_top = 0;
    gdi::Point m_tankPoints[kTankCount];
    gdi::Point m_fuelUsedLabelPoints[2];
    gdi::Point m_engineNumberPoints[2];
    gdi::Point m_fobLabelPoint;
    gdi::Point m_tankLabelPoints[3]; // LEFT, RIGHT, CTR
    gdi::Point m_unitLabelPoint;
    gdi::Point m_apuLabelPoint;
    // Kept anchors: pump top centres (1, 6, 3, 4), LP valve 1 bottom and top, the cross-feed
    // valve's left and right, the APU valve's bottom and top.
    gdi::Point m_pump1Top, m_pump6Top, m_pump3Top, m_pump4Top;
    gdi::Point m_lp1Bottom, m_lp1Top;
    gdi::Point m_crossFeedLeft, m_crossFeedRight;
    gdi::Point m_apuBottom, m_apuTop;
    int m_wingLevel = 0;       // W
    int m_centreLevel = 0;     // C
    DisplayLine m_fobOuter[4]; // left, top, right, bottom
    DisplayLine m_fobInner[4];

    SdTitle m_title;
    A320WingOutline m_outline;
    SystemPump m_pumps[kPumpCount];
    DisplayValve m_valves[kValveCount];
    DisplaySdValue m_fuelUsed[2];
    DisplaySdValue m_fob;
    DisplaySdValue m_temperatures[4];
    TextBox m_celsiusBoxes[2];
    A320FuelXfr m_transferValves[2];
    SystemLine m_lines[kLineCount];
};
