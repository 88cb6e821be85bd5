#include "data/CDeviceRowsPreload.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/Databases.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <utility>

using namespace Korvane;

namespace {

// The rows of one table, read once. A record holds a NULL, a text, a fraction or a wider number
// of a key or order column as some 32-bit value, which a query's bound key or ORDER BY would not
// take for it: with such a value in the table its rows answer nothing.
template <typename Record>
struct Rows {
    bool read = false;
    bool plain = false;
    std::vector<Record> rows;
};

// The positions of the rows by key, each key's in table order; with each key's range of positions.
// A reader's order within a key is made when that key is answered.
template <typename Key>
struct Groups {
    bool made = false;
    std::vector<size_t> positions;
    std::vector<std::pair<Key, std::pair<size_t, size_t>>> ranges;
};

template <typename Record, typename Key, typename KeyOf>
void MakeGroups(const Rows<Record>& rows, Groups<Key>& groups, KeyOf keyOf)
{
    if (groups.made) return;
    const std::vector<Record>& records = rows.rows;
    groups.positions.reserve(records.size());
    bool sorted = true;
    for (size_t i = 1; i < records.size() && sorted; ++i)
        sorted = !(keyOf(records[i]) < keyOf(records[i - 1]));
    if (sorted) {
        // Rows stored in key order: one pass.
        for (size_t i = 0; i < records.size(); ++i) {
            const Key key = keyOf(records[i]);
            if (i == 0 || key != groups.ranges.back().first) groups.ranges.push_back({key, {i, i}});
            groups.ranges.back().second.second = i + 1;
            groups.positions.push_back(i);
        }
    } else {
        // Few keys hold most rows (outputs on no screen): buckets, not a sort of every row.
        std::map<Key, std::vector<size_t>> buckets;
        for (size_t i = 0; i < records.size(); ++i)
            buckets[keyOf(records[i])].push_back(i);
        groups.ranges.reserve(buckets.size());
        for (const auto& bucket : buckets) {
            const size_t first = groups.positions.size();
            groups.positions.insert(groups.positions.end(), bucket.second.begin(), bucket.second.end());
            groups.ranges.push_back({bucket.first, {first, groups.positions.size()}});
        }
    }
    groups.made = true;
}

// The key's rows ordered as the reader's query orders them, then in table order.
template <typename Record, typename Key, typename OrderOf>
void Answer(const Rows<Record>& rows, const Groups<Key>& groups, const Key& key, OrderOf orderOf,
            std::vector<Record>& out)
{
    out.clear();
    const auto found = std::lower_bound(
        groups.ranges.begin(), groups.ranges.end(), key,
        [](const std::pair<Key, std::pair<size_t, size_t>>& range, const Key& k) { return range.first < k; });
    if (found == groups.ranges.end() || found->first != key) return;
    out.reserve(found->second.second - found->second.first);
    for (size_t i = found->second.first; i < found->second.second; ++i)
        out.push_back(rows.rows[groups.positions[i]]);
    const auto byOrder = [orderOf](const Record& a, const Record& b) { return orderOf(a) < orderOf(b); };
    if (!std::is_sorted(out.begin(), out.end(), byOrder)) std::stable_sort(out.begin(), out.end(), byOrder);
}

// Table order among equals, as the queries give it.
template <typename Record>
int32_t TableOrder(const Record&)
{
    return 0;
}

int32_t ByOutputNo(const tagDecoderOutputData& row)
{
    return row.uOutputNo;
}

std::atomic<std::thread::id> g_owner{std::thread::id()};
std::atomic<int> g_answered{0};

unsigned int DataVersion(sqlite3* db)
{
    unsigned int version = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK) return 0;
    return version;
}

}  // namespace

struct CDeviceRowsPreload::State {
    sqlite3* db = nullptr;
    // Another file, or a statement run through the connection, changes it.
    uint64_t writeSerial = 0;
    int totalChanges = 0;
    unsigned int dataVersion = 0;
    bool spent = false;
    Rows<tagDecoderOutputData> outputs;
    Groups<int32_t> outputsByDecoder;
    Groups<std::pair<int32_t, int32_t>> outputsByBackGround;
    Rows<tagDecoderOutputRegionData> regions;
    Groups<int32_t> regionsByOutput;
    Rows<tagBigScreenInfo> bigScreens;
    Groups<std::pair<int32_t, int32_t>> bigScreensByDevice;
};

CDeviceRowsPreload::State* CDeviceRowsPreload::s_pActive = nullptr;

CDeviceRowsPreload::CDeviceRowsPreload() : m_pState(nullptr)
{
    if (g_owner.load() != std::thread::id()) return;
    CSQLite3Conn* conn = GetResourceSysDB();
    if (!conn || !conn->IsOpen() || !conn->IsInTransaction()) return;
    m_pState = new State;
    m_pState->db = conn->GetHandle();
    m_pState->writeSerial = conn->GetWriteSerial();
    m_pState->totalChanges = sqlite3_total_changes(m_pState->db);
    m_pState->dataVersion = DataVersion(m_pState->db);
    s_pActive = m_pState;
    g_owner.store(std::this_thread::get_id());
}

CDeviceRowsPreload::~CDeviceRowsPreload()
{
    if (!m_pState) return;
    g_owner.store(std::thread::id());
    s_pActive = nullptr;
    delete m_pState;
}

CDeviceRowsPreload::State* CDeviceRowsPreload::Usable()
{
    if (g_owner.load() != std::this_thread::get_id()) return nullptr;
    State* state = s_pActive;
    if (!state || state->spent) return nullptr;
    CSQLite3Conn* conn = GetResourceSysDB();
    // A write, another file, or the end of the transaction: the rows read may be out of date.
    if (!conn || conn->GetHandle() != state->db || conn->GetWriteSerial() != state->writeSerial ||
        !conn->IsInTransaction() || sqlite3_total_changes(state->db) != state->totalChanges ||
        DataVersion(state->db) != state->dataVersion) {
        state->spent = true;
        state->outputs = {};
        state->outputsByDecoder = {};
        state->outputsByBackGround = {};
        state->regions = {};
        state->regionsByOutput = {};
        state->bigScreens = {};
        state->bigScreensByDevice = {};
        return nullptr;
    }
    return state;
}

namespace {

// False when the rows cannot answer.
bool ReadOutputs(Rows<tagDecoderOutputData>& outputs)
{
    if (!outputs.read) {
        DecoderOutputDataProcess::GetAllOutputs(outputs.rows, outputs.plain);
        outputs.read = true;
    }
    return outputs.plain;
}

}  // namespace

bool CDeviceRowsPreload::OutputsOfDecoder(int32_t decoderLsh, std::vector<tagDecoderOutputData>& outputs)
{
    State* state = Usable();
    if (!state || !ReadOutputs(state->outputs)) return false;
    MakeGroups(state->outputs, state->outputsByDecoder,
               [](const tagDecoderOutputData& row) { return row.uDecoderLsh; });
    Answer(state->outputs, state->outputsByDecoder, decoderLsh, ByOutputNo, outputs);
    ++g_answered;
    return true;
}

bool CDeviceRowsPreload::OutputsOfBackGround(int32_t backGroundLsh, int32_t screenType,
                                             std::vector<tagDecoderOutputData>& outputs)
{
    State* state = Usable();
    if (!state || !ReadOutputs(state->outputs)) return false;
    MakeGroups(state->outputs, state->outputsByBackGround,
               [](const tagDecoderOutputData& row) { return std::make_pair(row.uBackGroundLsh, row.uScreenType); });
    Answer(state->outputs, state->outputsByBackGround, std::make_pair(backGroundLsh, screenType), ByOutputNo, outputs);
    ++g_answered;
    return true;
}

bool CDeviceRowsPreload::Regions(int32_t outputLsh, std::vector<tagDecoderOutputRegionData>& regions)
{
    State* state = Usable();
    if (!state) return false;
    if (!state->regions.read) {
        DecoderOutputRegionDataProcess::GetAllRegions(state->regions.rows, state->regions.plain);
        state->regions.read = true;
    }
    if (!state->regions.plain) return false;
    MakeGroups(state->regions, state->regionsByOutput,
               [](const tagDecoderOutputRegionData& row) { return row.uDecoderOutputLsh; });
    Answer(state->regions, state->regionsByOutput, outputLsh, TableOrder<tagDecoderOutputRegionData>, regions);
    ++g_answered;
    return true;
}

bool CDeviceRowsPreload::BigScreens(int32_t matrixLsh, int32_t decoderLsh, std::vector<tagBigScreenInfo>& bigScreens)
{
    State* state = Usable();
    if (!state) return false;
    if (!state->bigScreens.read) {
        BigScreenInfoDataProcess::GetAllBigScreens(state->bigScreens.rows, state->bigScreens.plain);
        state->bigScreens.read = true;
    }
    if (!state->bigScreens.plain) return false;
    MakeGroups(state->bigScreens, state->bigScreensByDevice,
               [](const tagBigScreenInfo& row) { return std::make_pair(row.uMatrixLsh, row.uDecLsh); });
    Answer(state->bigScreens, state->bigScreensByDevice, std::make_pair(matrixLsh, decoderLsh),
           TableOrder<tagBigScreenInfo>, bigScreens);
    ++g_answered;
    return true;
}

int CDeviceRowsPreload::AnsweredCount()
{
    return g_answered.load();
}
