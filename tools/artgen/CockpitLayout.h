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

// The liquid-crystal windows of the FCU (speed; heading and LAT; the
// HDG-V/S / TRK-FPA legend; altitude and vertical speed) and of the first
// officer's baro setting, in panel units from the panel origins. They hold
// the digits, the legends above them and the managed dots.
constexpr Box kFcuSpeedLcd{50, 12, 120, 54};
constexpr Box kFcuHeadingLcd{144, 12, 240, 54};
constexpr Box kFcuLegendLcd{243, 25, 306, 44};
constexpr Box kFcuAltitudeLcd{334, 12, 524, 54};
constexpr Box kEfisBaroLcd{246, 27, 310, 65};

// Nominal control image sizes, in pixels.
constexpr int kFcuButtonW = 40, kFcuButtonH = 26; // AP1, AP2, A/THR, LOC, APPR, ALT
constexpr int kFcuSmallButtonW = 30, kFcuSmallButtonH = 18;
constexpr int kFcuKnobSize = 50;              // rotary knobs
constexpr int kFcuCellW = 14, kFcuCellH = 22; // one digit of a window
constexpr int kEfisButtonW = 40, kEfisButtonH = 26;
constexpr int kEfisKnobSize = 56; // range and mode selectors
constexpr int kEfisSwitchW = 40, kEfisSwitchH = 40;
constexpr int kBaroKnobSize = 50;
// Legends of the FCU windows (one row above the digits), the managed dots and
// the unlit face drawn over them while the FCU has no power; the baro legend.
constexpr int kFcuSpdLabelW = 42, kFcuLabelW = 28, kFcuAltLabelW = 40, kFcuLabelH = 11;
constexpr int kFcuDotSize = 10;
constexpr int kFcuBlankX = 40, kFcuBlankY = 16, kFcuBlankW = 484, kFcuBlankH = 28;
constexpr int kBaroLightW = 56, kBaroLightH = 10;
constexpr int kMcduKeyW = 28, kMcduKeyH = 24; // page, character, arrow keys
constexpr int kMcduLskW = 24, kMcduLskH = 16; // line-select keys
// The annunciators beside the digit keys (left) and the letter keys (right).
constexpr int kMcduLightW = 20, kMcduLightH = 26;

} // namespace art
