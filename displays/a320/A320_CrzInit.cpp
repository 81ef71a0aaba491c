/*
 * Lays out the A320 cruise page in three parts: the page's own titles, engine rows and divider,
 * the inherited engine page, and the contained cruise page. The cabin positions live in the cruise
 * part's layout object. Initialise overwrites them there, then PlaceCabin and the cruise part's
 * own Initialise follow, so the page's cabin values and the cruise part's items come from the same
 * numbers.
 */
#include "displays/a320/A320_Crz.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

constexpr SdText::Style kLarge = {1, 0, 0, 0};
constexpr SdText::Style kSmall = {0, 0, 0, 0};
constexpr DisplaySdValue::Style kOilStyle = {0, 1, 1, 1};   // tenths, size 213, centred
constexpr DisplaySdValue::Style kCabinStyle = {0, 0, 1, 0}; // size 213, not centred, whole

// Horizontal position by engine index, shared by the fuel-used and oil values so that each
// engine's two figures form a column.
constexpr double kEngineX[A320_Crz::kEngines] = {2.0, 43.0};

void Place(BaseDisplayItem& item, const DisplayInit& init, double width, double height, double x, double y)
{
    item.SetPlacement(SdPageSetup::Place(init, width, height, x, y));
}

} // namespace

void A320_Crz::Initialise(const DisplayInit& init)
{
    m_a320Surface = init.surface;
    m_a320Record = init.record;

    // This item serves as a ruler: its top and bottom centres become the divider's end points,
    // which Update joins with a line. It must be placed before they are read.
    Place(m_dividerItem, init, 5, 35, 63, 5);
    m_dividerItem.GetTopCentre(m_divider[0]);
    m_dividerItem.GetBottomCentre(m_divider[1]);

    Place(m_engineTitle, init, 80, 10, 5, 0);
    Place(m_airTitle, init, 80, 10, 5, 40);
    for (int k = 0; k < kEngines; ++k) {
        Place(m_fuelUsed[k], init, 15, 8, kEngineX[k], 10);
        Place(m_oilQuantity[k], init, 15, 14, kEngineX[k], 26);
        m_oilQuantity[k].SetStyle(kOilStyle);
    }
    Place(m_engineLabels[0], init, 30, 10, 16, 6);
    m_engineLabels[0].SetLabels("F.USED", "KG");
    m_engineLabels[0].ExtendDashes();
    Place(m_engineLabels[1], init, 30, 10, 16, 20);
    m_engineLabels[1].SetLabels("OIL", "QT");
    m_engineLabels[1].ExtendDashes();

    CA320SdEng::Initialise(init);

    // The cruise part's cabin at the A320 positions, before it is placed.
    CruiseCabinLayout& c = m_cruise.GetLayout();
    c.DeltaPSymbolX = 15;
    c.DeltaPLabelX = 19;
    c.DeltaPValueX = 21;
    c.DeltaPRowY = 57;
    c.LdgElevRowY = 45;
    c.CabinLabelsX = 65;
    c.CabinValuesX = 61;
    c.CabinRateValueY = 61;
    c.CabinAltValueY = 75;
    // The arrow and gauge follow from the label and value positions set above: the arrow lands at
    // 65 + 15 = 80 and 61, the gauge at 80 + 2 = 82 and 61 - 7 = 54. Moving the labels or the rate
    // value moves them too.
    c.RateArrowX = c.CabinLabelsX + 15;
    c.RateArrowY = c.CabinRateValueY;
    c.RateGaugeX = c.RateArrowX + 2;
    c.RateGaugeY = c.RateArrowY - 7;
    PlaceCabin(init);
    m_cruise.Initialise(init);
}

// Reads the layout back from the cruise part, so it must run after Initialise has written the A320
// numbers. Labels and units are offset from the value rows: with a rate row of 61, the "CAB V/S"
// label goes to y 54 and its units to x 83, y 55.
void A320_Crz::PlaceCabin(const DisplayInit& init)
{
    const CruiseCabinLayout& c = m_cruise.GetLayout();
    Place(m_cabinVsLabel, init, 10, 10, c.CabinLabelsX, c.CabinRateValueY - 7);
    m_cabinVsLabel.SetText("CAB V/S", kLarge);
    Place(m_cabinVsUnits, init, 10, 10, c.CabinLabelsX + 18, c.CabinRateValueY - 6);
    m_cabinVsUnits.SetText("FT/MIN", kSmall);
    Place(m_cabinVsValue, init, 20, 10, c.CabinValuesX, c.CabinRateValueY);
    m_cabinVsValue.SetStyle(kCabinStyle);
    Place(m_cabinAltLabel, init, 20, 10, c.CabinLabelsX, c.CabinAltValueY - 5);
    m_cabinAltLabel.SetText("CAB ALT", kLarge);
    Place(m_cabinAltUnits, init, 20, 10, c.CabinLabelsX + 18, c.CabinAltValueY - 4);
    m_cabinAltUnits.SetText("FT", kSmall);
    Place(m_cabinAltValue, init, 20, 10, c.CabinValuesX, c.CabinAltValueY);
    m_cabinAltValue.SetStyle(kCabinStyle);
}
