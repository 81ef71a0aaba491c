// The EFIS control panel's control images (drawn on the first officer's
// panel of the main picture): the option push-buttons, the range and mode
// selectors at each of their positions, the ADF/VOR levers, the baro knob in
// hPa, in inHg and pulled, and the baro legend.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/CockpitLayout.h"
#include "tools/artgen/ControlArt.h"
#include <cstddef>
#include <cstdio>
#include <utility>

namespace art {
namespace {

// The index carries meaning: 0 and 1 are pushed in, 2 and 3 are out, and even ones are lit.
// DrawButton decodes its Image argument by the same rule, so this order and that test must change
// together.
const char* const kButtonFiles[4] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};

struct ButtonArt
{
    const char* folder;
    const char* legend;
    int x, y; // first officer's panel units
};
// The row number becomes the template argument B. AddEfisControls takes the row count from the
// array, so a new row is registered without further changes.
constexpr ButtonArt kButtons[] = {
    {"Cstr", "CSTR", 194, 28}, {"Wpt", "WPT", 148, 28}, {"VorD", "VOR.D", 102, 28}, {"Ndb", "NDB", 56, 28},
    {"Aprt", "ARPT", 10, 28},  {"Fd", "FD", 283, 145},  {"Ls", "LS", 235, 145},
};

// Image 2, for example, gives Image < 2 false and Image % 2 == 0 true: out and lit, as in
// OnOut.bmp. The underlay is painted first because the button is drawn over it.
template <std::size_t B, int Image> void DrawButton(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kEfisOriginX + kButtons[B].x, kEfisOriginY + kButtons[B].y);
    DrawPushButton(p, QRect(QPoint(0, 0), size), kButtons[B].legend, Image < 2, Image % 2 == 0);
}

// The calls are written out because Image must be a compile-time constant. The file index and the
// template argument have to be equal in each line.
template <std::size_t B> void AddButton(ArtCatalogue& c)
{
    const std::string folder = CockpitFolder() + "/Buttons/" + kButtons[B].folder + "/";
    c.Add(folder + kButtonFiles[0], kEfisButtonW, kEfisButtonH, DrawButton<B, 0>);
    c.Add(folder + kButtonFiles[1], kEfisButtonW, kEfisButtonH, DrawButton<B, 1>);
    c.Add(folder + kButtonFiles[2], kEfisButtonW, kEfisButtonH, DrawButton<B, 2>);
    c.Add(folder + kButtonFiles[3], kEfisButtonW, kEfisButtonH, DrawButton<B, 3>);
}

// The sequence argument only serves to deduce B. The fold over the comma operator then adds the
// buttons in table order.
template <std::size_t... B> void AddButtons(ArtCatalogue& c, std::index_sequence<B...>)
{
    (AddButton<B>(c), ...);
}

// Selectors: range at x 15, mode at x 130, both at y 90.
struct SelectorArt
{
    const char* folder;
    int x;
};
// AddEfisControls names these rows by number, so their order matters. The two mode knobs share one
// place and differ in folder and in the positions registered.
constexpr SelectorArt kSelectors[] = {
    {"RangeKnob", 15}, {"NavDisplayKnob", 130}, {"A320NavDisplayKnob", 130}};

template <std::size_t S, int Position> void DrawSelector(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kEfisOriginX + kSelectors[S].x, kEfisOriginY + 90);
    DrawSelectorKnob(p, QRect(QPoint(0, 0), size), Position);
}

template <std::size_t S, int Position> void AddSelectorImage(ArtCatalogue& c)
{
    char file[32];
    // The name holds the angle in three digits, 45 degrees a position: 6 gives Knob270, 0 gives
    // Knob000 and 3 gives Knob135.
    std::snprintf(file, sizeof file, "/Knob%03d.bmp", 45 * Position);
    c.Add(CockpitFolder() + "/Knobs/" + kSelectors[S].folder + file, kEfisKnobSize, kEfisKnobSize,
          DrawSelector<S, Position>);
}

// Positions 6, 7, 0, 1, 2 and, but on the A320 mode knob, 3.
template <std::size_t S> void AddSelector(ArtCatalogue& c, bool position3)
{
    AddSelectorImage<S, 6>(c);
    AddSelectorImage<S, 7>(c);
    AddSelectorImage<S, 0>(c);
    AddSelectorImage<S, 1>(c);
    AddSelectorImage<S, 2>(c);
    // A run-time test, so the position 3 function is still instantiated for each selector; the
    // flag only decides whether its image is added.
    if (position3) {
        AddSelectorImage<S, 3>(c);
    }
}

// One image per position, with its background taken at x 15, the first of the two switch places in
// the main picture.
template <int Position> void DrawLever(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kEfisOriginX + 15, kEfisOriginY + 150);
    DrawLeverSwitch(p, QRect(QPoint(0, 0), size), Position);
}

// Of the four combinations three are registered: there is no pulled image for inHg.
template <bool Pulled, bool InHg> void DrawBaro(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kEfisOriginX + 250, kEfisOriginY + 85);
    DrawBaroKnob(p, QRect(QPoint(0, 0), size), Pulled, InHg);
}

// Both images carry the same text and differ only in the On flag.
template <bool On> void DrawBaroLegend(QPainter& p, const QSize& size)
{
    DrawLcdLabel(p, QRect(QPoint(0, 0), size), "QNH", On, 8);
}

} // namespace

void AddEfisControls(ArtCatalogue& c)
{
    AddButtons(c, std::make_index_sequence<std::size(kButtons)>());
    AddSelector<0>(c, true);
    AddSelector<1>(c, true);
    AddSelector<2>(c, false);
    const std::string switches = CockpitFolder() + "/Switches/";
    // The lever position counts from the ADF side: 0 ADF, 1 the middle, 2 VOR.
    c.Add(switches + "SwitchAdf.bmp", kEfisSwitchW, kEfisSwitchH, DrawLever<0>);
    c.Add(switches + "SwitchNoVorAdf.bmp", kEfisSwitchW, kEfisSwitchH, DrawLever<1>);
    c.Add(switches + "SwitchVOR.bmp", kEfisSwitchW, kEfisSwitchH, DrawLever<2>);
    const std::string knobs = CockpitFolder() + "/RotaryKnobs/";
    c.Add(knobs + "BaroKnobPull.bmp", kBaroKnobSize, kBaroKnobSize, DrawBaro<true, false>);
    c.Add(knobs + "BaroKnob.bmp", kBaroKnobSize, kBaroKnobSize, DrawBaro<false, false>);
    c.Add(knobs + "BaroKnobHg.bmp", kBaroKnobSize, kBaroKnobSize, DrawBaro<false, true>);
    c.Add(CockpitFolder() + "/Lights/Baro/On.bmp", kBaroLightW, kBaroLightH, DrawBaroLegend<true>);
    c.Add(CockpitFolder() + "/Lights/Baro/Off.bmp", kBaroLightW, kBaroLightH, DrawBaroLegend<false>);
}

} // namespace art
