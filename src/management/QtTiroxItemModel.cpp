/*
 * Builds an empty table with its columns fixed at construction, each with a translated,
 * left-aligned header; it adds no rows itself.
 */
#include "management/QtTiroxItemModel.h"

#include <QCoreApplication>

namespace {

// The order must match the column enum, because the constructor uses the column number as the
// index. QT_TRANSLATE_NOOP only marks a text for extraction; the lookup waits for the constructor.
const char* const kHeaders[QtTiroxItemModel::enumColumnCount] = {
    QT_TRANSLATE_NOOP("QtTiroxItemModel", "ID"),          QT_TRANSLATE_NOOP("QtTiroxItemModel", "Be Added"),
    QT_TRANSLATE_NOOP("QtTiroxItemModel", "Device Type"), QT_TRANSLATE_NOOP("QtTiroxItemModel", "IP"),
    QT_TRANSLATE_NOOP("QtTiroxItemModel", "Port"),        QT_TRANSLATE_NOOP("QtTiroxItemModel", "Serial Number"),
    QT_TRANSLATE_NOOP("QtTiroxItemModel", "Start Time"),
};

}  // namespace

QtTiroxItemModel::QtTiroxItemModel(QObject* parent) : QStandardItemModel(parent)
{
    // Comes before the headers: setHeaderData refuses a section the model does not have yet.
    insertColumns(0, enumColumnCount);
    for (int column = 0; column < enumColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, QCoreApplication::translate("QtTiroxItemModel", kHeaders[column]));
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

QtTiroxItemModel::~QtTiroxItemModel() = default;
