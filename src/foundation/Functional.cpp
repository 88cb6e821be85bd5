/*
 * Converts times, device codes, alarm links and addresses to and from text, and creates or removes
 * directories. The functions work independently of each other, apart from small local helpers that
 * carry the shared searches and parsing. The state they keep between calls is the executable's
 * directory in g_strExeDirectory, filled under a lock. Time conversions use the process's local
 * time zone, so the same text can give different seconds on different machines. The Vekt calls
 * used here count as successful when they return 0.
 */
#include "foundation/Functional.h"
#include "foundation/StartupGlobals.h"

#include <Vekt.h>

#include <arpa/inet.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <ctime>

// ---- Time texts -----------------------------------------------------------

int64_t TimeTextToTime64(const std::string& strISOTime)
{
    // The assertion vanishes in release builds; there an empty text simply parses as midnight.
    assert(!strISOTime.empty() && strISOTime.size() <= 8);
    int hour = 0, minute = 0, second = 0;
    std::sscanf(strISOTime.c_str(), "%02d:%02d:%02d", &hour, &minute, &second);

    std::tm tmLocal = {};
    // Midnight of this day lies three days after the epoch, so the result stays positive in every
    // time zone. In UTC "01:00:00" gives 3 * 86400 + 3600 = 262800.
    tmLocal.tm_year = 70;
    tmLocal.tm_mon = 0;
    tmLocal.tm_mday = 4;
    tmLocal.tm_hour = hour;
    tmLocal.tm_min = minute;
    tmLocal.tm_sec = second;
    // A negative value lets mktime find out whether daylight saving time applies at that moment.
    tmLocal.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tmLocal));
}

int64_t DateTimeTextToTime64(const std::string& strDateTime)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Only the count of numbers is checked, not their ranges. mktime carries excess over, so 30
    // February 2023 becomes 2 March 2023.
    if (std::sscanf(strDateTime.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6) {
        return -1;
    }
    std::tm tmLocal = {};
    // std::tm counts years from 1900 and months from 0, while the text has the full year and
    // months from 1.
    tmLocal.tm_year = year - 1900;
    tmLocal.tm_mon = month - 1;
    tmLocal.tm_mday = day;
    tmLocal.tm_hour = hour;
    tmLocal.tm_min = minute;
    tmLocal.tm_sec = second;
    tmLocal.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tmLocal));
}

std::string Time64ToTimeText(int64_t tmDateTime)
{
    assert(tmDateTime >= 0);
    std::time_t value = static_cast<std::time_t>(tmDateTime);
    std::tm tmLocal = {};
    // This preset is what the caller gets if the time cannot be converted to local time.
    char text[16] = "00:00:00";
    if (localtime_r(&value, &tmLocal)) std::strftime(text, sizeof(text), "%H:%M:%S", &tmLocal);
    return text;
}

// Scans by hand, since sscanf would accept signs, blanks and trailing text. "7:5:09" passes;
// "24:00:00" fails at the hour limit and "1:2" at the missing second colon.
bool IsValidTimeText(const char* pText)
{
    if (!pText) return false;
    const char* p = pText;
    static const int s_limits[3] = {23, 59, 59};
    for (int part = 0; part < 3; ++part) {
        int digits = 0;
        int value = 0;
        while (*p >= '0' && *p <= '9') {
            // Refusing a third digit also keeps the value below 100, so it cannot overflow.
            if (++digits > 2) return false;
            value = value * 10 + (*p - '0');
            ++p;
        }
        if (digits == 0 || value > s_limits[part]) return false;
        if (part < 2) {
            if (*p != ':') return false;
            ++p;
        }
    }
    // Anything after the seconds makes the text invalid.
    return *p == '\0';
}

// ---- Text replacement -----------------------------------------------------

std::string ReplaceAll(const std::string& strSource, const std::string& strTarget, const std::string& strEscape)
{
    assert(!strTarget.empty());
    assert(!strEscape.empty());
    std::string result = strSource;
    // Without assertions an empty target would match at every position and the loop below would
    // never end.
    if (strTarget.empty()) return result;
    std::string::size_type pos = 0;
    while ((pos = result.find(strTarget, pos)) != std::string::npos) {
        result.replace(pos, strTarget.size(), strEscape);
        // Stepping over the inserted text is what ends the loop when the replacement contains the
        // target: replacing "a" by "aa" in "aba" gives "aabaa".
        pos += strEscape.size();
    }
    return result;
}

// ---- Device-type names ----------------------------------------------------

namespace {

struct DeviceTypeName {
    int iType;
    const char* pName;
};

// Sorted by code.
const DeviceTypeName s_deviceTypeNames[] = {
    {1, "Digital Video Recorder"},
    {2, "Analog Video Server"},
    {4, "Network Video Decoder (Standard Definition)"},
    {6, "Video Server"},
    {8, "Hybrid Digital Video Recorder"},
    {9, "Mobile Digital Video Recorder"},
    {12, "Embedded Digital Video Recorder"},
    {13, "Digital Video Recorder (Standard)"},
    {14, "Digital Video Recorder (Professional)"},
    {15, "Digital Video Recorder (Enterprise)"},
    {16, "Video Encoder Card"},
    {18, "Video Capture Card"},
    {20, "Network Video Decoder"},
    {21, "Network Video Decoder (Compact)"},
    {27, "Network Video Decoder (High Definition)"},
    {28, "Network Video Decoder (Dual Output)"},
    {29, "Network Video Decoder (Quad Output)"},
    {30, "Video Transmission Encoder"},
    {31, "Video Transmission Encoder (Dual Channel)"},
    {32, "Video Transmission Encoder (Quad Channel)"},
    {60, "Network Video Server"},
    {61, "Network Video Server (Single Channel)"},
    {62, "Network Video Server (Dual Channel)"},
    {63, "Network Video Server (Quad Channel)"},
    {64, "Network Video Server (Eight Channel)"},
    {65, "Network Video Recorder (High Definition)"},
    {66, "Network Video Server (Sixteen Channel)"},
    {67, "Network Video Server (High Definition)"},
    {68, "Network Video Recorder (Compact)"},
    {71, "Network Video Recorder (4 Channels)"},
    {72, "Network Video Recorder (8 Channels)"},
    {73, "Network Video Recorder (16 Channels)"},
    {74, "Network Video Recorder (24 Channels)"},
    {75, "Network Video Recorder (32 Channels)"},
    {76, "Network Video Recorder (64 Channels)"},
    {77, "Network Video Recorder (128 Channels)"},
    {81, "Hybrid Video Recorder (4 Channels)"},
    {82, "Hybrid Video Recorder (8 Channels)"},
    {83, "Hybrid Video Recorder (16 Channels)"},
    {84, "Hybrid Video Recorder (24 Channels)"},
    {85, "Hybrid Video Recorder (32 Channels)"},
    {86, "Hybrid Video Recorder (Rack)"},
    {87, "Mobile Network Video Recorder"},
    {88, "Vehicle Network Video Recorder"},
    {90, "Network Video Recorder"},
    {91, "Network Video Recorder (Standard)"},
    {92, "Network Video Recorder (Professional)"},
    {95, "Network Video Recorder (Enterprise)"},
    {96, "Network Video Recorder (Storage Array)"},
    {97, "Network Video Recorder (Redundant)"},
    {98, "Network Video Recorder (Cluster)"},
    {100, "Network Camera"},
    {101, "Network Camera (High Definition)"},
    {102, "Network Video Decoder (Panel)"},
    {103, "Network Box Camera"},
    {104, "Network Bullet Camera"},
    {105, "Network Dome Camera"},
    {106, "Network Dome Camera (Vandal-Proof)"},
    {107, "Network Fisheye Camera"},
    {108, "Network Thermal Camera"},
    {109, "Network Panoramic Camera"},
    {112, "Network Speed Dome"},
    {113, "Network Speed Dome (High Definition)"},
    {116, "Network Positioning System"},
    {117, "Network Traffic Camera"},
    {118, "Network Vehicle Camera"},
    {119, "Network Explosion-Proof Camera"},
    {120, "Network Covert Camera"},
    {121, "Video Matrix"},
    {122, "Video Matrix (Compact)"},
    {123, "Video Matrix (Modular)"},
    {124, "Video Matrix Switcher"},
    {130, "Video Matrix Decoder Board"},
    {131, "Video Matrix Decoder Board (High Definition)"},
    {132, "Video Matrix Decoder Board (Dual)"},
    {133, "Video Matrix Decoder Board (Quad)"},
    {134, "Video Matrix Encoder Board"},
    {135, "Video Matrix Input Board"},
    {141, "Video Wall Processor"},
    {142, "Digital Video Matrix"},
    {143, "Digital Video Matrix (Compact)"},
    {144, "Digital Video Matrix (Modular)"},
    {145, "Digital Video Matrix (High Capacity)"},
    {146, "Digital Video Matrix (Cascade)"},
    {161, "Alarm Control Panel"},
    {171, "Network Storage Server"},
    {172, "Network Storage Server (Expansion)"},
    {173, "Storage Array"},
    {174, "Storage Array (Expansion)"},
    {175, "Streaming Media Server"},
    {176, "Transcoding Server"},
    {181, "Video Analytics Server"},
    {182, "Video Analytics Server (Traffic)"},
    {185, "Recording Server"},
    {186, "Recording Server (Standard)"},
    {187, "Recording Server (Professional)"},
    {188, "Recording Server (Enterprise)"},
    {189, "Recording Server (Compact)"},
    {190, "Recording Server (Redundant)"},
    {191, "Recording Server (Cluster)"},
    {194, "Network Video Appliance"},
    {195, "Network Video Appliance (Standard)"},
    {196, "Network Video Appliance (Professional)"},
    {197, "Network Video Appliance (Enterprise)"},
    {198, "Network Video Appliance (Cluster)"},
    {200, "Video Wall Controller"},
    {201, "Decoder Card Server"},
    {202, "Screen Server"},
};

}  // namespace

// Binary search, which relies on the table being in ascending order of code; a row added out of
// place can hide others from the search.
void GetDeviceTypeName(std::string& strName, int iType)
{
    const DeviceTypeName* begin = std::begin(s_deviceTypeNames);
    const DeviceTypeName* end = std::end(s_deviceTypeNames);
    const DeviceTypeName* found =
        std::lower_bound(begin, end, iType, [](const DeviceTypeName& entry, int type) { return entry.iType < type; });
    // lower_bound gives the first row whose code is not smaller, so the code must still be
    // compared. Code 3 lands on the row of 4 and code 250 on the end; both become "Unknown".
    strName = (found != end && found->iType == iType) ? found->pName : "Unknown";
}

// ---- IP alarm link texts --------------------------------------------------

namespace {

// Shared search of the four link formatters. The pointers carry no size, so the caller must
// guarantee two readable bytes at the link and a block reaching to the last id byte. The format
// must take exactly two int values: the entry's position and the link's second byte.
void FormatLinkText(std::string& strText, const void* pIPDevBlock, const void* pLink, int entries, int entrySize,
                    int idOffset, const char* format)
{
    strText.clear();
    if (!pIPDevBlock || !pLink) return;
    const unsigned char* link = static_cast<const unsigned char*>(pLink);
    const unsigned char* block = static_cast<const unsigned char*>(pIPDevBlock);
    // Id 0 means no link; searching for it would match the first entry whose id byte is 0.
    if (link[0] == 0) return;
    for (int i = 0; i < entries; ++i) {
        // With the 32-entry layout, entry index 2 has its id at 9509 + 2 * 36 = 9581. If that byte
        // equals the link's id 7 and the link's number is 2, the input text is "D3<-2".
        if (block[idOffset + i * entrySize] == link[0]) {
            char text[32];
            std::snprintf(text, sizeof(text), format, i + 1, static_cast<int>(link[1]));
            strText = text;
            return;
        }
    }
}

}  // namespace

// The block must hold at least 9509 + 31 * 36 + 1 = 10626 bytes, which the template form checks at
// compile time and this one cannot.
void FormatLinkTextIn(std::string& strText, const void* pIPDevBlock, const void* pLink)
{
    FormatLinkText(strText, pIPDevBlock, pLink, IPDEV_BLOCK32_ENTRIES, IPDEV_BLOCK32_ENTRY_SIZE,
                   IPDEV_BLOCK32_ID_OFFSET, "D%d<-%d");
}

// Here the last id byte lies at 19033 + 63 * 496 = 50281, so the block needs at least 50282 bytes.
void FormatLinkTextIn64(std::string& strText, const void* pIPDevBlock, const void* pLink)
{
    FormatLinkText(strText, pIPDevBlock, pLink, IPDEV_BLOCK64_ENTRIES, IPDEV_BLOCK64_ENTRY_SIZE,
                   IPDEV_BLOCK64_ID_OFFSET, "D%d<-%d");
}

// Needs the same block as FormatLinkTextIn; the direction shows only in the arrow.
void FormatLinkTextOut(std::string& strText, const void* pIPDevBlock, const void* pLink)
{
    FormatLinkText(strText, pIPDevBlock, pLink, IPDEV_BLOCK32_ENTRIES, IPDEV_BLOCK32_ENTRY_SIZE,
                   IPDEV_BLOCK32_ID_OFFSET, "D%d->%d");
}

void FormatLinkTextOut64(std::string& strText, const void* pIPDevBlock, const void* pLink)
{
    FormatLinkText(strText, pIPDevBlock, pLink, IPDEV_BLOCK64_ENTRIES, IPDEV_BLOCK64_ENTRY_SIZE,
                   IPDEV_BLOCK64_ID_OFFSET, "D%d->%d");
}

// ---- Directories and paths ------------------------------------------------

namespace {

// Longest path in characters, without the terminating zero; buffers add one byte for it.
const size_t MAX_PATH_TEXT = 259;

// Deletes depth first, because a directory must be empty before it can be removed. bKnownDirectory
// skips the type check for children that the directory listing already reported as directories. On
// failure, whatever was deleted before stays deleted.
bool DeleteEntry(const std::string& strPath, bool bKnownDirectory)
{
    if (!bKnownDirectory) {
        // A link, or anything that is not a directory, goes as a file.
        struct stat st;
        // lstat describes a link itself and not its target, so a link to a directory is unlinked
        // here and the target's contents stay.
        if (::lstat(strPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            return Vekt_DeleteFile(strPath.c_str()) == 0;
        }
    }
    VEKT_HANDLE dir = Vekt_OpenDir(strPath.c_str());
    if (!dir) return Vekt_DeleteFile(strPath.c_str()) == 0;

    VEKT_FILE_FIND_INFO info;
    while (Vekt_FindFileInDir(dir, &info) == 0) {
        // Following these two names would lead back into this directory and up into its parent,
        // outside the tree to be deleted.
        if (!std::strcmp(info.sFileName, ".") || !std::strcmp(info.sFileName, "..")) continue;
        std::string strChild = strPath + "/" + info.sFileName;
        if (!DeleteEntry(strChild, info.nFileType == 1)) {
            // The handle must be closed on this early exit too, at each level of the recursion.
            Vekt_CloseDir(dir);
            return false;
        }
    }
    Vekt_CloseDir(dir);
    return Vekt_RemoveDir(strPath.c_str()) == 0;
}

}  // namespace

// Works from left to right, so parents are created before their children. "/a/b/c" creates "/a"
// and "/a/b" but not "c"; a trailing separator would include it. The results are ignored, so
// existing directories do not stop the walk and the caller is not told of a failure.
void MakeDirectory(const char* pPath)
{
    assert(pPath != NULL);
    if (!pPath) return;
    for (const char* p = pPath; *p; ++p) {
        if (*p != '/' && *p != '\\') continue;
        size_t length = static_cast<size_t>(p - pPath);
        // A longer part would be cut into a name nobody asked for.
        if (length == 0 || length > MAX_PATH_TEXT) continue;
        // Both separators are separators to the file system too.
        std::string strPart(pPath, length);
        std::replace(strPart.begin(), strPart.end(), '\\', '/');
        Vekt_MakeDir(strPart.c_str());
    }
}

bool DeleteDirectory(const char* pPath)
{
    if (!pPath || !*pPath) return false;
    // Passing false has the type of the top path checked, so a plain file or a link is accepted as
    // well.
    return DeleteEntry(pPath, false);
}

// Uses double-checked locking: once the flag is set, callers skip the mutex. The string is then
// read without a lock, so it must not be changed after that point.
std::string GetExeDirectory()
{
    static std::atomic<bool> s_bFilled{false};
    // The acquire load pairs with the release store below: a thread that sees the flag set also
    // sees the finished string.
    if (s_bFilled.load(std::memory_order_acquire)) return g_strExeDirectory;

    static Vekt_Mutex s_lock;
    Vekt_Guard guard(&s_lock);
    // Another thread may have filled the string while this one waited. The mutex already orders
    // the accesses, so a relaxed load is enough.
    if (!s_bFilled.load(std::memory_order_relaxed)) {
        char path[MAX_PATH_TEXT + 1] = {0};
        if (Vekt_GetCurExePath(path, sizeof(path)) == 0) {
            std::string strPath(path);
            std::string::size_type slash = strPath.find_last_of("/\\");
            if (slash != std::string::npos) {
                // The + 1 keeps the separator, so "/opt/app/client" becomes "/opt/app/" and a file
                // name can be appended directly.
                g_strExeDirectory = strPath.substr(0, slash + 1);
                // Set only on success, after the string is written; if the path cannot be found,
                // the next call tries again.
                s_bFilled.store(true, std::memory_order_release);
            }
        }
    }
    return g_strExeDirectory;
}

// ---- Addresses ------------------------------------------------------------

namespace {

// One "%d" as scanf reads it: leading white space, then at least one digit.
bool ReadNumber(const char*& p, unsigned& value)
{
    while (*p == ' ')
        ++p;
    if (*p < '0' || *p > '9') return false;
    value = 0;
    while (*p >= '0' && *p <= '9') {
        // Stops accumulating once the value exceeds 255, so a long run of digits cannot overflow.
        // "99999" stays at 999, which the caller still rejects as too large.
        if (value <= 255) value = value * 10 + static_cast<unsigned>(*p - '0');
        ++p;
    }
    return true;
}

}  // namespace

bool ParseIPv4Text(const char* pText, uint32_t* pValue)
{
    uint32_t dummy = 0;
    // Allows a caller that just wants the text checked to pass null.
    if (!pValue) pValue = &dummy;
    *pValue = 0;
    if (!pText) return false;
    if (!*pText) return true;

    // The first pass refuses foreign characters and a wrong number of dots, so the second deals
    // with digits, blanks and exactly three dots.
    int dots = 0;
    for (const char* p = pText; *p; ++p) {
        if (*p == '.') {
            ++dots;
        } else if (*p != ' ' && (*p < '0' || *p > '9')) {
            return false;
        }
    }
    if (dots != 3) return false;

    unsigned parts[4];
    const char* p = pText;
    for (int i = 0; i < 4; ++i) {
        if (!ReadNumber(p, parts[i]) || parts[i] > 255) return false;
        if (i < 3) {
            // Blanks may stand before a number but not between a number and its dot: "1. 2.3.4"
            // passes, "1 .2.3.4" does not.
            if (*p != '.') return false;
            ++p;
        }
    }
    *pValue = (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
    return true;
}

// Reads each resolved address into bytes and prints it again, so equal addresses give equal texts
// however the resolver wrote them. Entries of another family or with unreadable text are left out.
std::vector<std::string> ResolveHostAddress(const std::string& strHost)
{
    std::vector<std::string> addresses;
    if (strHost.empty()) return addresses;

    VEKT_ADDRINFO* list = nullptr;
    if (Vekt_GetAddressInfo(strHost.c_str(), &list) != 0) {
        // The list starts as null and is handed back on failure as well, so both exits release it.
        Vekt_FreeAddressInfo(list);
        return addresses;
    }
    for (VEKT_ADDRINFO* info = list; info; info = info->pNext) {
        char text[64];
        if (info->iFamily == 4) {
            unsigned char bytes[4];
            if (::inet_pton(AF_INET, info->szAddress, bytes) != 1) continue;
            std::snprintf(text, sizeof(text), "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
            addresses.push_back(text);
        } else if (info->iFamily == 6) {
            unsigned char bytes[16];
            if (::inet_pton(AF_INET6, info->szAddress, bytes) != 1) continue;
            std::string strText;
            for (int group = 0; group < 8; ++group) {
                char part[8];
                // Leading zeros are kept and runs of zero groups are not shortened: "::1" becomes
                // "0000:0000:0000:0000:0000:0000:0000:0001".
                std::snprintf(part, sizeof(part), "%02x%02x", bytes[group * 2], bytes[group * 2 + 1]);
                if (group) strText += ':';
                strText += part;
            }
            addresses.push_back(strText);
        }
    }
    // The texts were copied into the vector, so nothing returned points into the list.
    Vekt_FreeAddressInfo(list);
    return addresses;
}
