// artgen: draws every bitmap of the cockpit and the dialogs into the shipped
// data folder given as its argument.
#include "tools/artgen/ArtCatalogue.h"
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen DATA_FOLDER\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    std::string error;
    const art::ArtCatalogue catalogue = art::BuildCatalogue();
    if (!catalogue.WriteAll(argv[1], error)) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("artgen: %zu bitmaps written to %s\n", catalogue.Pieces().size(), argv[1]);
    return 0;
}
