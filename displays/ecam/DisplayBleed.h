#pragma once
// The BLEED page of the system display: the engine bleed systems with their IP and HP ports, HP
// and bleed valves, the engine bleed pressure and temperature boxes, the crossbleed, the APU bleed
// valve, the HP ground connection, the packs with their valves and outlets, the ram-air valve and
// the wing anti-ice, from the BLEED page data. The placement and drawing steps take the page values
// as arguments, so that a page built on this one can run them with values of its own.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/DisplayValve.h"
#include "cockpit/SdTitle.h"
#include "displays/items/DisplayPack.h"
#include "displays/items/SystemBox.h"
#include "displays/items/SystemLine.h"
#include "displays/items/SystemTriangle.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdBleedEngine;
struct SdBleedPageData;

class DisplayBleed : public SdPage
{
public:
    // Pa to PSI.
    static constexpr double kPsiPerPascal = 0.0001450399562340815;
    // Pa: the pressure above which a duct counts as pressurised.
    static constexpr float kPressurised = 121590.0f;

    enum EngineValves
    {
        HpValve1,
        BleedValve1,
        HpValve2,
        BleedValve2,
        kEngineValveCount
    };
    enum CrossbleedSegments
    {
        LeftStub,
        LeftExtension,
        RightStub,
        RightExtension,
        kSegmentCount
    };
    enum AntiIceTriangles
    {
        Side1Upper,
        Side1Lower,
        Side2Upper,
        Side2Lower,
        kAntiIceCount
    };

    DisplayBleed();
    ~DisplayBleed() override = default;
    DisplayBleed(const DisplayBleed&) = delete;
    DisplayBleed& operator=(const DisplayBleed&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // Placement steps, run by Initialise in this order.
    void PlaceTitle(const DisplayInit& init);
    void PlaceEngineValves(const DisplayInit& init);
    void PlaceEngineBoxes(const DisplayInit& init);
    void PlaceCrossbleed(const DisplayInit& init);
    void PlacePackValves(const DisplayInit& init);
    void PlaceEngineDucts(const DisplayInit& init);
    void PlaceEnginePackSupply(const DisplayInit& init);
    void PlaceApuValve(const DisplayInit& init);
    void PlaceApuDuct(const DisplayInit& init);
    void PlacePacks(const DisplayInit& init);
    void PlacePackOutlets(const DisplayInit& init);
    virtual void PlaceOutletTriangles(const DisplayInit& init);
    void PlaceGroundConnection(const DisplayInit& init);
    void PlacePackSupply(const DisplayInit& init);
    void PlaceRamAir(const DisplayInit& init);
    // The APU label point and the anti-ice labels and triangles, after the steps above.
    void PlaceLabelsAndAntiIce(const DisplayInit& init);

    // Drawing steps; side 0 is engine 1.
    void DrawEngineValves(int side, std::uint8_t engine, int bleedCode, int hpCode);
    void DrawEngineDucts(int side, std::uint8_t engine, int bleedCode, int hpCode);
    void DrawEngineLabels(std::uint8_t engine1, std::uint8_t engine2);
    void DrawEngineBox(int side, float temperature, float pressure, std::uint8_t temperatureNormal,
                       std::uint8_t pressureNormal);
    void DrawPacks(const SdBleedPageData& data);
    void DrawPackValves(const SdBleedPageData& data);
    void DrawPackValve(int index, int code);
    void DrawPackOutlets(const SdBleedPageData& data);
    void DrawOutletTriangles(const SdBleedPageData& data);
    void DrawApu(std::uint8_t shown, int code);
    void DrawGroundConnection(std::uint8_t shown);
    void DrawCrossbleed(const SdBleedPageData& data);
    void DrawAntiIce(int side, std::uint8_t antiIce, const SdBleedEngine& engine);
    void DrawRamAir(int code);
    // The drawing code of a valve position code, as the valve's own state drawing maps it.
    static int ValveDrawingCode(int code);

    // Geometry and items, for the tests.
    DisplayValve& GetEngineValve(int valve) { return m_engineValves[valve]; }
    DisplayValve& GetPackValve(int k) { return m_packValves[k]; }
    DisplayValve& GetApuValve() { return m_apuValve; }
    DisplayValve& GetCrossbleedValve() { return m_crossbleedValve; }
    DisplayValve& GetRamAirValve() { return m_ramAirValve; }
    SystemBox& GetEngineBox(int k) { return m_engineBoxes[k]; }
    SystemLine& GetLowerDuct(int k) { return m_lowerDucts[k]; }
    SystemLine& GetUpperDuct(int k) { return m_upperDucts[k]; }
    SystemLine& GetHpRiser(int k) { return m_hpRisers[k]; }
    SystemLine& GetHpFeed(int k) { return m_hpFeeds[k]; }
    SystemLine& GetHpOutlet(int k) { return m_hpOutlets[k]; }
    SystemLine& GetEnginePackSupply(int k) { return m_enginePackSupply[k]; }
    SystemLine& GetPressurisedPackSupply(int k) { return m_pressurisedPackSupply[k]; }
    SystemLine& GetApuDuct() { return m_apuDuct; }
    SystemLine& GetOutletRiser(int k) { return m_outletRisers[k]; }
    SystemLine& GetOutletHeader() { return m_outletHeader; }
    SystemLine& GetRamAirDuct() { return m_ramAirDuct; }
    SystemTriangle& GetOutletTriangle(int k) { return m_outletTriangles[k]; }
    SystemTriangle& GetGroundTriangle() { return m_groundTriangle; }
    SystemTriangle& GetAntiIceTriangle(int i) { return m_antiIceTriangles[i]; }
    const DisplayLine& GetCrossbleedSegment(int i) const { return m_crossbleed[i]; }
    gdi::Point GetEngineNumberPoint(int k) const { return m_engineNumberPoints[k]; }
    gdi::Point GetPsiPoint(int k) const { return m_boxLabelPoints[2 * k]; }
    gdi::Point GetCelsiusPoint(int k) const { return m_boxLabelPoints[2 * k + 1]; }
    gdi::Point GetAntiPoint(int k) const { return m_antiIcePoints[2 * k]; }
    gdi::Point GetIcePoint(int k) const { return m_antiIcePoints[2 * k + 1]; }
    gdi::Point GetApuLabelPoint() const { return m_apuLabelPoint; }
    gdi::Point GetGroundLabelPoint() const { return m_groundLabelPoint; }
    gdi::Point GetRamAirLabelPoint() const { return m_ramAirLabelPoint; }
    bool IsApuValveOpen() const { return m_apuValveOpen != 0; }

protected:
    // The unit's surface, record and scale, the label points and the
    // placement steps in their order; the page data is the caller's.
    void SetUp(const DisplayInit& init);
    void DrawText(gdi::Point point, const char* text, gdi::ColorRef colour, std::uint16_t flags);
    gdi::Point DesignPoint(int x, int y) const;

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdBleedPageData* m_data = nullptr;
    double m_scale = 0.0;
    int m_left = 0;
    int m_top = 0;
    double m_hpPortHalfSpacing = 0.0; // design units
    gdi::Point m_hpLabelPoints[2];
    gdi::Point m_ipLabelPoints[2];
    gdi::Point m_engineNumberPoints[2];
    DisplayLine m_crossbleed[kSegmentCount];
    gdi::Point m_antiIcePoints[4]; // "ANTI" and "ICE" of side 1, then of side 2
    gdi::Point m_apuLabelPoint;
    gdi::Point m_groundLabelPoint;
    gdi::Point m_ramAirLabelPoint;
    gdi::Point m_boxLabelPoints[4]; // "PSI" and the degree unit of box 1, then of box 2
    std::uint8_t m_apuValveOpen = 0;

    SdTitle m_title;
    DisplayValve m_engineValves[kEngineValveCount];
    SystemLine m_lowerDucts[2];
    SystemLine m_upperDucts[2];
    SystemLine m_hpRisers[2];
    SystemLine m_hpFeeds[2];
    SystemLine m_hpOutlets[2];
    SystemBox m_engineBoxes[2];
    DisplayValve m_packValves[2];
    SystemLine m_enginePackSupply[2];
    DisplayValve m_apuValve;
    SystemLine m_apuDuct;
    SystemLine m_pressurisedPackSupply[2];
    DisplayPack m_packs[2];
    SystemLine m_outletRisers[2];
    SystemLine m_outletHeader;
    SystemTriangle m_outletTriangles[4];
    SystemTriangle m_groundTriangle;
    DisplayValve m_crossbleedValve;
    SystemTriangle m_antiIceTriangles[kAntiIceCount];
    DisplayValve m_ramAirValve;
    SystemLine m_ramAirDuct;
};
