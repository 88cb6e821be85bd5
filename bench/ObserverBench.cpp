// Notifying 1,000 observers, against the plain loop of virtual calls that it wraps.
// The "ratio" counter (notification time over loop time) does not depend on the machine.
#include "foundation/patterns/CObservable.h"
#include "foundation/patterns/CObserver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int OBSERVER_COUNT = 1000;

class CountingObserver : public Korvane::CObserver {
public:
    void Update() override { ++m_count; }
    long m_count = 0;
};

class Subject : public Korvane::CObservable {};

void BM_NotifyObservers(benchmark::State& state)
{
    Subject subject;
    // Declared after the subject, so the observers are destroyed first, while it still exists.
    // Each is allocated on its own, so the raw pointers in plain stay good when this vector grows.
    std::vector<std::unique_ptr<CountingObserver>> observers;
    std::vector<Korvane::CObserver*> plain;
    for (int i = 0; i < OBSERVER_COUNT; ++i) {
        observers.push_back(std::make_unique<CountingObserver>());
        observers.back()->AddObservable(&subject);
        plain.push_back(observers.back().get());
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration notifyTime{}, loopTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        subject.NotifyObservers();
        auto t1 = Clock::now();
        // The loop that the notification wraps.
        Korvane::CObserver* const* data = plain.data();
        // Makes the compiler treat the pointer as used elsewhere, so it cannot work out the
        // targets and drop the virtual calls.
        benchmark::DoNotOptimize(data);
        for (std::size_t i = 0; i < plain.size(); ++i)
            data[i]->Update();
        // Forces the counter writes to count as visible before the clock is read.
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        notifyTime += t1 - t0;
        loopTime += t2 - t1;
        // Reports the notification alone; the plain loop enters only through the ratio.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double notifyNs = std::chrono::duration<double, std::nano>(notifyTime).count();
    const double loopNs = std::chrono::duration<double, std::nano>(loopTime).count();
    state.counters["ratio"] = loopNs > 0 ? notifyNs / loopNs : 0;
    // For example, 10 iterations taking 50,000 ns in all give 50,000 / (10 * 1000) = 5 ns.
    state.counters["ns_per_observer"] =
        benchmark::Counter(notifyNs / (static_cast<double>(state.iterations()) * OBSERVER_COUNT));
    state.SetItemsProcessed(state.iterations() * OBSERVER_COUNT);
}
// Without manual time the plain loop would be counted too.
BENCHMARK(BM_NotifyObservers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
