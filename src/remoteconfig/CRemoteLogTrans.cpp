#include "remoteconfig/CRemoteLogTrans.h"

#include <QCoreApplication>

namespace Korvane {

QString CRemoteLogTrans::GetMajorTypeText(int majorType)
{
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

}  // namespace Korvane
