#pragma once
// The description a panel fills for each push-button and each light.
#include <cstdint>

struct ButtonDesc
{
    int identifier = 0;      // key code of a button, identifier of a light
    const char* folder = ""; // the cockpit bitmap folder
    const char* name = "";   // sub-folder of the images, e.g. "Buttons\Wpt"
    int originX = 0;         // the panel's pixel position in the main picture
    int originY = 0;
    int x = 0; // position inside the panel, in panel units
    int y = 0;
    std::uint8_t momentary = 0;
    std::uint8_t onOffKind = 1; // the four-image button
    double scale = 1.0;
};
