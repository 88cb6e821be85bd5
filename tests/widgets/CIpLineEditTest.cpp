// IPv4 address editor: range checks while typing, key navigation between the
// fields, and the text, byte and number forms of the address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "KitTestSupport.h"
#include "widgets/CIpLineEdit.h"
#include "widgets/CModalSeam.h"

namespace {

// Drives a four-field IPv4 editor with simulated keys and setter calls, then checks the field
// texts, the focused field and any message box. SetUp builds a new shown, active editor and
// collects its inner line edits in address order, so fields[0] is the leading number. A range
// violation opens a modal box that is answered through CModalSeam, so ExpectMessage has to run
// before the keys that provoke it. TearDown then demands that no queued answer is left, which also
// catches a box that did not appear.
class CIpLineEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The queue of answers is static state shared between tests, so leftovers of an earlier
        // failure must not answer a box here.
        CModalSeam::Clear();
        edit = new CIpLineEdit;
        edit->resize(160, 24);
        edit->show();
        edit->activateWindow();
        // Child focus takes effect only in an active window; without this wait the focus checks
        // would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(edit));
        // The inner edits are reached by object name, so renaming them in the widget breaks the
        // whole fixture.
        for (const char* name : {"Field1", "Field2", "Field3", "Field4"}) {
            auto* field = edit->findChild<QLineEdit*>(name);
            ASSERT_NE(field, nullptr) << name;
            fields.append(field);
        }
    }
    void TearDown() override
    {
        // Deletes the inner edits too, as they are its children; the pointers in fields dangle
        // from here on.
        delete edit;
        EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
        CModalSeam::Clear();
    }

    // Answers the next message box and keeps its text.
    void ExpectMessage()
    {
        // The handler captures the fixture and runs later, while keyClicks is still in progress,
        // so messages is already filled when keyClicks returns.
        CModalSeam::PushHandler([this](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            // Another kind of dialog leaves a marker text, so the comparison in the test fails
            // readably instead of dereferencing null.
            messages.append(box ? box->text() : QString("<not a message box>"));
            return QVariant(int(QMessageBox::Ok));
        });
    }
    QLineEdit* Focused() const { return qobject_cast<QLineEdit*>(edit->focusWidget()); }

    CIpLineEdit* edit = nullptr;
    QList<QLineEdit*> fields;
    QStringList messages;
};

TEST_F(CIpLineEditTest, FirstFieldOutOfRangeIsCorrectedAndMovesOn)
{
    fields[0]->setFocus();
    ExpectMessage();
    // The third digit triggers the check: 300 is above 223, so the box appears, the text becomes
    // 223 and focus moves on.
    QTest::keyClicks(fields[0], "300");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QString::fromUtf8("300不是一个有效项目。请指定介于1和223之间的数值。"));
    EXPECT_EQ(fields[0]->text(), QString("223"));
    EXPECT_EQ(Focused(), fields[1]);
}

TEST_F(CIpLineEditTest, FirstFieldZeroBecomesOne)
{
    fields[0]->setFocus();
    ExpectMessage();
    QTest::keyClicks(fields[0], "000");
    ASSERT_EQ(messages.size(), 1);
    // The message shows the parsed number, 0, not the typed "000"; the value is then raised to the
    // lower bound 1.
    EXPECT_EQ(messages[0], QString::fromUtf8("0不是一个有效项目。请指定介于1和223之间的数值。"));
    EXPECT_EQ(fields[0]->text(), QString("1"));
}

TEST_F(CIpLineEditTest, ShortInputIsNotChecked)
{
    fields[0]->setFocus();
    // 0 is below the first field's minimum, yet one or two digits raise no message and keep the
    // focus.
    QTest::keyClicks(fields[0], "0");
    EXPECT_EQ(Focused(), fields[0]);
    fields[0]->clear();
    QTest::keyClicks(fields[0], "12");
    EXPECT_EQ(Focused(), fields[0]);
    EXPECT_EQ(fields[0]->text(), QString("12"));
    // Completes 127, which lies in 1 to 223, so focus moves on silently.
    QTest::keyClicks(fields[0], "7");
    EXPECT_EQ(Focused(), fields[1]);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CIpLineEditTest, LastFieldsClampTo255)
{
    for (int i : {1, 2, 3}) {
        fields[i]->setFocus();
        ExpectMessage();
        QTest::keyClicks(fields[i], "256");
        EXPECT_EQ(fields[i]->text(), QString("255")) << "field " << i + 1;
        // From the last field there is nowhere to go: for i = 3, qMin(4, 3) keeps the expected
        // focus on fields[3].
        EXPECT_EQ(Focused(), fields[qMin(i + 1, 3)]) << "field " << i + 1;
    }
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[2], QString::fromUtf8("256不是一个有效项目。请指定介于0和255之间的数值。"));
}

TEST_F(CIpLineEditTest, KeysMoveBetweenFields)
{
    fields[1]->setFocus();
    QTest::keyClicks(fields[1], "16");
    QTest::keyClick(fields[1], Qt::Key_Period);
    EXPECT_EQ(Focused(), fields[2]);
    EXPECT_EQ(fields[1]->text(), QString("16"));  // the dot itself is refused
    EXPECT_EQ(fields[2]->text(), QString());

    // fields[2] is empty, so Backspace has nothing to delete and goes back a field.
    QTest::keyClick(fields[2], Qt::Key_Backspace);
    EXPECT_EQ(Focused(), fields[1]);

    fields[1]->setCursorPosition(0);
    QTest::keyClick(fields[1], Qt::Key_Left);
    EXPECT_EQ(Focused(), fields[0]);

    QTest::keyClick(fields[0], Qt::Key_Space);
    EXPECT_EQ(Focused(), fields[1]);

    // Right only moves on from the end of the text.
    fields[1]->setCursorPosition(1);
    // In "16" this moves the cursor from 1 to 2, still inside the field; the next Right starts at
    // the end and leaves it.
    QTest::keyClick(fields[1], Qt::Key_Right);
    EXPECT_EQ(Focused(), fields[1]);
    QTest::keyClick(fields[1], Qt::Key_Right);
    EXPECT_EQ(Focused(), fields[2]);

    fields[3]->setText("7");
    QTest::keyClick(fields[2], Qt::Key_End);
    EXPECT_EQ(Focused(), fields[3]);
    // End puts the cursor behind the text, and "7" has one character.
    EXPECT_EQ(fields[3]->cursorPosition(), 1);
    QTest::keyClick(fields[3], Qt::Key_Space);
    EXPECT_EQ(Focused(), fields[3]);

    fields[0]->setText("10");
    QTest::keyClick(fields[3], Qt::Key_Home);
    EXPECT_EQ(Focused(), fields[0]);
    EXPECT_EQ(fields[0]->cursorPosition(), 0);
    QTest::keyClick(fields[0], Qt::Key_Left);
    EXPECT_EQ(Focused(), fields[0]);
}

TEST_F(CIpLineEditTest, DottedTextIsReadOnlyWhenWhole)
{
    edit->SetIpAddress("10.0.0.1");
    EXPECT_EQ(edit->GetText(), QString("10.0.0.1"));

    for (const char* bad : {"10.0.0", "10.0.0.256", "10.0.0.a", "10.0.0.1.", "1.2.3.4 xyz", "..1.2",
                            "10.0.0.1            ", "", "-1.0.0.1", "999999999999.0.0.1"}) {
        edit->SetIpAddress(bad);
        EXPECT_EQ(edit->GetText(), QString("10.0.0.1")) << "text '" << bad << "'";
    }
    // The cast selects the text overload; null counts as unreadable and keeps the old address.
    edit->SetIpAddress(static_cast<const char*>(nullptr));
    EXPECT_EQ(edit->GetText(), QString("10.0.0.1"));

    edit->SetIpAddress(" 172.16.5.9");
    EXPECT_EQ(edit->GetText(), QString("172.16.5.9"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CIpLineEditTest, NumberAndByteForms)
{
    // The first field is the most significant byte, giving 0xC0A80114 here.
    const unsigned int uAddress = (192u << 24) | (168u << 16) | (1u << 8) | 20u;
    edit->SetIpAddress(uAddress);
    EXPECT_EQ(edit->GetText(), QString("192.168.1.20"));
    unsigned int uRead = 0;
    EXPECT_EQ(edit->GetIpAddress(uRead), 0);
    EXPECT_EQ(uRead, uAddress);

    edit->SetIpAddress(10, 0, 0, 1);
    EXPECT_EQ(edit->GetIpAddress(uRead), 2);
    EXPECT_EQ(uRead, (10u << 24) | 1u);

    // Three digits and the terminator need four characters.
    char a[4], b[4], c[4], d[4];
    EXPECT_EQ(edit->GetIpFields(a, b, c, d), 2);
    EXPECT_STREQ(a, "10");
    EXPECT_STREQ(b, "0");
    EXPECT_STREQ(c, "0");
    EXPECT_STREQ(d, "1");
}

TEST_F(CIpLineEditTest, ClearLeavesTheDots)
{
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(edit->GetText(), QString("..."));
    edit->SetIpAddress("10.1.2.3");
    EXPECT_FALSE(edit->IsEmpty());
    edit->Clear();
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(edit->GetText(), QString("..."));
    // Starts nonzero so that the later check proves the call wrote 0.
    unsigned int uRead = 1;
    EXPECT_EQ(edit->GetIpAddress(uRead), 4);
    EXPECT_EQ(uRead, 0u);
}

TEST_F(CIpLineEditTest, OnlyTheFirstFieldIsInTheTabChain)
{
    EXPECT_NE(fields[0]->focusPolicy() & Qt::TabFocus, 0);
    for (int i : {1, 2, 3})
        EXPECT_EQ(fields[i]->focusPolicy(), Qt::ClickFocus);
    // The separators are line edits as well, so this list mixes them with the number fields; the
    // text "." tells them apart.
    const QList<QLineEdit*> all = edit->findChildren<QLineEdit*>();
    int dots = 0;
    for (QLineEdit* e : all) {
        if (e->text() == ".") {
            ++dots;
            EXPECT_TRUE(e->isReadOnly());
            EXPECT_EQ(e->focusPolicy(), Qt::ClickFocus);
        }
    }
    EXPECT_EQ(dots, 3);
}

}  // namespace
