/*
 * Stores a display unit's place and answers its questions about power, aircraft type, step counter
 * and blink phase, the last two read through a static record pointer that SetPlace replaces for
 * all units at once and that gives 0 while null.
 */
#include "cockpit/BaseDisplayHead.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"

GenericSimSharedMemory* BaseDisplayHead::s_record = nullptr;

BaseDisplayHead::BaseDisplayHead()
{
    // The clock counts nanoseconds; without the high-resolution counter the
    // period is 0, as on a machine that has none.
    m_counterPeriod = GetClock().HasHighResolutionCounter() ? 1e-9 : 0.0;
}

BaseDisplayHead::~BaseDisplayHead() = default;

std::int64_t BaseDisplayHead::ReadCounter()
{
    return GetClock().NowNs();
}

bool BaseDisplayHead::IsPowered(std::uint8_t powerFlags) const
{
    // The flags hold one bit per display, so index 2 with flags 0x14 reads 1 and index 3 reads 0;
    // an index outside 0 to 5 counts as unpowered.
    if (m_displayIndex < 0 || m_displayIndex > 5) {
        return false;
    }
    return (powerFlags >> m_displayIndex) & 1;
}

void BaseDisplayHead::SetAircraftType(unsigned type)
{
    m_aircraftType = type;
    m_a320 = type >= 10 && type <= 13;
}

int BaseDisplayHead::GetFrameCount() const
{
    return s_record ? static_cast<int>(s_record->frameControl.modelStepCounter) : 0;
}

std::uint8_t BaseDisplayHead::GetSlowFlash() const
{
    return s_record ? s_record->blink.slow : 0;
}

void BaseDisplayHead::DrawNoDataDiagonal()
{
    if (m_surface) {
        // Runs from bottom left to top right, 10 pixels inside the rectangle.
        m_surface->DrawLine({m_left + 10, m_bottom - 10, m_right - 10, m_top + 10}, 1, DisplayColour::Green);
    }
}

void BaseDisplayHead::SetPlace(BaseDisplay* surface, int left, int top, int right, int bottom,
                               GenericSimSharedMemory* record)
{
    m_surface = surface;
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    m_width = right - left;
    m_height = bottom - top;
    s_record = record;
}
