#pragma once
// A font of the drawing layer. Faces come through fontconfig: "Arial" is drawn
// with Liberation Sans, "Courier New" with Liberation Mono, "Times New Roman"
// with Liberation Serif (the metric-compatible faces). Text is drawn without
// antialiasing, from glyphs rasterised once when the font is created.
#include "platform/gdi/GdiTypes.h"

#include <memory>

namespace gdi {

class DeviceContext;

class Font
{
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font of tenthsOfPoint tenths of a point for the device context (the
    // screen when null; every device has the same DPI, see kLogPixelsY).
    bool CreatePointFont(int tenthsOfPoint, const char* faceName, const DeviceContext* dc = nullptr);
    // The same from a description whose height is in tenths of a point.
    bool CreatePointFontIndirect(const LogFont& description, const DeviceContext* dc = nullptr);
    // A font from a description in pixels (LogFont).
    bool CreateFontIndirect(const LogFont& description);
    void DeleteObject();

    bool IsCreated() const { return m_impl != nullptr; }
    // The logical description as created (point sizes converted to pixels).
    bool GetLogFont(LogFont& description) const;
    // The point size in tenths as asked for by a point-font creation; for a font
    // made from pixels, the size those pixels make.
    int GetPointSizeTenths() const { return m_pointSizeTenths; }

    struct Impl;
    const Impl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
    LogFont m_description;
    int m_pointSizeTenths = 0;
};

} // namespace gdi
