/*
 * Turns an operation code into a name in the current language and reports both to the host's log.
 * Report calls TranslatedName, which calls SourceName, which searches the table; an empty name
 * travels back up as the sign of an unknown code.
 */
#include "module/OperationLog.h"

#include "module/HostLogCallbacks.h"

#include "foundation/CSingleton.h"
#include "widgets/PublicControlFunc.h"

#include <QCoreApplication>

namespace {

struct Operation {
    int code;
    const char* name;
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's translation tools. Its
// context, "QObject", must stay the same as the one in TranslatedName, or the translations are not
// found. The codes have gaps, so the table is searched by code and not indexed.
const Operation kOperations[] = {
    {11, QT_TRANSLATE_NOOP("QObject", "Add Decoder")},
    {12, QT_TRANSLATE_NOOP("QObject", "Modify Decoder")},
    {13, QT_TRANSLATE_NOOP("QObject", "Delete Decoder")},
    {14, QT_TRANSLATE_NOOP("QObject", "Config Decoder")},
    {23, QT_TRANSLATE_NOOP("QObject", "Add Screen Server")},
    {26, QT_TRANSLATE_NOOP("QObject", "Config Screen Control/Server")},
    {31, QT_TRANSLATE_NOOP("QObject", "Add Screen")},
    {32, QT_TRANSLATE_NOOP("QObject", "Modify Screen")},
    {33, QT_TRANSLATE_NOOP("QObject", "Remove Screen")},
    {34, QT_TRANSLATE_NOOP("QObject", "Screen Config")},
    {1700, QT_TRANSLATE_NOOP("QObject", "Set Dynamic decoder info")},
    {1701, QT_TRANSLATE_NOOP("QObject", "Start Dynamic Decode")},
    {1702, QT_TRANSLATE_NOOP("QObject", "Stop Dynamic Decode")},
    {1703, QT_TRANSLATE_NOOP("QObject", "Set loop decoder channel info")},
    {1704, QT_TRANSLATE_NOOP("QObject", "Start Cycle Decode")},
    {1705, QT_TRANSLATE_NOOP("QObject", "Stop Cycle Decode")},
    {1708, QT_TRANSLATE_NOOP("QObject", "Open Decoding Sound")},
    {1709, QT_TRANSLATE_NOOP("QObject", "Stop Decoding Sound")},
    {1710, QT_TRANSLATE_NOOP("QObject", "Decode Window Divide")},
    {1711, QT_TRANSLATE_NOOP("QObject", "Matrix BigScreen Config")},
    {1712, QT_TRANSLATE_NOOP("QObject", "Delete Matrix BigScreen")},
    {1713, QT_TRANSLATE_NOOP("QObject", "Add Matrix RoveWindow")},
    {1714, QT_TRANSLATE_NOOP("QObject", "Delete Matrix RoveWindow")},
    {1715, QT_TRANSLATE_NOOP("QObject", "Start Alarm Dynamic")},
    {1716, QT_TRANSLATE_NOOP("QObject", "Decoder BigScreen Config")},
    {1718, QT_TRANSLATE_NOOP("QObject", "Delete Decoder BigScreen")},
};

}  // namespace

const char* OperationLog::SourceName(int code)
{
    for (const Operation& operation : kOperations) {
        if (operation.code == code) return operation.name;
    }
    // An empty string and not null, because TranslatedName reads the first character without a
    // check.
    return "";
}

QString OperationLog::TranslatedName(int code)
{
    const char* name = SourceName(code);
    // Code 11 gives "Add Decoder" translated, or the English text itself if no installed
    // translator knows it; code 1706 is not in the table and gives an empty string.
    return *name ? QCoreApplication::translate("QObject", name) : QString();
}

bool OperationLog::Report(int code)
{
    const QString name = TranslatedName(code);
    // An unknown code ends here, so the host's callback is not asked about it.
    if (name.isEmpty()) return false;
    return Korvane::CSingleton<HostLogCallbacks>::GetInstance()->ReportOperation(
        code, PublicControlFunc::QStringToMultiByte(name));
}
