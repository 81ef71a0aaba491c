// The weights dialog's sliders, read-outs and fuel freeze.
#include "app/CFuelDlg.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>

using ui::ControlKind;

namespace {

constexpr double kFuelDensity = 0.83; // kg per litre

constexpr int kLabelX = 8;
constexpr int kLabelW = 70;
constexpr int kValueX = 80;
constexpr int kSliderX = 32;
constexpr int kSliderW = 220;
constexpr int kEndLabelX = 256;

const ui::ControlTemplate kControls[] = {
    {-1, ControlKind::Picture, "", 0, 0, 300, 25, 0, 145},

    {CFuelDlg::IdFuelSliderText, ControlKind::Text, "", kLabelX, 30, 284, 9},
    {-1, ControlKind::Text, "Zero", kLabelX, 43, 22, 9},
    {CFuelDlg::IdFuelSlider, ControlKind::Slider, "", kSliderX, 40, kSliderW, 16},
    {CFuelDlg::IdMaximumFuel, ControlKind::Text, "", kEndLabelX, 43, 40, 9},

    {-1, ControlKind::Text, "Fuel On Board", kLabelX, 62, kLabelW, 9},
    {CFuelDlg::IdFuelTonnes, ControlKind::Text, "", kValueX, 62, 90, 9},
    {CFuelDlg::IdFuelFreeze, ControlKind::CheckBox, "Fuel Freeze", 200, 61, 80, 10},
    {-1, ControlKind::Text, "Fuel On Board", kLabelX, 72, kLabelW, 9},
    {CFuelDlg::IdFuelKilolitres, ControlKind::Text, "", kValueX, 72, 110, 9},
    {-1, ControlKind::Text, "Approx. Range", kLabelX, 84, kLabelW, 9},
    {CFuelDlg::IdRangeNm, ControlKind::Text, "", kValueX, 84, 90, 9},
    {-1, ControlKind::Text, "Approx. Range", kLabelX, 94, kLabelW, 9},
    {CFuelDlg::IdRangeKm, ControlKind::Text, "", kValueX, 94, 90, 9},
    {-1, ControlKind::Text, "Route Distance", kLabelX, 106, kLabelW, 9},
    {CFuelDlg::IdRouteDistance, ControlKind::Text, "", kValueX, 106, 90, 9},

    {CFuelDlg::IdZfwSliderText, ControlKind::Text, "", kLabelX, 122, 284, 9},
    {CFuelDlg::IdZfwSlider, ControlKind::Slider, "", kSliderX, 132, kSliderW, 16},
    {CFuelDlg::IdZfwMaximum, ControlKind::Text, "180 tons", kEndLabelX, 135, 40, 9},

    {-1, ControlKind::Text, "ZFW :", kLabelX, 154, kLabelW, 9},
    {CFuelDlg::IdZfwText, ControlKind::Text, "", kValueX, 154, 90, 9},
    {-1, ControlKind::Text, "Gross Weight  :", kLabelX, 164, kLabelW, 9},
    {CFuelDlg::IdGrossWeight, ControlKind::Text, "", kValueX, 164, 70, 9},
    {CFuelDlg::IdRampWarning, ControlKind::Text, " ", 160, 164, 132, 9},

    {CFuelDlg::IdOk, ControlKind::PushButton, "Ok", 125, 180, 50, 14},
};

const ui::DialogTemplate kTemplate{
    CFuelDlg::kTemplateId, "Initial Weights", 0, 0, 300, 200, kControls, ui::Centred};

// The sliders report on release of the mouse capture, so the read-outs follow when a slider is let
// go, not while it is dragged.
const ui::CommandEntry<CFuelDlg> kCommands[] = {
    {CFuelDlg::IdOk, ui::Notify::Clicked, &CFuelDlg::OnOK},
    {CFuelDlg::IdFuelSlider, ui::Notify::ReleasedCapture, &CFuelDlg::OnFuelReleased},
    {CFuelDlg::IdZfwSlider, ui::Notify::ReleasedCapture, &CFuelDlg::OnZfwReleased},
    {CFuelDlg::IdFuelFreeze, ui::Notify::Clicked, &CFuelDlg::OnFuelFreeze},
};

// Slider position of a fraction: truncated, within the slider's 0..100.
int SliderPosition(double fraction)
{
    const double percent = fraction * 100.0;
    // Written as a negated test so that NaN also ends at 0 instead of reaching the cast.
    if (!(percent > 0.0)) {
        return 0;
    }
    return percent >= 100.0 ? 100 : static_cast<int>(percent);
}

// A read-out truncated to an int, held within the int range.
int Truncated(double value)
{
    // NaN and infinities show as 0. The clamp below matters because converting a double outside
    // the int range is undefined.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int>(Clamp(-2147483647.0, value, 2147483647.0));
}

} // namespace

CFuelDlg::CFuelDlg(ui::Dialog* parent) : ui::Dialog(kTemplate, parent)
{
    BindCommands<CFuelDlg>(this, kCommands);
}

const ui::DialogTemplate& CFuelDlg::Template()
{
    return kTemplate;
}

void CFuelDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Slider(IdFuelSlider, m_fuelPosition);
    dx.Slider(IdZfwSlider, m_zfwPosition);
}

double CFuelDlg::ToDisplayUnits(double value) const
{
    // Weights are held in kilograms throughout and converted just for display. Without a record
    // the dialog shows pounds.
    return m_data != nullptr && m_data->kilogramUnits != 0 ? value : value * Units::kPoundsPerKilogramLegacy;
}

bool CFuelDlg::OnInitDialog()
{
    // Without a record the limits keep the class defaults and both weights stay 0.
    if (m_data != nullptr) {
        m_fuel = m_data->currentFuelOnBoard;
        m_zeroFuelWeight = m_data->currentZeroFuelWeight;
        m_maximumFuel = m_data->maximumFuel;
        m_maximumRampWeight = m_data->maximumRampWeight;
        m_minimumZeroFuelWeight = m_data->minimumZeroFuelWeight;
        m_maximumZeroFuelWeight = m_data->maximumZeroFuelWeight;
    }
    ShowFuel();
    // Must come before ShowGrossWeight, which copies this read-out into the text above the slider.
    ShowZeroFuelWeight();
    // The tests for a positive maximum and span avoid a division by zero. The position is a whole
    // percent, so 50500 kg of 110000 gives 45, while m_fuel keeps the exact weight until the
    // slider is released.
    m_fuelPosition = m_maximumFuel > 0.0 ? SliderPosition(m_fuel / m_maximumFuel) : 0;
    const double zfwSpan = m_maximumZeroFuelWeight - m_minimumZeroFuelWeight;
    // Measured from the minimum, not from zero: 146000 kg between 112000 and 180000 is 34000 /
    // 68000, position 50.
    m_zfwPosition =
        zfwSpan > 0.0 ? SliderPosition((m_zeroFuelWeight - m_minimumZeroFuelWeight) / zfwSpan) : 0;
    ShowRange();
    ShowVolume();
    ShowGrossWeight();
    char text[32];
    BoundedFormat(text, sizeof text, "%4.1f tons", ToDisplayUnits(m_maximumFuel / 1000.0));
    SetControlText(IdMaximumFuel, text);
    SetCheck(IdFuelFreeze, m_data != nullptr && m_data->fuelFreeze != 0 ? 1 : 0);
    return ui::Dialog::OnInitDialog(); // the slider positions to the controls
}

void CFuelDlg::ShowFuel()
{
    char text[32];
    BoundedFormat(text, sizeof text, "%5.1f Tons", ToDisplayUnits(m_fuel / 1000.0));
    SetControlText(IdFuelTonnes, text);
}

void CFuelDlg::ShowZeroFuelWeight()
{
    char text[32];
    BoundedFormat(text, sizeof text, "%5.1f Tons", ToDisplayUnits(m_zeroFuelWeight / 1000.0));
    SetControlText(IdZfwText, text);
}

void CFuelDlg::OnFuelReleased()
{
    UpdateData(true);
    // One slider step is 1 % of the maximum, 1100 kg with the default of 110000, so position 45
    // sets 49500 kg. UpdateData(true) has to run first to bring the new position into
    // m_fuelPosition.
    m_fuel = m_fuelPosition / 100.0 * m_maximumFuel;
    ShowFuel();
    ShowRange();
    ShowVolume();
    ShowGrossWeight();
    UpdateData(false);
}

void CFuelDlg::OnZfwReleased()
{
    UpdateData(true);
    // Position 25 with the default limits gives 112000 + 68000 x 25 / 100 = 129000 kg. Range and
    // volume depend on fuel alone, so they are not redrawn here.
    m_zeroFuelWeight = Clamp(m_minimumZeroFuelWeight,
                             m_minimumZeroFuelWeight +
                                 (m_maximumZeroFuelWeight - m_minimumZeroFuelWeight) * m_zfwPosition / 100.0,
                             m_maximumZeroFuelWeight);
    ShowZeroFuelWeight();
    ShowGrossWeight();
    UpdateData(false);
}

void CFuelDlg::ShowRange()
{
    // The record's factor replaces the default. With the default, 110000 kg gives about 6750 nm; a
    // factor left at 0 shows no range.
    const double rangeNm = m_fuel * (m_data != nullptr ? m_data->rangeFactor : kRangeFactor);
    const double route = m_data != nullptr ? m_data->routeDistance : 0.0;
    char text[32];
    BoundedFormat(text, sizeof text, "%d nm", Truncated(rangeNm));
    SetControlText(IdRangeNm, text);
    // The range goes from nautical miles to metres and then to kilometres; the route distance
    // below starts in metres and is turned into nautical miles.
    BoundedFormat(text, sizeof text, "%d km", Truncated(rangeNm * Units::kNmLegacy / 1000.0));
    SetControlText(IdRangeKm, text);
    BoundedFormat(text, sizeof text, "%d nm", Truncated(route * Units::kNmPerMetreLegacy));
    SetControlText(IdRouteDistance, text);
}

void CFuelDlg::ShowVolume()
{
    char text[32];
    // Works from kilograms and ignores the unit setting, so this read-out is the same in both
    // modes.
    BoundedFormat(text, sizeof text, "%4.1f kilo Litres", m_fuel / kFuelDensity / 1000.0);
    SetControlText(IdFuelKilolitres, text);
}

void CFuelDlg::ShowGrossWeight()
{
    // Kept in kilograms for the ramp check, so the warning does not depend on the display unit.
    // With 60000 kg of fuel and 180000 kg zero-fuel weight, 240000 exceeds the default 235000 and
    // the warning shows; exactly 235000 does not trigger it.
    const double gross = m_fuel + m_zeroFuelWeight;
    char text[32];
    BoundedFormat(text, sizeof text, "%4.1f Tons", ToDisplayUnits(gross) / 1000.0);
    SetControlText(IdGrossWeight, text);
    SetControlText(IdRampWarning, gross > m_maximumRampWeight ? "Above Max Ramp Weight" : " ");
    // Reads the text back from the control, so the read-out has to be up to date before this call.
    SetControlText(IdZfwSliderText, GetControlText(IdZfwText).c_str());
}

void CFuelDlg::OnFuelFreeze()
{
    if (m_data == nullptr) {
        return;
    }
    // Goes into the caller's record at the click, without waiting for "Ok" as the weights do. The
    // new state comes from the stored flag, not from the check box, and the box is then set to
    // match.
    m_data->fuelFreeze = m_data->fuelFreeze != 0 ? 0 : 1;
    SetCheck(IdFuelFreeze, m_data->fuelFreeze);
    UpdateData(false);
}

void CFuelDlg::OnOK()
{
    // The two results are written here and nowhere else in this class, so until "Ok" the caller's
    // result fields keep their values.
    if (m_data != nullptr) {
        m_data->fuelResult = m_fuel;
        m_data->zeroFuelWeightResult = m_zeroFuelWeight;
    }
    // The qualified ui::IdOk is the dialog result; a plain IdOk would be this class's button
    // number, 1023.
    EndDialog(ui::IdOk);
}
