// Cost of drawing through the drawing surface: a PFD-sized scene of lines,
// arcs, texts and records, and its lines and texts on their own.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

namespace colour = DisplayColour;

constexpr int kSize = 337;

// Members are destroyed in reverse order: the surface first, then the contexts, then the bitmaps
// selected into them. Keep the bitmaps declared first.
struct Display
{
    Display()
    {
        // Started before the first bitmap and context are put to use.
        gdi::StartDrawingBackEnd();
        bitmap.CreateBitmap(kSize, kSize);
        dc.SelectObject(&bitmap);
        drum.CreateBitmap(9, 272);
        drumDc.SelectObject(&drum);
        surface.SetTarget(&dc, nullptr);
        // 337 / 800 gives a scale of 0.42125.
        surface.SetScale(kSize / 800.0);
    }
    gdi::Bitmap bitmap, drum;
    gdi::DeviceContext dc, drumDc;
    BaseDisplay surface;
};

Display& TheDisplay()
{
    // Built at the first call and shared by the benchmarks. They call this before their timing
    // loop, so the set-up is not measured.
    static Display display;
    return display;
}

void DrawLines(BaseDisplay& s, double phase)
{
    // Speed and altitude tape graduations, pitch ladder, vertical speed scale.
    const int offset = static_cast<int>(phase) % 20;
    for (int i = 0; i < 20; ++i) {
        const int y = 76 + offset + i * 10;
        // Odd graduations are 8 pixels long and even ones 4, on both tapes.
        s.DrawLine({40, y, i % 2 ? 48 : 44, y}, 1, colour::White);
        s.DrawLine({270, y, i % 2 ? 278 : 274, y}, 1, colour::White);
    }
    for (int i = -6; i <= 6; ++i) {
        const int y = 168 + i * 12 + offset / 4;
        // Rungs lie evenly about row 168: even ones run from 118 to 218, odd ones from 128 to 208.
        s.DrawLine({138 - (i % 2 ? 10 : 20), y, 198 + (i % 2 ? 10 : 20), y}, 1, colour::White);
    }
    for (int i = 0; i < 9; ++i) {
        s.DrawLine({318, 90 + i * 20, 324, 90 + i * 20}, 1, colour::White);
    }
    // Heading tape ticks.
    for (int i = 0; i < 16; ++i) {
        const int x = 70 + i * 12 + offset / 2;
        s.DrawLine({x, 290, x, i % 2 ? 296 : 300}, 1, colour::White);
    }
    // Aircraft symbol, reference lines, trend arrow, deviations.
    s.DrawLine({120, 168, 150, 168}, 6, colour::Yellow);
    s.DrawLine({186, 168, 216, 168}, 6, colour::Yellow);
    s.DrawLine({30, 172, 70, 172}, 3, colour::Yellow);
    s.DrawArrow({60, 172}, 40, 0.0, 3, colour::Yellow);
    s.DrawDashedLine({100, 260, 236, 260}, 0, colour::Magenta);
    // Green with width 3 has a capped pen; a colour without one would draw nothing and cost less.
    s.DrawCappedLine({260, 100, 260, 160}, 3, colour::Green);
}

void DrawTexts(BaseDisplay& s, double phase)
{
    char text[16];
    const int speed = 250 + static_cast<int>(phase) % 20;
    for (int i = 0; i < 6; ++i) {
        // Dividing first rounds down to a multiple of ten: speed 257 gives 25 - 3 + i, so the
        // numbers run from 220 to 270, upwards on the screen.
        std::snprintf(text, sizeof text, "%d", (speed / 10 - 3 + i) * 10);
        s.DrawTextAt(6, 250 - i * 30, text, colour::Black, colour::White, 240);
        std::snprintf(text, sizeof text, "%d", 350 - 5 + i);
        s.DrawTextAt(282, 250 - i * 30, text, colour::Black, colour::White, 240);
    }
    for (int i = 0; i < 6; ++i) {
        // Wraps like a heading in tens of degrees: at phase 35 the first two numbers are 35 and 2.
        std::snprintf(text, sizeof text, "%d", (i * 3 + static_cast<int>(phase)) % 36);
        s.DrawTextCentred({70 + i * 36, 302}, text, colour::Black, colour::White, 213);
    }
    for (int i = -2; i <= 2; ++i) {
        // The zero rung gets no number, which leaves four numbers from -20 to 20.
        if (i != 0) {
            s.DrawIntCentred(110, 160 + i * 24, 10 * i, colour::Black, colour::White, 160);
        }
    }
    const char* modes[] = {"SPEED", "ALT CRZ", "NAV", "CAT3", "AP1"};
    for (int i = 0; i < 5; ++i) {
        // 0x0015 is kCentre, kBox and kSize213 together, so the last colour is that of the box.
        // Only the fifth mode is written in white.
        s.DrawTextRecord({30 + i * 62, 8, modes[i], colour::Black, i == 4 ? colour::White : colour::Green,
                          0x0015, colour::White});
    }
    s.DrawNumberRecord({290, 60, 350.0f, 0, colour::Black, 0x0410, colour::Yellow});
    s.DrawNumberRecord({10, 60, 250.4f, 2, colour::Black, 0x0050, colour::White});
    s.DrawValueOrXXX(168, 320, 0.78f, 1, false, colour::Black, colour::Green);
    s.DrawTextTransparent(150, 230, "ILS", colour::Magenta, 160);
}

void DrawScene(Display& d, double phase)
{
    BaseDisplay& s = d.surface;
    // Covers the whole bitmap, so a frame does not build on the one before. The fills come first
    // because later drawing goes on top of them.
    s.FillRect({0, 0, kSize, kSize}, colour::Black);
    s.FillRect({80, 60, 256, 170}, colour::Grey);
    s.FillRect({80, 170, 256, 280}, colour::Amber);
    // Roll scale and sphere mask.
    s.DrawArc({78, 78, 258, 258}, {258, 168}, {78, 168}, 1, colour::White);
    for (int angle = -45; angle <= 45; angle += 15) {
        s.DrawRadial({168, 168}, 90, angle, 1, colour::White);
    }
    s.DrawEllipseOutline({98, 98, 238, 238}, 1, colour::Grey);
    s.FillEllipse({164, 164, 172, 172}, colour::Black);
    DrawLines(s, phase);
    DrawTexts(s, phase);
    // The destination starts as null and is set for each digit in the loop below; the other
    // settings are shared by the five digits.
    StripBitmap drum{&d.drumDc, &d.drum, nullptr, 10.0, 1.0, 27, true, 20.0, 100.0};
    const gdi::Rect drums[5] = {{280, 158, 289, 178},
                                {289, 158, 298, 178},
                                {298, 158, 307, 178},
                                {307, 158, 316, 178},
                                {316, 158, 325, 178}};
    for (int i = 0; i < 5; ++i) {
        drum.destination = &drums[i];
        // Each digit gets its own value, so they stand at different places of the roll: at phase 2
        // the values are 35002, 35004, 35006, 35008 and 35010.
        s.BlitRollingDigit(35000.0 + phase * (i + 1), drum);
    }
}

void BM_PfdScene(benchmark::State& state)
{
    Display& d = TheDisplay();
    double phase = 0.0;
    for (auto _ : state) {
        DrawScene(d, phase);
        phase += 1.0;
        // Reading a pixel back uses the result of the drawing, so the optimiser cannot treat the
        // value as unneeded.
        benchmark::DoNotOptimize(d.dc.GetPixel(168, 168));
    }
    state.SetLabel("337x337 display, ~150 lines/arcs, ~40 texts");
}
BENCHMARK(BM_PfdScene)->Unit(benchmark::kMicrosecond);

void BM_SceneLines(benchmark::State& state)
{
    Display& d = TheDisplay();
    double phase = 0.0;
    for (auto _ : state) {
        // Draws over the previous pass without clearing, so the time is that of the line calls
        // alone.
        DrawLines(d.surface, phase);
        phase += 1.0;
    }
}
BENCHMARK(BM_SceneLines)->Unit(benchmark::kMicrosecond);

void BM_SceneTexts(benchmark::State& state)
{
    Display& d = TheDisplay();
    double phase = 0.0;
    for (auto _ : state) {
        DrawTexts(d.surface, phase);
        phase += 1.0;
    }
}
BENCHMARK(BM_SceneTexts)->Unit(benchmark::kMicrosecond);

void BM_RotatedText(benchmark::State& state)
{
    Display& d = TheDisplay();
    int angle = 0;
    for (auto _ : state) {
        d.surface.DrawRotatedText(168, 168, "33", 213, colour::White, angle);
        // 7 and 360 share no factor, so all 360 whole degrees come up before one repeats: after
        // 357 comes 4.
        angle = (angle + 7) % 360;
    }
}
BENCHMARK(BM_RotatedText)->Unit(benchmark::kMicrosecond);

} // namespace
