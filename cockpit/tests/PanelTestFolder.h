#pragma once
// A cockpit bitmap folder made for one test: plain 24-bit bitmap files of the
// sizes the panels' controls use, each image index in a colour of its own so a
// test can tell from a pixel which image a control drew. Removed at the end.
#include <cstdint>
#include <string>

class PanelTestFolder
{
public:
    explicit PanelTestFolder(const char* name);
    ~PanelTestFolder();
    PanelTestFolder(const PanelTestFolder&) = delete;
    PanelTestFolder& operator=(const PanelTestFolder&) = delete;

    const char* Folder() const { return m_folder.c_str(); }
    std::string PathOf(const std::string& relative) const { return m_folder + "/" + relative; }

    // Writes one bitmap (colour 0x00BBGGRR) under the folder.
    void Write(const std::string& relative, int width, int height, std::uint32_t colour) const;
    void Remove(const std::string& relative) const;

    // Every image a panel loads.
    void WriteGlyphs() const;
    void WriteFcuArt() const;
    void WriteEfisArt() const;

    // The colour of image index i of a button, knob, switch or light.
    static std::uint32_t ImageColour(int index);
    // The colour of a glyph.
    static std::uint32_t GlyphColour(int glyph);

private:
    std::string m_folder;
};
