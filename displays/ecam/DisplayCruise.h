#pragma once
// The CRUISE page of the system display (page code 20). Its upper half, "ENG",
// shows the fuel used of both engines with their total, the oil quantity and
// the spool vibrations; its lower half, "AIR", the cabin: vertical speed as a
// gauge or an up/down arrow, cabin altitude, differential pressure, landing
// elevation with its mode, and the zone temperatures on a fuselage outline.
// The A320 CRUISE page holds one: it changes the cabin layout before the
// page is initialised and calls some of the cabin drawing steps itself.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SdTitle.h"
#include "core/Units.h"
#include "displays/items/CenterDash.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SdCabVs.h"
#include "displays/items/SdFusalage.h"
#include "displays/items/SdText.h"
#include "displays/items/SystemTriangle.h"
#include "displays/items/UpDnArrow.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;
struct GenericSimSharedMemory;
struct SdCruisePageData;

// The cabin positions, in percent of the design square; read by Initialise.
struct CruiseCabinLayout
{
    double DeltaPSymbolX = 40;
    double DeltaPLabelX = 44;
    double DeltaPValueX = 46;
    double DeltaPRowY = 55;
    double LdgElevRowY = 50;
    double CabinLabelsX = 80;
    double CabinValuesX = 72;
    double CabinRateValueY = 72;
    double CabinAltValueY = 82;
    double RateArrowX = 70;
    double RateArrowY = 73;
    double RateGaugeX = 68;
    double RateGaugeY = 65;
};

class DisplayCruise : public SdPage
{
public:
    static constexpr int kEngines = 2;
    // Engine labels.
    static constexpr int kFuelUsedLabel = 0;
    static constexpr int kOilLabel = 1;
    static constexpr int kN1Label = 2;
    static constexpr int kN2Label = 3;
    static constexpr int kN3Label = 4;
    static constexpr int kVibrationLabel = 5;
    static constexpr int kEngineLabels = 6;
    // Vibration rows of three: engine 1, engine 2 and a third never drawn.
    static constexpr int kVibrationRows = 3;
    static constexpr int kVibrationColumns = 3;

    static constexpr double kPsiPerPascal = 0.00014503996;
    static constexpr double kArrowThreshold = 0.1; // m/s

    static const char* const kClassRevision;
    static const char* const kInitRevision;
    static const char* const kUpdateRevision;

    DisplayCruise() = default;
    ~DisplayCruise() override = default;

    void RegisterRevisions() override;
    void Initialise(const DisplayInit& init) override;
    void Update() override;

    // The cabin drawing steps.
    void DrawCabinRateIndicator(const SdCruisePageData& data);
    void DrawCabinRateAndAltitude(const SdCruisePageData& data);
    void DrawDeltaP(const SdCruisePageData& data);
    void DrawLandingElevation(const SdCruisePageData& data);
    void DrawCabinTemperatures(const SdCruisePageData& data);

    CruiseCabinLayout& GetLayout() { return m_layout; }
    SdFusalage& GetFuselage() { return m_fuselage; }
    const gdi::Rect& GetGaugeMask() const { return m_gaugeMask; }
    const SdCabVs& GetRateGauge() const { return m_rateGauge; }
    const UpDnArrow& GetRateArrow() const { return m_rateArrow; }
    const DisplaySdValue& GetFuelUsedTotal() const { return m_fuelUsedTotal; }
    const DisplaySdValue& GetFuelUsed(int engine) const { return m_fuelUsed[engine]; }
    const DisplaySdValue& GetVibration(int row, int engine) const { return m_vibration[row][engine]; }
    const CenterDash& GetEngineLabel(int i) const { return m_engineLabels[i]; }
    const SdText& GetLandingElevationMode() const { return m_landingElevationMode; }

private:
    BaseDisplay* m_surface = nullptr;
    GenericSimSharedMemory* m_record = nullptr;
    const SdCruisePageData* m_data = nullptr;

    SdTitle m_title;
    SdTitle m_airTitle;
    SdTitle m_engineTitle;
    CenterDash m_engineLabels[kEngineLabels];
    DisplaySdValue m_fuelUsed[kEngines];
    DisplaySdValue m_fuelUsedTotal;
    DisplaySdValue m_oilQuantity[kEngines];
    DisplaySdValue m_vibration[kVibrationRows][kVibrationColumns];
    SdText m_cabinRateLabel;
    SdText m_cabinAltitudeLabel;
    DisplaySdValue m_cabinRate;
    DisplaySdValue m_cabinAltitude;
    SdText m_landingElevationLabel;
    SdText m_landingElevationMode;
    DisplaySdValue m_landingElevation;
    SdText m_deltaPLabel;
    DisplaySdValue m_deltaP;
    SystemTriangle m_deltaSymbol;
    SdFusalage m_fuselage;
    UpDnArrow m_rateArrow;
    SdCabVs m_rateGauge;
    CruiseCabinLayout m_layout;
    gdi::Rect m_gaugeMask;
};
