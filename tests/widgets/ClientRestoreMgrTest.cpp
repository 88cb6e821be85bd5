// Window-layout store: saving and restoring frames and their views through
// the "Korvane" XML file on a desktop of several screens.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QXmlStreamReader>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CScreenProvider.h"
#include "widgets/ClientReaderProperty.h"
#include "widgets/ClientRestoreMgr.h"
#include "widgets/ClientWriterProperty.h"

namespace {

// Checks a layout manager by writing and reading real XML files in a temporary directory, against
// made-up screens so results do not depend on the machine. Saving turns a frame's desktop position
// into a screen number plus an offset on that screen; loading turns it back, and the tests compare
// both the file and the restored readers. Screen geometry is static state in CScreenProvider, so
// it must be set before a manager uses it and is reset after every test. Frames and actions belong
// to the fixture's widgets and outlive the managers, which are locals of the test bodies.
class ClientRestoreMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetScreens({1920, 1920});
    }
    // The reset runs even when a test fails, so made-up screens do not leak into later tests in
    // the same process.
    void TearDown() override { CScreenProvider::ResetScreens(); }

    // Screens side by side, 1080 high.
    static void SetScreens(const QList<int>& widths)
    {
        QList<CScreenProvider::Screen> screens;
        int x = 0;
        for (int w : widths) {
            const QRect rc(x, 0, w, 1080);
            // Two rectangles per screen: the full one, 1080 high, and one 40 shorter at the
            // bottom, 1040 high. With widths 1920 and 1920 the screens begin at x 0 and 1920.
            screens.append({rc, rc.adjusted(0, 0, 0, -40)});
            x += w;
        }
        CScreenProvider::SetScreens(screens);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Returns the full path so the call can sit inside Load(). The local QFile is closed and
    // flushed on return, before the caller opens the file. EXPECT is used because ASSERT needs a
    // function returning void.
    QString Write(const QString& name, const QByteArray& content) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return Path(name);
    }
    // The action's data carries the view id, by which the manager finds and saves it. Ownership
    // stays with owner, so tests never delete it.
    QAction* View(int id)
    {
        auto* act = new QAction(&owner);
        act->setData(id);
        return act;
    }
    QWidget* Frame(const QRect& geometry)
    {
        // Qt::Window keeps the child a top-level window, so its geometry is in desktop
        // coordinates; a plain child would be placed relative to owner.
        auto* w = new QWidget(&owner, Qt::Window);
        w->setGeometry(geometry);
        return w;
    }

    QTemporaryDir dir;
    QWidget owner;
    QWidget parent;
};

// One Views element as it stands in the file. Names are kept in a separate list because QMap sorts
// its keys and would lose the written attribute order.
struct ViewsElement {
    QStringList attributeNames;
    QMap<QString, int> attributes;
    QList<int> views;
};

// Reads the file independently of the manager's own loader, so an error shared by Save and Load
// cannot hide. Returns the root's name, or a null string if the file cannot be opened, and appends
// to out without clearing it.
QString ReadLayout(const QString& path, QList<ViewsElement>& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QXmlStreamReader xml(&file);
    QString root;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (root.isEmpty()) {
            root = xml.name().toString();
        } else if (xml.name() == QLatin1String("Views")) {
            ViewsElement e;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                e.attributeNames.append(a.name().toString());
                e.attributes[a.name().toString()] = a.value().toInt();
            }
            out.append(e);
        } else if (xml.name() == QLatin1String("View")) {
            // Relies on a Views element having come before: last() on an empty list is not
            // allowed. readElementText() also consumes the closing tag.
            out.last().views.append(xml.readElementText().toInt());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return root;
}

// X is relative to the named screen: the second frame's 80 on screen 1 becomes 1920 + 80 = 2000
// once loaded.
const QByteArray kTwoFrames =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Korvane>\n"
    "  <Views Screen=\"0\" ViewType=\"1\" WindowFullScreen=\"0\" X=\"10\" Y=\"20\" Width=\"800\" Height=\"600\">\n"
    "    <View>1</View>\n"
    "    <View>2</View>\n"
    "  </Views>\n"
    "  <Views Screen=\"1\" ViewType=\"2\" WindowFullScreen=\"1\" X=\"80\" Y=\"30\" Width=\"640\" Height=\"480\">\n"
    "    <View>3</View>\n"
    "  </Views>\n"
    "</Korvane>\n";

TEST_F(ClientRestoreMgrTest, SavingNothingWritesAnEmptyRoot)
{
    ClientRestoreMgr mgr;
    ASSERT_TRUE(mgr.Save(Path("empty.xml")));
    QFile file(Path("empty.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Checked on the raw bytes, since ReadLayout steps over the XML declaration without reporting
    // it.
    EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << content.constData();
    QList<ViewsElement> views;
    EXPECT_EQ(ReadLayout(Path("empty.xml"), views), QString("Korvane"));
    EXPECT_TRUE(views.isEmpty());
}

TEST_F(ClientRestoreMgrTest, SaveAndRestoreAcrossTwoScreens)
{
    ClientRestoreMgr mgr;
    QWidget* left = Frame(QRect(100, 50, 800, 600));
    // Desktop x 2000 lies on screen 1, which starts at 1920, so the file should hold Screen 1 and
    // X 80. Y stays 100 because both screens start at the top.
    QWidget* right = Frame(QRect(2000, 100, 640, 480));
    // 7 and 9 are view types: they are the key for MoveViewAction and come back as the ViewType
    // attribute.
    ASSERT_TRUE(mgr.AddWriter(7, left, &parent));
    ASSERT_TRUE(mgr.AddWriter(9, right, &parent));
    mgr.MoveViewAction(7, 0, View(11));
    mgr.MoveViewAction(9, 0, View(5));
    mgr.MoveViewAction(9, 1, View(6));
    ASSERT_TRUE(mgr.Save(Path("layout.xml")));

    QList<ViewsElement> views;
    ASSERT_EQ(ReadLayout(Path("layout.xml"), views), QString("Korvane"));
    ASSERT_EQ(views.size(), 2);
    const QStringList order{"Screen", "ViewType", "WindowFullScreen", "X", "Y", "Width", "Height"};
    EXPECT_EQ(views[0].attributeNames, order);
    EXPECT_EQ(views[1].attributeNames, order);
    EXPECT_EQ(views[0].attributes["Screen"], 0);
    EXPECT_EQ(views[0].attributes["X"], 100);
    EXPECT_EQ(views[1].attributes["Screen"], 1);
    EXPECT_EQ(views[1].attributes["ViewType"], 9);
    EXPECT_EQ(views[1].attributes["WindowFullScreen"], 0);
    EXPECT_EQ(views[1].attributes["X"], 80);
    EXPECT_EQ(views[1].attributes["Y"], 100);
    EXPECT_EQ(views[1].attributes["Width"], 640);
    EXPECT_EQ(views[1].attributes["Height"], 480);
    EXPECT_EQ(views[0].views, QList<int>{11});
    EXPECT_EQ(views[1].views, (QList<int>{5, 6}));

    ClientRestoreMgr restored;
    ASSERT_TRUE(restored.Load(Path("layout.xml")));
    ASSERT_EQ(restored.GetReaderCount(), 2);
    const ClientReaderProperty* r = restored.GetReaderOnScreen(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_iScreen, 1);
    EXPECT_EQ(r->m_iX, 2000);
    EXPECT_EQ(r->m_iY, 100);
    EXPECT_EQ(r->m_iWidth, 640);
    EXPECT_EQ(r->m_iHeight, 480);
    EXPECT_EQ(r->m_iViewType, 9);
    EXPECT_FALSE(r->m_bFullScreen);
    EXPECT_EQ(r->m_listViewIds, (QList<int>{5, 6}));
    EXPECT_TRUE(restored.HasReadView(11));
    EXPECT_FALSE(restored.HasReadView(12));
}

TEST_F(ClientRestoreMgrTest, ScreensOfDifferentWidths)
{
    SetScreens({1280, 1920});
    ClientRestoreMgr mgr;
    // Unequal widths show that offsets come from the real widths of the screens to the left: 2780
    // - 1280 = 1500, whereas assuming 1920 for each would give 860.
    ASSERT_TRUE(mgr.AddWriter(1, Frame(QRect(1280 + 1500, 40, 300, 200)), &parent));
    ASSERT_TRUE(mgr.Save(Path("wide.xml")));
    QList<ViewsElement> views;
    ReadLayout(Path("wide.xml"), views);
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0].attributes["X"], 1500);

    ClientRestoreMgr restored;
    ASSERT_TRUE(restored.Load(Path("wide.xml")));
    EXPECT_EQ(restored.GetReader(0)->m_iX, 1280 + 1500);
}

TEST_F(ClientRestoreMgrTest, AnyRootLoadsTheSame)
{
    QByteArray other = kTwoFrames;
    // Replaces the opening and the closing tag alike, so the document stays well formed.
    // kTwoFrames itself is untouched, as other is a separate copy.
    other.replace("Korvane", "Layouts");
    ClientRestoreMgr a, b;
    ASSERT_TRUE(a.Load(Write("a.xml", kTwoFrames)));
    ASSERT_TRUE(b.Load(Write("b.xml", other)));
    ASSERT_EQ(a.GetReaderCount(), 2);
    ASSERT_EQ(b.GetReaderCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a.GetReader(i)->m_iX, b.GetReader(i)->m_iX);
        EXPECT_EQ(a.GetReader(i)->m_listViewIds, b.GetReader(i)->m_listViewIds);
    }
    EXPECT_TRUE(a.GetReader(1)->m_bFullScreen);
    EXPECT_EQ(a.GetReader(1)->m_iX, 2000);
    EXPECT_EQ(a.GetReader(0)->m_iX, 10);
}

TEST_F(ClientRestoreMgrTest, DuplicateViewIdIsRefused)
{
    ClientRestoreMgr mgr;
    ASSERT_TRUE(mgr.Load(Write("good.xml", kTwoFrames)));
    // The same views again are already held.
    EXPECT_FALSE(mgr.Load(Path("good.xml")));
    EXPECT_EQ(mgr.GetReaderCount(), 2);

    ClientRestoreMgr fresh;
    // View 4 appears again in the second element, after the first has been read. The count of 0
    // below shows that a refused load keeps nothing, not even the elements before the clash.
    const QByteArray twice =
        "<Korvane><Views Screen=\"0\" ViewType=\"1\"><View>4</View></Views>"
        "<Views Screen=\"0\" ViewType=\"2\"><View>5</View><View>4</View></Views></Korvane>";
    EXPECT_FALSE(fresh.Load(Write("twice.xml", twice)));
    EXPECT_EQ(fresh.GetReaderCount(), 0);

    const QByteArray inOne = "<Korvane><Views Screen=\"0\"><View>8</View><View>8</View></Views></Korvane>";
    EXPECT_FALSE(fresh.Load(Write("inone.xml", inOne)));
    EXPECT_EQ(fresh.GetReaderCount(), 0);

    // Clearing also forgets the held view ids, so the same file is accepted again.
    mgr.Clear();
    EXPECT_TRUE(mgr.Load(Path("good.xml")));
}

TEST_F(ClientRestoreMgrTest, MalformedFilesChangeNothing)
{
    // Some cases break late, after complete Views elements: the cut before view 3 and the extra
    // element behind the root. They catch a loader that stores readers while still parsing. Others
    // are a repeated attribute, an element inside View, and crossed closing tags.
    const QList<QByteArray> bad = {
        "",
        "not xml at all",
        kTwoFrames.left(kTwoFrames.indexOf("<View>3")),
        kTwoFrames.left(kTwoFrames.size() / 2),
        "<Korvane><Views Screen=\"0\"><View>9</View>",
        "<Korvane><Views Screen=\"0\" Screen=\"1\"><View>9</View></Views></Korvane>",
        "<Korvane><Views><View><b>9</b></View></Views></Korvane>",
        "<Korvane><Views><View>9</View></Views></Korvane><extra/>",
        "<Korvane><Views><View>9</Views></View></Korvane>",
    };
    ClientRestoreMgr mgr;
    ASSERT_TRUE(mgr.Load(Write("good.xml", kTwoFrames)));
    for (int i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(mgr.Load(Write(QString("bad%1.xml").arg(i), bad[i]))) << "case " << i;
        ASSERT_EQ(mgr.GetReaderCount(), 2) << "case " << i;
        EXPECT_EQ(mgr.GetReader(0)->m_listViewIds, (QList<int>{1, 2}));
        // Id 9 occurs in several bad files but not in the good one, so finding it would mean that
        // part of a refused file was kept.
        EXPECT_FALSE(mgr.HasReadView(9)) << "case " << i;
    }
    EXPECT_FALSE(mgr.Load(Path("missing.xml")));
    EXPECT_EQ(mgr.GetReaderCount(), 2);
}

TEST_F(ClientRestoreMgrTest, OddValuesReadSafely)
{
    // Numbers that cannot be parsed read as 0, positions off the screen fall back to its edge, and
    // widths or heights that are not positive become -1. None of this makes Load fail.
    const QByteArray odd =
        "<Korvane>"
        "<Views Screen=\"x\" ViewType=\"abc\" X=\"5000\" Y=\"2000\" Width=\"0\" Height=\"-3\"><View>zz</View></Views>"
        "<Views Screen=\"-4\" X=\"2147483647\" Y=\"-2147483648\" Width=\"99999999999\"><View>2</View></Views>"
        "<Views Screen=\"99\" X=\"80\" Y=\"5\"><View>3</View></Views>"
        "</Korvane>";
    ClientRestoreMgr mgr;
    ASSERT_TRUE(mgr.Load(Write("odd.xml", odd)));
    ASSERT_EQ(mgr.GetReaderCount(), 3);
    const ClientReaderProperty* r0 = mgr.GetReader(0);
    EXPECT_EQ(r0->m_iScreen, 0);
    EXPECT_EQ(r0->m_iViewType, 0);
    EXPECT_EQ(r0->m_iX, 0);  // beyond its screen
    EXPECT_EQ(r0->m_iY, 0);
    EXPECT_EQ(r0->m_iWidth, -1);
    EXPECT_EQ(r0->m_iHeight, -1);
    EXPECT_EQ(r0->m_listViewIds, QList<int>{0});

    const ClientReaderProperty* r1 = mgr.GetReader(1);
    EXPECT_EQ(r1->m_iX, 0);
    // A negative Y passes through unchanged, even the smallest int. It is written as a subtraction
    // because 2147483648 does not fit an int literal.
    EXPECT_EQ(r1->m_iY, -2147483647 - 1);
    // 99999999999 overflows an int and so ends as -1, like a width of 0.
    EXPECT_EQ(r1->m_iWidth, -1);

    // A screen that is gone: moved onto the last one.
    ClientReaderProperty* r2 = mgr.GetReaderOnScreen(2);
    EXPECT_EQ(r2->m_iScreen, 1);
    EXPECT_EQ(r2->m_iX, 1920 + 80);
    EXPECT_EQ(r2->m_iY, 5);
    // Asking again must give the same X; the screen's offset may not be added a second time.
    EXPECT_EQ(mgr.GetReaderOnScreen(2)->m_iX, 1920 + 80);

    EXPECT_EQ(mgr.GetReader(-1), nullptr);
    EXPECT_EQ(mgr.GetReader(3), nullptr);
    EXPECT_EQ(mgr.GetReaderOnScreen(-1), nullptr);
}

TEST_F(ClientRestoreMgrTest, ScreenCoordinateHelpers)
{
    EXPECT_EQ(ClientRestoreMgr::ToDesktopX(0, 100), 100);
    EXPECT_EQ(ClientRestoreMgr::ToDesktopX(1, 100), 2020);
    // Valid offsets on a 1920 wide screen run from 0 to 1919, so 1920 is the first one outside.
    EXPECT_EQ(ClientRestoreMgr::ToDesktopX(1, 1920), 1920);  // off its screen: to its left edge
    // An unknown screen number counts all widths: 1920 + 1920 + 100 = 3940.
    EXPECT_EQ(ClientRestoreMgr::ToDesktopX(5, 100), 3940);   // right of the last screen
    EXPECT_EQ(ClientRestoreMgr::ClampToScreenY(1, 500), 500);
    EXPECT_EQ(ClientRestoreMgr::ClampToScreenY(1, 1080), 0);
    EXPECT_EQ(ClientRestoreMgr::ToDesktopPos(1, QPoint(10, 20)), QPoint(1930, 20));
    // One coordinate out of range resets both: the valid x of 10 is dropped too, leaving the
    // screen's top-left corner.
    EXPECT_EQ(ClientRestoreMgr::ToDesktopPos(1, QPoint(10, 2000)), QPoint(1920, 0));
    EXPECT_EQ(ClientRestoreMgr::ToDesktopPos(0, QPoint(-5, 20)), QPoint(0, 0));

    QWidget* frame = Frame(QRect(1920 + 300, 70, 200, 100));
    EXPECT_EQ(ClientRestoreMgr::ToScreenPos(frame), QPoint(300, 70));
}

TEST_F(ClientRestoreMgrTest, WriterRegistry)
{
    ClientRestoreMgr mgr;
    QWidget* first = Frame(QRect(0, 0, 100, 100));
    QWidget* second = Frame(QRect(0, 0, 100, 100));
    EXPECT_FALSE(mgr.AddWriter(1, nullptr, &parent));
    EXPECT_FALSE(mgr.AddWriter(1, first, nullptr));
    EXPECT_EQ(mgr.GetWriterCount(), 0);

    ASSERT_TRUE(mgr.AddWriter(1, first, &parent));
    // A view type may be registered twice; lookups by type answer with the earlier writer.
    ASSERT_TRUE(mgr.AddWriter(1, second, &owner));
    ASSERT_TRUE(mgr.AddWriter(2, second, &owner));
    EXPECT_EQ(mgr.GetWriterFrame(1), first);
    EXPECT_EQ(mgr.GetWriterParent(1), &parent);
    EXPECT_EQ(mgr.GetWriterFrame(3), nullptr);

    QAction* a = View(10);
    QAction* b = View(20);
    QAction* c = View(30);
    mgr.MoveViewAction(2, 0, a);
    mgr.MoveViewAction(2, 99, b);  // past the end: appended
    mgr.MoveViewAction(2, 0, c);
    EXPECT_EQ(mgr.GetWriterActions(2), (QList<QAction*>{c, a, b}));
    // The position counts after the action is taken out: c, a, b loses c, and inserting at 2 gives
    // a, b, c. Inserting before removing would end as a, c, b.
    mgr.MoveViewAction(2, 2, c);  // moving keeps one entry per view
    EXPECT_EQ(mgr.GetWriterActions(2), (QList<QAction*>{a, b, c}));
    mgr.MoveViewAction(2, 0, nullptr);
    mgr.MoveViewAction(5, 0, View(40));  // no such view type
    EXPECT_EQ(mgr.GetWriterActions(2).size(), 3);
    EXPECT_TRUE(mgr.GetWriterActions(5).isEmpty());

    // Lookups by view id search the writers' actions; an unknown id gives a null pointer, or -1
    // for the type.
    EXPECT_EQ(mgr.GetFrameOfView(20), second);
    EXPECT_EQ(mgr.GetParentOfView(20), &owner);
    EXPECT_EQ(mgr.GetViewType(30), 2);
    EXPECT_EQ(mgr.GetViewType(99), -1);
    EXPECT_EQ(mgr.GetFrameOfView(99), nullptr);

    // The second argument is a view id, not a position in the list.
    mgr.RemoveViewAction(2, 20);
    EXPECT_EQ(mgr.GetWriterActions(2), (QList<QAction*>{a, c}));

    EXPECT_EQ(mgr.GetWriterTag(1), -1);
    mgr.SetWriterTag(1, 4);
    EXPECT_EQ(mgr.GetWriterTag(1), 4);
    EXPECT_EQ(mgr.GetWriterTag(2), -1);

    mgr.RemoveWriter(1);  // the first of that type only
    EXPECT_EQ(mgr.GetWriterFrame(1), second);
    // The tag was set while two writers of type 1 existed, and the remaining one still reports 4,
    // so setting it must cover the whole type. An unset tag reads as -1.
    EXPECT_EQ(mgr.GetWriterTag(1), 4);
    mgr.Clear();
    EXPECT_EQ(mgr.GetWriterCount(), 0);
    EXPECT_EQ(mgr.GetWriterFrame(2), nullptr);
}

TEST_F(ClientRestoreMgrTest, UnwritablePathFails)
{
    ClientRestoreMgr mgr;
    ASSERT_TRUE(mgr.AddWriter(1, Frame(QRect(0, 0, 10, 10)), &parent));
    // Save does not create missing directories; it reports failure and leaves no file.
    EXPECT_FALSE(mgr.Save(Path("no/such/dir/layout.xml")));
    EXPECT_FALSE(QFile::exists(Path("no/such/dir/layout.xml")));
}

}  // namespace
