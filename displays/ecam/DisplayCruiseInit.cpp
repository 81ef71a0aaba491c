/*
 * Places the items of the CRUISE page and gives them their texts, units and styles, leaving the
 * drawing to Update. The engine half uses fixed positions, while many cabin positions come from
 * m_layout. A page that holds this one must therefore change the layout before calling Initialise,
 * since later changes move nothing until it runs again. The gauge mask comes last because it is
 * measured from the placed gauge.
 */
#include "displays/ecam/DisplayCruise.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

const char* const DisplayCruise::kInitRevision =
    "%Z% KW-P-0001-02 KW-P-0001-03-1530 DisplayCruiseInit.cpp $Revision: 1.1 $";

using SdPageSetup::Place;

namespace {

// Percent x by engine. The fuel total's x of 42.5 is the midpoint, (17.5 + 67.5) / 2, and has to
// be moved with them.
constexpr double kEngineX[DisplayCruise::kEngines] = {17.5, 67.5};
// Three percent below the N1, N2 and N3 labels at 30, 35 and 40; Update fills the rows in that
// order.
constexpr double kVibrationY[DisplayCruise::kVibrationRows] = {33, 38, 43};

// Style bytes of the values and of the text labels.
constexpr DisplaySdValue::Style kWhole = {0, 0, 1, 1};       // size 213, centred
constexpr DisplaySdValue::Style kTenths = {0, 1, 1, 1};      // the same with a small tenths digit
constexpr DisplaySdValue::Style kCabinWhole = {0, 0, 1, 0};  // size 213, not centred
constexpr DisplaySdValue::Style kCabinTenths = {0, 1, 1, 0}; // the same with a small tenths digit
constexpr SdText::Style kLabel = {1, 0, 0, 0};               // size 213
constexpr SdText::Style kCentredLabel = {1, 1, 0, 0};        // size 213, centred

} // namespace

void DisplayCruise::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // Null without a record, which makes Update return at once.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.cruisePage : nullptr;
    const CruiseCabinLayout& c = m_layout;

    // Place takes width, height, x, y: size comes before position.
    m_title.SetPlacement(Place(init, 100, 10, 50, 0));
    m_engineTitle.SetPlacement(Place(init, 80, 10, 5, 0));
    m_airTitle.SetPlacement(Place(init, 80, 10, 5, 45));

    m_engineLabels[kFuelUsedLabel].SetPlacement(Place(init, 30, 10, 35, 6));
    m_engineLabels[kFuelUsedLabel].SetLabels("F.USED", "KG");
    m_engineLabels[kOilLabel].SetPlacement(Place(init, 30, 10, 35, 20));
    m_engineLabels[kOilLabel].SetLabels("OIL", "QT");
    m_engineLabels[kVibrationLabel].SetPlacement(Place(init, 30, 10, 35, 25));
    m_engineLabels[kVibrationLabel].SetSingleLabel("VIB");
    // VIB heads the rows below it and has no values of its own, so it goes without dashes.
    m_engineLabels[kVibrationLabel].HideDashes();
    m_engineLabels[kN1Label].SetPlacement(Place(init, 30, 10, 35, 30));
    m_engineLabels[kN1Label].SetSingleLabel("N1");
    m_engineLabels[kN2Label].SetPlacement(Place(init, 30, 10, 35, 35));
    m_engineLabels[kN2Label].SetSingleLabel("N2");
    m_engineLabels[kN3Label].SetPlacement(Place(init, 30, 10, 35, 40));
    m_engineLabels[kN3Label].SetSingleLabel("N3");

    for (int k = 0; k < kEngines; ++k) {
        m_fuelUsed[k].SetPlacement(Place(init, 15, 8, kEngineX[k], 10));
        m_fuelUsed[k].SetStyle(kWhole);
    }
    m_fuelUsedTotal.SetPlacement(Place(init, 15, 8, 42.5, 14));
    m_fuelUsedTotal.SetStyle(kWhole);
    for (int k = 0; k < kEngines; ++k) {
        m_oilQuantity[k].SetPlacement(Place(init, 15, 8, kEngineX[k], 22));
        m_oilQuantity[k].SetStyle(kTenths);
    }
    // The third row is placed in any case; whether N3 is shown is decided at each Update.
    for (int row = 0; row < kVibrationRows; ++row) {
        for (int k = 0; k < kEngines; ++k) {
            m_vibration[row][k].SetPlacement(Place(init, 15, 10, kEngineX[k], kVibrationY[row]));
            m_vibration[row][k].SetStyle(kTenths);
        }
    }

    m_cabinRateLabel.SetPlacement(Place(init, 10, 10, c.CabinLabelsX, 68));
    m_cabinRateLabel.SetText("CAB V/S", kLabel);
    m_cabinAltitudeLabel.SetPlacement(Place(init, 10, 10, c.CabinLabelsX, 78));
    m_cabinAltitudeLabel.SetText("CAB ALT", kLabel);
    m_cabinRate.SetPlacement(Place(init, 20, 10, c.CabinValuesX, c.CabinRateValueY));
    m_cabinRate.SetUnits("FT/MN", kCabinWhole);
    m_cabinAltitude.SetPlacement(Place(init, 20, 10, c.CabinValuesX, c.CabinAltValueY));
    m_cabinAltitude.SetUnits("FT", kCabinWhole);

    m_landingElevationLabel.SetPlacement(Place(init, 10, 10, 50, c.LdgElevRowY));
    m_landingElevationLabel.SetText("LDG ELEV", kCentredLabel);
    m_landingElevationMode.SetPlacement(Place(init, 10, 10, 65, c.LdgElevRowY));
    // A starting text; DrawLandingElevation passes MAN or AUTO itself on each call.
    m_landingElevationMode.SetText("AUTO", kCentredLabel);
    m_landingElevation.SetPlacement(Place(init, 20, 10, 70, c.LdgElevRowY));
    m_landingElevation.SetUnits("FT", kCabinWhole);

    m_deltaPLabel.SetPlacement(Place(init, 10, 10, c.DeltaPLabelX, c.DeltaPRowY));
    m_deltaPLabel.SetText("P", kCentredLabel);
    // Stands left of the P, at 40 against 44 by default, so that the pair reads as delta P.
    m_deltaSymbol.SetPlacement(Place(init, 2, 2, c.DeltaPSymbolX, c.DeltaPRowY));
    m_deltaSymbol.SetDirection(SystemTriangle::kOutlineUp);
    m_deltaP.SetPlacement(Place(init, 20, 10, c.DeltaPValueX, c.DeltaPRowY));
    m_deltaP.SetUnits("PSI", kCabinTenths);

    m_fuselage.SetPlacement(Place(init, 68, 26, 2, 62));
    m_rateArrow.SetPlacement(Place(init, 8, 4, c.RateArrowX, c.RateArrowY));
    m_rateGauge.SetPlacement(Place(init, 10, 14, c.RateGaugeX, c.RateGaugeY));
    m_rateGauge.HideLabels();

    // The mask over the gauge's right part, which the arrow mode leaves free.
    gdi::Point right;
    // Needs the gauge's placement from above. With a scale of 1 and a right centre at (500, 300),
    // the mask spans 470 to 570 across and 295 to 395 down, so it lies mostly below the centre.
    m_rateGauge.GetRightCentre(right);
    const int left = right.x - m_rateGauge.ScaleLength(30);
    const int top = right.y - m_rateGauge.ScaleLength(5);
    m_gaugeMask = {left, top, left + m_rateGauge.ScaleLength(100), top + m_rateGauge.ScaleLength(100)};
}
