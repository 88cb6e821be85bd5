// Texts of the device log's types and times.
#pragma once

#include "remoteconfig/tagLogTime.h"

#include <QString>

#include <cstdint>

namespace Korvane {

class CRemoteLogTrans {
public:
    CRemoteLogTrans() = default;
    virtual ~CRemoteLogTrans() = default;

    // "%04d-%02d-%02d %02d:%02d:%02d" of the six numbers, not validated.
    static QString GetTimeText(tagLogTime time);
    // "Alarm", "Exception", "Operation", "Information" for 1 to 4, translated; empty for any other type.
    static QString GetMajorTypeText(uint32_t majorType);
    // The minor code's text, translated; empty for a code without one.
    static QString GetMinorTypeText(uint32_t minorType);
};

}  // namespace Korvane
