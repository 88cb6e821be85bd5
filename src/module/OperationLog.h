#pragma once

#include <QString>

// The operator operations reported to the host's operation log, with the
// name that goes with each code.
class OperationLog {
public:
    // The untranslated name of an operation code; empty for an unknown code.
    static const char* SourceName(int code);
    // The name translated in the general context.
    static QString TranslatedName(int code);
    // Reports the operation with its translated name; false for an unknown
    // code or when the host's callback answers false.
    static bool Report(int code);
};
