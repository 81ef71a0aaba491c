// The push-button control.
#include "cockpit/CButtonClass.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/CockpitMouse.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-008 ButtonClass.cpp $Revision: 1.5 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-008 ButtonClass.h $Revision: 1.2 $";
const char* const kImageFiles[4] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};
} // namespace

CButtonClass::CButtonClass() : CButtonClass(kSourceRevision, kHeaderRevision) {}

CButtonClass::CButtonClass(const char* sourceRevision, const char* headerRevision)
    : CBaseCockpitControl(sourceRevision, headerRevision)
{
}

CButtonClass::~CButtonClass() = default;

bool CButtonClass::Initialise(const ButtonDesc& desc)
{
    // The scale must be set before Scale is used below. Only the button's own offset is scaled and
    // truncated; the origin is added as it is. With scale 0.5, x 101 and originX 20 the control
    // lands at 50 + 20 = 70.
    SetScale(desc.scale);
    ControlImageSet set;
    set.type = kPushButton;
    // The order of kImageFiles fixes the image numbers that Update picks from, so the two must
    // change together.
    for (int i = 0; i < 4; ++i) {
        BuildBitmapPath(set.paths[i], ControlImageSet::kPathSize, desc.folder, desc.name, kImageFiles[i]);
    }
    set.x = Scale(desc.x) + desc.originX;
    set.y = Scale(desc.y) + desc.originY;
    set.option = desc.onOffKind;
    m_momentary = desc.momentary != 0;
    m_onOffKind = desc.onOffKind != 0;
    const bool result = CBaseCockpitControl::Initialise(set);
    m_keyCode = desc.identifier;
    return result;
}

void CButtonClass::Update(const CockpitMouse* mouse, bool lampOn, bool lampTest)
{
    m_lamp = (lampOn || lampTest) ? kLampLit : kLampDark;
    if (!mouse) {
        return;
    }
    // The image shows the state as it was before this update's mouse handling.
    const bool lit = m_lamp == kLampLit;
    // Held and latched both show an in image, so the button looks pressed from the first press on.
    if (m_state == kOut) {
        m_position = lit ? 2 : 3;
    } else {
        m_position = lit ? 0 : 1;
    }
    HandleMouse(*mouse);
}

void CButtonClass::HandleMouse(const CockpitMouse& mouse)
{
    int dx = 0;
    int dy = 0;
    GetPointer(dx, dy);
    // The right and bottom edges belong to the button.
    if (dx < 0 || dx > m_lastWidth || dy < 0 || dy > m_lastHeight) {
        // Leaving the button releases a momentary one, while the other kind keeps its state. The
        // return also skips the last line, so press and release edges are measured between updates
        // with the pointer inside.
        if (m_momentary) {
            m_state = kOut;
        }
        return;
    }
    const bool down = mouse.IsLeftPress();
    const bool wasDown = CockpitMouse::IsLeftPress(m_previousMouseState);
    // A latching button needs press and release to go in (out, held, latched), then one press to
    // come out. The release after that press does nothing, because kOut waits only for a new
    // press.
    switch (m_state) {
    case kOut:
        if (down && !wasDown) {
            m_state = kHeld;
        }
        break;
    case kHeld:
        if (!down && wasDown) {
            m_state = m_momentary ? kOut : kLatched;
        }
        break;
    case kLatched:
        if (down && !wasDown) {
            m_state = kOut;
        }
        break;
    default:
        break;
    }
    m_previousMouseState = mouse.state;
}
