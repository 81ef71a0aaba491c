/*
 * Placement fixes the two text points, Initialise then places both gauges inside the already
 * placed item, and Draw paints the texts and hands each gauge its own value and status.
 */
#include "displays/items/TwinDial.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1149 TwinDial.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1149 TwinDial.h $Revision: 1.1 $";

} // namespace

TwinDial::TwinDial() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

TwinDial::~TwinDial() = default;

void TwinDial::OnPlaced()
{
    ToPixel(50.0, 10.0, m_namePos);
    ToPixel(50.0, 60.0, m_unitsPos);
    ComputeRect();
}

void TwinDial::Initialise(const TwinDialParams& params)
{
    // Each text buffer has room for nine characters and the terminator.
    BoundedCopy(m_name, params.name, kTextSize);
    BoundedCopy(m_units, params.units, kTextSize);
    // A gauge is 20 wide, so taking 10 off the centre gives its left edge: a leftX of 30 becomes
    // 20.
    ItemPlacement gauge = ChildPlacement(20.0, 20.0, params.leftX - 10.0, 0.0);
    m_leftGauge.SetParameters(params.gauge);
    m_leftGauge.SetPlacement(gauge);
    // Only x changes, so both gauges keep the same size and the same height on the page.
    gauge.x = params.rightX - 10.0;
    m_rightGauge.SetParameters(params.gauge);
    m_rightGauge.SetPlacement(gauge);
}

void TwinDial::Draw(const TwinDialReadings& readings)
{
    if (!m_surface) {
        return;
    }
    m_surface->DrawTextRecord(
        TextOnBlack(m_namePos, m_name, DisplayColour::White, TextRecord::kCentre | TextRecord::kSize213));
    m_surface->DrawTextRecord(
        TextOnBlack(m_unitsPos, m_units, DisplayColour::Cyan, TextRecord::kCentre | TextRecord::kSize160));
    m_leftGauge.Draw(readings.leftValue, readings.leftStatus);
    m_rightGauge.Draw(readings.rightValue, readings.rightStatus);
}
