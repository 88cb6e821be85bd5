// One repaint of a wall of 64 monitors split into 16 windows each (1,024 windows), shown offscreen,
// against the same number of plain widgets with a border style sheet laid out the same way. The
// "ratio" counter (wall time over plain time) does not depend on the machine; "us_per_window" and
// "ms_per_repaint" give the wall's own cost (the goal: one repaint within a 60 Hz frame).
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 8;  // 8 x 8 monitors
constexpr int kWindows = 16;
constexpr int kCell = 240;  // a cell at the default scale

// The wall: pooled plain monitors placed on a canvas, each bound to a registered cell of 16 windows.
void BuildWall(QWidget& canvas)
{
    canvas.resize(kSide * kCell, kSide * kCell);
    canvas.setStyleSheet("QWidget#canvas{background-color: rgb(109, 109, 109);}");
    canvas.setObjectName("canvas");
    MonitorMgr* monitors = MonitorMgr::GetInstance();
    monitors->EnsureMonitorCount(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        tagMonitorCreateData data;
        data.iScreenLsh = 1;
        data.struRowColumn = tagRowColumn(1, 1);
        data.iRowIndex = i / kSide;
        data.iColumnIndex = i % kSide;
        const MONITORINFO_ID id = TvwallFactory::GetInstance()->CreateMonitor(data);
        CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)->SetCellCount(kWindows);
        Monitor* monitor = nullptr;
        monitors->GetMonitorAt(i, monitor);
        monitor->AttachToParent(&canvas);
        monitor->SetMonitorInfoID(id);
        monitor->ShowMonitor(true);
        monitors->AddPlacedMonitor(id, monitor);
    }
}

// The same number of bordered widgets where the wall has its windows.
void BuildPlain(QWidget& canvas)
{
    canvas.resize(kSide * kCell, kSide * kCell);
    const int window = (kCell - 12) / 4;
    for (int m = 0; m < kSide * kSide; ++m) {
        const QPoint origin(m % kSide * kCell + 6, m / kSide * kCell + 6);
        for (int w = 0; w < kWindows; ++w) {
            auto* widget = new QWidget(&canvas);
            widget->setAttribute(Qt::WA_StyledBackground);
            widget->setStyleSheet("border: 2px solid rgb(128, 128, 128); background-color: rgb(54, 54, 54);");
            widget->setGeometry(QRect(origin + QPoint(w % 4 * window, w / 4 * window), QSize(window, window)));
        }
    }
}

void BM_WallRepaint(benchmark::State& state)
{
    QWidget wall;
    BuildWall(wall);
    QWidget plain;
    BuildPlain(plain);
    wall.show();
    plain.show();
    QApplication::processEvents();

    using Clock = std::chrono::steady_clock;
    Clock::duration wallTime{}, plainTime{};
    for (auto _ : state) {
        // A synchronous repaint of every widget into the window's backing store.
        auto t0 = Clock::now();
        wall.repaint();
        auto t1 = Clock::now();
        plain.repaint();
        auto t2 = Clock::now();
        wallTime += t1 - t0;
        plainTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double wallUs = std::chrono::duration<double, std::micro>(wallTime).count();
    const double plainUs = std::chrono::duration<double, std::micro>(plainTime).count();
    const double repaints = static_cast<double>(state.iterations());
    state.counters["ratio"] = plainUs > 0 ? wallUs / plainUs : 0;
    state.counters["ms_per_repaint"] = wallUs / repaints / 1000.0;
    state.counters["us_per_window"] = wallUs / (repaints * kSide * kSide * kWindows);
    state.counters["plain_ms_per_repaint"] = plainUs / repaints / 1000.0;

    MonitorMgr::GetInstance()->DetachAllMonitors();
    MonitorMgr::GetInstance()->DeleteAll();
    CMonitorInfoMgr::GetInstance()->DeleteAll();
}
BENCHMARK(BM_WallRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
