// Fixed fields, time texts, text replacement and division types.
#include "foundation/Functional.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// ---- CopyToField / IsEqualField -------------------------------------------

template <size_t N>
void CheckCopyIntoField()
{
    SCOPED_TRACE(testing::Message() << "field of " << N << " bytes");
    char field[N];

    // A longer text is cut after N - 1 characters; the last byte is never written.
    std::memset(field, 'x', N);
    // Five characters more than the field has bytes, so the cut is forced for whatever N is used.
    std::string longText(N + 5, 'a');
    CopyToField(field, longText);
    // The length is given explicitly because the field holds no terminator here: its last byte is
    // still the 'x' from memset.
    EXPECT_EQ(std::string(field, N - 1), std::string(N - 1, 'a'));
    EXPECT_EQ(field[N - 1], 'x');

    // A shorter one is zero-filled up to byte N - 2.
    std::memset(field, 'x', N);
    // The text is read back up to the first zero, which must come from the zero fill, as memset
    // left no zero anywhere in the field.
    CopyToField(field, "abc");
    EXPECT_EQ(std::string(field), "abc");
    // Starts at 3, the length of "abc", and ends at N - 2. The check of byte N - 1 afterwards
    // shows that the fill stops there.
    for (size_t i = 3; i < N - 1; ++i)
        ASSERT_EQ(field[i], '\0') << "byte " << i;
    EXPECT_EQ(field[N - 1], 'x');
}

TEST(FixedFieldTest, CopyKeepsAtMostSizeLessOneCharacters)
{
    CheckCopyIntoField<33>();
    CheckCopyIntoField<64>();
    CheckCopyIntoField<65>();
    CheckCopyIntoField<256>();
    CheckCopyIntoField<257>();
}

TEST(FixedFieldTest, SeventyCharacterNameInSixtyFiveByteField)
{
    // The zero initialisation supplies the terminator. CopyToField leaves byte 64 as it was, so a
    // caller who wants a C string has to clear the field beforehand.
    char field[65] = {0};
    std::string name(70, 'n');
    // Index 63 is the last character that still fits: of 70 characters 64 are kept, indexes 0 to
    // 63. The 'L' shows that the cut is neither one too early nor one too late.
    name[63] = 'L';
    CopyToField(field, name.c_str());
    EXPECT_EQ(std::strlen(field), 64u);
    EXPECT_EQ(field[63], 'L');
    EXPECT_EQ(field[64], '\0');
}

TEST(FixedFieldTest, NullSourceIsRefusedAndLeavesFieldAlone)
{
    char field[65];
    CopyToField(field, "kept");
    // With assertions on, the statement dies in a child process. With NDEBUG it runs right here,
    // and the next check then proves that the field was not touched.
    EXPECT_DEBUG_DEATH(CopyToField(field, static_cast<const char*>(nullptr)), "pStr != NULL");
    EXPECT_STREQ(field, "kept");
    // The inner EXPECT_FALSE matters in builds without assertions, where the call returns and must
    // report "not equal" for a null text.
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(IsEqualField(field, static_cast<const char*>(nullptr))), "pStr != NULL");
}

TEST(FixedFieldTest, CompareCoversFieldSizeLessOneCharacters)
{
    char field[65] = {0};
    std::string text(64, 'a');
    CopyToField(field, text);

    EXPECT_TRUE(IsEqualField(field, text));
    // A difference after the 64th character does not count.
    EXPECT_TRUE(IsEqualField(field, text + "tail"));
    // One within the first 64 does.
    std::string other = text;
    other[63] = 'b';
    EXPECT_FALSE(IsEqualField(field, other));
    // A text of 63 characters is a prefix of the field's 64. The comparison must notice that it
    // ends early, not just that the shared characters agree.
    EXPECT_FALSE(IsEqualField(field, text.substr(0, 63)));

    // Here the text is shorter than the field, so its end counts too: a shorter prefix, a longer
    // text and the empty text must all differ from "VGA01".
    char shortField[65] = {0};
    CopyToField(shortField, "VGA01");
    EXPECT_TRUE(IsEqualField(shortField, "VGA01"));
    EXPECT_FALSE(IsEqualField(shortField, "VGA0"));
    EXPECT_FALSE(IsEqualField(shortField, "VGA012"));
    EXPECT_FALSE(IsEqualField(shortField, ""));

    // The same rule at another size: 256 characters count in a field of 257 bytes, so an added "x"
    // is ignored while a change at index 255 is seen.
    char serial[257] = {0};
    std::string serialText(256, 's');
    CopyToField(serial, serialText);
    EXPECT_TRUE(IsEqualField(serial, serialText + "x"));
    serialText[255] = 't';
    EXPECT_FALSE(IsEqualField(serial, serialText));
}

// ---- Time texts -----------------------------------------------------------

// Runs under a time zone and puts the old one back.
class TimeZoneTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        // A variable that is unset differs from one that is set but empty, so this flag is kept
        // apart from the saved text.
        m_hadTz = old != nullptr;
        // Copied into a string because the pointer from getenv may no longer be valid after the
        // setenv below.
        if (old) m_oldTz = old;
        setenv("TZ", GetParam(), 1);
        // Makes the C library take over the new zone now; not every time function reads TZ again
        // by itself.
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz) {
            setenv("TZ", m_oldTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Seconds east of UTC of the zone (no daylight saving in early January).
    static long JanuaryOffset()
    {
        std::tm utc = {};
        utc.tm_year = 70;
        utc.tm_mday = 4;
        utc.tm_isdst = -1;
        std::time_t local = std::mktime(&utc);
        // The same calendar fields are read once as local time and once as UTC, and the difference
        // is the offset. For "IST-5:30" local midnight comes 19800 seconds before UTC midnight, so
        // the result is 19800; for the zone five hours west it is -18000.
        return static_cast<long>(timegm(&utc) - local);
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

// 4 January 1970 00:00 UTC.
const int64_t JAN4_UTC = 3 * 86400;

// Runs once for each zone of the instantiation below. A time of day alone has no date, so it is
// placed on 4 January 1970. Even far from UTC this keeps the value positive, which
// Time64ToTimeText requires.
TEST_P(TimeZoneTest, TimeOfDayIsFourthOfJanuaryLocal)
{
    long offset = JanuaryOffset();
    // Worked for "IST-5:30": 259200 + 30600 - 19800 = 270000.
    EXPECT_EQ(TimeTextToTime64("08:30:00"), JAN4_UTC + 8 * 3600 + 30 * 60 - offset);
    EXPECT_EQ(TimeTextToTime64("00:00:00"), JAN4_UTC - offset);
    EXPECT_EQ(TimeTextToTime64("23:59:59"), JAN4_UTC + 86399 - offset);
    // Unreadable fields count as 0.
    EXPECT_EQ(TimeTextToTime64("08:xx:00"), JAN4_UTC + 8 * 3600 - offset);
    EXPECT_EQ(TimeTextToTime64("7:5:9"), JAN4_UTC + 7 * 3600 + 5 * 60 + 9 - offset);

    // And back.
    EXPECT_EQ(Time64ToTimeText(TimeTextToTime64("08:30:00")), "08:30:00");
    EXPECT_EQ(Time64ToTimeText(TimeTextToTime64("23:59:59")), "23:59:59");
    // Local midnight is the lower edge of the day; a missing offset would show as another hour
    // here.
    EXPECT_EQ(Time64ToTimeText(JAN4_UTC - offset), "00:00:00");
}

TEST_P(TimeZoneTest, DateTimeTextIsLocal)
{
    std::tm expected = {};
    expected.tm_year = 2012 - 1900;
    expected.tm_mon = 2;
    expected.tm_mday = 4;
    expected.tm_hour = 5;
    expected.tm_min = 6;
    expected.tm_sec = 7;
    // -1 lets mktime find out whether daylight saving applies, so the expected value follows the
    // same zone rules as local time does.
    expected.tm_isdst = -1;
    EXPECT_EQ(DateTimeTextToTime64("2012-03-04 05:06:07"), static_cast<int64_t>(std::mktime(&expected)));
    // A date without a time is refused with -1 as a whole, unlike the time-of-day texts above,
    // where a bad field counts as 0.
    EXPECT_EQ(DateTimeTextToTime64("2012-03-04"), -1);
    EXPECT_EQ(DateTimeTextToTime64(""), -1);
}

// UTC itself, a zone east with a half hour, and a zone west with daylight saving. In TZ texts the
// sign is reversed: "-5:30" means ahead of UTC.
INSTANTIATE_TEST_SUITE_P(Zones, TimeZoneTest, testing::Values("UTC0", "IST-5:30", "EST5EDT,M3.2.0,M11.1.0"));

// The parameterised tests compute their expectations with mktime. These use fixed numbers instead,
// so a mistake shared by both sides would show up.
TEST(TimeTextTest, OffsetAndDaylightSavingComeFromTheZone)
{
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";

    setenv("TZ", "IST-5:30", 1);
    tzset();
    // 08:30 at UTC+5:30 is 03:00 UTC.
    EXPECT_EQ(TimeTextToTime64("08:30:00"), JAN4_UTC + 3 * 3600);

    // Daylight saving runs from the last Sunday in March to the last Sunday in October, so July
    // and January lie on different sides of the change.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Summer: UTC+2; winter: UTC+1.
    EXPECT_EQ(DateTimeTextToTime64("2012-07-01 12:00:00"), 1341136800);  // 10:00 UTC
    EXPECT_EQ(DateTimeTextToTime64("2012-01-01 12:00:00"), 1325415600);  // 11:00 UTC
    EXPECT_EQ(Time64ToTimeText(1341136800), "12:00:00");                 // 10:00 UTC in summer

    // The zone belongs to the whole process. It is put back, or removed if it was not set before,
    // so that later tests see the old one.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(TimeTextTest, UsageErrorsAreAsserted)
{
    EXPECT_DEBUG_DEATH(TimeTextToTime64(""), "strISOTime.empty");
    // The trailing space makes nine characters, one more than "hh:mm:ss" holds.
    EXPECT_DEBUG_DEATH(TimeTextToTime64("08:30:00 "), "strISOTime.size");
    EXPECT_DEBUG_DEATH(Time64ToTimeText(-1), "tmDateTime >= 0");
}

TEST(TimeTextTest, ValidTimeTexts)
{
    // The valid cases mark the rule: exactly three fields of one or two digits, colons between
    // them, hours up to 23, minutes and seconds up to 59. Anything beyond that, even a blank at
    // either end, is refused.
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"00:00:00", true},  {"23:59:59", true},  {"7:5:9", true},      {"07:05:09", true},     {"24:00:00", false},
        {"12:60:00", false}, {"12:00:60", false}, {"12:30", false},     {"12:30:00:00", false}, {"1a:00:00", false},
        {":30:00", false},   {"12::00", false},   {"12:30:", false},    {"123:00:00", false},   {"12:300:00", false},
        {"", false},         {" 1:00:00", false}, {"12:30:00 ", false}, {"12-30-00", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidTimeText(c.text), c.valid) << '"' << c.text << '"';
    EXPECT_FALSE(IsValidTimeText(nullptr));
}

// ---- ReplaceAll -----------------------------------------------------------

TEST(ReplaceAllTest, ReplacesEveryOccurrenceOnce)
{
    EXPECT_EQ(ReplaceAll("it's Bob's", "'", "''"), "it''s Bob''s");
    // Each of the two quotes is doubled on its own, giving four; the pair is not taken for one
    // that is already escaped.
    EXPECT_EQ(ReplaceAll("''", "'", "''"), "''''");
    EXPECT_EQ(ReplaceAll("no quotes", "'", "''"), "no quotes");
    EXPECT_EQ(ReplaceAll("", "'", "''"), "");
    // A replacement holding the target is not searched again.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    // A target longer than its replacement: the search goes on after the replacement.
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
    // The matches at 0 and 3 are replaced; the "ab" left over is no full match and stays.
    EXPECT_EQ(ReplaceAll("abcabcab", "abc", "x"), "xxab");
    // Replacing a text by itself must come to an end. Searching from the start again would loop
    // for ever.
    EXPECT_EQ(ReplaceAll("xabcx", "abc", "abc"), "xabcx");
}

TEST(ReplaceAllTest, EmptyTargetOrReplacementIsAsserted)
{
    // Without assertions the text comes back unchanged. An empty target would otherwise match at
    // every position.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(ReplaceAll("text", "", "x"), "text"), "strTarget.empty");
    EXPECT_DEBUG_DEATH(ReplaceAll("text", "t", ""), "strEscape.empty");
}

// ---- DivideTypesToVector --------------------------------------------------

TEST(DivideTypesTest, BytesUpToTheFirstZero)
{
    // A zero in the first byte means no types are listed, and the result is then the single type
    // 1, not an empty vector. The 4 and 9 behind the zero are ignored.
    const unsigned char none[12] = {0, 4, 9};
    EXPECT_EQ(DivideTypesToVector<int>(none), std::vector<int>({1}));

    const unsigned char some[12] = {1, 4, 9, 0, 16};
    EXPECT_EQ(DivideTypesToVector<int>(some), std::vector<int>({1, 4, 9}));

    // With no zero present the length of the array ends the list, so all 12 bytes are taken. 255
    // must not turn into -1 on the way to int.
    const unsigned char all[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255};
    std::vector<int> types = DivideTypesToVector<int>(all);
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types.front(), 1);
    EXPECT_EQ(types.back(), 255);
}

}  // namespace
