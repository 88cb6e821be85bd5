#pragma once

#include "widgets/CLineEdit.h"

#include <QRegExp>

// A line edit that refuses every change bringing in a forbidden character (by
// default those that file and device names must not hold: \ / : * ? " < > |):
// the text goes back to the last accepted one and a tip names the characters.
// SignalTextChanged reports accepted texts only.
class CValidateLineEdit : public CLineEdit {
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);
    ~CValidateLineEdit() override;

    // Replaces the forbidden characters (a pattern matching any one of them) and the tip.
    void SetRegExp(const QRegExp& pattern, const QString& tip);
    // A pattern matching any one of the characters.
    static QRegExp AnyOf(const QString& characters);
    // "Input cannot contain any of the following characters:", a line feed, then each character after a blank.
    static QString ForbiddenTip(const QString& characters);

signals:
    void SignalTextChanged(QString strText);

public slots:
    void OnTextChanged(QString strText);

private:
    QRegExp m_rxForbidden;
    QString m_strLastText;
    QString m_strCustomTip;
    bool m_bCustom;
};
