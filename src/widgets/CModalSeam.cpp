/*
 * Exec and Ask draw from one queue shared by the whole program, so answers have to be pushed in
 * the order the questions will come, whichever kind they are. A plain answer is stored as a
 * handler that returns it.
 */
#include "widgets/CModalSeam.h"

#include <QDialog>
#include <QPointer>
#include <QQueue>

namespace {

QQueue<CModalSeam::Handler> s_queAnswers;
QStringList s_lstAsked;

}  // namespace

int CModalSeam::Exec(QDialog* dialog)
{
    if (!dialog) return QDialog::Rejected;
    if (s_queAnswers.isEmpty()) return dialog->exec();

    // Taken out before it runs, so a question raised inside the handler gets the next answer.
    const Handler handler = s_queAnswers.dequeue();
    s_lstAsked.append(dialog->windowTitle());
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    const QPointer<QDialog> guard(dialog);
    const QVariant answer = handler(dialog);
    // Deleted while it was asked (with its parent, say): rejected, as exec() answers then.
    if (!guard) return QDialog::Rejected;
    // A handler that has already closed the dialog decides the result itself; its return value is
    // then ignored.
    if (dialog->isVisible()) {
        dialog->done(answer.isValid() ? answer.toInt() : QDialog::Rejected);
    }
    return dialog->result();
}

QVariant CModalSeam::Ask(const QString& question, const std::function<QVariant()>& real)
{
    if (s_queAnswers.isEmpty()) return real ? real() : QVariant();

    const Handler handler = s_queAnswers.dequeue();
    s_lstAsked.append(question);
    return handler(nullptr);
}

void CModalSeam::PushAnswer(const QVariant& answer)
{
    s_queAnswers.enqueue([answer](QDialog*) { return answer; });
}

void CModalSeam::PushHandler(const Handler& handler)
{
    // An empty std::function would throw when called.
    if (handler) s_queAnswers.enqueue(handler);
}

int CModalSeam::PendingAnswers()
{
    return s_queAnswers.size();
}

QStringList CModalSeam::Asked()
{
    return s_lstAsked;
}

void CModalSeam::Clear()
{
    s_queAnswers.clear();
    s_lstAsked.clear();
}
