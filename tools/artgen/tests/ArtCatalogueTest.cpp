// The generated art: every bitmap is in the shipped data folder at its size,
// and the main picture leaves the screens black where the units draw.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/CockpitLayout.h"
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Qt allows one application object per process, so the tests that load or render images share this
// one, built on the first call. QGuiApplication keeps references to argc and argv, which therefore
// have to be static too.
QGuiApplication& Toolkit()
{
    static int argc = 1;
    static char name[] = "artgen_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Reads the files on disk and renders nothing, so it fails when a piece was added or resized and
// the data folder was not generated again. Only sizes are compared, not pixels.
TEST(ArtCatalogueTest, every_bitmap_of_the_catalogue_is_in_the_data_folder_at_its_size)
{
    Toolkit();
    const art::ArtCatalogue catalogue = art::BuildCatalogue();
    // Without this an empty catalogue would pass, as the loop would check nothing.
    ASSERT_FALSE(catalogue.Pieces().empty());
    for (const art::ArtPiece& piece : catalogue.Pieces()) {
        const QImage image(QString::fromStdString(std::string(ZZ_DATA_DIR) + "/" + piece.path));
        // QImage gives a null image for a file that is missing or cannot be decoded.
        ASSERT_FALSE(image.isNull()) << piece.path;
        EXPECT_EQ(image.width(), piece.width) << piece.path;
        EXPECT_EQ(image.height(), piece.height) << piece.path;
    }
}

TEST(ArtCatalogueTest, the_programs_find_their_named_bitmaps)
{
    const art::ArtCatalogue catalogue = art::BuildCatalogue();
    for (const char* path :
         {"resources/Zidoziz/130.bmp", "resources/Zidoziz/131.bmp", "resources/Zidoziz/132.bmp",
          "resources/Zidoziz/133.bmp", "resources/Zidoziz/134.bmp", "resources/Zidoziz/135.bmp",
          "resources/Zidoziz/139.bmp", "resources/Zidoziz/140.bmp", "resources/Zidoziz/141.bmp",
          "resources/Zidoziz/142.bmp", "resources/Zidoziz/143.bmp", "resources/Zidoziz/144.bmp",
          "resources/Zidoziz/145.bmp", "resources/Zidoziz/146.bmp", "resources/Zirizuv/129.bmp"}) {
        // EXPECT rather than ASSERT, so one run reports every missing name.
        EXPECT_NE(catalogue.Find(path), nullptr) << path;
    }
    const art::ArtPiece* banner = catalogue.Find("resources/Zirizuv/129.bmp");
    ASSERT_NE(banner, nullptr);
    // With a dialog base unit of 6 by 13 pixels, 530 x 6 / 4 = 795 and 29 x 13 / 8 = 47 after
    // rounding down.
    EXPECT_EQ(banner->width, 795); // 530 x 29 dialog units
    EXPECT_EQ(banner->height, 47);
}

// Renders the picture in memory, so the result does not depend on the files in the data folder.
TEST(ArtCatalogueTest, main_picture_leaves_the_screens_black_and_the_panels_grey)
{
    Toolkit();
    const art::ArtCatalogue catalogue = art::BuildCatalogue();
    const art::ArtPiece* piece = catalogue.Find(art::CockpitFolder() + "/" + art::MainPictureName());
    ASSERT_NE(piece, nullptr);
    const QImage picture = art::ArtCatalogue::Render(*piece);
    ASSERT_EQ(picture.width(), art::kMainPictureWidth);
    // The right and bottom of a box are exclusive, which is why a box may end exactly at the
    // picture's width or height below. The scan stops at the first pixel that is not black, to
    // keep a failure to one message per box.
    auto allBlack = [&](const art::Box& b) {
        for (int y = b.top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x) {
                // The mask drops the alpha byte: opaque black is 0xFF000000 and has to count as
                // black.
                if ((picture.pixel(x, y) & 0xFFFFFF) != 0) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << picture.pixel(x, y);
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_TRUE(allBlack(art::kPfd));
    EXPECT_TRUE(allBlack(art::kNd));
    EXPECT_TRUE(allBlack(art::kMcduScreen));
    EXPECT_TRUE(allBlack(art::kStatusBlock));
    // Panel grey between the windows of the FCU.
    const QRgb panel = picture.pixel(30, 150);
    // PanelGrey() has a qGray of 76 and the grain moves it by at most 4, so the bounds leave wide
    // room while still ruling out black and legend white.
    EXPECT_GT(qGray(panel), 40);
    EXPECT_LT(qGray(panel), 110);
    // Everything the PFD, ND and status block need lies on the picture.
    EXPECT_LE(art::kPfd.right, art::kMainPictureWidth);
    EXPECT_LE(art::kStatusBlock.right, art::kMainPictureWidth);
    EXPECT_LE(art::kMcduFace.bottom, art::kMainPictureHeight);
}

} // namespace
