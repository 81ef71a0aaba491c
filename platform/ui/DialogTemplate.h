#pragma once
// A dialog's template table: the window (caption, rectangle, style) and its
// controls, each with its resource id, kind, caption and rectangle in dialog
// units. Dialog units keep the layouts' proportions: one unit across is 1.5
// pixels, one unit down 1.625 pixels (an 8-point dialog font at 96 dpi).
#include <span>

namespace ui {

enum class ControlKind
{
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Text,       // static text, left aligned, wrapping
    TextCentre, // static text, centred
    TextRight,  // static text, right aligned
    Edit,       // one-line edit field
    ComboBox,   // drop-down list
    Slider,
    Progress,
    ListView, // list in report view: columns and rows
    Picture,  // static bitmap; its resource number in `resource`
    Frame,    // etched frame (a picture area)
};

// Control style flags.
enum ControlStyle : unsigned
{
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    GroupStart = 1u << 2, // first radio button of a group
    Border = 1u << 3,
    Vertical = 1u << 4, // slider, progress bar
    Sunken = 1u << 5,
    ReadOnly = 1u << 6, // edit field
    Sort = 1u << 7,     // combo box
};

struct ControlTemplate
{
    int id; // resource id; -1 for controls nobody addresses
    ControlKind kind;
    const char* caption;
    int x, y, width, height; // dialog units
    unsigned style = 0;
    int resource = 0; // picture: bitmap resource number
};

// Dialog style flags.
enum DialogStyle : unsigned
{
    Centred = 1u << 0,
    MinimiseBox = 1u << 1,
    NoCloseBox = 1u << 2,
    HorizontalScroll = 1u << 3, // the dialog's own scroll bar under the client area
};

struct DialogTemplate
{
    int id; // template number
    const char* caption;
    int x, y, width, height; // dialog units: position and client size
    std::span<const ControlTemplate> controls;
    unsigned style = 0;
    int pointSize = 8; // dialog font, "MS Sans Serif" metrics
};

// Pixels of a length in dialog units.
constexpr int DialogUnitsToPixelsX(int units)
{
    return (units * 3 + 1) / 2;
}
constexpr int DialogUnitsToPixelsY(int units)
{
    return (units * 13 + 4) / 8;
}

} // namespace ui
