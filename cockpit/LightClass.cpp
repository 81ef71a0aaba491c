// The panel light.
#include "cockpit/LightClass.h"
#include "cockpit/CockpitBitmapPath.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-018 LightClass.cpp $Revision: 1.3 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-018 LightClass.h $Revision: 1.1 $";
} // namespace

LightClass::LightClass() : CButtonClass(kSourceRevision, kHeaderRevision) {}

LightClass::~LightClass() = default;

// Goes straight to the CBaseCockpitControl set-up and fills in the button members m_momentary,
// m_onOffKind and m_keyCode itself.
bool LightClass::Initialise(const ButtonDesc& desc)
{
    SetScale(desc.scale);
    ControlImageSet set;
    set.type = kLight;
    // The four image slots repeat the pair: 0 and 2 are lit, 1 and 3 dark. SetLight uses just the
    // first two.
    BuildBitmapPath(set.paths[0], ControlImageSet::kPathSize, desc.folder, desc.name, "On.bmp");
    BuildBitmapPath(set.paths[1], ControlImageSet::kPathSize, desc.folder, desc.name, "Off.bmp");
    BuildBitmapPath(set.paths[2], ControlImageSet::kPathSize, desc.folder, desc.name, "On.bmp");
    BuildBitmapPath(set.paths[3], ControlImageSet::kPathSize, desc.folder, desc.name, "Off.bmp");
    set.x = Scale(desc.x) + desc.originX;
    set.y = Scale(desc.y) + desc.originY;
    set.option = 1;
    m_momentary = true;
    m_onOffKind = true;
    const bool result = CBaseCockpitControl::Initialise(set);
    m_keyCode = desc.identifier;
    return result;
}

void LightClass::SetLight(bool on, bool test)
{
    // Either argument lights the lamp, so SetLight(false, true) shows the on image and IsLit
    // returns true during the test. m_lamp and m_position are set together to stay in step.
    if (on || test) {
        m_lamp = kLampLit;
        m_position = 0;
    } else {
        m_lamp = kLampDark;
        m_position = 1;
    }
}
