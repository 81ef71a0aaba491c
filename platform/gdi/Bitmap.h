#pragma once
// A bitmap of the drawing layer: a picture of 32-bit pixels that a memory
// device context draws into, or that block transfers copy from.
#include "platform/gdi/GdiTypes.h"

#include <memory>

namespace gdi {

class DeviceContext;

class Bitmap
{
public:
    Bitmap();
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // A black picture of the given size (both at least 1).
    bool CreateBitmap(int width, int height);
    // Loads a picture file (BMP, PNG); false when it is missing or unreadable.
    bool LoadFile(const char* path);
    // Writes the picture as a PNG file.
    bool SaveFile(const char* path) const;
    // Deselects the bitmap from its device context, then frees it.
    void DeleteObject();

    bool IsCreated() const { return m_impl != nullptr; }
    int Width() const;
    int Height() const;
    Size GetSize() const { return {Width(), Height()}; }
    // The device context the bitmap is selected into, or null.
    DeviceContext* SelectedInto() const;

    // Back-end state; only the back end knows its type.
    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }
    void AdoptImpl(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace gdi
