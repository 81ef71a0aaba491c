#pragma once
// Compares a picture with its committed reference picture. The drawing is
// deterministic (fixed fonts, no antialiasing), so every pixel must match. On a
// mismatch the new picture is written into the build folder for a reader to
// look at; with ZZ_UPDATE_REFERENCES=1 it replaces the reference instead.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Pixels of the top-left width x height of two pictures that differ at all.
inline int CountDifferingPixels(const gdi::DeviceContext& a, const gdi::DeviceContext& b, int width, int height)
{
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            differing += a.GetPixel(x, y) != b.GetPixel(x, y);
        }
    }
    return differing;
}

// `reference` is the picture's file; a changed picture goes to `outputFolder` under the same name.
inline void ExpectMatchesReferenceFile(const gdi::Bitmap& picture, const gdi::DeviceContext& dc,
                                       const std::string& reference, const std::string& outputFolder)
{
    if (std::getenv("ZZ_UPDATE_REFERENCES")) {
        ASSERT_TRUE(picture.SaveFile(reference.c_str()));
        return;
    }
    const int width = picture.Width();
    const int height = picture.Height();
    gdi::Bitmap expected;
    gdi::DeviceContext expectedDc;
    const bool loaded = expected.LoadFile(reference.c_str()) && expected.Width() == width &&
                        expected.Height() == height && expectedDc.SelectObject(&expected) == nullptr;
    const int differing = loaded ? CountDifferingPixels(dc, expectedDc, width, height) : width * height;
    if (differing > 0) {
        std::filesystem::create_directories(outputFolder);
        const std::string written = outputFolder + "/" + std::filesystem::path(reference).filename().string();
        picture.SaveFile(written.c_str());
        ADD_FAILURE() << (loaded ? "" : "reference missing or unreadable; ") << differing
                      << " pixels differ from " << reference << "\nthe new picture is " << written;
    }
}

// A picture of the cockpit library's tests, by its name in cockpit/tests/reference.
inline void ExpectMatchesReference(const gdi::Bitmap& picture, const gdi::DeviceContext& dc, const char* name)
{
    ExpectMatchesReferenceFile(picture, dc, std::string(ZZ_SOURCE_DIR "/cockpit/tests/reference/") + name + ".png",
                               ZZ_BINARY_DIR "/test-output/cockpit");
}
