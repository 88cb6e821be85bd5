// An offscreen picture of the PTZ panel attached to a playing window, kept as a test artifact
// ($VISTREL_ARTIFACT_DIR, else <build>/screenshots), in English and in Chinese.
#include "PTZPanelTestSupport.h"

#include "ui_CPTZControlClass.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

using namespace ptzpanel;

namespace {

QString ShotDir()
{
    QString dir = qEnvironmentVariable("VISTREL_ARTIFACT_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir;
}

// Distinct colours in the picture: a blank or one-colour grab has very few.
int Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

class PTZPanelScreenshotTest : public PTZPanelFixture {
protected:
    void Shoot(const char* name, int type = 1, int pageIndex = 0)
    {
        QWidget page;
        QFile qss(QStringLiteral(":/qss/Saltrel.qss"));
        ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
        page.setStyleSheet(QString::fromUtf8(qss.readAll()));
        CPTZControlWnd panel(&page, type);
        panel.SetPTZControl(Target());
        panel.GetForm()->m_pTabWidget->setCurrentIndex(pageIndex);
        panel.show();
        QCoreApplication::processEvents();
        // The form keeps its designed size inside the dialog's frame.
        EXPECT_EQ(panel.GetCentralFrame()->size(), QSize(198, 371));
        const QImage picture = panel.GetCentralFrame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(picture.size(), QSize(198, 371));
        EXPECT_GT(Colours(picture), 20);
        const QString path = ShotDir() + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
        ASSERT_TRUE(picture.save(path)) << name;
        ASSERT_TRUE(panel.grab().toImage().save(ShotDir() + QLatin1Char('/') + QString::fromLatin1(name) +
                                                QStringLiteral("_dialog.png")));
        m_lastTab = panel.GetForm()->m_pTabWidget->tabText(0);
    }
    QString m_lastTab;
};

TEST_F(PTZPanelScreenshotTest, ThePanelInEnglishAndChinese)
{
    Shoot("PTZPanel_en");
    EXPECT_EQ(m_lastTab, QStringLiteral("Preset"));

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    Shoot("PTZPanel_zh");
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(m_lastTab, QString::fromUtf8("预置点"));

    // The full kind with its patrol page (its handle takes no target).
    Shoot("PTZPanel_full_patrol", 2, 2);
}

TEST_F(PTZPanelScreenshotTest, RetranslatingTheFormKeepsTheToolTipsOfConstruction)
{
    CPTZControlWnd panel(nullptr, 2);
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    Ui::CPTZControlClass& form = *panel.GetForm();
    form.retranslateUi(panel.GetCentralFrame());
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(form.m_pTabWidget->tabText(0), QString::fromUtf8("预置点"));
    EXPECT_EQ(form.m_pTabWidget->tabText(2), QString::fromUtf8("巡航"));
    EXPECT_EQ(form.m_pBtnPatrolRun->toolTip(), QStringLiteral("Call Patrol"));

    // A panel built under the translation has its tool tips and list texts in Chinese.
    QCoreApplication::installTranslator(&chinese);
    CPTZControlWnd chinesePanel(nullptr, 2);
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(chinesePanel.GetForm()->m_pBtnPatrolRun->toolTip(), QString::fromUtf8("调用巡航"));
    EXPECT_EQ(chinesePanel.GetForm()->m_pComboPatrol->itemText(2), QString::fromUtf8("轨迹 3"));
}
