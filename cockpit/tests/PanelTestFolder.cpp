// Test bitmap folders for the cockpit panels.
#include "PanelTestFolder.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// Builds throwaway bitmap folders on disk. The constructor makes an empty folder, the art writers
// fill it by passing names, sizes and index colours to Write, and Write lays out each file byte by
// byte with the little-endian helpers here. The destructor deletes the tree, so the object has to
// exist before a panel loads from its folder and live until loading is done.
void Put16(std::vector<unsigned char>& b, std::size_t at, unsigned v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(std::vector<unsigned char>& b, std::size_t at, unsigned v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

struct GlyphName
{
    int glyph;
    const char* file;
};
// Numbers 34 and 35 have no file here, so 36 follows 33; the number, not the array position, picks
// the colour.
constexpr GlyphName kGlyphs[] = {
    {0, "zero"},   {1, "one"},   {2, "two"},   {3, "three"},  {4, "four"}, {5, "five"}, {6, "six"},
    {7, "seven"},  {8, "eight"}, {9, "nine"},  {10, "s"},     {11, "t"},   {12, "d"},   {13, "dash"},
    {14, "blank"}, {15, "o"},    {16, "plus"}, {17, "point"}, {18, "Q1"},  {19, "Q2"},  {20, "Q3"},
    {21, "Q4"},    {22, "u"},    {23, "L"},    {24, "R"},     {25, "W"},   {26, "N"},   {27, "E"},
    {28, "H"},     {29, "BigT"}, {30, "K"},    {31, "C"},     {32, "G"},   {33, "I"},   {36, "P"},
};

// The position in this array is the image index, so OnIn gets ImageColour(0) and OffOut gets
// ImageColour(3); reordering it changes which colour stands for which state.
const char* const kButtonFiles[4] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};

} // namespace

PanelTestFolder::PanelTestFolder(const char* name)
{
    // The process id keeps test programs running side by side apart. Within one process two live
    // objects need different names, because the constructor empties the folder first.
    m_folder = std::string(ZZ_BINARY_DIR) + "/test-output/panels/" + name + "-" + std::to_string(getpid());
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
}

PanelTestFolder::~PanelTestFolder()
{
    std::error_code error;
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the test program.
    std::filesystem::remove_all(m_folder, error);
}

std::uint32_t PanelTestFolder::ImageColour(int index)
{
    static const std::uint32_t colours[8] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0,
                                             0xC000C0, 0xC0C000, 0x404080, 0x804040};
    return colours[index & 7];
}

std::uint32_t PanelTestFolder::GlyphColour(int glyph)
{
    // Only the low byte, red, varies: glyph 13 gives 0x101041 and glyph 36 gives 0x1010B4. Steps
    // of 5 fit that byte up to glyph 51.
    return 0x101000u + static_cast<std::uint32_t>(glyph) * 5u;
}

void PanelTestFolder::Write(const std::string& relative, int width, int height, std::uint32_t colour) const
{
    const std::string path = PathOf(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Bitmap rows are padded to a multiple of four bytes: 14 pixels need 42 bytes and take 44, so
    // a 14 by 22 glyph file has 54 + 44 * 22 = 1022 bytes.
    const int rowBytes = (width * 3 + 3) & ~3;
    std::vector<unsigned char> b(54 + static_cast<std::size_t>(rowBytes) * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<unsigned>(b.size()));
    // Pixels start after the 14-byte file header and the 40-byte info header. Fields not set here
    // stay zero from the vector, which for the compression field means uncompressed pixels.
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<unsigned>(width));
    Put32(b, 22, static_cast<unsigned>(height));
    Put16(b, 26, 1);
    Put16(b, 28, 24);
    Put32(b, 34, static_cast<unsigned>(rowBytes * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = 54 + static_cast<std::size_t>(y) * rowBytes + x * 3;
            b[at] = (colour >> 16) & 0xFF; // blue
            b[at + 1] = (colour >> 8) & 0xFF;
            b[at + 2] = colour & 0xFF;
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
    }
}

void PanelTestFolder::Remove(const std::string& relative) const
{
    std::filesystem::remove(PathOf(relative));
}

void PanelTestFolder::WriteGlyphs() const
{
    for (const GlyphName& g : kGlyphs) {
        Write(std::string("DigitalDisplay/") + g.file + ".bmp", 14, 22, GlyphColour(g.glyph));
    }
}

void PanelTestFolder::WriteFcuArt() const
{
    WriteGlyphs();
    for (const char* name : {"AutoP1", "AutoP2", "AutoT", "FcuLoc", "FcuApp", "FcuAlt", "FcuExped"}) {
        for (int i = 0; i < 4; ++i) {
            Write(std::string("Buttons/") + name + "/" + kButtonFiles[i], 40, 26, ImageColour(i));
        }
    }
    for (int i = 0; i < 4; ++i) {
        Write(std::string("Buttons/FcuButton/") + kButtonFiles[i], 30, 18, ImageColour(i));
    }
    // Columns are image index 0 to 2. AltKnobPull appears in two rows but in the same column, so
    // the second write repeats the same picture.
    const char* const knobs[][3] = {{"SpdKnobPull", "SpdKnobPush", "SpdKnob"},
                                    {"HdgKnobPull", "HdgKnobPush", "HdgKnob"},
                                    {"AltKnobPull", "AltKnobPush", "AltKnob"},
                                    {"AltKnobPull", "AltPush100", "AltKnob100"},
                                    {"VsKnobPull", "VsKnobPush", "VsKnob"}};
    for (const auto& knob : knobs) {
        for (int i = 0; i < 3; ++i) {
            Write(std::string("RotaryKnobs/") + knob[i] + ".bmp", 50, 50, ImageColour(i));
        }
    }
    struct Light
    {
        const char* name;
        int w;
        int h;
    };
    for (const Light& light :
         {Light{"Lights/FcuSpd", 42, 11}, Light{"Lights/HdgTrk", 28, 11}, Light{"Lights/VsFpa", 28, 11},
          Light{"Lights/FcuAlt", 40, 11}, Light{"Lights/FcuLat", 28, 11}, Light{"Lights/FcuDot", 10, 10},
          Light{"Blanks/Fcu", 480, 30}}) {
        Write(std::string(light.name) + "/On.bmp", light.w, light.h, ImageColour(0));
        Write(std::string(light.name) + "/Off.bmp", light.w, light.h, ImageColour(1));
    }
}

void PanelTestFolder::WriteEfisArt() const
{
    WriteGlyphs();
    for (const char* name : {"Cstr", "Wpt", "VorD", "Ndb", "Aprt", "Fd", "Ls"}) {
        for (int i = 0; i < 4; ++i) {
            Write(std::string("Buttons/") + name + "/" + kButtonFiles[i], 40, 26, ImageColour(i));
        }
    }
    for (const char* knob : {"RangeKnob", "NavDisplayKnob", "A320NavDisplayKnob"}) {
        // p counts eighths of a turn and names the file by its angle: 6 gives Knob270, 0 gives
        // Knob000 and 1 gives Knob045. The colour follows p too, not the loop order.
        for (int p : {6, 7, 0, 1, 2, 3}) {
            // This knob gets five positions, so no Knob135 is written for it.
            if (p == 3 && std::string(knob) == "A320NavDisplayKnob") {
                continue;
            }
            char file[64];
            std::snprintf(file, sizeof file, "Knobs/%s/Knob%03d.bmp", knob, 45 * p);
            Write(file, 56, 56, ImageColour(p));
        }
    }
    Write("Switches/SwitchAdf.bmp", 40, 40, ImageColour(0));
    Write("Switches/SwitchNoVorAdf.bmp", 40, 40, ImageColour(1));
    Write("Switches/SwitchVOR.bmp", 40, 40, ImageColour(2));
    Write("RotaryKnobs/BaroKnobPull.bmp", 50, 50, ImageColour(0));
    Write("RotaryKnobs/BaroKnob.bmp", 50, 50, ImageColour(1));
    Write("RotaryKnobs/BaroKnobHg.bmp", 50, 50, ImageColour(2));
    Write("Lights/Baro/On.bmp", 56, 10, ImageColour(0));
    Write("Lights/Baro/Off.bmp", 56, 10, ImageColour(1));
}
