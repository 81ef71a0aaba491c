// The A320 ENGINE page: placement of its items and points, once.
#include "displays/a320/CA320SdEng.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

using SdPageSetup::Bottom;
using SdPageSetup::Left;
using SdPageSetup::Right;
using SdPageSetup::Top;

// Takes position then size and passes size then position, as SdPageSetup::Place expects.
void Place(BaseDisplayItem& item, const DisplayInit& init, double x, double y, double width, double height)
{
    item.SetPlacement(SdPageSetup::Place(init, width, height, x, y));
}

// Holds what the oil quantity and oil pressure dials share; callers supply just the scale end, the
// red band, the upper limit and the end label.
BasicDialParams DialSetting(double max, double redFrom, double redTo, float clampMax, const char* maxLabel)
{
    BasicDialParams p;
    // The scale end and upperLimit are separate values: the quantity dial has 15 and 20, the
    // pressure dial 238 and 300. In both, the end label spells out the limit, so change the number
    // and the text together.
    p.max = max;
    p.min = 0.0;
    p.startAngle = -135.0;
    p.arcFrom = -45.0;
    p.arcTo = 110.0;
    p.redFrom = redFrom;
    p.redTo = redTo;
    p.tick1Angle = -45.0;
    p.tick2Angle = -145.0;
    p.tick3Angle = 110.0;
    p.label1Angle = -45.0;
    p.label2Angle = 120.0;
    p.upperLimit = clampMax;
    p.lowerLimit = 0.0f;
    // The size comes from the destination array, so a longer label cannot overrun it.
    BoundedCopy(p.label1, "0", static_cast<int>(sizeof p.label1));
    BoundedCopy(p.label2, maxLabel, static_cast<int>(sizeof p.label2));
    p.showTicks = 1;
    p.showLabels = 1;
    p.radialPointer = 1;
    p.showInvalidText = 1;
    return p;
}

} // namespace

void CA320SdEng::Initialise(const DisplayInit& init)
{
    // Must run before the vibration items are styled below, since the style is copied out of these
    // bytes.
    for (std::uint8_t& b : m_style) {
        b = 1;
    }
    m_surface = init.surface;
    m_record = init.record;
    // Without a record the data pointer stays null and Update draws nothing, though placement
    // still goes ahead.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.a320EnginePage : nullptr;
    m_engineColumn[0] = 12.0;
    m_engineColumn[1] = 52.0;
    m_labelColumn = 32.0;
    m_vibrationColumn[0] = 78.0;
    m_vibrationColumn[1] = 90.0;
    m_labelLift = 35;
    // Turns a design length into surface units through the title item. The lambda runs when
    // called, and its first call comes after the title has been placed; keep it so.
    const auto S = [this](int n) { return m_title.ScaleLength(n); };

    Place(m_title, init, 65.0, 0.0, 100.0, 10.0);

    m_dividerWidth = SdPageSetup::HeldInt(15.0 * init.scale);
    // Both ends share one x, so the divider is vertical, running from 150 units above the bottom
    // edge to 70 below the top. As elsewhere in this set-up, y grows downwards.
    m_divider = {init.left + S(550), init.bottom - S(150), init.left + S(550), init.top + S(70)};

    constexpr double kValueX[2] = {7.0, 47.0};
    constexpr double kDialX[2] = {3.0, 43.0};
    for (int k = 0; k < 2; ++k) {
        Place(m_fuelUsed[k], init, kValueX[k], 11.0, 10.0, 10.0);
    }
    Place(m_fuelUsedLabel, init, 16.0, 6.0, 32.0, 8.0);
    // Update sets these labels again on each draw, once it has chosen the fuel unit from the page
    // data.
    m_fuelUsedLabel.SetLabels("F.USED", m_fuelUnit);
    m_fuelUsedLabel.ExtendDashes();

    // Passing 0 for both red limits gives a band of no width.
    const BasicDialParams quantity = DialSetting(15.0, 0.0, 0.0, 20.0f, "20");
    for (int k = 0; k < 2; ++k) {
        m_oilQuantityDials[k].SetParameters(quantity);
        Place(m_oilQuantityDials[k], init, kDialX[k], 17.0, 18.0, 18.0);
    }
    Place(m_oilQuantityLabel, init, 16.0, 20.0, 32.0, 8.0);
    m_oilQuantityLabel.SetLabels("OIL", "QTY");
    m_oilQuantityLabel.SetColours(static_cast<int>(DisplayColour::White),
                                  static_cast<int>(DisplayColour::White));

    const BasicDialParams pressure = DialSetting(238.0, -80.0, -40.0, 300.0f, "300");
    for (int k = 0; k < 2; ++k) {
        m_oilPressureDials[k].SetParameters(pressure);
        Place(m_oilPressureDials[k], init, kDialX[k], 35.0, 18.0, 18.0);
    }
    Place(m_oilPressureLabel, init, 16.0, 38.0, 32.0, 8.0);
    m_oilPressureLabel.SetSingleLabel("PSI");
    m_oilPressureLabel.HideDashes();

    constexpr double kVibrationX[2] = {73.0, 85.0};
    const DisplaySdValue::Style style = {m_style[0], m_style[1], m_style[2], m_style[3]};
    for (int k = 0; k < 2; ++k) {
        Place(m_n1Vibrations[k], init, kVibrationX[k], 15.0, 10.0, 10.0);
        m_n1Vibrations[k].SetStyle(style);
    }
    for (int k = 0; k < 2; ++k) {
        Place(m_n2Vibrations[k], init, kVibrationX[k], 30.0, 10.0, 10.0);
        m_n2Vibrations[k].SetStyle(style);
    }

    for (int k = 0; k < 2; ++k) {
        // The headings hang 35 units above the vibration values and are derived from their
        // placement, so the values must be placed first.
        const gdi::Point n1 = Top(m_n1Vibrations[k]);
        m_vibN1Points[k] = {n1.x, n1.y - S(m_labelLift)};
        const gdi::Point n2 = Top(m_n2Vibrations[k]);
        m_vibN2Points[k] = {n2.x, n2.y - S(m_labelLift)};
    }

    for (int k = 0; k < 2; ++k) {
        Place(m_oilTemperatures[k], init, kValueX[k], 60.0, 10.0, 10.0);
    }
    Place(m_oilTemperatureLabel, init, 16.0, 55.0, 32.0, 8.0);
    // Initialise accepts a null surface, so the marker needs a fallback text here and for the
    // nacelle label.
    m_oilTemperatureLabel.SetSingleLabel(m_surface != nullptr ? m_surface->CelsiusMarker() : "&");
    m_oilTemperatureLabel.ExtendDashes();
    constexpr double kStartValveX[2] = {9.0, 49.0};
    for (int k = 0; k < 2; ++k) {
        Place(m_startValves[k], init, kStartValveX[k], 72.0, 6.0, 6.0);
    }

    const gdi::Point valve1Bottom = Bottom(m_startValves[0]);
    const gdi::Point valve2Bottom = Bottom(m_startValves[1]);
    // The two engines mirror each other: the first engine's reading sits 60 units right of its
    // valve and the second's 60 left, both towards the label column between them.
    m_startAirPoints[0] = {valve1Bottom.x + S(60), valve1Bottom.y + S(20)};
    m_startAirPoints[1] = {valve2Bottom.x - S(60), valve2Bottom.y + S(20)};
    const gdi::Point valve1Top = Top(m_startValves[0]);
    const gdi::Point valve2Top = Top(m_startValves[1]);
    // Mirrored like the air readings. Index 0 is the A point and index 1 the B point, so on the
    // second engine B lies further left than A.
    m_igniterPoints[0][0] = {valve1Top.x + S(100), valve1Top.y + S(30)};
    m_igniterPoints[0][1] = {valve1Top.x + S(110), valve1Top.y + S(30)};
    m_igniterPoints[1][0] = {valve2Top.x - S(100), valve2Top.y + S(30)};
    m_igniterPoints[1][1] = {valve2Top.x - S(110), valve2Top.y + S(30)};
    const gdi::Point oilTemperatureTop = Top(m_oilTemperatureLabel);
    m_ignPoint = {oilTemperatureTop.x, oilTemperatureTop.y + S(140)};

    for (int k = 0; k < 2; ++k) {
        Place(m_nacelleTemperatures[k], init, kValueX[k], 75.0, 10.0, 10.0);
    }
    Place(m_nacelleLabel, init, 16.0, 70.0, 32.0, 8.0);
    m_nacelleLabel.SetLabels("NAC", m_surface != nullptr ? m_surface->CelsiusMarker() : "&");
    m_nacelleLabel.ExtendDashes();

    const gdi::Point n1Left = Top(m_n1Vibrations[0]);
    const gdi::Point n1Right = Top(m_n1Vibrations[1]);
    // The midpoint of the two vibration columns, in whole units: 100 and 161 would give 130. The
    // filter titles and all brackets are centred on it.
    const int m = (n1Left.x + n1Right.x) / 2;
    const int t = n1Left.y;
    // The filter titles are measured down from the top of the N1 values, 220 and 380 units, and
    // each CLOG text sits 35 below its title. Moving the N1 values therefore moves the whole
    // filter block.
    m_oilFilterPoint = {m, t + S(220)};
    m_fuelFilterPoint = {m, t + S(380)};
    for (int k = 0; k < 2; ++k) {
        const int x = Top(m_n1Vibrations[k]).x;
        m_oilFilterClogPoints[k] = {x, m_oilFilterPoint.y + S(35)};
        m_fuelFilterClogPoints[k] = {x, m_fuelFilterPoint.y + S(35)};
    }
    // The order here must match the bracket names that index DrawBracket: N1, N2, oil filter, fuel
    // filter.
    const int bracketY[kBracketCount] = {t, Top(m_n2Vibrations[0]).y, m_oilFilterClogPoints[0].y,
                                         m_fuelFilterClogPoints[0].y};
    for (int b = 0; b < kBracketCount; ++b) {
        const int y = bracketY[b];
        // Each bracket is a T: a bar reaching 16 units either side of the centre, then a stem from
        // the bar down to 10 below y.
        m_brackets[b][0] = {m - S(16), y - S(1), m + S(16), y - S(1)};
        m_brackets[b][1] = {m, y - S(1), m, y + S(10)};
    }

    const gdi::Point r1 = Right(m_startValves[0]);
    const gdi::Point l1 = Left(m_startValves[0]);
    const gdi::Point p1 = m_startAirPoints[0];
    // Three lines per engine: a riser from just above the air reading up to the valve's level, a
    // run across to the valve's near side, and a 40-unit tail leaving its far side. Entries 3 to 5
    // repeat this mirrored, with left and right swapped. They need the valves and air points set
    // above.
    m_ducts[0] = {p1.x, r1.y, p1.x, p1.y - S(10)};
    m_ducts[1] = {p1.x, r1.y, r1.x, r1.y};
    m_ducts[2] = {l1.x, l1.y, l1.x - S(40), l1.y};
    const gdi::Point r2 = Right(m_startValves[1]);
    const gdi::Point l2 = Left(m_startValves[1]);
    const gdi::Point p2 = m_startAirPoints[1];
    m_ducts[3] = {p2.x, l2.y, p2.x, p2.y - S(10)};
    m_ducts[4] = {p2.x, l2.y, l2.x, l2.y};
    m_ducts[5] = {r2.x, r2.y, r2.x + S(40), r2.y};
}
