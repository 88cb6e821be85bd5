#pragma once

#include <QStandardItem>

// A table cell of an address that sorts dotted IPv4 texts by their numbers; any other text sorts after
// every IPv4 address, by its text.
class CIpStandardItem : public QStandardItem {
public:
    explicit CIpStandardItem(const QString& text);
    ~CIpStandardItem() override;

    bool operator<(const QStandardItem& other) const override;
};
