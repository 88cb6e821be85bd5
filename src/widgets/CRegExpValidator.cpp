/*
 * Refuses text on its encoded byte count before the pattern is tried, so Invalid can come from
 * either check.
 */
#include "widgets/CRegExpValidator.h"

#include "widgets/PublicControlFunc.h"

CRegExpValidator::CRegExpValidator(int maxBytes, QObject* parent)
    : QValidator(parent), m_nMaxBytes(maxBytes), m_rx(QStringLiteral(".*"))
{
}

CRegExpValidator::CRegExpValidator(int maxBytes, const QRegExp& rx, QObject* parent)
    : QValidator(parent), m_nMaxBytes(maxBytes), m_rx(rx)
{
}

CRegExpValidator::~CRegExpValidator() = default;

void CRegExpValidator::setRegExp(const QRegExp& rx)
{
    if (m_rx == rx) return;
    m_rx = rx;
    emit changed();
}

QValidator::State CRegExpValidator::validate(QString& input, int& pos) const
{
    if (PublicControlFunc::QStringToByteArray(input, false).size() > m_nMaxBytes) return Invalid;

    QRegExp rx = m_rx;
    if (rx.exactMatch(input)) return Acceptable;
    // The whole text is a beginning that more typing could complete: for \d{3}, "12" matches 2 of
    // 2 characters, while "1a" stops at 1 and is Invalid.
    if (rx.matchedLength() == input.size()) return Intermediate;
    pos = input.size();
    return Invalid;
}
