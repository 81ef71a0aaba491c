// The main dialog's template: the cockpit picture at the top left, the column
// of buttons and the throttle lever to its right, the aircraft controls, the
// weights and the model message under it.
#include "app/CZidozizDlg.h"

using ui::ControlKind;
using ui::ControlTemplate;

namespace {

// The picture frame is 747 units wide, so the column starts 5 units clear of it, and the group
// boxes, which begin at kColumnX - 2 = 750, clear it by 3. With 747 units for 1120 pixels, a unit
// is about 1.5 pixels across.
constexpr int kColumnX = 752; // dialog units; the picture ends at 1120 pixels
// Group boxes reach 2 units past the column on both sides, from 750 to 830. Buttons inside them
// are inset by 4 and run from 756 to 824. Load and Save fill the width as 37 + 2 + 37 = 76, so
// those literals have to change along with this value.
constexpr int kColumnW = 76;
// Buttons in the group boxes step by 14 units, which leaves a gap of 2; a taller button needs the
// literal y values spread out as well.
constexpr int kButtonH = 12;
// The row starts 2 units below the frame, which is 431 high. The Spd Brake box ends at 433 + 24 +
// 22 = 479, exactly the dialog's height, so the row cannot move down unless the template grows
// too.
constexpr int kRowY = 433; // under the 700-pixel picture

// For buttons that start out neither visible nor usable; such a button has to be both shown and
// enabled before it can be pressed.
constexpr unsigned kHiddenOff = ui::Hidden | ui::Disabled;

// Each entry gives x, y, width and height in dialog units, and trailing values left out take the
// defaults of ControlTemplate. Several captions and boxes share the identifier -1, so it cannot
// pick out one of them. CLIMB has the same rectangle as Auto T/O, so showing one calls for hiding
// the other. GroupStart opens a set of radio buttons, so Up has to stay first of the flap settings
// and IN first of the speed brake pair.
const ControlTemplate kControls[] = {
    {CZidozizDlg::IdPictureFrame, ControlKind::Frame, "", 0, 0, 747, 431},
    {CZidozizDlg::IdStart, ControlKind::PushButton, "Start", kColumnX, 0, 30, 10, kHiddenOff},

    {-1, ControlKind::GroupBox, "Controls", kColumnX - 2, 2, kColumnW + 4, 64},
    {CZidozizDlg::IdPause, ControlKind::PushButton, "Pause", kColumnX + 4, 12, kColumnW - 8, kButtonH},
    {CZidozizDlg::IdJoyStick, ControlKind::PushButton, "Joy Stick", kColumnX + 4, 26, kColumnW - 8, kButtonH},
    {CZidozizDlg::IdJoystickName, ControlKind::TextCentre, "No Joystck", kColumnX + 2, 40, kColumnW - 4, 9},
    {-1, ControlKind::Text, " Cmd", kColumnX + 18, 52, 20, 9},
    {CZidozizDlg::IdCommandLamp, ControlKind::Picture, "", kColumnX + 40, 52, 16, 9, 0, 146},

    {-1, ControlKind::GroupBox, "Set Up", kColumnX - 2, 68, kColumnW + 4, 52},
    {CZidozizDlg::IdAirport, ControlKind::PushButton, "Airport", kColumnX + 4, 78, kColumnW - 8, kButtonH},
    {CZidozizDlg::IdWeights, ControlKind::PushButton, "Weights", kColumnX + 4, 92, kColumnW - 8, kButtonH},
    {CZidozizDlg::IdPower, ControlKind::PushButton, "Power", kColumnX + 4, 106, kColumnW - 8, kButtonH},

    {-1, ControlKind::GroupBox, "Actions", kColumnX - 2, 122, kColumnW + 4, 66},
    {CZidozizDlg::IdAdiruAlign, ControlKind::PushButton, "ADIRU Align", kColumnX + 4, 132, kColumnW - 8,
     kButtonH},
    {CZidozizDlg::IdEnginesOn, ControlKind::PushButton, "Engines On", kColumnX + 4, 146, kColumnW - 8,
     kButtonH, ui::Disabled},
    {CZidozizDlg::IdRepositions, ControlKind::PushButton, "Repositions", kColumnX + 4, 160, kColumnW - 8,
     kButtonH, ui::Disabled},
    {CZidozizDlg::IdAutoTakeOff, ControlKind::PushButton, "Auto T/O", kColumnX + 4, 174, kColumnW - 8,
     kButtonH, ui::Disabled},
    {CZidozizDlg::IdClimb, ControlKind::PushButton, "CLIMB", kColumnX + 4, 174, kColumnW - 8, kButtonH,
     kHiddenOff},

    {-1, ControlKind::GroupBox, "Tools", kColumnX - 2, 190, kColumnW + 4, 66},
    {CZidozizDlg::IdVerticalPlan, ControlKind::PushButton, "Vertical Plan", kColumnX + 4, 200, kColumnW - 8,
     kButtonH},
    {CZidozizDlg::IdMap, ControlKind::PushButton, "MAP", kColumnX + 4, 214, kColumnW - 8, kButtonH},
    {CZidozizDlg::IdHelp, ControlKind::PushButton, "Help", kColumnX + 4, 228, kColumnW - 8, kButtonH},
    {CZidozizDlg::IdCompanyRoutes, ControlKind::PushButton, "Co. Routes", kColumnX + 4, 242, kColumnW - 8,
     kButtonH},

    {CZidozizDlg::IdLoad, ControlKind::PushButton, "Load", kColumnX, 262, 37, kButtonH},
    {CZidozizDlg::IdSave, ControlKind::PushButton, "Save", kColumnX + 39, 262, 37, kButtonH},

    {-1, ControlKind::GroupBox, "Throttle Lever", kColumnX - 2, 280, kColumnW + 4, 128},
    {CZidozizDlg::IdThrottle, ControlKind::Slider, "", kColumnX + 28, 292, 20, 96, ui::Vertical},
    {CZidozizDlg::IdOverride, ControlKind::CheckBox, "Override", kColumnX + 14, 392, 54, 10},

    {CZidozizDlg::IdFreezeText, ControlKind::TextCentre, "  ", kColumnX, 414, 36, 9},
    {CZidozizDlg::IdAboveMtow, ControlKind::TextCentre, " ", kColumnX, 426, kColumnW, 9},
    {CZidozizDlg::IdPfdNd, ControlKind::PushButton, "PFD/ND", kColumnX, 440, 40, kButtonH, kHiddenOff},
    {CZidozizDlg::IdMouseText, ControlKind::Text, "", kColumnX, 456, kColumnW, 9, ui::Hidden},

    {CZidozizDlg::IdUseKeyboard, ControlKind::CheckBox, "Use Keyboard", 4, kRowY + 2, 62, 10},
    {CZidozizDlg::IdBrakes, ControlKind::PushButton, "BRAKES", 4, kRowY + 14, 40, kButtonH},
    {CZidozizDlg::IdBrakeText, ControlKind::Text, "", 48, kRowY + 16, 40, 9},
    {CZidozizDlg::IdGear, ControlKind::PushButton, "Gear", 4, kRowY + 29, 40, kButtonH},
    {CZidozizDlg::IdGearText, ControlKind::Text, "", 48, kRowY + 31, 40, 9},
    {CZidozizDlg::IdBrakeHidden, ControlKind::Text, "", 48, kRowY + 16, 10, 9, ui::Hidden},
    {CZidozizDlg::IdGearHidden, ControlKind::Text, "", 48, kRowY + 31, 10, 9, ui::Hidden},

    {CZidozizDlg::IdFlapsGroup, ControlKind::GroupBox, "Flaps", 94, kRowY, 166, 24},
    {CZidozizDlg::IdFlapsUp, ControlKind::RadioButton, "Up", 100, kRowY + 10, 28, 10, ui::GroupStart},
    {CZidozizDlg::IdFlaps1, ControlKind::RadioButton, "1", 132, kRowY + 10, 28, 10},
    {CZidozizDlg::IdFlaps2, ControlKind::RadioButton, "2", 164, kRowY + 10, 28, 10},
    {CZidozizDlg::IdFlaps3, ControlKind::RadioButton, "3", 196, kRowY + 10, 28, 10},
    {CZidozizDlg::IdFlapsFull, ControlKind::RadioButton, "Full", 226, kRowY + 10, 30, 10},
    {CZidozizDlg::IdFlapText, ControlKind::Text, "", 94, kRowY + 26, 40, 9, ui::Hidden},
    {CZidozizDlg::IdSpeedBrakeGroup, ControlKind::GroupBox, "Spd Brake", 94, kRowY + 24, 88, 22},
    {CZidozizDlg::IdSpeedBrakeIn, ControlKind::RadioButton, "IN", 100, kRowY + 33, 34, 10, ui::GroupStart},
    {CZidozizDlg::IdSpeedBrakeOut, ControlKind::RadioButton, "OUT", 140, kRowY + 33, 38, 10},

    {CZidozizDlg::IdZeroFuelWeight, ControlKind::Text, "ZFW :", 272, kRowY + 2, 56, 9},
    {CZidozizDlg::IdGrossWeight, ControlKind::Text, "GW  :", 272, kRowY + 12, 56, 9},
    {CZidozizDlg::IdFuelOnBoard, ControlKind::Text, "FOB :", 272, kRowY + 22, 56, 9},
    {CZidozizDlg::IdCentreOfGravity, ControlKind::Text, "CG :", 272, kRowY + 32, 56, 9},

    {CZidozizDlg::IdMessageLamp, ControlKind::Picture, "", 338, kRowY + 4, 16, 9, 0, 146},
    {CZidozizDlg::IdMessageText, ControlKind::Text, "", 358, kRowY + 3, 250, 20, ui::Sunken},
    {CZidozizDlg::IdCredits, ControlKind::Text, "", 614, kRowY + 3, 132, 36},
};

// Defined after kControls because it refers to that array, and objects in one file are initialised
// from top to bottom. The width of 833 leaves 3 units beside the column's group boxes.
const ui::DialogTemplate kTemplate{CZidozizDlg::kTemplateId, "Zidoziz", 0, 0, 833, 479, kControls,
                                   ui::MinimiseBox};

} // namespace

// Hands out the same object at every call; it lasts as long as the program, so the caller frees
// nothing.
const ui::DialogTemplate& CZidozizDlg::Template()
{
    return kTemplate;
}
