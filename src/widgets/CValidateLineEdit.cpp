/*
 * Tests every new text against m_rxForbidden and takes back one that matches. textChanged drives
 * OnTextChanged, which either restores m_strLastText and shows a tip, or stores the new text there
 * and emits SignalTextChanged. The default pattern and the default tip come from the same
 * character list, until SetRegExp replaces both.
 */
#include "widgets/CValidateLineEdit.h"

#include "widgets/CToolTip.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString& NameCharacters()
{
    static const QString s_chars = QStringLiteral("/\\:*?\"<>|");
    return s_chars;
}

}  // namespace

CValidateLineEdit::CValidateLineEdit(QWidget* parent)
    : CLineEdit(parent), m_rxForbidden(AnyOf(NameCharacters())), m_bCustom(false)
{
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

CValidateLineEdit::~CValidateLineEdit() = default;

QRegExp CValidateLineEdit::AnyOf(const QString& characters)
{
    QStringList alternatives;
    // Escaping matters because *, ? and | have a meaning of their own in a pattern: "*?" becomes
    // (\*|\?).
    for (const QChar c : characters)
        alternatives.append(QRegExp::escape(QString(c)));
    return QRegExp(QStringLiteral("(%1)").arg(alternatives.join(QLatin1Char('|'))), Qt::CaseSensitive, QRegExp::RegExp);
}

QString CValidateLineEdit::ForbiddenTip(const QString& characters)
{
    QString tip =
        QCoreApplication::translate("CValidateLineEdit", "Input cannot contain any of the following characters:") +
        QLatin1Char('\n');
    for (const QChar c : characters) {
        tip += QLatin1Char(' ');
        tip += c;
    }
    return tip;
}

void CValidateLineEdit::SetRegExp(const QRegExp& pattern, const QString& tip)
{
    // Takes effect with the next change; the text already in the field is not tested again.
    m_rxForbidden = pattern;
    m_strCustomTip = tip;
    m_bCustom = true;
}

void CValidateLineEdit::OnTextChanged(QString strText)
{
    if (m_rxForbidden.indexIn(strText) >= 0) {
        // Emits textChanged once more, with the accepted text, which passes below unchanged.
        setText(m_strLastText);
        CToolTip::showText(mapToGlobal(QPoint(0, 0)), m_bCustom ? m_strCustomTip : ForbiddenTip(NameCharacters()),
                           this);
        return;
    }
    // The restored text ends here, so a refused input emits no SignalTextChanged.
    if (strText == m_strLastText) return;
    m_strLastText = strText;
    emit SignalTextChanged(strText);
}
