/*
 * Keeps a screen server's login session, its list of controllers and their stored rows in step
 * with each other. Login opens the device session, then drops the listed controllers and builds
 * them anew from the device's blocks, while CheckLogin opens the same session but keeps the
 * present objects. Blocks are addressed by controller number, the list by position, and the two
 * differ once there are gaps. The login id is kept under the mutex and copied into each listed
 * controller, so whatever opens or ends a session must also update the controllers.
 */
#include "devices/CScreenServer.h"
#include "devices/LogCategory.h"

#include "data/ScreenCtrlDataProcess.h"
#include "foundation/Functional.h"

#include <Brontel.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>

namespace Korvane {

namespace {

const int SCREEN_SERVER_KIND = 1;

// The controller number goes into the upper 16 bits and leaves the lower 16 free, which the serial
// block uses for a port. Controller 3 gives 0x30000, or 196608.
int CtrlChannel(int ctrlNo)
{
    // The shift is done on an unsigned value, because shifting a negative int left is not defined
    // in older C++ standards.
    return static_cast<int>(static_cast<uint32_t>(ctrlNo) << 16);
}

// A zero-filled block whose first word holds its size.
std::vector<uint8_t> SizedBlock(size_t size)
{
    std::vector<uint8_t> block(size, 0);
    const uint32_t word = static_cast<uint32_t>(size);
    // The size must be at least four bytes, or this copy would run past the block.
    std::memcpy(block.data(), &word, sizeof(word));
    return block;
}

// A block that could not be read reads as all zero.
bool ReadConfig(int loginId, unsigned int command, int channel, std::vector<uint8_t>& block)
{
    unsigned int returned = 0;
    if (BRONTEL_GetDVRConfig(loginId, command, channel, block.data(), static_cast<unsigned int>(block.size()),
                             &returned))
        return true;
    // The size word is cleared along with the rest, so a block that failed to read must be built
    // again before it is used for another request.
    std::fill(block.begin(), block.end(), 0);
    return false;
}

// The columns of a controller's row that a login writes agree.
bool SameStoredColumns(const tagScreenCtrlData& stored, const tagScreenCtrlData& record)
{
    // Row key, signal bases and serial settings are not compared, so a difference in those alone
    // does not make a login rewrite the row.
    return IsEqualField(stored.szName, FieldText(record.szName)) && stored.uServerLsh == record.uServerLsh &&
           stored.uCtrlNo == record.uCtrlNo && stored.uCtrlType == record.uCtrlType &&
           stored.uPortNum == record.uPortNum && stored.uRowNum == record.uRowNum &&
           stored.uColumnNum == record.uColumnNum;
}

}  // namespace

CScreenServer::CScreenServer()
{
    m_iSerialPorts.fill(0);
    m_struDecoderData.uDeviceKind = SCREEN_SERVER_KIND;
}

// The decoder record is filled before the rows are loaded, and that step also sets the login id to
// -1. The stored controllers are then listed without contacting the device.
CScreenServer::CScreenServer(const tagScreenServerData& data) : m_struServerData(data)
{
    m_iSerialPorts.fill(0);
    FillDecoderRecordFromServer();
    assert(!IsLogin());
    assert(m_vsRHScreenCtrl.empty());
    LoadStoredScreenCtrls();
}

CScreenServer::CScreenServer(const tagDecoderData& data)
{
    m_iSerialPorts.fill(0);
    m_struDecoderData = data;
    // Set after the whole record is copied, so the kind is right whatever the caller's record
    // held.
    m_struDecoderData.uDeviceKind = SCREEN_SERVER_KIND;
    m_iUserID = -1;
    m_struServerData.uLsh = data.uLsh;
    CopyToField(m_struServerData.szName, FieldText(data.szName));
    CopyToField(m_struServerData.szAddress, FieldText(data.szAddress));
    CopyToField(m_struServerData.szUserName, FieldText(data.szUserName));
    CopyToField(m_struServerData.szUserPwd, FieldText(data.szUserPwd));
    // The COM-port count is not part of a decoder record; a login reads it from the device's
    // ability block.
    m_struServerData.wPort = data.wPort;
    m_struServerData.uLoginType = data.uLoginType;
}

CScreenServer::~CScreenServer()
{
    {
        Vekt_Guard guard(&m_mutex);
        // An id of 0 is a valid login; only negative values mean logged out.
        if (m_iUserID >= 0) {
            BRONTEL_Logout_V30(m_iUserID);
            m_iUserID = -1;
        }
    }
    // Runs after the logout and outside the lock, so the mutex is not held while controllers are
    // destroyed.
    ClearScreenCtrls();
}

void CScreenServer::FillDecoderRecordFromServer()
{
    // The lock covers the decoder record and the login id together, so code that takes the same
    // mutex cannot see a half-copied record.
    Vekt_Guard guard(&m_mutex);
    m_struDecoderData.uLsh = m_struServerData.uLsh;
    CopyToField(m_struDecoderData.szName, FieldText(m_struServerData.szName));
    CopyToField(m_struDecoderData.szAddress, FieldText(m_struServerData.szAddress));
    CopyToField(m_struDecoderData.szUserName, FieldText(m_struServerData.szUserName));
    CopyToField(m_struDecoderData.szUserPwd, FieldText(m_struServerData.szUserPwd));
    m_struDecoderData.wPort = m_struServerData.wPort;
    m_struDecoderData.uLoginType = m_struServerData.uLoginType;
    m_struDecoderData.uDeviceKind = SCREEN_SERVER_KIND;
    // The serial text of every screen server, loaded or added.
    CopyToField(m_struDecoderData.szIdentifier, "Screen Server");
    m_iUserID = -1;
}

// Takes the mutex itself, so callers do not lock it first.
void CScreenServer::SetLoginIDLocked(int loginId)
{
    Vekt_Guard guard(&m_mutex);
    m_iUserID = loginId;
}

// ---- Controllers --------------------------------------------------------------------------------------------------

void CScreenServer::ClearScreenCtrls()
{
    std::vector<CRelinkableHandle<CScreenCtrl>> taken;
    // The swap empties the member list before the first controller is released. Code that looks at
    // the list during a release finds it empty instead of meeting handles that are being cleared.
    taken.swap(m_vsRHScreenCtrl);
    for (auto& handle : taken)
        handle.ReleaseTarget();
}

// The record is copied into a new controller, which gets its login id before it enters the list.
// Pass -1 while the server is logged out.
void CScreenServer::AppendScreenCtrl(const tagScreenCtrlData& data, int loginId)
{
    auto pCtrl = std::make_unique<CScreenCtrl>(data);
    pCtrl->SetLoginID(loginId);
    m_vsRHScreenCtrl.push_back(CRelinkableHandle<CScreenCtrl>::Adopt(std::move(pCtrl), true));
}

// Port and type texts are worked out from the row's numbers before the controller takes its copy
// of the row; port 3, for example, gives COM03.
void CScreenServer::LoadStoredScreenCtrls()
{
    std::vector<tagScreenCtrlData> rows;
    ScreenCtrlDataProcess::GetScreenCtrlsOfServer(rows, m_struServerData.uLsh);
    for (tagScreenCtrlData& row : rows) {
        CScreenCtrl::FormatPortText(row);
        CScreenCtrl::FormatTypeText(row);
        AppendScreenCtrl(row, -1);
    }
}

void CScreenServer::GetAllScreenCtrls(std::vector<CHandle<CScreenCtrl>>& ctrls) const
{
    // Whatever the caller's vector held before is replaced.
    ctrls.assign(m_vsRHScreenCtrl.begin(), m_vsRHScreenCtrl.end());
}

CHandle<CScreenCtrl> CScreenServer::GetScreenCtrlAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vsRHScreenCtrl.size()) return CHandle<CScreenCtrl>();
    return m_vsRHScreenCtrl[static_cast<size_t>(index)];
}

CHandle<CScreenCtrl> CScreenServer::FindScreenCtrlByID(int key) const
{
    for (const auto& handle : m_vsRHScreenCtrl)
        if (handle->GetScreenCtrlID() == key) return handle;
    return CHandle<CScreenCtrl>();
}

// Passing a controller's own number lets a caller look for another holder of the name without
// finding that controller itself; -1 excludes none. The comparison is exact, including case.
CHandle<CScreenCtrl> CScreenServer::FindScreenCtrlByName(const std::string& name, int excludedCtrlNo) const
{
    for (const auto& handle : m_vsRHScreenCtrl) {
        const tagScreenCtrlData& data = handle->GetScreenCtrlData();
        if (excludedCtrlNo >= 0 && data.uCtrlNo == excludedCtrlNo) continue;
        if (FieldText(data.szName) == name) return handle;
    }
    return CHandle<CScreenCtrl>();
}

CHandle<CScreenCtrl> CScreenServer::FindScreenCtrlByPort(int port, int excludedCtrlNo) const
{
    for (const auto& handle : m_vsRHScreenCtrl) {
        const tagScreenCtrlData& data = handle->GetScreenCtrlData();
        if (excludedCtrlNo >= 0 && data.uCtrlNo == excludedCtrlNo) continue;
        if (data.uPortNum == port) return handle;
    }
    return CHandle<CScreenCtrl>();
}

// Turns a controller number into a list position. With controllers 0 and 2 listed, number 2 is at
// position 1 and number 1 gives -1.
int CScreenServer::FindIndexByCtrlNo(int ctrlNo) const
{
    for (size_t i = 0; i < m_vsRHScreenCtrl.size(); ++i)
        if (m_vsRHScreenCtrl[i]->GetScreenCtrlData().uCtrlNo == ctrlNo) return static_cast<int>(i);
    return -1;
}

// ---- Login --------------------------------------------------------------------------------------------------------

int CScreenServer::LoginWithAbility(const std::string& address, unsigned short port, const std::string& user,
                                    const std::string& password, std::vector<uint8_t>& ability)
{
    BRONTEL_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    const int loginId = BRONTEL_Login_V30(address.c_str(), port, user.c_str(), password.c_str(), &info);
    if (loginId < 0) return -1;

    // The caller's block is replaced only once the login has succeeded; after a refused login it
    // is unchanged.
    ability = SizedBlock(SCREEN_SERVER_ABILITY_SIZE);
    if (!BRONTEL_GetDeviceAbility(loginId, BRONTEL_ABILITY_SCREEN_SERVER, nullptr, 0,
                                  reinterpret_cast<char*>(ability.data()), static_cast<unsigned int>(ability.size()))) {
        // Left open, the next login would take the server as logged in without its controllers.
        BRONTEL_Logout_V30(loginId);
        return -1;
    }
    return loginId;
}

bool CScreenServer::TestLogin(const std::string& address, unsigned short port, const std::string& user,
                              const std::string& password)
{
    std::vector<uint8_t> ability;
    const int loginId = LoginWithAbility(address, port, user, password, ability);
    if (loginId < 0) return false;
    BRONTEL_Logout_V30(loginId);
    return true;
}

// Shared by Login and CheckLogin. It changes the login id, the COM-port count and the serial
// ports, but touches neither the rows nor the controller list; each caller does its own part
// afterwards.
bool CScreenServer::OpenDeviceLogin()
{
    std::string refusal = GetStoredPortError();
    // The password is looked at only when the port has no error, so the log names one reason.
    // Either reason stops the attempt before the device is contacted.
    if (refusal.empty()) refusal = GetPasswordError();
    if (!refusal.empty()) {
        qCWarning(lcDevices, "[Vistrel][CScreenServer]Login of screen server '%s' not tried: %s",
                  FieldText(m_struServerData.szName).c_str(), refusal.c_str());
        return false;
    }
    std::vector<uint8_t> ability;
    const int loginId =
        LoginWithAbility(FieldText(m_struServerData.szAddress), m_struServerData.wPort,
                         FieldText(m_struServerData.szUserName), FieldText(m_struServerData.szUserPwd), ability);
    if (loginId < 0) return false;
    // The id is published only after the ability was read. On failure LoginWithAbility has already
    // logged out, so there is nothing to undo here.
    SetLoginIDLocked(loginId);
    ReadScreenServerAbility(ability.data(), ability.size(), m_struServerData.wComPortNum);

    // No size word in this block; a failed read leaves every port 0.
    std::vector<uint8_t> ports(SCREEN_SERVER_PORTS_SIZE, 0);
    // The result is not needed: a failed read leaves the block zeroed, and the login still counts
    // as successful.
    ReadConfig(loginId, BRONTEL_GET_SERVER_PORTS, -1, ports);
    ReadServerPorts(ports.data(), ports.size(), m_iSerialPorts);
    return true;
}

bool CScreenServer::Login()
{
    if (IsLogin()) return true;
    // Saved before OpenDeviceLogin, which overwrites the count with the device's value. It serves
    // both the comparison and the restore after an exception.
    const uint16_t wStoredComPorts = m_struServerData.wComPortNum;
    if (!OpenDeviceLogin()) return false;
    try {
        // The row is written only when the device reports another number of COM ports.
        if (m_struServerData.wComPortNum != wStoredComPorts)
            ScreenServerDataProcess::UpdateScreenServer(m_struServerData);
        ReadScreenCtrlsFromDevice(GetUserID());
    } catch (...) {
        // A login left open would count as done, and the server would stay without its
        // controllers: the next login starts again.
        m_struServerData.wComPortNum = wStoredComPorts;
        CloseDeviceLogin();
        throw;
    }
    return true;
}

void CScreenServer::CloseDeviceLogin()
{
    int loginId = -1;
    {
        Vekt_Guard guard(&m_mutex);
        // The id is taken and reset in one locked step, so the logout below can run without
        // holding the mutex and a second call finds -1 and skips it.
        loginId = m_iUserID;
        m_iUserID = -1;
    }
    if (loginId >= 0) BRONTEL_Logout_V30(loginId);
    for (auto& handle : m_vsRHScreenCtrl)
        handle->SetLoginID(-1);
}

// Rebuilds the list in order of controller number. Each present controller is read, matched to its
// stored row, written if needed and appended; the rows left unmatched are dealt with at the end.
void CScreenServer::ReadScreenCtrlsFromDevice(int loginId)
{
    // Handles given out earlier become empty here, even for controllers the device still reports,
    // so callers must fetch them again after a login.
    ClearScreenCtrls();

    std::vector<tagScreenCtrlData> stored;
    ScreenCtrlDataProcess::GetScreenCtrlsOfServer(stored, m_struServerData.uLsh);
    std::vector<bool> bMatched(stored.size(), false);
    // Controllers whose block the device answered; only those can have vanished.
    bool bAnswered[SCREEN_MAX_CTRLS] = {};

    for (int n = 0; n < SCREEN_MAX_CTRLS; ++n) {
        std::vector<uint8_t> block = SizedBlock(SCREEN_CTRL_CFG_SIZE);
        // Remembered apart from the present flag, because a failed read and an absent controller
        // both end in the skip below but need different handling of their rows.
        bAnswered[n] = ReadConfig(loginId, BRONTEL_GET_SCREEN_CTRL_CFG, CtrlChannel(n), block);
        tagScreenCtrlCfg cfg;
        ReadScreenCtrlCfg(block.data(), block.size(), cfg);
        if (!cfg.bPresent) continue;

        tagScreenCtrlData record;
        CopyToField(record.szName, cfg.szName);
        record.uPortNum = cfg.iPortNum;
        record.uCtrlType = cfg.iCtrlType;
        CScreenCtrl::FormatPortText(record);

        std::vector<uint8_t> display = SizedBlock(SCREEN_DISPLAY_CFG_SIZE);
        // Kept because a failed read yields zero rows and columns, which must not replace a stored
        // size.
        const bool bDisplayRead = ReadConfig(loginId, BRONTEL_GET_SCREEN_DISPLAY_CFG, CtrlChannel(n), display);
        tagScreenDisplayCfg displayCfg;
        ReadScreenDisplayCfg(display.data(), display.size(), displayCfg);
        record.uRowNum = displayCfg.iRows;
        record.uColumnNum = displayCfg.iColumns;

        // Must follow the row and column assignments, since the text contains both numbers.
        CScreenCtrl::FormatTypeText(record);
        // Type 1 controllers leave the three signal bases of the new record as they were
        // constructed.
        if (record.uCtrlType != 1) {
            record.uSignalBase1 = cfg.iSignalBases[0];
            record.uSignalBase2 = cfg.iSignalBases[1];
            record.uSignalBase3 = cfg.iSignalBases[2];
        }

        // The serial block is requested only when the flag is 0. If that read fails, the settings
        // are taken from a zeroed block.
        if (cfg.iSerialFlag == 0) {
            std::vector<uint8_t> serial = SizedBlock(SCREEN_SERIAL_CFG_SIZE);
            ReadConfig(loginId, BRONTEL_GET_SCREEN_SERIAL_CFG, CtrlChannel(n), serial);
            tagScreenSerialCfg serialCfg;
            ReadScreenSerialCfg(serial.data(), serial.size(), serialCfg);
            record.uBaudRate = serialCfg.iBaudRate;
            record.uDataBit = serialCfg.iDataBit;
            record.uStopBit = serialCfg.iStopBit;
            record.uParity = serialCfg.iParity;
        }
        record.uCtrlNo = n;
        record.uServerLsh = m_struServerData.uLsh;

        // The stored row of the same controller keeps its key and its placement; it is
        // rewritten only when the device reports it otherwise.
        bool bStored = false;
        for (size_t i = 0; i < stored.size() && !bStored; ++i) {
            // A row is used once. If two rows carry number 4, the first is matched and the second
            // stays unmatched, to be deleted below if the device answered for controller 4.
            if (bMatched[i] || stored[i].uCtrlNo != n) continue;
            bMatched[i] = true;
            bStored = true;
            // The key has to be taken over before the update, so that the update and the listed
            // controller refer to the existing row.
            record.uLsh = stored[i].uLsh;
            // A display block that could not be read says nothing of the size: the stored one stays.
            if (!bDisplayRead) {
                record.uRowNum = stored[i].uRowNum;
                record.uColumnNum = stored[i].uColumnNum;
                CScreenCtrl::FormatTypeText(record);
            }
            if (!SameStoredColumns(stored[i], record)) ScreenCtrlDataProcess::UpdateScreenCtrl(record);
        }
        // The row is written before the controller is listed, so an exception here leaves the
        // controller out of the list.
        if (!bStored) ScreenCtrlDataProcess::AddScreenCtrl(record);
        AppendScreenCtrl(record, loginId);
    }

    // Rows of controllers the device reports absent, of numbers it cannot have, and second rows
    // of one controller go; a row whose controller could not be read stays for the next login.
    for (size_t i = 0; i < stored.size(); ++i) {
        if (bMatched[i]) continue;
        const int ctrlNo = stored[i].uCtrlNo;
        // This range check also guards the array access below. A row with number 20 goes at once;
        // one with number 5 goes only if controller 5 answered and no longer matched it.
        const bool bKnown = ctrlNo >= 0 && ctrlNo < SCREEN_MAX_CTRLS;
        if (!bKnown || bAnswered[ctrlNo]) ScreenCtrlDataProcess::DeleteScreenCtrl(stored[i].uLsh);
    }
}

// Keeps the controller objects, so handles and list positions held by callers stay valid across
// the login, unlike with Login.
bool CScreenServer::CheckLogin()
{
    if (IsLogin()) return true;
    if (!OpenDeviceLogin()) return false;
    const int loginId = GetUserID();
    {
        Vekt_Guard guard(&m_mutex);
        m_struDecoderData.uLsh = m_struServerData.uLsh;
    }
    for (auto& handle : m_vsRHScreenCtrl) {
        // The login id has to be set first, because the resolution is then read from the device
        // through it.
        handle->SetLoginID(loginId);
        handle->RefreshResolution();
    }
    return true;
}

void CScreenServer::Logout()
{
    {
        Vekt_Guard guard(&m_mutex);
        if (m_iUserID >= 0) {
            BRONTEL_Logout_V30(m_iUserID);
            m_iUserID = -1;
        }
    }
    // The controllers stay listed, so their ids must be reset or they would go on using a session
    // that has ended.
    for (auto& handle : m_vsRHScreenCtrl)
        handle->SetLoginID(-1);
}

bool CScreenServer::SetLoginInfo(const std::string& name, const std::string& address, unsigned short port,
                                 const std::string& user, const std::string& password)
{
    if (IsLogin()) return false;
    if (name.empty() || address.empty() || user.empty() || password.empty()) return false;
    // The row first: a row that cannot be written leaves the server as it was.
    tagScreenServerData server = m_struServerData;
    // The changes are made on a copy, so the member still holds the old values if the row update
    // throws.
    CopyToField(server.szName, name);
    CopyToField(server.szAddress, address);
    CopyToField(server.szUserName, user);
    CopyToField(server.szUserPwd, password);
    server.wPort = port;
    ScreenServerDataProcess::UpdateScreenServer(server);
    m_struServerData = server;
    {
        Vekt_Guard guard(&m_mutex);
        CopyToField(m_struDecoderData.szName, name);
        CopyToField(m_struDecoderData.szAddress, address);
        CopyToField(m_struDecoderData.szUserName, user);
        CopyToField(m_struDecoderData.szUserPwd, password);
        m_struDecoderData.wPort = port;
    }
    // OpenDeviceLogin refuses to connect while either text is set, so the newly entered values
    // could not be tried without clearing both.
    SetPasswordUnreadable(std::string());
    SetStoredPortError(std::string());
    return true;
}

// ---- Adding and removing controllers -------------------------------------------------------------------------------

bool CScreenServer::RemoveScreenCtrl(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_vsRHScreenCtrl.size()) return false;
    // CheckLogin does not rebuild the list, so the position checked above still names the same
    // controller afterwards.
    if (!CheckLogin()) return false;

    const size_t position = static_cast<size_t>(index);
    CScreenCtrl* pCtrl = m_vsRHScreenCtrl[position].GetPtr();
    const tagScreenCtrlData& data = pCtrl->GetScreenCtrlData();
    // Only the size word: the controller reads as absent.
    const std::vector<uint8_t> block = SizedBlock(SCREEN_CTRL_CFG_SIZE);
    // The device is asked first; if it refuses, row and list are both left as they are.
    if (!BRONTEL_SetDVRConfig(GetUserID(), BRONTEL_SET_SCREEN_CTRL_CFG, CtrlChannel(data.uCtrlNo), block.data(),
                              static_cast<unsigned int>(block.size())))
        return false;

    // The data reference points into the controller, so the key must be used before the controller
    // is released below.
    ScreenCtrlDataProcess::DeleteScreenCtrl(data.uLsh);
    // The copied handle keeps hold of the controller past the erase, so it has already left the
    // list when it is destroyed.
    CRelinkableHandle<CScreenCtrl> handle = m_vsRHScreenCtrl[position];
    m_vsRHScreenCtrl.erase(m_vsRHScreenCtrl.begin() + index);
    handle.ReleaseTarget();
    return true;
}

bool CScreenServer::AddScreenCtrl(tagScreenCtrlData& record, bool modify)
{
    const int existing = FindIndexByCtrlNo(record.uCtrlNo);
    // A number that is already listed turns the call into a change even when the caller asked for
    // an addition.
    if (existing >= 0) modify = true;
    int ctrlNo = record.uCtrlNo;
    if (modify) {
        if (existing < 0) return false;
    } else {
        ctrlNo = -1;
        // Takes the lowest number not in the list: with 0, 1 and 3 listed, the new controller gets
        // 2.
        for (int n = 0; n < SCREEN_MAX_CTRLS && ctrlNo < 0; ++n)
            if (FindIndexByCtrlNo(n) < 0) ctrlNo = n;
        if (ctrlNo < 0) return false;
    }

    const int loginId = GetUserID();
    const std::vector<uint8_t> cfg =
        BuildScreenCtrlCfg(record.uCtrlType, record.szName, sizeof(record.szName), record.uPortNum);
    if (!BRONTEL_SetDVRConfig(loginId, BRONTEL_SET_SCREEN_CTRL_CFG, CtrlChannel(ctrlNo), cfg.data(),
                              static_cast<unsigned int>(cfg.size())))
        return false;
    std::vector<uint8_t> readBack = SizedBlock(SCREEN_CTRL_CFG_SIZE);
    // The configuration is read back because the signal bases come from the device's answer, not
    // from the caller's record.
    if (!ReadConfig(loginId, BRONTEL_GET_SCREEN_CTRL_CFG, CtrlChannel(ctrlNo), readBack)) return false;
    tagScreenCtrlCfg answer;
    ReadScreenCtrlCfg(readBack.data(), readBack.size(), answer);
    record.uSignalBase1 = answer.iSignalBases[0];
    record.uSignalBase2 = answer.iSignalBases[1];
    record.uSignalBase3 = answer.iSignalBases[2];

    const std::vector<uint8_t> serial =
        BuildScreenSerialCfg(record.uBaudRate, record.uDataBit, record.uStopBit, record.uParity);
    // The serial block is addressed by controller and port together: controller 2 with port 3
    // gives 0x20003, or 131075. The mask keeps the port out of the controller's half.
    const int serialChannel = CtrlChannel(ctrlNo) | (record.uPortNum & 0xFFFF);
    if (!BRONTEL_SetDVRConfig(loginId, BRONTEL_SET_SCREEN_SERIAL_CFG, serialChannel, serial.data(),
                              static_cast<unsigned int>(serial.size())))
        return false;

    // Number, server key and texts are set on a copy and reach the caller's record only at the
    // end, after the device has accepted both blocks.
    tagScreenCtrlData data = record;
    data.uCtrlNo = ctrlNo;
    data.uServerLsh = m_struServerData.uLsh;
    CScreenCtrl::FormatPortText(data);
    if (modify) {
        // The changed controller keeps its row.
        CScreenCtrl* pCtrl = m_vsRHScreenCtrl[static_cast<size_t>(existing)].GetPtr();
        // The key comes from the listed controller, whatever the caller's record holds, so SetData
        // rewrites the right row.
        data.uLsh = pCtrl->GetScreenCtrlID();
        pCtrl->SetData(data);
    } else {
        AppendScreenCtrl(data, loginId);
    }
    record = data;
    return true;
}

}  // namespace Korvane
