// Portable runtime: locks, semaphores, events, threads, files, directories,
// the executable's path, address resolution and debug output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

#define VEKT_API __attribute__((visibility("default")))

typedef void* VEKT_HANDLE;
typedef int VEKT_FILE;

#define VEKT_INVALID_FILE (-1)
#define VEKT_INFINITE 0xFFFFFFFFu
#define VEKT_WAIT_OBJECT_0 0
#define VEKT_WAIT_TIMEOUT 258
#define VEKT_WAIT_FAILED (-1)

// Vekt_OpenFile flags.
#define VEKT_FILE_READ 0x01
#define VEKT_FILE_WRITE 0x02
#define VEKT_FILE_CREATE 0x04
#define VEKT_FILE_TRUNCATE 0x08
#define VEKT_FILE_APPEND 0x10
// Vekt_OpenFile mode: owner read and write.
#define VEKT_MODE_OWNER_RW 0x2000

// Vekt_FileSeek origins.
#define VEKT_SEEK_SET 0
#define VEKT_SEEK_CUR 1
#define VEKT_SEEK_END 2

// A lock that the thread holding it may take again.
class VEKT_API Vekt_Mutex {
public:
    Vekt_Mutex();
    explicit Vekt_Mutex(unsigned int flag);
    Vekt_Mutex(const Vekt_Mutex&) : Vekt_Mutex() {}
    ~Vekt_Mutex();

    int Lock();
    int Unlock();

    // Each mutex keeps its own native lock; assignment leaves it alone.
    Vekt_Mutex& operator=(const Vekt_Mutex&) { return *this; }

private:
    std::recursive_mutex m_native;
};

class VEKT_API Vekt_Guard {
public:
    explicit Vekt_Guard(Vekt_Mutex* mutex) : m_pMutex(mutex)
    {
        if (m_pMutex) m_pMutex->Lock();
    }
    ~Vekt_Guard() { Release(); }

    void Release()
    {
        if (m_pMutex) {
            m_pMutex->Unlock();
            m_pMutex = nullptr;
        }
    }

    Vekt_Guard& operator=(const Vekt_Guard& other)
    {
        m_pMutex = other.m_pMutex;
        return *this;
    }

private:
    Vekt_Guard(const Vekt_Guard&) = delete;
    Vekt_Mutex* m_pMutex;
};

// A counting semaphore, one handle word.
struct VEKT_API Vekt_Sema {
    Vekt_Sema() : handle(nullptr) {}
    Vekt_Sema& operator=(const Vekt_Sema& other)
    {
        handle = other.handle;
        return *this;
    }
    void* handle;
};

// Plain mutex structure of the C interface.
struct VEKT_MUTEX_T {
    void* handle = nullptr;
};

struct VEKT_FILE_FIND_INFO {
    char sFileName[260];
    int nFileType;  // 0 file, 1 directory, 2 symbolic link, 3 other
    uint64_t nFileSize;
};

#define VEKT_ADDR_MAX 64
struct VEKT_ADDRINFO {
    int iFamily;  // 4 or 6
    char szAddress[VEKT_ADDR_MAX];
    VEKT_ADDRINFO* pNext;
};

typedef void* (*VEKT_THREAD_FUNC)(void*);

extern "C" {
VEKT_API int Vekt_SemCreate(Vekt_Sema* sem, unsigned int initialCount);
VEKT_API int Vekt_SemPost(Vekt_Sema* sem);
// 0 when posted, VEKT_WAIT_TIMEOUT when the time ran out, -1 on failure.
VEKT_API int Vekt_SemTimedWait(Vekt_Sema* sem, unsigned int milliseconds);
VEKT_API int Vekt_SemDestroy(Vekt_Sema* sem);

VEKT_API int Vekt_MutexCreate(VEKT_MUTEX_T* mutex, int flag);
VEKT_API int Vekt_MutexLock(VEKT_MUTEX_T* mutex);
VEKT_API int Vekt_MutexUnlock(VEKT_MUTEX_T* mutex);
VEKT_API int Vekt_MutexDestroy(VEKT_MUTEX_T* mutex);

VEKT_API VEKT_HANDLE Vekt_CreateEvent(int manualReset, int initialState);
VEKT_API int Vekt_SetEvent(VEKT_HANDLE event);
VEKT_API int Vekt_ResetEvent(VEKT_HANDLE event);
// VEKT_WAIT_OBJECT_0, VEKT_WAIT_TIMEOUT or VEKT_WAIT_FAILED.
VEKT_API int Vekt_WaitForSingleObject(VEKT_HANDLE event, unsigned int milliseconds);
VEKT_API int Vekt_CloseEvent(VEKT_HANDLE event);

VEKT_API VEKT_HANDLE Vekt_Thread_Create(VEKT_THREAD_FUNC func, void* arg, unsigned int stackSize);
VEKT_API int Vekt_Thread_Wait(VEKT_HANDLE thread);
VEKT_API void Vekt_Thread_Exit();
VEKT_API void Vekt_Sleep(unsigned int milliseconds);

VEKT_API VEKT_FILE Vekt_OpenFile(const char* name, unsigned int flags, unsigned int mode);
VEKT_API int Vekt_WriteFile(VEKT_FILE file, const void* data, unsigned int size, unsigned int* written);
VEKT_API int Vekt_ReadFile(VEKT_FILE file, void* data, unsigned int size, unsigned int* read);
VEKT_API int Vekt_FileSeek(VEKT_FILE file, int64_t offset, int origin, int64_t* position);
VEKT_API int Vekt_CloseFile(VEKT_FILE file);
VEKT_API int Vekt_DeleteFile(const char* name);
VEKT_API int Vekt_RenameFile(const char* from, const char* to);

VEKT_API int Vekt_MakeDir(const char* path);
VEKT_API VEKT_HANDLE Vekt_OpenDir(const char* path);
// 0 with the next entry ("." and ".." are skipped), -1 when there is none.
VEKT_API int Vekt_FindFileInDir(VEKT_HANDLE dir, VEKT_FILE_FIND_INFO* info);
VEKT_API int Vekt_CloseDir(VEKT_HANDLE dir);
VEKT_API int Vekt_RemoveDir(const char* path);

VEKT_API int Vekt_GetCurExePath(char* buffer, unsigned int size);
VEKT_API int Vekt_GetAddressInfo(const char* host, VEKT_ADDRINFO** result);
VEKT_API void Vekt_FreeAddressInfo(VEKT_ADDRINFO* info);

VEKT_API void Vekt_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
VEKT_API void Vekt_OutputDebugString(const char* text);
}
