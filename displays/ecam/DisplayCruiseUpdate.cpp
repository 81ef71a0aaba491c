/*
 * Paints the CRUISE page, the engine half first and then the cabin in five steps. Each step takes
 * the data as an argument and draws items that Initialise has placed, so another page can call a
 * step by itself once Initialise has run. Cabin rate, altitude, pressure and landing elevation are
 * converted to the displayed units while being drawn.
 */
#include "displays/ecam/DisplayCruise.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

const char* const DisplayCruise::kUpdateRevision =
    "%Z% KW-P-0001-02 KW-P-0001-03-1530 DisplayCruiseUpdate.cpp $Revision: 1.2 $";

namespace colour = DisplayColour;

void DisplayCruise::Update()
{
    // m_data is set in Initialise alone, so a page initialised without a record stays blank.
    if (m_data == nullptr || m_surface == nullptr) {
        return;
    }
    const SdCruisePageData& data = *m_data;
    m_title.DrawTitle("CRUISE", true);
    m_engineTitle.DrawTitle("ENG", false);
    m_airTitle.DrawTitle("AIR", false);

    // Switches the N3 label and the third vibration row together.
    const bool n3 = data.showN3Vibration != 0;
    m_engineLabels[kFuelUsedLabel].Draw();
    m_engineLabels[kOilLabel].Draw();
    m_engineLabels[kN1Label].Draw();
    m_engineLabels[kN2Label].Draw();
    if (n3) {
        m_engineLabels[kN3Label].Draw();
    }
    m_engineLabels[kVibrationLabel].Draw();

    for (int k = 0; k < kEngines; ++k) {
        m_fuelUsed[k].Draw(data.fuelUsed[k].value, data.fuelUsed[k].status);
    }
    // The total counts both values whatever their statuses.
    const double total = static_cast<double>(data.fuelUsed[0].value) + data.fuelUsed[1].value;
    m_fuelUsedTotal.Draw(total, 0);

    for (int k = 0; k < kEngines; ++k) {
        m_oilQuantity[k].Draw(data.oil[k].quantity.value, data.oil[k].quantity.status);
    }
    for (int k = 0; k < kEngines; ++k) {
        m_vibration[0][k].Draw(data.vibration[k].n1.value, data.vibration[k].n1.status);
        m_vibration[1][k].Draw(data.vibration[k].n2.value, data.vibration[k].n2.status);
    }
    if (n3) {
        for (int k = 0; k < kEngines; ++k) {
            m_vibration[2][k].Draw(data.vibration[k].n3.value, data.vibration[k].n3.status);
        }
    }

    DrawCabinRateIndicator(data);
    DrawCabinRateAndAltitude(data);
    DrawDeltaP(data);
    DrawLandingElevation(data);
    DrawCabinTemperatures(data);
}

void DisplayCruise::DrawCabinRateIndicator(const SdCruisePageData& data)
{
    // Tested here as well because this step can be called without Update.
    if (m_surface == nullptr) {
        return;
    }
    const SdValueStatus& rate = data.cabinVerticalSpeed;
    if (data.cabinRateArrowMode == 0) {
        m_rateGauge.Draw(rate.value, rate.status);
        // Blacks out part of the gauge just drawn, so it must follow it. Update prints the rate
        // value afterwards, out of the mask's reach.
        m_surface->FillRect(m_gaugeMask, colour::Black);
        return;
    }
    // The single-precision value is compared with the double thresholds.
    if (rate.value > kArrowThreshold) {
        // A stored 0.1f is about 0.1000000015 as a double and exceeds the threshold, so it draws
        // the up arrow; -0.1f gives the down arrow. Rates in between draw neither, nor does a NaN.
        m_rateArrow.Draw(true, colour::White);
    } else if (rate.value < -kArrowThreshold) {
        m_rateArrow.Draw(false, colour::White);
    }
}

void DisplayCruise::DrawCabinRateAndAltitude(const SdCruisePageData& data)
{
    m_cabinRateLabel.Draw(colour::White);
    m_cabinAltitudeLabel.Draw(colour::White);
    // DrawConverted takes factor, status, value, whereas Draw takes value, status. 5 m/s comes to
    // about 984 FT/MN.
    m_cabinRate.DrawConverted(Units::kFpmPerMpsLegacy, data.cabinVerticalSpeed.status,
                              data.cabinVerticalSpeed.value);
    m_cabinAltitude.DrawConverted(Units::kFeetPerMetreLegacy, data.cabinAltitude.status,
                                  data.cabinAltitude.value);
}

void DisplayCruise::DrawDeltaP(const SdCruisePageData& data)
{
    m_deltaSymbol.Draw(colour::White);
    m_deltaPLabel.Draw(colour::White);
    // 55000 Pa times the factor is about 7.98 PSI.
    m_deltaP.DrawConverted(kPsiPerPascal, data.cabinDeltaP.status, data.cabinDeltaP.value);
}

void DisplayCruise::DrawLandingElevation(const SdCruisePageData& data)
{
    m_landingElevationLabel.Draw(colour::White);
    // The status is fixed at 0. The factor is a different constant from the cabin altitude's, so
    // exchanging them may change the digits shown.
    m_landingElevation.DrawConverted(Units::kFeetPerMetreShortLegacy, 0, data.landingElevation);
    m_landingElevationMode.DrawString(data.landingElevationManual != 0 ? "MAN" : "AUTO", TextRecord::kSize213,
                                      colour::Green);
}

void DisplayCruise::DrawCabinTemperatures(const SdCruisePageData& data)
{
    // Entries 0 to 3 run from the cockpit to the aft zone; 4 and 5 are the cargo compartments.
    const float* t = data.zoneTemperature;
    CabinTemperatures temperatures;
    temperatures.cockpit = {t[0], 0};
    temperatures.forward = {t[1], 0};
    temperatures.mid = {t[2], 0};
    temperatures.aft = {t[3], 0};
    temperatures.forwardCargo = {t[4], 0};
    temperatures.aftCargo = {t[5], 0};
    m_fuselage.DrawA330(temperatures);
}
