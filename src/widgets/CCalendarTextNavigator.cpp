/*
 * Turns key presses caught by an event filter into a date, using a validator that lives as long as
 * one typing session. The first printable key opens the label, and each further press goes to the
 * validator and restarts the accept timer. Sessions end in RemoveDateLabel; where the typing is to
 * count, ApplyDate has to run before it, because the validator is destroyed there. While the label
 * is open the top-level window is filtered as well.
 */
#include "widgets/CCalendarTextNavigator.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "widgets/CCalendarDateValidator.h"

CCalendarTextNavigator::CCalendarTextNavigator(QObject* parent) : QObject(parent), m_date(QDate::currentDate()) {}

CCalendarTextNavigator::~CCalendarTextNavigator()
{
    // The validator has no parent and is deleted here; the frame is a child of the widget and goes
    // with it.
    delete m_pDateValidator;
}

bool CCalendarTextNavigator::eventFilter(QObject* object, QEvent* event)
{
    if (m_pDateFrame) {
        // Worked out before the branches below, since RemoveDateLabel clears m_pWatchedWindow and
        // the window's events must still be passed on afterwards.
        const bool window = m_pWatchedWindow && object == m_pWatchedWindow.data();
        if (event->type() == QEvent::Close && window) {
            // Closed by the user (a teardown sends no close): what was typed counts.
            ApplyDate();
            RemoveDateLabel();
        } else if (event->type() == QEvent::Hide || (event->type() == QEvent::MouseButtonPress && !window)) {
            // Nothing is applied behind a hidden calendar; a click on a day wins over the typing.
            RemoveDateLabel();
        }
        if (window) return QObject::eventFilter(object, event);
    }
    if (!m_pWidget || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return QObject::eventFilter(object, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const QString text = keyEvent->text();
    // With no label open, keys without printable text, such as arrows or Return, pass on to the
    // view. Once it is open, keys are consumed here, so arrows no longer move the day.
    if ((text.isEmpty() || !text.at(0).isPrint()) && !m_pDateFrame) return QObject::eventFilter(object, event);

    const int key = keyEvent->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        ApplyDate();
        emit editingFinished();
        RemoveDateLabel();
    } else if (key == Qt::Key_Escape) {
        RemoveDateLabel();
    } else if (event->type() == QEvent::KeyPress) {
        CreateDateLabel();
        m_pDateValidator->HandleKeyEvent(keyEvent);
        UpdateDateLabel();
    }
    keyEvent->accept();
    return true;
}

void CCalendarTextNavigator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_acceptTimer.timerId()) {
        ApplyDate();
        RemoveDateLabel();
        return;
    }
    QObject::timerEvent(event);
}

void CCalendarTextNavigator::CreateDateLabel()
{
    if (m_pDateFrame) return;
    m_pDateFrame = new QFrame(m_pWidget);
    auto* layout = new QVBoxLayout(m_pDateFrame);
    m_pDateText = new QLabel(m_pDateFrame);
    layout->addWidget(m_pDateText);
    m_pDateFrame->setFrameShadow(QFrame::Plain);
    m_pDateFrame->setFrameShape(QFrame::Box);

    // The frame pointer also becomes null when the widget deletes its children, which leaves the
    // validator of that session behind.
    delete m_pDateValidator;
    m_pDateValidator = new CCalendarDateValidator();
    const QLocale locale = m_pWidget->locale();
    m_pDateValidator->SetLocale(locale);
    m_pDateValidator->SetFormat(locale.dateFormat(QLocale::ShortFormat));
    m_pDateValidator->SetInitialDate(m_date);

    m_pDateFrame->setAutoFillBackground(true);
    m_pDateFrame->setBackgroundRole(QPalette::Window);

    m_pWatchedWindow = m_pWidget->window();
    m_pWatchedWindow->installEventFilter(this);
}

void CCalendarTextNavigator::UpdateDateLabel()
{
    if (!m_pWidget || !m_pDateFrame) return;
    // Restarting on each key press makes the delay count from the last one.
    m_acceptTimer.start(m_iEditDelay, this);

    m_pDateText->setText(m_pDateValidator->CurrentText());
    const QSize size = m_pDateFrame->sizeHint();
    // Centres the label: 80 pixels wide over a 300 pixel widget, it starts at (300 - 80) / 2 =
    // 110.
    const QRect rect((m_pWidget->width() - size.width()) / 2, (m_pWidget->height() - size.height()) / 2, size.width(),
                     size.height());
    m_pDateFrame->setGeometry(rect);
    QPalette palette = m_pDateFrame->palette();
    palette.setBrush(QPalette::Window, m_pDateFrame->window()->palette().brush(QPalette::Window));
    m_pDateFrame->setPalette(palette);
    m_pDateFrame->raise();
    m_pDateFrame->show();
}

void CCalendarTextNavigator::ApplyDate()
{
    if (!m_pDateValidator) return;
    const QDate date = m_pDateValidator->CurrentDate();
    if (date == m_date) return;
    // Stored before the signal so that GetDate already agrees with what receivers are told.
    m_date = date;
    emit dateChanged(date);
}

void CCalendarTextNavigator::RemoveDateLabel()
{
    if (!m_pDateFrame) return;
    if (m_pWatchedWindow) m_pWatchedWindow->removeEventFilter(this);
    m_pWatchedWindow = nullptr;
    m_acceptTimer.stop();
    m_pDateFrame->hide();
    // Deletion is deferred because this can run in the middle of event delivery.
    m_pDateFrame->deleteLater();
    delete m_pDateValidator;
    m_pDateValidator = nullptr;
    m_pDateFrame = nullptr;
    m_pDateText = nullptr;
}
