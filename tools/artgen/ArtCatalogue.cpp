// The catalogue of generated bitmaps and its writer.
#include "tools/artgen/ArtCatalogue.h"
#include <QDir>
#include <QFileInfo>

namespace art {

// CockpitPanelBitMaps and MainPicture of the shipped Zidoziz.ini.
std::string CockpitFolder()
{
    return "Bitmaps";
}
std::string MainPictureName()
{
    return "MainPicture.bmp";
}
std::string ResourceFolder(const char* program)
{
    return std::string("resources/") + program;
}

// Paths are not checked for duplicates: Find returns the first entry, while WriteAll writes both
// and the later one stays on disk.
void ArtCatalogue::Add(std::string path, int width, int height, DrawFunction draw)
{
    m_pieces.push_back({std::move(path), width, height, draw});
}

// The pointer refers into the vector, so a later Add may invalidate it.
const ArtPiece* ArtCatalogue::Find(const std::string& path) const
{
    for (const ArtPiece& piece : m_pieces) {
        if (piece.path == path) {
            return &piece;
        }
    }
    return nullptr;
}

QImage ArtCatalogue::Render(const ArtPiece& piece)
{
    QImage image(piece.width, piece.height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; the fill defines those that the draw function
    // leaves alone.
    image.fill(Qt::black);
    QPainter painter(&image);
    piece.draw(painter, image.size());
    painter.end();
    return image;
}

bool ArtCatalogue::WriteAll(const std::string& dataFolder, std::string& error) const
{
    for (const ArtPiece& piece : m_pieces) {
        const QString file = QString::fromStdString(dataFolder + "/" + piece.path);
        // mkpath also succeeds when the folder exists, so the writer can run again over its own
        // output.
        if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
            error = "cannot create the folder of " + file.toStdString();
            return false;
        }
        // The format is fixed here, whatever the path's extension. The first failure ends the run
        // and leaves the files already written in place.
        if (!Render(piece).save(file, "BMP")) {
            error = "cannot write " + file.toStdString();
            return false;
        }
    }
    return true;
}

// The order of these calls is the order of Pieces and of writing.
ArtCatalogue BuildCatalogue()
{
    ArtCatalogue catalogue;
    AddMainPicture(catalogue);
    AddDialogResources(catalogue);
    AddBannerArt(catalogue);
    AddPfdArt(catalogue);
    AddRivizozaArt(catalogue);
    AddToolDialogArt(catalogue);
    AddFcuControls(catalogue);
    AddEfisControls(catalogue);
    AddMcduControls(catalogue);
    AddDigitGlyphs(catalogue);
    return catalogue;
}

} // namespace art
