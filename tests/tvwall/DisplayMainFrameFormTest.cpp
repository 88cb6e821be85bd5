// The TV-wall frame's form: the widget tree it builds on the frame at 1078 x 804 with every
// object name, class, size, text and icon of its controls, a preset frame name kept, the
// Chinese texts, and a screenshot of the frame with its group and stream tree filled.
#include "TreeModelTestSupport.h"

#include "tvwall/DisplayMainFrame.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "widgets/CLocationViewWidget.h"
#include "widgets/TreeView.h"

#include "ui_DisplayMainFrame.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace treetest;

namespace {

// A bare frame on which setupUi can be called directly. DisplayMainFrame has its form by the time
// its constructor returns, so a name set before the form is built can only be tested on a frame of
// this kind.
class FormFrame : public CBaseFrame {
public:
    int GetFrameType() override { return 6; }
};

QStringList Items(const QComboBox* box)
{
    // A null box gives an empty list, because the loop condition tests the pointer before count().
    // A combo that Child could not find therefore shows up as failed expectations instead of a
    // crash.
    QStringList items;
    for (int i = 0; box && i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// The frame is a member, so it is built before SetUp runs and destroyed after TearDown. The base
// fixture's databases are constructed before it and outlive it.
class DisplayMainFrameFormTest : public TreeModelFixture {
protected:
    template <typename T>
    T* Child(const char* name)
    {
        // The search is recursive and also accepts subclasses of T. Since the method returns a
        // value, gtest's ASSERT macros cannot be used here: a missing widget records a failure and
        // returns null. In the first test the table loop has already stopped the test for a
        // missing name before the later calls dereference the result.
        T* widget = m_frame.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    DisplayMainFrame m_frame{nullptr};
};

TEST_F(DisplayMainFrameFormTest, FrameGetsEveryControlOfTheForm)
{
    EXPECT_EQ(m_frame.objectName(), QStringLiteral("DisplayMainFrame"));
    EXPECT_EQ(m_frame.size(), QSize(1078, 804));
    EXPECT_EQ(m_frame.windowTitle(), QStringLiteral("VistrelMainFrame"));
    EXPECT_EQ(m_frame.frameShape(), QFrame::NoFrame);
    // Fatal, because the form is dereferenced further down to compare its tree member.
    ASSERT_NE(m_frame.GetForm(), nullptr);

    struct Named {
        const char* name;
        const char* className;
    };
    // One row for each named widget, with the exact class expected. A control that is renamed, or
    // replaced by a subclass, needs its row changed here.
    const Named widgets[] = {
        {"m_pFrameGroup", "QFrame"},
        {"m_pLocationViewWidget", "CLocationViewWidget"},
        {"m_pGroupTree", "TreeView"},
        {"m_pFrameTop", "QFrame"},
        {"label", "QLabel"},
        {"comboBox", "QComboBox"},
        {"label_3", "QLabel"},
        {"comboBox_3", "QComboBox"},
        {"pushButton", "QPushButton"},
        {"pushButton_2", "QPushButton"},
        {"label_2", "QLabel"},
        {"comboBox_2", "QComboBox"},
        {"m_pFrameBackGround", "QFrame"},
        {"m_pframeMid", "QFrame"},
        {"m_pFrameBottom", "QFrame"},
        {"widget_2", "QWidget"},
        {"m_pWgtEdit", "QWidget"},
        {"frame_2", "QFrame"},
        {"m_plabel_GetBigScreenInfo", "QLabel"},
        {"m_pprogressBar_BigScreen", "QProgressBar"},
        {"m_pBtnSplit1", "QToolButton"},
        {"m_pBtnSplit4", "QToolButton"},
        {"m_pBtnSplit9", "QToolButton"},
        {"m_pBtnSplit16", "QToolButton"},
        {"frame_3", "QFrame"},
        {"m_pWgtOper", "QWidget"},
        {"frame_5", "QFrame"},
        {"m_pBtnPreview", "QToolButton"},
        {"m_pBtnAlarm", "QToolButton"},
        {"frame_7", "QFrame"},
        {"m_pBtnReset", "QToolButton"},
        {"m_pBtnPtz", "QToolButton"},
        {"m_pBtnStart", "QToolButton"},
        {"m_pBtnStop", "QToolButton"},
        {"m_pBtnCycle", "QToolButton"},
        {"m_pBtnPauseCycle", "QToolButton"},
        {"frame_6", "QFrame"},
        {"m_phorizontalSliderLarge", "QSlider"},
    };
    for (const Named& n : widgets) {
        QWidget* widget = m_frame.findChild<QWidget*>(QString::fromLatin1(n.name));
        ASSERT_NE(widget, nullptr) << n.name;
        // The lookup as QWidget accepts every widget class, so the class is compared by its
        // meta-object name. This is stricter than a cast: a subclass of QFrame in the place of a
        // plain QFrame would pass the cast but fails here.
        EXPECT_STREQ(widget->metaObject()->className(), n.className) << n.name;
    }
    // Layouts are QObjects but not widgets, so the table above cannot cover them. They are found
    // by name as QLayout, whether they belong to the frame or to one of its inner widgets.
    for (const char* layout : {"gridLayout_3", "gridLayout", "gridLayout_2", "horizontalLayout_3", "horizontalLayout_4",
                               "horizontalLayout_5"})
        EXPECT_NE(m_frame.findChild<QLayout*>(QString::fromLatin1(layout)), nullptr) << layout;
    EXPECT_EQ(m_frame.layout()->objectName(), QStringLiteral("gridLayout_3"));
    // Compares pointers: the form's member and the widget found by name must be one and the same
    // object, not just two trees of equal class.
    EXPECT_EQ(m_frame.GetForm()->m_pGroupTree, Child<TreeView>("m_pGroupTree"));

    // The column of the trees, and the grid cells of the frames.
    auto* grid = qobject_cast<QGridLayout*>(m_frame.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 0);
    // The group frame starts at row 0, column 0 and spans four rows, so it stands beside the four
    // frames stacked in column 1 at rows 0 to 3.
    const struct {
        const char* name;
        int row, column, rowSpan, columnSpan;
    } cells[] = {{"m_pFrameGroup", 0, 0, 4, 1},
                 {"m_pFrameTop", 0, 1, 1, 1},
                 {"m_pFrameBackGround", 1, 1, 1, 1},
                 {"m_pframeMid", 2, 1, 1, 1},
                 {"m_pFrameBottom", 3, 1, 1, 1}};
    for (const auto& cell : cells) {
        // indexOf answers -1 for a widget that is not directly in this grid, for example one moved
        // into an inner layout. The check must come before getItemPosition, which would leave the
        // four integers unset for such an index.
        const int at = grid->indexOf(Child<QWidget>(cell.name));
        ASSERT_GE(at, 0) << cell.name;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, cell.row) << cell.name;
        EXPECT_EQ(column, cell.column) << cell.name;
        EXPECT_EQ(rowSpan, cell.rowSpan) << cell.name;
        EXPECT_EQ(columnSpan, cell.columnSpan) << cell.name;
    }
    // A minimum and a maximum width of 210 fix the column's width, while its height may grow from
    // 210 upwards. Of the frame's 1078 pixels this leaves at most 868 for column 1.
    EXPECT_EQ(Child<QFrame>("m_pFrameGroup")->minimumSize(), QSize(210, 210));
    EXPECT_EQ(Child<QFrame>("m_pFrameGroup")->maximumWidth(), 210);
    EXPECT_EQ(Child<QWidget>("m_pLocationViewWidget")->minimumSize(), QSize(208, 23));
    EXPECT_EQ(Child<QFrame>("m_pFrameTop")->maximumSize(), QSize(900, 23));
    EXPECT_EQ(Child<QFrame>("m_pframeMid")->maximumHeight(), 4);
    // Equal minimum and maximum heights fix the tool bar at 55 pixels, so extra height of the
    // frame has to go to other rows.
    EXPECT_EQ(Child<QFrame>("m_pFrameBottom")->minimumHeight(), 55);
    EXPECT_EQ(Child<QFrame>("m_pFrameBottom")->maximumHeight(), 55);

    // The top bar: fixed places and its texts.
    EXPECT_EQ(Child<QLabel>("label")->geometry(), QRect(10, 0, 110, 20));
    // The English source texts are expected because this test installs no translator.
    EXPECT_EQ(Child<QLabel>("label")->text(), QStringLiteral("Screen:"));
    // The label starts at 10 and is 110 wide, so the combo at x = 120 begins exactly where it
    // ends. A wider label would run under the combo, since these places are fixed and no layout
    // moves them.
    EXPECT_EQ(Child<QComboBox>("comboBox")->geometry(), QRect(120, 1, 160, 20));
    // The frame fills the screen combo from the stored screens: none here.
    EXPECT_TRUE(Items(Child<QComboBox>("comboBox")).isEmpty());
    EXPECT_EQ(Child<QLabel>("label_3")->text(), QStringLiteral("Layout"));
    EXPECT_EQ(Items(Child<QComboBox>("comboBox_3")), (QStringList{"default layout"}));
    EXPECT_EQ(Child<QPushButton>("pushButton")->geometry(), QRect(446, 0, 75, 23));
    EXPECT_EQ(Child<QPushButton>("pushButton")->text(), QStringLiteral("Save"));
    EXPECT_EQ(Child<QPushButton>("pushButton")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Child<QPushButton>("pushButton_2")->text(), QStringLiteral("Save As..."));
    EXPECT_EQ(Child<QLabel>("label_2")->text(), QStringLiteral("Display"));
    EXPECT_EQ(Child<QComboBox>("comboBox_2")->geometry(), QRect(668, 1, 100, 20));
    EXPECT_EQ(Items(Child<QComboBox>("comboBox_2")), (QStringList{"Normal", "Middle", "Large"}));

    // The tool bar.
    EXPECT_EQ(Child<QLabel>("m_plabel_GetBigScreenInfo")->text(), QStringLiteral("Get DecoderInfo"));
    EXPECT_EQ(Child<QLabel>("m_plabel_GetBigScreenInfo")->maximumWidth(), 100);
    EXPECT_EQ(Child<QProgressBar>("m_pprogressBar_BigScreen")->value(), 24);
    EXPECT_EQ(Child<QProgressBar>("m_pprogressBar_BigScreen")->minimumWidth(), 200);
    EXPECT_EQ(Child<QSlider>("m_phorizontalSliderLarge")->orientation(), Qt::Horizontal);
    for (const char* sep : {"frame_2", "frame_3", "frame_5", "frame_6", "frame_7"}) {
        EXPECT_EQ(Child<QFrame>(sep)->maximumSize(), QSize(5, 50)) << sep;
        EXPECT_TRUE(Child<QFrame>(sep)->styleSheet().contains(QStringLiteral("ToolSep.png"))) << sep;
    }
    const struct {
        const char* name;
        // True where the maximum size must be 35 x 35. The four split buttons carry no such limit.
        bool limited;
    } buttons[] = {{"m_pBtnSplit1", false},  {"m_pBtnSplit4", false}, {"m_pBtnSplit9", false},
                   {"m_pBtnSplit16", false}, {"m_pBtnPreview", true}, {"m_pBtnAlarm", true},
                   {"m_pBtnReset", true},    {"m_pBtnPtz", true},     {"m_pBtnStart", true},
                   {"m_pBtnStop", true},     {"m_pBtnCycle", true},   {"m_pBtnPauseCycle", true}};
    for (const auto& b : buttons) {
        auto* button = Child<QToolButton>(b.name);
        // Ends the whole test at the first missing button, since the lines below dereference the
        // pointer.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("...")) << b.name;
        EXPECT_EQ(button->iconSize(), QSize(32, 32)) << b.name;
        // An icon made from a missing picture file need not be null itself, but it yields a null
        // pixmap. Asking for the pixmap proves that the picture could be loaded.
        EXPECT_FALSE(button->icon().pixmap(32).isNull()) << b.name;
        // Compares two booleans, so it works both ways: a limited button that lost its 35 x 35
        // maximum fails, and so does a split button that gained it.
        EXPECT_EQ(button->maximumSize() == QSize(35, 35), b.limited) << b.name;
    }
    EXPECT_EQ(Child<QToolButton>("m_pBtnReset")->toolTip(), QStringLiteral("Reset Screen Controller"));
    // The split buttons sit in the edit group, the operation buttons in their own, in order.
    auto* operations = qobject_cast<QHBoxLayout*>(Child<QWidget>("m_pWgtOper")->layout());
    ASSERT_NE(operations, nullptr);
    EXPECT_EQ(operations->spacing(), 6);
    // Layout indexes count separators as well as buttons. Preview at 1 and pause at 9 leave seven
    // places between them, as many as the names the widget table lists between these two.
    EXPECT_EQ(operations->indexOf(Child<QWidget>("m_pBtnPreview")), 1);
    EXPECT_EQ(operations->indexOf(Child<QWidget>("m_pBtnPauseCycle")), 9);
    EXPECT_EQ(operations->indexOf(Child<QWidget>("m_phorizontalSliderLarge")), 12);
}

TEST_F(DisplayMainFrameFormTest, FormKeepsAPresetNameAndTranslatesItsTexts)
{
    FormFrame frame;
    // The name has to be set before setupUi runs, because the test is about the form leaving a
    // name alone that is already there.
    frame.setObjectName(QStringLiteral("Preset"));
    Ui::DisplayMainFrame form;
    form.setupUi(&frame);
    EXPECT_EQ(frame.objectName(), QStringLiteral("Preset"));
    // The untranslated entries are checked first, so that the Chinese ones found later can only
    // come from the second pass over the texts.
    EXPECT_EQ(Items(form.comboBox_2), (QStringList{"Normal", "Middle", "Large"}));

    QTranslator chinese;
    // Reads the compiled translation from the build directory, so the translations must have been
    // built before this test runs. Without the file the test stops here.
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    // Texts are looked up at the moment retranslateUi asks for them, so the translator must be
    // installed before that call.
    QCoreApplication::installTranslator(&chinese);
    form.retranslateUi(&frame);
    // The widgets keep the strings they were given, so their texts stay Chinese after the removal,
    // while tests that run later in this process get the English texts again.
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(form.label->text(), QString::fromUtf8("屏幕："));
    // Still three entries: retranslating replaces the texts of the existing items and adds none.
    EXPECT_EQ(Items(form.comboBox_2),
              (QStringList{QString::fromUtf8("普通"), QString::fromUtf8("中"), QString::fromUtf8("大")}));
    EXPECT_EQ(form.m_plabel_GetBigScreenInfo->text(), QString::fromUtf8("获取解码器信息"));
}

TEST_F(DisplayMainFrameFormTest, ScreenshotOfTheFrameWithItsStreamTree)
{
    SampleCatalogue::Fill(3, 4);
    // Declared before the model, so it is destroyed after it: the catalogue stays installed for
    // the model's whole life.
    CSampleCatalogueAdapter catalogue;
    CTvwallStreamModelEx streams(nullptr);
    for (int id : {101, 102, 104, 106, 109})
        SampleCatalogue::SetStreamOnline(id, true);
    streams.SetStreamPlaying({1}, {1});
    TreeView* tree = m_frame.GetForm()->m_pGroupTree;
    tree->setModel(&streams);
    // Has to follow setModel, because a tree view forgets its expanded items when it gets another
    // model.
    tree->expandAll();
    m_frame.GetForm()->m_pLocationViewWidget->SetView(tree);
    m_frame.GetForm()->m_pLocationViewWidget->SetPlaceholderText(QStringLiteral("camera 2"));

    m_frame.show();
    // Lets the pending layout and paint events run, so that the picture and the geometries read
    // below are those of the shown frame.
    QCoreApplication::processEvents();
    const QImage image = m_frame.grab().toImage();
    // Also makes sure that one widget pixel is one image pixel. On a scaled display the image
    // would be larger, and the positions sampled below would miss their targets.
    ASSERT_EQ(image.size(), QSize(1078, 804));
    const QString dir = QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    // Saving an image does not create directories. mkpath also succeeds when the directory is
    // already there from an earlier run.
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/DisplayMainFrameForm.png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    std::printf("screenshot %s\n", qPrintable(path));

    // The tool bar's dark band below the wall, the grey top bar right of its controls.
    const QRect bottom = Child<QWidget>("m_pFrameBottom")->geometry();
    // Both frames lie directly in the main frame's grid, so their geometry can be used as image
    // coordinates. The grey value runs from 0 to 255, and a limit of 90 accepts a shaded band
    // without tying the test to one colour.
    EXPECT_LT(qGray(image.pixel(bottom.center().x(), bottom.bottom() - 2)), 90);
    const QRect top = Child<QWidget>("m_pFrameTop")->geometry();
    // Five pixels in from the right edge is clear of the controls: comboBox_2 starts at 668 and is
    // 100 wide, so it ends at 768 inside the bar.
    EXPECT_EQ(QColor(image.pixel(top.right() - 5, top.center().y())), QColor(204, 204, 204));
    // The model is a local and dies before the fixture's frame, so the tree has to let go of it
    // first.
    tree->setModel(nullptr);
}

}  // namespace
