// Base of a worker that runs Run on a thread of its own until it is stopped or Run returns false.
#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"

#include <Vekt.h>

#include <atomic>

namespace Korvane {

class KORVANE_API CBaseThread : private CNoncopyable {
public:
    CBaseThread();
    // Stops the thread. A subclass calls Stop in its own destructor, since Run and the
    // hooks must not run while it is being destroyed.
    virtual ~CBaseThread();

    // False when a thread already runs, none could be created or OnStart refused.
    bool Start();
    // Asks the thread to stop and waits for it; the stop is seen between passes of Run.
    void Stop();
    bool IsRunning() const { return m_bRunning.load(); }

protected:
    // On the new thread, before the loop; false ends the thread without a pass.
    virtual bool OnStart() { return true; }
    // On the thread, after the loop (also after a refused OnStart).
    virtual void OnStop() {}
    // One pass of the loop; true asks for another pass.
    virtual bool Run() = 0;

private:
    static void* ThreadProc(void* pArg);
    // Joins a thread whose loop ended by itself.
    void JoinEndedThread();
    void CloseEvents();

    VEKT_HANDLE m_hThread;
    VEKT_HANDLE m_hStartEvent;
    VEKT_HANDLE m_hStopEvent;
    // The loop is under way (or about to be); cleared by the thread as it ends.
    std::atomic<bool> m_bRunning;
    // Set by the thread before it signals the start event: OnStart succeeded.
    bool m_bStarted;
};

}  // namespace Korvane
