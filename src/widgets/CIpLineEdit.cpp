/*
 * Builds an IPv4 entry from seven small line edits, four for numbers and three read-only ones for
 * dots, and draws one common panel behind them. A changed text in a number field, typed or set by
 * code, goes to CheckField, which acts once three characters are there: it moves the focus on or
 * replaces an out-of-range value. eventFilter sees the keys of the number fields first and moves
 * the focus between them. Each SetIpAddress overload ends in the four-byte one, and the numeric
 * getters read through FieldValue, so an empty field counts as 0.
 */
#include "widgets/CIpLineEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cstdio>
#include <cstring>

#include "widgets/CModalSeam.h"

namespace {

// Reads "%d.%d.%d.%d" the way scanf does on a text of digits, spaces and
// dots, without its overflow: unread values stay -1, huge ones saturate.
void ReadDottedQuad(const char* p, int values[4])
{
    // Marks all four as unread, so the caller's test for negative values catches a text that
    // breaks off: "1..2.3" leaves 1, -1, -1, -1.
    for (int i = 0; i < 4; ++i)
        values[i] = -1;
    for (int i = 0; i < 4; ++i) {
        while (*p == ' ')
            ++p;
        if (*p < '0' || *p > '9') return;
        long long v = 0;
        while (*p >= '0' && *p <= '9') {
            // Digits past this limit are consumed but not added; v stays at most 9999999, which
            // fits an int and still fails the caller's 255 limit.
            if (v < 1000000) v = v * 10 + (*p - '0');
            ++p;
        }
        values[i] = int(v);
        if (i < 3) {
            // Blanks may precede a number but not follow it: "1. 2.3.4" is read, "1 .2.3.4" stops
            // here.
            if (*p != '.') return;
            ++p;
        }
    }
}

}  // namespace

CIpLineEdit::CIpLineEdit(QWidget* parent) : QWidget(parent)
{
    // Must exist before the CreateField calls, which hand it to the fields. The real ranges are
    // enforced in CheckField.
    m_pValidator = new QIntValidator(0, 999, this);

    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins(1, 1, 1, 1);
    m_pRowLayout = new QHBoxLayout();
    m_pRowLayout->setSpacing(0);

    m_pField1 = CreateField(QStringLiteral("Field1"));
    m_pDot1 = CreateDot(QStringLiteral("Dot1"));
    m_pField2 = CreateField(QStringLiteral("Field2"));
    m_pDot2 = CreateDot(QStringLiteral("Dot2"));
    m_pField3 = CreateField(QStringLiteral("Field3"));
    m_pDot3 = CreateDot(QStringLiteral("Dot3"));
    m_pField4 = CreateField(QStringLiteral("Field4"));
    for (QLineEdit* pEdit : {m_pField1, m_pDot1, m_pField2, m_pDot2, m_pField3, m_pDot3, m_pField4})
        m_pRowLayout->addWidget(pEdit, 0);
    m_pGridLayout->addLayout(m_pRowLayout, 0, 0, 1, 1);

    // Only the first field is in the Tab chain.
    for (QLineEdit* pEdit : {m_pDot1, m_pField2, m_pDot2, m_pField3, m_pDot3, m_pField4})
        pEdit->setFocusPolicy(Qt::ClickFocus);

    // Closing the widget deletes it, so one that gets closed has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);

    connect(m_pField1, &QLineEdit::textChanged, this, &CIpLineEdit::OnTextChanged);
    connect(m_pField2, &QLineEdit::textChanged, this, &CIpLineEdit::OnTextChanged3);
    connect(m_pField3, &QLineEdit::textChanged, this, &CIpLineEdit::OnTextChanged5);
    connect(m_pField4, &QLineEdit::textChanged, this, &CIpLineEdit::OnTextChanged7);
}

CIpLineEdit::~CIpLineEdit() = default;

QLineEdit* CIpLineEdit::CreateField(const QString& strName)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(strName);
    pEdit->setValidator(m_pValidator);
    pEdit->setMaxLength(3);
    pEdit->setFrame(false);
    pEdit->setAlignment(Qt::AlignCenter);
    // The dots get no filter, so the navigation keys work from number fields only.
    pEdit->installEventFilter(this);
    return pEdit;
}

QLineEdit* CIpLineEdit::CreateDot(const QString& strName)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(strName);
    pEdit->setReadOnly(true);
    pEdit->setMaxLength(1);
    pEdit->setFrame(false);
    pEdit->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    pEdit->setMaximumWidth(10);
    pEdit->setText(QCoreApplication::translate("", "."));
    return pEdit;
}

int CIpLineEdit::FieldValue(const QLineEdit* pField) const
{
    // toInt fails on an empty text, which then counts like a typed 0; IsEmpty looks at the texts
    // instead.
    bool bOk = false;
    const int iValue = pField->text().toInt(&bOk, 10);
    return bOk ? iValue : 0;
}

int CIpLineEdit::ZeroFieldCount() const
{
    int iCount = 0;
    for (const QLineEdit* pField : {m_pField1, m_pField2, m_pField3, m_pField4}) {
        if (FieldValue(pField) == 0) ++iCount;
    }
    return iCount;
}

QString CIpLineEdit::GetText() const
{
    // The dots are always included, so an empty control gives "...".
    QString strText;
    for (const QLineEdit* pEdit : {m_pField1, m_pDot1, m_pField2, m_pDot2, m_pField3, m_pDot3, m_pField4})
        strText += pEdit->text();
    return strText;
}

int CIpLineEdit::GetIpAddress(unsigned int& uAddress) const
{
    uAddress = (unsigned(FieldValue(m_pField1)) << 24) + (unsigned(FieldValue(m_pField2)) << 16) +
               (unsigned(FieldValue(m_pField3)) << 8) + unsigned(FieldValue(m_pField4));
    return ZeroFieldCount();
}

int CIpLineEdit::GetIpFields(char* pFirst, char* pSecond, char* pThird, char* pFourth) const
{
    char* buffers[4] = {pFirst, pSecond, pThird, pFourth};
    const QLineEdit* fields[4] = {m_pField1, m_pField2, m_pField3, m_pField4};
    for (int i = 0; i < 4; ++i) {
        // Three digits and the terminating zero fill the 4 bytes exactly; a null buffer is
        // skipped.
        if (buffers[i]) std::snprintf(buffers[i], 4, "%d", qBound(0, FieldValue(fields[i]), 999));
    }
    return ZeroFieldCount();
}

void CIpLineEdit::SetIpAddress(unsigned char uFirst, unsigned char uSecond, unsigned char uThird, unsigned char uFourth)
{
    m_pField1->setText(QString::asprintf("%d", uFirst));
    m_pField2->setText(QString::asprintf("%d", uSecond));
    m_pField3->setText(QString::asprintf("%d", uThird));
    m_pField4->setText(QString::asprintf("%d", uFourth));
}

void CIpLineEdit::SetIpAddress(unsigned int uAddress)
{
    // Each cast keeps the low 8 bits: 0xC0A8010A is split into 192, 168, 1 and 10.
    SetIpAddress(static_cast<unsigned char>(uAddress >> 24), static_cast<unsigned char>(uAddress >> 16),
                 static_cast<unsigned char>(uAddress >> 8), static_cast<unsigned char>(uAddress));
}

void CIpLineEdit::SetIpAddress(const char* pText)
{
    if (!pText) return;
    const size_t uLen = std::strlen(pText);
    // 19 characters leave room for the terminator at which ReadDottedQuad stops.
    if (uLen > 19) return;
    char szBuffer[20] = {0};
    std::memcpy(szBuffer, pText, uLen);

    int iDots = 0;
    for (size_t i = 0; i < uLen; ++i) {
        const char c = szBuffer[i];
        if (c == '.') {
            ++iDots;
        } else if (c != ' ' && (c < '0' || c > '9')) {
            return;
        }
    }
    if (iDots != 3) return;

    int values[4];
    ReadDottedQuad(szBuffer, values);
    for (int v : values) {
        // All four values are checked before the first field is written, so no partial address can
        // appear.
        if (v < 0 || v > 255) return;
    }
    SetIpAddress(static_cast<unsigned char>(values[0]), static_cast<unsigned char>(values[1]),
                 static_cast<unsigned char>(values[2]), static_cast<unsigned char>(values[3]));
}

bool CIpLineEdit::IsEmpty() const
{
    return m_pField1->text().isEmpty() && m_pField2->text().isEmpty() && m_pField3->text().isEmpty() &&
           m_pField4->text().isEmpty();
}

void CIpLineEdit::Clear()
{
    m_pField1->clear();
    m_pField2->clear();
    m_pField3->clear();
    m_pField4->clear();
}

void CIpLineEdit::CheckField(QLineEdit* pField, const QString& strText, int iMin, QLineEdit* pNext)
{
    // Fewer than three characters may be an unfinished entry, so neither the value nor the focus
    // is touched.
    if (strText.size() < 3) return;
    const int iMax = (pField == m_pField1) ? 223 : 255;
    bool bOk = false;
    int iValue = strText.toInt(&bOk, 10);
    if (!bOk) iValue = 0;
    if (iValue >= iMin && iValue <= iMax) {
        if (pNext) pNext->setFocus();
        return;
    }
    QMessageBox box;
    if (pField == m_pField1) {
        box.setText(QString::fromUtf8("%1不是一个有效项目。请指定介于1和223之间的数值。").arg(iValue));
        // setText re-enters CheckField through textChanged. For 300 the nested call gets 223,
        // accepts it and focuses the second field before the box, which still names 300, opens.
        // For 000 the replacement "1" is too short, so the nested call returns early.
        pField->setText(iValue < 1 ? QStringLiteral("1") : QStringLiteral("223"));
    } else {
        box.setText(QString::fromUtf8("%1不是一个有效项目。请指定介于0和255之间的数值。").arg(iValue));
        // iMin is 0 for these fields, so what arrives here is above the maximum: 300 becomes 255.
        pField->setText(QStringLiteral("255"));
    }
    // Runs last, so the field already holds a legal value while the box waits.
    CModalSeam::Exec(&box);
}

void CIpLineEdit::OnTextChanged(const QString& strText)
{
    CheckField(m_pField1, strText, 1, m_pField2);
}

void CIpLineEdit::OnTextChanged3(const QString& strText)
{
    CheckField(m_pField2, strText, 0, m_pField3);
}

void CIpLineEdit::OnTextChanged5(const QString& strText)
{
    CheckField(m_pField3, strText, 0, m_pField4);
}

void CIpLineEdit::OnTextChanged7(const QString& strText)
{
    CheckField(m_pField4, strText, 0, nullptr);
}

bool CIpLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The type test comes first because events can reach a new field while the constructor has yet
    // to assign the others.
    if (event->type() == QEvent::KeyPress) {
        QLineEdit* const fields[4] = {m_pField1, m_pField2, m_pField3, m_pField4};
        int iIndex = -1;
        for (int i = 0; i < 4; ++i) {
            if (watched == fields[i]) iIndex = i;
        }
        if (iIndex >= 0) {
            QLineEdit* pField = fields[iIndex];
            const int iKey = static_cast<QKeyEvent*>(event)->key();
            switch (iKey) {
                case Qt::Key_Space:
                    if (iIndex < 3) fields[iIndex + 1]->setFocus();
                    break;
                case Qt::Key_Left:
                case Qt::Key_Up:
                case Qt::Key_Backspace:
                    // The field has not handled the key yet, so this is the cursor position before
                    // the press: the Backspace that deletes the first digit stays here, the next
                    // one moves back.
                    if (iIndex > 0 && pField->cursorPosition() == 0) fields[iIndex - 1]->setFocus();
                    break;
                case Qt::Key_Right:
                case Qt::Key_Down:
                case Qt::Key_Period:
                    // In "10" these keys move on only when the cursor stands behind the 0.
                    if (iIndex < 3 && pField->cursorPosition() == pField->text().size()) fields[iIndex + 1]->setFocus();
                    break;
                case Qt::Key_Home:
                    m_pField1->setFocus();
                    m_pField1->setCursorPosition(0);
                    break;
                case Qt::Key_End:
                    m_pField4->setFocus();
                    m_pField4->setCursorPosition(3);
                    break;
                default:
                    break;
            }
        }
    }
    // The key is not consumed, so the field that received it still handles it after the focus has
    // moved.
    return QWidget::eventFilter(watched, event);
}

void CIpLineEdit::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = contentsRect();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    opt.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &painter, this);
    // Releases the widget before the base class handler runs.
    painter.end();
    QWidget::paintEvent(event);
}
