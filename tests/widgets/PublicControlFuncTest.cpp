// Shared control functions: checks, formatting, conversions, paths and geometry.
#include "widgets/CScreenProvider.h"
#include "widgets/PublicControlFunc.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QPixmapCache>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QUrl>
#include <QWidget>

#include <vector>

using namespace PublicControlFunc;

namespace {

// One input and the answer expected for it, shared by all the address suites below.
struct TextCase {
    const char* text;
    bool expected;
};

// GoogleTest finds this by argument lookup and shows the input text when a case fails; without it
// the struct would appear as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

// Each TextCase becomes a test of its own, so one wrong answer does not hide the others.
class IPv4Test : public ::testing::TestWithParam<TextCase> {};

TEST_P(IPv4Test, Check)
{
    EXPECT_EQ(IsValidIPv4Address(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Addresses, IPv4Test,
                         ::testing::Values(TextCase{"192.168.1.10", true}, TextCase{"192.168.001.010", true},
                                           TextCase{"0.1.2.3", true}, TextCase{"255.255.255.255", true},
                                           TextCase{"192.168.1.0", false}, TextCase{"1.2.3", false},
                                           TextCase{"1.2.3.4.5", false}, TextCase{"1.2.3.4.", false},
                                           TextCase{".1.2.3.4", false}, TextCase{"1..2.3", false},
                                           TextCase{"256.1.1.1", false}, TextCase{" 1.2.3.4", false},
                                           TextCase{"1.2.3.999999999999", false}, TextCase{"", false},
                                           TextCase{"1.2.3.4a", false}, TextCase{"1.2.3.0000", false}));

// Runs the second IPv4 check, CheckIPv4Parts, which has to agree with IsValidIPv4Address on the
// inputs that both lists share.
class IPv4PartsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(IPv4PartsTest, Check)
{
    EXPECT_EQ(CheckIPv4Parts(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

// The rules are again four parts, none empty, none above 255 and no zero at the end. New here are
// a part with a minus sign and a part that is a letter; both are refused.
INSTANTIATE_TEST_SUITE_P(Parts, IPv4PartsTest,
                         ::testing::Values(TextCase{"10.0.0.1", true}, TextCase{"010.0.0.1", true},
                                           TextCase{"1..2.3", false}, TextCase{"1.2.3.0", false},
                                           TextCase{"1.2.3.256", false}, TextCase{"1.2.3", false},
                                           TextCase{"1.2.3.4.5", false}, TextCase{"1.2.-3.4", false},
                                           TextCase{"1.2.3.x", false}));

class IPv6Test : public ::testing::TestWithParam<TextCase> {};

TEST_P(IPv6Test, Check)
{
    EXPECT_EQ(IsValidIPv6Address(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, IPv6Test,
    ::testing::Values(TextCase{"::", true}, TextCase{"::1", true}, TextCase{"fe80::1%eth0", true},
                      TextCase{"fe80::1", true}, TextCase{"1:2:3:4:5:6:7:8", true},
                      TextCase{"2001:DB8:0:0:8:800:200C:417A", true}, TextCase{"::ffff:192.168.1.1", true},
                      TextCase{"1:2:3:4:5:6:192.168.1.1", true}, TextCase{"1:2:3:4:5:6::7", true},
                      TextCase{"1::", true}, TextCase{"1:2:3:4:5:6:7", false}, TextCase{"1::2::3", false},
                      TextCase{"1:2:3:4:5:6:7:", false}, TextCase{":1:2:3:4:5:6:7", false},
                      TextCase{"1:2:3:4:5:6:7:12345", false}, TextCase{"1:2:3:4:5:6:7:1.2.3.4", false},
                      TextCase{"::1.2.3.0", false}, TextCase{"1:2", false}, TextCase{":::", false},
                      TextCase{"1:2:3:4:5:6:7:8:9", false}, TextCase{"g::1", false}, TextCase{"1.2.3.4::1", false}));

class MaskTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MaskTest, Check)
{
    EXPECT_EQ(IsValidSubnetMask(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskTest,
                         ::testing::Values(TextCase{"0.0.0.0", true}, TextCase{"255.0.0.0", true},
                                           TextCase{"255.255.255.252", true}, TextCase{"255.255.128.0", true},
                                           TextCase{"255.255.255.254", false}, TextCase{"255.255.255.255", false},
                                           TextCase{"255.255.0.255", false}, TextCase{"255.255.255.0 ", false},
                                           TextCase{"255.255.255.000", false}, TextCase{"255.255.255.1", false}));

// Goes through all 33 prefixes: those from 0 to 30 must be accepted, and 31 and 32 must be
// refused.
TEST(SubnetMaskTest, EveryPrefixFromZeroToThirtyIsAccepted)
{
    for (int prefix = 0; prefix <= 32; ++prefix) {
        // Prefix 0 is handled apart because shifting a 32-bit value by 32 is undefined. For prefix
        // 17 the shift is 15, which gives 0xFFFF8000 and the text 255.255.128.0.
        const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
        const QString text = QStringLiteral("%1.%2.%3.%4")
                                 .arg(mask >> 24)
                                 .arg((mask >> 16) & 0xFF)
                                 .arg((mask >> 8) & 0xFF)
                                 .arg(mask & 0xFF);
        EXPECT_EQ(IsValidSubnetMask(text), prefix <= 30) << text.toStdString();
    }
}

class MulticastTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MulticastTest, Check)
{
    EXPECT_EQ(IsMulticastAddress(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Addresses, MulticastTest,
                         ::testing::Values(TextCase{"224.0.0.1", true}, TextCase{"239.255.255.250x", true},
                                           TextCase{"230.1.2.3", true}, TextCase{"223.1.1.1", false},
                                           TextCase{"240.0.0.1", false}, TextCase{"224.256.0.1", false},
                                           TextCase{" 224.0.0.1", false}, TextCase{"224.0.0", false}));

class MacTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MacTest, Check)
{
    EXPECT_EQ(IsValidMacAddress(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

// Six pairs of hex digits in either case, separated by colons only; dashes, a missing pair or a
// colon at the end are refused.
INSTANTIATE_TEST_SUITE_P(Addresses, MacTest,
                         ::testing::Values(TextCase{"00:1a:2B:3c:4D:5e", true}, TextCase{"FF:FF:FF:FF:FF:FF", true},
                                           TextCase{"00:1a:2B:3c:4D", false}, TextCase{"00-1a-2B-3c-4D-5e", false},
                                           TextCase{"00:1a:2B:3c:4D:5e:", false}, TextCase{"0g:1a:2B:3c:4D:5e", false},
                                           TextCase{"", false}));

TEST(NameCheckTest, EachForbiddenCharacterIsRefused)
{
    // An empty name counts as valid, so a caller that needs some text has to check for that
    // itself.
    EXPECT_TRUE(IsValidName(QString()));
    EXPECT_TRUE(IsValidName(QStringLiteral("Camera 12 lobby")));
    EXPECT_TRUE(IsValidName(QString::fromUtf8("大厅 1")));
    // Each of the ten characters is put in the middle of a name, so a check that looked only at
    // the ends would fail.
    for (const QChar c : QStringLiteral("'\\/:*?\"<>|")) {
        const QString name = QStringLiteral("ab") + c + QStringLiteral("cd");
        EXPECT_FALSE(IsValidName(name)) << name.toStdString();
        // The two checks differ in one character of this set: the apostrophe is refused in a name
        // but allowed in a file name.
        EXPECT_EQ(IsValidFileName(name), c == QLatin1Char('\'')) << name.toStdString();
    }
    EXPECT_TRUE(IsValidFileName(QStringLiteral("it's.txt")));
    EXPECT_TRUE(IsValidName(QStringLiteral("a.b-c_d(e)")));
}

TEST(DoubleByteTest, FindsAGbkPairAnywhere)
{
    // A null pointer is accepted and treated like an empty string.
    EXPECT_FALSE(ContainsDoubleByteChar(nullptr));
    EXPECT_FALSE(ContainsDoubleByteChar(""));
    EXPECT_FALSE(ContainsDoubleByteChar("plain ascii"));
    // The pair comes after two plain letters, so the search has to move along the text and not
    // look at the start alone.
    EXPECT_TRUE(ContainsDoubleByteChar("ab\xC4\xE3"));
    // 0x40 is accepted as a follower here, while 0x3F is refused below; that fixes the lower
    // limit.
    EXPECT_TRUE(ContainsDoubleByteChar("\x81\x40"));
    EXPECT_FALSE(ContainsDoubleByteChar("ab\xC4"));    // the last byte has no follower
    EXPECT_FALSE(ContainsDoubleByteChar("\xC4\x3F"));  // follower below 0x40
    EXPECT_FALSE(ContainsDoubleByteChar("\xFF\xA0"));  // lead byte above 0xFE
}

TEST(MonthDayTest, RefusesDaysAMonthNeverHas)
{
    EXPECT_FALSE(IsValidMonthDay(2, 30));
    EXPECT_FALSE(IsValidMonthDay(2, 31));
    // The function gets no year, so it has to allow 29 February.
    EXPECT_TRUE(IsValidMonthDay(2, 29));
    for (int month : {4, 6, 9, 11}) {
        EXPECT_FALSE(IsValidMonthDay(month, 31));
        EXPECT_TRUE(IsValidMonthDay(month, 30));
    }
    EXPECT_TRUE(IsValidMonthDay(1, 31));
    EXPECT_TRUE(IsValidMonthDay(13, 40));  // no range check
}

TEST(FormatTest, ByteSizesUseTheDefaultLocale)
{
    // A default-constructed QLocale holds the current default. It is put back at the end because
    // the default applies to the whole process and would change the results of later tests. Only
    // EXPECT_ checks are used in between, so a failed check does not skip that step.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatByteSize(0), QStringLiteral("0"));
    EXPECT_EQ(FormatByteSize(1023), QStringLiteral("1023"));
    EXPECT_EQ(FormatByteSize(1024), QStringLiteral("1 KB"));
    // Kilobytes are cut, not rounded: 1048575 / 1024 is 1023.999, shown as 1023.
    EXPECT_EQ(FormatByteSize(1048575), QStringLiteral("1023 KB"));
    // The decimals grow with the unit: none for bytes and KB, one for MB, two for GB and three for
    // TB.
    EXPECT_EQ(FormatByteSize(1048576), QStringLiteral("1.0 MB"));
    // 1536 MB divided by 1024 is 1.5 GB. The cast to 64 bits comes before the shift, which would
    // overflow an int.
    EXPECT_EQ(FormatByteSize(quint64(1536) << 20), QStringLiteral("1.50 GB"));
    EXPECT_EQ(FormatByteSize(quint64(3) << 40), QStringLiteral("3.000 TB"));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatByteSize(1048576), QStringLiteral("1,0 MB"));
    // One byte less than 1023 MB is rounded up to 1023.0, unlike the kilobytes above. The German
    // locale writes the grouping point and the decimal comma.
    EXPECT_EQ(FormatByteSize(1023ull * 1024 * 1024 - 1), QStringLiteral("1.023,0 MB"));
    QLocale::setDefault(previous);
}

TEST(FormatTest, PaddedOctetsQuotesAndSmallHelpers)
{
    // Each octet is filled with zeros to three digits; octets that already have three stay as they
    // are.
    EXPECT_EQ(PadIPv4Octets(QStringLiteral("10.0.0.1")), QStringLiteral("010.000.000.001"));
    EXPECT_EQ(PadIPv4Octets(QStringLiteral("192.168.001.10")), QStringLiteral("192.168.001.010"));
    // Input that is not an accepted address gives an empty string, and the zero in the last octet
    // is enough for that.
    EXPECT_EQ(PadIPv4Octets(QStringLiteral("10.0.0.0")), QString());
    EXPECT_EQ(PadIPv4Octets(QStringLiteral("host")), QString());

    // The entity &quot; is turned into a real quote and the whole text is then put between quotes.
    // An empty text still gets its two quotes.
    EXPECT_EQ(QuoteText(QStringLiteral("a&quot;b")), QStringLiteral("\"a\"b\""));
    EXPECT_EQ(QuoteText(QString()), QStringLiteral("\"\""));

    EXPECT_EQ(EventTypeName(0), QStringLiteral("None"));
    EXPECT_EQ(EventTypeName(63), QStringLiteral("Drop"));
    EXPECT_EQ(EventTypeName(129), QStringLiteral("HoverMove"));
    // A number without a name is returned as its digits.
    EXPECT_EQ(EventTypeName(15), QStringLiteral("15"));
    EXPECT_EQ(CopyText(QStringLiteral("x y")), QStringLiteral("x y"));
}

TEST(ConversionTest, LocalCodecIsGbk)
{
    // Two characters of two bytes each in GBK. The flag true selects this codec in all three
    // conversions.
    const char gbk[] = "\xC4\xE3\xBA\xC3";
    EXPECT_EQ(MultiByteToQString(gbk, true), QString::fromUtf8("你好"));
    EXPECT_EQ(QStringToMultiByte(QString::fromUtf8("你好"), true), std::string(gbk));
    EXPECT_EQ(QStringToByteArray(QString::fromUtf8("你好"), true), QByteArray(gbk));
}

TEST(ConversionTest, SystemCodecRoundTripsAndStopsAtZero)
{
    const QString text = QString::fromUtf8("Camera-01 大厅");
    const std::string bytes = QStringToMultiByte(text, false);
    // The round trip needs a system codec that can encode the two Chinese characters, as UTF-8
    // can.
    EXPECT_EQ(MultiByteToQString(bytes.c_str(), false), text);
    EXPECT_EQ(QStringToByteArray(text, false), QByteArray(bytes.c_str()));

    // The zero character is appended separately, which makes five characters with the zero in the
    // middle.
    QString withZero = QStringLiteral("ab");
    withZero.append(QChar(0));
    withZero.append(QStringLiteral("cd"));
    // The std::string ends before the zero, while the byte array keeps all five characters, so the
    // two conversions are not interchangeable for such text.
    EXPECT_EQ(QStringToMultiByte(withZero, false), std::string("ab"));
    EXPECT_EQ(QStringToByteArray(withZero, false).size(), 5);
    EXPECT_EQ(MultiByteToQString(nullptr, false), QString());
}

TEST(PathTest, AppDirAndAbsolutePaths)
{
    const QString app = QCoreApplication::applicationDirPath();
    // The directory comes back with a slash at its end, so a relative name can be appended
    // directly.
    EXPECT_EQ(GetAppDirPath(), app + QLatin1Char('/'));
    EXPECT_EQ(GetAbsolutePath(QStringLiteral("translations/x.qm")), app + QStringLiteral("/translations/x.qm"));
    // A path that is already absolute is returned unchanged.
    EXPECT_EQ(GetAbsolutePath(QStringLiteral("/etc/hosts")), QStringLiteral("/etc/hosts"));
}

TEST(PathTest, LocalFilesOfADrop)
{
    QMimeData data;
    // A drop without URLs and a null pointer both give an empty list.
    EXPECT_TRUE(GetLocalFiles(&data).isEmpty());
    EXPECT_TRUE(GetLocalFiles(nullptr).isEmpty());
    // The web address between the two files is skipped, the order of the files is kept, and the
    // space in the second name survives the trip through a URL.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), QUrl(QStringLiteral("http://example.invalid/b")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/c d.xml"))});
    EXPECT_EQ(GetLocalFiles(&data), QStringList({QStringLiteral("/tmp/a.png"), QStringLiteral("/tmp/c d.xml")}));
}

TEST(PixmapTest, LoadsOnceAndRetriesMissingFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.png"));

    // A failed load must not be stored in the cache; otherwise the file written below would never
    // be picked up under the same path.
    EXPECT_TRUE(LoadPixmap(path).isNull());
    QPixmap cached;
    EXPECT_FALSE(QPixmapCache::find(path, &cached));

    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(60, 120, 200));
    ASSERT_TRUE(image.save(path));
    const QPixmap first = LoadPixmap(path);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(6, 4));
    // The path itself is the cache key.
    EXPECT_TRUE(QPixmapCache::find(path, &cached));

    // Served from the cache even when the file changes or goes.
    QFile::remove(path);
    // Equal cache keys mean that both pixmaps share the same data. The file is gone by now, so
    // this result can only come from the cache.
    EXPECT_EQ(LoadPixmap(path).cacheKey(), first.cacheKey());
    // The same function also loads from the application's Qt resources.
    EXPECT_FALSE(LoadPixmap(QStringLiteral(":/images/Dialog/dialog_bg.png")).isNull());
}

TEST(GeometryTest, RoundRegionsCutOnlyTheirCorners)
{
    // QRect corners are inclusive: the right edge is 10 + 100 - 1 = 109 and the bottom 20 + 50 - 1
    // = 69, so each corner tested below is a pixel of the full rectangle.
    const QRect r(10, 20, 100, 50);
    const QRegion all = GetRoundRegion(r, 4);
    // The cut corners must not shrink the region: it still reaches all four sides, as the two
    // points in the middle of the left and top edges also show.
    EXPECT_EQ(all.boundingRect(), r);
    EXPECT_FALSE(all.contains(r.topLeft()));
    EXPECT_FALSE(all.contains(r.topRight()));
    EXPECT_FALSE(all.contains(r.bottomLeft()));
    EXPECT_FALSE(all.contains(r.bottomRight()));
    EXPECT_TRUE(all.contains(r.center()));
    EXPECT_TRUE(all.contains(QPoint(r.left(), r.center().y())));
    EXPECT_TRUE(all.contains(QPoint(r.center().x(), r.top())));

    // Only the corners on the named side are rounded; those on the opposite side stay square.
    const QRegion left = GetLeftRoundRegion(r, 4);
    EXPECT_FALSE(left.contains(r.topLeft()));
    EXPECT_FALSE(left.contains(r.bottomLeft()));
    EXPECT_TRUE(left.contains(r.topRight()));
    EXPECT_TRUE(left.contains(r.bottomRight()));

    const QRegion right = GetRightRoundRegion(r, 4);
    EXPECT_TRUE(right.contains(r.topLeft()));
    EXPECT_FALSE(right.contains(r.topRight()));
    EXPECT_FALSE(right.contains(r.bottomRight()));

    const QRegion top = GetTopRoundRegion(r, 4);
    EXPECT_FALSE(top.contains(r.topLeft()));
    EXPECT_FALSE(top.contains(r.topRight()));
    EXPECT_TRUE(top.contains(r.bottomLeft()));
    EXPECT_TRUE(top.contains(r.bottomRight()));
    EXPECT_EQ(top.boundingRect(), r);
}

TEST(GeometryTest, ScaleSizeToFit)
{
    // The ratio is kept and the tighter side decides: 1600 x 1200 into 400 x 400 is scaled by 1/4
    // to 400 x 300. Small sources are enlarged, 100 x 50 by 10 to 1000 x 500. A source with a zero
    // side has no ratio and gets the full maximum size.
    struct Case {
        int srcW, srcH, maxW, maxH, w, h;
    } cases[] = {
        {1600, 1200, 400, 400, 400, 300}, {1200, 1600, 400, 400, 300, 400}, {0, 100, 400, 400, 400, 400},
        {100, 0, 300, 200, 300, 200},     {400, 400, 400, 400, 400, 400},   {100, 50, 1000, 1000, 1000, 500},
    };
    for (const Case& c : cases) {
        // Starts from values no case expects, so an output that is left unwritten is noticed.
        int w = -1, h = -1;
        ScaleSizeToFit(c.srcW, c.srcH, c.maxW, c.maxH, &w, &h);
        EXPECT_EQ(w, c.w) << c.srcW << "x" << c.srcH;
        EXPECT_EQ(h, c.h) << c.srcW << "x" << c.srcH;
    }
}

TEST(GeometryTest, Comparators)
{
    QStandardItemModel model(3, 1);
    EXPECT_TRUE(ModelIndexRowLessThan(model.index(0, 0), model.index(2, 0)));
    // Equal rows must give false, because std::sort needs a strict order.
    EXPECT_FALSE(ModelIndexRowLessThan(model.index(2, 0), model.index(2, 0)));
    // The second rectangle is further right but higher up, so the two comparators must give
    // different answers for the same pair.
    EXPECT_TRUE(RectXLessThan(QRect(1, 9, 1, 1), QRect(2, 0, 1, 1)));
    EXPECT_FALSE(RectYLessThan(QRect(1, 9, 1, 1), QRect(2, 0, 1, 1)));
}

// The screen list is static and shared by the whole process, so it is reset after each test, even
// one that stopped at a failed assertion.
class ScreenFixture : public ::testing::Test {
protected:
    void TearDown() override { CScreenProvider::ResetScreens(); }
};

TEST_F(ScreenFixture, KeepPointOverTaskBarAtTheBottom)
{
    // Each entry is the full screen and then its usable area. The bar takes rows 1040 to 1079, so
    // a point at 1060 moves up to 1039, the last usable row.
    CScreenProvider::SetScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
    EXPECT_EQ(KeepPointOnScreen(QPoint(500, 300)), QPoint(500, 300));
    EXPECT_EQ(KeepPointOnScreen(QPoint(500, 1060)), QPoint(500, 1039));

    // A second screen directly below: the point may go on.
    CScreenProvider::SetScreens(
        {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}, {QRect(0, 1080, 1920, 1080), QRect(0, 1080, 1920, 1080)}});
    EXPECT_EQ(KeepPointOnScreen(QPoint(500, 1060)), QPoint(500, 1060));
}

TEST_F(ScreenFixture, KeepPointTaskBarOnOtherEdges)
{
    // Right.
    CScreenProvider::SetScreens({{QRect(0, 0, 1000, 800), QRect(0, 0, 960, 800)}});
    // The usable area is 960 wide and starts at 0, so its last column is 959.
    EXPECT_EQ(KeepPointOnScreen(QPoint(980, 100)), QPoint(959, 100));
    // Left.
    CScreenProvider::SetScreens({{QRect(0, 0, 1000, 800), QRect(40, 0, 960, 800)}});
    EXPECT_EQ(KeepPointOnScreen(QPoint(10, 100)), QPoint(40, 100));
    // Top.
    CScreenProvider::SetScreens({{QRect(0, 0, 1000, 800), QRect(0, 30, 1000, 770)}});
    EXPECT_EQ(KeepPointOnScreen(QPoint(10, 5)), QPoint(10, 30));
    // Top, with a screen above it.
    CScreenProvider::SetScreens(
        {{QRect(0, 0, 1000, 800), QRect(0, 30, 1000, 770)}, {QRect(0, -600, 800, 600), QRect(0, -600, 800, 600)}});
    // The upper screen ends at row -1, directly above this one, so the point is left where it is,
    // as with the screen below in the test before.
    EXPECT_EQ(KeepPointOnScreen(QPoint(10, 5)), QPoint(10, 5));
}

TEST_F(ScreenFixture, KeepPointWithoutScreensIsUnchanged)
{
    // Without a screen there is nothing to keep the point on, so even a far-off point comes back
    // unchanged.
    CScreenProvider::SetScreens({});
    EXPECT_EQ(KeepPointOnScreen(QPoint(-5000, 7)), QPoint(-5000, 7));
}

TEST_F(ScreenFixture, FitRectToTheWindowsScreen)
{
    CScreenProvider::SetScreens({{QRect(0, 0, 800, 600), QRect(0, 0, 800, 560)}});
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    // The rectangle is pushed in from the right and the bottom: 800 - 200 = 600 and 600 - 100 =
    // 500. The limit is the full screen, not the usable height of 560.
    EXPECT_EQ(FitRectToScreen(QRect(700, 550, 200, 100), &window), QRect(600, 500, 200, 100));
    EXPECT_EQ(FitRectToScreen(QRect(10, 10, 200, 100), &window), QRect(10, 10, 200, 100));
    // 10 + 590 ends exactly at the screen's height of 600 and still fits.
    EXPECT_EQ(FitRectToScreen(QRect(600, 10, 200, 590), &window), QRect(600, 10, 200, 590));
}

TEST_F(ScreenFixture, DropDownBelowElseAboveAndInsideTheAnchorsScreen)
{
    // A task bar at the bottom of the first screen; a smaller second screen to its right.
    CScreenProvider::SetScreens(
        {{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)}, {QRect(1000, 0, 800, 600), QRect(1000, 0, 800, 600)}});
    struct Case {
        const char* what;
        QRect anchor;
        QSize popup;
        QPoint expected;
    };
    const QSize calendar(300, 200);
    // Below means the anchor's inclusive bottom row: 100 + 24 - 1 = 123. At 537 the popup covers
    // 560 to 760 and just fits; at 538 it would end at 761, so it goes above to 538 - 200 = 338.
    // When neither side fits, the side with more room is taken and the result is clamped: 450 -
    // 500 becomes 0, and the 600-high popup ends at 760, so it starts at 160. If it is taller than
    // the screen, its top stays visible.
    const std::vector<Case> cases = {
        {"room below", QRect(100, 100, 160, 24), calendar, QPoint(100, 123)},
        {"just room below", QRect(100, 537, 160, 24), calendar, QPoint(100, 560)},
        {"one pixel short below", QRect(100, 538, 160, 24), calendar, QPoint(100, 338)},
        {"over the task bar", QRect(100, 700, 160, 24), calendar, QPoint(100, 500)},
        {"right edge", QRect(900, 100, 160, 24), calendar, QPoint(700, 123)},
        {"left of the screens", QRect(-50, 100, 160, 24), calendar, QPoint(0, 123)},
        {"bottom of the second screen", QRect(1500, 560, 160, 24), calendar, QPoint(1500, 360)},
        {"right edge of the second screen", QRect(1700, 100, 100, 24), calendar, QPoint(1500, 123)},
        {"no room either way, more above", QRect(100, 450, 160, 24), QSize(300, 500), QPoint(100, 0)},
        {"no room either way, more below", QRect(100, 200, 160, 24), QSize(300, 600), QPoint(100, 160)},
        {"taller than the screen", QRect(100, 300, 160, 24), QSize(300, 900), QPoint(100, 0)},
    };
    for (const Case& c : cases) {
        // A top-level widget without a parent, so its geometry is already in screen coordinates
        // and it need not be shown.
        QWidget anchor;
        anchor.setGeometry(c.anchor);
        EXPECT_EQ(DropDownPosition(&anchor, c.popup), c.expected) << c.what;
    }
}

}  // namespace
