/*
 * Compares address cells through a key of fixed width, so that plain string order equals numeric
 * order.
 */
#include "management/CIpStandardItem.h"

#include <QStringList>

namespace {

// "%03d%03d%03d%03d" of the four parts of a dotted IPv4 text; empty for any other text.
QString SortKey(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) return QString();
    QString key;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 255) return QString();
        key += QString::asprintf("%03d", value);
    }
    return key;
}

}  // namespace

CIpStandardItem::CIpStandardItem(const QString& text) : QStandardItem(text) {}

CIpStandardItem::~CIpStandardItem() = default;

bool CIpStandardItem::operator<(const QStandardItem& other) const
{
    const QString mine = SortKey(text());
    const QString theirs = SortKey(other.text());
    // Exactly one side is an address here, and that side is the smaller one.
    if (mine.isEmpty() != theirs.isEmpty()) return !mine.isEmpty();
    if (mine.isEmpty()) return text() < other.text();
    return mine < theirs;
}
