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

// The positions of each key's rows, in table order, then as the reader's query orders them.
template <typename Key>
struct Groups {
    bool made = false;
    std::map<Key, std::vector<size_t>> positions;
};

template <typename Record, typename Key, typename KeyOf, typename Less>
void MakeGroups(const Rows<Record>& rows, Groups<Key>& groups, KeyOf keyOf, Less less)
{
    if (groups.made) return;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        groups.positions[keyOf(rows.rows[i])].push_back(i);
    for (auto& group : groups.positions)
        std::stable_sort(group.second.begin(), group.second.end(),
                         [&](size_t a, size_t b) { return less(rows.rows[a], rows.rows[b]); });
    groups.made = true;
}

template <typename Record, typename Key>
void Answer(const Rows<Record>& rows, const Groups<Key>& groups, const Key& key, std::vector<Record>& out)
{
    out.clear();
    const auto found = groups.positions.find(key);
    if (found == groups.positions.end()) return;
    out.reserve(found->second.size());
    for (size_t index : found->second)
        out.push_back(rows.rows[index]);
}

// Table order among equals, as the queries give it.
template <typename Record>
bool KeepOrder(const Record&, const Record&)
{
    return false;
}

bool ByOutputNo(const tagDecoderOutputData& a, const tagDecoderOutputData& b)
{
    return a.uOutputNo < b.uOutputNo;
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
    MakeGroups(
        state->outputs, state->outputsByDecoder, [](const tagDecoderOutputData& row) { return row.uDecoderLsh; },
        ByOutputNo);
    Answer(state->outputs, state->outputsByDecoder, decoderLsh, outputs);
    ++g_answered;
    return true;
}

bool CDeviceRowsPreload::OutputsOfBackGround(int32_t backGroundLsh, int32_t screenType,
                                             std::vector<tagDecoderOutputData>& outputs)
{
    State* state = Usable();
    if (!state || !ReadOutputs(state->outputs)) return false;
    MakeGroups(
        state->outputs, state->outputsByBackGround,
        [](const tagDecoderOutputData& row) { return std::make_pair(row.uBackGroundLsh, row.uScreenType); },
        ByOutputNo);
    Answer(state->outputs, state->outputsByBackGround, std::make_pair(backGroundLsh, screenType), outputs);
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
    MakeGroups(
        state->regions, state->regionsByOutput,
        [](const tagDecoderOutputRegionData& row) { return row.uDecoderOutputLsh; },
        KeepOrder<tagDecoderOutputRegionData>);
    Answer(state->regions, state->regionsByOutput, outputLsh, regions);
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
    MakeGroups(
        state->bigScreens, state->bigScreensByDevice,
        [](const tagBigScreenInfo& row) { return std::make_pair(row.uMatrixLsh, row.uDecLsh); },
        KeepOrder<tagBigScreenInfo>);
    Answer(state->bigScreens, state->bigScreensByDevice, std::make_pair(matrixLsh, decoderLsh), bigScreens);
    ++g_answered;
    return true;
}

int CDeviceRowsPreload::AnsweredCount()
{
    return g_answered.load();
}
