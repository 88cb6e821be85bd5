// Icon-button line edit, filter box and search box: the clear button with the text, the
// filter signal only on real changes, menus instead of clicks, margins and button places
// in both layout directions, and the search box's form.
#include "KitTestSupport.h"

#include "widgets/CFancyLineEdit.h"
#include "widgets/CFilterLineEdit.h"
#include "widgets/CIconButton.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CSearchLineEdit.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A filled square; its side is what the expected margins and button widths are worked out from.
QPixmap Pixmap(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::blue);
    return pixmap;
}

// The button counts as visible throughout, even for an empty box; opacity and tool tip alone tell
// whether there is something to clear. They change when the text goes from empty to filled or
// back, while the filter signal follows every change of the text.
TEST(FilterLineEditTest, ClearButtonFollowsTheTextAndEmptiesTheBox)
{
    CFilterLineEdit edit;
    edit.resize(200, 24);
    edit.show();
    CIconButton* clear = edit.GetButton(CFancyLineEdit::Right);
    EXPECT_EQ(edit.placeholderText(), QStringLiteral("Filter"));
    EXPECT_TRUE(edit.IsButtonVisible(CFancyLineEdit::Right));
    EXPECT_TRUE(edit.HasAutoHideButton(CFancyLineEdit::Right));
    EXPECT_FALSE(clear->GetPixmap().isNull());
    // Empty: painted fully transparent, no tip.
    EXPECT_EQ(clear->GetIconOpacity(), 0.0f);
    EXPECT_TRUE(clear->toolTip().isEmpty());

    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);
    QTest::keyClicks(&edit, QStringLiteral("c"));
    EXPECT_EQ(clear->toolTip(), QStringLiteral("Clear Text"));
    // A second character filters again but leaves the button alone.
    clear->setToolTip(QStringLiteral("untouched"));
    QTest::keyClicks(&edit, QStringLiteral("a"));
    EXPECT_EQ(clear->toolTip(), QStringLiteral("untouched"));
    // One signal per typed letter, each carrying the whole text so far and not just the new
    // letter.
    ASSERT_EQ(filter.count(), 2);
    EXPECT_EQ(filter.at(1).at(0).toString(), QStringLiteral("ca"));

    // The same text again says nothing.
    edit.setText(QStringLiteral("ca"));
    EXPECT_EQ(filter.count(), 2);

    QSignalSpy right(&edit, &CFancyLineEdit::SignalRightButtonClicked);
    // A single click does three things before it returns: it reports the right button, empties the
    // text, and through that sends one more filter signal with an empty string.
    clear->click();
    EXPECT_EQ(right.count(), 1);
    EXPECT_TRUE(edit.text().isEmpty());
    ASSERT_EQ(filter.count(), 3);
    EXPECT_TRUE(filter.at(2).at(0).toString().isEmpty());
    EXPECT_TRUE(clear->toolTip().isEmpty());
}

// The margin is the pixmap's width plus 8, and the button is 4 wider than that: a side of 16 gives
// 24 and 28, a side of 10 gives 18 and 22. A pixmap alone reserves no room; the margin appears
// with SetButtonVisible(true) and returns to 0 when the button is hidden.
TEST(FancyLineEditTest, MarginsAndButtonPlacesInBothDirections)
{
    CFancyLineEdit edit;
    edit.resize(200, 24);
    edit.SetButtonPixmap(CFancyLineEdit::Right, Pixmap(16));
    EXPECT_EQ(edit.textMargins(), QMargins(0, 0, 0, 0));
    edit.SetButtonVisible(CFancyLineEdit::Right, true);
    EXPECT_EQ(edit.textMargins().right(), 24);
    EXPECT_EQ(edit.textMargins().left(), 0);
    EXPECT_EQ(edit.GetButton(CFancyLineEdit::Right)->geometry(), QRect(200 - 28, 0, 28, 24));

    edit.SetButtonPixmap(CFancyLineEdit::Left, Pixmap(10));
    edit.SetButtonVisible(CFancyLineEdit::Left, true);
    EXPECT_EQ(edit.textMargins(), QMargins(18, 0, 24, 0));
    EXPECT_EQ(edit.GetButton(CFancyLineEdit::Left)->geometry(), QRect(0, 0, 22, 24));

    edit.SetButtonVisible(CFancyLineEdit::Right, false);
    EXPECT_EQ(edit.textMargins().right(), 0);
    EXPECT_FALSE(edit.IsButtonVisible(CFancyLineEdit::Right));

    // Right to left: the right-hand button lives at the left end.
    CFilterLineEdit rtl;
    rtl.setLayoutDirection(Qt::RightToLeft);
    rtl.SetButtonVisible(CFancyLineEdit::Right, true);
    rtl.resize(200, 24);
    // Width and margin are the same 28 and 24 as from left to right; only the end of the box is
    // mirrored. Right is therefore the button's role, not its place on the screen.
    EXPECT_EQ(rtl.textMargins().left(), 24);
    EXPECT_EQ(rtl.textMargins().right(), 0);
    EXPECT_EQ(rtl.GetButton(CFancyLineEdit::Right)->geometry().left(), 0);
    EXPECT_EQ(rtl.GetButton(CFancyLineEdit::Right)->geometry().width(), 28);
}

TEST(FancyLineEditTest, AButtonWithAMenuOpensItInsteadOfReportingAClick)
{
    CFancyLineEdit edit;
    edit.SetButtonPixmap(CFancyLineEdit::Left, Pixmap(16));
    edit.SetButtonVisible(CFancyLineEdit::Left, true);
    QSignalSpy side(&edit, &CFancyLineEdit::SignalButtonClicked);
    QSignalSpy left(&edit, &CFancyLineEdit::SignalLeftButtonClicked);
    edit.GetButton(CFancyLineEdit::Left)->click();
    // A click is reported twice, once by the general signal with the side as its argument and once
    // by the signal of that side.
    ASSERT_EQ(side.count(), 1);
    EXPECT_EQ(side.at(0).at(0).value<CFancyLineEdit::Side>(), CFancyLineEdit::Left);
    EXPECT_EQ(left.count(), 1);

    QMenu menu;
    menu.addAction(QStringLiteral("Names"));
    int opened = 0;
    // The menu closes itself from inside its own loop.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        ++opened;
        // The queued call waits until the menu's loop runs. A direct close() would come before the
        // menu is up, and without any close the click() below would not return.
        QMetaObject::invokeMethod(&menu, "close", Qt::QueuedConnection);
    });
    edit.SetButtonMenu(CFancyLineEdit::Left, &menu);
    EXPECT_EQ(edit.GetButtonMenu(CFancyLineEdit::Left), &menu);
    edit.GetButton(CFancyLineEdit::Left)->click();
    EXPECT_EQ(opened, 1);
    // Both counts still hold the 1 from the click before the menu was set, so the menu click has
    // added nothing.
    EXPECT_EQ(side.count(), 1);
    EXPECT_EQ(left.count(), 1);

    EXPECT_FALSE(edit.HasMenuTabFocusTrigger(CFancyLineEdit::Left));
    // The trigger works through the focus policy: switched on, the Tab key can reach the button;
    // switched off, it takes no focus at all.
    edit.SetMenuTabFocusTrigger(CFancyLineEdit::Left, true);
    EXPECT_EQ(edit.GetButton(CFancyLineEdit::Left)->focusPolicy(), Qt::TabFocus);
    edit.SetMenuTabFocusTrigger(CFancyLineEdit::Left, false);
    EXPECT_EQ(edit.GetButton(CFancyLineEdit::Left)->focusPolicy(), Qt::NoFocus);
}

TEST(SearchLineEditTest, FormRelaysAndSearchButton)
{
    CSearchLineEdit search;
    // Object names are plain strings that lookups and style sheets can use, so a rename would go
    // unnoticed by the compiler.
    EXPECT_EQ(search.objectName(), QStringLiteral("CSearchLineEditUi"));
    EXPECT_EQ(search.minimumHeight(), 23);
    EXPECT_EQ(search.maximumHeight(), 23);
    CFilterLineEdit* filter = search.GetFilterLineEdit();
    QPushButton* button = search.GetSearchButton();
    EXPECT_EQ(filter->objectName(), QStringLiteral("m_pFilterLineEdit"));
    EXPECT_EQ(button->objectName(), QStringLiteral("m_pSearchBtn"));
    EXPECT_EQ(button->minimumWidth(), 23);
    EXPECT_EQ(button->maximumWidth(), 23);
    // Replaces the "Filter" that a filter box shows by itself.
    EXPECT_EQ(filter->placeholderText(), QStringLiteral("Search..."));
    auto* grid = qobject_cast<QGridLayout*>(search.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 0);
    EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));

    QSignalSpy changed(&search, &CSearchLineEdit::SignalFilterChanged);
    QSignalSpy searched(&search, &CSearchLineEdit::SignalSearch);
    QTest::keyClicks(filter, QStringLiteral("gate"));
    // Four letters give four relayed signals; the search signal comes only with the button, which
    // leaves the text as it is.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(search.GetText(), QStringLiteral("gate"));
    button->click();
    EXPECT_EQ(searched.count(), 1);
    EXPECT_EQ(search.GetText(), QStringLiteral("gate"));

    search.SetPlaceholderText(QStringLiteral("Find"));
    EXPECT_EQ(filter->placeholderText(), QStringLiteral("Find"));
    // The arguments are start and length: two characters from index 1 of "gate" are "at".
    search.SetSelection(1, 2);
    EXPECT_EQ(filter->selectedText(), QStringLiteral("at"));
    search.SetEditToolTip(QStringLiteral("Keywords"));
    EXPECT_EQ(filter->toolTip(), QStringLiteral("Keywords"));

    // "at" is still selected, so typing would replace it. The selection is dropped and the cursor
    // put at the end, with false meaning that nothing is marked on the way.
    filter->deselect();
    filter->end(false);
    search.SetMaxBytes(6, nullptr);
    ASSERT_NE(qobject_cast<const CRegExpValidator*>(filter->validator()), nullptr);
    // "gate" takes 4 of the 6 bytes, so "x" and "y" fit and "z", as the seventh, is refused.
    QTest::keyClicks(filter, QStringLiteral("xyz"));
    EXPECT_EQ(search.GetText(), QStringLiteral("gatexy"));
}

}  // namespace
