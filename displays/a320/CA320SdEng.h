#pragma once
// The A320 ENGINE page of the system display: fuel used, oil quantity and pressure dials, oil
// temperature, the vibrations behind a white divider, the oil- and fuel-filter clog legends and,
// in the start view, the start valves, start-air pressures, igniters and ducts (else the nacelle
// temperatures), from the A320 ENGINE page data. The A320 CRUISE page builds on it.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/DisplayValve.h"
#include "cockpit/SdTitle.h"
#include "displays/items/BasicDial.h"
#include "displays/items/CenterDash.h"
#include "displays/items/DisplayFuelUsed.h"
#include "displays/items/DisplaySdValue.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdA320EnginePageData;
struct SdEngineVibration;

class CA320SdEng : public SdPage
{
public:
    static constexpr int kDuctCount = 6;
    static constexpr int kFuelUnitSize = 4; // at most 3 characters

    enum Brackets
    {
        N1Bracket,
        N2Bracket,
        OilFilterBracket,
        FuelFilterBracket,
        kBracketCount
    };

    CA320SdEng();
    ~CA320SdEng() override = default;
    CA320SdEng(const CA320SdEng&) = delete;
    CA320SdEng& operator=(const CA320SdEng&) = delete;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // The vibration block of both engines: N1 and N2 values, their legends and brackets.
    void DrawVibration(const SdEngineVibration* vibration);

    // Geometry of the placement, for the tests.
    const char* GetFuelUnit() const { return m_fuelUnit; }
    CenterDash& GetFuelUsedLabel() { return m_fuelUsedLabel; }
    CenterDash& GetNacelleLabel() { return m_nacelleLabel; }
    CenterDash& GetOilTemperatureLabel() { return m_oilTemperatureLabel; }
    DisplayFuelUsed& GetFuelUsed(int k) { return m_fuelUsed[k]; }
    DisplayFuelUsed& GetNacelleTemperature(int k) { return m_nacelleTemperatures[k]; }
    BasicDial& GetOilQuantityDial(int k) { return m_oilQuantityDials[k]; }
    BasicDial& GetOilPressureDial(int k) { return m_oilPressureDials[k]; }
    DisplaySdValue& GetN1Vibration(int k) { return m_n1Vibrations[k]; }
    DisplayValve& GetStartValve(int k) { return m_startValves[k]; }
    gdi::Point GetStartAirPoint(int k) const { return m_startAirPoints[k]; }
    gdi::Point GetIgniterPoint(int k, int letter) const { return m_igniterPoints[k][letter]; }
    gdi::Point GetIgnPoint() const { return m_ignPoint; }
    gdi::Point GetOilFilterClogPoint(int k) const { return m_oilFilterClogPoints[k]; }
    gdi::Point GetFuelFilterClogPoint(int k) const { return m_fuelFilterClogPoints[k]; }
    gdi::Point GetOilFilterPoint() const { return m_oilFilterPoint; }
    gdi::Point GetFuelFilterPoint() const { return m_fuelFilterPoint; }
    const DisplayLine& GetDivider() const { return m_divider; }
    int GetDividerWidth() const { return m_dividerWidth; }
    const DisplayLine& GetDuct(int i) const { return m_ducts[i]; }

protected:
    void DrawText(gdi::Point point, const char* text, gdi::ColorRef colour, std::uint16_t flags);
    void DrawBracket(int bracket);
    void DrawFilters(const SdA320EnginePageData& data);
    void DrawStartView(const SdA320EnginePageData& data);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdA320EnginePageData* m_data = nullptr;
    double m_engineColumn[2] = {12.0, 52.0};
    double m_labelColumn = 32.0;
    double m_vibrationColumn[2] = {78.0, 90.0};
    int m_labelLift = 35;
    std::uint8_t m_style[4] = {1, 1, 1, 1};
    char m_fuelUnit[kFuelUnitSize] = "KG";
    DisplayLine m_divider;
    int m_dividerWidth = 0;
    gdi::Point m_vibN1Points[2]; // "VIB", "(N1)"
    gdi::Point m_vibN2Points[2]; // "VIB", "(N2)"
    gdi::Point m_oilFilterPoint;
    gdi::Point m_fuelFilterPoint;
    gdi::Point m_oilFilterClogPoints[2];
    gdi::Point m_fuelFilterClogPoints[2];
    DisplayLine m_brackets[kBracketCount][2]; // horizontal, vertical
    gdi::Point m_startAirPoints[2];
    gdi::Point m_igniterPoints[2][2]; // "A", "B" of each engine
    gdi::Point m_ignPoint;
    DisplayLine m_ducts[kDuctCount];

    SdTitle m_title;
    CenterDash m_fuelUsedLabel;
    DisplayFuelUsed m_fuelUsed[2];
    CenterDash m_oilQuantityLabel;
    BasicDial m_oilQuantityDials[2];
    CenterDash m_oilPressureLabel;
    BasicDial m_oilPressureDials[2];
    DisplaySdValue m_n1Vibrations[2];
    DisplaySdValue m_n2Vibrations[2];
    CenterDash m_oilTemperatureLabel;
    DisplayFuelUsed m_oilTemperatures[2];
    DisplayValve m_startValves[2];
    CenterDash m_nacelleLabel;
    DisplayFuelUsed m_nacelleTemperatures[2];
};
