// Offscreen pictures of the kit style's tabs, progress bars and slider, the
// IP address editor and the status strip, kept as test artifacts.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/CIpLineEdit.h"
#include "widgets/CPelmorStyle.h"
#include "widgets/CSlider.h"
#include "widgets/StatusMoreWidget.h"
#include "widgets/StatusWidget.h"

#include "KitTestSupport.h"

namespace {

// Grabs the widget on a light page and writes it as <name>.png.
QImage Shoot(QWidget* widget, const QString& name)
{
    widget->show();
    // A window must be exposed before it is grabbed, so that its layout has run and the picture
    // has the final sizes. The checks here are EXPECT_ ones because an ASSERT_ macro returns
    // without a value, which a function returning an image does not allow; after a failure the
    // image still goes back to the caller.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
    const QImage img = widget->grab().toImage();
    const QString path = ArtifactDir() + "/" + name + ".png";
    EXPECT_TRUE(img.save(path)) << path.toStdString();
    return img;
}

// Stops at the first pixel whose red, green and blue each lie within the tolerance; alpha is not
// compared. With kBlue and the default 10, (70, 110, 200) matches and (71, 120, 200) does not. A
// null image has no pixels and gives false.
bool HasColour(const QImage& img, QColor colour, int tolerance = 10)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
                qAbs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}

const QColor kBlue(60, 120, 200);

TEST(KitEdgeScreenshotTest, StyledTabs)
{
    // Declared before the page so that it is destroyed after it: setStyle does not take ownership,
    // and the tab bar must not outlive its style.
    CPelmorStyle style;
    QWidget page;
    page.setStyleSheet("background: rgb(236, 236, 236);");
    auto* layout = new QVBoxLayout(&page);
    auto* tabs = new QTabBar(&page);
    tabs->setStyle(&style);
    tabs->setTabsClosable(true);
    for (const char* text : {"TV Wall", "Device Management", "Screen Management"})
        tabs->addTab(text);
    // The middle tab is current, so the picture shows the selected look with an unselected
    // neighbour on each side.
    tabs->setCurrentIndex(1);
    layout->addWidget(tabs);
    layout->addStretch();
    page.resize(460, 60);
    const QImage img = Shoot(&page, "kitedge_tabs");
    // The stretch takes up the spare room of the page, so 40 is the height the tab bar asks for
    // itself.
    EXPECT_EQ(tabs->height(), 40);
    EXPECT_TRUE(HasColour(img, kBlue));
    // Puts the widget back on the application's style while the local style still exists.
    tabs->setStyle(nullptr);
}

TEST(KitEdgeScreenshotTest, ProgressBars)
{
    CPelmorStyle style;
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    // An empty, two partly filled and one full bar. A QProgressBar runs from 0 to 100 by default,
    // so the values are also the percentages in the labels.
    for (int value : {0, 35, 70, 100}) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QString("%1 %").arg(value), &page);
        label->setFixedWidth(40);
        auto* bar = new QProgressBar(&page);
        bar->setStyle(&style);
        bar->setTextVisible(false);
        bar->setFixedHeight(18);
        bar->setValue(value);
        row->addWidget(label);
        row->addWidget(bar);
        layout->addLayout(row);
    }
    page.resize(360, 120);
    const QImage img = Shoot(&page, "kitedge_progress");
    EXPECT_TRUE(HasColour(img, kBlue));
    for (QProgressBar* bar : page.findChildren<QProgressBar*>())
        bar->setStyle(nullptr);
}

TEST(KitEdgeScreenshotTest, Slider)
{
    CPelmorStyle style;
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* plain = new CSlider(Qt::Horizontal, &page);
    plain->setStyle(&style);
    plain->setRange(0, 100);
    plain->setValue(30);
    plain->setFixedHeight(24);
    auto* labelled = new CSlider(Qt::Horizontal, &page);
    labelled->setStyle(&style);
    labelled->setRange(0, 100);
    // Three labels share this slider, which is why it is fixed at 36 pixels high against 24 for
    // the plain one.
    labelled->SetLabels({"Low", "Mid", "High"});
    labelled->SetShowLabel(true);
    labelled->setValue(50);
    labelled->setFixedHeight(36);
    layout->addWidget(plain);
    layout->addWidget(labelled);
    page.resize(300, 90);
    const QImage img = Shoot(&page, "kitedge_slider");
    EXPECT_TRUE(HasColour(img, kBlue));
    plain->setStyle(nullptr);
    labelled->setStyle(nullptr);
}

TEST(KitEdgeScreenshotTest, IpEditor)
{
    QWidget page;
    auto* layout = new QHBoxLayout(&page);
    auto* label = new QLabel("IP:", &page);
    auto* edit = new CIpLineEdit(&page);
    // With this attribute off, closing the editor does not delete it; it stays a child of the page
    // and can still be read after the picture is taken.
    edit->setAttribute(Qt::WA_DeleteOnClose, false);
    edit->SetIpAddress("192.168.1.20");
    edit->setFixedSize(150, 24);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addStretch();
    page.resize(240, 40);
    const QImage img = Shoot(&page, "kitedge_ipedit");
    EXPECT_FALSE(img.isNull());
    // The text comes back exactly as set, without padded octets.
    EXPECT_EQ(edit->GetText(), QString("192.168.1.20"));
}

TEST(KitEdgeScreenshotTest, StatusStrip)
{
    StatusWidget strip;
    strip.resize(200, 44);
    strip.show();
    // The clock text may arrive only after the strip is shown, so the test waits up to three
    // seconds for it before taking the picture. The strip must have a QLabel with this object
    // name, as the lookup is used without a null check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip.findChild<QLabel*>("TimeLabel")->text().isEmpty(); }, 3000));
    const QImage img = Shoot(&strip, "kitedge_status");
    EXPECT_TRUE(HasColour(img, QColor(134, 183, 66), 2));

    strip.SetLoginTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    // The detail window is looked up as a child of the strip, so the strip owns it and the test
    // only shows and hides it.
    auto* detail = strip.findChild<StatusMoreWidget*>();
    ASSERT_NE(detail, nullptr);
    const QImage popup = Shoot(detail, "kitedge_status_detail");
    EXPECT_TRUE(HasColour(popup, QColor(33, 33, 33), 2));
    detail->hide();
}

}  // namespace
