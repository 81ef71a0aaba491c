/*
 * Keeps a bitmap as a QImage in 32-bit RGB, held by an implementation object that exists only
 * while the bitmap is created. New pictures, blank or loaded, go through SetImage(), which
 * converts them and hands them to AdoptImpl(). A bitmap selected into a device context refuses a
 * new picture, while deleting it first takes it out of that context.
 */
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/qt/GdiImageQt.h"
#include "platform/qt/GdiObjectsQt.h"

namespace gdi {

Bitmap::Bitmap() = default;

Bitmap::~Bitmap()
{
    DeleteObject();
}

bool Bitmap::CreateBitmap(int width, int height)
{
    if (width < 1 || height < 1) {
        return false;
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return false;
    }
    // Opaque black, so a new bitmap never shows leftover memory.
    image.fill(0xFF000000u);
    return SetImage(*this, image);
}

bool Bitmap::LoadFile(const char* path)
{
    if (!path) {
        return false;
    }
    QImage image;
    if (!image.load(QString::fromLocal8Bit(path))) {
        return false;
    }
    return SetImage(*this, image);
}

bool Bitmap::SaveFile(const char* path) const
{
    return m_impl && path && m_impl->image.save(QString::fromLocal8Bit(path), "PNG");
}

void Bitmap::DeleteObject()
{
    if (!m_impl) {
        return;
    }
    if (m_impl->selectedInto) {
        // The context must let go of the bitmap while its picture still exists; resetting first
        // would leave the context with a freed one.
        m_impl->selectedInto->SelectObject(static_cast<Bitmap*>(nullptr));
    }
    m_impl.reset();
}

void Bitmap::AdoptImpl(std::unique_ptr<Impl> impl)
{
    DeleteObject();
    m_impl = std::move(impl);
}

int Bitmap::Width() const
{
    return m_impl ? m_impl->image.width() : 0;
}

int Bitmap::Height() const
{
    return m_impl ? m_impl->image.height() : 0;
}

DeviceContext* Bitmap::SelectedInto() const
{
    return m_impl ? m_impl->selectedInto : nullptr;
}

const QImage* ImageOf(const Bitmap& bitmap)
{
    return bitmap.GetImpl() ? &bitmap.GetImpl()->image : nullptr;
}

bool SetImage(Bitmap& bitmap, const QImage& image)
{
    if (image.isNull() || bitmap.SelectedInto()) {
        return false;
    }
    auto impl = std::make_unique<Bitmap::Impl>();
    impl->image = image.convertToFormat(QImage::Format_RGB32);
    // An image already in this format would share its pixels with the caller's; detaching gives
    // the bitmap its own copy.
    impl->image.detach();
    if (impl->image.isNull()) {
        return false;
    }
    bitmap.AdoptImpl(std::move(impl));
    return true;
}

} // namespace gdi
