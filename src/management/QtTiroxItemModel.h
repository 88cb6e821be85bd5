#pragma once

#include <QStandardItemModel>

// The discovery window's device table: ID, Be Added, Device Type, IP, Port, Serial Number, Start Time.
class QtTiroxItemModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum {
        enumColumnID,
        enumColumnAdded,
        enumColumnType,
        enumColumnIP,
        enumColumnPort,
        enumColumnSerial,
        enumColumnStartTime,
        enumColumnCount
    };

    explicit QtTiroxItemModel(QObject* parent = nullptr);
    ~QtTiroxItemModel() override;
};
