// Pictures in memory as QImages; resource bitmaps from the shipped data.
#include "platform/ProgramPaths.h"
#include "platform/qt/BitmapImpl.h"
#include <QFile>
#include <QImageReader>
#include <atomic>
#include <cstring>

namespace ui {
namespace {
std::atomic<int> g_liveBitmaps{0};
// The string is built at first use, so it is ready even for a call made during the static
// initialisation of another source.
std::string& ResourceFolderOverride()
{
    static std::string folder;
    return folder;
}
} // namespace

Bitmap::Bitmap() : m_impl(std::make_unique<Impl>())
{
    ++g_liveBitmaps;
}

// Goes through the default constructor, which counts the picture once. A side of zero or less
// leaves a null picture.
Bitmap::Bitmap(int width, int height, Colour fill) : Bitmap()
{
    if (width > 0 && height > 0) {
        m_impl->image = QImage(width, height, QImage::Format_RGB32);
        m_impl->image.fill(PixelOf(fill));
    }
}

Bitmap::~Bitmap()
{
    --g_liveBitmaps;
}

// copy() duplicates the pixels at once, so writes through a buffer from Pixels never show in the
// other picture.
Bitmap::Bitmap(const Bitmap& other) : Bitmap()
{
    m_impl->image = other.m_impl->image.copy();
    m_error = other.m_error;
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other) {
        m_impl->image = other.m_impl->image.copy();
        m_error = other.m_error;
    }
    return *this;
}

// The old picture and error go first, so a failed load leaves a null picture and the reason, after
// the path, in m_error.
bool Bitmap::LoadFile(const std::string& path)
{
    m_impl->image = QImage();
    m_error.clear();
    const QString name = QString::fromLocal8Bit(path.c_str());
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = path + ": " + file.errorString().toStdString();
        return false;
    }
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull()) {
        m_error = path + ": " + reader.errorString().toStdString();
        return false;
    }
    // The pixel functions read and write 32-bit words, so whatever format the file had is
    // converted here.
    m_impl->image = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool Bitmap::LoadResource(int id)
{
    return LoadFile(ResourcePath(id));
}

bool Bitmap::IsNull() const
{
    return m_impl->image.isNull();
}
int Bitmap::Width() const
{
    return m_impl->image.width();
}
int Bitmap::Height() const
{
    return m_impl->image.height();
}

Colour Bitmap::GetPixel(int x, int y) const
{
    const QImage& im = m_impl->image;
    // A null picture has width and height 0, so every position counts as outside and gives 0.
    if (x < 0 || y < 0 || x >= im.width() || y >= im.height()) {
        return 0;
    }
    return ColourOf(reinterpret_cast<const std::uint32_t*>(im.constScanLine(y))[x]);
}

void Bitmap::SetPixel(int x, int y, Colour c)
{
    QImage& im = m_impl->image;
    if (x < 0 || y < 0 || x >= im.width() || y >= im.height()) {
        return;
    }
    reinterpret_cast<std::uint32_t*>(im.scanLine(y))[x] = PixelOf(c);
}

// The buffer points into the image's own memory and must not be used after the image is replaced,
// for example by LoadFile. Its stride is in pixels, hence the division by 4.
PixelBuffer Bitmap::Pixels()
{
    QImage& im = m_impl->image;
    if (im.isNull()) {
        return {};
    }
    return {reinterpret_cast<std::uint32_t*>(im.bits()), im.width(), im.height(),
            static_cast<int>(im.bytesPerLine() / 4)};
}

Bitmap Bitmap::FromPixels(const PixelBuffer& pixels)
{
    Bitmap b;
    if (pixels.IsNull() || pixels.width <= 0 || pixels.height <= 0) {
        return b;
    }
    b.m_impl->image = QImage(pixels.width, pixels.height, QImage::Format_RGB32);
    // Copied row by row, because the rows of the source may be further apart than those of the
    // image.
    for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(b.m_impl->image.scanLine(y), pixels.Row(y), static_cast<std::size_t>(pixels.width) * 4);
    }
    return b;
}

std::string Bitmap::ResourceFolder()
{
    // An empty override counts as none, so setting an empty folder brings the default back.
    if (!ResourceFolderOverride().empty()) {
        return ResourceFolderOverride();
    }
    return ProgramFolder() + "/../data/resources/" + ProgramName();
}

void Bitmap::SetResourceFolder(const std::string& folder)
{
    ResourceFolderOverride() = folder;
}

// Id 12 gives 12.bmp in the resource folder.
std::string Bitmap::ResourcePath(int id)
{
    return ResourceFolder() + "/" + std::to_string(id) + ".bmp";
}

int Bitmap::LiveCount()
{
    return g_liveBitmaps.load();
}

} // namespace ui
