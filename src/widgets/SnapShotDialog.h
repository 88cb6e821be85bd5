#pragma once

#include "widgets/CBaseDialog.h"

class CPathComboBox;
class QLabel;

// Picture viewer: shows the picture of its path box, squeezed to the label
// when larger; another picture can be chosen or dropped on the dialog.
class SnapShotDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit SnapShotDialog(QWidget* parent = nullptr);
    ~SnapShotDialog() override;

    void SetPicturePath(const QString& strPath);

protected:
    bool event(QEvent* e) override;

private slots:
    void OnComboBoxChanged(QString strPath);

private:
    CPathComboBox* m_pPathBox;
    QLabel* pImageLabel;
};
