/*
 * Turns the numeric type codes and time fields of a device log entry into display text. The
 * functions keep no state: each result depends on the arguments and, for the type texts, on the
 * translators installed at the time of the call. Major types go through a small switch, while
 * minor types are looked up by binary search in a constant table that has to stay sorted. A code
 * without a text gives an empty string, so a caller can test for that instead of handling an
 * error.
 */
#include "remoteconfig/CRemoteLogTrans.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace Korvane {

namespace {

// One row of the lookup table: a minor type code and its English source text. The text is stored
// untranslated, because QT_TRANSLATE_NOOP only marks a literal for the translation tools and
// returns it unchanged. The actual translation happens at lookup time, so a language change takes
// effect without rebuilding the table. A new row must go in at its sorted place, as the binary
// search in GetMinorTypeText would otherwise miss it or its neighbours.
struct MinorText {
    uint32_t code;
    const char* text;
};

// By code, ascending; the codes between the ranges have no text.
const MinorText kMinorTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("QObject", "Alarm Output")},
    {3, QT_TRANSLATE_NOOP("QObject", "Motion Detection Starts")},
    {4, QT_TRANSLATE_NOOP("QObject", "Motion Detection Stops")},
    {5, QT_TRANSLATE_NOOP("QObject", "Video Tampering Starts")},
    {6, QT_TRANSLATE_NOOP("QObject", "Video Tampering Stops")},
    {7, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Starts")},
    {8, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Stops")},
    {9, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Starts")},
    {10, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Stops")},
    {33, QT_TRANSLATE_NOOP("QObject", "Video Lost")},
    {34, QT_TRANSLATE_NOOP("QObject", "Illegal Access")},
    {35, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {36, QT_TRANSLATE_NOOP("QObject", "HDD Fault")},
    {37, QT_TRANSLATE_NOOP("QObject", "DCD Lost")},
    {38, QT_TRANSLATE_NOOP("QObject", "IP Address Conflict")},
    {39, QT_TRANSLATE_NOOP("QObject", "Network Broken")},
    {40, QT_TRANSLATE_NOOP("QObject", "Record Fault")},
    {41, QT_TRANSLATE_NOOP("QObject", "IPC Link Disconnect")},
    {42, QT_TRANSLATE_NOOP("QObject", "Video Input Exception")},
    {43, QT_TRANSLATE_NOOP("QObject", "IPC Address Conflict")},
    {49, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {50, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {51, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {52, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {53, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {54, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {55, QT_TRANSLATE_NOOP("QObject", "shipin zonghe pingtai")},
    {65, QT_TRANSLATE_NOOP("QObject", "Turn On")},
    {66, QT_TRANSLATE_NOOP("QObject", "Trun Off")},
    {67, QT_TRANSLATE_NOOP("QObject", "Illegal Shutdown")},
    {68, QT_TRANSLATE_NOOP("QObject", "Local Reboot Device")},
    {80, QT_TRANSLATE_NOOP("QObject", "Local Login")},
    {81, QT_TRANSLATE_NOOP("QObject", "Local Logout")},
    {82, QT_TRANSLATE_NOOP("QObject", "Local Settings")},
    {83, QT_TRANSLATE_NOOP("QObject", "Local Playback by File")},
    {84, QT_TRANSLATE_NOOP("QObject", "Local Playback by Time")},
    {85, QT_TRANSLATE_NOOP("QObject", "Local Start Recording")},
    {86, QT_TRANSLATE_NOOP("QObject", "Local Stop Recording")},
    {87, QT_TRANSLATE_NOOP("QObject", "Local PTZ Control")},
    {88, QT_TRANSLATE_NOOP("QObject", "Local Preview")},
    {89, QT_TRANSLATE_NOOP("QObject", "Local Configuration Time")},
    {90, QT_TRANSLATE_NOOP("QObject", "Local Upgrade")},
    {91, QT_TRANSLATE_NOOP("QObject", "Local Export Recording Files")},
    {92, QT_TRANSLATE_NOOP("QObject", "Local Formating HDD")},
    {93, QT_TRANSLATE_NOOP("QObject", "Local Export Config File")},
    {94, QT_TRANSLATE_NOOP("QObject", "Local Import Config File")},
    {95, QT_TRANSLATE_NOOP("QObject", "Local Backup File")},
    {96, QT_TRANSLATE_NOOP("QObject", "Local Lock Recording Files")},
    {97, QT_TRANSLATE_NOOP("QObject", "Local Unlock Recording Files")},
    {98, QT_TRANSLATE_NOOP("QObject", "Manually Clear and Trigger Alarm Locally")},
    {99, QT_TRANSLATE_NOOP("QObject", "Local Add IPC")},
    {100, QT_TRANSLATE_NOOP("QObject", "Local Delete IPC")},
    {101, QT_TRANSLATE_NOOP("QObject", "Local Configure IPC")},
    {102, QT_TRANSLATE_NOOP("QObject", "Local Start Backup")},
    {103, QT_TRANSLATE_NOOP("QObject", "Local Stop Backup")},
    {104, QT_TRANSLATE_NOOP("QObject", "Local Backup Start Time")},
    {105, QT_TRANSLATE_NOOP("QObject", "Local Backup End Time")},
    {106, QT_TRANSLATE_NOOP("QObject", "Add Local Net Disk")},
    {107, QT_TRANSLATE_NOOP("QObject", "Delete Local Net Disk")},
    {108, QT_TRANSLATE_NOOP("QObject", "Configure Local Net Disk")},
    {112, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {113, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {114, QT_TRANSLATE_NOOP("QObject", "Remote Start Recording")},
    {115, QT_TRANSLATE_NOOP("QObject", "Stop Start Recording")},
    {116, QT_TRANSLATE_NOOP("QObject", "Establish Transparent Channel")},
    {117, QT_TRANSLATE_NOOP("QObject", "Disconnect Transparent Channel")},
    {118, QT_TRANSLATE_NOOP("QObject", "Get Parameters Remotely")},
    {119, QT_TRANSLATE_NOOP("QObject", "Set Parameters Remotely")},
    {120, QT_TRANSLATE_NOOP("QObject", "Get Status Remotely")},
    {121, QT_TRANSLATE_NOOP("QObject", "Arm Software Remotely")},
    {122, QT_TRANSLATE_NOOP("QObject", "Disarm Software Remotely")},
    {123, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {124, QT_TRANSLATE_NOOP("QObject", "Voice Talking Starts")},
    {125, QT_TRANSLATE_NOOP("QObject", "Voice Talking Ends")},
    {126, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {127, QT_TRANSLATE_NOOP("QObject", "Playback by File Remotely")},
    {128, QT_TRANSLATE_NOOP("QObject", "Playback by Time Remotely")},
    {129, QT_TRANSLATE_NOOP("QObject", "PTZ Control Remotely")},
    {130, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD")},
    {131, QT_TRANSLATE_NOOP("QObject", "Remote Shutdown")},
    {132, QT_TRANSLATE_NOOP("QObject", "Remote Lock File")},
    {133, QT_TRANSLATE_NOOP("QObject", "Remote Unlock File")},
    {134, QT_TRANSLATE_NOOP("QObject", "Remote Export Config File")},
    {135, QT_TRANSLATE_NOOP("QObject", "Remote Import Config File")},
    {136, QT_TRANSLATE_NOOP("QObject", "Export Recording Files Remotely")},
    {137, QT_TRANSLATE_NOOP("QObject", "Remote Manual Alarm")},
    {138, QT_TRANSLATE_NOOP("QObject", "Remote Add IPC")},
    {139, QT_TRANSLATE_NOOP("QObject", "Remote Delete IPC")},
    {140, QT_TRANSLATE_NOOP("QObject", "Remote Configure IPC")},
    {141, QT_TRANSLATE_NOOP("QObject", "Intelligent LIB Restart")},
    {142, QT_TRANSLATE_NOOP("QObject", "Add Net Disk Remotely")},
    {143, QT_TRANSLATE_NOOP("QObject", "Delete Net Disk Remotely")},
    {144, QT_TRANSLATE_NOOP("QObject", "Configure Net Disk Remotely")},
    {145, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {146, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {147, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {148, QT_TRANSLATE_NOOP("QObject", "kelvo zhuan yong")},
    {161, QT_TRANSLATE_NOOP("QObject", "HDD Information")},
    {162, QT_TRANSLATE_NOOP("QObject", "SMART Information")},
    {163, QT_TRANSLATE_NOOP("QObject", "Start Recording")},
    {164, QT_TRANSLATE_NOOP("QObject", "Stop Recording")},
    {165, QT_TRANSLATE_NOOP("QObject", "Recording Timeout")},
    {166, QT_TRANSLATE_NOOP("QObject", "Device Connect the front-end(IPC,etc.)")},
    {167, QT_TRANSLATE_NOOP("QObject", "Device Disconnect the front-end(IPC,etc.)")},
    {168, QT_TRANSLATE_NOOP("QObject", "Network HDD Information")},
    {169, QT_TRANSLATE_NOOP("QObject", "Raid Information")},
};

}  // namespace

// The result has a fixed layout with the largest unit first, so within four-digit years these
// strings sort as text in the same order as the times they stand for.
QString CRemoteLogTrans::GetTimeText(tagLogTime time)
{
    // The widths are minimums padded with zeros: year 2024, month 3, day 7, 9 hours, 5 minutes and
    // 2 seconds give "2024-03-07 09:05:02", and an all-zero time gives "0000-00-00 00:00:00". The
    // casts are needed because arguments passed through an ellipsis are not converted to match the
    // format, and %d expects an int.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(time.dwYear),
                             static_cast<int>(time.dwMonth), static_cast<int>(time.dwDay),
                             static_cast<int>(time.dwHour), static_cast<int>(time.dwMinute),
                             static_cast<int>(time.dwSecond));
}

// Major and minor types are translated separately; neither lookup takes the other's code, so the
// caller combines the two texts itself.
QString CRemoteLogTrans::GetMajorTypeText(uint32_t majorType)
{
    // The literals stand directly inside translate(), where the translation tools find them
    // without a QT_TRANSLATE_NOOP mark. The context is the string "QObject", the same one the
    // minor texts use, so a translation file needs both groups under that context. An unlisted
    // type, 0 and 5 included, falls through to the null QString, for which isEmpty() is true.
    switch (majorType) {
        case 1:
            return QCoreApplication::translate("QObject", "Alarm");
        case 2:
            return QCoreApplication::translate("QObject", "Exception");
        case 3:
            return QCoreApplication::translate("QObject", "Operation");
        case 4:
            return QCoreApplication::translate("QObject", "Information");
        default:
            return QString();
    }
}

// Looks the code up in kMinorTexts by binary search and translates the text it finds. The major
// type plays no part, so one code has one text whatever major type it came with.
QString CRemoteLogTrans::GetMinorTypeText(uint32_t minorType)
{
    // lower_bound gives the first row whose code is not less than minorType, which is not
    // necessarily a match. The comparison takes a row on the left and a plain number on the right,
    // as lower_bound requires when the searched value has another type than the elements.
    const auto found = std::lower_bound(std::begin(kMinorTexts), std::end(kMinorTexts), minorType,
                                        [](const MinorText& entry, uint32_t code) { return entry.code < code; });
    // Both tests are needed, in this order. Code 170 lies past the last row, 169, so the search
    // returns the end, which must not be dereferenced. Code 44 lies in a gap: the search stops at
    // the row for 49, and only the comparison of codes keeps its text from being returned for 44.
    if (found == std::end(kMinorTexts) || found->code != minorType) return QString();
    // The context has to be the same "QObject" that the table's QT_TRANSLATE_NOOP marks name. With
    // a different one the lookup would find no translation and return the English source text.
    return QCoreApplication::translate("QObject", found->text);
}

}  // namespace Korvane
