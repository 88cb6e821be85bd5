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
#include <memory>

namespace Korvane {

namespace {

const unsigned short IP_SERVER_PORT = 7071;

template <size_t N>
bool FitsField(const char (&field)[N])
{
    return strnlen(field, N) < N;
}

// A well-formed IPv4 or IPv6 literal.
bool IsAddressLiteral(const std::string& text)
{
    unsigned char buffer[sizeof(struct in6_addr)];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

template <typename T>
void DeleteAll(std::vector<CRelinkableHandle<T>>& handles)
{
    std::vector<CRelinkableHandle<T>> taken;
    taken.swap(handles);
    for (auto& handle : taken)
        handle.ReleaseTarget();
}

}  // namespace

CDecoder::CDecoder()
    : m_iUserID(-1), m_iAlarmHandle(-1), m_pBigScreenMgr(nullptr), m_bLoginPending(false), m_bReopenAlarm(false)
{
    RegisterHDecoderMetaType();
}

CDecoder::CDecoder(const tagDecoderData& data)
    : m_struDecoderData(data),
      m_iUserID(-1),
      m_iAlarmHandle(-1),
      m_pBigScreenMgr(nullptr),
      m_bLoginPending(true),
      m_bReopenAlarm(false)
{
    RegisterHDecoderMetaType();
    LoadOutputs();
    m_pBigScreenMgr = new CBigScreenMgr_Decoder;
    m_pBigScreenMgr->Init(m_struDecoderData.uLsh);
}

CDecoder::~CDecoder()
{
    try {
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
        ClearOutputs(false);
    } catch (...) {
    }
    delete m_pBigScreenMgr;
    m_pBigScreenMgr = nullptr;
}

// ---- Login state ------------------------------------------------------------------------------------------------

int CDecoder::LoginAddressOf(const tagDecoderData& data, std::string& address)
{
    address.clear();
    switch (data.uLoginType) {
        case 0:
            address = FieldText(data.szAddress);
            return LOGIN_ADDRESS_OK;
        case 1: {
            const std::vector<std::string> addresses = ResolveHostAddress(FieldText(data.szAddress));
            if (addresses.empty()) return LOGIN_ADDRESS_UNRESOLVED;
            address = addresses.front().substr(0, 64);
            return LOGIN_ADDRESS_OK;
        }
        case 2: {
            // Asked by serial first, then by name.
            const std::string server = FieldText(data.szIPServerAddr);
            const std::string id = FieldText(data.szIDForLoginIPServer);
            const unsigned short length = static_cast<unsigned short>(id.size());
            char answer[BRONTEL_ADDRESS_BUFFER_LEN] = {0};
            bool resolved =
                BRONTEL_GetDVRIPByResolveSvr(server.c_str(), IP_SERVER_PORT, "", 0, id.c_str(), length, answer);
            if (!resolved) {
                std::memset(answer, 0, sizeof(answer));
                resolved =
                    BRONTEL_GetDVRIPByResolveSvr(server.c_str(), IP_SERVER_PORT, id.c_str(), length, "", 0, answer);
            }
            if (!resolved) return LOGIN_ADDRESS_NO_SERVER_ANSWER;
            answer[sizeof(answer) - 1] = 0;
            if (!IsAddressLiteral(answer)) return LOGIN_ADDRESS_NOT_AN_ADDRESS;
            address = answer;
            return LOGIN_ADDRESS_OK;
        }
        default:
            throw CError(ERROR_UNKNOWN_LOGIN_TYPE,
                         QCoreApplication::translate("Korvane::CDecoder", "Unknown login type").toStdString(),
                         data.uLoginType);
    }
}

int CDecoder::LoginToDevice(unsigned char* pDeviceInfo, int& addressResult)
{
    BRONTEL_DEVICE_INFO* pInfo = reinterpret_cast<BRONTEL_DEVICE_INFO*>(pDeviceInfo);
    const std::string user = FieldText(m_struDecoderData.szUserName);
    const std::string password = FieldText(m_struDecoderData.szUserPwd);

    // Any negative id is a failed login: the SDK's own failures are told apart from these by
    // addressResult, never by the value.
    addressResult = LoginAddressOf(m_struDecoderData, m_strLoginAddress);
    if (addressResult != LOGIN_ADDRESS_OK) return -1;
    return BRONTEL_Login_V30(m_strLoginAddress.c_str(), m_struDecoderData.wPort, user.c_str(), password.c_str(), pInfo);
}

bool CDecoder::Login()
{
    Vekt_Guard guard(&m_mutex);
    if (IsLogin()) return true;
    if (!m_strPortError.empty() || !m_strPasswordError.empty()) {
        // A login without the password would only be refused, or count against the account;
        // another port than the stored one would reach another service, or another device.
        const bool portError = !m_strPortError.empty();
        m_bLoginPending = false;
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[CDecoder]Login decoder failed, decoder name: '%s', %s",
                 FieldText(m_struDecoderData.szName).c_str(),
                 (portError ? m_strPortError : m_strPasswordError).c_str());
        SetErrorCode(2, 0, portError ? DECODER_ERROR_PORT_INVALID : DECODER_ERROR_PASSWORD_UNREADABLE);
        // Observers are told without the decoder's lock: they may ask the managers, whose locks come first.
        guard.Release();
        Notify(enumEventLoginFailed);
        return false;
    }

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
        SetErrorCode(2, 0, DECODER_ERROR_RESOLVE);
        return false;
    }
    m_bLoginPending = false;

    const std::string name = FieldText(m_struDecoderData.szName);
    if (loginId < 0) {
        m_strLoginAddress.clear();
        if (addressResult == LOGIN_ADDRESS_NOT_AN_ADDRESS) {
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[CDecoder]Login decoder failed, decoder name: '%s', the IP server answered no address",
                     name.c_str());
            SetErrorCode(2, 0, DECODER_ERROR_RESOLVE);
        } else {
            const int error = static_cast<int>(BRONTEL_GetLastError());
            const char* pText = BRONTEL_GetErrorMsg(nullptr);
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[CDecoder]Login decoder failed, decoder name: '%s', error code: %d, error message: '%s'",
                     name.c_str(), error, pText ? pText : "");
            SetErrorCode(2, 1, error);
        }
        guard.Release();
        Notify(enumEventLoginFailed);
        return false;
    }
    m_iUserID = loginId;

    tagLoginDeviceInfo info;
    ReadLoginDeviceInfo(&deviceInfo, sizeof(deviceInfo), info);
    const uint16_t type = DecoderTypeOf(info);
    if (!DeviceCaps::GetInstance()->IsInTypeSet1(type)) {
        BRONTEL_Logout_V30(m_iUserID);
        m_iUserID = -1;
        m_strLoginAddress.clear();
        qCDebug(lcDevices, "[Vistrel][CDecoder]Login refused: decoder '%s' is of device type %d, not a decoder type",
                name.c_str(), static_cast<int>(type));
        SetErrorCode(2, 0, DECODER_ERROR_NOT_DECODER);
        return false;
    }
    m_struDecoderData.wSubSysType = type;

    const std::string serial = info.GetSerial();
    const bool serialChanged = !IsEqualField(m_struDecoderData.szIdentifier, serial);
    if (serialChanged) CopyToField(m_struDecoderData.szIdentifier, serial);
    if (type == 20 || type == 4)
        RefreshFromLoginInfo(info, serialChanged);
    else
        RefreshAbility(serialChanged);

    for (auto& output : m_vsRHOutputs)
        output->SetOnline();
    // The channel that the last logout dropped belongs to this decoder again.
    if (m_bReopenAlarm && SetupAlarmChan(true, false)) m_bReopenAlarm = false;
    guard.Release();
    Notify(enumEventLogin);
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[CDecoder]Login decoder successful, decoder name: '%s'", name.c_str());
    return true;
}

// Types 20 and 4: the channels and the BNC count come from the login.
void CDecoder::RefreshFromLoginInfo(const tagLoginDeviceInfo& info, bool serialChanged)
{
    if (serialChanged || GetDecChannelCount() != info.iChannelCount ||
        static_cast<int>(GetStartDecChanNo()) != info.iFirstChannel)
        CreateDecChannels(info.iChannelCount, info.iFirstChannel);
    if (serialChanged || m_struDecoderData.uBNCOutputNum != info.iChannelCount) {
        ClearOutputs(true);
        m_struDecoderData.uBNCOutputNum = info.iChannelCount;
        WriteDecoderRow();
    }
}

void CDecoder::Logout()
{
    Notify(enumEventBeforeLogout);
    {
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

bool CDecoder::SetupAlarmChan(bool open, bool save)
{
    Vekt_Guard guard(&m_mutex);
    if (open) {
        if (save && m_struDecoderData.uGuardState == 0) {
            m_struDecoderData.uGuardState = 1;
            WriteDecoderRow();
        }
        if (m_iAlarmHandle < 0) m_iAlarmHandle = BRONTEL_SetupAlarmChan_V30(m_iUserID);
        if (m_iAlarmHandle < 0) m_iAlarmHandle = -1;
        if (m_iAlarmHandle >= 0) m_bReopenAlarm = false;
        return m_iAlarmHandle >= 0;
    }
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

CDecOutput* CDecoder::OutputByNo(int outputNo) const
{
    for (const auto& handle : m_vsRHOutputs)
        if (handle->GetOutputData().uOutputNo == outputNo) return handle.GetPtr();
    return nullptr;
}

unsigned CDecoder::GetStartDecChanNo() const
{
    Vekt_Guard guard(&m_mutex);
    return m_vsRHDecChannels.empty() ? 0 : m_vsRHDecChannels.front()->GetChannelNo();
}

void CDecoder::ClearDecChannels()
{
    DeleteAll(m_vsRHDecChannels);
}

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

bool CDecoder::ChangeOutputType(int outputNo, int typeIndex)
{
    Vekt_Guard guard(&m_mutex);
    CDecOutput* pOutput = OutputByNo(outputNo);
    if (!pOutput) return false;
    const int oldType = pOutput->GetOutputData().uOutputType;
    if (oldType == typeIndex) return false;
    const tagDecoderOutputData outputBefore = pOutput->GetOutputData();
    const tagDecoderData decoderBefore = m_struDecoderData;
    try {
        DBGuarded([&] {
            CSQLite3Transaction transaction(GetResourceSysDB());
            pOutput->SetOutputType(typeIndex);
            int32_t* counts[4] = {&m_struDecoderData.uBNCOutputNum, &m_struDecoderData.uVGAOutputNum,
                                  &m_struDecoderData.uHDMIOutputNum, &m_struDecoderData.uDVIOutputNum};
            if (oldType >= 0 && oldType < 4) --*counts[oldType];
            if (typeIndex >= 0 && typeIndex < 4) ++*counts[typeIndex];
            WriteDecoderRow();
            transaction.Commit();
        });
    } catch (const CError&) {
        pOutput->RestoreOutputData(outputBefore);
        m_struDecoderData = decoderBefore;
        throw;
    }
    return true;
}

bool CDecoder::StoreAllOrNone(const std::function<bool()>& body)
{
    tagDecoderData decoderBefore;
    std::vector<std::pair<CHandle<CDecOutput>, tagDecoderOutputData>> outputsBefore;
    {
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

bool CDecoder::IsHDMIOrDVIOutput(int outputNo) const
{
    Vekt_Guard guard(&m_mutex);
    if (GetDecoderKind() != 8) return false;
    const CDecOutput* pOutput = OutputByNo(outputNo);
    if (!pOutput) return false;
    const int type = pOutput->GetOutputData().uOutputType;
    return type == CDecOutput::enumTypeHDMI || type == CDecOutput::enumTypeDVI;
}

bool CDecoder::AreAllOutputsBNC() const
{
    Vekt_Guard guard(&m_mutex);
    if (GetDecoderKind() != 8) return false;
    for (const auto& handle : m_vsRHOutputs)
        if (handle->GetOutputData().uOutputType != CDecOutput::enumTypeBNC) return false;
    return true;
}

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

void CDecoder::AddOutput(const std::string& kind, int index, int outputNo, int typeIndex)
{
    tagDecoderOutputData row;
    char name[sizeof(row.szName)];
    std::snprintf(name, sizeof(name), "%s%02d", kind.c_str(), index + 1);
    CopyToField(row.szName, name);
    row.uDecoderLsh = m_struDecoderData.uLsh;
    row.uOutputNo = outputNo;
    row.uOutputType = typeIndex;
    DecoderOutputDataProcess::AddOutput(row);
    m_vsRHOutputs.push_back(CRelinkableHandle<CDecOutput>::Adopt(
        std::make_unique<CDecOutput>(row, true, m_struDecoderData.uVGAOutputStartNo,
                                     m_struDecoderData.uBNCOutputStartNo, m_struDecoderData.uHDMIOutputStartNo,
                                     m_struDecoderData.uDVIOutputStartNo),
        true));
}

void CDecoder::RefreshAbility(bool force)
{
    Vekt_Guard guard(&m_mutex);
    if (!IsLogin()) return;
    const int type = m_struDecoderData.wSubSysType;
    if (type == 20 || type == 4) return;

    const bool boards = type == 201;
    tagDecoderAbility standard;
    tagBoardAbilities boardAbility;
    int channelCount = 0;
    int firstChannel = 0;
    int counts[4] = {0, 0, 0, 0};    // BNC, VGA, HDMI, DVI
    int starts[4] = {1, 9, 25, 29};  // VGA, BNC, HDMI, DVI
    int bigScreens[2] = {0, 0};
    if (boards) {
        std::vector<char> buffer(DECODER_BOARD_ABILITY_SIZE, 0);
        if (!BRONTEL_GetDeviceAbility(m_iUserID, 624, nullptr, 0, buffer.data(),
                                      static_cast<unsigned>(buffer.size())) ||
            !ReadBoardAbility(buffer.data(), buffer.size(), boardAbility))
            return;
        channelCount = boardAbility.GetChannelCount();
        firstChannel = boardAbility.iBase;
        counts[CDecOutput::enumTypeBNC] = boardAbility.GetOutputCount(false);
        counts[CDecOutput::enumTypeVGA] = boardAbility.GetOutputCount(true);
    } else {
        std::vector<char> buffer(DECODER_ABILITY_SIZE, 0);
        if (!BRONTEL_GetDeviceAbility(m_iUserID, 608, nullptr, 0, buffer.data(),
                                      static_cast<unsigned>(buffer.size())) ||
            !ReadDecoderAbility(buffer.data(), buffer.size(), standard))
            return;
        channelCount = standard.iChannelCount;
        firstChannel = standard.iFirstChannel;
        for (int t = 0; t < 4; ++t)
            counts[t] = standard.struKinds[t].iCount;
        // A device may leave the first number of a kind it has no outputs of at 0; that kind
        // keeps its usual start, or the numbers of the other kinds would fall into its range.
        const int kinds[4] = {CDecOutput::enumTypeVGA, CDecOutput::enumTypeBNC, CDecOutput::enumTypeHDMI,
                              CDecOutput::enumTypeDVI};
        for (int k = 0; k < 4; ++k) {
            const tagOutputKindAbility& kind = standard.struKinds[kinds[k]];
            if (kind.iCount != 0 || kind.iFirstNo != 0) starts[k] = kind.iFirstNo;
        }
        bigScreens[0] = standard.iBigScreenCount;
        bigScreens[1] = standard.iFirstBigScreen;
    }

    tagDecoderData& record = m_struDecoderData;
    if (record.uVGAOutputStartNo != starts[0] || record.uBNCOutputStartNo != starts[1] ||
        record.uHDMIOutputStartNo != starts[2] || record.uDVIOutputStartNo != starts[3]) {
        record.uVGAOutputStartNo = starts[0];
        record.uBNCOutputStartNo = starts[1];
        record.uHDMIOutputStartNo = starts[2];
        record.uDVIOutputStartNo = starts[3];
        // The outputs renumber by the starts of the device, not by the defaults they were loaded with.
        for (auto& output : m_vsRHOutputs)
            output->SetOutputStartNos(starts[0], starts[1], starts[2], starts[3]);
    }
    if (record.uAbilityFlag1 != bigScreens[0]) record.uAbilityFlag1 = bigScreens[0];
    if (record.uAbilityFlag2 != bigScreens[1]) record.uAbilityFlag2 = bigScreens[1];

    if (force || GetDecChannelCount() != channelCount || static_cast<int>(GetStartDecChanNo()) != firstChannel)
        CreateDecChannels(channelCount, firstChannel);

    bool changed = false;
    if (force || record.uBNCOutputNum != counts[0] || record.uVGAOutputNum != counts[1] ||
        record.uHDMIOutputNum != counts[2] || record.uDVIOutputNum != counts[3]) {
        ClearOutputs(true);
        record.uBNCOutputNum = counts[0];
        record.uVGAOutputNum = counts[1];
        record.uHDMIOutputNum = counts[2];
        record.uDVIOutputNum = counts[3];
        const char(&kinds)[COMMON_OUTPUT_KIND_COUNT][63] = g_struCommonTextTable.szOutputKind;
        if (boards) {
            const std::vector<int> bnc = boardAbility.GetOutputNumbers(false);
            const std::vector<int> hd = boardAbility.GetOutputNumbers(true);
            assert(static_cast<int>(bnc.size()) == record.uBNCOutputNum);
            assert(static_cast<int>(hd.size()) == record.uVGAOutputNum);
            for (size_t i = 0; i < bnc.size(); ++i)
                AddOutput(kinds[CDecOutput::enumTypeBNC], static_cast<int>(i), bnc[i], CDecOutput::enumTypeBNC);
            for (size_t i = 0; i < hd.size(); ++i)
                AddOutput(kinds[CDecOutput::enumTypeHD], static_cast<int>(i), hd[i], CDecOutput::enumTypeHD);
        } else {
            const int order[4] = {CDecOutput::enumTypeVGA, CDecOutput::enumTypeBNC, CDecOutput::enumTypeHDMI,
                                  CDecOutput::enumTypeDVI};
            for (int t : order)
                for (int i = 0; i < standard.struKinds[t].iCount; ++i)
                    AddOutput(kinds[t], i, standard.struKinds[t].iFirstNo + i, t);
        }
        WriteDecoderRow();
        changed = true;
    }

    for (auto& handle : m_vsRHOutputs) {
        CDecOutput& output = *handle.GetPtr();
        const int outputType = output.GetOutputData().uOutputType;
        const int outputNo = output.GetOutputData().uOutputNo;
        if (boards) {
            size_t board = 0;
            size_t index = 0;
            if (!FindBoardOfOutput(boardAbility, outputType, outputNo, board, index)) continue;
            const tagBoardAbility& found = boardAbility.vcBoards[board];
            unsigned char divideTypes[DECODER_DIVIDE_TYPE_COUNT];
            std::memcpy(divideTypes, found.vcDivideTypes[index].data(), sizeof(divideTypes));
            output.SetDivideTypes(DivideTypesToVector<CDecOutput::DivideType>(divideTypes));
            if (outputType == CDecOutput::enumTypeHD) {
                output.SetOutputTypes(BoardOutputTypes(found));
                output.SetDispAbility(BoardDispAbility(found));
            } else {
                output.SetOutputTypes(std::vector<uint32_t>());
                output.SetDispAbility(std::vector<tagDecoderResolutionAbility>());
            }
        } else {
            const DivideTypeBytes* pEntry = FindOutputDivideTypes(standard, outputType, outputNo);
            if (pEntry) {
                unsigned char divideTypes[DECODER_DIVIDE_TYPE_COUNT];
                std::memcpy(divideTypes, pEntry->data(), sizeof(divideTypes));
                output.SetDivideTypes(DivideTypesToVector<CDecOutput::DivideType>(divideTypes));
            }
            output.SetDispAbility(OutputDispAbility(standard, outputType));
        }
    }

    if (changed) Notify(enumEventChanged);
}

void CDecoder::LoadOutputs()
{
    Vekt_Guard guard(&m_mutex);
    assert(!IsLogin());
    assert(m_vsRHOutputs.empty());
    std::vector<tagDecoderOutputData> rows;
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, m_struDecoderData.uLsh);
    const tagDecoderData& record = m_struDecoderData;
    const long long expected = static_cast<long long>(record.uBNCOutputNum) + record.uVGAOutputNum +
                               record.uHDMIOutputNum + record.uDVIOutputNum;
    if (static_cast<long long>(rows.size()) != expected)
        qCDebug(lcDevices,
                "Datebase exception, decoder's infomation is not the same with the infomation that storaged in "
                "database.");
    for (const auto& row : rows)
        m_vsRHOutputs.push_back(CRelinkableHandle<CDecOutput>::Adopt(
            std::make_unique<CDecOutput>(row, false, record.uVGAOutputStartNo, record.uBNCOutputStartNo,
                                         record.uHDMIOutputStartNo, record.uDVIOutputStartNo),
            true));
}

bool CDecoder::RefreshBigScreens()
{
    // Not under the mutex: the refresh looks the decoder up through the manager, whose lock
    // comes before a decoder's.
    CBigScreenMgr_Decoder* pMgr = GetBigScreenMgr();
    if (!pMgr) return false;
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
    if (name.empty() || address.empty() || user.empty() || password.empty()) return false;
    // Before the mutex: the manager's lock comes first, and the others' records take their mutexes.
    const bool duplicate = CDecoderMgr::GetInstance()->IsDuplicate(GetDecoderID(), [&](const tagDecoderData& other) {
        return IsEqualField(other.szName, name) || (IsEqualField(other.szAddress, address) && other.wPort == port);
    });
    if (duplicate) return false;
    Vekt_Guard guard(&m_mutex);
    CopyToField(m_struDecoderData.szName, name);
    CopyToField(m_struDecoderData.szAddress, address);
    CopyToField(m_struDecoderData.szUserName, user);
    CopyToField(m_struDecoderData.szUserPwd, password);
    m_struDecoderData.wPort = port;
    m_struDecoderData.uLoginType = loginType;
    m_strPasswordError.clear();
    m_strPortError.clear();
    if (save) WriteDecoderRow();
    Notify(enumEventChanged);
    return true;
}

bool CDecoder::ModifyDecoderInfo(const std::string& name, const std::string& address, unsigned short port,
                                 const std::string& user, const std::string& password, bool save)
{
    return ModifyLoginData(name, address, port, user, password, 0, save);
}

bool CDecoder::ModifyDecoderInfoEx(const std::string& name, const std::string& address, unsigned short port,
                                   const std::string& user, const std::string& password)
{
    return ModifyLoginData(name, address, port, user, password, 1, true);
}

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
    if (!deviceId.empty() && !IsEqualField(m_struDecoderData.szIdentifier, deviceId)) {
        ClearDecChannels();
        ClearOutputs(true);
        m_struDecoderData.uBNCOutputNum = 0;
        m_struDecoderData.uVGAOutputNum = 0;
        m_struDecoderData.uHDMIOutputNum = 0;
        m_struDecoderData.uDVIOutputNum = 0;
    }
    CopyToField(m_struDecoderData.szName, name);
    m_struDecoderData.wPort = port;
    CopyToField(m_struDecoderData.szUserName, user);
    CopyToField(m_struDecoderData.szUserPwd, password);
    CopyToField(m_struDecoderData.szIDForLoginIPServer, deviceId);
    CopyToField(m_struDecoderData.szIPServerAddr, ipServerAddr);
    m_struDecoderData.uLoginType = 2;
    m_strPasswordError.clear();
    m_strPortError.clear();
    WriteDecoderRow();
    Notify(enumEventChanged);
    return true;
}

}  // namespace Korvane

int RegisterHDecoderMetaType()
{
    static const int s_iType = qRegisterMetaType<HDecoder>("HDecoder");
    return s_iType;
}
