/*
 * A frame that can sit in a form or be hosted by a CBaseDialog, which PrepareDialog creates on
 * first use and later calls reuse. Once hosted, the frame lies inside the dialog it deletes, so
 * either may be destroyed first; m_bHostDying and the destructor keep both from being deleted
 * twice.
 */
#include "widgets/CMutiroleDialog.h"

#include "widgets/CBaseDialog.h"
#include "widgets/CModalSeam.h"

#include <QKeyEvent>

CMutiroleDialog::CMutiroleDialog(QWidget* parent) : QFrame(parent), m_bHostDying(false)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CMutiroleDialog"));
}

CMutiroleDialog::~CMutiroleDialog()
{
    if (m_pDialog && !m_bHostDying) {
        CBaseDialog* dialog = m_pDialog;
        m_pDialog = nullptr;
        // Detached first, or the dialog would delete this frame again as its child.
        setParent(nullptr);
        delete dialog;
    }
}

void CMutiroleDialog::PrepareDialog(QWidget* parent, const QString& title, const QSize& size)
{
    if (!m_pDialog) {
        m_pDialog = new CBaseDialog(nullptr, true, true, true, false, true);
        // Deleted before this frame when the dialog goes first (its children go in order), so the
        // frame's destructor knows not to delete the dialog again.
        auto* sentinel = new QObject(m_pDialog->GetCentralFrame());
        // The sentinel has to be created before SetCentralWidget places the frame, as children are
        // deleted in the order they were added.
        connect(sentinel, &QObject::destroyed, this, [this]() { m_bHostDying = true; });
        connect(m_pDialog, &CBaseDialog::ClickedCloseBtnSig, this, &CMutiroleDialog::DialogCloseSlot);
        m_pDialog->SetCloseBtnAutoClose(false);
    }
    m_pDialog->resize(size);
    // setParent replaces the window flags and hides the dialog, so it has to come before showing.
    m_pDialog->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    if (parentWidget() != m_pDialog->GetCentralFrame()) m_pDialog->SetCentralWidget(this);
    setStyleSheet(QStringLiteral("QFrame#CMutiroleDialog{background-color: transparent;}"));
    m_pDialog->SetTitle(title);
}

void CMutiroleDialog::ShowInDialog(QWidget* parent, const QString& title)
{
    if (!parent) return;
    PrepareDialog(parent, title, size());
    CModalSeam::Exec(m_pDialog);
}

int CMutiroleDialog::ExecInDialog(QWidget* parent, QString title)
{
    // Unlike the two Show methods, this one accepts a null parent.
    PrepareDialog(parent, title, size());
    return CModalSeam::Exec(m_pDialog);
}

void CMutiroleDialog::ShowModelessInDialog(QWidget* parent, const QString& title, int width, int height)
{
    if (!parent) return;
    PrepareDialog(parent, title, QSize(width, height));
    m_pDialog->SetCloseBtnVisible(true);
    m_pDialog->ShowButtonBar(false);
    m_pDialog->show();
}

void CMutiroleDialog::MoveTo(int x, int y)
{
    // Once a host exists, position and size refer to the dialog and not to the frame inside it.
    if (m_pDialog) {
        m_pDialog->move(x, y);
    } else {
        move(x, y);
    }
}

int CMutiroleDialog::GetWidth() const
{
    return m_pDialog ? m_pDialog->width() : width();
}

int CMutiroleDialog::GetHeight() const
{
    return m_pDialog ? m_pDialog->height() : height();
}

void CMutiroleDialog::DialogCloseSlot()
{
    if (m_pDialog) m_pDialog->close();
}

void CMutiroleDialog::keyPressEvent(QKeyEvent* event)
{
    if (!m_pDialog) return;
    switch (event->key()) {
        case Qt::Key_Escape:
            // Returning without the base call keeps the event accepted, so Escape does not travel
            // up to the dialog, where QDialog would reject on it.
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            m_pDialog->accept();
            QWidget::keyPressEvent(event);
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
}
