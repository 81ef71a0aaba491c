#pragma once
// The FUEL page of the system display: the tank quantities, the engine feed pumps and lines, the
// LP, cross-feed and trim valves, the trim line with its transfer arrows, the outer and centre
// transfer arrows, the jettison indications, the APU feed, fuel used, fuel on board and the fuel
// temperatures, from the FUEL page data. All quantities are in kilograms.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayValve.h"
#include "cockpit/SdTitle.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/FuelOutline.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemPump.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

#include <memory>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdFuelPageData;

class DisplayFuel : public SdPage
{
public:
    static constexpr int kPumpCount = 8;
    static constexpr int kTankCount = 8;
    static constexpr int kFirstLines = 21;   // lines 1 to 21
    static constexpr int kSecondLines = 3;   // lines 22 to 24
    static constexpr int kJettisonLines = 2; // lines 26 and 27

    enum Valves
    {
        LpValve1,
        LpValve2,
        CrossFeedValve,
        TrimValve,
        kValveCount
    };
    enum Arrows
    {
        TrimCentre,
        TrimUpperLeft,
        TrimUpperRight,
        TrimLowerLeft,
        TrimLowerRight,
        OuterLeft,
        OuterRight,
        CentreLeft,
        CentreRight,
        ApuArrow,
        kArrowCount
    };

    DisplayFuel();
    ~DisplayFuel() override;
    DisplayFuel(const DisplayFuel&) = delete;
    DisplayFuel& operator=(const DisplayFuel&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // The colour of a feed line for a pump state code; false when no line is drawn.
    static bool FeedLineColour(int code, gdi::ColorRef& colour);

    // The state kept between draws and the geometry of the placement, for the tests.
    int GetValveCode(int valve) const { return m_valves[valve].code; }
    SystemLine& GetLine(int number);
    SystemTriangle& GetArrow(int arrow) { return m_arrows[arrow]; }
    SystemTriangle& GetJettisonArrow(int side) { return m_jettisonArrows[side]; }
    SystemPump& GetPump(int number) { return *m_pumps[number - 1]; }
    DisplayValve& GetValve(int valve) { return *m_valves[valve].symbol; }
    DisplaySdValue& GetFuelUsed(int item) { return m_fuelUsed[item]; }
    DisplaySdValue& GetFuelOnBoard() { return m_fob; }
    SystemBox& GetTrimBox() { return m_trimBox; }
    gdi::Point GetTankPoint(int slot) const { return m_tankPoints[slot]; }
    gdi::Point GetTemperaturePoint(int i) const { return m_temperaturePoints[i]; }
    gdi::Point GetEngineNumberPoint(int i) const { return m_engineNumberPoints[i]; }
    gdi::Point GetApuLabelPoint() const { return m_apuLabelPoint; }
    gdi::Point GetJettisonLabelPoint(int side) const { return m_jettisonLabelPoints[side]; }
    gdi::Rect GetTrimArrowBox(int i) const { return m_trimArrowBoxes[i]; }

private:
    struct ValveRecord
    {
        int code = 0; // drawing code, kept from one draw to the next
        std::unique_ptr<DisplayValve> symbol;
    };

    void PlaceTitle(const DisplayInit& init);
    void PlaceOutline(const DisplayInit& init);
    void PlaceCentreArrows(const DisplayInit& init);
    void PlacePumps(const DisplayInit& init);
    void PlaceValves(const DisplayInit& init);
    void PlaceFeedLines(const DisplayInit& init);
    void PlaceFuelUsed(const DisplayInit& init);
    void PlaceTrim(const DisplayInit& init);
    void PlaceFob(const DisplayInit& init);
    void SetPumpMap();
    void PlaceOuterArrows(const DisplayInit& init);
    void PlaceApu(const DisplayInit& init);
    void PlaceTemperatures(const DisplayInit& init);
    void PlaceJettison(const DisplayInit& init);

    void DrawPumps(const SdFuelPageData& data);
    void DrawValves(const SdFuelPageData& data);
    void DrawTankQuantities(const SdFuelPageData& data);
    void DrawFeedLines(const SdFuelPageData& data);
    void DrawApu(const SdFuelPageData& data);
    void DrawFuelUsed(const SdFuelPageData& data);
    void DrawFob(const SdFuelPageData& data);
    void DrawTemperatures(const SdFuelPageData& data);
    void DrawOuterTransfer(const SdFuelPageData& data);
    void DrawTrim(const SdFuelPageData& data);
    void DrawCentreTransfer(const SdFuelPageData& data);
    void DrawJettison(const SdFuelPageData& data);
    void DrawOuterArrow(int state, int side);
    void ClearUpperTrimArrow(int side);
    void ClearLowerTrimArrow(int side);
    void DrawJettisonSide(const std::uint8_t* bytes, int side);

    void DrawText(gdi::Point point, const char* text, gdi::ColorRef colour, std::uint16_t flags);
    gdi::Point DesignPoint(const DisplayInit& init, int x, int y) const;

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdFuelPageData* m_data = nullptr;
    int m_pumpMap[kPumpCount] = {};
    gdi::Point m_tankPoints[kTankCount];
    gdi::Point m_engineNumberPoints[2];
    gdi::Point m_fuelUsedLabelPoints[2]; // "KG", "F.USED"
    gdi::Point m_fobLabelPoints[2];      // "FOB :", "KG"
    gdi::Point m_temperaturePoints[4];
    gdi::Point m_apuLabelPoint;
    gdi::Point m_jettisonLabelPoints[2];
    double m_trimArrowColumns[2] = {};
    gdi::Rect m_trimArrowBoxes[4]; // upper left, upper right, lower left, lower right
    ValveRecord m_valves[kValveCount];

    SdTitle m_title;
    FuelOutline m_outline;
    SystemLine m_lines[kFirstLines];
    SystemTriangle m_arrows[kArrowCount];
    SystemLine m_secondLines[kSecondLines];
    DisplaySdValue m_fuelUsed[3]; // engine 1, engine 2, total
    SystemLine m_trimGallery;     // line 25
    SystemBox m_trimBox;
    DisplaySdValue m_fob;
    SystemTriangle m_jettisonArrows[2];
    SystemLine m_jettisonLines[kJettisonLines];
    std::unique_ptr<SystemPump> m_pumps[kPumpCount];
};
