#pragma once
// The ENGINE page of the system display (page code 6): for both engines N2,
// fuel used, oil quantity and pressure on half-circle dials, oil temperature
// and the vibration of each spool; below them the nacelle-temperature dials
// or, while an engine start is shown, the start valves with the start-air
// pressure and the igniters in use. Element 0 of each pair is engine 1.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayValve.h"
#include "cockpit/SdTitle.h"
#include "displays/items/CenterDash.h"
#include "displays/items/DisplayFuelUsed.h"
#include "displays/items/DisplayN2.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/TwinDial.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdEnginePageData;

class DisplayEng : public SdPage
{
public:
    static constexpr int kEngines = 2;
    static constexpr double kPsiPerPascal = 1.4504e-4;
    static constexpr int kStartAirTextSize = 3; // two characters and the terminator

    static const char* const kClassRevision;
    static const char* const kInitRevision;
    static const char* const kUpdateRevision;

    DisplayEng() = default;
    ~DisplayEng() override = default;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    gdi::Point GetStartAirPoint(int engine) const { return m_startAirPoint[engine]; }
    gdi::Point GetIgniterAPoint(int engine) const { return m_igniterAPoint[engine]; }
    gdi::Point GetIgniterBPoint(int engine) const { return m_igniterBPoint[engine]; }
    gdi::Rect GetBlankingRect(int i) const { return m_blanking[i]; }
    gdi::Point GetZeroLabelPoint() const { return m_zeroLabel; }
    gdi::Point GetTopLabelPoint() const { return m_topLabel; }
    const DisplayValve& GetStartValve(int engine) const { return m_startValve[engine]; }
    const TwinDial& GetNacelleDials() const { return m_nacelle; }

private:
    void PlaceValueRow(const DisplayInit& init, DisplaySdValue* values, CenterDash& label, double y,
                       const char* name, const char* units);
    void DrawNacelleView();
    void DrawStartView();
    void DrawText(gdi::Point point, const char* text, std::uint16_t flags, gdi::ColorRef textColour);

    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdEnginePageData* m_data = nullptr;
    std::uint8_t m_style[4] = {};
    float m_oilPressureFactor = 14.504f; // psi per bar
    TwinDialReadings m_oilQuantity;
    TwinDialReadings m_oilPressure;
    TwinDialReadings m_nacelleTemperature;
    gdi::Point m_startAirPoint[kEngines];
    gdi::Point m_igniterAPoint[kEngines];
    gdi::Point m_igniterBPoint[kEngines];
    gdi::Rect m_blanking[2];
    gdi::Point m_zeroLabel;
    gdi::Point m_topLabel;

    SdTitle m_title;
    TwinDial m_oilQuantityDials;
    DisplayN2 m_n2[kEngines];
    CenterDash m_n2Label;
    CenterDash m_fuelUsedLabel;
    DisplayFuelUsed m_fuelUsed[kEngines];
    TwinDial m_oilPressureDials;
    CenterDash m_oilTemperatureLabel;
    DisplaySdValue m_oilTemperature[kEngines];
    DisplaySdValue m_n1Vibration[kEngines];
    DisplaySdValue m_n2Vibration[kEngines];
    DisplaySdValue m_n3Vibration[kEngines];
    CenterDash m_n1VibrationLabel;
    CenterDash m_n2VibrationLabel;
    CenterDash m_n3VibrationLabel;
    DisplayValve m_startValve[kEngines];
    TwinDial m_nacelle;
};
