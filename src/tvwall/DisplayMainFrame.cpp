#include "DisplayMainFrame.h"

#include "module/ModuleStartup.h"

#include <QFile>
#include <QVBoxLayout>

DisplayMainFrame::DisplayMainFrame(QWidget* parent)
    : CBaseFrame(parent), m_iCurScreenLsh(-1), m_bTVWallRight(true), m_bSupportScreenCtrl(true), m_iRefreshCount(0)
{
    setObjectName(QStringLiteral("DisplayMainFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Init();

    QFile qss(QStringLiteral(":/qss/Saltrel.qss"));
    QString styleSheet;
    if (qss.open(QIODevice::ReadOnly)) styleSheet = QString::fromUtf8(qss.readAll());
    styleSheet += QStringLiteral("QFrame#DisplayMainFrame{background-color: rgb(204, 204, 204);}");
    setStyleSheet(styleSheet);

    connect(this, &DisplayMainFrame::RefreshFrameSiganl, this, &DisplayMainFrame::OnRefreshFrame);
}

DisplayMainFrame::~DisplayMainFrame() = default;

int DisplayMainFrame::GetFrameType()
{
    return FrameType;
}

void DisplayMainFrame::ApplyManageRight()
{
    // The page's controls follow the stored right here.
}

bool DisplayMainFrame::Init()
{
    return ModuleStartup::Run();
}

bool DisplayMainFrame::Release()
{
    return ModuleStartup::Release();
}

bool DisplayMainFrame::UpdateDecoder(int operation, const Korvane::tagDecoderData* record, int* newKey)
{
    if (operation < 1 || !record) return false;
    (void)newKey;
    // No decoder is known until the device layer loads them.
    return false;
}

bool DisplayMainFrame::UpdateGroup(int operation, int kind, int id)
{
    (void)operation;
    (void)kind;
    // The stream tree's model comes with the TV-wall page.
    if (id <= 0) return false;
    return false;
}

bool DisplayMainFrame::MonitorAlarmShow(int streamId)
{
    (void)streamId;
    // No wall window is set aside for alarms yet.
    return false;
}

void DisplayMainFrame::RefreshDisplayFrame()
{
    Q_EMIT RefreshFrameSiganl();
}

void DisplayMainFrame::SetTVWallRight(bool right)
{
    m_bTVWallRight = right;
}

void DisplayMainFrame::SetSupportScreenCtrl(bool supported)
{
    m_bSupportScreenCtrl = supported;
}

void DisplayMainFrame::OnRefreshFrame()
{
    ++m_iRefreshCount;
}
