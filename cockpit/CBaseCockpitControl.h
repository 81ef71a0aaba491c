#pragma once
// The base of every bitmap control of the drawn cockpit panels: up to eight
// images loaded from bitmap files, a place in the main picture, a control type
// and a current position, the index of the image shown. It loads and checks
// the images a ControlImageSet names, draws the image of the current position
// and gives the derived controls the pointer relative to the control, on which
// every hit test rests. Mouse handling is the derived controls' own.
//
// Bitmaps are loaded once, at initialisation; a paint only copies them.
// Main window thread only.
#include "cockpit/ControlImageSet.h"
#include "core/KW_ErrorReport.h"
#include "platform/gdi/GdiTypes.h"

#include <memory>

namespace gdi {
class Bitmap;
class DeviceContext;
} // namespace gdi

class CBaseCockpitControl : public KW_ErrorReport
{
public:
    // Control types.
    static constexpr int kSwitch = 0;
    static constexpr int kPushButton = 1;
    static constexpr int kKnob = 2;
    static constexpr int kRotaryKnob = 3;
    static constexpr int kLight = 4;
    static constexpr int kNone = 6;

    static constexpr int kRevisionSize = 250;
    static constexpr int kImageCount = ControlImageSet::kImageCount;

    // One image: its size and the bitmap, kept selected into a memory context
    // of its own so that drawing is a plain block transfer.
    struct ControlImage
    {
        ControlImage();
        ~ControlImage();
        int width = 0;
        int height = 0;
        std::unique_ptr<gdi::Bitmap> bitmap;
        std::unique_ptr<gdi::DeviceContext> dc;
    };

    CBaseCockpitControl(const char* sourceRevision, const char* headerRevision);
    virtual ~CBaseCockpitControl();
    CBaseCockpitControl(const CBaseCockpitControl&) = delete;
    CBaseCockpitControl& operator=(const CBaseCockpitControl&) = delete;

    bool Initialise(const ControlImageSet& set);
    bool LoadImageFile(ControlImage& image, const char* path);
    bool IsSwitchValid(int kind);

    void SetScale(double scale);
    double GetScale() const { return m_scale; }
    // value x scale, truncated toward zero.
    int Scale(int value) const;
    // CockpitPointer minus the control's position.
    void GetPointer(int& dx, int& dy) const;
    // {0, 0, width, height} of the extent.
    gdi::Rect GetSize() const;

    int GetType() const { return m_type; }
    int GetCurrentPosition() const { return m_position; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    bool IsImageLoaded(int index) const;
    const char* GetFirstFailedPath() const { return m_firstFailedPath; }

    // Virtual operations, in slot order.
    virtual void Draw(gdi::DeviceContext* dc);
    virtual void RegisterVersion();
    virtual void DrawSwitch(gdi::DeviceContext* dc);
    virtual void DrawKnob(gdi::DeviceContext* dc);
    virtual void DrawButton(gdi::DeviceContext* dc);

protected:
    // Copies image index at the control's position when it is loaded.
    void DrawImage(gdi::DeviceContext* dc, int index, int x, int y) const;

    double m_scale = 1.0;
    ControlImage m_images[kImageCount];
    bool m_loaded[kImageCount] = {};
    int m_type = kNone;
    int m_position = 0;
    int m_x = 0;
    int m_y = 0;
    bool m_option = false;
    gdi::Rect m_extent{};
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    bool m_anyLoaded = false;
    char m_sourceRevision[kRevisionSize] = {};
    char m_headerRevision[kRevisionSize] = {};
    char m_firstFailedPath[ControlImageSet::kPathSize] = {};
    bool m_failed = false;
};
