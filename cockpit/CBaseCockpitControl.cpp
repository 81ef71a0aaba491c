// The bitmap cockpit control base.
#include "cockpit/CBaseCockpitControl.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/CockpitPointer.h"
#include "cockpit/PanelDrawList.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

namespace {
const char* const kSourceRevision =
    "%Z% KW-P-0001-03 ZZ-COCKPIT-007 BaseCockpitControl.cpp $Revision: 1.4 $";
const char* const kHeaderRevision =
    "%Z% KW-P-0001-03 ZZ-COCKPIT-007 BaseCockpitControl.h $Revision: 1.3 $";
} // namespace

CBaseCockpitControl::ControlImage::ControlImage() = default;
// The order is written out so that it does not depend on how the members are declared.
CBaseCockpitControl::ControlImage::~ControlImage()
{
    // The context lets go of the bitmap before either is freed.
    dc.reset();
    bitmap.reset();
}

CBaseCockpitControl::CBaseCockpitControl(const char* sourceRevision, const char* headerRevision)
{
    BoundedCopy(m_sourceRevision, sourceRevision ? sourceRevision : "", kRevisionSize);
    BoundedCopy(m_headerRevision, headerRevision ? headerRevision : "", kRevisionSize);
}

CBaseCockpitControl::~CBaseCockpitControl() = default;

void CBaseCockpitControl::RegisterVersion()
{
    AddRevision(m_sourceRevision);
    AddRevision(m_headerRevision);
    // One flag for all controls: the base strings go in once per process, the control's own on
    // each call.
    static bool baseRegistered = false;
    if (!baseRegistered) {
        baseRegistered = true;
        AddRevision(kSourceRevision);
        AddRevision(kHeaderRevision);
    }
}

bool CBaseCockpitControl::Initialise(const ControlImageSet& set)
{
    // The position is needed before the loop, since LoadImageFile builds the extent from it.
    m_x = set.x;
    m_y = set.y;
    m_anyLoaded = false;
    for (int i = 0; i < kImageCount; ++i) {
        // An empty path marks an unused slot and does not count as a failure.
        if (set.paths[i][0] == '\0') {
            m_loaded[i] = false;
            continue;
        }
        if (LoadImageFile(m_images[i], set.paths[i])) {
            m_loaded[i] = true;
            m_anyLoaded = true;
        } else {
            m_loaded[i] = false;
            // Only the first failing path is kept, for the error texts below.
            if (!m_failed) {
                BoundedCopy(m_firstFailedPath, set.paths[i], ControlImageSet::kPathSize);
                m_failed = true;
            }
        }
    }
    // Leaves before the type is stored, so Draw does not start treating the control as the
    // requested type.
    if (!m_anyLoaded) {
        return false; // the text of the last failed load stays
    }
    m_type = set.type;
    m_option = set.option != 0;

    switch (m_type) {
    case kSwitch:
        return IsSwitchValid(set.switchKind);
    case kPushButton: {
        // With the option set, images 0 to 3 are enough. Without it, all eight must be loaded.
        bool complete = m_loaded[0] && m_loaded[1] && m_loaded[2] && m_loaded[3];
        if (!m_option) {
            complete = complete && m_loaded[4] && m_loaded[5] && m_loaded[6] && m_loaded[7];
        }
        if (!complete) {
            SetError("CBaseCockpitControl::Initialise ... No image was loaded from file :",
                     m_firstFailedPath);
        }
        return complete;
    }
    case kKnob:
        // The text is set whatever the outcome, so callers must go by the return value. A knob may
        // have empty slots, but no named image may fail.
        SetErrorText("CBaseCockpitControl::Initialise ... No image was loaded ");
        return !m_failed;
    case kRotaryKnob:
    case kLight:
        SetErrorText("CBaseCockpitControl::Initialise ... No image was loaded ");
        // One loaded image is enough here, which the check before the switch has already ensured.
        return true;
    default:
        return false;
    }
}

// Kinds 2 and 4 need two images, kinds 1, 3, 5 and 6 need three, and any other kind is invalid.
// The error names the failed path if a load failed, otherwise it reports an invalid switch.
bool CBaseCockpitControl::IsSwitchValid(int kind)
{
    bool valid = false;
    switch (kind) {
    case 2:
    case 4:
        valid = m_loaded[0] && m_loaded[1];
        break;
    case 1:
    case 3:
    case 5:
    case 6:
        valid = m_loaded[0] && m_loaded[1] && m_loaded[2];
        break;
    default:
        break;
    }
    if (!valid) {
        if (m_failed) {
            SetError("CBaseCockpitControl::IsSwitchValid ", m_firstFailedPath);
        } else {
            SetErrorText("CBaseCockpitControl::IsSwitchValid ... Invalid switch");
        }
    }
    return valid;
}

bool CBaseCockpitControl::LoadImageFile(ControlImage& image, const char* path)
{
    char resolved[ControlImageSet::kPathSize];
    ResolveBitmapPath(resolved, sizeof resolved, path);
    // Loaded into a local bitmap first, so a failed load leaves the image's earlier bitmap and
    // context in place.
    auto bitmap = std::make_unique<gdi::Bitmap>();
    if (!bitmap->LoadFile(resolved)) {
        SetError3("CBaseCockpitControl::Initialise", " This image was not loaded", path);
        return false;
    }
    // The old context must go before the next line frees the bitmap that is selected in it.
    image.dc.reset();
    image.bitmap = std::move(bitmap);
    image.dc = std::make_unique<gdi::DeviceContext>();
    // The context only borrows the bitmap, and the image keeps ownership of both.
    image.dc->SelectObject(image.bitmap.get());
    image.width = image.bitmap->Width();
    image.height = image.bitmap->Height();
    m_lastWidth = image.width;
    m_lastHeight = image.height;
    // Each successful load overwrites the extent, so GetSize reports the image loaded last.
    m_extent = {m_x, m_y, m_x + image.width, m_y + image.height};
    return true;
}

void CBaseCockpitControl::SetScale(double scale)
{
    m_scale = Clamp(0.1, scale, 5.0);
}

int CBaseCockpitControl::Scale(int value) const
{
    // Cut toward zero: 15 at scale 0.5 is 7.5 and gives 7.
    return static_cast<int>(value * m_scale);
}

// Gives the pointer relative to the control's top left corner, negative when it lies to the left
// or above.
void CBaseCockpitControl::GetPointer(int& dx, int& dy) const
{
    const gdi::Point pointer = CockpitPointer::Get();
    dx = pointer.x - m_x;
    dy = pointer.y - m_y;
}

gdi::Rect CBaseCockpitControl::GetSize() const
{
    // The extent moved to the origin: 100, 50, 140, 70 becomes 0, 0, 40, 20.
    return {0, 0, m_extent.Width(), m_extent.Height()};
}

bool CBaseCockpitControl::IsImageLoaded(int index) const
{
    // The range is tested first, so a bad index never reaches the array.
    return index >= 0 && index < kImageCount && m_loaded[index];
}

void CBaseCockpitControl::DrawImage(gdi::DeviceContext* dc, int index, int x, int y) const
{
    // An empty or failed slot is skipped silently, so the draw methods below need to check only
    // the position range.
    if (!dc || index < 0 || index >= kImageCount || !m_loaded[index]) {
        return;
    }
    const ControlImage& image = m_images[index];
    PanelDrawList::Blit(dc, x, y, image.width, image.height, image.dc.get());
}

void CBaseCockpitControl::Draw(gdi::DeviceContext* dc)
{
    switch (m_type) {
    case kSwitch:
        DrawSwitch(dc);
        break;
    case kPushButton:
        // Non-virtual: the push-button puts Draw in the button slot.
        CBaseCockpitControl::DrawButton(dc);
        break;
    case kKnob:
        DrawKnob(dc);
        break;
    case kLight:
        // Any position other than 0 shows image 1.
        DrawImage(dc, m_position != 0 ? 1 : 0, m_x, m_y);
        break;
    default:
        break; // the rotary knob draws itself; nothing before initialisation
    }
}

void CBaseCockpitControl::DrawSwitch(gdi::DeviceContext* dc)
{
    // For a switch with only two images, position 2 passes here and DrawImage then draws nothing.
    if (m_position >= 0 && m_position <= 2) {
        DrawImage(dc, m_position, m_x, m_y);
    }
}

void CBaseCockpitControl::DrawKnob(gdi::DeviceContext* dc)
{
    // The position is the image index directly, one image for each of the eight knob positions.
    if (m_position >= 0 && m_position <= 7) {
        DrawImage(dc, m_position, m_x, m_y);
    }
}

void CBaseCockpitControl::DrawButton(gdi::DeviceContext* dc)
{
    // Only images 0 to 3 are drawn here, even when the control has loaded all eight.
    if (m_position >= 0 && m_position <= 3) {
        DrawImage(dc, m_position, m_x, m_y);
    }
}
