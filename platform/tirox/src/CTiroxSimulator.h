// The simulated network behind the discovery calls: the devices, the report queue and its delivery thread.
// One lock guards the state; it is never held while a callback runs.
#pragma once

#include "TiroxControl.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CTiroxSimulator {
public:
    static CTiroxSimulator& Instance();

    int Start(TIROX_DEVICE_CALLBACK callback, void* userData);
    int Inquiry();
    int Stop();
    int UpdateIp(const char* macAddr, const char* ipAddr, const char* mask, const char* password, const char* port);
    int SetUserPasswd(const char* macAddr, const char* ipAddr, const char* mask, const char* code, const char* port);

    void Reset();
    void AddDevice(const TiroxDeviceDesc& device);
    bool RemoveDevice(const std::string& serial);
    std::vector<TiroxDeviceDesc> Devices();
    bool Inject(const TIROX_DEVICE_REPORT& report);
    void SetResetCode(const std::string& macAddr, const std::string& code, const std::string& restoredPassword);
    bool WaitIdle();
    bool IsRunning();
    void HoldDelivery(bool hold);
    std::vector<TiroxCall> Journal();
    int CallCount(const std::string& function);

    static TIROX_DEVICE_REPORT MakeReport(const TiroxDeviceDesc& device, uint32_t result);

private:
    // A found device; one of the SDK simulator's keeps its address there.
    struct Device {
        TiroxDeviceDesc desc;
        bool fromSdk = false;
        std::string sdkAddress;
        uint16_t sdkPort = 0;
        std::string sdkUser;
    };
    struct ResetCode {
        std::string code;
        std::string password;
    };

    CTiroxSimulator() = default;
    ~CTiroxSimulator();

    // Under m_mutex.
    std::vector<Device> CurrentDevices() const;
    bool FindByMac(const std::string& macAddr, Device& device) const;
    void Queue(const TIROX_DEVICE_REPORT& report);
    void Record(const char* function, const char* macAddr, const char* ipAddr, const char* mask, const char* port,
                int result);
    void Run();
    void StopLocked(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<TIROX_DEVICE_REPORT> m_queue;
    std::thread m_thread;
    std::thread::id m_threadId;
    TIROX_DEVICE_CALLBACK m_callback = nullptr;
    void* m_userData = nullptr;
    bool m_running = false;
    bool m_stopping = false;
    bool m_delivering = false;
    bool m_hold = false;
    unsigned long m_stops = 0;  // completed stops

    std::vector<TiroxDeviceDesc> m_added;
    std::map<std::string, std::string> m_masks;      // MAC -> mask set by a network change
    std::map<std::string, std::string> m_movedMacs;  // "address:port" -> MAC of a moved device without a serial
    std::map<std::string, ResetCode> m_resetCodes;
    std::vector<TiroxCall> m_journal;
    std::map<std::string, int> m_counts;
};
