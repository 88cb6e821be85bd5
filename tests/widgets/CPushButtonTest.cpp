// The kit's buttons: enter/leave signals, the delay button's single signal, the
// icon button's opacity, in-place editing of a radio button and the radio entry.
#include "widgets/CDelayButton.h"
#include "widgets/CIconButton.h"
#include "widgets/CLineEdit.h"
#include "widgets/CPushButton.h"
#include "widgets/CRadioButton.h"
#include "widgets/CRadioEditComb.h"
#include "widgets/CToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QIntValidator>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Both events go through sendEvent(), which delivers them before it returns, so the button needs
// no visible window, no real mouse and no event loop. The two counts can be read straight away,
// and each must be exactly 1.
TEST(PushButtonTest, ReportsEnterAndLeave)
{
    CPushButton button(QStringLiteral("Go"), nullptr);
    QSignalSpy enter(&button, &CPushButton::SignalMouseEnter);
    QSignalSpy leave(&button, &CPushButton::SignalMouseLeave);
    QEnterEvent enterEvent(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&button, &enterEvent);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(&button, &leaveEvent);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
    EXPECT_EQ(button.text(), QStringLiteral("Go"));
}

// Each click ends in a release, and a release starts the wait afresh. The second click comes 1000
// ms after the first, so one signal is due for the pair, timed from the second.
TEST(DelayButtonTest, TwoReleasesGiveOneSignalAfterTheLast)
{
    CDelayButton button(QStringLiteral("Hold"), nullptr);
    button.resize(60, 24);
    QSignalSpy spy(&button, &CDelayButton::SignalDelayRelease);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(1000);
    QTest::mouseClick(&button, Qt::LeftButton);
    // Without the restart the first release would have fired by now.
    QTest::qWait(1500);
    // This is about 2500 ms after the first release but only 1500 ms after the second. Together
    // with the next line it brackets the delay: longer than 1.5 s and at most about 4 s after the
    // last release.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2500));
    // Keeps the event loop running after the signal; a repeating timer or a second pending one
    // would raise the count to 2 here.
    QTest::qWait(2500);
    EXPECT_EQ(spy.count(), 1);
}

// The click makes the checkable button checked, and that state holds the signal back. The release
// is not forgotten: it is reported once the button is unchecked.
TEST(DelayButtonTest, ACheckedButtonWaitsUntilUnchecked)
{
    CDelayButton button(QStringLiteral("Hold"), nullptr);
    button.resize(60, 24);
    button.setCheckable(true);
    QSignalSpy spy(&button, &CDelayButton::SignalDelayRelease);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.isChecked());
    QTest::qWait(2600);
    EXPECT_EQ(spy.count(), 0);
    // setChecked() emits toggled() but no released(), so the signal that follows still belongs to
    // the one click above.
    button.setChecked(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 2500));
    QTest::qWait(2300);
    EXPECT_EQ(spy.count(), 1);
}

class IconButtonTest : public ::testing::Test {
protected:
    // The sizes make the pixel checks work: a 10x10 pixmap centred in a 30x30 button covers 10 to
    // 19 on both axes, so (15, 15) lies inside it and (2, 2) outside.
    void SetUp() override
    {
        QPixmap pixmap(10, 10);
        pixmap.fill(QColor(200, 0, 0));
        button.resize(30, 30);
        button.SetPixmap(pixmap);
    }

    // grab() renders the button on the spot even though it was never shown. The image is addressed
    // in device pixels, so (15, 15) is the button's centre only at a device pixel ratio of 1.
    QColor CentrePixel() { return button.grab().toImage().pixelColor(15, 15); }

    CIconButton button;
};

TEST_F(IconButtonTest, WithoutAutoHideThePixmapIsOpaque)
{
    EXPECT_FALSE(button.IsAutoHide());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
    // With auto hide off the stored opacity must not reach the painting: at 0.1 the centre still
    // has the full red.
    button.SetIconOpacity(0.1f);
    EXPECT_EQ(CentrePixel(), QColor(200, 0, 0));
    // Nothing is painted outside the pixmap's rectangle.
    EXPECT_NE(button.grab().toImage().pixelColor(2, 2), QColor(200, 0, 0));
}

TEST_F(IconButtonTest, AutoHideFadesWithTheAnimation)
{
    button.SetAutoHide(true);
    EXPECT_TRUE(button.IsAutoHide());
    button.SetIconOpacity(1.0f);
    EXPECT_EQ(CentrePixel(), QColor(200, 0, 0));
    button.AnimateShow(false);
    // The animation needs the event loop, so the value is polled. The comparison is exact, which
    // means the animation has to finish on 0 itself and not merely close to it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.GetIconOpacity() == 0.0f; }, 1000));
    EXPECT_NE(CentrePixel(), QColor(200, 0, 0));
    button.AnimateShow(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.GetIconOpacity() == 1.0f; }, 1000));
    EXPECT_EQ(CentrePixel(), QColor(200, 0, 0));
    // Reads the value by property name through the meta-object. The compiler does not check the
    // string: after a rename, property() would return an invalid variant and toFloat() would give
    // 0.
    EXPECT_EQ(button.property("m_fIconOpacity").toFloat(), 1.0f);
}

class RadioButtonTest : public ::testing::Test {
protected:
    // The button is created before show(), because a child added to a visible parent stays hidden
    // until it is shown itself. The window must be active for the editor to get keyboard focus; a
    // failed ASSERT here makes gtest skip the test body.
    void SetUp() override
    {
        button = new CRadioButton(QStringLiteral("Plan A"), &window);
        button->resize(120, 24);
        window.resize(200, 60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Double-clicks the button and returns whichever line edit below it is visible, or null when
    // none opened. Hidden editors are passed over, so an editor left from an earlier edit is not
    // mistaken for an open one. The button keeps ownership.
    CLineEdit* OpenEditor()
    {
        QTest::mouseDClick(button, Qt::LeftButton);
        const QList<CLineEdit*> editors = button->findChildren<CLineEdit*>();
        for (CLineEdit* editor : editors) {
            if (editor->isVisible()) return editor;
        }
        return nullptr;
    }

    QWidget window;
    CRadioButton* button = nullptr;
};

TEST_F(RadioButtonTest, NotEditableStartsNoEditor)
{
    EXPECT_EQ(OpenEditor(), nullptr);
}

TEST_F(RadioButtonTest, ReturnTakesTheEditedText)
{
    button->SetEditable(true);
    QSignalSpy spy(button, &CRadioButton::SignalTextChanged);
    CLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Plan A"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("Plan A"));
    EXPECT_EQ(editor->geometry(), button->rect());
    // The whole text is selected when the editor opens, so typing replaces it; without the
    // selection the letters would be added to "Plan A".
    QTest::keyClicks(editor, QStringLiteral("Plan B"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Uses the pointer from before the key press, so the editor may be hidden by Return but must
    // not be destroyed during the key handling.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Plan B"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Plan B"));

    // The same text again emits nothing.
    editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Key_Enter is the keypad key, so this covers the second way to confirm as well as the
    // unchanged text.
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(RadioButtonTest, EscapeKeepsTheText)
{
    button->SetEditable(true);
    QSignalSpy spy(button, &CRadioButton::SignalTextChanged);
    CLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Other"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    // Runs events still queued after Escape, so that a late commit, for example from a focus
    // change, would show up in the checks below.
    QApplication::processEvents();
    EXPECT_EQ(button->text(), QStringLiteral("Plan A"));
    EXPECT_EQ(spy.count(), 0);
}

// The button neither owns the object nor keeps a dangling pointer: the test deletes it, and the
// getter then answers null.
TEST_F(RadioButtonTest, AttachedObjectIsGuarded)
{
    auto* object = new QObject;
    button->SetAttachedObject(object);
    EXPECT_EQ(button->GetAttachedObject(), object);
    delete object;
    EXPECT_EQ(button->GetAttachedObject(), nullptr);
}

class RadioEditCombTest : public ::testing::Test {
protected:
    // The second line edit gives the focus somewhere else to go. It sits at y = 40, below the
    // entry, which is 30 high.
    void SetUp() override
    {
        entry = new CRadioEditComb(QStringLiteral("Template 1"), &window);
        other = new QLineEdit(&window);
        other->move(0, 40);
        window.resize(200, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The tip is reached through static functions and is not a member of the fixture, so it is
    // hidden here to keep it out of the next test.
    void TearDown() override { CToolTip::hideText(); }

    QWidget window;
    CRadioEditComb* entry = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(RadioEditCombTest, StartsWithoutModeOrId)
{
    EXPECT_EQ(entry->GetMode(), 0);
    EXPECT_EQ(entry->GetId(), -1);
    EXPECT_EQ(entry->size(), QSize(130, 30));
    EXPECT_EQ(entry->GetText(), QStringLiteral("Template 1"));
    // The children show the text only once it is set.
    EXPECT_TRUE(entry->GetRadioButton()->text().isEmpty());
    // isHidden() asks about the child's own state, whereas isVisible() would also depend on its
    // parents. In mode 0 none of the three children is hidden.
    EXPECT_FALSE(entry->GetRadioButton()->isHidden());
    EXPECT_FALSE(entry->GetLineEdit()->isHidden());
    EXPECT_FALSE(entry->GetLabel()->isHidden());
}

// Mode 1 shows the radio button, 2 the line edit and 3 the label, while the others are hidden. All
// three share the entry's text, so the label shows "Week" although the text was set before mode 3
// was chosen.
TEST_F(RadioEditCombTest, ModesShowOneChild)
{
    entry->SetText(QStringLiteral("Week"));
    entry->SetMode(1);
    EXPECT_FALSE(entry->GetRadioButton()->isHidden());
    EXPECT_TRUE(entry->GetLineEdit()->isHidden());
    EXPECT_TRUE(entry->GetLabel()->isHidden());
    EXPECT_EQ(entry->GetRadioButton()->toolTip(), QStringLiteral("Week"));
    EXPECT_EQ(entry->styleSheet(), QStringLiteral("QFrame{background-color: transparent;}"));

    entry->SetMode(2);
    EXPECT_TRUE(entry->GetRadioButton()->isHidden());
    EXPECT_FALSE(entry->GetLineEdit()->isHidden());
    entry->SetMode(3);
    EXPECT_FALSE(entry->GetLabel()->isHidden());
    EXPECT_TRUE(entry->GetLineEdit()->isHidden());
    EXPECT_EQ(entry->GetLabel()->text(), QStringLiteral("Week"));

    // The current mode again changes nothing: the tool tip stays stale.
    entry->SetMode(1);
    entry->GetRadioButton()->setToolTip(QStringLiteral("stale"));
    entry->SetMode(1);
    EXPECT_EQ(entry->GetRadioButton()->toolTip(), QStringLiteral("stale"));
    // A number outside 1 to 3 is stored as given, not refused or clamped.
    entry->SetMode(7);
    EXPECT_EQ(entry->GetMode(), 7);
}

TEST_F(RadioEditCombTest, ClickAndFocusSelectTheEntry)
{
    entry->SetMode(1);
    QSignalSpy spy(entry, &CRadioEditComb::SignalSelected);
    // A radio button reacts only over its indicator and label, so the click aims near the left
    // edge rather than at the default centre.
    QTest::mouseClick(entry->GetRadioButton(), Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
    EXPECT_TRUE(entry->GetRadioButton()->isChecked());
    EXPECT_TRUE(entry->IsSelected());

    // SetId() returns something SetMode() can be called on. Mode 2 must come before setFocus(),
    // since mode 1 hides the line edit and a hidden widget does not take focus at once. The count
    // of 2 also shows that the two setters emit nothing themselves.
    entry->SetId(4).SetMode(2);
    entry->GetLineEdit()->setFocus();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 4);
}

// The second argument decides about the restyle: with false the selection changes but the style
// sheet stays empty, with true the background follows the state.
TEST_F(RadioEditCombTest, SelectionAndRestyle)
{
    entry->SetSelected(true, false);
    EXPECT_TRUE(entry->GetRadioButton()->isChecked());
    EXPECT_TRUE(entry->IsSelected());
    EXPECT_TRUE(entry->styleSheet().isEmpty());
    entry->SetSelected(true, true);
    EXPECT_EQ(entry->styleSheet(), QStringLiteral("QFrame{background-color: rgb(127, 127, 127);}"));
    entry->SetSelected(false, true);
    EXPECT_FALSE(entry->GetRadioButton()->isChecked());
    EXPECT_EQ(entry->styleSheet(), QStringLiteral("QFrame{background-color: transparent;}"));
}

TEST_F(RadioEditCombTest, LineEditKeys)
{
    entry->SetText(QStringLiteral("Week"));
    entry->SetMode(2);
    CLineEdit* edit = entry->GetLineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Holiday"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(entry->GetText(), QStringLiteral("Holiday"));
    EXPECT_EQ(entry->GetLabel()->text(), QStringLiteral("Holiday"));

    // Escape cancels the edit; the entry keeps working afterwards.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Scrap"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("Holiday"));
    // Losing focus after Escape is the critical moment: the discarded "Scrap" must not be
    // committed then.
    other->setFocus();
    EXPECT_EQ(entry->GetText(), QStringLiteral("Holiday"));
    // Created only now, so the earlier setFocus() is not counted and the 1 stands for the focus
    // coming back.
    QSignalSpy spy(entry, &CRadioEditComb::SignalSelected);
    edit->setFocus();
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(RadioEditCombTest, ValidatorIsGuardedAndTipShown)
{
    // Has no parent, so the test is its sole owner. Deleting it must turn the entry's pointer into
    // null.
    auto* validator = new QIntValidator(0, 9, nullptr);
    entry->SetValidator(validator);
    EXPECT_EQ(entry->GetValidator(), validator);
    EXPECT_EQ(entry->GetLineEdit()->validator(), validator);
    delete validator;
    EXPECT_EQ(entry->GetValidator(), nullptr);

    // The line edit has to be showing before ShowTip(), which also moves the focus into it.
    entry->SetMode(2);
    entry->ShowTip(QStringLiteral("Name exists"));
    EXPECT_TRUE(entry->GetLineEdit()->hasFocus());
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Name exists"));
}

}  // namespace
