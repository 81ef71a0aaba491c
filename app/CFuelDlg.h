#pragma once
// The weights dialog: two sliders set the fuel on board and the zero-fuel
// weight; read-outs give the fuel in tonnes and kilolitres, the approximate
// range, the route distance and the gross weight, with a warning above the
// maximum ramp weight; a check box freezes the fuel. "Ok" (or Enter) hands
// both weights back in the caller's record.
#include "platform/ui/Dialog.h"

#include <cstdint>

struct GenericSimSharedMemory;

// What the main dialog gives the weights dialog and reads back (weights in kg).
struct WeightsDialogData
{
    double zeroFuelWeightResult = 0.0; // set by "Ok"
    double currentZeroFuelWeight = 0.0;
    double fuelResult = 0.0; // set by "Ok"
    double currentFuelOnBoard = 0.0;
    double routeDistance = 0.0; // m
    double rangeFactor = 0.0;   // NM per kg
    double maximumFuel = 0.0;
    double maximumRampWeight = 0.0;
    double minimumZeroFuelWeight = 0.0;
    double maximumZeroFuelWeight = 0.0;
    GenericSimSharedMemory* record = nullptr;
    std::uint8_t fuelFreeze = 0;    // in: the run-state manager's fuel hold; out: the check box
    std::uint8_t kilogramUnits = 0; // non-zero shows kilograms, zero pounds
};

class CFuelDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 104;
    static constexpr double kRangeFactor = 0.06136363636363636; // NM per kg of fuel
    static constexpr double kMaximumFuel = 110000.0;
    static constexpr double kMaximumRampWeight = 235000.0;
    static constexpr double kMinimumZeroFuelWeight = 112000.0;
    static constexpr double kMaximumZeroFuelWeight = 180000.0;

    enum ControlId
    {
        IdFuelSlider = 1020,
        IdZfwSlider = 1021,
        IdFuelTonnes = 1022,
        IdOk = 1023,
        IdRangeNm = 1024,
        IdMaximumFuel = 1025,
        IdZfwText = 1026,
        IdZfwMaximum = 1027,
        IdRangeKm = 1028,
        IdGrossWeight = 1029,
        IdRouteDistance = 1030,
        IdRampWarning = 1031,
        IdFuelKilolitres = 1032,
        IdFuelSliderText = 1033,
        IdZfwSliderText = 1034,
        IdFuelFreeze = 1037,
    };

    explicit CFuelDlg(ui::Dialog* parent = nullptr);

    static const ui::DialogTemplate& Template();

    void SetData(WeightsDialogData* data) { m_data = data; }

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    // The "Ok" button and Enter: both results from the values shown, then OK.
    void OnOK() override;
    void OnFuelReleased();
    void OnZfwReleased();
    void OnFuelFreeze();

    double ToDisplayUnits(double value) const;
    void ShowRange();
    void ShowVolume();
    void ShowGrossWeight();

    double GetFuel() const { return m_fuel; }
    double GetZeroFuelWeight() const { return m_zeroFuelWeight; }

private:
    void ShowFuel();
    void ShowZeroFuelWeight();

    double m_fuel = 0.0;           // kg
    double m_zeroFuelWeight = 0.0; // kg
    double m_maximumFuel = kMaximumFuel;
    double m_maximumRampWeight = kMaximumRampWeight;
    double m_minimumZeroFuelWeight = kMinimumZeroFuelWeight;
    double m_maximumZeroFuelWeight = kMaximumZeroFuelWeight;
    int m_fuelPosition = 0;
    int m_zfwPosition = 0;
    WeightsDialogData* m_data = nullptr;
};
