/*
 * Fills a fresh grid row by row with the frames numbered from 0, one cell each, and remembers the
 * size so that a repeated request is skipped.
 */
#include "tvwall/canvas/CMainMonitorSplitManger.h"

#include <QGridLayout>
#include <QWidget>

CMainMonitorSplitManger::CMainMonitorSplitManger() : m_iRows(0), m_iColumns(0) {}

bool CMainMonitorSplitManger::SetSplitModeByRowCol(int iRows, int iColumns)
{
    if (iRows < 1 || iColumns < 1 || !m_pParent) return false;
    if (iRows == m_iRows && iColumns == m_iColumns) return true;

    ShowFirstFrames(iRows * iColumns);
    QGridLayout* grid = ResetGridLayout();
    for (int r = 0; r < iRows; ++r) {
        for (int c = 0; c < iColumns; ++c) {
            // With 2 rows and 3 columns, cell (1, 2) takes frame 1 * 3 + 2 = 5, so frames 0 to 5
            // must have been added before.
            auto it = m_mapWidget.constFind(r * iColumns + c);
            if (it == m_mapWidget.constEnd()) return false;
            grid->addWidget(it.value(), r, c, 1, 1);
            it.value()->show();
        }
    }
    grid->setRowStretch(0, 0);
    grid->setColumnStretch(0, 0);
    m_iRows = iRows;
    m_iColumns = iColumns;
    return true;
}

void CMainMonitorSplitManger::ShowFirstFrames(int n)
{
    for (auto it = m_mapWidget.constBegin(); it != m_mapWidget.constEnd(); ++it)
        it.value()->setVisible(it.key() < n);
}
