#pragma once

#include <QMetaType>

// Progress of a running search, passed by value through queued signals.
struct ProgressInfo {
    int iCurrent = 0;  // how much is done
    int iTotal = 0;    // the total; a zero total is refused by the receiver
};

Q_DECLARE_METATYPE(ProgressInfo)
