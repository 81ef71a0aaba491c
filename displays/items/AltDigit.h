#pragma once
// One rolling digit of the PFD's altitude window: a memory drawing context
// holding the digit strip, and the window of the surface it is blitted into
// by the surface's drum routine with the owner's drum parameters.
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/StripBitmap.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

class BaseDisplay;

class AltDigit final : public AltitudeDigit
{
public:
    AltDigit();
    ~AltDigit() override;
    AltDigit(const AltDigit&) = delete;
    AltDigit& operator=(const AltDigit&) = delete;

    void SetResource(int id) override;
    void SetSurface(BaseDisplay* surface) override;
    // Loads the strip of the resource id into the digit's memory context;
    // false (and nothing drawn) when the bitmap cannot be loaded.
    bool Load(const gdi::DeviceContext* reference) override;
    void SetLayout(const AltDigitLayout& layout, int dx, int dy) override;
    void Draw(double value) override;

    bool IsLoaded() const { return m_loaded; }
    gdi::Rect GetWindow() const { return m_window; }
    int GetBitmapWidth() const { return m_bitmapWidth; }
    int GetBitmapHeight() const { return m_bitmapHeight; }
    const gdi::DeviceContext& GetStrip() const { return m_memory; }

private:
    int m_resourceId = 0;
    bool m_idValid = false;
    bool m_loaded = false;
    BaseDisplay* m_surface = nullptr;
    bool m_hasSurface = false;
    gdi::DeviceContext m_memory;
    gdi::Bitmap m_bitmap;
    int m_bitmapWidth = 0;
    int m_bitmapHeight = 0;
    gdi::Rect m_window;
    AltDigitParameters m_parameters;
    double m_digitStep = 0.0;
    StripBitmap m_strip;
};
