#pragma once
// Where the cockpit's parts sit on the main picture, in main-picture pixels.
// The positions come from the programs' own layout tables: the cockpit
// manager's layout 1 (panel origins), the display manager's layout 0 (PFD and
// ND rectangles), the MCDU screen rectangle and the status block's origin;
// the control positions are the panels' own, relative to their origins.
// Control images drawn later must keep the nominal sizes below, so that the
// engraved legends of the main picture stay clear of them.

namespace art {

struct Box
{
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

constexpr int kMainPictureWidth = 1120;
constexpr int kMainPictureHeight = 700;

// Panel origins (cockpit manager, layout 1).
constexpr int kFcuOriginX = -2, kFcuOriginY = -6;
constexpr int kEfisOriginX = 560, kEfisOriginY = -4; // first officer's side
constexpr int kMcduOriginX = -2, kMcduOriginY = 194;

// Displays (display manager, layout 0): 337 x 337 pixels each.
constexpr Box kNd{328, 218, 665, 555};
constexpr Box kPfd{690, 218, 1027, 555};
// MCDU screen in force.
constexpr Box kMcduScreen{50, 233, 263, 412};
// Status block: twelve lines from the origin (892, 12), 62 % of the 337-pixel
// design square wide, one line each 4 %.
constexpr Box kStatusBlock{892, 12, 1112, 184};

// Panel faces drawn on the main picture.
constexpr Box kFcuFace{0, 0, 546, 196};
constexpr Box kEfisFace{552, 0, 884, 196};
constexpr Box kMcduFace{0, 198, 326, 700};

// Nominal control image sizes, in pixels.
constexpr int kFcuButtonW = 40, kFcuButtonH = 26; // AP1, AP2, A/THR, LOC, APPR, ALT
constexpr int kFcuSmallButtonW = 30, kFcuSmallButtonH = 18;
constexpr int kFcuKnobSize = 50;              // rotary knobs
constexpr int kFcuCellW = 14, kFcuCellH = 22; // one digit of a window
constexpr int kEfisButtonW = 40, kEfisButtonH = 26;
constexpr int kEfisKnobSize = 56; // range and mode selectors
constexpr int kEfisSwitchW = 40, kEfisSwitchH = 40;
constexpr int kBaroKnobSize = 50;
constexpr int kMcduKeyW = 28, kMcduKeyH = 24; // page, character, arrow keys
constexpr int kMcduLskW = 24, kMcduLskH = 16; // line-select keys

} // namespace art
