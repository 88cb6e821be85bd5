// Device-type names, IP alarm link texts, directories, the executable's
// directory, IPv4 texts and host-name resolution.
#include "foundation/Functional.h"

#include <VektControl.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- GetDeviceTypeName ----------------------------------------------------

TEST(DeviceTypeNameTest, CodesWithoutANameAreUnknown)
{
    // The old content shows that each call overwrites the name, also for a code it does not know.
    std::string name = "stale";
    // 0 and 203 lie just outside the range that the next test walks through; 24 and 99 are gaps
    // within it.
    for (int code : {0, 203, -1, 255, 701, 24, 99, 1000}) {
        GetDeviceTypeName(name, code);
        EXPECT_EQ(name, "Unknown") << code;
    }
    GetDeviceTypeName(name, 20);
    EXPECT_EQ(name, "Network Video Decoder");
    GetDeviceTypeName(name, 121);
    EXPECT_EQ(name, "Video Matrix");
    GetDeviceTypeName(name, 100);
    EXPECT_EQ(name, "Network Camera");
}

// Counting catches a lost or added entry, and the set catches two codes sharing one name: a
// duplicate would leave the count at 108 but make the set smaller.
TEST(DeviceTypeNameTest, OneHundredAndEightNamedCodes)
{
    int named = 0;
    std::set<std::string> names;
    std::string name;
    for (int code = 1; code <= 202; ++code) {
        GetDeviceTypeName(name, code);
        if (name == "Unknown") continue;
        ++named;
        names.insert(name);
    }
    EXPECT_EQ(named, 108);
    EXPECT_EQ(names.size(), 108u) << "every name is its own";
}

// ---- IP alarm link texts --------------------------------------------------

struct StatusBlock {
    // 32 entries of 36 bytes starting at 9508 end exactly here: 9508 + 32 * 36 = 10660.
    unsigned char bytes[10660];
};
struct Block64 {
    unsigned char bytes[IPDEV_BLOCK64_MIN_SIZE];
};
struct AlarmLink {
    // The tests fill just the first two bytes, the id to look for and the number to show; the rest
    // stays zero.
    unsigned char bytes[20];
};

class LinkTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Entries that a test does not set hold id 0 after this. The check that id 0 is no link
        // depends on it.
        std::memset(&m_block, 0, sizeof(m_block));
        std::memset(&m_block64, 0, sizeof(m_block64));
    }
    // The id is the second byte of its entry, and entries are 36 bytes apart. Entry 2 has its id
    // at 9509 + 72 = 9581.
    void SetId32(int entry, unsigned char id) { m_block.bytes[9509 + 36 * entry] = id; }
    // The same idea with entries 496 bytes apart. The last one, 63, lies at 19033 + 31248 = 50281,
    // so the block must be larger than that.
    void SetId64(int entry, unsigned char id) { m_block64.bytes[19033 + 496 * entry] = id; }
    static AlarmLink Link(unsigned char id, unsigned char number)
    {
        AlarmLink link = {};
        link.bytes[0] = id;
        link.bytes[1] = number;
        return link;
    }

    StatusBlock m_block;
    Block64 m_block64;
};

TEST_F(LinkTextTest, ThirtyTwoEntryBlock)
{
    // Entries count from 0 but the text counts from 1, so entry 2 gives "D3". With the same id in
    // entry 5 as well, a search from the back would give "D6".
    SetId32(2, 7);
    SetId32(5, 7);  // the first entry counts
    SetId32(31, 9);
    // Bytes around the id byte do not count.
    m_block.bytes[9508 + 36 * 3] = 8;
    // Id 8 is placed on both sides of entry 3's id byte only. The lookup of id 8 further down must
    // find nothing, which pins the offset exactly.
    m_block.bytes[9510 + 36 * 3] = 8;

    std::string text = "stale";
    FormatLinkTextIn(text, &m_block, Link(7, 5).bytes);
    EXPECT_EQ(text, "D3<-5");
    FormatLinkTextOut(text, &m_block, Link(7, 5).bytes);
    EXPECT_EQ(text, "D3->5");
    // These overloads take the structures themselves and return the text. They must agree with the
    // pointer forms above.
    EXPECT_EQ(FormatLinkTextIn(m_block, Link(9, 12)), "D32<-12");
    EXPECT_EQ(FormatLinkTextOut(m_block, Link(9, 0)), "D32->0");

    // Id 0 is no link, even with entries holding 0.
    FormatLinkTextIn(text, &m_block, Link(0, 5).bytes);
    // The text still held the last result, so an empty one shows that it is cleared when there is
    // no link.
    EXPECT_EQ(text, "");
    EXPECT_EQ(FormatLinkTextOut(m_block, Link(8, 1)), "");
    EXPECT_EQ(FormatLinkTextIn(m_block, Link(200, 1)), "");
}

TEST_F(LinkTextTest, SixtyFourEntryBlockIsSearchedWhole)
{
    SetId64(0, 3);
    SetId64(40, 11);
    // The last entry. A search ending one too early would miss it, and one limited to 32 entries
    // would miss entry 40 too.
    SetId64(63, 12);
    std::string text;
    FormatLinkTextIn64(text, &m_block64, Link(3, 1).bytes);
    EXPECT_EQ(text, "D1<-1");
    FormatLinkTextIn64(text, &m_block64, Link(11, 2).bytes);
    EXPECT_EQ(text, "D41<-2");
    // Outputs too reach entries 33 to 64.
    FormatLinkTextOut64(text, &m_block64, Link(11, 4).bytes);
    EXPECT_EQ(text, "D41->4");
    FormatLinkTextOut64(text, &m_block64, Link(12, 4).bytes);
    EXPECT_EQ(text, "D64->4");
    // Id 13 is in no entry, and the text from the call before must not remain.
    FormatLinkTextOut64(text, &m_block64, Link(13, 4).bytes);
    EXPECT_EQ(text, "");
}

// ---- Directories ----------------------------------------------------------

class DirectoryTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing is created under an
    // invalid path.
    void SetUp() override { ASSERT_TRUE(m_temp.isValid()); }
    std::string Path(const char* relative) const { return (m_temp.path() + "/" + relative).toStdString(); }
    static bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
    static bool IsDir(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }
    static void Touch(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        // This fatal check leaves only Touch, not the test that called it. The test goes on and
        // notices the missing file later.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }

    QTemporaryDir m_temp;
};

TEST_F(DirectoryTest, MakeDirectoryCreatesEveryPartBeforeASeparator)
{
    // The final separator makes "c" a part that is followed by one, so all three levels are
    // created.
    MakeDirectory(Path("a/b/c/").c_str());
    EXPECT_TRUE(IsDir(Path("a/b/c")));

    // Without the final separator the last part is not made.
    MakeDirectory(Path("x/y/z").c_str());
    EXPECT_TRUE(IsDir(Path("x/y")));
    EXPECT_FALSE(Exists(Path("x/y/z")));

    // Backslashes separate too; existing directories are no failure.
    MakeDirectory((m_temp.path().toStdString() + "\\p\\q\\").c_str());
    EXPECT_TRUE(IsDir(Path("p/q")));
    MakeDirectory(Path("a/b/c/").c_str());
    EXPECT_TRUE(IsDir(Path("a/b/c")));

    // With assertions off the call is carried out here and must simply come back.
    EXPECT_DEBUG_DEATH(MakeDirectory(nullptr), "pPath != NULL");
}

TEST_F(DirectoryTest, MakeDirectoryNeverCutsAPartShort)
{
    // A part longer than 259 characters is left alone rather than made under a cut name.
    std::string base = Path("");
    // Filled up so that the whole path has exactly 300 characters, whatever the length of the
    // temporary directory.
    std::string longPart = base + std::string(300 - base.size(), 'l');
    MakeDirectory((longPart + "/").c_str());
    EXPECT_FALSE(Exists(longPart));
    // This is the telling check. The system may refuse the long name by itself, but a name cut at
    // 259 characters could well be created.
    EXPECT_FALSE(Exists(longPart.substr(0, 259)));
}

TEST_F(DirectoryTest, DeleteDirectoryRemovesTreeOrFile)
{
    // A file on every level, so each directory has to be emptied before it can be removed.
    MakeDirectory(Path("tree/sub/deeper/").c_str());
    Touch(Path("tree/one.txt"));
    Touch(Path("tree/sub/two.txt"));
    Touch(Path("tree/sub/deeper/three.txt"));
    EXPECT_TRUE(DeleteDirectory(Path("tree").c_str()));
    EXPECT_FALSE(Exists(Path("tree")));

    Touch(Path("plain.txt"));
    EXPECT_TRUE(DeleteDirectory(Path("plain.txt").c_str()));
    EXPECT_FALSE(Exists(Path("plain.txt")));

    // Something that is not there counts as a failure, not as already deleted.
    EXPECT_FALSE(DeleteDirectory(Path("missing").c_str()));
    EXPECT_FALSE(DeleteDirectory(nullptr));
}

TEST_F(DirectoryTest, DeleteDirectoryRemovesLinksWithoutFollowingThem)
{
    MakeDirectory(Path("outside/").c_str());
    Touch(Path("outside/keep.txt"));
    MakeDirectory(Path("tree/").c_str());
    // One link to a directory, one to a file, and one that is handed to DeleteDirectory itself.
    // Following any of them would reach keep.txt.
    ASSERT_EQ(::symlink(Path("outside").c_str(), Path("tree/link").c_str()), 0);
    ASSERT_EQ(::symlink(Path("outside/keep.txt").c_str(), Path("tree/filelink").c_str()), 0);
    ASSERT_EQ(::symlink(Path("outside").c_str(), Path("toplink").c_str()), 0);

    EXPECT_TRUE(DeleteDirectory(Path("tree").c_str()));
    EXPECT_FALSE(Exists(Path("tree")));
    EXPECT_TRUE(Exists(Path("outside/keep.txt")));

    // A link given itself goes as a link.
    EXPECT_TRUE(DeleteDirectory(Path("toplink").c_str()));
    // isSymLink looks at the link, whereas an existence check looks at its target, which is still
    // there.
    EXPECT_FALSE(QFileInfo(QString::fromStdString(Path("toplink"))).isSymLink());
    EXPECT_TRUE(Exists(Path("outside/keep.txt")));
}

TEST(ExeDirectoryTest, DirectoryOfTheExecutableWithSeparator)
{
    std::string expected = QCoreApplication::applicationDirPath().toStdString() + "/";
    EXPECT_EQ(GetExeDirectory(), expected);
    // The second call must give the same text, with no further separator added.
    EXPECT_EQ(GetExeDirectory(), expected);
}

// ---- ParseIPv4Text --------------------------------------------------------

TEST(ParseIPv4TextTest, Texts)
{
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    };
    const Case cases[] = {
        {"192.168.1.10", true, (192u << 24) + (168u << 16) + (1u << 8) + 10u},
        {"0.0.0.0", true, 0},
        {"255.255.255.255", true, 0xFFFFFFFFu},
        {"", true, 0},
        {"1.2.3.4 ", true, 0x01020304u},
        {" 1. 2. 3. 4", true, 0x01020304u},
        {"001.002.003.004", true, 0x01020304u},
        {"1.2.3", false, 0},
        {"1.2.3.256", false, 0},
        {"1.2.3.4.5", false, 0},
        {"1.2..4", false, 0},
        {"1.2.3.", false, 0},
        {".1.2.3", false, 0},
        {"1 .2.3.4", false, 0},
        {"a.b.c.d", false, 0},
        {"1.2.3.-4", false, 0},
        {"1.2.3.4x", false, 0},
        {"99999999999999999999.1.1.1", false, 0},
        {"   ", false, 0},
    };
    for (const Case& c : cases) {
        // A start value that no case expects. It shows that the result is written on failure too,
        // as 0, and not left alone.
        uint32_t value = 12345;
        EXPECT_EQ(ParseIPv4Text(c.text, &value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

// ---- ResolveHostAddress ---------------------------------------------------

class ResolveHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before and after each test, so names added by one test cannot answer for
        // another.
        VektControl_ClearHosts();
        VektControl_SetHostsOnly(1);
    }
    void TearDown() override
    {
        VektControl_ClearHosts();
        VektControl_SetHostsOnly(0);
    }
};

// The IPv6 address stands between the two IPv4 ones. Grouping by address family would change the
// order and fail here.
TEST_F(ResolveHostTest, AddressesInResolverOrder)
{
    VektControl_AddHost("decoder.test", "203.0.113.7");
    VektControl_AddHost("decoder.test", "2001:db8::1");
    VektControl_AddHost("decoder.test", "198.51.100.20");
    std::vector<std::string> addresses = ResolveHostAddress("decoder.test");
    EXPECT_EQ(addresses,
              std::vector<std::string>({"203.0.113.7", "2001:0db8:0000:0000:0000:0000:0000:0001", "198.51.100.20"}));
}

TEST_F(ResolveHostTest, IPv6GroupsAreFourDigitsWithoutShortening)
{
    VektControl_AddHost("v6.test", "::");
    // Short groups are padded on the left (a becomes 000a), and "::" is written out as the zero
    // groups it stands for, making eight groups in all.
    VektControl_AddHost("v6.test", "fe80::a:bc:def:1234");
    std::vector<std::string> addresses = ResolveHostAddress("v6.test");
    EXPECT_EQ(addresses, std::vector<std::string>(
                             {"0000:0000:0000:0000:0000:0000:0000:0000", "fe80:0000:0000:0000:000a:00bc:0def:1234"}));
}

TEST_F(ResolveHostTest, EmptyOrUnknownNameGivesNoAddress)
{
    // A name without an address gives an empty list; the caller needs no separate error path.
    EXPECT_TRUE(ResolveHostAddress("").empty());
    EXPECT_TRUE(ResolveHostAddress("unknown.test").empty());
}

}  // namespace
