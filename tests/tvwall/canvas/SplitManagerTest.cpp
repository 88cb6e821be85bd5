// The split-layout template, its document functions and the split managers that place frames by it.
#include "tvwall/canvas/CInterfaceSplitManager.h"
#include "tvwall/canvas/CMainMonitorSplitManger.h"
#include "tvwall/canvas/ElementConfig.h"
#include "tvwall/canvas/SplitXmlDoc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <string>
#include <vector>

namespace {

// The ":/" prefix makes this a Qt resource path, so the template must be built into the test
// program's resources.
const char* const kTemplate = ":/template/Default.xml";
// Side of a grid cell in pixels. Expected rectangles are cell positions times this, so column 2
// starts at x = 120.
const int kCell = 60;

// A zero-based top-left cell and a size, both counted in cells.
struct Span {
    int row, column, rows, columns;
};

// One expected layout. The number after the dash in the name is the window count, grid is the
// cells per side, and type is -1 where the loaded layout reports no type.
struct LayoutCase {
    const char* name;
    int type;
    int grid;
    std::vector<Span> larger;  // the items larger than one cell
};

// The template's layouts: items row-major by their top-left cell, every other item one cell.
const std::vector<LayoutCase>& Layouts()
{
    // Built once and handed out by reference. The 17 rows match the layout count the first test
    // expects, so a layout added to the template needs a row here and a new count there.
    static const std::vector<LayoutCase> layouts = {
        {"1x1-1", 1, 1, {}},
        {"2x2-4", 2, 2, {}},
        {"3x3-6", 3, 3, {{0, 0, 2, 2}}},
        {"3x3-9", -1, 3, {}},
        {"4x4-8", 4, 4, {{0, 0, 3, 3}}},
        {"4x4-16", 4, 4, {}},
        {"4x4-10", 4, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}}},
        {"4x4-13", 4, 4, {{1, 1, 2, 2}}},
        {"5x5-10", 5, 5, {{0, 0, 4, 4}}},
        {"5x5-13", 5, 5, {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 2, 2}}},
        {"5x5-14", 5, 5, {{0, 0, 3, 3}, {0, 3, 2, 2}}},
        {"5x5-17", 5, 5, {{0, 0, 3, 3}}},
        {"5x5-19", 5, 5, {{0, 0, 2, 2}, {0, 2, 2, 2}}},
        {"5x5-22", 5, 5, {{0, 0, 2, 2}}},
        {"5x5-25", 5, 5, {}},
        {"7x7-32", 7, 7, {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 3, 3}}},
        {"8x8-64", 8, 8, {}},
    };
    return layouts;
}

// Expands the short table form into the full item list, in the order in which frames are assigned.
// For "3x3-6" the 2x2 item at 0, 0 comes first, then the single cells (0,2), (1,2), (2,0), (2,1)
// and (2,2), six in all.
std::vector<Span> ItemsOf(const LayoutCase& layout)
{
    // Maps each cell to the index of the larger item covering it; -1 marks a cell that is an item
    // of its own.
    std::vector<std::vector<int>> owner(layout.grid, std::vector<int>(layout.grid, -1));
    for (size_t i = 0; i < layout.larger.size(); ++i) {
        const Span& s = layout.larger[i];
        for (int r = s.row; r < s.row + s.rows; ++r)
            for (int c = s.column; c < s.column + s.columns; ++c)
                owner[r][c] = static_cast<int>(i);
    }
    std::vector<Span> items;
    for (int r = 0; r < layout.grid; ++r) {
        for (int c = 0; c < layout.grid; ++c) {
            if (owner[r][c] < 0) {
                items.push_back({r, c, 1, 1});
            } else {
                const Span& s = layout.larger[owner[r][c]];
                // A larger item is added only at its top-left cell. Without this check a 2x2 item
                // would be listed four times.
                if (s.row == r && s.column == c) items.push_back(s);
            }
        }
    }
    return items;
}

// A parent of grid x 60 pixels square with that many frames.
struct Frames {
    // The frames are children of parent, which deletes them when it is destroyed; the vector holds
    // plain pointers and frees nothing.
    explicit Frames(int count, int grid)
    {
        parent.resize(grid * kCell, grid * kCell);
        for (int i = 0; i < count; ++i)
            frames.push_back(new QFrame(&parent));
    }
    // Init takes a list of QWidget pointers, and a container of QFrame pointers does not convert
    // to one by itself.
    QList<QWidget*> List() const
    {
        QList<QWidget*> list;
        for (QFrame* f : frames)
            list.append(f);
        return list;
    }
    // Call this before checking geometry or isVisible. A child is not visible while its parent is
    // hidden, and activate() applies a pending layout at once instead of waiting for the event
    // loop.
    void Lay()
    {
        parent.show();
        if (parent.layout()) parent.layout()->activate();
    }

    QWidget parent;
    std::vector<QFrame*> frames;
};

// Replaces the whole content of the file, which is closed when the function returns, so a load
// right after sees the text. A failed assertion leaves only this function; the calling test
// carries on with the failure recorded.
void WriteFile(const QString& path, const char* text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(text);
}

}  // namespace

// Applies each layout by name and compares the geometry of its frames with the list computed by
// ItemsOf.
TEST(SplitTemplateTest, EveryLayoutTilesItsGridAsItsNameSays)
{
    for (const LayoutCase& layout : Layouts()) {
        SCOPED_TRACE(layout.name);
        const std::vector<Span> items = ItemsOf(layout);
        // Takes the text after the dash, so "7x7-32" gives 32. Checking it against the item count
        // first catches a mistake in the table above before the template is blamed.
        const int windows = QString(layout.name).section('-', 1).toInt();
        ASSERT_EQ(static_cast<int>(items.size()), windows);

        // 64 frames are enough for the largest layout, "8x8-64". Smaller layouts leave a surplus
        // that has to be hidden.
        Frames f(64, layout.grid);
        CInterfaceSplitManager manager;
        // Mode 0 has no name, so the layout under test comes from ApplySplitConfig alone.
        manager.Init(kTemplate, &f.parent, f.List(), 0);
        ASSERT_EQ(manager.GetLayoutCount(), 17);
        const ElementConfig* config = manager.FindLayout(layout.name);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->Type, layout.type);
        // Without row stretch the rows can share the height equally, which the expected rectangles
        // rely on.
        EXPECT_TRUE(config->RowStretch.isEmpty());
        ASSERT_TRUE(manager.ApplySplitConfig(layout.name));
        f.Lay();
        for (int i = 0; i < 64; ++i) {
            if (i < windows) {
                // Frame i belongs to item i in row-major order. In "4x4-10", item 1 is the span
                // {0, 2, 2, 2}, so frame 1 is expected at x = 120, y = 0 with a size of 120 by
                // 120.
                const Span& s = items[static_cast<size_t>(i)];
                EXPECT_TRUE(f.frames[static_cast<size_t>(i)]->isVisible()) << "frame " << i;
                EXPECT_EQ(f.frames[static_cast<size_t>(i)]->geometry(),
                          QRect(s.column * kCell, s.row * kCell, s.columns * kCell, s.rows * kCell))
                    << "frame " << i;
            } else {
                EXPECT_FALSE(f.frames[static_cast<size_t>(i)]->isVisible()) << "frame " << i;
            }
        }
    }
}

TEST(SplitTemplateTest, FourByFourTenPutsTwoLargeFramesOnTop)
{
    Frames f(16, 4);
    CInterfaceSplitManager manager;
    manager.Init(kTemplate, &f.parent, f.List(), 1);
    ASSERT_TRUE(manager.SetSplitMode(8));
    EXPECT_EQ(CInterfaceSplitManager::GetSplitModeName(8), "4x4-10");
    f.Lay();
    EXPECT_EQ(f.frames[0]->geometry(), QRect(0, 0, 120, 120));
    EXPECT_EQ(f.frames[1]->geometry(), QRect(120, 0, 120, 120));
    // The eight single cells fill the two lower rows, so none starts above y = 120, where the two
    // large frames end.
    for (int i = 2; i < 10; ++i) {
        const QRect g = f.frames[static_cast<size_t>(i)]->geometry();
        EXPECT_GE(g.top(), 120) << i;
        EXPECT_EQ(g.size(), QSize(60, 60)) << i;
    }
    for (int i = 10; i < 16; ++i)
        EXPECT_FALSE(f.frames[static_cast<size_t>(i)]->isVisible()) << i;
}

// The layout has 25 items but there are only 16 frames. The call still succeeds and places the
// frames it has.
TEST(SplitTemplateTest, LayoutWithMoreItemsThanFramesStopsAtTheFirstMissingOne)
{
    Frames f(16, 5);
    CInterfaceSplitManager manager;
    manager.Init(kTemplate, &f.parent, f.List(), 1);
    ASSERT_TRUE(manager.SetSplitMode(17));  // "5x5-25"
    f.Lay();
    EXPECT_EQ(manager.GetFrameCount(), 16);
    auto* grid = qobject_cast<QGridLayout*>(f.parent.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count(), 16);
    for (QFrame* frame : f.frames)
        EXPECT_TRUE(frame->isVisible());
    int row = -1, column = -1, rows = 0, columns = 0;
    // Frame 15 is the last one placed. In a grid five wide it falls in row 15 / 5 = 3 and column
    // 15 % 5 = 0. The QRect only bundles the four numbers for one comparison, with the column as
    // x.
    grid->getItemPosition(grid->indexOf(f.frames[15]), &row, &column, &rows, &columns);
    EXPECT_EQ(QRect(column, row, columns, rows), QRect(0, 3, 1, 1));
}

// Checks the static lookups, which need no template. Mode 2 therefore has a name and sizes here
// although the default template holds no "2x2-2" layout; modes 0 and 20 lie outside the table and
// give an empty name and zeros.
TEST(SplitTemplateTest, ModesAreNamedByTheTable)
{
    struct Case {
        int mode;
        const char* name;
        int windows;
        int grid;
    };
    for (const Case& c :
         {Case{1, "1x1-1", 1, 1}, Case{2, "2x2-2", 2, 2}, Case{5, "3x3-6", 6, 3}, Case{6, "3x3-9", 9, 3},
          Case{10, "4x4-16", 16, 4}, Case{19, "8x8-64", 64, 8}, Case{0, "", 0, 0}, Case{20, "", 0, 0}}) {
        EXPECT_EQ(CInterfaceSplitManager::GetSplitModeName(c.mode), QString(c.name)) << c.mode;
        EXPECT_EQ(CInterfaceSplitManager::GetWindowCount(c.mode), c.windows) << c.mode;
        EXPECT_EQ(CInterfaceSplitManager::GetGridSize(c.mode), c.grid) << c.mode;
        // The reverse lookup is left out for modes 0 and 20, whose shared empty name could not
        // lead back to both.
        if (c.mode >= 1 && c.mode <= 19) {
            EXPECT_EQ(CInterfaceSplitManager::GetSplitModeByName(c.name), c.mode);
        }
    }
    // An unknown name yields mode 1, so a caller cannot tell it from "1x1-1" by the result.
    EXPECT_EQ(CInterfaceSplitManager::GetSplitModeByName("6x6-36"), 1);

    struct Range {
        int min, max, mode;
    };
    // Both bounds are inclusive. The template has two layouts of ten windows, and the answer is 8,
    // which is "4x4-10". A range beyond 64 windows or with its bounds reversed gives 0.
    for (const Range& r : {Range{5, 9, 5}, Range{10, 10, 8}, Range{7, 8, 7}, Range{65, 70, 0}, Range{9, 5, 0}})
        EXPECT_EQ(CInterfaceSplitManager::FindSplitModeByWindowRange(r.min, r.max), r.mode) << r.min << ".." << r.max;
}

TEST(SplitTemplateTest, ModeByRowsAndColumns)
{
    struct Case {
        int rows, columns, mode;
    };
    // Two by three has no mode here: the call still returns true and the manager ends in mode 1.
    // CMainMonitorSplitManger, tested further down, does lay out such a size.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 4}, Case{3, 3, 6}, Case{4, 4, 10}, Case{2, 3, 1}}) {
        Frames f(16, 4);
        CInterfaceSplitManager manager;
        manager.Init(kTemplate, &f.parent, f.List(), 1);
        EXPECT_TRUE(manager.SetSplitModeByRowCol(c.rows, c.columns));
        EXPECT_EQ(manager.GetCurrentMode(), c.mode) << c.rows << "x" << c.columns;
    }
}

TEST(SplitTemplateTest, ModeWithoutALayoutFailsNowAndLater)
{
    Frames f(16, 4);
    CInterfaceSplitManager manager;
    manager.Init(kTemplate, &f.parent, f.List(), 4);
    QLayout* before = f.parent.layout();
    ASSERT_NE(before, nullptr);
    // Mode 2 is tried twice on purpose. Asking for the current mode succeeds without any work, so
    // a failed mode that had been recorded as current would pass on the second try.
    for (int mode : {2, 2, 3, 0, 20}) {
        EXPECT_FALSE(manager.SetSplitMode(mode)) << mode;
        EXPECT_EQ(manager.GetCurrentMode(), 4);
        EXPECT_EQ(f.parent.layout(), before);
    }
    // The current mode again lays nothing out.
    EXPECT_TRUE(manager.SetSplitMode(4));
    EXPECT_EQ(f.parent.layout(), before);
    EXPECT_EQ(f.parent.layout()->count(), 4);
    EXPECT_TRUE(manager.SetSplitMode(10));
    EXPECT_EQ(f.parent.layout()->count(), 16);
}

TEST(SplitTemplateTest, TemplateFileIsReadByTagAndAttribute)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Layouts.xml");
    // Three ElementConfig blocks carry only two different names, so two layouts are expected. The
    // Name inside Other does not count as a layout.
    WriteFile(
        path,
        "<Root>\n"
        "  <Other><Name>ignored</Name></Other>\n"
        "  <ElementConfig>\n"
        "    <Name>2x2-3</Name>\n"
        "    <rowstretch>1,,3</rowstretch>\n"
        "    <columnstretch>2,x</columnstretch>\n"
        "    <ElementItems>\n"
        "      <element name=\"\" id=\"0.9\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"2\"/>\n"
        "      <Item id=\"1\" row=\"1\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>\n"
        "      <Element name=\"QSpacerItem\" id=\"\" row=\"1\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>\n"
        "      <Element id=\"2\" row=\"\" rowSpan=\"1\" columnSpan=\"1\"/>\n"
        "    </ElementItems>\n"
        "  </ElementConfig>\n"
        "  <ElementConfig><Name>2x2-3</Name><Type>9</Type><ElementItems/></ElementConfig>\n"
        "  <ElementConfig><Name>2x2-2</Name><ElementItems>"
        "<Element id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/></ElementItems></ElementConfig>\n"
        "</Root>\n");
    Frames f(4, 2);
    CInterfaceSplitManager manager;
    manager.Init(path, &f.parent, f.List(), 2);
    EXPECT_EQ(manager.GetLayoutCount(), 2);
    // The later layout of a name replaces the earlier one.
    const ElementConfig* replaced = manager.FindLayout("2x2-3");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->Type, 9);
    EXPECT_EQ(replaced->GetItemCount(), 0);
    const ElementConfig* two = manager.FindLayout("2x2-2");
    ASSERT_NE(two, nullptr);
    // This layout has no Type element, which reads as -1.
    EXPECT_EQ(two->Type, -1);
    EXPECT_EQ(manager.GetCurrentMode(), 2);

    // Read again without the duplicate: every item tag counts, the id is truncated.
    WriteFile(path,
              "<Config><ElementConfig><Name>2x2-3</Name><rowstretch>1,,3</rowstretch>"
              "<columnstretch>2,x</columnstretch><ElementItems>"
              "<element name=\"\" id=\"0.9\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"2\"/>"
              "<Item id=\"1\" row=\"1\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
              "<Element name=\"QSpacerItem\" id=\"\" row=\"1\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
              "</ElementItems></ElementConfig></Config>");
    // Loading replaces the table instead of adding to it: the count goes from two to one, and
    // "2x2-2" is gone.
    ASSERT_TRUE(manager.LoadSplitConfig(path));
    EXPECT_EQ(manager.GetLayoutCount(), 1);
    const ElementConfig* config = manager.FindLayout("2x2-3");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->GetItemCount(), 3);
    EXPECT_EQ(config->GetItem(0)->id, 0);
    EXPECT_EQ(config->GetItem(0)->columnSpan, 2);
    EXPECT_EQ(config->GetItem(1)->id, 1);
    EXPECT_EQ(config->GetItem(2)->name, "QSpacerItem");
    // An index past the end or below zero gives a null pointer, so callers can test the result
    // instead of the range.
    EXPECT_EQ(config->GetItem(3), nullptr);
    EXPECT_EQ(config->GetItem(-1), nullptr);
    EXPECT_EQ(config->RowStretch, "1,,3");
    // Mode 3 works here because this file defines "2x2-3"; with the default template the same mode
    // is refused.
    ASSERT_TRUE(manager.SetSplitMode(3));
    auto* grid = qobject_cast<QGridLayout*>(f.parent.layout());
    ASSERT_NE(grid, nullptr);
    // An empty entry counts as 0 but keeps its place, so "1,,3" becomes 1, 0, 3 and the last value
    // lands on row 2. The "x" in the column list also becomes 0.
    EXPECT_EQ(grid->rowStretch(0), 1);
    EXPECT_EQ(grid->rowStretch(1), 0);
    EXPECT_EQ(grid->rowStretch(2), 3);
    EXPECT_EQ(grid->columnStretch(0), 2);
    EXPECT_EQ(grid->columnStretch(1), 0);
    EXPECT_EQ(grid->count(), 3);  // two frames and the spacer
    // Shown as one of the layout's three windows, though no item places it.
    EXPECT_TRUE(f.frames[2]->isVisibleTo(&f.parent));
    // The third item is the spacer, so no item puts frame 2 into the grid.
    EXPECT_EQ(grid->indexOf(f.frames[2]), -1);
    // The parent is never shown in this test, so isVisible() would be false for every frame.
    // isVisibleTo asks whether the frame would appear along with its parent.
    EXPECT_FALSE(f.frames[3]->isVisibleTo(&f.parent));

    // A file that cannot be read or parsed leaves the table as it was.
    WriteFile(path, "<Config><ElementConfig>");
    EXPECT_FALSE(manager.LoadSplitConfig(path));
    EXPECT_FALSE(manager.LoadSplitConfig(dir.filePath("missing.xml")));
    EXPECT_EQ(manager.GetLayoutCount(), 1);
}

TEST(SplitTemplateTest, OneFrameAloneAndBack)
{
    Frames f(4, 2);
    CInterfaceSplitManager manager;
    manager.Init(kTemplate, &f.parent, f.List(), 4);
    manager.ShowFrameAlone(2);
    f.Lay();
    EXPECT_TRUE(manager.IsSingleFrame());
    EXPECT_TRUE(f.frames[2]->isVisible());
    EXPECT_FALSE(f.frames[0]->isVisible());
    // The single frame takes the whole parent, two cells of 60 pixels each way.
    EXPECT_EQ(f.frames[2]->geometry(), QRect(0, 0, 120, 120));
    manager.RestoreSplit();
    f.Lay();
    EXPECT_FALSE(manager.IsSingleFrame());
    // Back in "2x2-4", index 2 is the first cell of the second row, hence x = 0 and y = 60.
    EXPECT_EQ(f.frames[2]->geometry(), QRect(0, 60, 60, 60));
    EXPECT_TRUE(f.frames[0]->isVisible());
    // In mode 1 there is nothing to show alone.
    manager.SetSplitMode(1);
    manager.ShowFrameAlone(0);
    EXPECT_FALSE(manager.IsSingleFrame());
}

TEST(SplitTemplateTest, BigScreenManagerLaysRowsAndColumnsOut)
{
    Frames f(8, 3);
    // Frames makes a square of 180 by 180. Two rows of three cells need a height of only 120 to
    // keep each cell at 60 by 60.
    f.parent.resize(180, 120);
    CMainMonitorSplitManger manager;
    manager.Init(kTemplate, &f.parent, f.List(), 1);
    ASSERT_TRUE(manager.SetSplitModeByRowCol(2, 3));
    f.Lay();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(f.frames[static_cast<size_t>(i)]->isVisible()) << i;
        // Row-major order again: frame 4 is in column 4 % 3 = 1 and row 4 / 3 = 1, so it sits at
        // 60, 60.
        EXPECT_EQ(f.frames[static_cast<size_t>(i)]->geometry(), QRect(i % 3 * 60, i / 3 * 60, 60, 60)) << i;
    }
    EXPECT_FALSE(f.frames[6]->isVisible());
    EXPECT_FALSE(f.frames[7]->isVisible());
    QLayout* laid = f.parent.layout();
    // Repeating the current size succeeds and keeps the same layout object.
    EXPECT_TRUE(manager.SetSplitModeByRowCol(2, 3));
    EXPECT_EQ(f.parent.layout(), laid);
    // A zero or negative size is refused before the present layout is touched.
    EXPECT_FALSE(manager.SetSplitModeByRowCol(0, 3));
    EXPECT_FALSE(manager.SetSplitModeByRowCol(2, -1));
    EXPECT_EQ(f.parent.layout(), laid);
    // More cells than frames: refused, and the size is not recorded.
    EXPECT_FALSE(manager.SetSplitModeByRowCol(3, 3));
    // Nine cells exceed the eight frames. The second call matters because a recorded size would
    // return true when repeated, as two by three did above.
    EXPECT_FALSE(manager.SetSplitModeByRowCol(3, 3));
}

// The functions are static and SaveFile takes only a path, so CreateDocument has to run first and
// the elements must be added to the root it fills in.
TEST(SplitXmlDocTest, WrittenDocumentReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDomElement root;
    SplitXmlDoc::CreateDocument("Config", root);
    QDomElement layout = SplitXmlDoc::AppendChildElement(root, "ElementConfig");
    QDomElement name = SplitXmlDoc::AppendChildElement(layout, "Name");
    ASSERT_TRUE(SplitXmlDoc::SetText(name, "1x1-1"));
    // A second SetText replaces the first text instead of adding to it; the name reads back as
    // "2x2-4" below.
    ASSERT_TRUE(SplitXmlDoc::SetText(name, "2x2-4"));
    QDomElement type = SplitXmlDoc::AppendChildElement(layout, "Type");
    SplitXmlDoc::SetText(type, "2");
    QDomElement flag = SplitXmlDoc::AppendChildElement(layout, "Flag");
    // 3 rather than 1, to show that GetTextBool does not insist on 1 for true.
    SplitXmlDoc::SetText(flag, "3");
    QDomElement item = SplitXmlDoc::AppendChildElement(layout, "Element");
    ASSERT_TRUE(SplitXmlDoc::SetAttribute(item, "id", "4"));
    SplitXmlDoc::SetAttribute(item, "scale", "1.5");
    // A default QDomElement is null. Appending to it gives another null element and setting an
    // attribute on it returns false.
    QDomElement none;
    EXPECT_TRUE(SplitXmlDoc::AppendChildElement(none, "x").isNull());
    EXPECT_FALSE(SplitXmlDoc::SetAttribute(none, "id", "1"));
    const QString path = dir.filePath("written.xml");
    ASSERT_TRUE(SplitXmlDoc::SaveFile(path));
    // The folder does not exist, and saving reports failure.
    EXPECT_FALSE(SplitXmlDoc::SaveFile(dir.filePath("no/such/dir.xml")));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read as raw bytes, because the declaration with its encoding has to be the very start of the
    // file.
    EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));

    QDomElement read;
    ASSERT_TRUE(SplitXmlDoc::LoadDocument(path, read));
    EXPECT_EQ(SplitXmlDoc::NodeName(read), "Config");
    EXPECT_EQ(SplitXmlDoc::ChildElementCount(read), 1);
    const QDomElement readLayout = SplitXmlDoc::ChildElementAt(read, 0);
    EXPECT_TRUE(SplitXmlDoc::ChildElementAt(read, 1).isNull());
    QString text;
    ASSERT_TRUE(SplitXmlDoc::GetText(SplitXmlDoc::FirstElementByTag(readLayout, "Name"), text));
    EXPECT_EQ(text, "2x2-4");
    int number = 0;
    ASSERT_TRUE(SplitXmlDoc::GetTextInt(SplitXmlDoc::FirstElementByTag(readLayout, "Type"), number));
    EXPECT_EQ(number, 2);
    bool on = false;
    ASSERT_TRUE(SplitXmlDoc::GetTextBool(SplitXmlDoc::FirstElementByTag(readLayout, "Flag"), on));
    EXPECT_TRUE(on);
    // The search starts at the root yet finds an element nested in ElementConfig, so it goes below
    // direct children. It also compares whole tags, or ElementConfig itself would match first.
    const QDomElement readItem = SplitXmlDoc::FirstElementByTag(read, "Element");
    ASSERT_TRUE(SplitXmlDoc::GetAttributeInt(readItem, "id", number));
    EXPECT_EQ(number, 4);
    double scale = 0;
    ASSERT_TRUE(SplitXmlDoc::GetAttributeDouble(readItem, "scale", scale));
    EXPECT_DOUBLE_EQ(scale, 1.5);
    EXPECT_FALSE(SplitXmlDoc::GetAttribute(readItem, "missing", text));
    // text still held "2x2-4" from the name; the failed read empties it rather than leaving the
    // old value.
    EXPECT_TRUE(text.isEmpty());

    // Missing elements and texts.
    EXPECT_FALSE(SplitXmlDoc::GetTextInt(SplitXmlDoc::FirstElementByTag(read, "Absent"), number));
    // A failed read overwrites the output with -1, here replacing the 4 read before. Callers that
    // want to keep a default must check the return value.
    EXPECT_EQ(number, -1);
    // This element has attributes but no text, which counts as a failure and not as an empty
    // string.
    EXPECT_FALSE(SplitXmlDoc::GetText(readItem, text));
    double value = 0;
    EXPECT_FALSE(SplitXmlDoc::GetTextDouble(readItem, value));
    EXPECT_DOUBLE_EQ(value, -1.0);
    EXPECT_EQ(SplitXmlDoc::NodeName(QDomNode()), "");
}
