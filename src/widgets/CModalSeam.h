#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDialog;

// The one road of every modal question of the module: message boxes, file
// dialogs, and dialogs run with exec(). It lets tests answer in advance, so no
// test waits in a modal loop.
//
// Callers:
//   int r = CModalSeam::Exec(&dialog);                        // in place of dialog.exec()
//   QString f = CModalSeam::Ask("getOpenFileName", [&] {       // in place of a static dialog call
//       return QVariant(QFileDialog::getOpenFileName(...)); }).toString();
//
// Tests push answers first; each question takes the oldest one:
//   CModalSeam::PushAnswer(QDialog::Accepted);                // Exec: done(1) without showing
//   CModalSeam::PushAnswer(QString("/tmp/a.xml"));            // Ask: this value is the answer
//   CModalSeam::PushHandler([](QDialog* d) { ...; return QVariant(QDialog::Accepted); });
// A handler gets the dialog shown (not modal), may drive it (fill fields, click
// buttons) and returns the answer; Exec closes a dialog still open with done(answer).
// For Ask the handler gets a null dialog. With no answer queued the real dialog runs.
// Asked() lists the questions met while answers were queued (the dialog's window
// title, or the text given to Ask). GUI thread only.
class CModalSeam {
public:
    using Handler = std::function<QVariant(QDialog* dialog)>;

    static int Exec(QDialog* dialog);
    static QVariant Ask(const QString& question, const std::function<QVariant()>& real);

    static void PushAnswer(const QVariant& answer);
    static void PushHandler(const Handler& handler);
    static int PendingAnswers();
    static QStringList Asked();
    // Drops the queued answers and the list of questions asked.
    static void Clear();
};
