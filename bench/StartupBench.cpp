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

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int DECODER_COUNT = 1000;
constexpr int OUTPUTS_PER_DECODER = 16;
constexpr int SCREEN_COUNT = 16;
constexpr int SCREEN_ROWS = 4;
constexpr int SCREEN_COLUMNS = 4;

const char* const kTables[] = {"TMatrix",
                               "TInfo_Decoder",
                               "TInfo_DecoderOutput",
                               "TInfo_BigScreenInfo",
                               "TInfo_ScreenServer",
                               "TInfo_ScreenCtrl",
                               "TInfo_ScreenBackGround",
                               "TInfo_DecoderOutputRegion"};

bool RunScript(const std::string& dbPath, const QString& scriptPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = script.readAll();
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, text.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The databases of the wall in a temporary directory, which becomes the module's data directory.
class WallData {
public:
    WallData()
    {
        const QString schema = QCoreApplication::applicationDirPath() + QStringLiteral("/schema/");
        const std::string dir = QFile::encodeName(m_dir.path()).toStdString() + "/";
        m_strResourceSys = dir + "ResourceSys.db";
        m_bValid = m_dir.isValid() && RunScript(m_strResourceSys, schema + QStringLiteral("ResourceSys.sql")) &&
                   RunScript(dir + "Ardel.db", schema + QStringLiteral("Ardel.sql"));
        if (!m_bValid) return;
        qputenv("VISTREL_DATA_DIR", QFile::encodeName(m_dir.path()));
        Korvane::SetDataDir(dir);
        Fill();
    }
    ~WallData()
    {
        Korvane::SetDataDir(std::string());
        qunsetenv("VISTREL_DATA_DIR");
    }

    bool IsValid() const { return m_bValid; }
    const std::string& ResourceSysPath() const { return m_strResourceSys; }

private:
    void Fill()
    {
        Korvane::CSQLite3Conn* db = Korvane::GetResourceSysDB();
        const std::string password = Korvane::CSecretStore::GetInstance()->Protect("bench-Pass1");
        db->BeginTransaction();
        for (int s = 0; s < SCREEN_COUNT; ++s)
            db->Execute("INSERT INTO TInfo_ScreenBackGround (BackgroundName, \"Row\", \"Column\") VALUES (?, ?, ?);",
                        {"screen " + std::to_string(s), SCREEN_ROWS, SCREEN_COLUMNS});
        const int cells = SCREEN_COUNT * SCREEN_ROWS * SCREEN_COLUMNS;
        for (int d = 0; d < DECODER_COUNT; ++d) {
            const int key = d + 1;
            const std::string address = "198.51." + std::to_string(100 + d / 250) + "." + std::to_string(d % 250 + 1);
            db->Execute(
                "INSERT INTO TInfo_Decoder (LSH, Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
                "LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution, Lsh_Matrix, "
                "SubSysType, SlotNum, GuardState, IDForLoginIPServer) "
                "VALUES (?, ?, ?, 'admin', ?, 8000, ?, '', 0, 16, 0, 0, 0, 1, -1, 28, -1, 0, '');",
                {key, "decoder " + std::to_string(d), address, password, "SN-" + std::to_string(d)});
            for (int o = 0; o < OUTPUTS_PER_DECODER; ++o) {
                // The first output of the first decoders fills the cells of the wall screens.
                const int cell = d;
                const bool placed = o == 0 && cell < cells;
                const int screen = placed ? cell / (SCREEN_ROWS * SCREEN_COLUMNS) + 1 : -1;
                const int within = cell % (SCREEN_ROWS * SCREEN_COLUMNS);
                char name[16];
                std::snprintf(name, sizeof(name), "BNC%02d", o + 1);
                db->Execute(
                    "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, DivideType, "
                    "XPos, YPos, Width, Height, BackGroundLsh, ScreenType, EnableWnd) "
                    "VALUES (?, ?, ?, 0, 1, 1, ?, ?, 0, 0, ?, 1, 1);",
                    {name, key, 9 + o, placed ? within / SCREEN_COLUMNS : 0, placed ? within % SCREEN_COLUMNS : 0,
                     screen});
            }
        }
        db->Commit();
    }

    QTemporaryDir m_dir;
    std::string m_strResourceSys;
    bool m_bValid = false;
};

// Every column of every row of the wall's tables, read with the bare C interface.
long long ReadBare(const std::string& path)
{
    sqlite3* db = nullptr;
    long long values = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const char* table : kTables) {
            sqlite3_stmt* stmt = nullptr;
            const std::string sql = std::string("SELECT * FROM ") + table + ";";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) continue;
            const int columns = sqlite3_column_count(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c) {
                    if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                        const unsigned char* text = sqlite3_column_text(stmt, c);
                        benchmark::DoNotOptimize(text);
                    } else {
                        values += sqlite3_column_int64(stmt, c);
                    }
                }
            }
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close(db);
    return values;
}

long ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void BM_DeviceLayerStartup(benchmark::State& state)
{
    WallData data;
    if (!data.IsValid()) {
        state.SkipWithError("cannot create the databases");
        return;
    }
    using Clock = std::chrono::steady_clock;

    // The first start-up of the process, for the memory it adds.
    const long residentBefore = ResidentBytes();
    const size_t heapBefore = HeapInUse();
    ModuleStartup::Run();
    const long residentAfter = ResidentBytes();
    const size_t heapAfter = HeapInUse();
    ModuleStartup::Release();

    Clock::duration startupTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ModuleStartup::Run();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadBare(data.ResourceSysPath()));
        const auto t2 = Clock::now();
        ModuleStartup::Release();
        startupTime += t1 - t0;
        bareTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double startupNs = std::chrono::duration<double, std::nano>(startupTime).count();
    const double bareNs = std::chrono::duration<double, std::nano>(bareTime).count();
    state.counters["ratio"] = bareNs > 0 ? startupNs / bareNs : 0;
    state.counters["bare_ms"] = bareNs / 1e6 / static_cast<double>(state.iterations());
    state.counters["rss_per_decoder"] =
        static_cast<double>(residentAfter - residentBefore) / static_cast<double>(DECODER_COUNT);
    state.counters["heap_per_decoder"] =
        (static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / static_cast<double>(DECODER_COUNT);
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
    WallData data;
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
        benchmark::DoNotOptimize(ReadBare(data.ResourceSysPath()));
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
    // The start-up takes the application's directory and the plug-in path from the application.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
