#pragma once
// A picture in memory: loaded from a bitmap file, from a resource by number,
// or made blank; shown by picture controls and used as window icons.
//
// Resources by number are the files <data>/resources/<program>/<number>.bmp of
// the shipped data folder (the program's own resources), so that each program
// of the family keeps its own numbering.
#include "platform/ui/UiTypes.h"
#include <memory>
#include <string>

namespace ui {

class Bitmap
{
public:
    Bitmap();
    Bitmap(int width, int height, Colour fill = 0);
    ~Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);

    // Loads a bitmap file; false with the reason in GetErrorText on failure
    // (the picture is then empty).
    bool LoadFile(const std::string& path);

    // Loads resource bitmap `id` of the running program.
    bool LoadResource(int id);

    bool IsNull() const;
    int Width() const;
    int Height() const;
    Colour GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Colour c);
    PixelBuffer Pixels();
    const std::string& GetErrorText() const { return m_error; }

    // Copies the pixels of another picture (e.g. a memory device context).
    static Bitmap FromPixels(const PixelBuffer& pixels);

    // Where resource `id` of the running program is looked for.
    static std::string ResourcePath(int id);

    // The resource folder (default: <program folder>/../data/resources/<program
    // name>); tests point it at their own folder. An empty text restores it.
    static void SetResourceFolder(const std::string& folder);
    static std::string ResourceFolder();

    // Pictures alive in the process (to check that controls free theirs).
    static int LiveCount();

    struct Impl;
    Impl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<Impl> m_impl;
    std::string m_error;
};

} // namespace ui
