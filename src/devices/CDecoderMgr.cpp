/*
 * Turns stored rows into live CDecoder and CScreenServer objects, keeps both kinds in one list and
 * hands out handles to them. Init reads the tables, builds the objects outside the lock and
 * publishes them together; UnInit reverses that. Lookups go through FindFirst under the shared
 * lock, while calls that log in, log out or notify work on copied handles with no list lock held.
 * Removal deletes rows first, then notifies, then drops the entry and empties its handles.
 * Operations that write several rows do so in one transaction, so a failure leaves the tables as
 * they were. Output regions and wall streams go straight to their tables and never touch the list.
 */
#include "devices/CDecoderMgr.h"
#include "devices/LogCategory.h"

#include "devices/DeviceTypeCodes.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/ScreenCtrlDataProcess.h"
#include "data/ScreenServerDataProcess.h"
#include "devices/CScreenServer.h"
#include "devices/DECRCCDecoderFactory.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DecoderAbilityReader.h"
#include "devices/DeviceCaps.h"
#include "devices/IDecoderRegistrar.h"
#include "foundation/CError.h"
#include "foundation/CommonTextTable.h"
#include "foundation/Functional.h"
#include "foundation/StartupGlobals.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <Brontel.h>

#include <QDebug>

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>

namespace Korvane {

namespace {

// AddDecoder stores this text as the serial number of each screen server it adds, so a search by
// serial number cannot tell two of them apart.
const char* const SCREEN_SERVER_IDENTIFIER = "Screen Server";

// The first N - 1 characters of both texts agree.
template <size_t N>
bool SameField(const char (&field)[N], const char (&other)[N])
{
    // The comparison ends at a shared terminator, so leftover bytes behind the text do not count.
    // For a char[32] at most 31 characters are compared, which leaves out the place of the
    // terminator.
    return std::strncmp(field, other, N - 1) == 0;
}

// A loaded device whose stored password could not be read, or whose stored port cannot be used
// (with SetStoredPortError), keeps the error for its logins.
void MarkUnreadablePassword(CDecoder& device, const std::vector<tagUnreadablePassword>& unreadable,
                            void (CDecoder::*mark)(const std::string&) = &CDecoder::SetPasswordUnreadable)
{
    // The row is matched by key alone, so the caller must pass the list read from the same table
    // as the device. Decoder 3 and screen server 3 can both exist.
    const tagDecoderData data = device.GetDecoderData();
    for (const tagUnreadablePassword& row : unreadable) {
        if (row.uLsh != data.uLsh) continue;
        (device.*mark)(row.error.GetMessage());
        qCWarning(lcDevices, "[Vistrel][DecoderMgr]%s '%s' cannot log in: %s",
                  data.uDeviceKind == 1 ? "screen server" : "decoder", FieldText(data.szName).c_str(),
                  row.error.GetMessage().c_str());
        return;
    }
}

// The decoder's row with its output rows and the rows of its stored big screens, all or none.
void DeleteDecoderRows(int key)
{
    // An exception before Commit skips it, which keeps a decoder from losing its own row while its
    // big screens stay, or the reverse.
    DBGuarded([key] {
        CSQLite3Transaction transaction(GetResourceSysDB());
        DecoderDataProcess::DeleteDecoder(key);
        BigScreenInfoDataProcess::DeleteBigScreensOfDevice(0, key);
        transaction.Commit();
    });
}

// The screen server's row with the rows of its controllers, all or none.
void DeleteScreenServerRows(int key)
{
    DBGuarded([key] {
        CSQLite3Transaction transaction(GetResourceSysDB());
        // Controllers go before the server they belong to, so at no point inside the transaction
        // does a controller row refer to a deleted server.
        ScreenCtrlDataProcess::DeleteScreenCtrlsOfServer(key);
        ScreenServerDataProcess::DeleteScreenServer(key);
        transaction.Commit();
    });
}

}  // namespace

CDecoderMgr::CDecoderMgr() = default;

CDecoderMgr::~CDecoderMgr()
{
    // A destructor is noexcept by default: an exception from a logout that left it would end the
    // process, so it stops here.
    try {
        UnInit();
    } catch (...) {
    }
}

// ---- Set-up and tear-down -----------------------------------------------------------------------------------------

bool CDecoderMgr::Init()
{
    // Makes Init repeatable. The insert further down appends, so entries of an earlier load would
    // otherwise stand in the list twice.
    UnInit();
    assert(GetDecoderCount() == 0 && "m_vsRHDecocers.empty()");

    // A row whose password cannot be read loads all the same; that device alone cannot log in.
    std::vector<tagDecoderData> decoders;
    // Password errors and port errors come back in separate lists because each is recorded on the
    // device through a different setter.
    std::vector<tagUnreadablePassword> unreadableDecoders;
    std::vector<tagUnreadablePassword> badDecoderPorts;
    DecoderDataProcess::GetAllDecoders(decoders, unreadableDecoders, badDecoderPorts);
    std::vector<tagScreenServerData> servers;
    std::vector<tagUnreadablePassword> unreadableServers;
    std::vector<tagUnreadablePassword> badServerPorts;
    ScreenServerDataProcess::GetAllScreenServers(servers, unreadableServers, badServerPorts);

    // Decoders are put in first and screen servers after them. The last loop depends on this: with
    // 3 decoders and 2 servers, built[0] to built[2] match decoders[0] to decoders[2].
    std::vector<CRelinkableHandle<CDecoder>> built;
    built.reserve(decoders.size() + servers.size());
    for (const tagDecoderData& data : decoders) {
        auto handle = CRelinkableHandle<CDecoder>::Adopt(std::make_unique<CDecoder>(data), true);
        handle->SetLoginPending(data.wSubSysType == DeviceTypeCodes::kTamoHdDecoder);
        MarkUnreadablePassword(*handle.GetPtr(), unreadableDecoders);
        MarkUnreadablePassword(*handle.GetPtr(), badDecoderPorts, &CDecoder::SetStoredPortError);
        built.push_back(handle);
    }
    for (const tagScreenServerData& data : servers) {
        auto handle = CRelinkableHandle<CDecoder>::Adopt(std::make_unique<CScreenServer>(data), true);
        // The servers' own error lists are used here, since a key from the decoder table could
        // belong to another device.
        MarkUnreadablePassword(*handle.GetPtr(), unreadableServers);
        MarkUnreadablePassword(*handle.GetPtr(), badServerPorts, &CDecoder::SetStoredPortError);
        built.push_back(handle);
    }
    {
        // The objects are complete by now and go in under one exclusive lock, so another thread
        // sees either none of the loaded entries or all of them.
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_vsRHDecocers.reserve(built.size());
        m_vsRHDecocers.insert(m_vsRHDecocers.end(), built.begin(), built.end());
    }
    // After the matrices, whose boards' resource objects find their matrix.
    for (size_t i = 0; i < decoders.size(); ++i)
        CreateDecodeResource(decoders[i], built[i]);
    return true;
}

// Tries the registrar first and falls back to the factory when it returns false. An empty handle
// cannot be registered, so it goes directly to the factory, which needs just the record.
void CDecoderMgr::CreateDecodeResource(const tagDecoderData& data, const HDecoder& decoder)
{
    // A resource object left from an earlier load would keep the old record.
    DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(data.uLsh);
    // The TV wall's control centre makes it when installed; otherwise the device layer does.
    if (decoder.Empty() || !IDecoderRegistrar::Get()->RegisterDecoder(decoder))
        DECRCCDecoderFactory::GetInstance()->CreateDecoder(data);
}

// Works in three steps: log out through a copy of the list, take the whole list out under the
// lock, then destroy the objects with the lock released. Calling it on an empty list does nothing.
void CDecoderMgr::UnInit()
{
    // Logouts notify: no lock is held while they run.
    for (HDecoder& decoder : Snapshot())
        if (!decoder.Empty()) decoder->Logout();

    std::vector<CRelinkableHandle<CDecoder>> taken;
    {
        // After the swap lookups find an empty list, so no new handle to these entries can be
        // fetched while they are being destroyed.
        std::unique_lock<std::shared_mutex> lock(m_lock);
        taken.swap(m_vsRHDecocers);
    }
    for (auto& handle : taken) {
        assert(!handle.Empty() && "!rhDecoder.Empty()");
        // Destroys the entry and empties the copies of its handle that callers still keep; they
        // must test Empty() before use.
        handle.ReleaseTarget();
    }
}

void CDecoderMgr::Release()
{
    UnInit();
}

// The entries are logged out and gone before their rows are. Screen server rows are not deleted
// here, so a later Init builds those servers again.
void CDecoderMgr::DeleteAll()
{
    UnInit();
    DecoderDataProcess::DeleteAllDecoders();
}

// ---- Lookups ------------------------------------------------------------------------------------------------------

std::vector<HDecoder> CDecoderMgr::Snapshot() const
{
    // The lock covers just the copying. Callers then run logins, logouts and predicates without
    // it, and a handle in the copy may turn empty meanwhile, which is why they test Empty().
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return std::vector<HDecoder>(m_vsRHDecocers.begin(), m_vsRHDecocers.end());
}

// The predicate runs while m_lock is held, so it must not call a manager method that locks it
// again: std::shared_mutex is not recursive. The result is a copy, and a removal on another thread
// can empty it after the return.
HDecoder CDecoderMgr::FindFirst(const std::function<bool(const CDecoder&)>& predicate) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& handle : m_vsRHDecocers) {
        if (handle.Empty()) continue;
        if (predicate(*handle.GetPtr())) return handle;
    }
    return HDecoder();
}

// Decoders and screen servers share the list but not their key numbering. After Init with a
// decoder 3 and a screen server 3, key 3 gives the decoder, because decoders were inserted first.
// Callers that need a server must check the kind too.
HDecoder CDecoderMgr::FindDecoderByID(int key) const
{
    return FindFirst([key](const CDecoder& decoder) { return decoder.GetDecoderID() == key; });
}

// AddDecoder refuses a taken name for decoders but not for screen servers, so a name may occur
// twice; the entry nearer the front of the list wins.
HDecoder CDecoderMgr::FindDecoderByName(const std::string& name) const
{
    return FindFirst([&name](const CDecoder& decoder) { return FieldText(decoder.GetDecoderData().szName) == name; });
}

HDecoder CDecoderMgr::FindDecoderBySN(const std::string& serial) const
{
    return FindFirst(
        [&serial](const CDecoder& decoder) { return IsEqualField(decoder.GetDecoderData().szIdentifier, serial); });
}

HDecoder CDecoderMgr::FindDecoderByAddress(const std::string& address, unsigned short port) const
{
    // Entries reached through an IP server have an empty address, so an empty search text could
    // match one of them by port alone.
    if (address.empty()) return HDecoder();
    return FindFirst([&address, port](const CDecoder& decoder) {
        const tagDecoderData data = decoder.GetDecoderData();
        return FieldText(data.szAddress) == address && data.wPort == port;
    });
}

HDecoder CDecoderMgr::FindDecoderByUserID(int loginId) const
{
    // Every logged-out entry has the id -1.
    if (loginId < 0) return HDecoder();
    return FindFirst([loginId](const CDecoder& decoder) { return decoder.GetUserID() == loginId; });
}

bool CDecoderMgr::FindDecoderByMatrixSlot(int matrixKey, int slot, HDecoder& decoder) const
{
    // The match goes into a local handle first, so the caller's handle keeps its value when no
    // board sits in that slot.
    HDecoder found = FindFirst([matrixKey, slot](const CDecoder& entry) {
        const tagDecoderData data = entry.GetDecoderData();
        return data.uLshMatrix == matrixKey && data.uSlotNum == slot;
    });
    if (found.Empty()) return false;
    decoder = found;
    return true;
}

// The caller must already hold m_lock, as RemoveDecoder does. Locking here would take the same
// mutex twice on one thread, which std::shared_mutex does not allow.
int CDecoderMgr::FindIndexByID(int key) const
{
    for (size_t i = 0; i < m_vsRHDecocers.size(); ++i)
        if (!m_vsRHDecocers[i].Empty() && m_vsRHDecocers[i]->GetDecoderID() == key) return static_cast<int>(i);
    return -1;
}

// ---- Lists and counts ---------------------------------------------------------------------------------------------

void CDecoderMgr::GetAllDecoders(std::vector<HDecoder>& decoders) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    // The caller's vector is overwritten, not appended to, and its size becomes the size of the
    // list.
    decoders.resize(m_vsRHDecocers.size());
    for (size_t i = 0; i < m_vsRHDecocers.size(); ++i)
        decoders[i] = m_vsRHDecocers[i];
}

void CDecoderMgr::GetDecodersWithoutMatrix(std::vector<HDecoder>& decoders) const
{
    // Matrix keys of 0 and below count as no matrix. The output vector is not cleared, and a
    // screen server is appended too when its record names no matrix.
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& handle : m_vsRHDecocers)
        if (!handle.Empty() && handle->GetDecoderData().uLshMatrix < 1) decoders.push_back(handle);
}

void CDecoderMgr::GetDecoderAt(HDecoder& decoder, int index) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    // With 3 entries the valid indexes are 0 to 2. The empty handle for anything else lets
    // LoginAllDecoders go on when the list shrinks during its pass.
    if (index < 0 || static_cast<size_t>(index) >= m_vsRHDecocers.size()) {
        decoder = HDecoder();
        return;
    }
    decoder = m_vsRHDecocers[static_cast<size_t>(index)];
}

int CDecoderMgr::GetDecoderCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<int>(m_vsRHDecocers.size());
}

// ---- Adding -------------------------------------------------------------------------------------------------------

bool CDecoderMgr::CheckDecoderLegal(const tagDecoderData& data, int& error) const
{
    // The test login reads nothing of the list, so no lock is held across the blocking call.
    error = CHECK_OK;
    // strnlen returns the full array size when there is no terminator, so this demands terminated
    // texts. The asserts vanish in builds with NDEBUG.
    assert(strnlen(data.szAddress, sizeof(data.szAddress)) < sizeof(data.szAddress));
    assert(strnlen(data.szUserName, sizeof(data.szUserName)) < sizeof(data.szUserName));
    assert(strnlen(data.szUserPwd, sizeof(data.szUserPwd)) < sizeof(data.szUserPwd));
    const std::string user = FieldText(data.szUserName);
    const std::string password = FieldText(data.szUserPwd);

    BRONTEL_DEVICE_INFO deviceInfo;
    std::memset(&deviceInfo, 0, sizeof(deviceInfo));
    int loginId = -1;
    std::string address;
    // This start value matters when LoginAddressOf throws: it is neither UNRESOLVED nor OK, so the
    // login is skipped, loginId stays -1 and the result is CHECK_LOGIN_FAILED.
    int found = CDecoder::LOGIN_ADDRESS_NO_SERVER_ANSWER;
    try {
        found = CDecoder::LoginAddressOf(data, address);
    } catch (const CError&) {
        // Another login type cannot log in.
        qCDebug(lcDevices, "[Vistrel][CDecoder][CheckDecoderLegal] unknown login type %d", data.uLoginType);
    }
    // A host name without an address is refused before any login is tried.
    if (found == CDecoder::LOGIN_ADDRESS_UNRESOLVED) return false;
    // An IP server that gives no answer skips the login and is reported below as a failed login,
    // unlike an unresolved host name, which has already returned.
    if (found == CDecoder::LOGIN_ADDRESS_OK) {
        loginId = BRONTEL_Login_V30(address.c_str(), data.wPort, user.c_str(), password.c_str(), &deviceInfo);
    }
    if (loginId < 0) {
        qCDebug(lcDevices, "[Vistrel][CDecoder][CheckDecoderLegal] faild:[BRONTEL_Login_V30],lastError:%d",
                static_cast<int>(BRONTEL_GetLastError()));
        error = CHECK_LOGIN_FAILED;
        return false;
    }

    tagLoginDeviceInfo info;
    ReadLoginDeviceInfo(&deviceInfo, sizeof(deviceInfo), info);
    const uint16_t type = DecoderTypeOf(info);
    // The type has been read from the local deviceInfo by now, so the test session ends here,
    // ahead of the type check. Both the refusal and the success below therefore leave no login
    // open.
    BRONTEL_Logout_V30(loginId);
    if (!DeviceCaps::GetInstance()->IsInTypeSet1(type)) {
        qCDebug(lcDevices, "[Vistrel][CDecoder][CheckDecoderLegal] faild:DeviceType Error,DVRType:%d",
                static_cast<int>(type));
        error = CHECK_NOT_DECODER;
        return false;
    }
    return true;
}

bool CDecoderMgr::FillDecoderData(const std::string& name, const std::string& address, unsigned short port,
                                  const std::string& user, const std::string& password, bool byIP, tagDecoderData& data,
                                  int deviceKind)
{
    // The check comes before the first write, so a false result leaves the record untouched.
    if (name.empty() || address.empty() || user.empty() || password.empty()) return false;
    CopyToField(data.szName, name);
    CopyToField(data.szAddress, address);
    CopyToField(data.szUserName, user);
    CopyToField(data.szUserPwd, password);
    data.wPort = port;
    // 0 means login by IP address and 1 by host name. The third type, 2 for an IP server, is set
    // in FillDecoderDataByIPServer.
    data.uLoginType = byIP ? 0 : 1;
    data.uDeviceKind = deviceKind;
    return true;
}

bool CDecoderMgr::FillLocked(const std::string& name, const std::string& address, unsigned short port,
                             const std::string& user, const std::string& password, bool byIP, tagDecoderData& data,
                             int deviceKind)
{
    // Takes m_lock exclusively, so neither this method nor its two wrappers may be called by a
    // thread that already holds it.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    return FillDecoderData(name, address, port, user, password, byIP, data, deviceKind);
}

bool CDecoderMgr::FillDecoderDataLocked(const std::string& name, const std::string& address, unsigned short port,
                                        const std::string& user, const std::string& password, tagDecoderData& data,
                                        int deviceKind)
{
    return FillLocked(name, address, port, user, password, true, data, deviceKind);
}

bool CDecoderMgr::FillDecoderDataByHostNameLocked(const std::string& name, const std::string& address,
                                                  unsigned short port, const std::string& user,
                                                  const std::string& password, tagDecoderData& data, int deviceKind)
{
    // Differs from FillDecoderDataLocked in the false alone, which gives login type 1 and makes
    // the address text a host name.
    return FillLocked(name, address, port, user, password, false, data, deviceKind);
}

bool CDecoderMgr::FillDecoderDataByIPServer(const std::string& name, unsigned short port, const std::string& user,
                                            const std::string& password, const std::string& ipServerAddr,
                                            const std::string& deviceId, tagDecoderData& data)
{
    // One lock covers the checks and the filling. The record is written after the last check has
    // passed, so a refusal leaves it as it was.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (name.empty() || ipServerAddr.empty() || user.empty() || password.empty()) return false;
    for (const auto& handle : m_vsRHDecocers) {
        if (handle.Empty()) continue;
        const tagDecoderData other = handle->GetDecoderData();
        if (IsEqualField(other.szName, name)) return false;
        // Entries never logged in all have an empty serial number.
        if (!deviceId.empty() && IsEqualField(other.szIdentifier, deviceId)) return false;
    }
    CopyToField(data.szName, name);
    data.wPort = port;
    CopyToField(data.szUserName, user);
    CopyToField(data.szUserPwd, password);
    // The device id may be empty; it is then stored as such and no serial number is compared.
    // szAddress and uDeviceKind keep what the caller put in them.
    CopyToField(data.szIDForLoginIPServer, deviceId);
    CopyToField(data.szIPServerAddr, ipServerAddr);
    data.uLoginType = 2;
    return true;
}

HDecoder CDecoderMgr::AddDecoder(tagDecoderData& data, bool insertRow)
{
    // A screen server skips the duplicate checks and ignores insertRow: its row is inserted on
    // each call.
    if (data.uDeviceKind == 1) {
        tagScreenServerData server;
        CopyToField(server.szAddress, FieldText(data.szAddress));
        CopyToField(server.szName, FieldText(data.szName));
        CopyToField(server.szUserName, FieldText(data.szUserName));
        CopyToField(server.szUserPwd, FieldText(data.szUserPwd));
        server.wPort = data.wPort;
        server.uLoginType = data.uLoginType;
        std::unique_lock<std::shared_mutex> lock(m_lock);
        // The insert comes before the object is built, because the new key must be in the record
        // handed to CScreenServer. If it throws, the list has not changed.
        ScreenServerDataProcess::AddScreenServer(server);
        data.uLsh = server.uLsh;
        CopyToField(data.szIdentifier, SCREEN_SERVER_IDENTIFIER);
        auto handle = CRelinkableHandle<CDecoder>::Adopt(std::make_unique<CScreenServer>(data), true);
        m_vsRHDecocers.push_back(handle);
        return handle;
    }

    // Held from the duplicate check to the push_back, so two threads adding the same name cannot
    // both pass the check.
    std::unique_lock<std::shared_mutex> lock(m_lock);
    for (const auto& handle : m_vsRHDecocers) {
        if (handle.Empty()) continue;
        const tagDecoderData other = handle->GetDecoderData();
        // Screen servers are in this list too, so a decoder cannot take the name of one either.
        if (SameField(other.szName, data.szName)) return HDecoder();
        // Decoders reached through an IP server have no address of their own.
        if (data.szAddress[0] != 0 && SameField(other.szAddress, data.szAddress) && other.wPort == data.wPort)
            return HDecoder();
    }
    // Inserting first puts the new key into the record before the object copies it. Without
    // insertRow the object gets the key the record already has, as after AddDecoderToDb.
    if (insertRow) DecoderDataProcess::AddDecoder(data);
    auto handle = CRelinkableHandle<CDecoder>::Adopt(std::make_unique<CDecoder>(data), true);
    m_vsRHDecocers.push_back(handle);
    return handle;
}

bool CDecoderMgr::AddDecoderToDb(tagDecoderData& data)
{
    // AddDecoderRows sets the key as soon as the decoder's row is inserted. If a later output row
    // fails, that row is rolled back, and the record would keep the key of a row that does not
    // exist.
    const int32_t keyBefore = data.uLsh;
    try {
        DBGuarded([&] {
            CSQLite3Transaction transaction(GetResourceSysDB());
            AddDecoderRows(data);
            transaction.Commit();
        });
    } catch (const CError& e) {
        qCWarning(lcDevices, "[Vistrel][DecoderMgr]decoder '%s' was not added: %s", FieldText(data.szName).c_str(),
                  e.what());
        data.uLsh = keyBefore;
        return false;
    }
    return true;
}

void CDecoderMgr::AddDecoderRows(tagDecoderData& data)
{
    // Must come first: it yields the key that the output rows below store as uDecoderLsh.
    DecoderDataProcess::AddDecoder(data);
    // The reference spells out the table's dimensions, so a change of its text length stops the
    // build here rather than upsetting the name buffer below.
    const char(&kinds)[COMMON_OUTPUT_KIND_COUNT][63] = g_struCommonTextTable.szOutputKind;
    // Each kind has its own range of output numbers: VGA from 1, BNC from 9, HDMI from 25, DVI
    // from 29. Numbers stay distinct as long as there are at most 8 VGA, 16 BNC and 4 HDMI
    // outputs.
    const struct {
        int count;
        int kind;
        int firstNo;
    } groups[] = {
        {data.uVGAOutputNum, CDecOutput::enumTypeVGA, 1},
        {data.uBNCOutputNum, CDecOutput::enumTypeBNC, 9},
        {data.uHDMIOutputNum, CDecOutput::enumTypeHDMI, 25},
        {data.uDVIOutputNum, CDecOutput::enumTypeDVI, 29},
    };
    for (const auto& group : groups) {
        for (int i = 0; i < group.count; ++i) {
            tagDecoderOutputData row;
            // Room for a table text of up to 62 characters plus the number and the terminator.
            char name[sizeof(kinds[0]) + 16];
            // Names count from 1 within a kind, while uOutputNo counts on from firstNo. With two
            // BNC outputs, i = 0 and 1 give the suffixes 01 and 02 and the output numbers 9 and
            // 10.
            std::snprintf(name, sizeof(name), "%s%02d", kinds[group.kind], i + 1);
            CopyToField(row.szName, name);
            row.uDecoderLsh = data.uLsh;
            row.uOutputNo = group.firstNo + i;
            row.uOutputType = group.kind;
            DecoderOutputDataProcess::AddOutput(row);
        }
    }
}

// ---- Removing -----------------------------------------------------------------------------------------------------

void CDecoderMgr::RemoveDecoder(int key, bool deleteFromDb)
{
    // Stays -1 when no entry has the key, and RemoveDecoderAt returns at once for it. The lock is
    // released before that call, which takes the lock itself.
    int index = -1;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        index = FindIndexByID(key);
    }
    RemoveDecoderAt(index, deleteFromDb);
}

void CDecoderMgr::RemoveDecoder(const HDecoder& decoder, bool deleteFromDb)
{
    if (decoder.Empty()) return;
    int index = -1;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (size_t i = 0; i < m_vsRHDecocers.size(); ++i) {
            // Compares handles instead of keys, so a decoder is not mistaken for a screen server
            // with the same number.
            if (m_vsRHDecocers[i] == decoder) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    RemoveDecoderAt(index, deleteFromDb);
}

void CDecoderMgr::RemoveDecoderAt(int index, bool deleteFromDb)
{
    CRelinkableHandle<CDecoder> handle;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        if (index < 0 || static_cast<size_t>(index) >= m_vsRHDecocers.size()) return;
        // This copy keeps naming the entry when its index shifts, and gives access to it after it
        // has left the list.
        handle = m_vsRHDecocers[static_cast<size_t>(index)];
    }
    if (handle.Empty()) return;
    const int key = handle->GetDecoderID();
    // Rows go before anything else. If the delete throws, observers have heard nothing and the
    // entry is still in the list.
    if (deleteFromDb) {
        // The kind selects the table, because the same key in the other table belongs to a
        // different device.
        if (handle->GetDeviceKind() == 1)
            DeleteScreenServerRows(key);
        else
            DeleteDecoderRows(key);
    }

    // Observers may call back into the manager.
    handle->Notify(CObservableDecoder::enumEventRemoved);

    {
        // The lock was free during the notification, so the old index may point at another entry
        // by now; the handle is searched for afresh.
        std::unique_lock<std::shared_mutex> lock(m_lock);
        auto it = m_vsRHDecocers.begin();
        while (it != m_vsRHDecocers.end() && *it != handle)
            ++it;
        // An observer removed it already.
        if (it == m_vsRHDecocers.end()) return;
        m_vsRHDecocers.erase(it);
    }
    // Every copy is empty before the decoder goes; the link's observers are told without the lock.
    handle.ReleaseTarget();
}

bool CDecoderMgr::DeleteDecoderFromDb(int key)
{
    // Nothing is caught here, so a database error reaches the caller as an exception and not as
    // false.
    DeleteDecoderRows(key);
    return true;
}

bool CDecoderMgr::IsDuplicate(int ownKey, const std::function<bool(const tagDecoderData&)>& predicate) const
{
    // A copy: the list may change on another thread while the records are read.
    for (const HDecoder& handle : Snapshot()) {
        if (handle.Empty()) continue;
        const tagDecoderData other = handle->GetDecoderData();
        // An entry being edited is in the list itself and would otherwise clash with its own name
        // or address.
        if (other.uLsh == ownKey) continue;
        if (predicate(other)) return true;
    }
    return false;
}

// ---- Logins -------------------------------------------------------------------------------------------------------

void CDecoderMgr::LoginAllDecoders(bool start)
{
    if (!start) return;
    // The count is read once, so entries appended during the pass are not visited. The lock is
    // taken anew for each index and is free while a login blocks.
    const int count = GetDecoderCount();
    for (int i = 0; i < count; ++i) {
        HDecoder decoder;
        GetDecoderAt(decoder, i);
        if (decoder.Empty()) continue;
        try {
            // Login runs when IsLogin is false. An entry that was already logged in still goes on
            // to the alarm channel check.
            const bool loggedIn = decoder->IsLogin() || decoder->Login();
            // HasAlarmChan keeps a repeated pass from opening a second channel on the same entry.
            if (loggedIn && decoder->GetDecoderData().uGuardState != 0 && !decoder->HasAlarmChan())
                decoder->SetupAlarmChan(true, false);
        } catch (const std::exception& e) {
            // One entry that cannot log in (a stored login type of no meaning, an entry removed
            // meanwhile) keeps the others from nothing.
            qCDebug(lcDevices, "[Vistrel][DecoderMgr]LoginAllDecoders: entry %d skipped: %s", i, e.what());
        }
    }
}

bool CDecoderMgr::LoginAll()
{
    bool result = true;
    // Unlike LoginAllDecoders, this calls Login without asking IsLogin first and opens no alarm
    // channel. An exception from one entry ends the pass.
    for (HDecoder& decoder : Snapshot())
        if (!decoder.Empty()) result = decoder->Login();
    return result;
}

void CDecoderMgr::LogoutAll()
{
    for (HDecoder& decoder : Snapshot())
        if (!decoder.Empty()) decoder->Logout();
}

// ---- Screen servers and controllers -------------------------------------------------------------------------------

bool CDecoderMgr::ConfigScreenServer(int screenServerKey, int ctrlIndex)
{
    // Decoders and screen servers number their keys apart: the server is the entry of kind 1.
    HDecoder entry = FindFirst([screenServerKey](const CDecoder& decoder) {
        return decoder.GetDeviceKind() == 1 && decoder.GetDecoderID() == screenServerKey;
    });
    if (entry.Empty()) return false;
    // The kind is a value in the record, whereas RemoveScreenCtrl needs the actual class. The cast
    // checks the object itself, and a null result turns into false.
    CScreenServer* pServer = dynamic_cast<CScreenServer*>(entry.GetPtr());
    return pServer && pServer->RemoveScreenCtrl(ctrlIndex);
}

bool CDecoderMgr::ConfigScreenServer(const HDecoder& screenServer, int ctrlIndex)
{
    // Looks for the object itself in the list, so a handle to an entry that has left the list, or
    // an empty one, gives false.
    HDecoder entry = FindFirst([&screenServer](const CDecoder& decoder) {
        return !screenServer.Empty() && &decoder == screenServer.GetPtr();
    });
    if (entry.Empty() || entry->GetDeviceKind() != 1) return false;
    CScreenServer* pServer = dynamic_cast<CScreenServer*>(entry.GetPtr());
    return pServer && pServer->RemoveScreenCtrl(ctrlIndex);
}

CHandle<CScreenCtrl> CDecoderMgr::FindScreenCtrlByID(int ctrlKey) const
{
    // Works on a copy because CheckLogin may contact the server, and no list lock should be held
    // during that.
    for (HDecoder& entry : Snapshot()) {
        if (entry.Empty() || entry->GetDeviceKind() != 1) continue;
        CScreenServer* pServer = dynamic_cast<CScreenServer*>(entry.GetPtr());
        if (!pServer) continue;
        // Logs in servers in list order until the controller turns up, so a lookup can have that
        // side effect on servers ahead of the match. The search goes on whatever the login gives.
        pServer->CheckLogin();
        CHandle<CScreenCtrl> controller = pServer->FindScreenCtrlByID(ctrlKey);
        if (!controller.Empty()) return controller;
    }
    return CHandle<CScreenCtrl>();
}

// ---- Rows of output regions and streams on the wall ---------------------------------------------------------------

void CDecoderMgr::GetOutputRegions(int outputKey, std::vector<tagDecoderOutputRegionData>& regions) const
{
    DecoderOutputRegionDataProcess::GetRegions(regions, outputKey);
}

void CDecoderMgr::SetOutputRegion(int outputKey, int regionNo, const std::string& regionText, int usage)
{
    tagDecoderOutputRegionData region;
    region.uDecoderOutputLsh = outputKey;
    CopyToField(region.szRegionIndex, regionText);
    region.uUsage = usage;
    // A single region is one insert and needs no transaction of its own.
    if (regionNo != ALL_REGIONS) {
        region.uRegionNo = regionNo;
        DecoderOutputRegionDataProcess::AddRegion(region);
        return;
    }
    DBGuarded([&] {
        CSQLite3Transaction transaction(GetResourceSysDB());
        // One record serves all sixteen inserts; the region number, 0 to 15, is the sole field
        // that changes, so the regions get the same text and usage.
        for (int i = 0; i < REGION_COUNT; ++i) {
            region.uRegionNo = i;
            DecoderOutputRegionDataProcess::AddRegion(region);
        }
        transaction.Commit();
    });
}

void CDecoderMgr::DeleteOutputRegion(int outputKey, int regionNo)
{
    if (regionNo != ALL_REGIONS) {
        DecoderOutputRegionDataProcess::DeleteRegion(outputKey, regionNo);
        return;
    }
    DBGuarded([&] {
        CSQLite3Transaction transaction(GetResourceSysDB());
        // Goes region by region, so rows with a number outside 0 to 15 would stay.
        for (int i = 0; i < REGION_COUNT; ++i)
            DecoderOutputRegionDataProcess::DeleteRegion(outputKey, i);
        transaction.Commit();
    });
}

bool CDecoderMgr::ReplaceOutputRegions(int outputKey, const std::string& regionText, int usage)
{
    try {
        DBGuarded([&] {
            // Both calls below open a transaction of their own inside this one, so the code
            // depends on CSQLite3Transaction accepting nesting. This outer Commit makes the
            // exchange final.
            CSQLite3Transaction transaction(GetResourceSysDB());
            // The delete has to come first; after the insert it would remove the new rows as well.
            DeleteOutputRegion(outputKey, ALL_REGIONS);
            SetOutputRegion(outputKey, ALL_REGIONS, regionText, usage);
            transaction.Commit();
        });
    } catch (const CError& e) {
        qCWarning(lcDevices, "[Vistrel][DecoderMgr]the regions of output %d were not replaced: %s", outputKey,
                  e.what());
        return false;
    }
    return true;
}

void CDecoderMgr::UpdateOutputRegion(const std::string& regionText, int usage, int outputKey, int regionNo)
{
    // The region number is passed on as given: ALL_REGIONS is not spread over 0 to 15 here, unlike
    // in SetOutputRegion.
    DecoderOutputRegionDataProcess::UpdateRegion(regionText, usage, outputKey, regionNo);
}

void CDecoderMgr::DeleteAllOutputRegions()
{
    DecoderOutputRegionDataProcess::DeleteAllRegions();
}

void CDecoderMgr::GetStreamsOnWall(int outputKey, int regionNo, std::vector<tagStreamOnWall>& streams) const
{
    StreamOnWallDataProcess::GetStreamsOnWall(streams, outputKey, regionNo);
}

void CDecoderMgr::AddStreamOnWall(int outputKey, int regionNo, int groupKey, int streamKey, bool enabled)
{
    // The region number is stored unchanged, so a caller that wants a stream in several regions
    // adds a row for each.
    tagStreamOnWall stream;
    stream.uDecoderOutputLsh = outputKey;
    stream.uRegionNo = regionNo;
    stream.uGroupLsh = groupKey;
    stream.uStreamLsh = streamKey;
    stream.bStreamEnable = enabled;
    StreamOnWallDataProcess::AddStreamOnWall(stream);
}

void CDecoderMgr::DeleteStreamOnWall(int outputKey, int regionNo)
{
    StreamOnWallDataProcess::DeleteStreamsOnWall(outputKey, regionNo);
}

}  // namespace Korvane
