// The eight-position knob.
#include "cockpit/KnobClass.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/CockpitMouse.h"
#include "core/TextFunctions.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-017 KnobClass.cpp $Revision: 1.4 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-017 KnobClass.h $Revision: 1.2 $";

} // namespace

KnobClass::KnobClass() : CBaseCockpitControl(kSourceRevision, kHeaderRevision) {}

KnobClass::~KnobClass() = default;

bool KnobClass::Initialise(const KnobDesc& desc)
{
    ControlImageSet set;
    for (int p = 0; p < 8; ++p) {
        m_enabled[p] = desc.enabled[p] != 0;
        // Only positions the knob has get a picture path; position 3, for example, uses
        // "Knob135.bmp".
        if (m_enabled[p]) {
            char file[16];
            BoundedFormat(file, sizeof file, "Knob%03d.bmp", 45 * p);
            BuildBitmapPath(set.paths[p], ControlImageSet::kPathSize, desc.folder, desc.name, file);
        }
    }
    set.type = kKnob;
    // The scale has to be set before the two Scale calls below. The panel's origin is already in
    // pixels and is added after scaling.
    SetScale(desc.scale);
    set.x = Scale(desc.x) + desc.originX;
    set.y = Scale(desc.y) + desc.originY;
    m_valid = CBaseCockpitControl::Initialise(set);
    // Until a set-up succeeds m_size stays empty, and HandleMouse then rejects every point.
    if (m_valid) {
        m_size = GetSize();
    }
    return m_valid;
}

void KnobClass::HandleMouse(const CockpitMouse& mouse)
{
    // The press is taken before the pointer is looked at, so m_press follows the button outside
    // the image as well.
    if (!m_press.Take(mouse.IsLeftPress(), false)) {
        return;
    }
    int dx = 0;
    int dy = 0;
    GetPointer(dx, dy);
    if (dx < 0 || dx >= m_size.right || dy < 0 || dy >= m_size.bottom) {
        return;
    }
    // The right half (the centre column with it) turns clockwise, the left half
    // anticlockwise; the knob stops at a position it does not have.
    const int next = dx >= m_size.right / 2 ? (m_position + 1) & 7 : (m_position + 7) & 7;
    // The mask wraps the ring: clockwise from 7 gives 0, and anticlockwise from 0 gives (0 + 7) &
    // 7 = 7.
    if (m_enabled[next]) {
        m_position = next;
    }
}

void KnobClass::SetPosition(int position)
{
    // The range tests stand first so that m_enabled is not indexed outside 0 to 7.
    if (position >= 0 && position < 8 && m_enabled[position]) {
        m_position = position;
    }
}
