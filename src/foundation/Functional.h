// Free helpers of the client library: fixed character fields, time texts,
// text replacement, device-type names, IP alarm link texts, directories,
// the executable's directory, IPv4 texts and host-name resolution.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// ---- Fixed character fields ----------------------------------------------

// Copies at most N - 1 characters into the field, zero-filling up to byte N - 2.
// The last byte is never written, so a zero-filled field stays terminated.
template <size_t N>
void CopyToField(char (&field)[N], const char* pStr)
{
    static_assert(N > 1, "a field needs room for one character and its terminator");
    assert(pStr != NULL);
    if (!pStr) return;
    // strncpy's effect: the text, then zeros up to byte N - 2; a cut text is intended.
    const size_t length = strnlen(pStr, N - 1);
    std::memcpy(field, pStr, length);
    std::memset(field + length, 0, N - 1 - length);
}

template <size_t N>
void CopyToField(char (&field)[N], const std::string& str)
{
    CopyToField(field, str.c_str());
}

// The text of a fixed field, also when it lacks its terminator.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// True when the field and the text agree in their first N - 1 characters
// (a terminator in both ends the comparison early).
template <size_t N>
bool IsEqualField(const char (&field)[N], const char* pStr)
{
    static_assert(N > 1, "a field needs room for one character and its terminator");
    assert(pStr != NULL);
    if (!pStr) return false;
    return std::strncmp(field, pStr, N - 1) == 0;
}

template <size_t N>
bool IsEqualField(const char (&field)[N], const std::string& str)
{
    return IsEqualField(field, str.c_str());
}

// ---- Time texts (local time; 64-bit seconds) ------------------------------

// "hh:mm:ss" on 4 January 1970, local time. Fields that do not parse count as 0.
KORVANE_API int64_t TimeTextToTime64(const std::string& strISOTime);
// "yyyy-mm-dd hh:mm:ss" as local time; -1 when the text does not hold six numbers.
KORVANE_API int64_t DateTimeTextToTime64(const std::string& strDateTime);
// The local time of day as "%H:%M:%S".
KORVANE_API std::string Time64ToTimeText(int64_t tmDateTime);
// Hour 0-23, minute 0-59, second 0-59, each one or two digits, separated by ':'.
KORVANE_API bool IsValidTimeText(const char* pText);

// ---- Text replacement -----------------------------------------------------

// Replaces every occurrence of strTarget; the search goes on right after each
// inserted replacement, so a replacement is never searched again.
KORVANE_API std::string ReplaceAll(const std::string& strSource, const std::string& strTarget,
                                   const std::string& strEscape);

// ---- Division types -------------------------------------------------------

// The bytes up to the first zero (all 12 when there is none), one division type
// each; an empty result becomes the single type 1. TDivideType is the output
// record's division type.
template <typename TDivideType>
std::vector<TDivideType> DivideTypesToVector(const unsigned char (&divideTypes)[12])
{
    std::vector<TDivideType> types;
    for (unsigned char type : divideTypes) {
        if (type == 0) break;
        types.push_back(static_cast<TDivideType>(type));
    }
    if (types.empty()) types.push_back(static_cast<TDivideType>(1));
    return types;
}

// ---- Device-type names ----------------------------------------------------

// The display name of a device type code, "Unknown" for a code without a name.
KORVANE_API void GetDeviceTypeName(std::string& strName, int iType);

// ---- IP alarm link texts --------------------------------------------------

// An IP alarm link starts with two bytes: the IP device id (0: no link) and the
// alarm input or output number on that device. The IP-device block is the
// device's status block: one entry per IP channel, the id in one byte of it.
enum {
    IPDEV_BLOCK32_ENTRIES = 32,
    IPDEV_BLOCK32_ENTRY_SIZE = 36,
    IPDEV_BLOCK32_ID_OFFSET = 9509,
    IPDEV_BLOCK64_ENTRIES = 64,
    IPDEV_BLOCK64_ENTRY_SIZE = 496,
    IPDEV_BLOCK64_ID_OFFSET = 19033,
    // Smallest blocks that hold every id byte.
    IPDEV_BLOCK32_MIN_SIZE = IPDEV_BLOCK32_ID_OFFSET + (IPDEV_BLOCK32_ENTRIES - 1) * IPDEV_BLOCK32_ENTRY_SIZE + 1,
    IPDEV_BLOCK64_MIN_SIZE = IPDEV_BLOCK64_ID_OFFSET + (IPDEV_BLOCK64_ENTRIES - 1) * IPDEV_BLOCK64_ENTRY_SIZE + 1,
};

// "D%d<-%d": 1-based position of the IP device among the 32 entries, input number.
// Empty when the link's id is 0 or no entry holds it.
KORVANE_API void FormatLinkTextIn(std::string& strText, const void* pIPDevBlock, const void* pLink);
// The same over the 64-entry block, all 64 entries searched.
KORVANE_API void FormatLinkTextIn64(std::string& strText, const void* pIPDevBlock, const void* pLink);
// "D%d->%d" with the output number.
KORVANE_API void FormatLinkTextOut(std::string& strText, const void* pIPDevBlock, const void* pLink);
// The same over the 64-entry block, all 64 entries searched.
KORVANE_API void FormatLinkTextOut64(std::string& strText, const void* pIPDevBlock, const void* pLink);

// Forms that take the records themselves and check their sizes.
template <typename TBlock, typename TLink>
std::string FormatLinkTextIn(const TBlock& block, const TLink& link)
{
    static_assert(sizeof(TBlock) >= IPDEV_BLOCK32_MIN_SIZE, "not a 32-entry IP-device block");
    static_assert(sizeof(TLink) >= 2, "not an IP alarm link");
    std::string text;
    FormatLinkTextIn(text, &block, &link);
    return text;
}

template <typename TBlock, typename TLink>
std::string FormatLinkTextOut(const TBlock& block, const TLink& link)
{
    static_assert(sizeof(TBlock) >= IPDEV_BLOCK32_MIN_SIZE, "not a 32-entry IP-device block");
    static_assert(sizeof(TLink) >= 2, "not an IP alarm link");
    std::string text;
    FormatLinkTextOut(text, &block, &link);
    return text;
}

// ---- Directories and paths ------------------------------------------------

// Creates the directory before each "/" or "\\" of the path; the part after the
// last separator is not created.
KORVANE_API void MakeDirectory(const char* pPath);
// Removes a file, or a directory with everything in it. Symbolic links are
// removed, never followed. Stops at the first entry that cannot be removed.
KORVANE_API bool DeleteDirectory(const char* pPath);
// The executable's directory, ending in its separator (cached after the first call).
KORVANE_API std::string GetExeDirectory();

// ---- Addresses ------------------------------------------------------------

// "a.b.c.d" into a << 24 | b << 16 | c << 8 | d. An empty text gives 0 and true;
// a malformed one 0 and false.
KORVANE_API bool ParseIPv4Text(const char* pText, uint32_t* pValue);
// The host's addresses as text, in resolver order: IPv4 dotted, IPv6 as eight
// groups of four hexadecimal digits. Empty when the name is empty or unknown.
KORVANE_API std::vector<std::string> ResolveHostAddress(const std::string& strHost);
