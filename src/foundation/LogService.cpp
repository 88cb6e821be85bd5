/*
 * Formats log lines on the calling thread and copies them into a ring buffer, from which one
 * writer thread sends them to the outputs switched on. WriteLog starts that thread on demand, so
 * switching an output on only sets state. m_queueLock guards the buffer and its counters,
 * m_stateLock starting and stopping, m_fileLock the log file. A line's bytes stay reserved until
 * it has been sent, and the memory is released only after the writer has ended. Waits for the
 * writer are bounded; one that overruns them keeps its resources.
 */
#include "foundation/LogService.h"

#include "foundation/Functional.h"
#include "foundation/db/Databases.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>

namespace {

// Indexed by level, so the order must follow the LOG_LEVEL_ values: level 3 prints as "INF".
const char* const s_levelNames[] = {"DISABLE", "ERR", "DBG", "INF"};

// Open for writing, create when missing, append.
const unsigned int LOG_FILE_FLAGS = VEKT_FILE_WRITE | VEKT_FILE_CREATE | VEKT_FILE_APPEND;
static_assert(LOG_FILE_FLAGS == 0x16, "the log file's open flags");

// How long the writer may take to end when a stop does not wait, and at unload.
const unsigned int STOP_DISCARD_MS = 2000;
// How long a waiting stop, and switching an output off, let the writer drain the queue.
const unsigned int STOP_DRAIN_MS = 3000;
// Used by the destructor only: at most 3 s to drain plus 1 s to finish the current line.
const unsigned int UNLOAD_DRAIN_MS = 3000;
const unsigned int UNLOAD_DISCARD_MS = 1000;

// Separate from the service's own locks, so the default directory can be set or read without
// creating the service.
std::mutex s_defaultDirMutex;
std::string s_strDefaultDirectory;

// "[yyyy-mm-dd hh:mm:ss.mmm][LEVEL] " into the line; its length, or -1.
int FormatHeader(char* line, size_t size, int level)
{
    using namespace std::chrono;
    system_clock::time_point now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    unsigned millis = static_cast<unsigned>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local = {};
    // The reentrant form is needed because several threads may format lines at once.
    if (!localtime_r(&seconds, &local)) return -1;

    // A level outside the table is printed as its number, so level 7 gives "[7]"; 16 bytes hold
    // every 32-bit int with its sign.
    char number[16];
    const char* name;
    if (level >= 0 && level < static_cast<int>(sizeof(s_levelNames) / sizeof(s_levelNames[0]))) {
        name = s_levelNames[level];
    } else {
        std::snprintf(number, sizeof(number), "%d", level);
        name = number;
    }
    int n = std::snprintf(line, size, "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] ",
                          static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                          static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec), millis, name);
    // snprintf returns the length the whole header needs, so a result of size or more means it was
    // cut off. A complete header of level INF takes 31 characters.
    if (n < 0 || static_cast<size_t>(n) >= size) return -1;
    return n;
}

}  // namespace

// ---- Free functions -------------------------------------------------------

int WriteLog(int level, const char* file, int line, const char* format, ...)
{
    (void)line;
    // The file name is only checked for null; neither it nor the line number gets into the text.
    if (!file || !format) return -6;
    LogService* service = LogService::GetInstance();
    if (level > service->m_iLevel.load()) return -3;
    if (!service->IsAnyOutputOn()) return -5;
    // A quick test without the state lock. Several threads may get past it together; Start tests
    // again under the lock and returns 0 to those that come late.
    if (!service->m_bStarted.load()) {
        int result = service->Start();
        if (result != 0) return result;
    }

    char text[LOG_LINE_SIZE];
    int header = FormatHeader(text, sizeof(text), level);
    if (header < 0) return -7;

    va_list args;
    va_start(args, format);
    // Returns the untruncated length, so an overlong line is refused below instead of being queued
    // cut off. After a 31-character header the body may have up to 10240 - 31 - 3 = 10206
    // characters.
    int body = std::vsnprintf(text + header, sizeof(text) - header, format, args);
    va_end(args);
    // Room is needed for CR, LF and the terminating zero byte.
    if (body < 0 || static_cast<size_t>(header) + body + 3 > sizeof(text)) return -7;

    size_t end = static_cast<size_t>(header) + body;
    text[end] = '\r';
    text[end + 1] = '\n';
    text[end + 2] = '\0';
    // The length counts CR, LF and the terminator, which Push requires as the last byte.
    return service->Push(text, static_cast<unsigned int>(end + 3));
}

// The threshold is compared in WriteLog only, so lines already queued still go out after it is
// lowered.
int SetLogLevel(int level)
{
    LogService::GetInstance()->m_iLevel = level;
    return 0;
}

// Does not start the writer; the next accepted WriteLog does. The directory, size and wrap
// arguments matter for files only.
int EnableLogOutput(int type, const char* directory, unsigned int maxFileSize, int wrap)
{
    LogService* service = LogService::GetInstance();
    switch (type) {
        case LOG_OUTPUT_CONSOLE:
            service->m_bConsole = true;
            return 0;
        case LOG_OUTPUT_DEBUGGER:
            service->m_bDebugger = true;
            return 0;
        case LOG_OUTPUT_FILE:
            return service->SetFileOutput(true, directory, maxFileSize, wrap != 0);
        default:
            return -6;
    }
}

// SendLine reads the output flags when a line is sent, not when it is queued. The flag is
// therefore cleared after the flush; cleared earlier, it would drop lines still waiting.
int DisableLogOutput(int type)
{
    if (type != LOG_OUTPUT_CONSOLE && type != LOG_OUTPUT_DEBUGGER && type != LOG_OUTPUT_FILE) return -6;
    LogService* service = LogService::GetInstance();
    // Lines queued while the output was on still reach it, unless the writer is stuck.
    const bool drained = service->Flush(STOP_DRAIN_MS);
    if (type == LOG_OUTPUT_CONSOLE) {
        service->m_bConsole = false;
    } else if (type == LOG_OUTPUT_DEBUGGER) {
        service->m_bDebugger = false;
    } else {
        service->SetFileOutput(false, nullptr, 0, true);
    }
    // A writer that did not drain in time gets no second wait.
    if (!service->IsAnyOutputOn()) service->Stop(drained);
    return 0;
}

// Needed after FiniLog(true), since Start returns -2 while the flag is set. The writer itself
// starts with the next accepted line.
int InitLog()
{
    LogService::GetInstance()->m_bShutDown = false;
    return 0;
}

int FiniLog(bool shutDown)
{
    LogService* service = LogService::GetInstance();
    // Set before the stop, so that a WriteLog running alongside cannot start the service again
    // afterwards. With false, a later WriteLog may restart it if an output is still on.
    service->m_bShutDown = shutDown;
    return service->Stop(true);
}

// ---- LogService -----------------------------------------------------------

LogService* LogService::GetInstance()
{
    // Built on the first call, which C++ makes thread-safe, and destroyed at exit or unload.
    static LogService s_instance;
    return &s_instance;
}

// The queue is held by pointer so that the destructor can leave it alive for a writer that is
// stuck; a plain member would be destroyed regardless.
LogService::LogService()
    : m_bStarted(false),
      m_iLevel(LOG_LEVEL_INF),
      m_bShutDown(false),
      m_bConsole(false),
      m_bDebugger(false),
      m_bFile(false),
      m_hThread(nullptr),
      m_bStop(false),
      m_bDiscard(false),
      m_bAbandoned(false),
      m_pBuffer(nullptr),
      m_uWritePos(0),
      m_uReadPos(0),
      m_uFree(0),
      m_uOutstanding(0),
      m_ullPushed(0),
      m_ullSent(0),
      m_pQueue(new std::deque<_LOG>),
      m_hFile(VEKT_INVALID_FILE),
      m_uFileIndex(0),
      m_bWrap(true),
      m_uMaxFileSize(0)
{
    // Created here when it can be; Start tries again otherwise.
    Vekt_MutexCreate(&m_queueLock, -1);
}

LogService::~LogService()
{
    // Unloading must not hang: the writer gets a bounded time to write what is
    // queued, then to finish its line; one that is stuck in an output keeps
    // everything it uses.
    try {
        Vekt_Guard guard(&m_stateLock);
        // From here on Push returns -2, so the queue being drained stops growing.
        m_bStarted = false;
        // A writer given up on that has ended since is joined, and the service released as usual.
        if (m_bAbandoned && !WaitWriter(0)) return;
        if (m_hThread && !EndWriter(UNLOAD_DRAIN_MS, UNLOAD_DISCARD_MS)) return;
        {
            Vekt_Guard fileGuard(&m_fileLock);
            CloseFile();
        }
        // Must come before the mutex is destroyed, because it locks it.
        ReleaseQueue();
        if (m_queueLock.handle) Vekt_MutexDestroy(&m_queueLock);
        delete m_pQueue;
        m_pQueue = nullptr;
    } catch (...) {
    }
}

bool LogService::IsAnyOutputOn() const
{
    return m_bConsole.load() || m_bDebugger.load() || m_bFile.load();
}

int LogService::Start()
{
    Vekt_Guard guard(&m_stateLock);
    if (m_bStarted.load()) return 0;
    if (m_bShutDown.load()) return -2;
    if (m_bAbandoned) return -1;
    if (!m_queueLock.handle && Vekt_MutexCreate(&m_queueLock, -1) != 0) return -1;

    // A buffer may remain from a start that failed after allocating it; it is then used again.
    if (!m_pBuffer) {
        char* buffer = new (std::nothrow) char[LOG_BUFFER_SIZE];
        if (!buffer) return -1;
        Vekt_MutexLock(&m_queueLock);
        m_pBuffer = buffer;
        m_uWritePos = 0;
        m_uReadPos = 0;
        m_uFree = LOG_BUFFER_SIZE;
        m_uOutstanding = 0;
        m_pQueue->clear();
        Vekt_MutexUnlock(&m_queueLock);
    }

    // Both flags may still be set from the last stop and must be cleared before the thread exists,
    // or the new writer would end at once.
    m_bStop = false;
    m_bDiscard = false;
    // Created before the thread, which posts it as its last act.
    if (Vekt_SemCreate(&m_semWriterDone, 0) != 0) return -1;
    m_hThread = Vekt_Thread_Create(&LogService::WriterThread, this, LOG_WRITER_STACK_SIZE);
    if (!m_hThread) {
        Vekt_SemDestroy(&m_semWriterDone);
        return -1;
    }
    // Set last: Push accepts lines only once the writer is running.
    m_bStarted = true;
    return 0;
}

int LogService::Stop(bool wait)
{
    Vekt_Guard guard(&m_stateLock);
    if (!m_bStarted.load()) return 0;
    // Cleared first, so that Push refuses new lines while the writer drains, and a waiting Flush
    // returns.
    m_bStarted = false;
    if (m_hThread) {
        // A waiting stop takes at most 3 s + 2 s = 5 s, the other at most 2 s.
        bool ended = wait ? EndWriter(STOP_DRAIN_MS, STOP_DISCARD_MS) : EndWriter(0, STOP_DISCARD_MS);
        // An abandoned writer may still hold m_fileLock or read the buffer, so neither the file
        // nor the queue is touched.
        if (!ended) return 0;
    }
    SetFileOutput(false, nullptr, 0, true);
    ReleaseQueue();
    return 0;
}

bool LogService::EndWriter(unsigned int drainMs, unsigned int discardMs)
{
    m_bStop = true;
    // A drain time of 0 goes straight to discarding: the writer finishes the line in hand and
    // takes no other.
    if (drainMs != 0 && WaitWriter(drainMs)) return true;
    m_bDiscard = true;
    if (WaitWriter(discardMs)) return true;
    // Left running: its handle, buffer, queue and locks are kept and never released.
    m_bAbandoned = true;
    return false;
}

bool LogService::WaitWriter(unsigned int milliseconds)
{
    // The semaphore puts a limit on the wait. On a timeout the handle and semaphore stay valid, so
    // a later call can try again.
    if (Vekt_SemTimedWait(&m_semWriterDone, milliseconds) != 0) return false;
    // Has no time limit of its own, but is reached only after the writer's final post, when the
    // thread is about to return.
    Vekt_Thread_Wait(m_hThread);
    Vekt_SemDestroy(&m_semWriterDone);
    m_hThread = nullptr;
    return true;
}

// Call it only when no writer is running, since a line being sent points into the buffer. The null
// pointer makes Push refuse lines and the next Start allocate again.
void LogService::ReleaseQueue()
{
    if (!m_queueLock.handle) return;
    Vekt_MutexLock(&m_queueLock);
    if (m_pQueue) m_pQueue->clear();
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
    m_uWritePos = 0;
    m_uReadPos = 0;
    m_uFree = 0;
    m_uOutstanding = 0;
    Vekt_MutexUnlock(&m_queueLock);
}

bool LogService::Flush(unsigned int milliseconds)
{
    if (!m_queueLock.handle) return true;
    Vekt_MutexLock(&m_queueLock);
    // Taken once, so lines queued later do not prolong the wait. With 120 pushed and 117 sent, it
    // ends at 120 sent, even if 125 are pushed by then.
    unsigned long long target = m_ullPushed;
    Vekt_MutexUnlock(&m_queueLock);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        Vekt_MutexLock(&m_queueLock);
        bool done = m_ullSent >= target || !m_bStarted.load();
        Vekt_MutexUnlock(&m_queueLock);
        if (done) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Vekt_Sleep(1);
    }
}

int LogService::Push(const char* text, unsigned int length)
{
    // The outputs read the line up to its terminator, which must be its last byte.
    if (!text || length == 0 || text[length - 1] != '\0') return -6;
    if (!m_queueLock.handle) return -2;
    Vekt_MutexLock(&m_queueLock);
    struct Unlock {
        VEKT_MUTEX_T* lock;
        ~Unlock() { Vekt_MutexUnlock(lock); }
    } unlock{&m_queueLock};

    // Tested under the queue lock, which ReleaseQueue also takes, so the buffer cannot be freed
    // during the copy below.
    if (!m_bStarted.load() || !m_pBuffer) return -2;
    if (length > m_uFree) return -4;

    // Lines lie contiguously and are given back oldest first, so the bytes in
    // use run from the read position to the write position, around the end.
    unsigned int position;
    unsigned int charged = length;
    // With nothing outstanding, starting over at 0 makes the whole buffer available as one piece.
    if (m_uOutstanding == 0) {
        m_uWritePos = 0;
        m_uReadPos = 0;
        position = 0;
    } else if (m_uWritePos > m_uReadPos) {
        // A line is never split. With the write position at 2097000 and the read position at 5000,
        // the tail is 152 bytes; a line of 200 goes to 0 and is charged 152 + 200 = 352.
        unsigned int tail = LOG_BUFFER_SIZE - m_uWritePos;
        if (length <= tail) {
            position = m_uWritePos;
        } else if (length <= m_uReadPos) {
            position = 0;
            charged = tail + length;
        } else {
            return -4;
        }
    } else if (m_uWritePos < m_uReadPos && length <= m_uReadPos - m_uWritePos) {
        position = m_uWritePos;
    } else {
        // Equal positions with lines outstanding mean a full buffer, not an empty one.
        return -4;
    }
    if (charged > m_uFree) return -4;

    // The positions and counters change only after push_back succeeds; if it throws, the copied
    // bytes still count as free.
    std::memcpy(m_pBuffer + position, text, length);
    try {
        m_pQueue->push_back(_LOG{m_pBuffer + position, length, charged});
    } catch (const std::bad_alloc&) {
        // Reported straight to the debugger output: the queue cannot take it.
        char line[256];
        int header = FormatHeader(line, sizeof(line), LOG_LEVEL_ERR);
        if (header >= 0) {
            std::snprintf(line + header, sizeof(line) - header, "push_back allo exception\r\n");
            Vekt_OutputDebugString(line);
        }
        return -4;
    }
    if (m_uOutstanding == 0) m_uReadPos = position;
    m_uWritePos = position + length;
    m_uFree -= charged;
    ++m_uOutstanding;
    ++m_ullPushed;
    return 0;
}

void* LogService::WriterThread(void* arg)
{
    LogService* service = static_cast<LogService*>(arg);
    service->RunWriter();
    // The last thing the writer does: after it, nothing of the service is touched.
    Vekt_SemPost(&service->m_semWriterDone);
    return nullptr;
}

void LogService::RunWriter()
{
    for (;;) {
        Vekt_MutexLock(&m_queueLock);
        // Tested before each line is taken, so a discard takes effect even with a full queue.
        if (m_bDiscard.load()) {
            Vekt_MutexUnlock(&m_queueLock);
            return;
        }
        if (m_pQueue->empty()) {
            Vekt_MutexUnlock(&m_queueLock);
            // Looked at only when the queue was found empty, which is what lets a stop drain it
            // first.
            if (m_bStop.load()) return;
            Vekt_Sleep(5);
            continue;
        }
        // The record is copied, but its text stays in the buffer, still charged, so Push cannot
        // overwrite it during sending.
        _LOG record = m_pQueue->front();
        m_pQueue->pop_front();
        Vekt_MutexUnlock(&m_queueLock);

        // Sent without the queue lock, so a slow output does not block callers that queue lines.
        SendLine(record);

        // The bytes are given back only once the line is out.
        Vekt_MutexLock(&m_queueLock);
        m_uFree += record.uCharged;
        --m_uOutstanding;
        ++m_ullSent;
        if (m_uOutstanding == 0) {
            m_uReadPos = 0;
            m_uWritePos = 0;
        } else {
            // When the next line went to the start, the tail it skipped is free now.
            _LOG& next = m_pQueue->front();
            // For the line of 200 charged 352, the read position becomes 0, 152 bytes are freed
            // here and the charge drops to 200, so the tail is not given back twice.
            m_uReadPos = static_cast<unsigned int>(next.pText - m_pBuffer);
            m_uFree += next.uCharged - next.uLength;
            next.uCharged = next.uLength;
        }
        Vekt_MutexUnlock(&m_queueLock);
    }
}

void LogService::SendLine(const _LOG& record)
{
    if (m_bConsole.load()) {
        // Passed as an argument, because percent signs in the text must not act as a format.
        std::printf("%s", record.pText);
        std::fflush(stdout);
    }
    if (m_bDebugger.load()) Vekt_OutputDebugString(record.pText);
    // The terminator is left out of the file.
    if (m_bFile.load()) WriteToFile(record.pText, record.uLength - 1);
}

// ---- Files ----------------------------------------------------------------

void LogService::SetDefaultDirectory(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(s_defaultDirMutex);
    s_strDefaultDirectory = directory;
}

std::string LogService::GetDefaultDirectory()
{
    {
        std::lock_guard<std::mutex> lock(s_defaultDirMutex);
        if (!s_strDefaultDirectory.empty()) return s_strDefaultDirectory;
    }
    // Worked out anew on each call and not stored, so a data directory set later is picked up.
    std::string base = Korvane::GetDataDir();
    if (base.empty()) base = GetExeDirectory();
    if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
    return base + "sdklog/";
}

std::string LogService::WorkingFileName(const std::string& directory, unsigned int index)
{
    // Widened before adding 1, so the highest unsigned index does not wrap to 0. Index 0 gives
    // "MorvSdkLog_1_W.log".
    return directory + "MorvSdkLog_" + std::to_string(static_cast<unsigned long long>(index) + 1) + "_W.log";
}

std::string LogService::FinishedFileName(const std::string& directory, unsigned int index)
{
    return directory + "MorvSdkLog_" + std::to_string(static_cast<unsigned long long>(index) + 1) + ".log";
}

int LogService::SetFileOutput(bool on, const char* directory, unsigned int maxFileSize, bool wrap)
{
    // OpenFile and CloseFile lock m_fileLock again on the same thread, so it has to be recursive.
    Vekt_Guard guard(&m_fileLock);
    if (on) {
        int result = OpenFile(directory, maxFileSize);
        if (result == 0) m_bWrap = wrap;
        return result;
    }
    int result = CloseFile();
    m_bWrap = true;
    return result;
}

// Opens no file yet; WriteToFile does so with the first line. The file index is kept, so numbering
// goes on where it was.
int LogService::OpenFile(const char* directory, unsigned int maxFileSize)
{
    Vekt_Guard guard(&m_fileLock);
    std::string strDirectory = directory ? std::string(directory) : GetDefaultDirectory();
    if (strDirectory.size() > LOG_DIRECTORY_MAX) return -6;
    for (char& c : strDirectory) {
        if (c == '\\') c = '/';
    }
    if (strDirectory.empty() || strDirectory.back() != '/') strDirectory += '/';

    // A file still open belongs to the directory used so far; it keeps its working name.
    if (m_hFile != VEKT_INVALID_FILE) {
        Vekt_CloseFile(m_hFile);
        m_hFile = VEKT_INVALID_FILE;
    }
    m_strDirectory = strDirectory;
    m_uMaxFileSize = maxFileSize ? maxFileSize : static_cast<unsigned int>(LOG_DEFAULT_FILE_SIZE);
    Vekt_MakeDir(m_strDirectory.c_str());
    m_bFile = true;
    return 0;
}

int LogService::CloseFile()
{
    Vekt_Guard guard(&m_fileLock);
    if (m_bFile.load()) {
        m_bFile = false;
        if (m_hFile != VEKT_INVALID_FILE) {
            Vekt_CloseFile(m_hFile);
            m_hFile = VEKT_INVALID_FILE;
        }
        m_strDirectory.clear();
        m_uMaxFileSize = 0;
    }
    return 0;
}

int LogService::WriteToFile(const char* data, unsigned int length)
{
    Vekt_Guard guard(&m_fileLock);
    // Tested again under the lock, since the output may have been switched off after SendLine
    // looked.
    if (!m_bFile.load()) return 0;

    if (m_hFile != VEKT_INVALID_FILE) {
        int64_t size = 0;
        Vekt_FileSeek(m_hFile, 0, VEKT_SEEK_END, &size);
        // With a limit of 1000 and 950 bytes in the file, a line of 50 still fits and one of 60
        // rotates. The test applies only to a file already open, so a line larger than the limit
        // is still written whole.
        if (static_cast<uint64_t>(size) + length > m_uMaxFileSize) {
            Vekt_CloseFile(m_hFile);
            m_hFile = VEKT_INVALID_FILE;
            Vekt_RenameFile(WorkingFileName(m_strDirectory, m_uFileIndex).c_str(),
                            FinishedFileName(m_strDirectory, m_uFileIndex).c_str());
            // When wrapping, index 99 is followed by 0, so file number 100 is followed by 1;
            // otherwise the numbers keep rising.
            m_uFileIndex =
                m_bWrap ? (m_uFileIndex + 1) % static_cast<unsigned int>(LOG_FILE_COUNT_WRAPPED) : m_uFileIndex + 1;
        }
    }
    if (m_hFile == VEKT_INVALID_FILE) {
        // Left from an earlier run or an earlier lap.
        Vekt_DeleteFile(FinishedFileName(m_strDirectory, m_uFileIndex).c_str());
        std::string name = WorkingFileName(m_strDirectory, m_uFileIndex);
        // Appending lets a working file left under this number continue instead of being emptied.
        m_hFile = Vekt_OpenFile(name.c_str(), LOG_FILE_FLAGS, VEKT_MODE_OWNER_RW);
        if (m_hFile == VEKT_INVALID_FILE) {
            Vekt_OutputDebug("LogService OpenFile[%s] failed", name.c_str());
            // The handle stays invalid, so the next line tries to open the file again.
            return -8;
        }
    }
    unsigned int written = 0;
    Vekt_WriteFile(m_hFile, data, length, &written);
    return 0;
}
