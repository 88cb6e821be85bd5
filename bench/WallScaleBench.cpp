// The module's start-up over 300 stored wall screens of 16 x 16 cells (76,800 plain monitors; the
// cells of the first screen bound to the outputs of 16 decoders), against reading the same rows
// with the bare SQLite C interface in the same run. "ratio" is start-up time over bare read time;
// "rss_per_screen" is the resident memory the first start-up added and "heap_per_screen" the heap
// it holds, in bytes per stored screen; "heap_per_monitor" is the same heap per monitor.
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>

namespace {

constexpr int SCREEN_COUNT = 300;
constexpr int SCREEN_SIDE = 16;
constexpr int DECODER_COUNT = 16;
constexpr int OUTPUTS_PER_DECODER = 16;

// The stored screens' rows in the module's databases.
void FillScreens(Korvane::CSQLite3Conn* db, const std::string& password)
{
    for (int s = 0; s < SCREEN_COUNT; ++s)
        BenchSupport::InsertScreen(db, "layout " + std::to_string(s), SCREEN_SIDE, SCREEN_SIDE);
    for (int d = 0; d < DECODER_COUNT; ++d) {
        const int key = d + 1;
        BenchSupport::InsertDecoder(db, key, d, "198.51.100." + std::to_string(d + 1), password);
        // Decoder d fills row d of the first screen, 4 windows an output.
        for (int o = 0; o < OUTPUTS_PER_DECODER; ++o)
            BenchSupport::InsertOutput(db, key, o, 4, d, o, 1);
    }
}

void BM_WallScaleStartup(benchmark::State& state)
{
    BenchSupport::ModuleDataDir data(&FillScreens);
    if (!data.IsValid()) {
        state.SkipWithError("cannot create the databases");
        return;
    }
    const BenchSupport::StartupFigures figures = BenchSupport::MeasureStartups(state, data.ResourceSysPath());
    state.counters["startup_ms"] = figures.startupNs / 1e6 / static_cast<double>(state.iterations());
    state.counters["rss_per_screen"] = figures.residentAdded / SCREEN_COUNT;
    state.counters["heap_per_screen"] = figures.heapAdded / SCREEN_COUNT;
    state.counters["heap_per_monitor"] = figures.heapAdded / (SCREEN_COUNT * SCREEN_SIDE * SCREEN_SIDE);
}
BENCHMARK(BM_WallScaleStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunBenchmarks(argc, argv);
}
