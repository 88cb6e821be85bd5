/*
 * Puts the wall canvas into a scroll view and passes calls down to it and its signals up. It keeps
 * no monitors or selection itself: both are asked of the canvas. Its own work is the canvas size
 * per scale level and the return of the scroll bars to the origin on a mode change.
 */
#include "tvwall/canvas/TvwallScene.h"

#include "tvwall/canvas/TvwallSceneReal.h"

#include <QGridLayout>
#include <QScrollBar>

TvwallScene::TvwallScene(QWidget* parent)
    : QScrollArea(parent), m_pInner(new QWidget), m_pLayout(nullptr), m_pSceneReal(nullptr)
{
    m_pInner->setGeometry(0, 0, SIZE_LEVEL0, SIZE_LEVEL0);
    m_pLayout = new QGridLayout(m_pInner);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSceneReal = new TvwallSceneReal(m_pInner);
    m_pLayout->addWidget(m_pSceneReal, 0, 0, 1, 1);
    // The scroll area takes ownership of the inner widget, which was made without a parent.
    setWidget(m_pInner);
    // The view may now stretch the inner widget to fill its viewport but respects its minimum
    // size, which is why SetDisplayScale works through a minimum.
    setWidgetResizable(true);
    setAcceptDrops(true);

    // Signals are joined to signals, so the embedding window need not know the canvas.
    connect(m_pSceneReal, &TvwallSceneReal::MonitorDropSignal, this, &TvwallScene::MonitorDropSignal);
    connect(m_pSceneReal, &TvwallSceneReal::OperatorSceneMonitorAreaClick, this,
            &TvwallScene::OperatorSceneMonitorAreaClick);
    connect(m_pSceneReal, &TvwallSceneReal::MonitorRegionRightMenuClick, this,
            &TvwallScene::MonitorRegionRightMenuClick);
    connect(m_pSceneReal, &TvwallSceneReal::UnSelectMonitor, this, &TvwallScene::UnSelect);
    connect(m_pSceneReal, &TvwallSceneReal::SigSelectRubberBand, this, &TvwallScene::SigSelectRubberBand);
}

TvwallScene::~TvwallScene() = default;

void TvwallScene::ClearScene()
{
    m_pSceneReal->ClearScene();
}

bool TvwallScene::AddMonitor(const MONITORINFO_ID& struID, Monitor* pMonitor, QWidget* pParent)
{
    return m_pSceneReal->AddMonitor(struID, pMonitor, pParent);
}

MONITORINFO_ID TvwallScene::GetSelectedMonitor() const
{
    return m_pSceneReal->GetSelectedMonitor();
}

Monitor* TvwallScene::GetSelectedMonitorWidget() const
{
    return m_pSceneReal->GetSelectedMonitorWidget();
}

void TvwallScene::GetSelectedMonitorIDs(std::vector<MONITORINFO_ID>& vecIDs) const
{
    m_pSceneReal->GetSelectedMonitorIDs(vecIDs);
}

void TvwallScene::ClearSelection()
{
    m_pSceneReal->ClearSelection();
}

void TvwallScene::SetSceneMode(int iMode, bool bShowClose)
{
    m_pSceneReal->SetSceneMode(iMode, bShowClose);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

bool TvwallScene::SetMonitorSceneMode(const MONITORINFO_ID& struID, int iMode, bool bShowClose)
{
    return m_pSceneReal->SetMonitorSceneMode(struID, iMode, bShowClose);
}

void TvwallScene::RefreshMonitor(const MONITORINFO_ID& struID)
{
    m_pSceneReal->RefreshMonitor(struID);
}

QRect TvwallScene::GetMonitorRect(const MONITORINFO_ID& struID) const
{
    return m_pSceneReal->GetMonitorRect(struID);
}

void TvwallScene::UpdateScene()
{
    m_pSceneReal->UpdateScene();
}

// A level outside 0 and 1, negative ones included, gives the largest size.
int TvwallScene::CanvasSizeOfLevel(int iLevel)
{
    if (iLevel == 0) return SIZE_LEVEL0;
    if (iLevel == 1) return SIZE_LEVEL1;
    return SIZE_LEVEL2;
}

void TvwallScene::SetDisplayScale(int iLevel)
{
    const int iSize = CanvasSizeOfLevel(iLevel);
    m_pSceneReal->setMinimumSize(iSize, iSize);
    // The layout is worked out now and not on a later event, so the new minimum counts before the
    // inner widget is resized. Going from level 2 to level 0 would otherwise meet the old 7780.
    m_pLayout->activate();
    m_pInner->setGeometry(0, 0, iSize, iSize);
    m_pSceneReal->UpdateScene();
}
