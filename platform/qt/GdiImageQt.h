#pragma once
// The pictures behind the drawing layer's bitmaps, for the program code that
// shows them in a window or makes them from Qt pictures.
#include "platform/gdi/Bitmap.h"

#include <QImage>

namespace gdi {

// The bitmap's picture (Format_RGB32), or null when it is not created.
const QImage* ImageOf(const Bitmap& bitmap);
// Makes the bitmap a copy of the picture; false for a null picture or a bitmap
// that is selected into a device context.
bool SetImage(Bitmap& bitmap, const QImage& image);

} // namespace gdi
