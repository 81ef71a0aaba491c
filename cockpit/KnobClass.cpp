// The eight-position knob.
#include "cockpit/KnobClass.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/CockpitMouse.h"
#include "core/TextFunctions.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-017 KnobClass.cpp $Revision: 1.4 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-017 KnobClass.h $Revision: 1.2 $";

// Cell (row, column) of each clock position; the centre cell has none.
constexpr int kRow[8] = {0, 0, 1, 2, 2, 2, 1, 0};
constexpr int kColumn[8] = {1, 2, 2, 2, 1, 0, 0, 0};
} // namespace

KnobClass::KnobClass() : CBaseCockpitControl(kSourceRevision, kHeaderRevision) {}

KnobClass::~KnobClass() = default;

bool KnobClass::Initialise(const KnobDesc& desc)
{
    ControlImageSet set;
    for (int p = 0; p < 8; ++p) {
        m_enabled[p] = desc.enabled[p] != 0;
        if (m_enabled[p]) {
            char file[16];
            BoundedFormat(file, sizeof file, "Knob%03d.bmp", 45 * p);
            BuildBitmapPath(set.paths[p], ControlImageSet::kPathSize, desc.folder, desc.name, file);
        }
    }
    set.type = kKnob;
    SetScale(desc.scale);
    set.x = Scale(desc.x) + desc.originX;
    set.y = Scale(desc.y) + desc.originY;
    m_valid = CBaseCockpitControl::Initialise(set);
    if (m_valid) {
        m_size = GetSize();
        ComputeZones();
    }
    return m_valid;
}

void KnobClass::ComputeZones()
{
    const int cw = m_lastWidth / 3;
    const int ch = m_lastHeight / 3;
    for (int p = 0; p < 8; ++p) {
        m_zones[p] = {kColumn[p] * cw, kRow[p] * ch, kColumn[p] * cw + cw, kRow[p] * ch + ch};
    }
}

void KnobClass::HandleMouse(const CockpitMouse& mouse)
{
    if (mouse.state == CockpitMouse::Clear) {
        return;
    }
    int dx = 0;
    int dy = 0;
    GetPointer(dx, dy);
    for (int p = 0; p < 8; ++p) {
        const gdi::Rect& zone = m_zones[p];
        if (zone.left < dx && dx < zone.right && zone.top < dy && dy < zone.bottom && m_enabled[p]) {
            m_position = p;
            return;
        }
    }
}

void KnobClass::SetPosition(int position)
{
    if (position >= 0 && position < 8 && m_enabled[position]) {
        m_position = position;
    }
}
