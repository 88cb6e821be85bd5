#pragma once

#include <QTimeEdit>

// The time field of the kit's calendar-and-time pop-up: a click into its text
// reports itself, so that the pop-up can offer the table of the section clicked.
class CTimeEdit : public QTimeEdit {
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);
    explicit CTimeEdit(const QTime& time, QWidget* parent = nullptr);
    ~CTimeEdit() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalClicked();

public slots:
    // Writes value into the hour, minute or second of the current section.
    void OnChangeTime(int value);
};
