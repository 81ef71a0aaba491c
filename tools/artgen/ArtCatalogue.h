#pragma once
// Every bitmap the programs load, with its place in the shipped data folder,
// its size in pixels and the function that draws it. A new image is one Add
// call in a file of its own group, and that group's Add... function listed
// in BuildCatalogue.
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

namespace art {

using DrawFunction = void (*)(QPainter& painter, const QSize& size);

struct ArtPiece
{
    std::string path; // relative to the data folder, "/" separated
    int width;
    int height;
    DrawFunction draw;
};

class ArtCatalogue
{
public:
    void Add(std::string path, int width, int height, DrawFunction draw);
    const std::vector<ArtPiece>& Pieces() const { return m_pieces; }
    const ArtPiece* Find(const std::string& path) const;

    // Draws one piece into a 32-bit picture of its size.
    static QImage Render(const ArtPiece& piece);

    // Writes every piece as a bitmap file under the data folder; false with
    // the failing file in `error`.
    bool WriteAll(const std::string& dataFolder, std::string& error) const;

private:
    std::vector<ArtPiece> m_pieces;
};

// The cockpit bitmap folder and the main picture's file, as the shipped
// configuration names them (relative to the data folder).
std::string CockpitFolder();
std::string MainPictureName();
// A program's numbered resources.
std::string ResourceFolder(const char* program);

// The groups of images.
void AddMainPicture(ArtCatalogue& catalogue);
void AddDialogResources(ArtCatalogue& catalogue);
void AddBannerArt(ArtCatalogue& catalogue);
void AddPfdArt(ArtCatalogue& catalogue);
void AddRivizozaArt(ArtCatalogue& catalogue);
// The tool dialogs' region buttons and title strip.
void AddToolDialogArt(ArtCatalogue& catalogue);
// The cockpit panels' control images and the digital windows' glyphs.
void AddFcuControls(ArtCatalogue& catalogue);
void AddEfisControls(ArtCatalogue& catalogue);
void AddMcduControls(ArtCatalogue& catalogue);
void AddDigitGlyphs(ArtCatalogue& catalogue);

// All of them.
ArtCatalogue BuildCatalogue();

} // namespace art
