// The kit's widget style: metrics, sub-rectangles, the progress fill, tab and
// item painting, and the list widget that carries its own style.
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QListWidgetItem>
#include <QPainter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <climits>
#include <memory>

#include "KitTestSupport.h"
#include "widgets/CListWidget.h"
#include "widgets/CListWidgetStyle.h"
#include "widgets/CPelmorStyle.h"

namespace {

// Tests the style in two ways: by comparing metrics and rectangles with those of an underlying
// style, and by painting into transparent images and sampling pixels. The drawing helpers fill a
// style option by hand and call the style directly, so most checks need no window. IsBlue, IsGrey
// and CountPainted then judge the result with tolerances, as the artwork is shaded; this colour is
// the reference for fills and highlights. The last tests turn to real widgets, a progress bar, a
// frame and the list widget, to see that the style takes effect there.
const QColor kBlue(60, 120, 200);

// Allows each channel to differ by up to 11, so red 49 to 71, green 109 to 131 and blue 189 to 211
// pass. The alpha limit rejects faint antialiased edges.
bool IsBlue(QRgb px)
{
    return qAbs(qRed(px) - kBlue.red()) < 12 && qAbs(qGreen(px) - kBlue.green()) < 12 &&
           qAbs(qBlue(px) - kBlue.blue()) < 12 && qAlpha(px) > 200;
}

// Accepts any brightness, white and black included, as long as neighbouring channels differ by
// less than 8. An untouched transparent pixel fails on its alpha.
bool IsGrey(QRgb px)
{
    return qAlpha(px) > 200 && qAbs(qRed(px) - qGreen(px)) < 8 && qAbs(qGreen(px) - qBlue(px)) < 8;
}

// A new QImage holds undefined memory, so the fill is what makes "alpha is not 0" mean "something
// was painted".
QImage Blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Counts even the faintest pixel, so a result of 0 proves that nothing at all was drawn.
int CountPainted(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) ++n;
    return n;
}

class CPelmorStyleTest : public ::testing::Test {
protected:
    CPelmorStyle style;
    // A separate plain style that shows which values should pass through unchanged.
    std::unique_ptr<QStyle> base{QStyleFactory::create("Windows")};

    // Paints just the groove element into an image 18 pixels high; tests sample row 9, the middle,
    // away from the rounded top and bottom edges.
    QImage DrawGroove(int min, int max, int progress, int width = 200)
    {
        QStyleOptionProgressBar opt;
        opt.rect = QRect(0, 0, width, 18);
        opt.minimum = min;
        opt.maximum = max;
        opt.progress = progress;
        // Without the horizontal flag the style could take the bar for a vertical one.
        opt.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        QImage img = Blank(width, 18);
        QPainter p(&img);
        style.drawControl(QStyle::CE_ProgressBarGroove, &opt, &p);
        return img;
    }
};

TEST_F(CPelmorStyleTest, PixelMetrics)
{
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderLength), 13);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_TabCloseIndicatorWidth), 20);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_TabCloseIndicatorHeight), 20);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_MenuButtonIndicator), 0);
    // A sample of metrics that the style does not change, so they must equal the plain style's
    // values.
    for (QStyle::PixelMetric pm : {QStyle::PM_DefaultFrameWidth, QStyle::PM_ScrollBarExtent, QStyle::PM_SliderThickness,
                                   QStyle::PM_ButtonMargin})
        EXPECT_EQ(style.pixelMetric(pm), base->pixelMetric(pm)) << "metric " << pm;
}

TEST_F(CPelmorStyleTest, SizesFromContents)
{
    QStyleOptionButton radio;
    radio.text = "Radio";
    radio.fontMetrics = QFontMetrics(QFont());
    const QSize contents(40, 14);
    // The expected width is relative, 20 more than the plain style gives, so the test does not
    // depend on the installed font.
    const QSize baseRadio = base->sizeFromContents(QStyle::CT_RadioButton, &radio, contents);
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_RadioButton, &radio, contents),
              QSize(baseRadio.width() + 20, baseRadio.height()));

    QStyleOptionTab tab;
    // The height is fixed: a content height of 18 still gives 40. The slider below is likewise cut
    // from 30 to 10.
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_TabBarTab, &tab, QSize(60, 18)).height(), 40);

    QStyleOptionSlider slider;
    slider.orientation = Qt::Horizontal;
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &slider, QSize(84, 30)).height(), 10);
}

TEST_F(CPelmorStyleTest, SliderBands)
{
    QStyleOptionSlider opt;
    opt.rect = QRect(0, 0, 200, 30);
    opt.orientation = Qt::Horizontal;
    opt.minimum = 0;
    opt.maximum = 100;
    opt.sliderPosition = 50;
    opt.sliderValue = 50;
    // Asks the wrapped style itself, because the expected bands are offsets from its rectangle and
    // not fixed positions.
    const QRect baseHandle = static_cast<const QProxyStyle&>(style).baseStyle()->subControlRect(
        QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle);
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle);
    // The band is centred on half the base height: a base handle 30 high would give top 15 - 4 =
    // 11 and rows 11 to 20. The horizontal position stays with the base, so the handle still
    // follows the value.
    EXPECT_EQ(handle.top(), baseHandle.height() / 2 - 4);
    EXPECT_EQ(handle.height(), 10);
    EXPECT_EQ(handle.width(), 13);
    EXPECT_EQ(handle.left(), baseHandle.left());

    const QRect baseGroove = static_cast<const QProxyStyle&>(style).baseStyle()->subControlRect(
        QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove);
    const QRect groove = style.subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove);
    // By the same rule a base height of 30 would give 15 - 2 = 13, so the groove's four rows, 13
    // to 16, run through the middle of the handle.
    EXPECT_EQ(groove.top(), baseGroove.height() / 2 - 2);
    EXPECT_EQ(groove.height(), 4);
    EXPECT_EQ(groove.width(), baseGroove.width());
}

TEST_F(CPelmorStyleTest, SubElementRects)
{
    QStyleOptionViewItem item;
    item.rect = QRect(10, 10, 200, 30);
    item.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect check = style.subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item);
    const QRect baseCheck = static_cast<const QProxyStyle&>(style).baseStyle()->subElementRect(
        QStyle::SE_ItemViewItemCheckIndicator, &item);
    // Position from the base, size forced to 16 by 16.
    EXPECT_EQ(check, QRect(baseCheck.topLeft(), QSize(16, 16)));

    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 120, 40);
    tab.rightButtonSize = QSize(20, 20);
    // A left button size is supplied so that the zero height below comes from the style and not
    // from a missing button.
    tab.leftButtonSize = QSize(20, 20);
    tab.shape = QTabBar::RoundedNorth;
    EXPECT_EQ(style.subElementRect(QStyle::SE_TabBarTabLeftButton, &tab).height(), 0);
    const QRect baseRight =
        static_cast<const QProxyStyle&>(style).baseStyle()->subElementRect(QStyle::SE_TabBarTabRightButton, &tab);
    const QRect right = style.subElementRect(QStyle::SE_TabBarTabRightButton, &tab);
    // The left edge moves in while the right edge and bottom stay, so the close button area gets
    // narrower instead of shifting.
    EXPECT_EQ(right.left(), baseRight.x() + 1 + style.pixelMetric(QStyle::PM_TabBarTabVSpace, &tab));
    EXPECT_EQ(right.top(), 2);
    EXPECT_EQ(right.right(), baseRight.right());
    EXPECT_EQ(right.bottom(), baseRight.bottom());
}

TEST_F(CPelmorStyleTest, ProgressFillGrowsFromTheLeftAndCapsAtFull)
{
    // At the minimum only the grey groove is drawn.
    QImage img = DrawGroove(0, 100, 0);
    for (int x : {2, 50, 100, 150, 197})
        EXPECT_FALSE(IsBlue(img.pixel(x, 9))) << "x " << x;
    // The groove must still be visible; an image left blank would pass the checks for missing
    // blue.
    EXPECT_TRUE(IsGrey(img.pixel(100, 9)));

    // Half way: fill up to about the middle, no right cap.
    img = DrawGroove(0, 100, 50);
    EXPECT_TRUE(IsBlue(img.pixel(3, 9)));
    // At 50 of 100 on 200 pixels the edge lies near x = 100; 60 and 140 leave room for the shading
    // and caps around it.
    EXPECT_TRUE(IsBlue(img.pixel(60, 9)));
    EXPECT_FALSE(IsBlue(img.pixel(140, 9)));
    EXPECT_FALSE(IsBlue(img.pixel(197, 9)));

    // Just below the maximum the right end stays grey.
    img = DrawGroove(0, 100, 99);
    EXPECT_TRUE(IsBlue(img.pixel(180, 9)));
    // 99 percent of 200 pixels would reach about x = 198, so the fill has to stop short of the end
    // cap until the maximum is reached.
    EXPECT_FALSE(IsBlue(img.pixel(197, 9)));

    // At the maximum the right end cap closes the fill.
    img = DrawGroove(0, 100, 100);
    EXPECT_TRUE(IsBlue(img.pixel(197, 9)));
    EXPECT_TRUE(IsBlue(img.pixel(100, 9)));
}

TEST_F(CPelmorStyleTest, ProgressWithoutRangeDrawsNoFill)
{
    struct Case {
        int min, max, progress;
    };
    // Maximum below minimum, an empty range, and progress below the minimum. In the second the
    // progress equals the maximum, yet it must not count as full.
    for (const Case& c : {Case{50, 10, 30}, Case{20, 20, 20}, Case{0, 100, -5}}) {
        const QImage img = DrawGroove(c.min, c.max, c.progress);
        bool bBlue = false;
        // Scans the whole middle row, so a stray end cap is found as well.
        for (int x = 0; x < img.width(); ++x)
            bBlue |= IsBlue(img.pixel(x, 9));
        EXPECT_FALSE(bBlue) << c.min << " " << c.max << " " << c.progress;
        EXPECT_TRUE(IsGrey(img.pixel(100, 9)));
    }
    // A huge range fills by 64-bit arithmetic: half way is about half the bar.
    const QImage img = DrawGroove(INT_MIN, INT_MAX, 0);
    // From INT_MIN to 0 is 2147483648 steps out of 4294967295, both beyond a signed 32-bit int.
    // The edge therefore falls near x = 100, between the two samples.
    EXPECT_TRUE(IsBlue(img.pixel(80, 9)));
    EXPECT_FALSE(IsBlue(img.pixel(130, 9)));
}

TEST_F(CPelmorStyleTest, ProgressBarWidgetUsesTheGroove)
{
    QProgressBar bar;
    // setStyle does not take ownership; the fixture's style outlives this local bar.
    bar.setStyle(&style);
    // Text drawn over the bar could cover the sampled pixels in row 9.
    bar.setTextVisible(false);
    bar.resize(200, 18);
    bar.setRange(0, 4);
    bar.setValue(4);
    QImage img = bar.grab().toImage();
    EXPECT_TRUE(IsBlue(img.pixel(197, 9)));
    bar.setValue(2);
    img = bar.grab().toImage();
    EXPECT_TRUE(IsBlue(img.pixel(50, 9)));
    EXPECT_FALSE(IsBlue(img.pixel(150, 9)));
}

TEST_F(CPelmorStyleTest, TabCloseIndicatorByState)
{
    // Draws the close indicator alone for one combination of state flags, so each check below sees
    // what that state adds.
    auto draw = [&](QStyle::State state) {
        QStyleOption opt;
        opt.rect = QRect(0, 0, 24, 24);
        opt.state = state;
        QImage img = Blank(24, 24);
        QPainter p(&img);
        style.drawPrimitive(QStyle::PE_IndicatorTabClose, &opt, &p);
        // The painter must be finished before the image it paints on is handed back.
        p.end();
        return img;
    };
    auto blueCount = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += IsBlue(img.pixel(x, y));
        return n;
    };

    // Neither under the mouse nor selected: nothing at all.
    EXPECT_EQ(CountPainted(draw(QStyle::State_Enabled | QStyle::State_Raised)), 0);
    // Selected tab: the plain close image.
    const QImage selected = draw(QStyle::State_Enabled | QStyle::State_Selected);
    // The limits are loose on purpose: enough pixels to be a visible picture, without fixing its
    // exact shape.
    EXPECT_GT(CountPainted(selected), 10);
    EXPECT_EQ(blueCount(selected), 0);
    // Under the mouse and raised: the blue hover image.
    EXPECT_GT(blueCount(draw(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Raised)), 20);
    // Under the mouse on a tab neither raised, sunken nor selected: disabled look.
    const QImage flat = draw(QStyle::State_Enabled | QStyle::State_MouseOver);
    EXPECT_GT(CountPainted(flat), 10);
    // Painted but without blue, which separates this look from the hover image.
    EXPECT_EQ(blueCount(flat), 0);
}

TEST_F(CPelmorStyleTest, TabShapeTilesItsImageInsideTheInset)
{
    auto draw = [&](QStyle::State state) {
        QStyleOptionTab opt;
        opt.rect = QRect(0, 0, 60, 40);
        opt.state = state;
        QImage img = Blank(60, 40);
        QPainter p(&img);
        style.drawControl(QStyle::CE_TabBarTabShape, &opt, &p);
        p.end();
        return img;
    };
    const QImage selected = draw(QStyle::State_Enabled | QStyle::State_Selected);
    // Columns 0 and 1 stay empty and column 2 is painted: the tab image starts two pixels in. The
    // last column, 59, is left free too.
    EXPECT_EQ(qAlpha(selected.pixel(0, 20)), 0);
    EXPECT_EQ(qAlpha(selected.pixel(1, 20)), 0);
    EXPECT_NE(qAlpha(selected.pixel(2, 20)), 0);
    EXPECT_EQ(qAlpha(selected.pixel(59, 20)), 0);
    // Row 38 is close to the bottom of the 40 pixel tab, where a selected tab shows its blue line;
    // the unselected tab below must not have one.
    EXPECT_TRUE(IsBlue(selected.pixel(30, 38)));

    const QImage other = draw(QStyle::State_Enabled);
    EXPECT_FALSE(IsBlue(other.pixel(30, 38)));
    EXPECT_TRUE(IsGrey(other.pixel(30, 20)));
}

TEST_F(CPelmorStyleTest, TabLabelHasNoFocusFrame)
{
    auto draw = [&](QStyle::State state) {
        QStyleOptionTab opt;
        opt.rect = QRect(0, 0, 120, 40);
        opt.text = "Tab";
        opt.state = QStyle::State_Enabled | QStyle::State_Selected | state;
        QImage img = Blank(120, 40);
        QPainter p(&img);
        style.drawControl(QStyle::CE_TabBarTabLabel, &opt, &p);
        p.end();
        return img;
    };
    // Compares whole images, so any pixel added for the focus state fails, while the label text is
    // the same in both.
    EXPECT_EQ(draw(QStyle::State_HasFocus), draw(QStyle::State_None));
}

TEST_F(CPelmorStyleTest, SilentPrimitives)
{
    QStyleOptionFocusRect focus;
    focus.rect = QRect(0, 0, 30, 30);
    // The focus flag is set so that the focus frame would have a reason to appear.
    focus.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    for (QStyle::PrimitiveElement pe : {QStyle::PE_FrameFocusRect, QStyle::PE_FrameTabBarBase,
                                        QStyle::PE_IndicatorTabTear, QStyle::PE_PanelItemViewRow}) {
        QImage img = Blank(30, 30);
        QPainter p(&img);
        style.drawPrimitive(pe, &focus, &p);
        p.end();
        EXPECT_EQ(CountPainted(img), 0) << "primitive " << pe;
    }
}

TEST_F(CPelmorStyleTest, ItemPanelOnlyForSelectedItems)
{
    QStyleOptionViewItem item;
    item.rect = QRect(0, 0, 100, 24);
    item.features = QStyleOptionViewItem::HasDecoration;
    item.decorationSize = QSize(16, 16);
    // A strong colour that the kit artwork does not use, which makes a fill with the item's own
    // brush easy to recognise.
    item.backgroundBrush = QBrush(Qt::red);

    // Takes the style as a parameter so that both styles paint the same item; it changes the
    // shared item's state on each call.
    auto draw = [&](const QStyle& s, QStyle::State state) {
        item.state = QStyle::State_Enabled | state;
        QImage img = Blank(100, 24);
        QPainter p(&img);
        s.drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &p);
        p.end();
        return img;
    };
    EXPECT_EQ(CountPainted(draw(style, QStyle::State_None)), 0);
    EXPECT_EQ(CountPainted(draw(style, QStyle::State_MouseOver)), 0);
    const QImage selected = draw(style, QStyle::State_Selected);
    item.state = QStyle::State_Enabled | QStyle::State_Selected;
    // Layout may depend on the state, so the icon rectangle is asked for in the selected state,
    // the one that was painted.
    const QRect deco = style.subElementRect(QStyle::SE_ItemViewItemDecoration, &item);
    EXPECT_GT(CountPainted(selected), 0);
    EXPECT_NE(qAlpha(selected.pixel(deco.center())), 0);
    // Ten pixels right of the icon nothing is painted: the selection marks the icon area, not the
    // whole row.
    EXPECT_EQ(qAlpha(selected.pixel(deco.right() + 10, deco.center().y())), 0);

    CListWidgetStyle listStyle;
    EXPECT_EQ(CountPainted(draw(listStyle, QStyle::State_None)), 0);
    for (QStyle::State state : {QStyle::State_MouseOver, QStyle::State_Selected}) {
        const QImage img = draw(listStyle, state);
        EXPECT_EQ(QColor(img.pixel(deco.center())), QColor(Qt::red));
        // Together with the red centre this fixes the area: the number of painted pixels equals
        // the icon rectangle, for example 256 for 16 by 16. Unlike the plain kit style, the list
        // style also paints under the mouse.
        EXPECT_EQ(CountPainted(img), deco.width() * deco.height());
    }
}

TEST_F(CPelmorStyleTest, StyledPanelFramesAreNotDrawn)
{
    QFrame frame;
    frame.setStyle(&style);
    frame.resize(40, 40);
    // Together with the next attribute this keeps the widget from filling its background, so
    // painted pixels can come only from the frame.
    frame.setAutoFillBackground(false);
    frame.setAttribute(Qt::WA_NoSystemBackground);
    auto painted = [&frame]() {
        QImage img = Blank(40, 40);
        // Passing DrawChildren alone leaves out the window background that render draws by
        // default.
        frame.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return CountPainted(img);
    };
    frame.setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    EXPECT_EQ(painted(), 0);
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(1);
    // A one pixel outline of a 40 by 40 box has 4 * 39 = 156 pixels, so 100 is a safe lower limit.
    // It shows that the missing panel above is no fault of the rendering.
    EXPECT_GT(painted(), 100);
}

TEST_F(CPelmorStyleTest, SliderDrawsGrooveHandleAndNoTickAtTheStart)
{
    QStyleOptionSlider opt;
    opt.rect = QRect(0, 0, 200, 30);
    opt.orientation = Qt::Horizontal;
    opt.minimum = 0;
    opt.maximum = 10;
    opt.sliderPosition = 5;
    opt.sliderValue = 5;
    opt.tickInterval = 5;
    opt.tickPosition = QSlider::TicksBelow;
    // Tick marks are left out here and drawn alone further down, so the red search cannot meet
    // groove or handle pixels.
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    opt.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    // Tick marks are recognised by this colour.
    opt.palette.setColor(QPalette::WindowText, Qt::red);

    QImage img = Blank(200, 30);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&img);
        style.drawComplexControl(QStyle::CC_Slider, &opt, &p);
    }
    const QRect groove = style.subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove);
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle);
    const int y = groove.center().y();
    // Left of the handle the groove is filled blue; to the right it is painted but not blue.
    EXPECT_TRUE(IsBlue(img.pixel(groove.x() + 6, y)));
    EXPECT_FALSE(IsBlue(img.pixel(handle.right() + 20, y)));
    EXPECT_NE(qAlpha(img.pixel(handle.right() + 20, y)), 0);
    EXPECT_NE(qAlpha(img.pixel(handle.center())), 0);

    // Tick marks: none at the start of the track, one per interval after it.
    opt.subControls = QStyle::SC_SliderTickmarks;
    QImage ticks = Blank(200, 30);
    {
        QPainter p(&ticks);
        style.drawComplexControl(QStyle::CC_Slider, &opt, &p);
    }
    // Collects the columns that hold at least one pure red pixel; the break lists a column once
    // however tall the tick is.
    auto redColumns = [&ticks]() {
        QList<int> xs;
        for (int x = 0; x < ticks.width(); ++x)
            for (int yy = 0; yy < ticks.height(); ++yy)
                if (QColor(ticks.pixel(x, yy)) == QColor(Qt::red)) {
                    xs.append(x);
                    break;
                }
        return xs;
    };
    const QList<int> xs = redColumns();
    // An interval of 5 over 0 to 10 gives the positions 0, 5 and 10. The first is left out, so two
    // one pixel wide ticks remain.
    EXPECT_EQ(xs.size(), 2);
    // A tick at the start would stand under the middle of the handle at its leftmost position, 13
    // / 2 = 6.
    EXPECT_FALSE(xs.contains(style.pixelMetric(QStyle::PM_SliderLength) / 2));
}

TEST(CListWidgetTest, IgnoresKeysAndNonLeftReleasesAndReportsLeaving)
{
    CListWidget list;
    for (const char* text : {"one", "two", "three"})
        list.addItem(text);
    list.resize(160, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The test sets no style, so the list must have installed its own.
    EXPECT_NE(dynamic_cast<CListWidgetStyle*>(list.style()), nullptr);

    list.setCurrentRow(0);
    // In an ordinary list Down would select row 1 and End row 2; here row 0 stays current.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.currentRow(), 0);

    QSignalSpy clicked(&list, &QListWidget::itemClicked);
    // visualItemRect uses viewport coordinates, so the clicks go to the viewport and not to the
    // list.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::RightButton, Qt::NoModifier, second);
    QTest::mouseClick(list.viewport(), Qt::MiddleButton, Qt::NoModifier, second);
    EXPECT_EQ(clicked.count(), 0);
    // Also proves that the point hits an item, without which the zero count above would mean
    // little.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(clicked.count(), 1);

    QSignalSpy left(&list, &CListWidget::LeaveWidget);
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once and does not take ownership, so one event on the stack can be
    // sent twice. Both deliveries must be reported.
    QApplication::sendEvent(list.viewport(), &leave);
    QApplication::sendEvent(list.viewport(), &leave);
    EXPECT_EQ(left.count(), 2);
}

}  // namespace
