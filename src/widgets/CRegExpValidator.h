#pragma once

#include <QRegExp>
#include <QValidator>

// A regular-expression validator (QRegExp patterns, checked as a Qt 4 regular
// expression validator does) that also refuses a text longer than a number of
// bytes in the configured device codec.
class CRegExpValidator : public QValidator {
    Q_OBJECT

public:
    // Without a pattern every text passes the pattern check.
    CRegExpValidator(int maxBytes, QObject* parent);
    CRegExpValidator(int maxBytes, const QRegExp& rx, QObject* parent);
    ~CRegExpValidator() override;

    State validate(QString& input, int& pos) const override;

    int GetMaxBytes() const { return m_nMaxBytes; }
    const QRegExp& regExp() const { return m_rx; }
    void setRegExp(const QRegExp& rx);

private:
    int m_nMaxBytes;
    QRegExp m_rx;
};
