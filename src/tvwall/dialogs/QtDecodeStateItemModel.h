// The table model of the decoding state dialog: six columns, one row per decode channel.
#pragma once

#include <QStandardItemModel>

class QtDecodeStateItemModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum {
        enumColumnChannel = 0,
        enumColumnState = 1,
        enumColumnDecodeType = 2,
        enumColumnPacketType = 3,
        enumColumnResolution = 4,
        enumColumnCpuLoad = 5,
        enumColumnCount = 6,
    };

    explicit QtDecodeStateItemModel(QObject* parent = nullptr);
    ~QtDecodeStateItemModel() override;
};
