/*
 * Lays out the engine page once, before its first update. Initialise stores the surface and a
 * pointer to the page's data block in the record, then places the title, dials, value rows, start
 * valves and nacelle dials from top to bottom. Points for loose text and the blanking rectangles
 * are worked out here from items already placed, so the update code only has to draw.
 */
#include "displays/ecam/DisplayEng.h"

#include "cockpit/DisplayColours.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

const char* const DisplayEng::kInitRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1525 DisplayEngInit.cpp $Revision: 1.2 $";

using SdPageSetup::Place;

namespace {

// Left edges: a value item is 10 wide, so 20 + 5 gives the centre at 25, under the left dial of
// Twin.
constexpr double kEngineX[DisplayEng::kEngines] = {20.0, 70.0}; // value items, centred on 25 and 75 %
// The valves are 8 wide, so 21 + 4 also centres them on 25.
constexpr double kValveX[DisplayEng::kEngines] = {21.0, 71.0};
constexpr int kWhite = static_cast<int>(DisplayColour::White);

// A half-circle setting with its three rim marks at the left end, the top and
// the right end of the arc, the pointer a short mark across the rim.
SemiCircleParams Gauge(double max, bool leftMarkShown, double redFrom, double redTo, bool tenths)
{
    // The marks at -90, -180 and 90 are a quarter turn apart, since 90 is the same direction as
    // -270. The arc thus runs from -90 down through -180, which is why a red band at its start has
    // its lower number in redFrom.
    SemiCircleParams p;
    p.max = max;
    p.min = 0.0;
    p.startAngle = -90.0;
    p.mark1Angle = -90.0;
    p.mark1On = leftMarkShown ? 1 : 0;
    p.mark1Colour = kWhite;
    p.mark2Angle = -180.0;
    p.mark2On = 1;
    p.mark2Colour = kWhite;
    p.mark3Angle = 90.0;
    p.mark3On = 1;
    p.mark3Colour = kWhite;
    p.redFrom = redFrom;
    p.redTo = redTo;
    p.valueBoxed = 0;
    p.valueCentred = 1;
    p.valueTenths = tenths ? 1 : 0;
    p.barPointer = 1;
    return p;
}

TwinDialParams Twin(const char* name, const char* units, const SemiCircleParams& gauge)
{
    TwinDialParams p;
    p.leftX = 25.0;
    p.rightX = 75.0;
    p.name = name;
    p.units = units;
    p.gauge = gauge;
    return p;
}

} // namespace

// Places one line of two engine values with their label between them. The label is taller than it
// looks from y: it starts 2 above the values, so a row at 49 has its label at 47.
// SdPageSetup::Place takes width and height before x and y. The values array must hold kEngines
// items.
void DisplayEng::PlaceValueRow(const DisplayInit& init, DisplaySdValue* values, CenterDash& label, double y,
                               const char* name, const char* units)
{
    for (int k = 0; k < kEngines; ++k) {
        values[k].SetPlacement(Place(init, 10, 10, kEngineX[k], y));
        values[k].SetStyle(m_style);
    }
    label.SetPlacement(Place(init, 30, 8, 35, y - 2));
    label.SetLabels(name, units);
}

void DisplayEng::Initialise(const DisplayInit& init)
{
    // PlaceValueRow hands m_style to the value items, so the bytes have to be filled before the
    // first row is placed.
    for (std::uint8_t& byte : m_style) {
        byte = 1;
    }
    m_surface = init.surface;
    m_record = init.record;
    // The pointer goes into the record itself, so later updates read its current contents; the
    // record must outlive the page's use of it. Without a record it stays null and Update draws
    // nothing.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.enginePage : nullptr;

    m_title.SetPlacement(Place(init, 100, 10, 0, 0));

    m_oilQuantityDials.SetPlacement(Place(init, 100, 10, 0, 20));
    m_oilQuantityDials.Initialise(Twin("OIL", "QTY", Gauge(25.0, true, 0.0, 0.0, true)));

    for (int k = 0; k < kEngines; ++k) {
        m_n2[k].SetPlacement(Place(init, 10, 1, kEngineX[k], 4));
    }
    m_n2Label.SetPlacement(Place(init, 30, 8, 35, 2));
    m_n2Label.SetLabels("N2", "%");

    for (int k = 0; k < kEngines; ++k) {
        m_fuelUsed[k].SetPlacement(Place(init, 10, 10, kEngineX[k], 13));
    }
    m_fuelUsedLabel.SetPlacement(Place(init, 30, 8, 35, 11));
    m_fuelUsedLabel.SetLabels("F.USED", "KG");

    // The red band covers the first 50 degrees of the sweep.
    m_oilPressureDials.SetPlacement(Place(init, 100, 10, 0, 35));
    m_oilPressureDials.Initialise(Twin("   ", "PSI", Gauge(250.0, false, -140.0, -90.0, false)));

    PlaceValueRow(init, m_oilTemperature, m_oilTemperatureLabel, 49, " ", "&C");
    PlaceValueRow(init, m_n1Vibration, m_n1VibrationLabel, 58, "VIB", "N1");
    PlaceValueRow(init, m_n2Vibration, m_n2VibrationLabel, 63, " ", "N2");
    PlaceValueRow(init, m_n3Vibration, m_n3VibrationLabel, 68, " ", "N3");

    for (int k = 0; k < kEngines; ++k) {
        DisplayValve& valve = m_startValve[k];
        valve.SetPlacement(Place(init, 8, 8, kValveX[k], 75));
        gdi::Point top;
        gdi::Point bottom;
        // The centres are read back from the valve, so its placement comes first. Pressure text
        // sits below the valve, the igniter letters above it on either side.
        valve.GetTopCentre(top);
        valve.GetBottomCentre(bottom);
        m_startAirPoint[k] = {bottom.x, bottom.y + valve.ScaleLength(5)};
        m_igniterAPoint[k] = {top.x - valve.ScaleLength(40), top.y - valve.ScaleLength(30)};
        m_igniterBPoint[k] = {top.x + valve.ScaleLength(30), top.y - valve.ScaleLength(30)};
    }

    // The dials take the same height on the page as the start valves, which works because an
    // update draws only one of the two views.
    m_nacelle.SetPlacement(Place(init, 100, 10, 0, 75));
    m_nacelle.Initialise(Twin("NAC", "&C", Gauge(500.0, true, 0.0, 0.0, true)));
    gdi::Point left;
    gdi::Point right;
    gdi::Point bottom;
    m_nacelle.GetLeftCentre(left);
    m_nacelle.GetRightCentre(right);
    m_nacelle.GetBottomCentre(bottom);
    auto s = [this](int n) { return m_nacelle.ScaleLength(n); };
    const int top = bottom.y - s(40);
    // Left, top, right, bottom. The width is scaled on its own and then added, so both rectangles
    // come out exactly s(110) wide. They reach from s(40) above the dials' bottom centre to s(70)
    // below that edge.
    m_blanking[0] = {left.x + s(170), top, left.x + s(170) + s(110), top + s(70)};
    m_blanking[1] = {right.x - s(230), top, right.x - s(230) + s(110), top + s(70)};
    m_zeroLabel = {left.x + s(100), bottom.y - s(10)};
    m_topLabel = {right.x - s(120), bottom.y - s(10)};
}
