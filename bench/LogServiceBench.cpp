// The log service writing 100,000 lines to its files, against the plain
// formatted write to a file that it wraps. The "ratio" counter (service time
// over plain time) does not depend on the machine the way the times do.
#include "foundation/Functional.h"
#include "foundation/LogService.h"

#include <Vekt.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

const int LINES = 100000;

std::string MakeTempDir()
{
    char pattern[] = "/tmp/logservicebench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? std::string(dir) + "/" : std::string();
}

// What one caller would do without the service: format the same line and write it.
double PlainWriteSeconds(const std::string& dir)
{
    VEKT_FILE file = Vekt_OpenFile((dir + "plain.log").c_str(), VEKT_FILE_WRITE | VEKT_FILE_CREATE | VEKT_FILE_APPEND,
                                   VEKT_MODE_OWNER_RW);
    if (file == VEKT_INVALID_FILE) return 0;
    char line[LOG_LINE_SIZE];
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < LINES; ++i) {
        auto now = std::chrono::system_clock::now();
        std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        unsigned millis = static_cast<unsigned>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
        std::tm local = {};
        localtime_r(&seconds, &local);
        int n = std::snprintf(
            line, sizeof(line), "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] decoder %d logged in, handle %d\r\n",
            static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
            static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
            static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec), millis, "INF", i, i * 7);
        Vekt_WriteFile(file, line, static_cast<unsigned>(n), nullptr);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Vekt_CloseFile(file);
    return seconds;
}

// The same lines through the service, until the last one is in its file.
double ServiceWriteSeconds(const std::string& dir, long& retries)
{
    if (EnableLogOutput(LOG_OUTPUT_FILE, dir.c_str(), 0, 1) != 0) return 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < LINES; ++i) {
        // A full buffer refuses the line; a caller that must keep it tries again.
        while (WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "decoder %d logged in, handle %d", i, i * 7) == -4) {
            ++retries;
            std::this_thread::yield();
        }
    }
    // Waits until everything queued is written, then stops the writer.
    DisableLogOutput(LOG_OUTPUT_FILE);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LogServiceAgainstPlainWrite(benchmark::State& state)
{
    double plainTotal = 0;
    double serviceTotal = 0;
    long retries = 0;
    for (auto _ : state) {
        std::string dir = MakeTempDir();
        if (dir.empty()) {
            state.SkipWithError("no temporary directory");
            break;
        }
        double plain = PlainWriteSeconds(dir);
        double service = ServiceWriteSeconds(dir, retries);
        plainTotal += plain;
        serviceTotal += service;
        state.SetIterationTime(service);
        DeleteDirectory(dir.c_str());
    }
    state.counters["lines"] = LINES;
    state.counters["plain_ms"] = benchmark::Counter(plainTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["service_ms"] = benchmark::Counter(serviceTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plainTotal > 0 ? serviceTotal / plainTotal : 0;
    state.counters["retries"] = benchmark::Counter(static_cast<double>(retries), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * LINES);
}

BENCHMARK(BM_LogServiceAgainstPlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
