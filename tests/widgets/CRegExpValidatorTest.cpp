// Validator byte limit, Qt 4 pattern semantics, the kit's line edit signals and date fields.
#include "widgets/CDateEdit.h"
#include "widgets/CDateTimeEdit.h"
#include "widgets/CLineEdit.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/PublicControlFunc.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// validate() takes text and position by non-const reference, so the text is passed by value and
// literals can be used. The position starts at the end of the text, as after typing; posOut
// receives what the validator left there.
QValidator::State Validate(const QValidator& validator, QString text, int* posOut = nullptr)
{
    int pos = int(text.size());
    const QValidator::State state = validator.validate(text, pos);
    if (posOut) *posOut = pos;
    return state;
}

// The limit is inclusive: 32 one-byte letters pass and 33 are Invalid, not Intermediate. Empty
// text is already Acceptable.
TEST(RegExpValidatorTest, ByteLimitInTheConfiguredCodec)
{
    CRegExpValidator validator(32, nullptr);
    EXPECT_EQ(Validate(validator, QString(32, QLatin1Char('a'))), QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, QString(33, QLatin1Char('a'))), QValidator::Invalid);
    EXPECT_EQ(Validate(validator, QString()), QValidator::Acceptable);

    // Chinese characters count with their width in the configured codec.
    const QString one = QString::fromUtf8("中");
    // The width is measured because it depends on the codec. With 2 bytes, 16 characters fill the
    // limit and 17 need 34; with 3 bytes, 10 need 30 and 11 need 33.
    const int width = int(PublicControlFunc::QStringToByteArray(one, false).size());
    ASSERT_GT(width, 1);
    const int fits = 32 / width;
    EXPECT_EQ(Validate(validator, one.repeated(fits)), QValidator::Acceptable);
    EXPECT_EQ(Validate(validator, one.repeated(fits + 1)), QValidator::Invalid);
}

TEST(RegExpValidatorTest, PatternAnswersAsAQt4RegExpValidator)
{
    CRegExpValidator validator(64, QRegExp(QStringLiteral("[^']+$")), nullptr);
    EXPECT_EQ(Validate(validator, QStringLiteral("name")), QValidator::Acceptable);
    int pos = 0;
    EXPECT_EQ(Validate(validator, QStringLiteral("it's"), &pos), QValidator::Invalid);
    EXPECT_EQ(pos, 4);

    CRegExpValidator digits(64, QRegExp(QStringLiteral("[0-9]{3}")), nullptr);
    // The whole text must match. "12" may still grow into three digits, so it is Intermediate; no
    // further typing can repair "1234", so that is Invalid.
    EXPECT_EQ(Validate(digits, QStringLiteral("12")), QValidator::Intermediate);
    EXPECT_EQ(Validate(digits, QStringLiteral("123")), QValidator::Acceptable);
    EXPECT_EQ(Validate(digits, QStringLiteral("1234")), QValidator::Invalid);

    // The byte limit comes first: the position is left alone.
    CRegExpValidator small(3, QRegExp(QStringLiteral("[a-z]*")), nullptr);
    // Calls validate() directly, because the helper would start at 4. The text fits the pattern,
    // so only the limit of 3 bytes can refuse it, and the 1 shows whether the position was
    // touched.
    pos = 1;
    QString text = QStringLiteral("abcd");
    EXPECT_EQ(small.validate(text, pos), QValidator::Invalid);
    EXPECT_EQ(pos, 1);
}

TEST(RegExpValidatorTest, LineEditRefusesTypingPastTheLimit)
{
    QLineEdit edit;
    // The edit is the validator's parent and deletes it. QLineEdit drops a key whose result would
    // be Invalid, so "e" and "f" never get in.
    edit.setValidator(new CRegExpValidator(4, &edit));
    QTest::keyClicks(&edit, QStringLiteral("abcdef"));
    EXPECT_EQ(edit.text(), QStringLiteral("abcd"));
}

TEST(LineEditTest, SignalsEditingCursorAndFocus)
{
    QWidget window;
    auto* edit = new CLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QSignalSpy finished(edit, &CLineEdit::SignalEditingFinished);
    QSignalSpy cursor(edit, &CLineEdit::SignalCursorPosition);
    QSignalSpy focus(edit, &CLineEdit::SignalFocusIn);

    // The edit may already have the focus from the window's activation. Moving it away and
    // clearing the spy makes the next setFocus() a real change that counts from zero.
    other->setFocus();
    focus.clear();
    edit->setFocus();
    EXPECT_EQ(focus.count(), 1);
    QTest::keyClicks(edit, QStringLiteral("hello"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Finishing may be reported more than once, so only a minimum is required and the last report
    // is checked.
    ASSERT_GE(finished.count(), 1);
    EXPECT_EQ(finished.last().at(0).toString(), QStringLiteral("hello"));

    // Typing left the cursor at 5; a click at x = 1, before the first letter, moves it to 0, and
    // the signal must carry that new position.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(1, edit->height() / 2));
    ASSERT_EQ(cursor.count(), 1);
    EXPECT_EQ(cursor.at(0).at(0).toInt(), edit->cursorPosition());
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST(DateEditTest, DateTimeFieldShowsTodayAtMidnight)
{
    CDateTimeEdit edit(nullptr);
    EXPECT_EQ(edit.displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(edit.date(), QDate::currentDate());
    EXPECT_EQ(edit.time(), QTime(0, 0));
    // Single-digit values show the zero padding of the format: month 3 becomes "03" and hour 5
    // becomes "05".
    edit.setDateTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(edit.text(), QStringLiteral("2021-03-04 05:06:07"));

    CDateEdit date(nullptr);
    date.setDate(QDate(2020, 2, 29));
    EXPECT_EQ(date.date(), QDate(2020, 2, 29));
}

}  // namespace
