// What an outlined word costs the first time one is drawn: the font's load (its glyphs
// baked into an atlas) alone, and with the glyphs grown by the outline's width baked too.
#include "platform/render/Font.h"
#include <benchmark/benchmark.h>
#include <string>

using namespace engine;

namespace {

const std::string kFont = std::string(PENGUIN_GEN_DIR) + "/" + Font::kDefaultPath;

void BM_FontLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Font::load(kFont));
}
BENCHMARK(BM_FontLoad)->Unit(benchmark::kMillisecond);

void BM_FontLoadAndOutlineBake(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<Font> font = Font::load(kFont);
        benchmark::DoNotOptimize(&font->outlineAtlas(0.09f));
    }
}
BENCHMARK(BM_FontLoadAndOutlineBake)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
