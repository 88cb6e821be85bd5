// Texts of the device log's types and times.
#pragma once

#include <QString>

namespace Korvane {

class CRemoteLogTrans {
public:
    // "Alarm", "Exception", "Operation", "Information" for 1 to 4, translated; empty for any other type.
    static QString GetMajorTypeText(int majorType);
};

}  // namespace Korvane
