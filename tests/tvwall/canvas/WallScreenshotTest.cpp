// An offscreen picture of a wall of monitors, kept as a test artifact for reviewing the look
// ($VISTREL_ARTIFACT_DIR, else <build>/artifacts): a 3 x 3 wall with a 2 x 2 big screen, a rove
// window on it and a plain monitor split into four windows.
#include "MonitorWidgetTestSupport.h"

#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <vector>

using namespace nameMonitorInfoData;
using namespace WallTestRows;
using namespace monitorwidgets;

namespace {

QString ArtifactDir()
{
    QString dir = qEnvironmentVariable("VISTREL_ARTIFACT_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(VISTREL_BINARY_DIR "/artifacts");
    QDir().mkpath(dir);
    return dir;
}

Monitor* WidgetOf(const MONITORINFO_ID& id)
{
    Monitor* monitor = nullptr;
    MonitorMgr::GetInstance()->FindMonitor(id, monitor);
    return monitor;
}

class WallScreenshotTest : public WallFixture {};

}  // namespace

TEST_F(WallScreenshotTest, WallWithBigScreenRoveWindowAndSplitMonitor)
{
    QWidget canvas;
    canvas.setObjectName("TvwallSceneReal");
    canvas.setStyleSheet("QWidget#TvwallSceneReal{background-color: rgb(109, 109, 109);}");
    canvas.resize(760, 760);

    // The nine cells, from the pool, placed as the canvas places them.
    MonitorMgr* monitors = MonitorMgr::GetInstance();
    monitors->EnsureMonitorCount(9);
    std::vector<MONITORINFO_ID> cells;
    for (int i = 0; i < 9; ++i) {
        const MONITORINFO_ID id = PlainCell(i / 3, i % 3);
        Monitor* monitor = nullptr;
        ASSERT_TRUE(monitors->GetMonitorAt(i, monitor));
        monitor->AttachToParent(&canvas);
        monitor->SetMonitorInfoID(id);
        monitor->ShowMonitor(true);
        monitors->AddPlacedMonitor(id, monitor);
        cells.push_back(id);
    }
    // Cell (2, 2) split into four windows, one of them used for alarms, and current.
    Monitor* split = WidgetOf(cells[8]);
    split->SetAreaNum(4);
    split->SetSubAreaState(3, 2);
    split->SetState(2);
    WidgetOf(cells[2])->SetState(3);

    const MONITORINFO_ID bigScreen = MatrixBigScreen({cells[0], cells[1], cells[3], cells[4]}, 2, 2);
    Monitor* main = WidgetOf(bigScreen);
    ASSERT_NE(main, nullptr);
    main->AttachToParent(&canvas);
    main->ShowMonitor(true);
    main->raise();
    const MONITORINFO_ID rove = RoveWindow(bigScreen, 3, 0, QRect(150, 120, 220, 170));
    Monitor* window = WidgetOf(rove);
    ASSERT_NE(window, nullptr);
    window->AttachToParent(&canvas);
    window->ShowMonitor(true);
    window->raise();
    canvas.show();

    const QImage picture = Picture(&canvas);
    const QString path = ArtifactDir() + "/tvwall-wall.png";
    ASSERT_TRUE(picture.save(path));
    EXPECT_TRUE(QFileInfo(path).size() > 0);

    // Probes: the big screen's cell border, the rove window's border, the current monitor's
    // handle and the alarm mark of the split monitor.
    const QRect cell = AreaRect(*main, 2).translated(main->pos());
    EXPECT_TRUE(Near(picture.pixelColor(cell.left(), cell.center().y()), QColor(70, 130, 180)))
        << picture.pixelColor(cell.left(), cell.center().y()).name().toStdString();
    const QRect roveArea = AreaRect(*window, 0).translated(window->pos());
    EXPECT_TRUE(Near(picture.pixelColor(roveArea.topLeft()), QColor(90, 170, 90)))
        << picture.pixelColor(roveArea.topLeft()).name().toStdString();
    EXPECT_TRUE(Near(picture.pixelColor(split->pos() + QPoint(1, 1)), QColor(225, 1, 2)));
    const QRect alarm = AreaRect(*split, 3).translated(split->pos());
    EXPECT_GT(CountNear(picture, QRect(alarm.right() - 22, alarm.bottom() - 22, 20, 20), QColor(230, 40, 40), 20), 20);
    // The canvas shows between nothing: the cells tile it from (0, 0) to (720, 720).
    EXPECT_TRUE(Near(picture.pixelColor(740, 740), QColor(109, 109, 109)));

    monitors->DetachAllMonitors();
}
