/*
 * Draws one cell as a face label with an optional title strip beneath it, and keeps the cell's
 * border, alarm state and title in step with what its owner sets. Border changes go through
 * SetBorderStyle, which picks a style sheet from the kind and the selection. A mouse press selects
 * the cell and then reports its index by signal; unselecting the neighbours is left to the
 * receiver. RefreshTitle looks the name up in CMonitorInfoMgr, so SetMonitorInfoID has to come
 * before it.
 */
#include "tvwall/canvas/MonitorSubArea.h"

#include "tvwall/canvas/AreaLabel.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include "widgets/PublicControlFunc.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// In these sheets the images are sliced 3 pixels in from their sides, and the edge slices are
// scaled into the 2-pixel border.
const char* const kAreaSheet = "border-width: 2px; border-image: url(:/images/TvwallSence/MonitorArea.png) 3;";
const char* const kAreaSelectSheet =
    "border-width: 2px; border-image: url(:/images/TvwallSence/MonitorAreaSelect.png) 3;";
const char* const kMainSheet = "border-width: 2px; border-image: url(:/images/TvwallSence/MainMonitor.png) 3;";
const char* const kMainSelectSheet =
    "border-width: 2px; border-image: url(:/images/TvwallSence/MainMonitorSelect.png) 3;";
const char* const kRoveSheet = "border-width: 2px; border-image: url(:/images/TvwallSence/RoveMonitor.png) 3;";
const char* const kRoveSelectSheet =
    "border-width: 2px; border-image: url(:/images/TvwallSence/RoveMonitorSelect.png) 3;";

}  // namespace

MonitorSubArea::MonitorSubArea(int iIndex, QWidget* parent)
    : QFrame(parent),
      m_iIndex(iIndex),
      m_bSelected(false),
      m_iState(1),
      m_iBorderKind(1),
      m_pAreaLabel(nullptr),
      m_pTitleLabel(nullptr)
{
    // With tracking on, Qt delivers moves while no button is held, so hover moves can climb to a
    // parent that sets its cursor from them.
    setMouseTracking(true);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_pAreaLabel = new AreaLabel(this);
    m_pAreaLabel->setStyleSheet("border: 0px;");
    m_pAreaLabel->setAlignment(Qt::AlignCenter);
    m_pAreaLabel->setGeometry(0, 0, width(), height());
    // Has to match the initial kind 1, unselected: SetBorderStyle returns early for that pair and
    // would not correct another sheet.
    m_pAreaLabel->setStyleSheet(kAreaSheet);
    m_pAreaLabel->setMouseTracking(true);
    grid->addWidget(m_pAreaLabel, 0, 0);

    m_pTitleLabel = new QLabel(this);
    // The strip is at most 10 pixels high, so the face gets the remaining height of the grid.
    m_pTitleLabel->setMaximumSize(3890, 10);
    m_pTitleLabel->setAutoFillBackground(true);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setStyleSheet("QLabel{font: bold; color: white;background-color: rgb(60, 77, 91);}");
    grid->addWidget(m_pTitleLabel, 1, 0);
    m_pTitleLabel->hide();
}

MonitorSubArea::~MonitorSubArea() = default;

void MonitorSubArea::SetBorderStyle(int iKind, bool bSelected)
{
    // Setting a style sheet makes Qt work the widget's style out again, so a repeated call is
    // dropped here.
    if (iKind == m_iBorderKind && bSelected == m_bSelected) return;
    m_iBorderKind = iKind;
    m_bSelected = bSelected;
    switch (iKind) {
        case nameMonitorInfoData::enumNormalMonitor:
            // A disabled window keeps the plain border.
            m_pAreaLabel->setStyleSheet(bSelected && isEnabled() ? kAreaSelectSheet : kAreaSheet);
            break;
        case nameMonitorInfoData::enumMainMonitor:
        case nameMonitorInfoData::enumScreenCtrlMonitor:
        case nameMonitorInfoData::enumDecoderMainMonitor:
            m_pAreaLabel->setStyleSheet(bSelected ? kMainSelectSheet : kMainSheet);
            break;
        case nameMonitorInfoData::enumRoveMonitor:
        case nameMonitorInfoData::enumScreenCtrlRoveMonitor:
            m_pAreaLabel->setStyleSheet(bSelected ? kRoveSelectSheet : kRoveSheet);
            break;
        // The sheet stays, but the kind and the selection were recorded above, so GetBorderKind
        // and IsSelected already answer with the new values.
        default:
            break;
    }
}

void MonitorSubArea::Select()
{
    if (isEnabled()) SetBorderStyle(m_iBorderKind, true);
}

void MonitorSubArea::Unselect()
{
    SetBorderStyle(m_iBorderKind, false);
}

void MonitorSubArea::SetState(int iUsage)
{
    // The state starts as 1, so SetState(1) on a new cell does nothing.
    if (iUsage == m_iState) return;
    m_iState = iUsage;
    // The opaque face may be repainted without this frame: it learns of the alarm at once.
    m_pAreaLabel->SetAlarm(m_iState == MonitorInfo_Base::enumUsageAlarm);
    update();
    m_pAreaLabel->update();
}

void MonitorSubArea::SetWindowEnabled(bool bEnabled)
{
    m_pAreaLabel->SetWindowEnabled(bEnabled);
}

void MonitorSubArea::ShowTitle(bool bShow)
{
    // isVisibleTo asks whether the title would show if this cell did. Plain isVisible would answer
    // false on a hidden canvas, even for a title that is switched on.
    if (bShow != m_pTitleLabel->isVisibleTo(this)) m_pTitleLabel->setVisible(bShow);
}

bool MonitorSubArea::IsTitleShown() const
{
    return m_pTitleLabel->isVisibleTo(this);
}

QString MonitorSubArea::GetTitle() const
{
    return m_pTitleLabel->text();
}

void MonitorSubArea::RefreshTitle()
{
    // Hidden first, so that each early return below leaves the cell untitled. The old text remains
    // in the label and GetTitle still returns it.
    m_pTitleLabel->hide();
    if (!m_struMonitorID.IsValid()) return;
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(m_struMonitorID);
    int type = 0;
    char name[65] = {0};
    if (!info || !info->GetMonitorType(type) || type != MonitorInfo_Base::enumCellJoined ||
        !info->GetName(name, sizeof(name)))
        return;
    m_pTitleLabel->setText(PublicControlFunc::MultiByteToQString(name));
    m_pTitleLabel->show();
}

void MonitorSubArea::mousePressEvent(QMouseEvent* event)
{
    // The border changes before the signal goes out, so a directly connected slot already finds
    // IsSelected() true.
    if (m_pAreaLabel) SetBorderStyle(m_iBorderKind, true);
    emit SubAreaClick(m_iIndex);
    // The QWidget handler ignores the press, which lets it travel on to the parent widget.
    QFrame::mousePressEvent(event);
}

void MonitorSubArea::paintEvent(QPaintEvent* event)
{
    // The face paints every pixel it covers; the frame shows only where the title takes a strip.
    if (m_pAreaLabel->geometry() != rect()) QFrame::paintEvent(event);
    m_pAreaLabel->SetAlarm(m_iState == MonitorInfo_Base::enumUsageAlarm);
}

void MonitorSubArea::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pAreaLabel->setGeometry(0, 0, width(), height());
}
