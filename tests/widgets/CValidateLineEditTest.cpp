// Line edits and validators: forbidden characters refused with a tip, the password field's
// clipboard keys, the integer validator's extra refusals and the byte limit under GBK.
#include "KitTestSupport.h"

#include "widgets/CIntValidator.h"
#include "widgets/CPasswordLineEdit.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"
#include "widgets/CValidateLineEdit.h"
#include "widgets/CValidateLineEditEx.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>

#include <vector>

namespace {

// Checks the validators directly and the line edits by typing, inserting and pressing keys. The
// helper takes its text by value and puts the cursor at the end, because QValidator::validate
// takes both by non-const reference and may change them. Direct checks compare returned states;
// edit checks compare the text after an input, together with the tip or the change signal. The
// locale codec, the tip and the clipboard are shared by the whole process, so the codec is
// restored, the tip hidden and the clipboard filled with a known text before it is compared.
QValidator::State Validate(const QValidator& validator, QString text)
{
    int pos = int(text.size());
    return validator.validate(text, pos);
}

TEST(IntValidatorTest, RefusesALonePlusAndTwoZeros)
{
    CIntValidator validator(-100, 1000, nullptr);
    // Serves as the reference: with the same range it supplies the expected answers of the second
    // loop, so only the two refusals are written out.
    QIntValidator plain(-100, 1000, nullptr);
    struct Case {
        const char* text;
        QValidator::State state;
    };
    const std::vector<Case> refused = {{"+", QValidator::Invalid}, {"00", QValidator::Invalid}};
    for (const Case& c : refused)
        EXPECT_EQ(Validate(validator, QString::fromLatin1(c.text)), c.state) << c.text;
    // Everything else is QIntValidator's answer.
    for (const char* text : {"0", "-", "000", "+5", "12", "1001", "-101", "", "abc"})
        EXPECT_EQ(Validate(validator, QString::fromLatin1(text)), Validate(plain, QString::fromLatin1(text))) << text;
}

class CodecScope {
public:
    // The old codec is read in the initializer, before the body replaces it. The setting holds for
    // the whole process, so the destructor puts it back even when an assertion leaves the test
    // early.
    explicit CodecScope(const char* name) : m_pOld(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
    }
    ~CodecScope() { QTextCodec::setCodecForLocale(m_pOld); }

private:
    QTextCodec* m_pOld;
};

TEST(RegExpValidatorGbkTest, ThirtyTwoBytesHoldSixteenChineseCharacters)
{
    CodecScope gbk("GBK");
    CRegExpValidator validator(32, nullptr);
    const QString chinese = QString::fromUtf8("解");
    // A Chinese character takes 2 bytes in GBK and an ASCII letter 1: 16 * 2 = 32 fits, 17 * 2 =
    // 34 does not, 15 * 2 + 2 = 32 fits and 15 * 2 + 3 = 33 does not.
    EXPECT_EQ(Validate(validator, chinese.repeated(16)), QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, chinese.repeated(17)), QValidator::Invalid);
    EXPECT_EQ(Validate(validator, QString(32, QLatin1Char('a'))), QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, chinese.repeated(15) + QStringLiteral("ab")), QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, chinese.repeated(15) + QStringLiteral("abc")), QValidator::Invalid);

    // As typed: the 17th character does not get in.
    QLineEdit edit;
    edit.setValidator(new CRegExpValidator(32, &edit));
    for (int i = 0; i < 17; ++i) {
        // The key code is 0 and the character travels as the event's text, which is what a line
        // edit inserts.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, chinese);
        QApplication::sendEvent(&edit, &key);
    }
    EXPECT_EQ(edit.text(), chinese.repeated(16));
}

class ValidateLineEditTest : public ::testing::Test {
protected:
    void TearDown() override { CToolTip::hideText(); }
};

TEST_F(ValidateLineEditTest, ForbiddenCharacterKeepsTheOldTextAndShowsTheTip)
{
    CValidateLineEdit edit;
    QSignalSpy changed(&edit, &CValidateLineEdit::SignalTextChanged);
    QTest::keyClicks(&edit, QStringLiteral("hall"));
    EXPECT_EQ(changed.count(), 4);
    changed.clear();

    for (const char* bad : {":", "/", "\\", "*", "?", "\"", "<", ">", "|"}) {
        // Hides the tip of the round before, so that a visible one can only come from this
        // character.
        CToolTip::hideText();
        QTest::keyClicks(&edit, QString::fromLatin1(bad));
        EXPECT_EQ(edit.text(), QStringLiteral("hall")) << bad;
        EXPECT_TRUE(CToolTip::isVisible()) << bad;
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(CToolTip::text().startsWith(QStringLiteral("Input cannot contain any of the following characters:\n")));
    EXPECT_TRUE(CToolTip::text().endsWith(QStringLiteral(" / \\ : * ? \" < > |")));

    // A pasted text with one forbidden character is refused whole; the apostrophe is allowed.
    edit.insert(QStringLiteral(" east:west"));
    EXPECT_EQ(edit.text(), QStringLiteral("hall"));
    edit.insert(QStringLiteral("'s"));
    EXPECT_EQ(edit.text(), QStringLiteral("hall's"));
    // One insertion of two characters gives one signal, and it carries the whole new text.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("hall's"));

    // Setting the text it already has says nothing.
    edit.setText(QStringLiteral("hall's"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ValidateLineEditTest, ExtendedEditRefusesTheApostropheAndCustomPatternsTakeOver)
{
    CValidateLineEditEx edit;
    edit.setText(QStringLiteral("gate"));
    edit.insert(QStringLiteral("'"));
    EXPECT_EQ(edit.text(), QStringLiteral("gate"));
    EXPECT_TRUE(CToolTip::text().endsWith(QStringLiteral(" ' / \\ : * ? \" < > |")));

    CValidateLineEdit custom;
    // The pattern names what is refused, not what is allowed, and it replaces the default set: a
    // digit is now kept out while the colon gets in.
    custom.SetRegExp(QRegExp(QStringLiteral("[0-9]")), QStringLiteral("No digits."));
    custom.setText(QStringLiteral("ab"));
    custom.insert(QStringLiteral("1"));
    EXPECT_EQ(custom.text(), QStringLiteral("ab"));
    EXPECT_EQ(CToolTip::text(), QStringLiteral("No digits."));
    custom.insert(QStringLiteral(":"));
    EXPECT_EQ(custom.text(), QStringLiteral("ab:"));
}

class KeyCounter : public QObject {
public:
    // Qt passes a key press that a widget ignores on to its parent. Installed on the window, the
    // filter therefore counts the keys that the field did not accept.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The modifier keys' own presses travel on as with any line edit.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Control && key != Qt::Key_Shift) ++m_iKeys;
        }
        return QObject::eventFilter(watched, event);
    }
    int m_iKeys = 0;
};

TEST(PasswordLineEditTest, ClipboardKeysDoNothingAndStayInTheField)
{
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QWidget window;
    auto* edit = new CPasswordLineEdit(&window);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    edit->setText(QStringLiteral("secret"));

    struct Key {
        QKeySequence::StandardKey key;
        int code;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Key> keys = {{QKeySequence::Paste, Qt::Key_V, Qt::ControlModifier},
                                   {QKeySequence::Paste, Qt::Key_Insert, Qt::ShiftModifier},
                                   {QKeySequence::Copy, Qt::Key_C, Qt::ControlModifier},
                                   {QKeySequence::Cut, Qt::Key_X, Qt::ControlModifier}};
    window.show();
    edit->setFocus();
    KeyCounter counter;
    window.installEventFilter(&counter);
    for (const Key& k : keys) {
        // Makes sure the combination means this action on the current platform; otherwise an
        // unchanged text would prove nothing.
        ASSERT_TRUE(QKeyEvent(QEvent::KeyPress, k.code, k.modifiers).matches(k.key));
        // With everything selected a paste would replace the whole text, so the check below would
        // notice it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key(k.code), k.modifiers);
        EXPECT_EQ(edit->text(), QStringLiteral("secret")) << k.code;
    }
    // The keys stayed in the field: the window never saw them.
    EXPECT_EQ(counter.m_iKeys, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));

    // Drops the selection made in the loop; typing over it would leave just 42.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("42"));
    EXPECT_EQ(edit->text(), QStringLiteral("secret42"));
}

}  // namespace
