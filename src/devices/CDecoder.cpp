/*
 * Keeps one decoder in step with its database record and the real device: logging in through the
 * Brontel SDK, holding its outputs and decoding channels, and storing changes. A login finds the
 * address, opens the session, then reads the device's abilities into a tagAbilityRecord, which
 * ApplyAbility turns into rows, outputs and channels. Where rows are rewritten for new outputs or
 * login data, the database comes first and memory follows only on success. One mutex guards the
 * record, the login id, the alarm handle and the lists; methods lock it again while already
 * holding it, and a manager's lock must be taken before it, not after.
 */
#include "devices/CDecoder.h"
#include "devices/LogCategory.h"

#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/DecoderAbilityReader.h"
#include "devices/DeviceCaps.h"
#include "devices/DeviceTypeCodes.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/LogService.h"
#include "foundation/StartupGlobals.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <Brontel.h>

#include <QCoreApplication>
#include <QDebug>

#include <arpa/inet.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>

namespace Korvane {

namespace {

const unsigned short IP_SERVER_PORT = 7071;

// True when the array holds a terminating zero, because strnlen gives N when it finds none. A
// 4-byte field with "abc" gives 3 and passes; four letters without a zero give 4 and fail.
template <size_t N>
bool FitsField(const char (&field)[N])
{
    return strnlen(field, N) < N;
}

// A well-formed IPv4 or IPv6 literal.
bool IsAddressLiteral(const std::string& text)
{
    // Sized for the 16 bytes of an IPv6 address, so the IPv4 attempt, which writes 4, can share
    // it. Only the return value 1 counts; the parsed bytes are dropped.
    unsigned char buffer[sizeof(struct in6_addr)];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// The owner's handle on a new output; its link hears the output without registering with it.
CRelinkableHandle<CDecOutput> AdoptOutput(std::unique_ptr<CDecOutput> pOutput)
{
    // Taken before the move, which leaves the unique_ptr empty.
    CDecOutput* pAdopted = pOutput.get();
    CRelinkableHandle<CDecOutput> handle = CRelinkableHandle<CDecOutput>::Adopt(std::move(pOutput), false);
    pAdopted->SetOwnerHandle(handle);
    return handle;
}

// Empties the member list before the first object is released, so that whatever runs during a
// release, such as an observer of an output going offline, finds no half-deleted list.
template <typename T>
void DeleteAll(std::vector<CRelinkableHandle<T>>& handles)
{
    std::vector<CRelinkableHandle<T>> taken;
    taken.swap(handles);
    for (auto& handle : taken)
        handle.ReleaseTarget();
}

}  // namespace

// What the device reports, read by the reader of its family.
struct CDecoder::tagAbilityRecord {
    // The abilities of one output; an output the lookup gives false for keeps its own.
    struct tagOutputAbility {
        // Tells "the device reported no entry" from "it reported an empty list": ApplyAbility
        // replaces the output's division types only when this is set.
        bool bDivideTypes = false;
        std::vector<CDecOutput::DivideType> vcDivideTypes;
        // The same distinction for the switchable types.
        bool bOutputTypes = false;
        std::vector<uint32_t> vcOutputTypes;
        // Has no flag of its own: once the lookup returns true this list is stored, and an empty
        // one clears what the output had.
        std::vector<tagDecoderResolutionAbility> vcDispAbility;
    };
    // One output the device has, in the device's order.
    struct tagOutput {
        // The name wished for; StoreOutputs picks a higher number when a kept output already has
        // it.
        std::string strName;
        int iOutputNo;
        int iType;
        // Kept next to the name so that StoreOutputs can build further names of the same kind.
        std::string strKind;
        int iIndex;  // within its kind, from 0
    };

    int iChannelCount = 0;
    int iFirstChannel = 0;
    int iCounts[4] = {0, 0, 0, 0};    // by output type: BNC, VGA, HDMI, DVI
    // Stay in force unless a reader sets others, as the board reader does not. In number order
    // they give VGA 1 to 8, BNC 9 to 24, HDMI 25 to 28 and DVI from 29; the array itself goes by
    // type index, so BNC with its 9 stands first.
    int iStarts[4] = {9, 1, 25, 29};  // by output type
    int iBigScreenCount = 0;
    int iFirstBigScreen = 0;
    // Observers hear event 8 after a rebuild (not for the login-info types).
    bool bTellRebuild = true;
    // The order here becomes the order of the decoder's output list after a rebuild.
    std::vector<tagOutput> vcOutputs;
    // Left empty by the login-info reader, and ApplyAbility then skips the abilities of the single
    // outputs. The readers that set it capture their parsed answer by shared pointer, since it is
    // called after they have returned.
    std::function<bool(int type, int outputNo, tagOutputAbility&)> fnOutputAbility;

    // The index within the kind restarts at 0 with each call, so all numbers of a kind belong in
    // one call.
    void AddOutputs(const char* kind, int type, const std::vector<int>& numbers)
    {
        for (size_t i = 0; i < numbers.size(); ++i)
            vcOutputs.push_back({OutputName(kind, static_cast<int>(i)), numbers[i], type, kind, static_cast<int>(i)});
    }

    // Numbers count from 1 with at least two digits: index 0 gives "01", index 9 "10" and index 99
    // "100".
    static std::string OutputName(const std::string& kind, int index)
    {
        char number[16];
        std::snprintf(number, sizeof(number), "%02d", index + 1);
        // Cut to the row's name field, as the stored name is.
        std::string name = kind + number;
        // One byte stays free for the terminating zero. Without the cut, StoreOutputs would
        // compare a long name with the shortened names from the rows and miss a duplicate.
        name.resize(std::min(name.size(), sizeof(tagDecoderOutputData::szName) - 1));
        return name;
    }
};

namespace {

// The container must hold at least DECODER_DIVIDE_TYPE_COUNT bytes, for that many are copied
// whatever its size.
template <typename T>
std::vector<CDecOutput::DivideType> DivideTypesOf(const T& bytes)
{
    unsigned char divideTypes[DECODER_DIVIDE_TYPE_COUNT];
    std::memcpy(divideTypes, bytes.data(), sizeof(divideTypes));
    return DivideTypesToVector<CDecOutput::DivideType>(divideTypes);
}

// The type is used as an index without a check, so it must be one of the output types the table
// has a text for.
const char* OutputKindText(int type)
{
    return g_struCommonTextTable.szOutputKind[type];
}

}  // namespace

// A decoder without a record: it loads no outputs, waits for no login and has no big screen
// manager, so RefreshBigScreens returns false.
CDecoder::CDecoder()
    : m_iUserID(-1), m_iAlarmHandle(-1), m_pBigScreenMgr(nullptr), m_bLoginPending(false), m_bReopenAlarm(false)
{
    RegisterHDecoderMetaType();
}

// Builds the decoder from its stored record. The outputs are loaded from their rows and start
// offline, and the login is marked as pending.
CDecoder::CDecoder(const tagDecoderData& data)
    : m_struDecoderData(data),
      m_iUserID(-1),
      m_iAlarmHandle(-1),
      m_pBigScreenMgr(nullptr),
      m_bLoginPending(true),
      m_bReopenAlarm(false)
{
    RegisterHDecoderMetaType();
    // Needs the record and the login id of -1 from the initialiser list: it reads the rows by uLsh
    // and asserts that no login exists.
    LoadOutputs();
    m_pBigScreenMgr = new CBigScreenMgr_Decoder;
    m_pBigScreenMgr->Init(m_struDecoderData.uLsh);
}

CDecoder::~CDecoder()
{
    try {
        // Ends the login first, while the outputs still exist and can tell their observers that
        // they go offline.
        CDecoder::Logout();
    } catch (...) {
        // An observer that threw must not end the process from a destructor.
    }
    Vekt_Guard guard(&m_mutex);
    // The channel would go on delivering alarms of a decoder that no longer exists.
    if (m_iAlarmHandle >= 0) {
        BRONTEL_CloseAlarmChan_V30(m_iAlarmHandle);
        m_iAlarmHandle = -1;
    }
    try {
        ClearDecChannels();
        // Only the objects go. The rows stay in the database, and the next object made for this
        // record loads them again.
        ClearOutputs(false);
    } catch (...) {
    }
    delete m_pBigScreenMgr;
    m_pBigScreenMgr = nullptr;
}

// ---- Login state ------------------------------------------------------------------------------------------------

int CDecoder::LoginAddressOf(const tagDecoderData& data, std::string& address)
{
    // Cleared up front, so each result other than LOGIN_ADDRESS_OK leaves the address empty.
    address.clear();
    switch (data.uLoginType) {
        case 0:
            // Login type 0 hands the stored text on unchanged, without looking anything up.
            address = FieldText(data.szAddress);
            return LOGIN_ADDRESS_OK;
        case 1: {
            const std::vector<std::string> addresses = ResolveHostAddress(FieldText(data.szAddress));
            if (addresses.empty()) return LOGIN_ADDRESS_UNRESOLVED;
            // A host name may resolve to several addresses; only the first is used, cut to 64
            // characters.
            address = addresses.front().substr(0, 64);
            return LOGIN_ADDRESS_OK;
        }
        case 2: {
            // Asked by serial first, then by name.
            const std::string server = FieldText(data.szIPServerAddr);
            const std::string id = FieldText(data.szIDForLoginIPServer);
            const unsigned short length = static_cast<unsigned short>(id.size());
            // Zeroed, so the buffer reads as an empty string until an answer is written.
            char answer[BRONTEL_ADDRESS_BUFFER_LEN] = {0};
            bool resolved =
                BRONTEL_GetDVRIPByResolveSvr(server.c_str(), IP_SERVER_PORT, "", 0, id.c_str(), length, answer);
            // The second attempt passes the same id in the other pair of arguments. The buffer is
            // wiped before it, so nothing of the first attempt can mix with the new answer.
            if (!resolved) {
                std::memset(answer, 0, sizeof(answer));
                resolved =
                    BRONTEL_GetDVRIPByResolveSvr(server.c_str(), IP_SERVER_PORT, id.c_str(), length, "", 0, answer);
            }
            if (!resolved) return LOGIN_ADDRESS_NO_SERVER_ANSWER;
            // The answer is read as a C string from here on, so it must end inside the buffer even
            // if the whole of it was filled.
            answer[sizeof(answer) - 1] = 0;
            // The server may report success with text that is no address. That gets a result of
            // its own, because the SDK then has no error that would explain the failure.
            if (!IsAddressLiteral(answer)) return LOGIN_ADDRESS_NOT_AN_ADDRESS;
            address = answer;
            return LOGIN_ADDRESS_OK;
        }
        default:
            // An unknown type means a bad record and not a failed login, so it leaves Login as an
            // exception instead of a result code.
            throw CError(ERROR_UNKNOWN_LOGIN_TYPE,
                         QCoreApplication::translate("Korvane::CDecoder", "Unknown login type").toStdString(),
                         data.uLoginType);
    }
}

// Finds the address, then logs in with the stored port, user and password. pDeviceInfo must point
// to a whole BRONTEL_DEVICE_INFO, which the SDK fills; the address used stays in
// m_strLoginAddress.
int CDecoder::LoginToDevice(unsigned char* pDeviceInfo, int& addressResult)
{
    BRONTEL_DEVICE_INFO* pInfo = reinterpret_cast<BRONTEL_DEVICE_INFO*>(pDeviceInfo);
    const std::string user = FieldText(m_struDecoderData.szUserName);
    const std::string password = FieldText(m_struDecoderData.szUserPwd);

    // Any negative id is a failed login: the SDK's own failures are told apart from these by
    // addressResult, never by the value.
    addressResult = LoginAddressOf(m_struDecoderData, m_strLoginAddress);
    // Returns before the SDK is called, so -1 here says nothing about the device; the caller must
    // look at addressResult first.
    if (addressResult != LOGIN_ADDRESS_OK) return -1;
    return BRONTEL_Login_V30(m_strLoginAddress.c_str(), m_struDecoderData.wPort, user.c_str(), password.c_str(), pInfo);
}

// Returns true when the stored port or password is known to be unusable, with the error code set
// and the pending mark cleared as after a real attempt. When both are bad, the port error is the
// one reported. The caller sends the event once it has released the lock.
bool CDecoder::RefusesUnusableLoginData()
{
    if (m_strPortError.empty() && m_strPasswordError.empty()) return false;
    // A login without the password would only be refused, or count against the account;
    // another port than the stored one would reach another service, or another device.
    const bool portError = !m_strPortError.empty();
    m_bLoginPending = false;
    WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[CDecoder]Login decoder failed, decoder name: '%s', %s",
             FieldText(m_struDecoderData.szName).c_str(), (portError ? m_strPortError : m_strPasswordError).c_str());
    // In this file the second argument is 0 for the program's own DECODER_ERROR codes and 1 for an
    // error number of the SDK.
    SetErrorCode(2, 0, portError ? DECODER_ERROR_PORT_INVALID : DECODER_ERROR_PASSWORD_UNREADABLE);
    return true;
}

// Turns a failed attempt into a log line and an error code. An unusable answer of the IP server
// has its own code; an IP server that did not answer and a login the device refused both take the
// SDK's last error.
void CDecoder::KeepLoginFailure(int addressResult)
{
    const std::string name = FieldText(m_struDecoderData.szName);
    m_strLoginAddress.clear();
    if (addressResult == LOGIN_ADDRESS_NOT_AN_ADDRESS) {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[CDecoder]Login decoder failed, decoder name: '%s', the IP server answered no address", name.c_str());
        SetErrorCode(2, 0, DECODER_ERROR_RESOLVE);
        return;
    }
    // Read before further SDK calls, since the SDK keeps only its last error.
    const int error = static_cast<int>(BRONTEL_GetLastError());
    // A null text is replaced by "" below, because printing a null pointer with %s is undefined.
    const char* pText = BRONTEL_GetErrorMsg(nullptr);
    WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
             "[CDecoder]Login decoder failed, decoder name: '%s', error code: %d, error message: '%s'", name.c_str(),
             error, pText ? pText : "");
    SetErrorCode(2, 1, error);
}

// Takes back a login that was not adopted. It sends no events and leaves the outputs alone, as
// they have not been set online yet; m_iUserID must hold a login.
void CDecoder::DropLogin()
{
    BRONTEL_Logout_V30(m_iUserID);
    m_iUserID = -1;
    m_strLoginAddress.clear();
}

// Checks that the device is a decoder, then brings the record, the rows and the outputs in line
// with it. On both failures the login is closed and the error code set, and Login decides from the
// result whether observers are told.
int CDecoder::AdoptLoggedInDevice(const tagLoginDeviceInfo& info)
{
    const std::string name = FieldText(m_struDecoderData.szName);
    const uint16_t type = DecoderTypeOf(info);
    // Tested before the record is touched, so a refused device needs only DropLogin and no
    // restoring.
    if (!DeviceCaps::GetInstance()->IsInTypeSet1(type)) {
        DropLogin();
        qCDebug(lcDevices, "[Vistrel][CDecoder]Login refused: decoder '%s' is of device type %d, not a decoder type",
                name.c_str(), static_cast<int>(type));
        SetErrorCode(2, 0, DECODER_ERROR_NOT_DECODER);
        return ADOPT_NOT_DECODER;
    }
    const tagDecoderData before = m_struDecoderData;
    // Must be set before the refresh: RefreshAbility chooses its reader by this type, and the new
    // record is made from this one.
    m_struDecoderData.wSubSysType = type;

    const std::string serial = info.GetSerial();
    // Another serial means another device behind the same login data. Its outputs may differ even
    // where the counts agree, so the flag is passed on to force a rebuild.
    const bool serialChanged = !IsEqualField(m_struDecoderData.szIdentifier, serial);
    if (serialChanged) CopyToField(m_struDecoderData.szIdentifier, serial);
    const bool stored = DeviceTypeCodes::HasAbilitiesInLoginInfo(type) ? RefreshFromLoginInfo(info, serialChanged)
                                                                       : RefreshAbility(serialChanged);
    if (!stored) {
        // The rows and outputs stay as they were; the next login (or patrol pass) tries again.
        DropLogin();
        // Brings back the old type and serial too. If the new serial stayed, the next login would
        // see no change and would not force the rebuild that failed here.
        m_struDecoderData = before;
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[CDecoder]Login decoder failed, decoder name: '%s', the outputs the device reports could not be "
                 "stored",
                 name.c_str());
        SetErrorCode(2, 0, DECODER_ERROR_OUTPUTS_NOT_STORED);
        return ADOPT_NOT_STORED;
    }
    return ADOPT_OK;
}

// Holds the lock from the address lookup to the adoption of the device and releases it before the
// events it sends itself. A decoder already logged in returns true without a second login or an
// event.
bool CDecoder::Login()
{
    Vekt_Guard guard(&m_mutex);
    if (IsLogin()) return true;
    if (RefusesUnusableLoginData()) {
        // Observers are told without the decoder's lock: they may ask the managers, whose locks come first.
        guard.Release();
        Notify(enumEventLoginFailed);
        return false;
    }

    // The fields must be terminated within their size. These checks exist only in builds with
    // assertions on.
    assert(FitsField(m_struDecoderData.szAddress));
    assert(FitsField(m_struDecoderData.szUserName));
    assert(FitsField(m_struDecoderData.szUserPwd));
    BRONTEL_DEVICE_INFO deviceInfo;
    std::memset(&deviceInfo, 0, sizeof(deviceInfo));
    m_strLoginAddress.clear();

    int addressResult = LOGIN_ADDRESS_OK;
    const int loginId = LoginToDevice(reinterpret_cast<unsigned char*>(&deviceInfo), addressResult);
    if (addressResult == LOGIN_ADDRESS_UNRESOLVED) {
        // The host name gave no address: no login was tried.
        m_strLoginAddress.clear();
        // No event is sent on this path, and it returns before the pending mark is cleared, so the
        // decoder still counts as waiting for its login.
        SetErrorCode(2, 0, DECODER_ERROR_RESOLVE);
        return false;
    }
    // From here on an attempt has been made, whatever its outcome.
    m_bLoginPending = false;
    if (loginId < 0) {
        KeepLoginFailure(addressResult);
        guard.Release();
        Notify(enumEventLoginFailed);
        return false;
    }
    // Set before the device is adopted, because RefreshAbility does nothing without a login and
    // the readers pass this id to the SDK.
    m_iUserID = loginId;

    tagLoginDeviceInfo info;
    ReadLoginDeviceInfo(&deviceInfo, sizeof(deviceInfo), info);
    const int adopted = AdoptLoggedInDevice(info);
    // The login is already dropped and the error code set; this result returns without the failure
    // event.
    if (adopted == ADOPT_NOT_DECODER) return false;
    if (adopted == ADOPT_NOT_STORED) {
        guard.Release();
        Notify(enumEventLoginFailed);
        return false;
    }

    // Done before the login event, so its observers find the outputs online. Outputs built during
    // this login were created online, and for them this call sends nothing.
    for (auto& output : m_vsRHOutputs)
        output->SetOnline();
    // The channel that the last logout dropped belongs to this decoder again.
    if (m_bReopenAlarm && SetupAlarmChan(true, false)) m_bReopenAlarm = false;
    // Read under the lock: after the event an observer may have changed or destroyed the decoder.
    const std::string name = FieldText(m_struDecoderData.szName);
    guard.Release();
    Notify(enumEventLogin);
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[CDecoder]Login decoder successful, decoder name: '%s'", name.c_str());
    return true;
}

// Asks the device nothing more: the login answer and the counts already held fill the record.
bool CDecoder::RefreshFromLoginInfo(const tagLoginDeviceInfo& info, bool serialChanged)
{
    tagAbilityRecord record;
    ReadLoginInfoAbility(info, record);
    return ApplyAbility(record, serialChanged);
}

// The two decoder events are sent without the lock, and also when there was no login to end. The
// outputs stay in the list, offline, while the decoding channels are deleted.
void CDecoder::Logout()
{
    Notify(enumEventBeforeLogout);
    {
        // The inner block ends the lock before the last event.
        Vekt_Guard guard(&m_mutex);
        if (IsLogin()) {
            ClearDecChannels();
            for (auto& output : m_vsRHOutputs)
                output->SetOffline();
            // The alarm channel is one of this login's: it ends with it and is opened again by
            // the next login or patrol pass.
            if (m_iAlarmHandle >= 0) {
                BRONTEL_CloseAlarmChan_V30(m_iAlarmHandle);
                m_iAlarmHandle = -1;
                m_bReopenAlarm = true;
            }
            // Comes after the alarm channel is closed, since the channel depends on this login.
            BRONTEL_Logout_V30(m_iUserID);
            m_iUserID = -1;
            m_strLoginAddress.clear();
        }
    }
    Notify(enumEventLogout);
}

bool CDecoder::SetLoginInfo(const std::string&, const std::string&, unsigned short, const std::string&,
                            const std::string&)
{
    return true;
}

// An id of 0 is a valid login; only negative ids mean none. Login, Logout and others call this
// with the mutex already held, so the mutex has to allow the same thread to lock it again.
bool CDecoder::IsLogin() const
{
    Vekt_Guard guard(&m_mutex);
    return m_iUserID >= 0;
}

int CDecoder::GetUserID() const
{
    Vekt_Guard guard(&m_mutex);
    return m_iUserID;
}

bool CDecoder::IsLoginPending() const
{
    Vekt_Guard guard(&m_mutex);
    return m_bLoginPending;
}

void CDecoder::SetLoginPending(bool pending)
{
    Vekt_Guard guard(&m_mutex);
    m_bLoginPending = pending;
}

// Opens or closes the alarm channel. With save the wish is also written to the record as
// uGuardState; Login passes false when it reopens a channel, so the stored wish does not change.
bool CDecoder::SetupAlarmChan(bool open, bool save)
{
    Vekt_Guard guard(&m_mutex);
    if (open) {
        // The wish is stored before the channel is tried, so it stays in the record even when the
        // channel cannot be opened now.
        if (save && m_struDecoderData.uGuardState == 0) {
            m_struDecoderData.uGuardState = 1;
            WriteDecoderRow();
        }
        // An open channel is kept, so a second call to open does not leave a handle behind that
        // nobody closes.
        if (m_iAlarmHandle < 0) m_iAlarmHandle = BRONTEL_SetupAlarmChan_V30(m_iUserID);
        // Brings every negative answer to -1, the one value for "no channel".
        if (m_iAlarmHandle < 0) m_iAlarmHandle = -1;
        if (m_iAlarmHandle >= 0) m_bReopenAlarm = false;
        return m_iAlarmHandle >= 0;
    }
    // An explicit close also cancels the reopening that a logout had noted; otherwise the next
    // login would open the channel again.
    m_bReopenAlarm = false;
    if (save && m_struDecoderData.uGuardState == 1) {
        m_struDecoderData.uGuardState = 0;
        WriteDecoderRow();
    }
    if (m_iAlarmHandle >= 0) {
        BRONTEL_CloseAlarmChan_V30(m_iAlarmHandle);
        m_iAlarmHandle = -1;
    }
    return true;
}

// While the text is not empty, Login refuses to try. ModifyLoginData and UpdateLoginInfo clear it
// once a new password is accepted.
void CDecoder::SetPasswordUnreadable(const std::string& error)
{
    Vekt_Guard guard(&m_mutex);
    m_strPasswordError = error;
}

std::string CDecoder::GetPasswordError() const
{
    Vekt_Guard guard(&m_mutex);
    return m_strPasswordError;
}

void CDecoder::SetStoredPortError(const std::string& error)
{
    Vekt_Guard guard(&m_mutex);
    m_strPortError = error;
}

std::string CDecoder::GetStoredPortError() const
{
    Vekt_Guard guard(&m_mutex);
    return m_strPortError;
}

bool CDecoder::HasAlarmChan() const
{
    Vekt_Guard guard(&m_mutex);
    return m_iAlarmHandle >= 0;
}

tagDecoderData CDecoder::GetDecoderData() const
{
    Vekt_Guard guard(&m_mutex);
    return m_struDecoderData;
}

int CDecoder::GetDecoderID() const
{
    Vekt_Guard guard(&m_mutex);
    return m_struDecoderData.uLsh;
}

int CDecoder::GetDeviceKind() const
{
    return m_struDecoderData.uDeviceKind;
}

std::string CDecoder::GetLoginAddress() const
{
    Vekt_Guard guard(&m_mutex);
    return m_strLoginAddress;
}

// ---- Outputs and channels ---------------------------------------------------------------------------------------

void CDecoder::GetAllOutputs(std::vector<CHandle<CDecOutput>>& outputs) const
{
    Vekt_Guard guard(&m_mutex);
    // The caller gets handles of its own and can walk them after the lock is gone, even if the
    // decoder's list is rebuilt meanwhile.
    outputs.assign(m_vsRHOutputs.begin(), m_vsRHOutputs.end());
}

void CDecoder::GetAllDecChannels(std::vector<CHandle<CDecChannel>>& channels) const
{
    Vekt_Guard guard(&m_mutex);
    channels.assign(m_vsRHDecChannels.begin(), m_vsRHDecChannels.end());
}

int CDecoder::GetDecOutputCount() const
{
    Vekt_Guard guard(&m_mutex);
    return static_cast<int>(m_vsRHOutputs.size());
}

int CDecoder::GetDecChannelCount() const
{
    Vekt_Guard guard(&m_mutex);
    return static_cast<int>(m_vsRHDecChannels.size());
}

CHandle<CDecOutput> CDecoder::GetOutputAt(int index) const
{
    Vekt_Guard guard(&m_mutex);
    if (index < 0 || static_cast<size_t>(index) >= m_vsRHOutputs.size()) return CHandle<CDecOutput>();
    return m_vsRHOutputs[static_cast<size_t>(index)];
}

// On false the caller's handle is left as it was.
bool CDecoder::FindOutputByNo(int outputNo, CHandle<CDecOutput>& output) const
{
    Vekt_Guard guard(&m_mutex);
    for (const auto& handle : m_vsRHOutputs) {
        if (handle->GetOutputData().uOutputNo == outputNo) {
            output = handle;
            return true;
        }
    }
    return false;
}

bool CDecoder::FindOutputByID(int outputLsh, CHandle<CDecOutput>& output) const
{
    Vekt_Guard guard(&m_mutex);
    for (const auto& handle : m_vsRHOutputs) {
        if (handle->GetOutputData().uLsh == outputLsh) {
            output = handle;
            return true;
        }
    }
    return false;
}

// Takes no lock itself: the caller must hold the mutex and use the raw pointer only while it does,
// since a rebuild may delete the output.
CDecOutput* CDecoder::OutputByNo(int outputNo) const
{
    for (const auto& handle : m_vsRHOutputs)
        if (handle->GetOutputData().uOutputNo == outputNo) return handle.GetPtr();
    return nullptr;
}

// Also 0 when there are no channels, so ApplyAbility compares the channel count as well.
unsigned CDecoder::GetStartDecChanNo() const
{
    Vekt_Guard guard(&m_mutex);
    return m_vsRHDecChannels.empty() ? 0 : m_vsRHDecChannels.front()->GetChannelNo();
}

void CDecoder::ClearDecChannels()
{
    DeleteAll(m_vsRHDecChannels);
}

// Replaces all channels with a consecutive run: count 4 and first 33 give 33, 34, 35 and 36. A
// count of 0 leaves none.
void CDecoder::CreateDecChannels(int count, int first)
{
    ClearDecChannels();
    for (int i = 0; i < count; ++i)
        m_vsRHDecChannels.push_back(CRelinkableHandle<CDecChannel>::Adopt(
            std::make_unique<CDecChannel>(static_cast<unsigned>(first + i), true), true));
}

void CDecoder::ClearOutputs(bool deleteRows)
{
    DeleteAll(m_vsRHOutputs);
    if (deleteRows) DecoderOutputDataProcess::DeleteOutputsOfDecoder(m_struDecoderData.uLsh);
}

void CDecoder::WriteDecoderRow()
{
    DecoderDataProcess::UpdateDecoder(m_struDecoderData);
}

// Changes the output's row and the decoder's counts together. Returns false when there is no such
// output or it already has that type; a failed write is thrown on after memory is put back.
bool CDecoder::ChangeOutputType(int outputNo, int typeIndex)
{
    Vekt_Guard guard(&m_mutex);
    CDecOutput* pOutput = OutputByNo(outputNo);
    if (!pOutput) return false;
    const int oldType = pOutput->GetOutputData().uOutputType;
    if (oldType == typeIndex) return false;
    // Both copies are taken before the transaction, because SetOutputType and the counting change
    // memory before the commit is certain.
    const tagDecoderOutputData outputBefore = pOutput->GetOutputData();
    const tagDecoderData decoderBefore = m_struDecoderData;
    try {
        DBGuarded([&] {
            CSQLite3Transaction transaction(GetResourceSysDB());
            pOutput->SetOutputType(typeIndex);
            // Ordered by type index (BNC 0, VGA 1, HDMI 2, DVI 3). Going from HDMI to DVI takes
            // one from counts[2] and adds one to counts[3].
            int32_t* counts[4] = {&m_struDecoderData.uBNCOutputNum, &m_struDecoderData.uVGAOutputNum,
                                  &m_struDecoderData.uHDMIOutputNum, &m_struDecoderData.uDVIOutputNum};
            if (oldType >= 0 && oldType < 4) --*counts[oldType];
            if (typeIndex >= 0 && typeIndex < 4) ++*counts[typeIndex];
            WriteDecoderRow();
            transaction.Commit();
        });
    } catch (const CError&) {
        // Without the commit the rows keep their old values, so the output and the decoder's
        // record must return to theirs as well.
        pOutput->RestoreOutputData(outputBefore);
        m_struDecoderData = decoderBefore;
        throw;
    }
    return true;
}

// Runs several changes as one: they are committed only when the body returns true. When it returns
// false or throws a CError, the decoder's record and the records of its outputs go back to the
// copies made at the start, and the result is false.
bool CDecoder::StoreAllOrNone(const std::function<bool()>& body)
{
    tagDecoderData decoderBefore;
    std::vector<std::pair<CHandle<CDecOutput>, tagDecoderOutputData>> outputsBefore;
    {
        // Locked only while the copies are made; the body runs without this lock and takes what it
        // needs itself.
        Vekt_Guard guard(&m_mutex);
        decoderBefore = m_struDecoderData;
        for (const auto& output : m_vsRHOutputs) {
            CHandle<CDecOutput> handle(output);
            if (!handle.Empty()) outputsBefore.emplace_back(handle, handle->GetOutputData());
        }
    }
    bool bDone = false;
    try {
        DBGuarded([&] {
            CSQLite3Transaction transaction(GetResourceSysDB());
            bDone = body();
            if (bDone) transaction.Commit();
        });
    } catch (const CError& e) {
        qCWarning(lcDevices, "[Vistrel][Decoder]storing '%s' failed: %s", FieldText(decoderBefore.szName).c_str(),
                  e.what());
        bDone = false;
    }
    if (bDone) return true;
    Vekt_Guard guard(&m_mutex);
    m_struDecoderData = decoderBefore;
    for (auto& entry : outputsBefore)
        entry.first->RestoreOutputData(entry.second);
    return false;
}

// Sorts device types into small numbers, with the BNC count deciding between models of one type:
// for kSelaDecoder 1, 4 and 8 outputs give 2, 3 and 4. 0 means no special kind. In this file only
// 8, the matrix boards, is tested for.
int CDecoder::GetDecoderKind() const
{
    Vekt_Guard guard(&m_mutex);
    switch (m_struDecoderData.wSubSysType) {
        case DeviceTypeCodes::kOltanDecoder:
            return m_struDecoderData.uBNCOutputNum == 1 ? 1 : 0;
        case DeviceTypeCodes::kSelaDecoder:
            switch (m_struDecoderData.uBNCOutputNum) {
                case 1:
                    return 2;
                case 4:
                    return 3;
                case 8:
                    return 4;
                default:
                    return 0;
            }
        case DeviceTypeCodes::kTamoDecoder:
        case DeviceTypeCodes::kTamoHdDecoder:
            return 5;
        case DeviceTypeCodes::kCardServer:
            return 6;
        case DeviceTypeCodes::kMatrixBoard:
        case DeviceTypeCodes::kMatrixBoardB:
        case DeviceTypeCodes::kMatrixBoardC:
        case DeviceTypeCodes::kMatrixBoardD:
            return 8;
        default:
            return 0;
    }
}

// Not the opposite of IsNonBNCOutput. For kinds other than 8 both return true for any number; for
// kind 8 both return false when the output does not exist.
bool CDecoder::IsBNCOutput(int outputNo) const
{
    Vekt_Guard guard(&m_mutex);
    if (GetDecoderKind() != 8) return true;
    const CDecOutput* pOutput = OutputByNo(outputNo);
    return pOutput && pOutput->GetOutputData().uOutputType == CDecOutput::enumTypeBNC;
}

bool CDecoder::IsNonBNCOutput(int outputNo) const
{
    Vekt_Guard guard(&m_mutex);
    if (GetDecoderKind() != 8) return true;
    const CDecOutput* pOutput = OutputByNo(outputNo);
    return pOutput && pOutput->GetOutputData().uOutputType != CDecOutput::enumTypeBNC;
}

// Kinds other than 8 give false here, unlike the two methods above.
bool CDecoder::IsHDMIOrDVIOutput(int outputNo) const
{
    Vekt_Guard guard(&m_mutex);
    if (GetDecoderKind() != 8) return false;
    const CDecOutput* pOutput = OutputByNo(outputNo);
    if (!pOutput) return false;
    const int type = pOutput->GetOutputData().uOutputType;
    return type == CDecOutput::enumTypeHDMI || type == CDecOutput::enumTypeDVI;
}

// A matrix board without any outputs gives true, as no output contradicts it.
bool CDecoder::AreAllOutputsBNC() const
{
    Vekt_Guard guard(&m_mutex);
    if (GetDecoderKind() != 8) return false;
    for (const auto& handle : m_vsRHOutputs)
        if (handle->GetOutputData().uOutputType != CDecOutput::enumTypeBNC) return false;
    return true;
}

// Only matrix boards take a value. Setting the value already held returns true without a write.
bool CDecoder::SetDecodingResolution(int value)
{
    Vekt_Guard guard(&m_mutex);
    if (GetDecoderKind() != 8) return false;
    if (m_struDecoderData.uDecodingResolution != value) {
        m_struDecoderData.uDecodingResolution = value;
        WriteDecoderRow();
    }
    return true;
}

int CDecoder::GetDecodingResolutionIndex() const
{
    Vekt_Guard guard(&m_mutex);
    switch (m_struDecoderData.uDecodingResolution) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 8:
            return 3;
        default:
            return 0;
    }
}

// ---- Abilities ----------------------------------------------------------------------------------------------------

bool CDecoder::ReadStandardAbility(tagAbilityRecord& record) const
{
    std::vector<char> buffer(DECODER_ABILITY_SIZE, 0);
    // Shared, because the lookup function stored in the record still reads it after this method
    // has returned.
    auto standard = std::make_shared<tagDecoderAbility>();
    // The request and the parsing must both succeed. Otherwise the record stays at its defaults,
    // and RefreshAbility leaves the decoder as it is.
    if (!BRONTEL_GetDeviceAbility(m_iUserID, BRONTEL_ABILITY_DECODER, nullptr, 0, buffer.data(),
                                  static_cast<unsigned>(buffer.size())) ||
        !ReadDecoderAbility(buffer.data(), buffer.size(), *standard))
        return false;
    record.iChannelCount = standard->iChannelCount;
    record.iFirstChannel = standard->iFirstChannel;
    for (int t = 0; t < 4; ++t) {
        const tagOutputKindAbility& kind = standard->struKinds[t];
        record.iCounts[t] = kind.iCount;
        // A device may leave the first number of a kind it has no outputs of at 0; that kind
        // keeps its usual start, or the numbers of the other kinds would fall into its range.
        if (kind.iCount != 0 || kind.iFirstNo != 0) record.iStarts[t] = kind.iFirstNo;
    }
    record.iBigScreenCount = standard->iBigScreenCount;
    record.iFirstBigScreen = standard->iFirstBigScreen;
    // The order of the usual number ranges (1, 9, 25, 29), not of the type indexes; it fixes the
    // order in which the outputs are listed.
    for (int t :
         {CDecOutput::enumTypeVGA, CDecOutput::enumTypeBNC, CDecOutput::enumTypeHDMI, CDecOutput::enumTypeDVI}) {
        std::vector<int> numbers;
        // A kind's numbers run on without gaps: first number 25 and count 2 give 25 and 26.
        for (int i = 0; i < standard->struKinds[t].iCount; ++i)
            numbers.push_back(standard->struKinds[t].iFirstNo + i);
        record.AddOutputs(OutputKindText(t), t, numbers);
    }
    // The lookup never refuses an output. When the device lists no division types for one, the
    // flag stays false and the output keeps those it has.
    record.fnOutputAbility = [standard](int type, int outputNo, tagAbilityRecord::tagOutputAbility& ability) {
        const DivideTypeBytes* pEntry = FindOutputDivideTypes(*standard, type, outputNo);
        ability.bDivideTypes = pEntry != nullptr;
        if (pEntry) ability.vcDivideTypes = DivideTypesOf(*pEntry);
        ability.vcDispAbility = OutputDispAbility(*standard, type);
        return true;
    };
    return true;
}

bool CDecoder::ReadBoardAbilities(tagAbilityRecord& record) const
{
    std::vector<char> buffer(DECODER_BOARD_ABILITY_SIZE, 0);
    auto boards = std::make_shared<tagBoardAbilities>();
    if (!BRONTEL_GetDeviceAbility(m_iUserID, BRONTEL_ABILITY_DECODER_BOARDS, nullptr, 0, buffer.data(),
                                  static_cast<unsigned>(buffer.size())) ||
        !ReadBoardAbility(buffer.data(), buffer.size(), *boards))
        return false;
    record.iChannelCount = boards->GetChannelCount();
    record.iFirstChannel = boards->iBase;
    record.iCounts[CDecOutput::enumTypeBNC] = boards->GetOutputCount(false);
    // The record has no count for type 4, so the outputs added below as type 4 are counted under
    // VGA. OutputsDiffer compares with that same count.
    record.iCounts[CDecOutput::enumTypeVGA] = boards->GetOutputCount(true);
    record.AddOutputs(OutputKindText(CDecOutput::enumTypeBNC), CDecOutput::enumTypeBNC,
                      boards->GetOutputNumbers(false));
    record.AddOutputs(OutputKindText(CDecOutput::enumTypeHD), CDecOutput::enumTypeHD, boards->GetOutputNumbers(true));
    record.fnOutputAbility = [boards](int type, int outputNo, tagAbilityRecord::tagOutputAbility& ability) {
        size_t board = 0;
        size_t index = 0;
        // An output that belongs to no board keeps all its abilities.
        if (!FindBoardOfOutput(*boards, type, outputNo, board, index)) return false;
        const tagBoardAbility& found = boards->vcBoards[board];
        ability.bDivideTypes = true;
        ability.vcDivideTypes = DivideTypesOf(found.vcDivideTypes[index]);
        ability.bOutputTypes = true;
        // BNC outputs on a board get empty lists here, which clears any switchable types and
        // display formats they had.
        if (type == CDecOutput::enumTypeHD) {
            ability.vcOutputTypes = BoardOutputTypes(found);
            ability.vcDispAbility = BoardDispAbility(found);
        }
        return true;
    };
    return true;
}

void CDecoder::ReadLoginInfoAbility(const tagLoginDeviceInfo& info, tagAbilityRecord& record) const
{
    // Types 20 and 4: the channels and the BNC count come from the login, and they have no outputs.
    const tagDecoderData& held = m_struDecoderData;
    // The record's output list and lookup function stay empty, so a rebuild from it removes the
    // outputs still held and adds none.
    record.iChannelCount = info.iChannelCount;
    record.iFirstChannel = info.iFirstChannel;
    record.iCounts[CDecOutput::enumTypeBNC] = info.iChannelCount;
    // Copied from the held record, so OutputsDiffer can only find a change in the BNC count.
    record.iCounts[CDecOutput::enumTypeVGA] = held.uVGAOutputNum;
    record.iCounts[CDecOutput::enumTypeHDMI] = held.uHDMIOutputNum;
    record.iCounts[CDecOutput::enumTypeDVI] = held.uDVIOutputNum;
    record.iStarts[CDecOutput::enumTypeBNC] = held.uBNCOutputStartNo;
    record.iStarts[CDecOutput::enumTypeVGA] = held.uVGAOutputStartNo;
    record.iStarts[CDecOutput::enumTypeHDMI] = held.uHDMIOutputStartNo;
    record.iStarts[CDecOutput::enumTypeDVI] = held.uDVIOutputStartNo;
    record.iBigScreenCount = held.uAbilityFlag1;
    record.iFirstBigScreen = held.uAbilityFlag2;
    record.bTellRebuild = false;
}

// Compares only the four counts. A different device with equal counts is caught by its serial,
// which makes the caller force the rebuild.
bool CDecoder::OutputsDiffer(const tagAbilityRecord& record) const
{
    const tagDecoderData& held = m_struDecoderData;
    return held.uBNCOutputNum != record.iCounts[CDecOutput::enumTypeBNC] ||
           held.uVGAOutputNum != record.iCounts[CDecOutput::enumTypeVGA] ||
           held.uHDMIOutputNum != record.iCounts[CDecOutput::enumTypeHDMI] ||
           held.uDVIOutputNum != record.iCounts[CDecOutput::enumTypeDVI];
}

// Works in four steps: match the held outputs with the wanted ones, name the new ones, write all
// rows in one transaction, then swap the lists. next comes by value because the counts are filled
// in here.
bool CDecoder::StoreOutputs(const tagAbilityRecord& record, tagDecoderData next)
{
    next.uBNCOutputNum = record.iCounts[CDecOutput::enumTypeBNC];
    next.uVGAOutputNum = record.iCounts[CDecOutput::enumTypeVGA];
    next.uHDMIOutputNum = record.iCounts[CDecOutput::enumTypeHDMI];
    next.uDVIOutputNum = record.iCounts[CDecOutput::enumTypeDVI];

    // An output the device still has (same type and number) keeps its object and its row, with
    // what hangs on the row; the others go, and the new ones get rows.
    std::vector<CRelinkableHandle<CDecOutput>> held = m_vsRHOutputs;
    // kept[i], rows[i] and record.vcOutputs[i] belong to the same output; an empty kept[i] marks a
    // new one whose row is in rows[i].
    std::vector<CRelinkableHandle<CDecOutput>> kept(record.vcOutputs.size());
    std::vector<tagDecoderOutputData> rows(record.vcOutputs.size());
    for (size_t i = 0; i < record.vcOutputs.size(); ++i) {
        const tagAbilityRecord::tagOutput& wanted = record.vcOutputs[i];
        for (auto& handle : held) {
            if (handle.Empty()) continue;
            const tagDecoderOutputData& data = handle->GetOutputData();
            if (data.uOutputType != wanted.iType || data.uOutputNo != wanted.iOutputNo) continue;
            kept[i] = handle;
            // Emptied so that it cannot match twice. What is still filled in held after the loops
            // are the outputs the device no longer has.
            handle = CRelinkableHandle<CDecOutput>();
            break;
        }
    }
    // A new output does not take the name a kept one still has: the next free number of its kind.
    std::set<std::string> names;
    for (const auto& handle : kept)
        if (!handle.Empty()) names.insert(FieldText(handle->GetOutputData().szName));
    for (size_t i = 0; i < record.vcOutputs.size(); ++i) {
        if (!kept[i].Empty()) continue;
        const tagAbilityRecord::tagOutput& wanted = record.vcOutputs[i];
        std::string name = wanted.strName;
        // Ends the search. With n names taken, n + 1 different candidates must hold a free one: if
        // "01" and "02" of a kind are taken, a new output of index 0 tries both and gets "03",
        // with last at 3. The limit also stops the loop if cutting makes long names equal.
        const int last = wanted.iIndex + 1 + static_cast<int>(names.size());
        for (int index = wanted.iIndex + 1; names.count(name) != 0 && index <= last; ++index)
            name = tagAbilityRecord::OutputName(wanted.strKind, index);
        // Entered at once, so that the next new output does not choose the same name.
        names.insert(name);
        CopyToField(rows[i].szName, name);
        rows[i].uDecoderLsh = next.uLsh;
        rows[i].uOutputNo = wanted.iOutputNo;
        rows[i].uOutputType = wanted.iType;
    }
    try {
        DBGuarded([&] {
            // Removed rows, added rows and the counts in the decoder's row must change together,
            // or the next LoadOutputs would find a number of rows that does not fit the counts.
            CSQLite3Transaction transaction(GetResourceSysDB());
            for (const auto& handle : held)
                if (!handle.Empty()) DecoderOutputDataProcess::DeleteOutput(handle->GetOutputData().uLsh);
            for (size_t i = 0; i < rows.size(); ++i)
                if (kept[i].Empty()) DecoderOutputDataProcess::AddOutput(rows[i]);
            DecoderDataProcess::UpdateDecoder(next);
            transaction.Commit();
        });
    } catch (const CError& e) {
        qCWarning(lcDevices, "[Vistrel][CDecoder]the outputs of decoder '%s' were not stored: %s",
                  FieldText(next.szName).c_str(), e.what());
        // No member has been changed up to here, so there is nothing to restore.
        return false;
    }

    m_struDecoderData = next;
    std::vector<CRelinkableHandle<CDecOutput>> outputs;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!kept[i].Empty()) {
            // The same object goes back into the list, so handles others hold on it stay good.
            outputs.push_back(kept[i]);
            continue;
        }
        // Created online, because a rebuild runs only while the decoder is logged in.
        outputs.push_back(
            AdoptOutput(std::make_unique<CDecOutput>(rows[i], true, next.uVGAOutputStartNo, next.uBNCOutputStartNo,
                                                     next.uHDMIOutputStartNo, next.uDVIOutputStartNo)));
    }
    // The new list is in place before the dropped outputs are deleted, so an observer told that
    // one goes offline no longer finds it in the decoder.
    m_vsRHOutputs.swap(outputs);
    for (auto& handle : held)
        if (!handle.Empty()) handle.ReleaseTarget();
    return true;
}

// Brings rows, outputs, channels and abilities in line with what the device reported. force
// rebuilds even when the counts agree. Returns false only when the rows could not be stored.
bool CDecoder::ApplyAbility(const tagAbilityRecord& record, bool force)
{
    tagDecoderData next = m_struDecoderData;
    next.uVGAOutputStartNo = record.iStarts[CDecOutput::enumTypeVGA];
    next.uBNCOutputStartNo = record.iStarts[CDecOutput::enumTypeBNC];
    next.uHDMIOutputStartNo = record.iStarts[CDecOutput::enumTypeHDMI];
    next.uDVIOutputStartNo = record.iStarts[CDecOutput::enumTypeDVI];
    next.uAbilityFlag1 = record.iBigScreenCount;
    next.uAbilityFlag2 = record.iFirstBigScreen;

    // The rows first: when they cannot be written, nothing in memory changes.
    const bool rebuild = force || OutputsDiffer(record);
    if (rebuild) {
        if (!StoreOutputs(record, next)) return false;
    } else {
        // With the same counts the outputs stay, and only the starts and the big screen numbers in
        // the held record change.
        m_struDecoderData = next;
    }
    // The outputs renumber by the starts of the device, not by the defaults they were loaded with.
    for (auto& output : m_vsRHOutputs)
        output->SetOutputStartNos(next.uVGAOutputStartNo, next.uBNCOutputStartNo, next.uHDMIOutputStartNo,
                                  next.uDVIOutputStartNo);

    // New channels mean new objects, so the present ones are kept when neither their count nor
    // their first number has changed.
    if (force || GetDecChannelCount() != record.iChannelCount ||
        static_cast<int>(GetStartDecChanNo()) != record.iFirstChannel)
        CreateDecChannels(record.iChannelCount, record.iFirstChannel);

    if (record.fnOutputAbility) {
        for (auto& handle : m_vsRHOutputs) {
            CDecOutput& output = *handle.GetPtr();
            tagAbilityRecord::tagOutputAbility ability;
            // Asked by the type and number each output has now, so kept and new outputs are
            // treated alike.
            if (!record.fnOutputAbility(output.GetOutputData().uOutputType, output.GetOutputData().uOutputNo, ability))
                continue;
            if (ability.bDivideTypes) output.SetDivideTypes(ability.vcDivideTypes);
            if (ability.bOutputTypes) output.SetOutputTypes(ability.vcOutputTypes);
            output.SetDispAbility(ability.vcDispAbility);
        }
    }

    // Comes last, when outputs, channels and abilities are all in place.
    if (rebuild && record.bTellRebuild) Notify(enumEventChanged);
    return true;
}

// False means only that the rows could not be stored. Without a login, for types whose data came
// with the login, and when the device does not answer, it changes nothing and returns true.
bool CDecoder::RefreshAbility(bool force)
{
    Vekt_Guard guard(&m_mutex);
    if (!IsLogin()) return true;
    const int type = m_struDecoderData.wSubSysType;
    if (DeviceTypeCodes::HasAbilitiesInLoginInfo(type)) return true;
    tagAbilityRecord record;
    const bool read = type == DeviceTypeCodes::kCardServer ? ReadBoardAbilities(record) : ReadStandardAbility(record);
    // A device that does not answer leaves everything as it was.
    if (!read) return true;
    return ApplyAbility(record, force);
}

// Makes an offline output from each stored row. The asserts keep it to a decoder that is neither
// logged in nor already holding outputs, as in the constructor.
void CDecoder::LoadOutputs()
{
    Vekt_Guard guard(&m_mutex);
    assert(!IsLogin());
    assert(m_vsRHOutputs.empty());
    std::vector<tagDecoderOutputData> rows;
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, m_struDecoderData.uLsh);
    const tagDecoderData& record = m_struDecoderData;
    // Added as long long, since four 32-bit counts from the database could overflow an int.
    const long long expected = static_cast<long long>(record.uBNCOutputNum) + record.uVGAOutputNum +
                               record.uHDMIOutputNum + record.uDVIOutputNum;
    // A difference is only logged; the rows found are used, and the counts are compared with the
    // device's at the next login.
    if (static_cast<long long>(rows.size()) != expected)
        qCDebug(lcDevices,
                "Datebase exception, decoder's infomation is not the same with the infomation that storaged in "
                "database.");
    for (const auto& row : rows)
        m_vsRHOutputs.push_back(
            AdoptOutput(std::make_unique<CDecOutput>(row, false, record.uVGAOutputStartNo, record.uBNCOutputStartNo,
                                                     record.uHDMIOutputStartNo, record.uDVIOutputStartNo)));
}

bool CDecoder::RefreshBigScreens()
{
    // Not under the mutex: the refresh looks the decoder up through the manager, whose lock
    // comes before a decoder's.
    CBigScreenMgr_Decoder* pMgr = GetBigScreenMgr();
    if (!pMgr) return false;
    // The states are updated only after a successful refresh.
    if (!pMgr->RefreshFromDevice()) return false;
    pMgr->UpdateBigScreenState();
    return true;
}

CBigScreenMgr_Decoder* CDecoder::GetBigScreenMgr() const
{
    Vekt_Guard guard(&m_mutex);
    return m_pBigScreenMgr;
}

// ---- Login data ---------------------------------------------------------------------------------------------------

bool CDecoder::ModifyLoginData(const std::string& name, const std::string& address, unsigned short port,
                               const std::string& user, const std::string& password, int loginType, bool save)
{
    // Checked first, so an incomplete entry costs neither the duplicate search nor a write.
    if (name.empty() || address.empty() || user.empty() || password.empty()) return false;
    // Before the mutex: the manager's lock comes first, and the others' records take their mutexes.
    const bool duplicate = CDecoderMgr::GetInstance()->IsDuplicate(GetDecoderID(), [&](const tagDecoderData& other) {
        // A name must be unique, an address only together with its port: two decoders behind one
        // address on ports 8000 and 8001 are accepted.
        return IsEqualField(other.szName, name) || (IsEqualField(other.szAddress, address) && other.wPort == port);
    });
    if (duplicate) return false;
    Vekt_Guard guard(&m_mutex);
    // Changes go into a copy, so a failed write leaves the held record untouched.
    tagDecoderData next = m_struDecoderData;
    CopyToField(next.szName, name);
    CopyToField(next.szAddress, address);
    CopyToField(next.szUserName, user);
    CopyToField(next.szUserPwd, password);
    next.wPort = port;
    next.uLoginType = loginType;
    // Without save the new data live only in memory, until something else writes the row.
    if (save && !StoreLoginData(next, false)) return false;
    m_struDecoderData = next;
    // The entered password and port replace the unreadable ones, so Login stops refusing. A login
    // that is open now is not ended; the new data serve the next one.
    m_strPasswordError.clear();
    m_strPortError.clear();
    Notify(enumEventChanged);
    return true;
}

// Writes the decoder's row and, with dropOutputs, deletes its output rows in the same transaction,
// so that counts of 0 and leftover rows cannot stand side by side. A failure is logged and gives
// false, with memory unchanged.
bool CDecoder::StoreLoginData(const tagDecoderData& next, bool dropOutputs)
{
    try {
        DBGuarded([&] {
            CSQLite3Transaction transaction(GetResourceSysDB());
            if (dropOutputs) DecoderOutputDataProcess::DeleteOutputsOfDecoder(next.uLsh);
            DecoderDataProcess::UpdateDecoder(next);
            transaction.Commit();
        });
    } catch (const CError& e) {
        qCWarning(lcDevices, "[Vistrel][CDecoder]the login data of decoder '%s' were not stored: %s",
                  FieldText(m_struDecoderData.szName).c_str(), e.what());
        return false;
    }
    return true;
}

bool CDecoder::ModifyDecoderInfo(const std::string& name, const std::string& address, unsigned short port,
                                 const std::string& user, const std::string& password, bool save)
{
    // Login type 0: the address is used as it was entered.
    return ModifyLoginData(name, address, port, user, password, 0, save);
}

bool CDecoder::ModifyDecoderInfoEx(const std::string& name, const std::string& address, unsigned short port,
                                   const std::string& user, const std::string& password)
{
    // Login type 1: the address is a host name that is resolved at each login. This variant is
    // always saved.
    return ModifyLoginData(name, address, port, user, password, 1, true);
}

// Switches the decoder to login type 2, by way of an IP server. The device id may be empty, the
// other texts may not.
bool CDecoder::UpdateLoginInfo(const std::string& name, unsigned short port, const std::string& user,
                               const std::string& password, const std::string& ipServerAddr,
                               const std::string& deviceId)
{
    if (name.empty() || user.empty() || password.empty() || ipServerAddr.empty()) return false;
    // An empty device id matches no serial: decoders never logged in all have an empty one.
    const bool duplicate = CDecoderMgr::GetInstance()->IsDuplicate(GetDecoderID(), [&](const tagDecoderData& other) {
        return IsEqualField(other.szName, name) || (!deviceId.empty() && IsEqualField(other.szIdentifier, deviceId));
    });
    if (duplicate) return false;
    Vekt_Guard guard(&m_mutex);
    tagDecoderData next = m_struDecoderData;
    // An id that differs from the known serial points to another device, whose outputs are not
    // those stored. With serial "A1" held, "B2" drops the outputs, while "A1" or an empty id keeps
    // them.
    const bool otherDevice = !deviceId.empty() && !IsEqualField(m_struDecoderData.szIdentifier, deviceId);
    if (otherDevice) {
        next.uBNCOutputNum = 0;
        next.uVGAOutputNum = 0;
        next.uHDMIOutputNum = 0;
        next.uDVIOutputNum = 0;
    }
    CopyToField(next.szName, name);
    next.wPort = port;
    CopyToField(next.szUserName, user);
    CopyToField(next.szUserPwd, password);
    CopyToField(next.szIDForLoginIPServer, deviceId);
    CopyToField(next.szIPServerAddr, ipServerAddr);
    next.uLoginType = 2;
    if (!StoreLoginData(next, otherDevice)) return false;
    if (otherDevice) {
        // Only after the write has succeeded; the rows are gone already, so ClearOutputs need not
        // delete them again.
        ClearDecChannels();
        ClearOutputs(false);
    }
    m_struDecoderData = next;
    m_strPasswordError.clear();
    m_strPortError.clear();
    Notify(enumEventChanged);
    return true;
}

}  // namespace Korvane

// The static runs the registration once, safely across threads, and later calls return the same
// id; each constructor can therefore call it. Qt needs the registration to pass an HDecoder
// through queued signals.
int RegisterHDecoderMetaType()
{
    static const int s_iType = qRegisterMetaType<HDecoder>("HDecoder");
    return s_iType;
}
