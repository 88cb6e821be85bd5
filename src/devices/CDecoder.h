// One network video decoder of the wall: its stored record, its login on the device, and
// the decode channels and outputs the device reports. Observers hear event 1 after a
// login, 7 after a failed one, 2 before and 3 after every logout, 6 before the manager
// deletes it, and 8 when its login data, output counts or outputs changed.
#pragma once

#include "devices/CDecChannel.h"
#include "devices/CDecOutput.h"
#include "devices/CObservableDecoder.h"
#include "foundation/CBaseErrorCode.h"
#include "foundation/patterns/CRelinkableHandle.h"

#include <vistrel/DecoderData.h>

#include <Vekt.h>

#include <QMetaType>

#include <functional>
#include <string>
#include <vector>

class CBigScreenMgr_Decoder;

namespace Korvane {

struct tagLoginDeviceInfo;

// Error codes of module 2, sub-module 0.
enum {
    DECODER_ERROR_RESOLVE = 0x30102,              // the host name or the IP server gave no usable address
    DECODER_ERROR_NOT_DECODER = 0x30103,          // the device logged in is not of a decoder type
    DECODER_ERROR_PASSWORD_UNREADABLE = 0x30104,  // the stored password cannot be read: no login is tried
    DECODER_ERROR_OUTPUTS_NOT_STORED = 0x30105,   // the rows of the outputs the device reports cannot be written
    DECODER_ERROR_PORT_INVALID = 0x30106,         // the stored port is outside 1-65535: no login is tried
};

class CDecoder : public CObservableDecoder, public CBaseErrorCode {
public:
    // The base of the screen server: an empty record, no outputs, no big-screen manager.
    CDecoder();
    // A decoder of the wall: its outputs come from the stored rows, offline.
    explicit CDecoder(const tagDecoderData& data);
    // Logs out, then deletes the channels, the outputs and the big-screen manager.
    ~CDecoder() override;

    CDecoder(const CDecoder&) = delete;
    CDecoder& operator=(const CDecoder&) = delete;

    // By address, host name or IP server (uLoginType 0, 1, 2); true at once when logged in.
    // Refuses a device whose type is not a decoder type. Throws CError 2 for another
    // login type.
    virtual bool Login();
    // Events 2 and 3 also when not logged in; the outputs stay, offline. An open alarm channel
    // ends with the login; the next login opens it again.
    virtual void Logout();
    // No effect in a decoder; true.
    virtual bool SetLoginInfo(const std::string& name, const std::string& address, unsigned short port,
                              const std::string& user, const std::string& password);

    bool IsLogin() const;
    int GetUserID() const;
    bool IsLoginPending() const;
    void SetLoginPending(bool pending);

    // Opens or closes the alarm channel; with save, stores the guard state in the row when
    // it changes. True when the channel is open, respectively closed, afterwards.
    bool SetupAlarmChan(bool open, bool save);
    // The stored password could not be read (the text names the row and the key file): every
    // login fails with DECODER_ERROR_PASSWORD_UNREADABLE until new login data is given.
    void SetPasswordUnreadable(const std::string& error);
    // Empty while the password is known.
    std::string GetPasswordError() const;
    // The stored port is outside 1-65535 (the text names the row and the value): every login
    // fails with DECODER_ERROR_PORT_INVALID until new login data is given.
    void SetStoredPortError(const std::string& error);
    // Empty while the port is usable.
    std::string GetStoredPortError() const;
    bool HasAlarmChan() const;

    tagDecoderData GetDecoderData() const;
    int GetDecoderID() const;
    // 0 decoder, 1 screen server.
    int GetDeviceKind() const;
    // The address the current login went to; empty when logged out.
    std::string GetLoginAddress() const;

    void GetAllOutputs(std::vector<CHandle<CDecOutput>>& outputs) const;
    void GetAllDecChannels(std::vector<CHandle<CDecChannel>>& channels) const;
    int GetDecOutputCount() const;
    int GetDecChannelCount() const;
    // An empty handle outside the list.
    CHandle<CDecOutput> GetOutputAt(int index) const;
    // The first output with that global number, respectively key; the out handle is left
    // as it was when none has it.
    bool FindOutputByNo(int outputNo, CHandle<CDecOutput>& output) const;
    bool FindOutputByID(int outputLsh, CHandle<CDecOutput>& output) const;
    // 0 without channels.
    unsigned GetStartDecChanNo() const;

    // Moves an output to another type and renumbers it; false when no output has the number
    // or it is of that type already. The output's row and the decoder's are written together: when
    // either write fails, both rows and the records stay as they were and the CError goes on.
    bool ChangeOutputType(int outputNo, int typeIndex);
    // Runs the body in one transaction of the resource database. When it gives false or a CError,
    // its writes are rolled back and the decoder's and its outputs' records put back; the CError is
    // logged and the result is false.
    bool StoreAllOrNone(const std::function<bool()>& body);
    // Kind 8 only.
    bool SetDecodingResolution(int value);
    // 1 for 4, 2 for 5 ("720P"), 3 for 8 ("1080P"), else 0.
    int GetDecodingResolutionIndex() const;
    // From the device type and the BNC count: 1 to 6, 8 for matrix decoder boards, else 0.
    int GetDecoderKind() const;
    bool IsBNCOutput(int outputNo) const;
    bool IsNonBNCOutput(int outputNo) const;
    bool IsHDMIOrDVIOutput(int outputNo) const;
    bool AreAllOutputsBNC() const;

    // Reads the device's abilities and rebuilds channels and outputs from them; with force
    // the outputs are rebuilt whatever the counts. An output the device still has (same type and
    // number) keeps its object and row; the rows change in one transaction. False only when
    // they could not be written: then the rows, the record and the outputs stay as they were.
    // Nothing (true) when logged out, for types 20 and 4, or when the device does not answer.
    bool RefreshAbility(bool force);
    // Builds the outputs from the stored rows (before any login).
    void LoadOutputs();
    // Refreshes the big screens from the device and marks the stored ones.
    bool RefreshBigScreens();
    CBigScreenMgr_Decoder* GetBigScreenMgr() const;

    // Login data by address; the row is rewritten only with save. False for an empty text,
    // or when another decoder has the name, or the address and port, or (logged) when the row
    // cannot be written: the record then stays as it was. The same holds for the two below.
    bool ModifyDecoderInfo(const std::string& name, const std::string& address, unsigned short port,
                           const std::string& user, const std::string& password, bool save);
    // Login data by host name; the row is rewritten.
    bool ModifyDecoderInfoEx(const std::string& name, const std::string& address, unsigned short port,
                             const std::string& user, const std::string& password);
    // Login data through an IP server. A new device id drops the channels and outputs.
    bool UpdateLoginInfo(const std::string& name, unsigned short port, const std::string& user,
                         const std::string& password, const std::string& ipServerAddr, const std::string& deviceId);

protected:
    // Rewrites the TInfo_Decoder row from the record.
    void WriteDecoderRow();
    void ClearDecChannels();
    void CreateDecChannels(int count, int first);
    // Deletes the output objects; with deleteRows also their rows.
    void ClearOutputs(bool deleteRows);
    // The output with that number, or null. Under the mutex.
    CDecOutput* OutputByNo(int outputNo) const;

    tagDecoderData m_struDecoderData;
    int32_t m_iUserID;
    int32_t m_iAlarmHandle;
    CBigScreenMgr_Decoder* m_pBigScreenMgr;
    std::vector<CRelinkableHandle<CDecChannel>> m_vsRHDecChannels;
    std::vector<CRelinkableHandle<CDecOutput>> m_vsRHOutputs;
    bool m_bLoginPending;
    // A logout ended an open alarm channel: the next login opens it again.
    bool m_bReopenAlarm;
    // Why the stored password could not be read; empty when it could.
    std::string m_strPasswordError;
    // Why the stored port cannot be used; empty when it can.
    std::string m_strPortError;
    std::string m_strLoginAddress;
    // Guards the record, the login id, the alarm handle and both lists; re-entrant.
    mutable Vekt_Mutex m_mutex;

public:
    enum {
        LOGIN_ADDRESS_OK = 0,
        LOGIN_ADDRESS_NO_SERVER_ANSWER = -1,
        LOGIN_ADDRESS_UNRESOLVED = -2,
        LOGIN_ADDRESS_NOT_AN_ADDRESS = -3
    };
    // The address a login of the record goes to, by its login type: LOGIN_ADDRESS_OK with the
    // address, or why there is none. An unknown login type raises CError code 2.
    static int LoginAddressOf(const tagDecoderData& data, std::string& address);

private:
    bool ModifyLoginData(const std::string& name, const std::string& address, unsigned short port,
                         const std::string& user, const std::string& password, int loginType, bool save);
    // The decoder's row from next, with dropOutputs after deleting its output rows, in one
    // transaction; false (logged) when that cannot be written.
    bool StoreLoginData(const tagDecoderData& next, bool dropOutputs);
    // The login on the device by login type: the SDK's id (any negative value is a failure),
    // or -1 with addressResult telling why no login was tried.
    int LoginToDevice(unsigned char* pDeviceInfo, int& addressResult);
    // The steps of Login, under the decoder's mutex; none of them tells the observers.
    // True (logged, error kept) when the stored port or password cannot be used for a login.
    bool RefusesUnusableLoginData();
    // Logs a failed SDK login (or an IP server that answered no address) and keeps its error.
    void KeepLoginFailure(int addressResult);
    // Logs the session out again, before the decoder counts as logged in.
    void DropLogin();
    enum { ADOPT_OK = 0, ADOPT_NOT_DECODER = 1, ADOPT_NOT_STORED = 2 };
    // Takes the type, serial and abilities of the logged-in device; on a refusal the session is
    // dropped, the record left as it was and the error kept.
    int AdoptLoggedInDevice(const tagLoginDeviceInfo& info);
    // Types whose abilities come with the login; false as RefreshAbility.
    bool RefreshFromLoginInfo(const tagLoginDeviceInfo& info, bool serialChanged);

    struct tagAbilityRecord;
    // One reader per device family; false when the device gave no usable block.
    bool ReadStandardAbility(tagAbilityRecord& record) const;
    bool ReadBoardAbilities(tagAbilityRecord& record) const;
    void ReadLoginInfoAbility(const tagLoginDeviceInfo& info, tagAbilityRecord& record) const;
    // Whether the reported output counts differ from the held ones.
    bool OutputsDiffer(const tagAbilityRecord& record) const;
    // Rebuilds the outputs in one transaction with the decoder's row from next; false, with
    // nothing changed, when the rows could not be written.
    bool StoreOutputs(const tagAbilityRecord& record, tagDecoderData next);
    // Applies the record to the rows, the record, the channels and the outputs.
    bool ApplyAbility(const tagAbilityRecord& record, bool force);
};

}  // namespace Korvane

typedef Korvane::CHandle<Korvane::CDecoder> HDecoder;
Q_DECLARE_METATYPE(HDecoder)

// Registers the meta type "HDecoder" for queued signals; repeated calls change nothing.
int RegisterHDecoderMetaType();
