// Helpers shared by the start-up benchmarks: the module's databases in a temporary directory and
// their rows, the bare read of a table list with the SQLite C interface, and the process's
// resident and heap memory.
#pragma once

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/Databases.h"
#include "module/ModuleStartup.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace BenchSupport {

inline bool RunScript(const std::string& dbPath, const QString& scriptPath)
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

// The databases from the shipped schema in a temporary directory, which becomes the module's
// data directory while the object lives, filled in one transaction by the filler, which is given
// the protected password of the benchmark's decoders.
class ModuleDataDir {
public:
    using Filler = void (*)(Korvane::CSQLite3Conn* db, const std::string& password);

    explicit ModuleDataDir(Filler fill)
    {
        const QString schema = QCoreApplication::applicationDirPath() + QStringLiteral("/schema/");
        const std::string dir = QFile::encodeName(m_dir.path()).toStdString() + "/";
        m_strResourceSys = dir + "ResourceSys.db";
        m_bValid = m_dir.isValid() && RunScript(m_strResourceSys, schema + QStringLiteral("ResourceSys.sql")) &&
                   RunScript(dir + "Ardel.db", schema + QStringLiteral("Ardel.sql"));
        if (!m_bValid) return;
        qputenv("VISTREL_DATA_DIR", QFile::encodeName(m_dir.path()));
        Korvane::SetDataDir(dir);
        Korvane::CSQLite3Conn* db = Korvane::GetResourceSysDB();
        const std::string password = Korvane::CSecretStore::GetInstance()->Protect("bench-Pass1");
        db->BeginTransaction();
        fill(db, password);
        db->Commit();
    }
    ~ModuleDataDir()
    {
        Korvane::SetDataDir(std::string());
        qunsetenv("VISTREL_DATA_DIR");
    }
    ModuleDataDir(const ModuleDataDir&) = delete;
    ModuleDataDir& operator=(const ModuleDataDir&) = delete;

    bool IsValid() const { return m_bValid; }
    const std::string& ResourceSysPath() const { return m_strResourceSys; }

private:
    QTemporaryDir m_dir;
    std::string m_strResourceSys;
    bool m_bValid = false;
};

inline void InsertScreen(Korvane::CSQLite3Conn* db, const std::string& name, int rows, int columns)
{
    db->Execute("INSERT INTO TInfo_ScreenBackGround (BackgroundName, \"Row\", \"Column\") VALUES (?, ?, ?);",
                {name, rows, columns});
}

// Decoder number index with 16 BNC outputs, logged in by "admin" with the protected password.
inline void InsertDecoder(Korvane::CSQLite3Conn* db, int key, int index, const std::string& address,
                          const std::string& password)
{
    db->Execute(
        "INSERT INTO TInfo_Decoder (LSH, Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
        "LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution, Lsh_Matrix, "
        "SubSysType, SlotNum, GuardState, IDForLoginIPServer) "
        "VALUES (?, ?, ?, 'admin', ?, 8000, ?, '', 0, 16, 0, 0, 0, 1, -1, 28, -1, 0, '');",
        {key, "decoder " + std::to_string(index), address, password, "SN-" + std::to_string(index)});
}

// Output "BNCnn" (index from 0) of the decoder, placed on that cell of the screen (-1: none).
inline void InsertOutput(Korvane::CSQLite3Conn* db, int decoderKey, int index, int divideType, int row, int column,
                         int screen)
{
    char name[16];
    std::snprintf(name, sizeof(name), "BNC%02d", index + 1);
    db->Execute(
        "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, DivideType, "
        "XPos, YPos, Width, Height, BackGroundLsh, ScreenType, EnableWnd) "
        "VALUES (?, ?, ?, 0, 1, ?, ?, ?, 0, 0, ?, 1, 1);",
        {name, decoderKey, 9 + index, divideType, row, column, screen});
}

// Every column of every row of the tables, read with the bare C interface.
template <size_t N>
long long ReadBare(const std::string& path, const char* const (&tables)[N])
{
    sqlite3* db = nullptr;
    long long values = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const char* table : tables) {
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

inline long ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Bytes handed out by malloc, over all arenas.
inline size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// The tables the module's start-up reads.
const char* const kStartupTables[] = {"TMatrix",
                                      "TInfo_Decoder",
                                      "TInfo_DecoderOutput",
                                      "TInfo_BigScreenInfo",
                                      "TInfo_ScreenServer",
                                      "TInfo_ScreenCtrl",
                                      "TInfo_ScreenBackGround",
                                      "TInfo_DecoderOutputRegion"};

struct StartupFigures {
    double residentAdded;  // bytes the first start-up of the process added
    double heapAdded;      // heap bytes the first start-up holds
    double startupNs;      // start-ups of the loop, in all
    double bareNs;         // bare reads of the start-up's tables, in all
};

// Runs the module's start-up once for its memory, then once an iteration against the bare read of its
// tables; each iteration's time is its start-up's. Sets the "ratio" and "bare_ms" counters.
inline StartupFigures MeasureStartups(benchmark::State& state, const std::string& resourceSysPath)
{
    using Clock = std::chrono::steady_clock;
    StartupFigures figures{};
    const long residentBefore = ResidentBytes();
    const size_t heapBefore = HeapInUse();
    ModuleStartup::Run();
    figures.residentAdded = static_cast<double>(ResidentBytes() - residentBefore);
    figures.heapAdded = static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore);
    ModuleStartup::Release();

    Clock::duration startupTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ModuleStartup::Run();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadBare(resourceSysPath, kStartupTables));
        const auto t2 = Clock::now();
        ModuleStartup::Release();
        startupTime += t1 - t0;
        bareTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    figures.startupNs = std::chrono::duration<double, std::nano>(startupTime).count();
    figures.bareNs = std::chrono::duration<double, std::nano>(bareTime).count();
    state.counters["ratio"] = figures.bareNs > 0 ? figures.startupNs / figures.bareNs : 0;
    state.counters["bare_ms"] = figures.bareNs / 1e6 / static_cast<double>(state.iterations());
    return figures;
}

// The benches' main: the start-up takes the application's directory and the plug-in path from
// the application.
inline int RunBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace BenchSupport
