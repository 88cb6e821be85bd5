// A screen server: a device in front of up to 16 screen controllers, kept by the decoder
// manager among the decoders (device kind 1). Its login reads the controllers from the device
// and keeps their TInfo_ScreenCtrl rows in step, matched by controller number, so that where
// a controller is placed on a wall screen outlives logouts and restarts. It owns the
// controllers through relinkable handles; an owner empties a handle before its controller goes.
#pragma once

#include "data/ScreenServerDataProcess.h"
#include "devices/CDecoder.h"
#include "devices/CScreenCtrl.h"
#include "devices/ScreenServerBlocks.h"
#include "foundation/patterns/CRelinkableHandle.h"

#include <vistrel/DecoderData.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {

class CScreenServer : public CDecoder {
public:
    // An empty server record, no controllers.
    CScreenServer();
    // A stored server: not logged in, with the controllers of its stored rows.
    explicit CScreenServer(const tagScreenServerData& data);
    // A new server from a decoder record of kind 1; no controllers.
    explicit CScreenServer(const tagDecoderData& data);
    // Logs out of the device; every controller handle becomes empty.
    ~CScreenServer() override;

    // True at once when logged in. Otherwise logs in, reads the server ability (a failed read
    // logs out again and gives false), rewrites the server's row when its COM-port count
    // changed, reads the serial ports and rebuilds the controllers from the device, matching
    // their rows by controller number and rewriting only rows that differ. When a row write
    // throws, the device login is ended again before the error goes on.
    bool Login() override;
    // Logs out of the device; the controllers and their rows stay, without a login id.
    void Logout() override;
    // False when logged in or a text is empty; else both records and the row take the values.
    bool SetLoginInfo(const std::string& name, const std::string& address, unsigned short port, const std::string& user,
                      const std::string& password) override;
    // True at once when logged in. Otherwise logs in as Login does, without rewriting the row or
    // reading the controllers again: the listed controllers get the login id and their wall size.
    bool CheckLogin();
    // A throw-away login with these values: true when the device logs in and answers the
    // server ability, as a screen server does. Logged out again; nothing is stored.
    static bool TestLogin(const std::string& address, unsigned short port, const std::string& user,
                          const std::string& password);

    const tagScreenServerData& GetScreenServerData() const { return m_struServerData; }
    // The serial ports read at the last login (0: no port).
    const ScreenServerPorts& GetSerialPorts() const { return m_iSerialPorts; }

    void GetAllScreenCtrls(std::vector<CHandle<CScreenCtrl>>& ctrls) const;
    int GetScreenCtrlCount() const { return static_cast<int>(m_vsRHScreenCtrl.size()); }
    // Empty outside the list.
    CHandle<CScreenCtrl> GetScreenCtrlAt(int index) const;
    // The controller with that row key, else empty.
    CHandle<CScreenCtrl> FindScreenCtrlByID(int key) const;
    // The first controller with exactly that name, respectively that port; with an excluded
    // number of 0 or more, the controller of that number is skipped.
    CHandle<CScreenCtrl> FindScreenCtrlByName(const std::string& name, int excludedCtrlNo) const;
    CHandle<CScreenCtrl> FindScreenCtrlByPort(int port, int excludedCtrlNo) const;

    // Marks the controller at that list position absent on the device, deletes its row and
    // destroys it. False for a position outside the list (nothing is sent), when the login
    // fails or the device refuses.
    bool RemoveScreenCtrl(int index);
    // Writes a controller's configuration and serial port to the device. A controller with the
    // record's number is changed (its row rewritten); otherwise a new controller is added under
    // the lowest free number and the record gets that number (the caller inserts its row).
    // False when the device refuses, when modify names no listed controller, or when all 16
    // numbers are taken.
    bool AddScreenCtrl(tagScreenCtrlData& record, bool modify);

private:
    // Login on the device, the server ability and the serial ports. False, logged out, when
    // the login or the ability read fails.
    bool OpenDeviceLogin();
    // The login id with the server ability read into the block; -1, logged out, on failure.
    static int LoginWithAbility(const std::string& address, unsigned short port, const std::string& user,
                                const std::string& password, std::vector<uint8_t>& ability);
    // Ends the device login and takes the login id from the controllers.
    void CloseDeviceLogin();
    void SetLoginIDLocked(int loginId);
    void FillDecoderRecordFromServer();
    // Empties every controller handle, then destroys the controllers.
    void ClearScreenCtrls();
    void LoadStoredScreenCtrls();
    void AppendScreenCtrl(const tagScreenCtrlData& data, int loginId);
    void ReadScreenCtrlsFromDevice(int loginId);
    int FindIndexByCtrlNo(int ctrlNo) const;

    tagScreenServerData m_struServerData;
    std::vector<CRelinkableHandle<CScreenCtrl>> m_vsRHScreenCtrl;
    ScreenServerPorts m_iSerialPorts;
};

}  // namespace Korvane
