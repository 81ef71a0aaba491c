// Cost of one paint of the captain's MCDU: its 71 keys and four lights from
// the shipped bitmaps, and a full screen of 13 lines of 24 characters with a
// scratchpad text.
#include "mcdu/tests/TrainerMcdu.h"
#include "platform/gdi/DrawingBackEnd.h"

#include <benchmark/benchmark.h>

namespace {

struct Mcdu
{
    Mcdu()
    {
        gdi::StartDrawingBackEnd();
        built = trainer.Build();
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
    TrainerMcdu trainer;
    bool built = false;
    std::unique_ptr<GenericSimSharedMemory>& record = trainer.record;
    CMcduPanel& panel = trainer.panel;
};

void BM_McduPanelDraw(benchmark::State& state)
{
    static Mcdu mcdu;
    if (!mcdu.built) {
        state.SkipWithError("the panel's art or the main picture did not load");
        return;
    }
    for (auto _ : state) {
        mcdu.panel.Draw(&mcdu.trainer.dc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_McduPanelDraw)->Unit(benchmark::kMicrosecond);

} // namespace
