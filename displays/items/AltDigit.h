#pragma once
// One rolling digit of the PFD's altitude window: a memory drawing context
// holding the digit strip, and the window of the surface it is blitted into
// by the surface's drum routine with the owner's drum parameters.
#include "cockpit/StripBitmap.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <cstdint>

class BaseDisplay;

// The drum parameters the owner chooses by scale; the surface's drum blit
// gives them their meaning.
struct AltDigitParameters
{
    double first = 0.0;
    double second = 0.0;
    std::int32_t pixelsPerUnit = 0;
    std::uint8_t vertical = 0;
    double rollSpan = 0.0;
};

// Where the owner puts a digit: its box in pixels (the window is centred on
// it), the scale, the value of one digit step and the drum parameters.
struct AltDigitLayout
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    double scale = 0.0;
    double digitStep = 0.0;
    const AltDigitParameters* parameters = nullptr; // not owned; copied
};

class AltDigit
{
public:
    AltDigit();
    ~AltDigit();
    AltDigit(const AltDigit&) = delete;
    AltDigit& operator=(const AltDigit&) = delete;

    void SetResource(int id);
    void SetSurface(BaseDisplay* surface);
    // Loads the strip of the resource id into the digit's memory context;
    // false (and nothing drawn) when the bitmap cannot be loaded.
    bool Load(const gdi::DeviceContext* reference);
    void SetLayout(const AltDigitLayout& layout, int dx, int dy);
    void Draw(double value);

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
