// The group and stream tree built from a host catalogue of 500 groups x 40 streams (20,000
// stream rows) and 1,000 on-line/off-line events told by the host's stream objects, against a
// plain QStandardItemModel filled with the same rows (text, tip, picture, kind, online flag)
// and given the same 1,000 changes, in the same run. The "ratio" counter (tree time over plain
// time) does not depend on the machine; "heap_per_row" and "plain_heap_per_row" are the heap
// each model holds per stream row.
#include "SampleCatalogue.h"

#include "tvwall/control/IHostStreamCatalogue.h"
#include "tvwall/trees/CStreamTreeIcons.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int GROUP_COUNT = 500;
constexpr int STREAMS_PER_GROUP = 40;
constexpr int ROW_COUNT = GROUP_COUNT * STREAMS_PER_GROUP;
constexpr int EVENT_COUNT = 1000;

// The test host's catalogue as the module's callbacks reach it.
class CCatalogue : public IHostStreamCatalogue {
public:
    bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams) override
    {
        return SampleCatalogue::FindGroup(groupId, group, streams);
    }
    bool GetStream(int groupId, int position, Korvane::tagStreamData* stream) override
    {
        return SampleCatalogue::GetStream(groupId, position, stream);
    }
    bool FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream) override
    {
        return SampleCatalogue::FindGroupAndStream(streamId, group, stream);
    }
    bool GetAllGroups(std::vector<Korvane::tagGroupData>* groups) override
    {
        return SampleCatalogue::GetAllGroups(groups);
    }
    bool GetStreamHandle(int streamId, Korvane::CObservable** stream) override
    {
        return SampleCatalogue::GetStreamHandle(streamId, stream);
    }
};

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// The events: stream k of a spread of the catalogue goes on line, every fifth goes off again.
struct Event {
    int index;  // position in the catalogue's order
    bool online;
};

std::vector<Event> Events()
{
    std::vector<Event> events;
    for (int k = 0; k < EVENT_COUNT; ++k) {
        if (k % 5 == 4) {
            events.push_back({events.back().index, false});
        } else {
            events.push_back({(k * 7919) % ROW_COUNT, true});
        }
    }
    return events;
}

// The tree over the catalogue, with the events told by the stream objects.
size_t RunTree(const std::vector<Event>& events)
{
    auto model = std::make_unique<CTvwallStreamModelEx>(nullptr);
    for (const Event& e : events)
        SampleCatalogue::SetStreamOnline(SampleCatalogue::StreamIdAt(e.index), e.online);
    return size_t(model->rowCount());
}

// Every stream off line again, for the next round.
void ResetStreams(const std::vector<Event>& events)
{
    for (const Event& e : events)
        SampleCatalogue::SetStreamOnline(SampleCatalogue::StreamIdAt(e.index), false);
}

// The same rows and changes in a plain model.
std::unique_ptr<QStandardItemModel> FillPlain()
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setColumnCount(1);
    std::vector<Korvane::tagGroupData> groups;
    SampleCatalogue::GetAllGroups(&groups);
    for (const Korvane::tagGroupData& group : groups) {
        auto* groupItem = new QStandardItem(QString::fromUtf8(group.szGroupName));
        groupItem->setToolTip(groupItem->text());
        groupItem->setIcon(CStreamTreeIcons::Group());
        groupItem->setData(1, 33);
        groupItem->setEditable(false);
        std::vector<Korvane::tagStreamData> streams;
        SampleCatalogue::FindGroup(group.iGroupID, nullptr, &streams);
        for (const Korvane::tagStreamData& stream : streams) {
            auto* item = new QStandardItem(QString::fromUtf8(stream.szStreamName));
            item->setToolTip(item->text());
            item->setData(5, 33);
            item->setData(false, 132);
            item->setIcon(CStreamTreeIcons::Offline());
            item->setEditable(false);
            groupItem->appendRow(item);
        }
        model->appendRow(groupItem);
    }
    return model;
}

void ApplyPlain(QStandardItemModel& model, const std::vector<Event>& events)
{
    for (const Event& e : events) {
        QStandardItem* item = model.item(e.index / STREAMS_PER_GROUP)->child(e.index % STREAMS_PER_GROUP);
        item->setData(e.online, 132);
        item->setIcon(e.online ? CStreamTreeIcons::Online() : CStreamTreeIcons::Offline());
    }
}

void BM_StreamTree(benchmark::State& state)
{
    CCatalogue catalogue;
    IHostStreamCatalogue::Port().Install(&catalogue);
    SampleCatalogue::Fill(GROUP_COUNT, STREAMS_PER_GROUP);
    const std::vector<Event> events = Events();
    using Clock = std::chrono::steady_clock;

    // The heap each model holds once built.
    const size_t heap0 = HeapInUse();
    auto tree = std::make_unique<CTvwallStreamModelEx>(nullptr);
    const size_t heap1 = HeapInUse();
    tree.reset();
    const size_t heap2 = HeapInUse();
    auto plain = FillPlain();
    const size_t heap3 = HeapInUse();
    plain.reset();

    Clock::duration treeTime{}, plainTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(RunTree(events));
        const auto t1 = Clock::now();
        {
            auto model = FillPlain();
            ApplyPlain(*model, events);
            benchmark::DoNotOptimize(model->rowCount());
        }
        const auto t2 = Clock::now();
        ResetStreams(events);
        treeTime += t1 - t0;
        plainTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double treeNs = std::chrono::duration<double, std::nano>(treeTime).count();
    const double plainNs = std::chrono::duration<double, std::nano>(plainTime).count();
    state.counters["ratio"] = plainNs > 0 ? treeNs / plainNs : 0;
    state.counters["plain_ms"] = plainNs / 1e6 / static_cast<double>(state.iterations());
    state.counters["heap_per_row"] = (double(heap1) - double(heap0)) / ROW_COUNT;
    state.counters["plain_heap_per_row"] = (double(heap3) - double(heap2)) / ROW_COUNT;
    state.SetItemsProcessed(state.iterations() * ROW_COUNT);

    SampleCatalogue::Clear();
    IHostStreamCatalogue::Port().Install(nullptr);
}
BENCHMARK(BM_StreamTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    // Pictures need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
