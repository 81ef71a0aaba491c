#pragma once
// Compares a picture with its committed reference in cockpit/tests/reference.
// On a mismatch the new picture is written into the build folder for a reader
// to look at; with ZZ_UPDATE_REFERENCES=1 it replaces the reference instead.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Up to 0.2 % of the pixels may differ by more than 16 in a channel (font
// rasteriser versions).
inline void ExpectMatchesReference(const gdi::Bitmap& picture, const gdi::DeviceContext& dc, const char* name)
{
    const std::string reference = std::string(ZZ_SOURCE_DIR "/cockpit/tests/reference/") + name + ".png";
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
    int changed = width * height;
    if (loaded) {
        changed = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const gdi::ColorRef a = dc.GetPixel(x, y);
                const gdi::ColorRef b = expectedDc.GetPixel(x, y);
                changed += std::abs(gdi::RedOf(a) - gdi::RedOf(b)) > 16 ||
                           std::abs(gdi::GreenOf(a) - gdi::GreenOf(b)) > 16 ||
                           std::abs(gdi::BlueOf(a) - gdi::BlueOf(b)) > 16;
            }
        }
    }
    if (changed > width * height / 500) {
        const std::string folder = ZZ_BINARY_DIR "/test-output/cockpit";
        std::filesystem::create_directories(folder);
        const std::string written = folder + "/" + name + ".png";
        picture.SaveFile(written.c_str());
        ADD_FAILURE() << (loaded ? "" : "reference missing or unreadable; ") << changed
                      << " pixels differ from " << reference << "\nthe new picture is " << written;
    }
}
