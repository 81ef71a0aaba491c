#pragma once
// The Qt side of ui::Bitmap: the picture is a QImage in Format_RGB32.
#include "platform/ui/Bitmap.h"
#include <QImage>
#include <QPixmap>
#include <optional>

struct ui::Bitmap::Impl
{
    QImage image;
    // The image as a control shows it, made at its first showing and again
    // only after the image changed.
    std::optional<QPixmap> pixmap;
    qint64 pixmapImageKey = 0;
};

namespace ui {
// The picture's image, for the Qt back ends (never null).
inline QImage& ImageOf(Bitmap& bitmap)
{
    return bitmap.GetImpl()->image;
}
inline const QImage& ImageOf(const Bitmap& bitmap)
{
    return bitmap.GetImpl()->image;
}
// The picture as a pixmap for the screen; converted once for each image.
inline const QPixmap& PixmapOf(const Bitmap& bitmap)
{
    Bitmap::Impl& impl = *bitmap.GetImpl();
    if (!impl.pixmap || impl.pixmapImageKey != impl.image.cacheKey()) {
        impl.pixmap = QPixmap::fromImage(impl.image);
        impl.pixmapImageKey = impl.image.cacheKey();
    }
    return *impl.pixmap;
}
} // namespace ui
