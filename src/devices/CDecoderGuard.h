// Reconnection guard of the decoder manager: a thread body that logs in, about once a
// minute, every decoder that is not logged in. The module starts no thread for it.
#pragma once

#include <Vekt.h>

#include <vector>

namespace Korvane {

class CDecoderGuard {
public:
    CDecoderGuard();
    // Stop, then the semaphore and the mutex.
    ~CDecoderGuard();

    CDecoderGuard(const CDecoderGuard&) = delete;
    CDecoderGuard& operator=(const CDecoderGuard&) = delete;

    // The thread body: one pass over the manager's decoders, then a wait of a minute, until
    // Stop posts the semaphore. Marks the guard running while it runs.
    void Run();
    // When running: posts the semaphore, clears the done flags and marks the guard stopped.
    void Stop();
    bool IsRunning() const;

private:
    struct tagGuardTask {
        size_t uFlagIndex;
        int iDecoderIndex;
    };

    // Checks one decoder, then sets the task's done flag and frees the task.
    void RunTask(tagGuardTask* pTask);
    // Logs the decoder at that index in when it is not; a handle emptied meanwhile or a login that
    // throws ends the check.
    void CheckDecoder(int iDecoderIndex);
    bool AllDone() const;
    // One pass; false when the semaphore was posted or failed.
    bool WaitForPass();

    mutable Vekt_Mutex m_mutex;
    Vekt_Sema m_sema;
    std::vector<bool> m_vbDone;
    bool m_bRunning;
};

}  // namespace Korvane
