#pragma once

#include "widgets/CBaseDialog.h"
#include "widgets/ProgressInfo.h"

#include <memory>

class QTimer;

namespace Ui {
class LogSearchProgressUi;
}

// Progress of a device log search. The bar follows the last reported
// progress on a 500 ms tick; at 100 % the dialog accepts itself, and any
// rejection (Cancel) emits OnCancel().
class CLogSearchProgress : public CBaseDialog {
    Q_OBJECT

public:
    explicit CLogSearchProgress(QWidget* parent = nullptr);
    ~CLogSearchProgress() override;

    void SetLabelText(const QString& strText);
    int GetPercent() const { return m_iPercent; }

signals:
    void OnCancel();

protected slots:
    void UpdateBar();
    void OnProgressChanged(ProgressInfo struInfo);

private:
    std::unique_ptr<Ui::LogSearchProgressUi> m_ui;
    QTimer* m_pTimer;
    int m_iPercent = 0;
};
