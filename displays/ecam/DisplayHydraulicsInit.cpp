// The HYD page: placement of its items and label points, once.
#include "displays/ecam/DisplayHydraulics.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

#include <cmath>

namespace {

} // namespace

void DisplayHydraulics::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // The pointer leads into the shared record itself, not to a copy, so Update sees whatever the
    // record holds at each draw. Without a record it stays null, and Update then returns before
    // drawing.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.hydPage : nullptr;
    m_scale = init.scale;

    m_title.SetPlacement(SdPageSetup::Place(init, 100.0, 10.0, 45.0, 0.0));

    // Index 0 is GREEN, 1 BLUE, 2 YELLOW and 3 the second GREEN line, the order in which Update
    // draws their names.
    m_lines[0].ShowRightConnections();
    m_lines[0].ShowElecPump();
    m_lines[1].ShowElecPump();
    m_lines[2].ShowElecPump();
    m_lines[3].ShowStubOnly();
    m_lines[3].ShowLeftConnections();
    m_lines[3].ShowRat();
    constexpr double kLineX[kLineCount] = {5.0, 30.0, 55.0, 80.0};
    for (int i = 0; i < kLineCount; ++i) {
        m_lines[i].SetPlacement(SdPageSetup::Place(init, 15.0, 65.0, kLineX[i], 20.0));
    }

    // Three values for four lines: the second GREEN line gets neither a pressure nor a triangle.
    constexpr double kValueX[kSystemCount] = {7.5, 32.0, 57.0};
    constexpr double kValueY[kSystemCount] = {18.0, 15.0, 15.0};
    const DisplaySdValue::Style valueStyle = {0, 0, 1, 1};
    for (int i = 0; i < kSystemCount; ++i) {
        m_pressures[i].SetPlacement(SdPageSetup::Place(init, 10.0, 10.0, kValueX[i], kValueY[i]));
        m_pressures[i].SetStyle(valueStyle);
    }

    for (int i = 0; i < kLineCount; ++i) {
        gdi::Point top;
        // The label hangs from its line's top centre, so the lines are placed before this loop.
        m_lines[i].GetTopCentre(top);
        // The names of the two outer lines sit 60 units above the line top, those of the two
        // middle ones 90. The product is cut to whole pixels: at a scale of 0.75 the offsets are
        // 45 and 67, the latter from 67.5.
        const double d = (i == 0 || i == 3 ? 60.0 : 90.0) * m_scale;
        m_labelPoints[i] = {top.x, top.y - static_cast<int>(std::trunc(d))};
    }

    m_units.SetPlacement(SdPageSetup::Place(init, 2.0, 2.0, 50.0, 12.0));
    const SdText::Style unitsStyle = {0, 1, 0, 0};
    m_units.SetText("PSI", unitsStyle);

    constexpr double kTriangleX[kSystemCount] = {10.0, 35.0, 60.0};
    constexpr double kTriangleY[kSystemCount] = {8.0, 6.0, 6.0};
    for (int i = 0; i < kSystemCount; ++i) {
        m_triangles[i].SetPlacement(SdPageSetup::Place(init, 2.0, 2.0, kTriangleX[i], kTriangleY[i]));
        m_triangles[i].SetDirection(SystemTriangle::kOutlineUp);
    }

    const SdText::Style engineStyle = {1, 1, 0, 0};
    m_engineLabels[0].SetPlacement(SdPageSetup::Place(init, 2.0, 2.0, 25.0, 55.0));
    m_engineLabels[0].SetText("1", engineStyle);
    m_engineLabels[1].SetPlacement(SdPageSetup::Place(init, 2.0, 2.0, 75.0, 55.0));
    m_engineLabels[1].SetText("2", engineStyle);
}
