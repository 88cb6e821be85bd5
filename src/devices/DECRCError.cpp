/*
 * Keeps one error code for the process and turns codes into translated texts. Each set overwrites
 * the code before it, so read it right after the failing call, before another operation resets it.
 * The table only marks its texts for translation; they are translated on lookup, in the language
 * installed at that moment.
 */
#include "devices/DECRCError.h"

#include <QCoreApplication>

namespace {

// Only the GUI thread reaches the layer.
int s_iLastError = DECRC_ERROR_NONE;

// Must equal the context in the QT_TRANSLATE_NOOP marks, or the lookup misses and returns the
// source text.
const char* const kContext = "DECRCError";

struct ErrorText {
    int code;
    const char* text;
};

// The exact wording is the translation key, so a changed text needs its translation files updated.
// The numbers must match the header's enum.
const ErrorText kTexts[] = {
    {1126, QT_TRANSLATE_NOOP("DECRCError", "No errro")},
    {1127, QT_TRANSLATE_NOOP("DECRCError", "Slot No. is not right!")},
    {1128, QT_TRANSLATE_NOOP("DECRCError", "No avaiable resource!")},
    {1129, QT_TRANSLATE_NOOP("DECRCError", "Login Decoder failed")},
    {1130, QT_TRANSLATE_NOOP("DECRCError", "Get the decoder info failed")},
    {1131, QT_TRANSLATE_NOOP("DECRCError", "Login Matrix failed")},
    {1132, QT_TRANSLATE_NOOP("DECRCError", "Get Matrix info failed")},
    {1133, QT_TRANSLATE_NOOP("DECRCError", "set the decoder info failed")},
    {1134, QT_TRANSLATE_NOOP("DECRCError", "the resource is task by other decoder")},
    {1135, QT_TRANSLATE_NOOP("DECRCError", "the task slot no is error")},
    {1136, QT_TRANSLATE_NOOP("DECRCError", "the decoder is used for trunk")},
    {1137, QT_TRANSLATE_NOOP("DECRCError", "the disp channel no is error")},
    {1138, QT_TRANSLATE_NOOP("DECRCError", "the decoder resource init error")},
    {1139, QT_TRANSLATE_NOOP("DECRCError", "the decoder lsh is error")},
    {1140, QT_TRANSLATE_NOOP("DECRCError", "the decoder is used for bigscreen")},
    {1141, QT_TRANSLATE_NOOP("DECRCError", "find free rc for bigscreen main slot failed")},
    {1142, QT_TRANSLATE_NOOP("DECRCError", "Get CardServer Ability Failed")},
    {1143, QT_TRANSLATE_NOOP("DECRCError", "Get Decoder Ability Failed")},
};

const char* const kUnknown = QT_TRANSLATE_NOOP("DECRCError", "Unknow Error");

}  // namespace

void DECRCSetLastError(int code)
{
    s_iLastError = code;
}

int DECRCGetLastError()
{
    return s_iLastError;
}

int DECRCGetLastErrorCode()
{
    return s_iLastError;
}

QString DECRCGetErrorText(int code, int kind)
{
    if (kind != 1) return QString();
    // Code 1127 gives the slot text; 1200 matches no entry and falls through to the unknown text.
    for (const ErrorText& entry : kTexts)
        if (entry.code == code) return QCoreApplication::translate(kContext, entry.text);
    return QCoreApplication::translate(kContext, kUnknown);
}
