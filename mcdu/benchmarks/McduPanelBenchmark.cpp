// Cost of one paint of the captain's MCDU: its 71 keys and four lights from
// the shipped bitmaps, and a full screen of 13 lines of 24 characters with a
// scratchpad text.
#include "cockpit/BaseDisplay.h"
#include "cockpit/CockpitMouse.h"
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/CMcduPanel.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct Mcdu
{
    Mcdu()
    {
        gdi::StartDrawingBackEnd();
        const std::string folder = std::string(ZZ_DATA_DIR) + "/Bitmaps";
        picture.LoadFile((folder + "/MainPicture.bmp").c_str());
        dc.SelectObject(&picture);
        surface.SetTarget(&dc, record.get());
        surface.SetScaleAndFonts(337.0 / 800.0, 0, 0, 0, 0, 193, 140, 0);
        BasePanel::SetSharedRecord(record.get());
        panel.Initialise(folder.c_str(), 194, -2, 0);
        panel.SetDefaultLinePositions();
        McduScreenGeometry geometry;
        geometry.scale = surface.GetScale();
        geometry.left = 50;
        geometry.top = 233;
        geometry.right = 263;
        geometry.bottom = 412;
        geometry.surface = &surface;
        geometry.record = record.get();
        panel.InitialiseDisplay(geometry);

        McduScreenBlock& screen = record->mcduFms.mcduScreens[0];
        screen.displayEnabled = 1;
        const char* const text = "<ABCDEF 1234 FL350/0.78>";
        for (int c = 0; c < 24; ++c) {
            screen.title[c] = {text[c], McduScreenBlock::kWhite | McduScreenBlock::kTitleBit};
            for (int r = 0; r < 6; ++r) {
                screen.labelLines[r][c] = {text[c], McduScreenBlock::kWhite};
                screen.dataLines[r][c] = {text[(c + r) % 24], static_cast<std::uint8_t>(4 * (1 + r) | 2)};
            }
        }
        for (const char* p = "N5130.0/W00012.5"; *p != '\0'; ++p) {
            panel.TypeKey(*p);
        }
    }
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    gdi::Bitmap picture;
    gdi::DeviceContext dc;
    BaseDisplay surface;
    CMcduPanel panel;
};

void BM_McduPanelDraw(benchmark::State& state)
{
    static Mcdu mcdu;
    for (auto _ : state) {
        mcdu.panel.Draw(&mcdu.dc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_McduPanelDraw)->Unit(benchmark::kMicrosecond);

} // namespace
