/*
 * Implements the runtime on POSIX calls and the C++ standard library. Semaphores, C mutexes,
 * events and threads are heap objects behind untyped handles: a create call allocates one, and the
 * matching destroy or close call, or the wait that joins a thread, frees it. Files are plain
 * descriptors, and directories are DIR streams. Functions report failure through their return
 * value, mostly -1 or a null handle. The control calls change shared state that the ordinary calls
 * consult: two atomic failure counters, and a debug sink and host table guarded by one mutex.
 */
#include "Vekt.h"
#include "VektControl.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

Vekt_Mutex::Vekt_Mutex() = default;
// The flag has no effect: the native lock is recursive whichever constructor runs.
Vekt_Mutex::Vekt_Mutex(unsigned int) {}
Vekt_Mutex::~Vekt_Mutex() = default;

int Vekt_Mutex::Lock()
{
    m_native.lock();
    return 0;
}

int Vekt_Mutex::Unlock()
{
    m_native.unlock();
    return 0;
}

namespace {

// Lives behind Vekt_Sema::handle. Assigning a Vekt_Sema copies only the pointer, so both then
// share this count.
struct Semaphore {
    std::mutex mutex;
    std::condition_variable cv;
    unsigned long count = 0;
};

// With manualReset the signal stays until Vekt_ResetEvent; without it, the wait that sees the
// signal clears it.
struct Event {
    std::mutex mutex;
    std::condition_variable cv;
    bool manualReset = true;
    bool signalled = false;
};

// Keeps the id that Vekt_Thread_Wait joins. Only a successful join frees it, so each created
// thread needs one.
struct Thread {
    pthread_t id;
};

// Failures still to be handed out, used up one by one in TakeFailure. They are atomic and need no
// g_controlMutex.
std::atomic<int> g_failMutexCreate{0};
std::atomic<int> g_failThreadCreate{0};

// Guards the sink with its user pointer, the host table and g_hostsOnly.
std::mutex g_controlMutex;
VEKT_DEBUG_SINK g_debugSink = nullptr;
void* g_debugUser = nullptr;
// A multimap, so one host can have several addresses; equal keys stay in the order they were
// added.
std::multimap<std::string, std::string> g_hosts;

bool g_hostsOnly = false;

// Uses up one pending failure. With the counter at 2, two calls return true and the third false;
// zero or a negative count never fails a call. A failed exchange reloads value, so two threads
// cannot both take the last one.
bool TakeFailure(std::atomic<int>& counter)
{
    int value = counter.load();
    while (value > 0) {
        if (counter.compare_exchange_weak(value, value - 1)) return true;
    }
    return false;
}

}  // namespace

extern "C" {

int Vekt_SemCreate(Vekt_Sema* sem, unsigned int initialCount)
{
    if (!sem) return -1;
    auto* s = new Semaphore;
    s->count = initialCount;
    sem->handle = s;
    return 0;
}

int Vekt_SemPost(Vekt_Sema* sem)
{
    if (!sem || !sem->handle) return -1;
    auto* s = static_cast<Semaphore*>(sem->handle);
    // Notify under the lock: a waiter may destroy the semaphore as soon as it wakes.
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->count;
    s->cv.notify_one();
    return 0;
}

int Vekt_SemTimedWait(Vekt_Sema* sem, unsigned int milliseconds)
{
    if (!sem || !sem->handle) return -1;
    auto* s = static_cast<Semaphore*>(sem->handle);
    std::unique_lock<std::mutex> lock(s->mutex);
    // Tested before sleeping and after each wake-up, so an earlier post is not missed and a
    // spurious wake-up does not count as one.
    auto ready = [s] { return s->count > 0; };
    // Handled apart because as a number of milliseconds the constant would end the wait after
    // about 49.7 days. A time of 0 just polls.
    if (milliseconds == VEKT_INFINITE) {
        s->cv.wait(lock, ready);
    } else if (!s->cv.wait_for(lock, std::chrono::milliseconds(milliseconds), ready)) {
        return VEKT_WAIT_TIMEOUT;
    }
    // The lock is still held and count is above zero here, so the unsigned value cannot wrap.
    --s->count;
    return 0;
}

// No thread may still be waiting on or posting to the semaphore. Clearing the handle makes a
// second destroy through the same structure return -1.
int Vekt_SemDestroy(Vekt_Sema* sem)
{
    if (!sem || !sem->handle) return -1;
    delete static_cast<Semaphore*>(sem->handle);
    sem->handle = nullptr;
    return 0;
}

int Vekt_MutexCreate(VEKT_MUTEX_T* mutex, int)
{
    // The null test comes first, so a call with a null mutex does not use up a planned failure.
    if (!mutex || TakeFailure(g_failMutexCreate)) return -1;
    // Recursive like Vekt_Mutex: the holder may lock again and must unlock as many times.
    mutex->handle = new std::recursive_mutex;
    return 0;
}

int Vekt_MutexLock(VEKT_MUTEX_T* mutex)
{
    if (!mutex || !mutex->handle) return -1;
    static_cast<std::recursive_mutex*>(mutex->handle)->lock();
    return 0;
}

int Vekt_MutexUnlock(VEKT_MUTEX_T* mutex)
{
    if (!mutex || !mutex->handle) return -1;
    static_cast<std::recursive_mutex*>(mutex->handle)->unlock();
    return 0;
}

int Vekt_MutexDestroy(VEKT_MUTEX_T* mutex)
{
    if (!mutex || !mutex->handle) return -1;
    delete static_cast<std::recursive_mutex*>(mutex->handle);
    mutex->handle = nullptr;
    return 0;
}

VEKT_HANDLE Vekt_CreateEvent(int manualReset, int initialState)
{
    auto* e = new Event;
    e->manualReset = manualReset != 0;
    e->signalled = initialState != 0;
    return e;
}

int Vekt_SetEvent(VEKT_HANDLE event)
{
    if (!event) return -1;
    auto* e = static_cast<Event*>(event);
    // Notify under the lock: a waiter may close the event as soon as it wakes.
    std::lock_guard<std::mutex> lock(e->mutex);
    e->signalled = true;
    // Wakes all waiters. On an auto-reset event the first to get the lock clears the signal, and
    // the others find it gone and go on waiting.
    e->cv.notify_all();
    return 0;
}

int Vekt_ResetEvent(VEKT_HANDLE event)
{
    if (!event) return -1;
    auto* e = static_cast<Event*>(event);
    std::lock_guard<std::mutex> lock(e->mutex);
    e->signalled = false;
    return 0;
}

int Vekt_WaitForSingleObject(VEKT_HANDLE event, unsigned int milliseconds)
{
    if (!event) return VEKT_WAIT_FAILED;
    auto* e = static_cast<Event*>(event);
    std::unique_lock<std::mutex> lock(e->mutex);
    auto ready = [e] { return e->signalled; };
    if (milliseconds == VEKT_INFINITE) {
        e->cv.wait(lock, ready);
    } else if (!e->cv.wait_for(lock, std::chrono::milliseconds(milliseconds), ready)) {
        return VEKT_WAIT_TIMEOUT;
    }
    // Done under the lock that saw the signal, so one set releases one waiter. Unlike semaphore
    // posts, sets do not add up: two before a wait release a single wait.
    if (!e->manualReset) e->signalled = false;
    return VEKT_WAIT_OBJECT_0;
}

int Vekt_CloseEvent(VEKT_HANDLE event)
{
    if (!event) return -1;
    delete static_cast<Event*>(event);
    return 0;
}

VEKT_HANDLE Vekt_Thread_Create(VEKT_THREAD_FUNC func, void* arg, unsigned int stackSize)
{
    // A null func returns before the failure counter is touched.
    if (!func || TakeFailure(g_failThreadCreate)) return nullptr;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // A smaller size, 0 included, leaves the default stack size in place, since
    // pthread_attr_setstacksize rejects values below the minimum.
    if (stackSize >= PTHREAD_STACK_MIN) pthread_attr_setstacksize(&attr, stackSize);
    auto* t = new Thread;
    int rc = pthread_create(&t->id, &attr, func, arg);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete t;
        return nullptr;
    }
    return t;
}

int Vekt_Thread_Wait(VEKT_HANDLE thread)
{
    if (!thread) return -1;
    auto* t = static_cast<Thread*>(thread);
    if (pthread_join(t->id, nullptr) != 0) return -1;  // the handle stays valid
    // The handle is dead after a successful join and must not be waited on again.
    delete t;
    return 0;
}

void Vekt_Thread_Exit()
{
    // Ends only the calling thread; a joiner still gets 0, as the thread's return value is not
    // passed on.
    pthread_exit(nullptr);
}

void Vekt_Sleep(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

VEKT_FILE Vekt_OpenFile(const char* name, unsigned int flags, unsigned int mode)
{
    if (!name) return VEKT_INVALID_FILE;
    int oflags = 0;
    // Append counts as writing: READ with APPEND opens as O_RDWR | O_APPEND, and CREATE alone
    // stays read-only.
    bool rd = flags & VEKT_FILE_READ, wr = flags & (VEKT_FILE_WRITE | VEKT_FILE_APPEND);
    oflags |= (rd && wr) ? O_RDWR : wr ? O_WRONLY : O_RDONLY;
    if (flags & VEKT_FILE_CREATE) oflags |= O_CREAT;
    if (flags & VEKT_FILE_TRUNCATE) oflags |= O_TRUNC;
    if (flags & VEKT_FILE_APPEND) oflags |= O_APPEND;
    // Matters only when the call creates the file, and the process umask still applies. Without
    // the owner flag, group and others may read.
    mode_t perm = (mode & VEKT_MODE_OWNER_RW) ? 0600 : 0644;
    // O_CLOEXEC keeps the descriptor from passing to programs started by exec.
    int fd = ::open(name, oflags | O_CLOEXEC, perm);
    return fd < 0 ? VEKT_INVALID_FILE : fd;
}

int Vekt_WriteFile(VEKT_FILE file, const void* data, unsigned int size, unsigned int* written)
{
    if (file < 0 || (!data && size)) return -1;
    const char* p = static_cast<const char*>(data);
    unsigned int done = 0;
    // write may take fewer bytes than asked, so the loop goes on from what is done and retries
    // after a signal.
    while (done < size) {
        ssize_t n = ::write(file, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<unsigned int>(n);
    }
    // Set on failure too: if 6 of 10 bytes went out before an error, written is 6 and the result
    // -1.
    if (written) *written = done;
    return done == size ? 0 : -1;
}

// Makes one successful read at most, which may return fewer bytes than asked. End of file is a
// result of 0 with *read at 0, so callers must look at the count.
int Vekt_ReadFile(VEKT_FILE file, void* data, unsigned int size, unsigned int* read)
{
    if (file < 0 || (!data && size)) return -1;
    ssize_t n;
    do {
        n = ::read(file, data, size);
    } while (n < 0 && errno == EINTR);
    if (read) *read = n < 0 ? 0 : static_cast<unsigned int>(n);
    return n < 0 ? -1 : 0;
}

int Vekt_FileSeek(VEKT_FILE file, int64_t offset, int origin, int64_t* position)
{
    if (file < 0) return -1;
    // An unknown origin counts as VEKT_SEEK_SET.
    int whence = origin == VEKT_SEEK_END ? SEEK_END : origin == VEKT_SEEK_CUR ? SEEK_CUR : SEEK_SET;
    off_t pos = ::lseek(file, static_cast<off_t>(offset), whence);
    if (pos < 0) return -1;
    if (position) *position = pos;
    return 0;
}

int Vekt_CloseFile(VEKT_FILE file)
{
    if (file < 0) return -1;
    return ::close(file) == 0 ? 0 : -1;
}

int Vekt_DeleteFile(const char* name)
{
    return name && ::unlink(name) == 0 ? 0 : -1;
}

int Vekt_RenameFile(const char* from, const char* to)
{
    return from && to && ::rename(from, to) == 0 ? 0 : -1;
}

int Vekt_MakeDir(const char* path)
{
    // Only the last path component is created, with access for the owner alone; an existing
    // directory gives -1.
    return path && ::mkdir(path, 0700) == 0 ? 0 : -1;
}

VEKT_HANDLE Vekt_OpenDir(const char* path)
{
    if (!path) return nullptr;
    return ::opendir(path);
}

int Vekt_FindFileInDir(VEKT_HANDLE dir, VEKT_FILE_FIND_INFO* info)
{
    if (!dir || !info) return -1;
    DIR* d = static_cast<DIR*>(dir);
    while (dirent* entry = ::readdir(d)) {
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
        std::memset(info, 0, sizeof(*info));
        std::snprintf(info->sFileName, sizeof(info->sFileName), "%s", entry->d_name);
        struct stat st;
        // Looked up relative to the open directory, so the working directory does not matter.
        // Links are not followed: a link to a directory reports type 2, not 1.
        if (::fstatat(dirfd(d), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            info->nFileType = S_ISLNK(st.st_mode) ? 2 : S_ISDIR(st.st_mode) ? 1 : S_ISREG(st.st_mode) ? 0 : 3;
            info->nFileSize = static_cast<uint64_t>(st.st_size);
        } else {
            // The entry may have vanished since readdir; it is still returned, with the size 0
            // left by memset.
            info->nFileType = 3;
        }
        return 0;
    }
    return -1;
}

int Vekt_CloseDir(VEKT_HANDLE dir)
{
    if (!dir) return -1;
    return ::closedir(static_cast<DIR*>(dir)) == 0 ? 0 : -1;
}

int Vekt_RemoveDir(const char* path)
{
    return path && ::rmdir(path) == 0 ? 0 : -1;
}

int Vekt_GetCurExePath(char* buffer, unsigned int size)
{
    if (!buffer || size == 0) return -1;
    // readlink adds no terminator, so one byte is kept back for it.
    ssize_t n = ::readlink("/proc/self/exe", buffer, size - 1);
    if (n < 0) {
        buffer[0] = '\0';
        return -1;
    }
    buffer[n] = '\0';
    return 0;
}

// Table entries come first, then the system resolver unless g_hostsOnly is set. On success the
// caller owns the list and frees it with Vekt_FreeAddressInfo; on failure *result is null once
// both arguments have passed the check.
int Vekt_GetAddressInfo(const char* host, VEKT_ADDRINFO** result)
{
    if (!host || !result) return -1;
    *result = nullptr;
    // Points at the link to fill next, first the caller's pointer and then the last node's pNext,
    // so addresses keep their order.
    VEKT_ADDRINFO** tail = result;
    auto append = [&tail](int family, const char* text) {
        auto* node = new VEKT_ADDRINFO{};
        node->iFamily = family;
        std::snprintf(node->szAddress, sizeof(node->szAddress), "%s", text);
        *tail = node;
        tail = &node->pNext;
    };
    bool hostsOnly;
    {
        // Held for the table only, so a slow system lookup does not block the control calls or
        // debug output.
        std::lock_guard<std::mutex> lock(g_controlMutex);
        hostsOnly = g_hostsOnly;
        auto range = g_hosts.equal_range(host);
        for (auto it = range.first; it != range.second; ++it) {
            // A colon occurs in IPv6 text but not in dotted IPv4, so it decides the family.
            append(it->second.find(':') != std::string::npos ? 6 : 4, it->second.c_str());
        }
    }
    if (*result) return 0;
    if (hostsOnly) return -1;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo may list the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &list) != 0) return -1;
    for (addrinfo* ai = list; ai; ai = ai->ai_next) {
        char text[INET6_ADDRSTRLEN] = {0};
        if (ai->ai_family == AF_INET) {
            ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(ai->ai_addr)->sin_addr, text, sizeof(text));
            append(4, text);
        } else if (ai->ai_family == AF_INET6) {
            ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(ai->ai_addr)->sin6_addr, text, sizeof(text));
            append(6, text);
        }
    }
    ::freeaddrinfo(list);
    return *result ? 0 : -1;
}

void Vekt_FreeAddressInfo(VEKT_ADDRINFO* info)
{
    while (info) {
        VEKT_ADDRINFO* next = info->pNext;
        delete info;
        info = next;
    }
}

void Vekt_OutputDebugString(const char* text)
{
    if (!text) return;
    VEKT_DEBUG_SINK sink;
    void* user;
    {
        // Sink and user are copied as a pair and called after the lock is released, so a sink may
        // itself write debug output or call the control functions without deadlock. A sink just
        // replaced may therefore still get a text.
        std::lock_guard<std::mutex> lock(g_controlMutex);
        sink = g_debugSink;
        user = g_debugUser;
    }
    if (sink) {
        sink(text, user);
    } else {
        std::fputs(text, stderr);
    }
}

void Vekt_OutputDebug(const char* format, ...)
{
    if (!format) return;
    // Longer output is cut to 4095 characters and the terminator.
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Vekt_OutputDebugString(text);
}

void VektControl_FailMutexCreate(int count)
{
    // Replaces what is left of an earlier count rather than adding to it; 0 cancels it.
    g_failMutexCreate = count;
}

void VektControl_FailThreadCreate(int count)
{
    g_failThreadCreate = count;
}

void VektControl_SetDebugSink(VEKT_DEBUG_SINK sink, void* user)
{
    std::lock_guard<std::mutex> lock(g_controlMutex);
    g_debugSink = sink;
    g_debugUser = user;
}

void VektControl_AddHost(const char* host, const char* address)
{
    // Repeated calls for one host add addresses and replace none.
    if (!host || !address) return;
    std::lock_guard<std::mutex> lock(g_controlMutex);
    g_hosts.emplace(host, address);
}

void VektControl_ClearHosts()
{
    std::lock_guard<std::mutex> lock(g_controlMutex);
    g_hosts.clear();
}

void VektControl_SetHostsOnly(int only)
{
    std::lock_guard<std::mutex> lock(g_controlMutex);
    g_hostsOnly = only != 0;
}

}  // extern "C"
