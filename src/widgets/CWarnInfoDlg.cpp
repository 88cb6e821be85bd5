/*
 * Turns a request for a message box into a signal that one object on the application's thread
 * answers. PostMsgInfo emits it, the automatic connection queues the call if the caller is on
 * another thread, and ShowMsgInfo runs the box over the shared parent.
 */
#include "widgets/CWarnInfoDlg.h"

#include "widgets/CWarnDlg.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& ParentWidget()
{
    // Becomes null when the widget is destroyed, so a later box gets no dangling parent.
    static QPointer<QWidget> s_parent;
    return s_parent;
}

}  // namespace

CWarnInfoDlg::CWarnInfoDlg()
{
    ParentWidget() = nullptr;
    // The boxes belong to the GUI thread, whichever thread asks first.
    if (QCoreApplication* app = QCoreApplication::instance()) moveToThread(app->thread());
    connect(this, &CWarnInfoDlg::ShowMsgInfoSig, this, &CWarnInfoDlg::ShowMsgInfo);
}

CWarnInfoDlg::~CWarnInfoDlg() = default;

CWarnInfoDlg* CWarnInfoDlg::Instance()
{
    static CWarnInfoDlg s_instance;
    return &s_instance;
}

void CWarnInfoDlg::SetParentWidget(QWidget* parent)
{
    // The constructor clears the parent, so it has to run before the new one is stored.
    Instance();
    ParentWidget() = parent;
}

QWidget* CWarnInfoDlg::GetParentWidget()
{
    return ParentWidget();
}

void CWarnInfoDlg::PostMsgInfo(const QString& title, const QString& content)
{
    emit ShowMsgInfoSig(title, content);
}

void CWarnInfoDlg::ShowMsgInfo(QString strTitle, QString strContent)
{
    RunWarnBox(strTitle, strContent, ParentWidget(), false);
}
