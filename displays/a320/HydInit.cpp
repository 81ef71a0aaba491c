// The A320 HYD page: placement of its items and label points, once.
#include "displays/a320/Hyd.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

#include <cmath>

namespace {

// Gives the items of the HYD page their positions and fixed styles, and keeps the pointers that
// Update later draws from. Initialise stores the surface and record, places each item from a small
// table of coordinates, and last derives the system name points from the placed system lines.
struct Layout
{
    double x, y, width, height;
};

void Place(BaseDisplayItem& item, const DisplayInit& init, const Layout& at)
{
    // SdPageSetup::Place takes the size before the position, the reverse of the order in Layout.
    item.SetPlacement(SdPageSetup::Place(init, at.width, at.height, at.x, at.y));
}

} // namespace

void Hyd::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // The pointer leads into the shared record and owns nothing. It stays null without a record,
    // and Update then draws nothing.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.a320HydPage : nullptr;

    Place(m_title, init, {27.0, 0.0, 100.0, 10.0});

    constexpr double kLineX[kSystemCount] = {5.0, 40.0, 75.0};
    for (int i = 0; i < kSystemCount; ++i) {
        m_lines[i].SetA320Layout(i == 1);
        Place(m_lines[i], init, {kLineX[i], 14.0, 15.0, 70.0});
    }

    constexpr double kValueX[kSystemCount] = {7.5, 42.0, 76.5};
    const DisplaySdValue::Style valueStyle = {0, 0, 1, 1};
    for (int i = 0; i < kSystemCount; ++i) {
        Place(m_pressures[i], init, {kValueX[i], 18.0, 10.0, 10.0});
        m_pressures[i].SetStyle(valueStyle);
    }

    const SdText::Style unitsStyle = {0, 1, 0, 0};
    Place(m_unitsLabels[0], init, {33.0, 18.5, 2.0, 2.0});
    m_unitsLabels[0].SetText("PSI", unitsStyle);
    Place(m_unitsLabels[1], init, {66.0, 18.5, 2.0, 2.0});
    m_unitsLabels[1].SetText("PSI", unitsStyle);

    Place(m_engineLabels[0], init, {18.0, 53.0, 2.0, 2.0});
    Place(m_engineLabels[1], init, {78.0, 53.0, 2.0, 2.0});

    Place(m_texts[BlueElec], init, {59.0, 42.0, 2.0, 2.0});
    Place(m_texts[BlueOvht], init, {59.0, 46.0, 2.0, 2.0});
    Place(m_texts[YellowElec], init, {94.0, 39.0, 2.0, 2.0});
    Place(m_texts[YellowOvht], init, {94.0, 43.0, 2.0, 2.0});
    Place(m_texts[Rat], init, {34.0, 39.0, 2.0, 2.0});
    Place(m_texts[Spare], init, {34.0, 43.0, 2.0, 2.0});

    Place(m_yellowPumpTriangle, init, {84.0, 39.0, 4.0, 4.0});
    m_yellowPumpTriangle.SetDirection(SystemTriangle::kOutlineLeft);
    Place(m_ratTriangle, init, {42.5, 39.0, 4.0, 4.0});
    m_ratTriangle.SetDirection(SystemTriangle::kOutlineRight);

    constexpr double kTriangleX[kSystemCount] = {10.5, 45.5, 80.5};
    // No direction is set for these, because Update sets one before each draw.
    for (int i = 0; i < kSystemCount; ++i) {
        Place(m_outputTriangles[i], init, {kTriangleX[i], 10.2, 4.0, 4.0});
    }

    Place(m_ptu, init, {12.9, 25.0, 69.3, 4.0});

    // The name points sit 60 units, scaled and rounded to whole pixels, above the top centre of
    // the lines: a scale of 0.5 lifts them by 30. This has to follow the placing of m_lines, whose
    // position it reads.
    const int lift = static_cast<int>(std::lround(60.0 * init.scale));
    for (int i = 0; i < kSystemCount; ++i) {
        gdi::Point top;
        m_lines[i].GetTopCentre(top);
        m_labelPoints[i] = {top.x, top.y - lift};
    }
}
