/*
 * Replaces the combo box's list with a file dialog chosen by mode. The setters only store what the
 * next dialog will use; showPopup opens it and passes a non-empty result to ReplaceEntries. A
 * cancelled dialog gives an empty result and leaves the entries as they were. Presses outside the
 * arrow, and Space in an editable box, are consumed before QComboBox can act on them.
 */
#include "widgets/CPathComboBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/CFileDialog.h"

namespace {

// Width of the arrow at the right end of the box.
const int kArrowWidth = 23;

}  // namespace

CPathComboBox::CPathComboBox(QWidget* parent) : QComboBox(parent) {}

CPathComboBox::~CPathComboBox() = default;

// Any integer is accepted; a value outside Mode makes showPopup open nothing.
void CPathComboBox::SetMode(int iMode)
{
    m_iMode = iMode;
    setToolTip(currentText());
}

void CPathComboBox::SetCaption(const QString& strCaption)
{
    m_strCaption = strCaption;
}

void CPathComboBox::SetFilter(const QString& strFilter)
{
    m_strFilter = strFilter;
}

void CPathComboBox::mousePressEvent(QMouseEvent* event)
{
    // Only the last kArrowWidth pixels reach QComboBox, which opens the popup: in a box 200 wide,
    // that is x from 177 on.
    if (event->position().x() >= width() - kArrowWidth) {
        QComboBox::mousePressEvent(event);
        return;
    }
    event->accept();
}

void CPathComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && lineEdit()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// For "Text (*.txt)" the star is at 6, so the suffix starts at 7 and ends at the ")" at 11, giving
// ".txt". A filter without a star gives an empty string, and one with neither end mark is taken up
// to its end.
QString CPathComboBox::SuffixOfFilter(const QString& strFilter)
{
    const int iStar = strFilter.indexOf(QLatin1Char('*'));
    if (iStar < 0) return QString();
    const int iStart = iStar + 1;
    int iEnd = strFilter.indexOf(QLatin1Char(' '), iStart);
    if (iEnd < 0) iEnd = strFilter.indexOf(QLatin1Char(')'), iStart);
    const QString strSuffix = iEnd < 0 ? strFilter.mid(iStart) : strFilter.mid(iStart, iEnd - iStart);
    // A pattern such as "*.*" names no suffix that could be appended.
    if (strSuffix.contains(QLatin1Char('*')) || strSuffix.contains(QLatin1Char('?'))) return QString();
    return strSuffix;
}

void CPathComboBox::ReplaceEntries(const QStringList& paths)
{
    clear();
    addItems(paths);
}

// The base showPopup is not called, so the ordinary list never drops down from here.
void CPathComboBox::showPopup()
{
    const QString strStart = currentText().isEmpty() ? QStringLiteral(".") : currentText();
    switch (m_iMode) {
        case SaveFile: {
            QString strFile = CFileDialog::getSaveFileName(this, m_strCaption, strStart, m_strFilter, QString(),
                                                           nullptr, QFileDialog::Options());
            if (strFile.isEmpty()) return;
            const QString strSuffix = SuffixOfFilter(m_strFilter);
            // Appends only what is missing: with ".txt", "report" becomes "report.txt" and
            // "report.txt" stays as it is.
            if (!strSuffix.isEmpty() && !strFile.endsWith(strSuffix)) strFile += strSuffix;
            ReplaceEntries({strFile});
            setToolTip(strFile);
            break;
        }
        case OpenFile: {
            const QString strFile = CFileDialog::getOpenFileName(this, m_strCaption, strStart, m_strFilter, nullptr,
                                                                 QFileDialog::DontUseNativeDialog);
            if (strFile.isEmpty()) return;
            ReplaceEntries({strFile});
            setToolTip(strFile);
            break;
        }
        case ChooseDirectory: {
            // The default caption is stored, so GetCaption returns it from then on.
            if (m_strCaption.isEmpty()) m_strCaption = tr("Select Directory");
            QString strDir = CFileDialog::getExistingDirectory(this, m_strCaption, strStart, QFileDialog::ShowDirsOnly);
            if (strDir.isEmpty()) return;
            // A directory entry ends in exactly the slash tested here: "/data" becomes "/data/",
            // while "/" is kept.
            if (!strDir.endsWith(QLatin1Char('/'))) strDir += QLatin1Char('/');
            ReplaceEntries({strDir});
            setToolTip(strDir);
            break;
        }
        case OpenFiles: {
            const QStringList files = CFileDialog::getOpenFileNames(this, m_strCaption, strStart, m_strFilter, nullptr,
                                                                    QFileDialog::Options());
            if (files.isEmpty()) return;
            // All chosen files become entries here, and the tool tip is left alone.
            ReplaceEntries(files);
            break;
        }
        default:
            break;
    }
}
