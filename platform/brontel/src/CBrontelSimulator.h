// The simulated devices behind the SDK functions, and their controls. One lock guards everything.
#pragma once

#include "BrontelControl.h"
#include "BrontelDiscoveryControl.h"
#include "CBrontelMaintenanceState.h"
#include "CBrontelWallState.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CBrontelSimulator {
public:
    using Block = std::vector<uint8_t>;

    static CBrontelSimulator& Instance();

    // SDK side. Each returns the error code of the call, 0 on success.
    unsigned int Init();
    unsigned int Cleanup();
    unsigned int Login(const char* address, unsigned short port, const char* user, const char* password,
                       BRONTEL_DEVICE_INFO* info, int& loginId);
    unsigned int Logout(int loginId);
    unsigned int Resolve(const char* server, unsigned short serverPort, const char* name, unsigned short nameLen,
                         const char* serial, unsigned short serialLen, char* outAddress);
    unsigned int GetAbility(int loginId, unsigned int ability, char* out, unsigned int outLength);
    unsigned int SetupAlarm(int loginId, int& handle);
    unsigned int CloseAlarm(int handle);
    unsigned int GetConfig(int loginId, unsigned int command, int channel, void* out, unsigned int outLength,
                           unsigned int* returned);
    unsigned int SetConfig(int loginId, unsigned int command, int channel, const void* in, unsigned int inLength);
    unsigned int WindowControl(int loginId, unsigned int key, unsigned int command,
                               const BRONTEL_SCREEN_WINDOW* window);
    unsigned int GetDisplay(int loginId, unsigned int outputNo, BRONTEL_OUTPUT_DISPLAY_CFG* cfg);
    unsigned int SetDisplay(int loginId, unsigned int outputNo, const BRONTEL_OUTPUT_DISPLAY_CFG* cfg);
    unsigned int GetJoinInfo(int loginId, BRONTEL_SUBDEC_JOIN_INFO* info);
    void Count(const char* function);

    // The wall's calls (CBrontelSimulatorWall.cpp). `words` are the call's arguments after the command,
    // kept in the journal's block in as 32-bit words.
    unsigned int StartDynamic(int loginId, unsigned int channel, const BRONTEL_STREAM_SOURCE* source);
    unsigned int StopDynamic(int loginId, unsigned int channel);
    unsigned int SetChannelWord(const char* function, uint32_t BrontelDecodeChannel::*word, int loginId,
                                unsigned int channel, unsigned int value);
    unsigned int GetChannelWord(const char* function, uint32_t BrontelDecodeChannel::*word, int loginId,
                                unsigned int channel, unsigned int* value);
    unsigned int SetCycleList(int loginId, unsigned int channel, const BRONTEL_CYCLE_DECODE_LIST* list);
    unsigned int GetCycleList(int loginId, unsigned int channel, BRONTEL_CYCLE_DECODE_LIST* list);
    unsigned int GetChannelState(int loginId, unsigned int channel, BRONTEL_DECODE_CHANNEL_STATE* state);
    unsigned int GetDecoderStatus(int loginId, BRONTEL_DECODER_STATUS* status);
    unsigned int OutputCommand(const char* function, int loginId, unsigned int outputNo, unsigned int command,
                               const std::vector<uint32_t>& words);
    unsigned int UploadLogo(int loginId, unsigned int channel, const BRONTEL_LOGO_INFO* info, const char* picture);
    unsigned int LogoSwitch(int loginId, unsigned int channel, unsigned int command);
    unsigned int ChannelCommand(const char* function, int loginId, int channel, unsigned int command,
                                const std::vector<uint32_t>& words);

    // Remote configuration (CBrontelSimulatorConfig.cpp).
    unsigned int Reboot(int loginId);
    unsigned int Restore(int loginId);
    int RebootCount(const std::string& address, unsigned short port);
    int RestoreCount(const std::string& address, unsigned short port);
    // The blocks of remote configuration's calls of their own (a read at `argument`, 0 for a call without one, and
    // a write), with the controls over them.
    unsigned int ReadCallBlock(const char* function, int loginId, uint32_t argument, void* out);
    unsigned int WriteCallBlock(const char* function, int loginId, const void* in);
    Block GetCallBlock(const std::string& address, unsigned short port, const std::string& function, uint32_t argument);
    bool SetCallBlock(const std::string& address, unsigned short port, const std::string& function, uint32_t argument,
                      const Block& block);

    // Device log search, upgrade and configuration file (CBrontelSimulatorMaintenance.cpp).
    unsigned int FindLog(int loginId, int mode, unsigned int major, unsigned int minor, const BRONTEL_TIME* start,
                         const BRONTEL_TIME* stop, int& handle);
    int FindNextLog(int handle, BRONTEL_LOG_V30* record, unsigned int& error);
    unsigned int FindLogClose(int handle);
    unsigned int Upgrade(int loginId, const char* fileName, int& handle);
    int UpgradeState(int handle, unsigned int& error);
    int UpgradeProgress(int handle, unsigned int& error);
    unsigned int CloseUpgrade(int handle);
    unsigned int SetConfigFile(int loginId, const char* fileName);
    unsigned int GetConfigFile(int loginId, const char* fileName);
    bool AddLogEntries(const std::string& address, unsigned short port, const std::vector<BrontelLogEntry>& entries);
    bool SetLogBusyScript(const std::string& address, unsigned short port, const std::vector<int>& script);
    int OpenLogSearchCount(const std::string& address, unsigned short port);
    bool SetUpgradeScript(const std::string& address, unsigned short port,
                          const std::vector<std::pair<int, int>>& script);
    int OpenUpgradeCount(const std::string& address, unsigned short port);
    std::string LastUpgradeFile(const std::string& address, unsigned short port);
    std::vector<uint8_t> ConfigFileContent(const std::string& address, unsigned short port);
    bool SetConfigFileContent(const std::string& address, unsigned short port, const std::vector<uint8_t>& content);

    // The discovery stand-in's view (CBrontelSimulatorDiscovery.cpp).
    std::vector<BrontelDeviceSummary> ListDevices();
    bool MoveDevice(const std::string& address, unsigned short port, const std::string& newAddress,
                    unsigned short newPort);

    // Control side.
    int CallCount(const std::string& function);
    void Reset();
    bool AddDevices(const BrontelDeviceSet& set, std::string* error);
    bool RemoveDevice(const std::string& address, unsigned short port);
    bool HasDevice(const std::string& address, unsigned short port);
    bool SetOnline(const std::string& address, unsigned short port, bool online);
    bool SetCredentials(const std::string& address, unsigned short port, const std::string& user,
                        const std::string& password);
    void AddIpServerEntry(const BrontelIpServerEntry& entry);
    int AddFailure(const BrontelFailure& rule);
    void RemoveFailure(int id);
    void ClearFailures();
    void ClearJournal();
    std::vector<BrontelCall> Journal(const std::string& function);
    bool IsLoggedIn(int loginId);
    int LoginCount(const std::string& address, unsigned short port);
    int AlarmChannelCount(const std::string& address, unsigned short port);
    void SetLoadError(const std::string& error);
    std::string LoadError();

    Block GetAbilityBlock(const std::string& address, unsigned short port, unsigned int ability);
    bool SetAbilityBlock(const std::string& address, unsigned short port, unsigned int ability, const Block& block);
    Block GetConfigBlock(const std::string& address, unsigned short port, unsigned int command, int channel);
    bool SetConfigBlock(const std::string& address, unsigned short port, unsigned int command, int channel,
                        const Block& block);
    Block GetDisplayBlock(const std::string& address, unsigned short port, unsigned int outputNo);
    bool SetDisplayBlock(const std::string& address, unsigned short port, unsigned int outputNo, const Block& block);
    Block GetJoinBlock(const std::string& address, unsigned short port);
    bool SetJoinBlock(const std::string& address, unsigned short port, const Block& block);
    std::map<int, Block> Windows(const std::string& address, unsigned short port, int controller);
    bool GetDecodeChannel(const std::string& address, unsigned short port, int channel, BrontelDecodeChannel& state);
    bool SetDecodeChannel(const std::string& address, unsigned short port, int channel,
                          const BrontelDecodeChannel& state);
    Block GetDecodeChannelState(const std::string& address, unsigned short port, int channel);
    Block GetDecoderStatusBlock(const std::string& address, unsigned short port);
    bool SetDecoderStatusBlock(const std::string& address, unsigned short port, const Block& block);

    // The read command a write lands in; 0 when `command` is no write command.
    static unsigned int WriteTarget(unsigned int command);
    // Key of a block in its device's store: the controller (channel >> 16) for screen-controller blocks, else the
    // channel.
    static int StoreKey(unsigned int readCommand, int channel);
    static std::string DeviceKey(const std::string& address, unsigned short port);
    static const char* ErrorText(unsigned int error);

private:
    struct Device {
        BrontelDeviceBlocks blocks;
        std::map<int, std::map<int, Block>> windows;  // controller -> window -> block
        CBrontelWallState wall;
        CBrontelMaintenanceState maintenance;
    };
    struct Session {
        std::string device;
    };
    struct Alarm {
        std::string device;
        int loginId;
    };
    struct Rule {
        int id;
        BrontelFailure failure;
    };
    // What failure injection says about one call.
    struct Injected {
        unsigned int error = 0;
        bool apply = false;
        int failedResult = -1;
    };

    CBrontelSimulator() = default;

    Device* FindDevice(const std::string& key);
    Device* DeviceOfLogin(int loginId, std::string& key);
    Injected TakeFailure(const std::string& function, const std::string& device, long long command, int channel);
    // Session lookup, failure injection and the online test shared by the calls on a login.
    unsigned int Enter(const char* function, int loginId, long long command, int channel, BrontelCall& call,
                       Device*& device, Injected& injected);
    unsigned int Leave(BrontelCall& call, unsigned int error, const Injected& injected);
    std::string CheckNew(const BrontelDeviceSet& set);
    // The wall's helpers (CBrontelSimulatorWall.cpp).
    static bool HasDecodeChannel(const Device& device, int channel);
    // The channel's state, made on first use; null when the device has no such channel.
    static BrontelDecodeChannel* DecodeChannel(Device& device, int channel);
    // A 40-byte window write (command 1202) into the big screen's window list.
    static unsigned int WriteWindow(Device& device, int screen, const void* in, unsigned int inLength);
    // The 864 bytes a channel reports.
    static Block ChannelStateBlock(const BrontelDecodeChannel& state);
    // Remote configuration's helpers (CBrontelSimulatorConfig.cpp): the read command a write lands in (0: none),
    // and the write itself, which takes a block whatever its leading word holds.
    static unsigned int ConfigWriteTarget(unsigned int command);
    static unsigned int WriteConfigBlock(Device& device, unsigned int command, int channel, const void* in,
                                         unsigned int inLength);
    // The journal's copy of a block read or written with `command`: its passwords blanked.
    static void BlankConfigPasswords(unsigned int command, Block& block);

    std::mutex m_mutex;
    std::map<std::string, Device> m_devices;
    std::map<int, Session> m_sessions;
    std::map<int, Alarm> m_alarms;
    std::vector<BrontelIpServerEntry> m_ipServer;
    std::vector<Rule> m_rules;
    std::vector<BrontelCall> m_journal;
    std::map<std::string, int> m_counts;
    std::string m_loadError;
    int m_nextLogin = 0;
    int m_nextAlarm = 0;
    int m_nextRule = 1;
    CBrontelMaintenanceHandles m_maintenance;
};
