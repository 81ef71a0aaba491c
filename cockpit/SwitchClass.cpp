// The panel toggle switch.
#include "cockpit/SwitchClass.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/CockpitMouse.h"
#include "core/TextFunctions.h"

#include <climits>

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-025 SwitchClass.cpp $Revision: 1.5 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-026 BaseDisplay.h $Revision: 1.7 $";
} // namespace

SwitchClass::SwitchClass() : CBaseCockpitControl(kSourceRevision, kHeaderRevision) {}

SwitchClass::~SwitchClass() = default;

// Builds the three image paths, hands them to the base class and then cuts the control's area into
// click zones for its kind. When the base class fails, the switch stays uninitialised: GetPosition
// returns -1 and SetPosition is ignored.
bool SwitchClass::Initialise(const SwitchDescription& desc)
{
    char prefix[ControlImageSet::kPathSize];
    BuildBitmapPath(prefix, sizeof prefix, desc.folder, "Switches", nullptr);
    ControlImageSet set;
    set.type = kSwitch;
    set.switchKind = desc.kind;
    set.option = 0;
    for (int i = 0; i < 3; ++i) {
        BuildBitmapPath(set.paths[i], ControlImageSet::kPathSize - 1, prefix, nullptr, desc.images[i]);
    }
    SetScale(desc.scale);
    // Only the panel units are scaled; the panel's origin is already in pixels and is added
    // afterwards.
    set.x = Scale(desc.x) + desc.left;
    set.y = Scale(desc.y) + desc.top;
    m_kind = desc.kind;
    if (!CBaseCockpitControl::Initialise(set)) {
        m_initialised = false;
        return false;
    }
    const int w = m_lastWidth;
    const int h = m_lastHeight;
    switch (m_kind) {
    case 1:
    case 5:
        // The last zone takes the remainder of the integer division. A height of 50 gives zones 0
        // to 16, 16 to 32 and 32 to 50.
        m_upper = {0, 0, w, h / 3};
        m_middle = {0, h / 3, w, 2 * (h / 3)};
        m_lower = {0, 2 * (h / 3), w, h};
        break;
    case 2:
        m_upper = {0, 0, w, h / 2};
        m_lower = {0, h / 2, w, h};
        break;
    case 3:
    case 6:
        m_left = {0, 0, w / 3, h};
        m_middle = {w / 3, 0, 2 * (w / 3), h};
        m_right = {2 * (w / 3), 0, w, h};
        break;
    case 4:
        m_left = {0, 0, w / 2, h};
        m_right = {w / 2, 0, w, h};
        break;
    default:
        break;
    }
    m_initialised = true;
    return true;
}

// All four borders are excluded, so a press exactly on the line between two zones belongs to
// neither and leaves the position as it was.
bool SwitchClass::Holds(const gdi::Rect& zone, int x, int y)
{
    return zone.left < x && x < zone.right && zone.top < y && y < zone.bottom;
}

void SwitchClass::HandleMouse(const CockpitMouse& mouse)
{
    if (!mouse.IsLeftPress()) {
        return;
    }
    int x = 0;
    int y = 0;
    GetPointer(x, y);
    switch (m_kind) {
    case 1:
    case 5:
        if (Holds(m_upper, x, y)) {
            m_position = 0;
        } else if (Holds(m_middle, x, y)) {
            m_position = 1;
        } else if (Holds(m_lower, x, y)) {
            m_position = 2;
        }
        break;
    case 2:
        if (Holds(m_upper, x, y)) {
            // Two-position kinds use 0 and 2, skipping 1, so that each end sets its own byte in
            // GetState.
            m_position = 0;
        } else if (Holds(m_lower, x, y)) {
            m_position = 2;
        }
        break;
    case 3:
    case 6:
        if (Holds(m_left, x, y)) {
            m_position = 0;
        } else if (Holds(m_middle, x, y)) {
            m_position = 1;
        } else if (Holds(m_right, x, y)) {
            m_position = 2;
        }
        break;
    case 4:
        if (Holds(m_left, x, y)) {
            m_position = 0;
        } else if (Holds(m_right, x, y)) {
            m_position = 2;
        }
        break;
    default:
        break;
    }
}

void SwitchClass::SetPosition(int position)
{
    if (m_initialised && m_kind >= 1 && m_kind <= 6 && position >= 0 && position <= 2) {
        m_position = position;
    }
}

int SwitchClass::GetPosition()
{
    if (!m_initialised) {
        return -1;
    }
    // Starts the spring count the first time a momentary switch is seen off centre. While the
    // count runs the counter is above -1, so a further press does not restart it.
    if ((m_kind == 5 || m_kind == 6) && m_position != 1 && m_holdCounter < -1) {
        m_holdCounter = kSpringHold;
    }
    return m_position;
}

// Each call is also one tick of the spring, so the calling rate sets how long a momentary switch
// stays over. An uninitialised switch leaves the caller's bytes untouched.
void SwitchClass::GetState(std::uint8_t state[2])
{
    if (!m_initialised) {
        return;
    }
    const int p = GetPosition();
    state[0] = p == 0 ? 1 : 0;
    state[1] = p == 2 ? 1 : 0;
    // At rest the counter keeps falling; held at a floor so it never wraps.
    if (m_holdCounter > INT_MIN / 2) {
        --m_holdCounter;
    }
    // From 10, the eleventh call brings the counter to -1 and centres the switch. The bytes were
    // written before this, so that call still reports the end position.
    if (m_holdCounter < 0 && (m_kind == 5 || m_kind == 6)) {
        m_position = 1;
    }
}

// The first byte wins when both are set. Going through SetPosition means that nothing changes
// before initialisation.
void SwitchClass::SetFromState(const std::uint8_t state[2])
{
    if (state[0] != 0) {
        SetPosition(0);
    } else if (state[1] != 0) {
        SetPosition(2);
    } else {
        SetPosition(1);
    }
}
