#pragma once
// The Qt side of ui::Bitmap: the picture is a QImage in Format_RGB32.
#include "platform/ui/Bitmap.h"
#include <QImage>

struct ui::Bitmap::Impl
{
    QImage image;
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
} // namespace ui
