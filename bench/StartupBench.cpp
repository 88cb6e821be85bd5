// The device layer's start-up as CreateVistrel runs it (matrices, decoders with their outputs,
// screen servers, wall screens with their monitors, matrix logins) over 1,000 decoders with 16
// outputs each and 16 wall screens of 4 x 4 cells, against reading the same rows with the bare
// SQLite C interface in the same run. The "ratio" counter (start-up time over bare read time)
// does not depend on the machine; "rss_per_decoder" is the resident memory the first start-up
// added, per decoder, and "heap_per_decoder" the heap it holds, per decoder.
// BM_AccessorRead reads the same rows through the table accessors, one reader call per table
// in one read transaction (passwords decrypted as the accessors do); "ratio" is its time over
// the bare read's.
#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "data/MatrixDataProcess.h"
#include "data/ScreenBackGroundDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "data/ScreenServerDataProcess.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3ReadScope.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/Databases.h"
#include "module/ModuleStartup.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <string>

using BenchSupport::ReadBare;

namespace {

constexpr int DECODER_COUNT = 1000;
constexpr int OUTPUTS_PER_DECODER = 16;
constexpr int SCREEN_COUNT = 16;
constexpr int SCREEN_ROWS = 4;
constexpr int SCREEN_COLUMNS = 4;

using BenchSupport::kStartupTables;

// The wall's rows in the module's databases.
void FillWall(Korvane::CSQLite3Conn* db, const std::string& password)
{
    for (int s = 0; s < SCREEN_COUNT; ++s)
        BenchSupport::InsertScreen(db, "screen " + std::to_string(s), SCREEN_ROWS, SCREEN_COLUMNS);
    const int cells = SCREEN_COUNT * SCREEN_ROWS * SCREEN_COLUMNS;
    for (int d = 0; d < DECODER_COUNT; ++d) {
        const int key = d + 1;
        const std::string address = "198.51." + std::to_string(100 + d / 250) + "." + std::to_string(d % 250 + 1);
        BenchSupport::InsertDecoder(db, key, d, address, password);
        for (int o = 0; o < OUTPUTS_PER_DECODER; ++o) {
            // The first output of the first decoders fills the cells of the wall screens.
            const int cell = d;
            const bool placed = o == 0 && cell < cells;
            const int screen = placed ? cell / (SCREEN_ROWS * SCREEN_COLUMNS) + 1 : -1;
            const int within = cell % (SCREEN_ROWS * SCREEN_COLUMNS);
            BenchSupport::InsertOutput(db, key, o, 1, placed ? within / SCREEN_COLUMNS : 0,
                                       placed ? within % SCREEN_COLUMNS : 0, screen);
        }
    }
}

void BM_DeviceLayerStartup(benchmark::State& state)
{
    BenchSupport::ModuleDataDir data(&FillWall);
    if (!data.IsValid()) {
        state.SkipWithError("cannot create the databases");
        return;
    }
    const BenchSupport::StartupFigures figures = BenchSupport::MeasureStartups(state, data.ResourceSysPath());
    state.counters["rss_per_decoder"] = figures.residentAdded / DECODER_COUNT;
    state.counters["heap_per_decoder"] = figures.heapAdded / DECODER_COUNT;
    state.SetItemsProcessed(state.iterations() * DECODER_COUNT);
}
BENCHMARK(BM_DeviceLayerStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Every row of the tables of ReadBare through the accessors; the number of rows read.
size_t ReadThroughAccessors()
{
    Korvane::CSQLite3ReadScope scope(Korvane::GetResourceSysDB());
    size_t rows = 0;
    std::vector<_tagMatrix> matrices;
    MatrixDataProcess::GetMatricesOfDomain(matrices, 0);
    rows += matrices.size();
    std::vector<Korvane::tagDecoderData> decoders;
    DecoderDataProcess::GetAllDecoders(decoders);
    rows += decoders.size();
    std::vector<Korvane::tagDecoderOutputData> outputs;
    DecoderOutputDataProcess::GetAllOutputs(outputs);
    rows += outputs.size();
    std::vector<tagBigScreenInfo> bigScreens;
    BigScreenInfoDataProcess::GetAllBigScreens(bigScreens);
    rows += bigScreens.size();
    std::vector<Korvane::tagScreenServerData> servers;
    ScreenServerDataProcess::GetAllScreenServers(servers);
    rows += servers.size();
    // Screen controllers are read per server.
    for (const Korvane::tagScreenServerData& server : servers) {
        std::vector<Korvane::tagScreenCtrlData> ctrls;
        ScreenCtrlDataProcess::GetScreenCtrlsOfServer(ctrls, server.uLsh);
        rows += ctrls.size();
    }
    std::vector<tagMatrixBackGround> backGrounds;
    ScreenBackGroundDataProcess::GetAllBackGrounds(backGrounds);
    rows += backGrounds.size();
    std::vector<Korvane::tagDecoderOutputRegionData> regions;
    DecoderOutputRegionDataProcess::GetAllRegions(regions);
    rows += regions.size();
    return rows;
}

void BM_AccessorRead(benchmark::State& state)
{
    BenchSupport::ModuleDataDir data(&FillWall);
    if (!data.IsValid()) {
        state.SkipWithError("cannot create the databases");
        return;
    }
    using Clock = std::chrono::steady_clock;
    // Opens the files and loads the key, as the start-up has done before its reads.
    benchmark::DoNotOptimize(ReadThroughAccessors());

    Clock::duration accessorTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ReadThroughAccessors());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadBare(data.ResourceSysPath(), kStartupTables));
        const auto t2 = Clock::now();
        accessorTime += t1 - t0;
        bareTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double accessorNs = std::chrono::duration<double, std::nano>(accessorTime).count();
    const double bareNs = std::chrono::duration<double, std::nano>(bareTime).count();
    state.counters["ratio"] = bareNs > 0 ? accessorNs / bareNs : 0;
    state.counters["bare_ms"] = bareNs / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AccessorRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunBenchmarks(argc, argv);
}
