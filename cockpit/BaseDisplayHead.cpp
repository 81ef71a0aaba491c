#include "cockpit/BaseDisplayHead.h"

GenericSimSharedMemory* BaseDisplayHead::s_record = nullptr;

bool BaseDisplayHead::IsPowered(unsigned char powerFlags) const
{
    if (m_displayIndex < 0 || m_displayIndex > 5) {
        return false;
    }
    return ((powerFlags >> m_displayIndex) & 1u) != 0;
}

void BaseDisplayHead::SetPlace(BaseDisplay* surface, int left, int top, int right, int bottom,
                               GenericSimSharedMemory* record)
{
    m_surface = surface;
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    s_record = record;
}
