// Keyword search over a tree: the first match while typing (depth first, any case, every
// keyword), the search button stepping on with wrap, rows of kinds 2 to 4 never chosen,
// and a second view taking over from the first.
#include "KitTestSupport.h"

#include "widgets/CFilterLineEdit.h"
#include "widgets/CLocationViewWidget.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

class LocationViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Entrance (kind 1)
        //   Gate East    Gate West (kind 3)   Hall
        // Parking
        //   East Level   Roof gate
        // Store Gate (kind 2)
        QStandardItem* entrance = Add(nullptr, QStringLiteral("Entrance"), 1);
        Add(entrance, QStringLiteral("Gate East"));
        Add(entrance, QStringLiteral("Gate West"), 3);
        Add(entrance, QStringLiteral("Hall"));
        QStandardItem* parking = Add(nullptr, QStringLiteral("Parking"));
        Add(parking, QStringLiteral("East Level"));
        Add(parking, QStringLiteral("Roof gate"));
        Add(nullptr, QStringLiteral("Store Gate"), 2);
        m_view.setModel(&m_model);
        m_search.SetView(&m_view);
    }

    QStandardItem* Add(QStandardItem* parent, const QString& text, int kind = 0)
    {
        auto* item = new QStandardItem(text);
        if (kind) item->setData(kind, CLocationViewWidget::KindRole);
        (parent ? parent : m_model.invisibleRootItem())->appendRow(item);
        return item;
    }

    QString Current() const { return m_view.currentIndex().data().toString(); }
    void Type(const QString& text) { m_search.GetFilterLineEdit()->setText(text); }
    void Next() { m_search.GetSearchButton()->click(); }

    QStandardItemModel m_model;
    QTreeView m_view;
    CLocationViewWidget m_search;
};

TEST_F(LocationViewTest, TypingSelectsTheFirstMatchDepthFirst)
{
    EXPECT_EQ(m_search.toolTip(), QStringLiteral("Use space to separate the keywords."));
    struct Case {
        const char* typed;
        const char* current;
    };
    const std::vector<Case> cases = {
        {"gate", "Gate East"},
        {"  LEVEL ", "East Level"},
        {"hAl", "Hall"},
        // Every keyword, without case, also the second while typing.
        {"gate WEST", ""},
        {"GATE east", "Gate East"},
        {"east level", "East Level"},
        {"roof GATE", "Roof gate"},
        // Only rows of an excluded kind match.
        {"store", ""},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Current(), QString::fromLatin1(c.current)) << c.typed;
    }
    // The emptied box selects the first row.
    Type(QString());
    EXPECT_EQ(Current(), QStringLiteral("Entrance"));
}

TEST_F(LocationViewTest, SearchButtonStepsOnAndWraps)
{
    // "gate" matches Gate East and Roof gate (Gate West and Store Gate are of excluded kinds).
    Type(QStringLiteral("gate"));
    ASSERT_EQ(Current(), QStringLiteral("Gate East"));
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Roof gate"));
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Gate East"));

    Type(QStringLiteral("e"));
    ASSERT_EQ(Current(), QStringLiteral("Entrance"));
    const char* order[] = {"Gate East", "East Level", "Roof gate", "Entrance", "Gate East"};
    for (const char* expected : order) {
        Next();
        EXPECT_EQ(Current(), QString::fromLatin1(expected));
    }

    // Without a current row the search starts at the first match.
    m_view.setCurrentIndex(QModelIndex());
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Entrance"));
}

TEST_F(LocationViewTest, LoneOrExcludedCurrentRowStaysWhereItIs)
{
    Type(QStringLiteral("hall"));
    ASSERT_EQ(Current(), QStringLiteral("Hall"));
    QSignalSpy finished(&m_search, &CLocationViewWidget::SignalSearchFinished);
    Next();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(Current(), QStringLiteral("Hall"));

    m_view.setCurrentIndex(m_model.index(1, 0, m_model.index(0, 0)));
    ASSERT_EQ(Current(), QStringLiteral("Gate West"));
    m_search.GetFilterLineEdit()->blockSignals(true);
    m_search.GetFilterLineEdit()->setText(QStringLiteral("gate"));
    m_search.GetFilterLineEdit()->blockSignals(false);
    Next();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(Current(), QStringLiteral("Gate West"));
}

TEST_F(LocationViewTest, ASecondViewTakesOverAndNoModelMeansNoSearch)
{
    QTreeView other;
    other.setModel(&m_model);
    m_search.SetView(&other);
    EXPECT_EQ(m_search.GetView(), &other);
    m_view.setCurrentIndex(QModelIndex());
    Type(QStringLiteral("hall"));
    EXPECT_EQ(other.currentIndex().data().toString(), QStringLiteral("Hall"));
    EXPECT_FALSE(m_view.currentIndex().isValid());

    QTreeView empty;
    CLocationViewWidget lonely;
    QSignalSpy finished(&lonely, &CLocationViewWidget::SignalSearchFinished);
    lonely.GetFilterLineEdit()->setText(QStringLiteral("x"));
    lonely.GetSearchButton()->click();
    lonely.SetView(&empty);
    lonely.GetFilterLineEdit()->setText(QStringLiteral("y"));
    lonely.GetSearchButton()->click();
    EXPECT_EQ(finished.count(), 0);

    // An empty model clears the current row.
    QStandardItemModel none;
    empty.setModel(&none);
    lonely.GetFilterLineEdit()->setText(QStringLiteral("z"));
    EXPECT_EQ(finished.count(), 1);
}

}  // namespace
