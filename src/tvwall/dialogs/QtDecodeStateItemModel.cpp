/*
 * Sets up an empty decode-state table: the constructor creates the six columns with their
 * translated titles, and rows are left to the users of the model.
 */
#include "tvwall/dialogs/QtDecodeStateItemModel.h"

QtDecodeStateItemModel::QtDecodeStateItemModel(QObject* parent) : QStandardItemModel(parent)
{
    const char* const headers[enumColumnCount] = {
        QT_TR_NOOP("Channel Number"), QT_TR_NOOP("Decode State"), QT_TR_NOOP("Decode Type"),
        QT_TR_NOOP("Packet Type"),    QT_TR_NOOP("Resolution"),   QT_TR_NOOP("CPU Load"),
    };
    // The columns must exist first, since setHeaderData refuses a section outside the model.
    insertColumns(0, enumColumnCount);
    for (int column = 0; column < enumColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)), Qt::TextAlignmentRole);
    }
}

QtDecodeStateItemModel::~QtDecodeStateItemModel() = default;
