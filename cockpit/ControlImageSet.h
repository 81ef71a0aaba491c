#pragma once
// The description of a bitmap cockpit control that CBaseCockpitControl::Initialise
// reads: control type, switch kind, option flag, eight image paths (empty: no
// image of that index) and the control's pixel position in the main picture.
// Built zeroed by the derived control.
#include <cstdint>

struct ControlImageSet
{
    static constexpr int kImageCount = 8;
    static constexpr int kPathSize = 1024;

    int type = 0;
    int switchKind = 0;
    std::uint8_t option = 0;
    char paths[kImageCount][kPathSize] = {};
    int x = 0;
    int y = 0;
};
