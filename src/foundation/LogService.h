// The client library's leveled, queued text logger: callers format a line and
// queue it in a 2 MB buffer; a writer thread sends it to the outputs that are
// switched on (console, debugger output, numbered log files rotating by size).
#pragma once

#include "foundation/KorvaneExport.h"

#include <Vekt.h>

#include <atomic>
#include <deque>
#include <string>

enum {
    LOG_LEVEL_DISABLE = 0,
    LOG_LEVEL_ERR = 1,
    LOG_LEVEL_DBG = 2,
    LOG_LEVEL_INF = 3,
};

enum {
    LOG_OUTPUT_CONSOLE = 0,
    LOG_OUTPUT_DEBUGGER = 1,
    LOG_OUTPUT_FILE = 2,
};

enum {
    LOG_BUFFER_SIZE = 2097152,  // the queue's memory, allocated on start
    LOG_LINE_SIZE = 10240,      // one line, header and terminator included
    LOG_DEFAULT_FILE_SIZE = 2097152,
    LOG_FILE_COUNT_WRAPPED = 100,  // file numbers 1 to 100 when wrapping
    LOG_DIRECTORY_MAX = 256,
    LOG_WRITER_STACK_SIZE = 0x20000,
};

// One queued line: its text inside the buffer and its length, terminator included.
struct _LOG {
    const char* pText;
    unsigned int uLength;
    unsigned int uCharged;  // bytes of the buffer it holds: its length, and a tail it skipped
};

// Results: 0 queued; -1 the service failed to start; -2 shut down; -3 level above
// the threshold; -4 no room in the buffer; -5 no output on; -6 file or format
// null; -7 the line could not be formatted or does not fit.
KORVANE_API int WriteLog(int level, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Lines of a higher level are refused. Returns 0.
KORVANE_API int SetLogLevel(int level);
// 0 console, 1 debugger output, 2 files (directory, maximum file size, wrap not 0); -6 for another type.
KORVANE_API int EnableLogOutput(int type, const char* directory, unsigned int maxFileSize, int wrap);
// Switches an output off once the lines queued so far are written (a writer stuck
// in an output gets a bounded time); stops the service when no output is left.
// -6 for another type.
KORVANE_API int DisableLogOutput(int type);
// Clears the shut-down flag. Returns 0.
KORVANE_API int InitLog();
// Sets the shut-down flag and stops the service, writing what is queued.
KORVANE_API int FiniLog(bool shutDown);

class KORVANE_API LogService {
public:
    static LogService* GetInstance();

    int Start();
    int Stop(bool wait);
    int Push(const char* text, unsigned int length);

    int SetFileOutput(bool on, const char* directory, unsigned int maxFileSize, bool wrap);
    int OpenFile(const char* directory, unsigned int maxFileSize);
    int CloseFile();
    int WriteToFile(const char* data, unsigned int length);

    // The directory used when file output is switched on without one. Unset, it
    // is "sdklog/" under the data directory (the executable's directory while
    // no data directory is set).
    static void SetDefaultDirectory(const std::string& directory);
    static std::string GetDefaultDirectory();

    // Names of the log files of a directory (ending in "/") and a file index.
    static std::string WorkingFileName(const std::string& directory, unsigned int index);
    static std::string FinishedFileName(const std::string& directory, unsigned int index);

private:
    friend int WriteLog(int, const char*, int, const char*, ...);
    friend int SetLogLevel(int);
    friend int EnableLogOutput(int, const char*, unsigned int, int);
    friend int DisableLogOutput(int);
    friend int InitLog();
    friend int FiniLog(bool);

    LogService();
    ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

    bool IsAnyOutputOn() const;
    // Ends the writer: it drains the queue for drainMs, then drops the rest and
    // gets discardMs to finish its line. False when it did not end in time.
    bool EndWriter(unsigned int drainMs, unsigned int discardMs);
    bool WaitWriter(unsigned int milliseconds);
    void ReleaseQueue();
    // Waits, at most that long, until every line queued so far has been sent; false when the time ran out.
    bool Flush(unsigned int milliseconds);

    static void* WriterThread(void* arg);
    void RunWriter();
    void SendLine(const _LOG& record);

    std::atomic<bool> m_bStarted;
    std::atomic<int> m_iLevel;
    Vekt_Mutex m_stateLock;
    std::atomic<bool> m_bShutDown;
    std::atomic<bool> m_bConsole;
    std::atomic<bool> m_bDebugger;
    std::atomic<bool> m_bFile;

    VEKT_HANDLE m_hThread;
    Vekt_Sema m_semWriterDone;
    std::atomic<bool> m_bStop;
    std::atomic<bool> m_bDiscard;
    // A writer that did not end in time keeps everything it uses; the service does not start again.
    bool m_bAbandoned;

    VEKT_MUTEX_T m_queueLock;
    char* m_pBuffer;
    unsigned int m_uWritePos;
    unsigned int m_uReadPos;  // start of the oldest line not yet given back
    unsigned int m_uFree;
    unsigned int m_uOutstanding;  // lines queued or being sent
    unsigned long long m_ullPushed;
    unsigned long long m_ullSent;
    std::deque<_LOG>* m_pQueue;

    Vekt_Mutex m_fileLock;
    VEKT_FILE m_hFile;
    unsigned int m_uFileIndex;
    bool m_bWrap;
    unsigned int m_uMaxFileSize;
    std::string m_strDirectory;
};
