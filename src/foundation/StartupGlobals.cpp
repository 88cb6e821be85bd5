#include "foundation/StartupGlobals.h"

#include <stdexcept>

// Everything here is defined in one translation unit, so it is built in the
// order written and, each object registering its destruction as it is built,
// destroyed in the reverse order when the library is unloaded. Each entry
// follows its object: it arrives after it and leaves before it.

using Korvane::CLoadTimeRegistry;

// 3. The fixed texts: constant-initialised, they need no destruction.
const CommonTextTable g_struCommonTextTable = {
    "Not the same table: ",
    "no table: ",
    {"Camera", "IPCamera", "ZeroCamera"},
    {"BNC", "VGA", "HDMI", "DVI", "HD"},
    {"Sensor alarm", "HDD full alarm", "Video lost alarm", "Motion detection alarm", "HDD unformatted alarm",
     "HDD read/write error alarm", "Video tampering alarm", "Video Standard mismatch alarm", "Illegal access alarm",
     "Video signal exception", "Alarm for record error"},
};
static CLoadTimeRegistry::CEntry s_entryCommonTextTable(Korvane::enumLoadTimeCommonTextTable, "CommonTextTable");

// 4. The executable-directory cache, empty until first asked for.
std::string g_strExeDirectory;
static CLoadTimeRegistry::CEntry s_entryExeDirectory(Korvane::enumLoadTimeExeDirectoryCache, "ExeDirectoryCache");

// 5. The table locks, 1 to 13.
namespace {

struct TableLockSlot {
    explicit TableLockSlot(const char* pName) : entry(Korvane::enumLoadTimeTableLocks, pName) {}
    Vekt_Mutex lock;
    CLoadTimeRegistry::CEntry entry;
};

// Array elements are built in index order and destroyed in reverse.
TableLockSlot s_tableLocks[TABLE_LOCK_COUNT] = {
    TableLockSlot("TCfg_RecordingTime lock"),
    TableLockSlot("TCfg_RecordSchedule lock"),
    TableLockSlot("TInfo_User lock"),
    TableLockSlot("TInfo_BigScreenInfo lock"),
    TableLockSlot("TInfo_Decoder lock"),
    TableLockSlot("TInfo_DecoderOutput lock"),
    TableLockSlot("TMatrix lock"),
    TableLockSlot("TInfo_DecoderOutput (second set) lock"),
    TableLockSlot("TInfo_ScreenBackGround lock"),
    TableLockSlot("TInfo_ScreenCtrl lock"),
    TableLockSlot("TInfo_ScreenServer lock"),
    TableLockSlot("TInfo_StreamOnWall lock"),
    TableLockSlot("TInfo_TVWall lock"),
};

}  // namespace

Vekt_Mutex& TableLock(int iLock)
{
    if (iLock < 0 || iLock >= TABLE_LOCK_COUNT) throw std::out_of_range("TableLock, iLock out of range");
    return s_tableLocks[iLock].lock;
}

// 6. The output-resolution names.
const std::string OutputResolutionNames[OUTPUT_RESOLUTION_NAME_COUNT] = {
    "",
    "SVGA(800*600)60HZ",
    "SVGA(800*600)75HZ",
    "XGA(1024*768)60HZ",
    "XGA(1024*768)70HZ",
    "SXGA(1280*1024)60HZ",
    "720P(1280*720)60HZ",
    "1080I(1920*1080)60HZ",
    "1080P(1920*1080)30HZ",
    "UXGA(1600*1200)30HZ",
    "XGA(1024*768)60HZ",
    "SXGA(1280*1024)60HZ",
    "SXGA2(1280*960)60HZ",
    "720P(1280*720)60HZ",
    "720P(1280*720)50HZ",
    "1080I(1920*1080)60HZ",
    "1080I(1920*1080)50HZ",
    "1080P(1920*1080)25HZ",
    "1080P(1920*1080)30HZ",
    "1080P(1920*1080)50HZ",
    "1080P(1920*1080)60HZ",
    "UXGA(1600*1200)30HZ",
    "XGA(1024*768)60HZ",
    "SXGA(1280*1024)60HZ",
    "SXGA2(1280*960)60HZ",
    "720P(1280*720)60HZ",
    "720P(1280*720)50HZ",
    "1080I(1920*1080)60HZ",
    "1080I(1920*1080)50HZ",
    "1080P(1920*1080)25HZ",
    "1080P(1920*1080)30HZ",
    "1080P(1920*1080)50HZ",
    "1080P(1920*1080)60HZ",
    "UXGA(1600*1200)30HZ",
    "SXGA2(1280*960)60HZ",
    "1080P(1920*1080)24HZ",
    "1080P(1920*1080)24HZ",
    "720P(1280*720)60HZ",
    "1080I(1920*1080)60HZ",
    "D1(704*576)",
};
static CLoadTimeRegistry::CEntry s_entryOutputResolutionNames(Korvane::enumLoadTimeOutputResolutionNames,
                                                              "OutputResolutionNames");
