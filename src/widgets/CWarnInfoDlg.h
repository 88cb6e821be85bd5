#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Posts message boxes from anywhere, also from another thread: the box is shown
// on the GUI thread, over the parent set with SetParentWidget.
class CWarnInfoDlg : public QObject {
    Q_OBJECT

public:
    // The one instance, created on first use.
    static CWarnInfoDlg* Instance();
    static void SetParentWidget(QWidget* parent);
    static QWidget* GetParentWidget();

    void PostMsgInfo(const QString& title, const QString& content);

signals:
    void ShowMsgInfoSig(QString strTitle, QString strContent);

protected slots:
    void ShowMsgInfo(QString strTitle, QString strContent);

private:
    CWarnInfoDlg();
    ~CWarnInfoDlg() override;
};
