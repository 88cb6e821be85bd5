// Device-type sets, the fixed type lists and the predicates over them.
#include "devices/DeviceCaps.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// Both ends are included, so Range(194, 198) yields the five codes 194 to 198. A first above last
// gives an empty set. The largest unsigned value must not be passed as last, since code <= last
// would then hold for every code and the loop would not end.
std::set<unsigned> Range(unsigned first, unsigned last)
{
    std::set<unsigned> codes;
    for (unsigned code = first; code <= last; ++code)
        codes.insert(code);
    return codes;
}

// Merges the parts into one set, which lets an expected list be written as a mix of single codes
// and Range() runs. A code that appears in two parts is stored once and raises no error, so the
// callers that compare size() with a literal catch an accidental overlap or a dropped entry.
std::set<unsigned> Codes(std::initializer_list<std::set<unsigned>> parts)
{
    std::set<unsigned> codes;
    for (const auto& part : parts)
        codes.insert(part.begin(), part.end());
    return codes;
}

// Every code from 0 to 1000 answers as the expected set says.
void ExpectExactly(const std::function<bool(unsigned)>& predicate, const std::set<unsigned>& expected, const char* name)
{
    // Walking the whole span checks both directions: a code missing from the predicate fails, and
    // so does one it accepts beyond the expected set. An expected code above 1000 would go
    // unchecked, so the sets must stay within this span. EXPECT_EQ does not stop the loop, so one
    // run reports each code that disagrees.
    for (unsigned code = 0; code <= 1000; ++code)
        EXPECT_EQ(predicate(code), expected.count(code) != 0) << name << " of " << code;
    // Probes the top of the 16-bit range, far outside the loop, where no list may match.
    EXPECT_FALSE(predicate(65535)) << name;
}

// Gives the tests a reference to the shared instance, which they do not own. Since it is reachable
// without a captured variable, the predicate lambdas below can be captureless. The pointer is
// dereferenced unchecked, so GetInstance() must not return null.
const DeviceCaps& Caps()
{
    return *DeviceCaps::GetInstance();
}

}  // namespace

TEST(DeviceCapsTest, TypeSetsHoldExactlyTheirCodes)
{
    const std::set<unsigned> set1 = {20,  4,   27,  28,  29,  102, 131, 132, 133,
                                     130, 309, 310, 311, 312, 313, 701, 702, 201};
    const std::set<unsigned> set2 = {121, 142, 143, 144, 145, 146};
    // Set 3 fits around set 1: 301 to 308 and 314 to 322 leave out 309 to 313, which belong to set
    // 1. The run 122 to 130 includes its end, which makes 130 the only code the two sets share.
    const std::set<unsigned> set3 =
        Codes({{100, 101, 103, 104}, Range(122, 130), {134, 135, 141, 161}, Range(301, 308), Range(314, 322)});
    // The sizes guard the expected data itself, because a std::set silently drops a code typed
    // twice. For set 3 the parts add up as 4 + 9 + 4 + 8 + 9 = 34.
    EXPECT_EQ(set1.size(), 18u);
    EXPECT_EQ(set3.size(), 34u);
    ExpectExactly([](unsigned t) { return Caps().IsInTypeSet1(t); }, set1, "set 1");
    ExpectExactly([](unsigned t) { return Caps().IsInTypeSet2(t); }, set2, "set 2");
    ExpectExactly([](unsigned t) { return Caps().IsInTypeSet3(t); }, set3, "set 3");
    // 130 stands in both; 255 is no decoder until a login corrects it.
    EXPECT_TRUE(Caps().IsInTypeSet1(130) && Caps().IsInTypeSet3(130));
    EXPECT_FALSE(Caps().IsInTypeSet1(255));
    // A code beyond 16 bits is not taken as its low half.
    EXPECT_FALSE(Caps().IsInTypeSet1(65536 + 20));
}

TEST(DeviceCapsTest, FixedListsHoldExactlyTheirCodes)
{
    // Several gaps between the runs are single codes, such as 66, 89 and 183 to 184, so joining
    // neighbouring runs would change the list. The size check below would notice that.
    const std::set<unsigned> listA = Codes({{27, 65, 67, 68},
                                            Range(71, 77),
                                            Range(81, 88),
                                            {90, 91, 92},
                                            Range(95, 98),
                                            {101},
                                            Range(105, 109),
                                            {112, 113},
                                            Range(116, 120),
                                            Range(171, 176),
                                            {181, 182},
                                            Range(185, 191),
                                            Range(194, 198),
                                            {204}});
    EXPECT_EQ(listA.size(), 60u);
    const std::set<unsigned> listC =
        Codes({{65, 68, 76, 77, 90, 91, 92}, Range(95, 98), {112, 113}, Range(185, 191), Range(194, 198), {204}});
    // Close to list C but not the same: it adds 116 to 119 and lacks 185 and 204. Keep the two
    // apart when either one changes.
    const std::set<unsigned> listR = Codes(
        {{65, 68, 76, 77, 90, 91, 92}, Range(95, 98), {112, 113}, Range(116, 119), Range(186, 191), Range(194, 198)});
    // Pairs a predicate with the full set of codes it must accept; the name goes into the failure
    // message to tell the lists apart.
    struct Case {
        const char* name;
        std::function<bool(unsigned)> predicate;
        std::set<unsigned> codes;
    };
    // Some lists are built from others: G is E and J together, and F is G without 185. A code
    // added to E or J therefore probably concerns G as well, and each expected set here has to be
    // edited separately.
    const std::vector<Case> cases = {
        {"A", [](unsigned t) { return Caps().IsTypeInListA(t); }, listA},
        {"B", [](unsigned t) { return Caps().IsTypeInListB(t); },
         Codes({{65, 76, 77, 90, 95, 96, 97, 173, 181}, Range(194, 198)})},
        {"C", [](unsigned t) { return Caps().IsTypeInListC(t); }, listC},
        {"D", [](unsigned t) { return Caps().IsTypeInListD(t); }, {30, 31, 32, 40, 41, 42}},
        {"E", [](unsigned t) { return Caps().IsTypeInListE(t); }, Codes({Range(185, 191), {204}})},
        {"F", [](unsigned t) { return Caps().IsTypeInListF(t); }, Codes({Range(186, 191), Range(194, 198), {204}})},
        {"G", [](unsigned t) { return Caps().IsTypeInListG(t); }, Codes({Range(185, 191), Range(194, 198), {204}})},
        {"H", [](unsigned t) { return Caps().IsTypeInListH(t); }, Codes({{187, 188}, Range(194, 198), {204}})},
        {"I", [](unsigned t) { return Caps().IsTypeInListI(t); }, {2, 18, 61, 66, 67, 87, 88, 93, 94, 171, 172}},
        {"J", [](unsigned t) { return Caps().IsTypeInListJ(t); }, Range(194, 198)},
        {"K", [](unsigned t) { return Caps().IsTypeInListK(t); }, {87, 88, 118, 119}},
        {"R", [](unsigned t) { return Caps().RebootsAfterConfigImport(t); }, listR},
        {"200", [](unsigned t) { return Caps().IsType200(t); }, {200}},
        {"204", [](unsigned t) { return Caps().IsType204(t); }, {204}},
    };
    for (const Case& c : cases)
        ExpectExactly(c.predicate, c.codes, c.name);
    // The two predicates must give opposite answers. The sample takes 27, 65 and 204 from list A
    // and 28 and 205 from outside it, with 27/28 and 204/205 sitting right at an edge of the list.
    for (unsigned code : {27u, 28u, 65u, 204u, 205u})
        EXPECT_NE(Caps().IsTypeInListA(code), Caps().IsTypeNotInListA(code)) << code;
}

TEST(DeviceCapsTest, RemoteConfigurationQuestions)
{
    // The answer is a plain bool, computed while the table is being built and not in the loop. A
    // failure thus shows only true against false, and the text in what has to identify the call.
    struct Case {
        const char* what;
        bool answer;
        bool expected;
    };
    const DeviceCaps& caps = Caps();
    // The rows pair codes that are treated differently although they share a set. Both 20 and 201
    // are in set 1, yet only 201 shows the log page and has remote right 0. For channel rights, 65
    // stands for list C and 500 for a code in none of the lists above: remote value 1 is granted
    // to 65 and refused to 500.
    const std::vector<Case> cases = {
        {"log page of 201 (in set 1)", caps.IsLogPageShown(201), true},
        {"log page of 20", caps.IsLogPageShown(20), false},
        {"log page of 90 (not in set 1)", caps.IsLogPageShown(90), true},
        {"log type 201/1", caps.IsLogTypeShown(201, 1), false},
        {"log type 201/2", caps.IsLogTypeShown(201, 2), true},
        {"log type 201/4", caps.IsLogTypeShown(201, 4), false},
        {"log type 200/1", caps.IsLogTypeShown(200, 1), true},
        {"log type 200/4", caps.IsLogTypeShown(200, 4), false},
        {"log type 202/1", caps.IsLogTypeShown(202, 1), false},
        {"log type 202/4", caps.IsLogTypeShown(202, 4), true},
        {"log type 90/1", caps.IsLogTypeShown(90, 1), true},
        {"local right 202", caps.IsLocalRightSupported(202, 3), false},
        {"local right 200", caps.IsLocalRightSupported(200, 3), false},
        {"local right 20 (set 1)", caps.IsLocalRightSupported(20, 3), false},
        {"local right 90", caps.IsLocalRightSupported(90, 0), true},
        {"local right 90, other right", caps.IsLocalRightSupported(90, 12), true},
        {"remote right 20/12", caps.IsRemoteRightSupported(20, 12), false},
        {"remote right 20/3", caps.IsRemoteRightSupported(20, 3), true},
        {"remote right 20/0", caps.IsRemoteRightSupported(20, 0), false},
        {"remote right 201/12", caps.IsRemoteRightSupported(201, 12), false},
        {"remote right 201/0", caps.IsRemoteRightSupported(201, 0), true},
        {"remote right 200/12", caps.IsRemoteRightSupported(200, 12), true},
        {"remote right 200/9", caps.IsRemoteRightSupported(200, 9), false},
        {"remote right 202/0", caps.IsRemoteRightSupported(202, 0), false},
        {"remote right 202/2", caps.IsRemoteRightSupported(202, 2), true},
        {"remote right 90/0", caps.IsRemoteRightSupported(90, 0), true},
        {"local channel rights 28 (set 1)", caps.HasLocalChannelRights(28, 2), false},
        {"local channel rights 202", caps.HasLocalChannelRights(202, 2), false},
        {"local channel rights 65/8 (list C)", caps.HasLocalChannelRights(65, 8), true},
        {"local channel rights 65/7 (list C)", caps.HasLocalChannelRights(65, 7), false},
        {"local channel rights 500/2", caps.HasLocalChannelRights(500, 2), true},
        {"local channel rights 500/0", caps.HasLocalChannelRights(500, 0), false},
        {"remote channel rights 28 (set 1)", caps.HasRemoteChannelRights(28, 2), false},
        {"remote channel rights 202/2", caps.HasRemoteChannelRights(202, 2), true},
        {"remote channel rights 202/7", caps.HasRemoteChannelRights(202, 7), false},
        {"remote channel rights 200/0", caps.HasRemoteChannelRights(200, 0), true},
        {"remote channel rights 200/1", caps.HasRemoteChannelRights(200, 1), false},
        {"remote channel rights 65/1 (list C)", caps.HasRemoteChannelRights(65, 1), true},
        {"remote channel rights 500/7", caps.HasRemoteChannelRights(500, 7), true},
        {"remote channel rights 500/1", caps.HasRemoteChannelRights(500, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.what;
}

TEST(DeviceCapsTest, FlagAndVersionPredicates)
{
    const DeviceCaps& caps = Caps();
    EXPECT_TRUE(caps.IsNot32(31));
    EXPECT_FALSE(caps.IsNot32(32));
    // Each flag is tried alone and then with the other seven bits of the byte set: 0xFD is 0xFF
    // without 0x02. The second call fails a predicate that merely tests for a nonzero value or
    // looks at the wrong bit.
    EXPECT_TRUE(caps.HasFlag02(0x02));
    EXPECT_FALSE(caps.HasFlag02(0xFD));
    EXPECT_TRUE(caps.HasFlag20(0x20));
    EXPECT_FALSE(caps.HasFlag20(0xDF));
    EXPECT_TRUE(caps.HasFlag80(0x80));
    EXPECT_FALSE(caps.HasFlag80(0x7F));
    EXPECT_TRUE(caps.AlwaysSupported(0, -1));

    // Packs major into bits 24 to 31 and minor into bits 16 to 23, leaving the low half zero:
    // version(3, 2) is 0x03020000. A minor above 255 would spill into the major bits.
    const auto version = [](unsigned major, unsigned minor) { return (major << 24) | (minor << 16); };
    // List N regardless of version; L from minor 2; M from major 3 with minor 2.
    EXPECT_TRUE(caps.IsSupportedByVersion(0, 204));
    // A high major does not make up for a low minor: 9.1 is refused for 65, while 0.2 is accepted
    // on the next line.
    EXPECT_FALSE(caps.IsSupportedByVersion(version(9, 1), 65));
    EXPECT_TRUE(caps.IsSupportedByVersion(version(0, 2), 65));
    // For 71 both parts count. 2.5 fails on its major despite the higher minor, 3.1 fails on its
    // minor, and 3.2 meets both.
    EXPECT_FALSE(caps.IsSupportedByVersion(version(2, 5), 71));
    EXPECT_FALSE(caps.IsSupportedByVersion(version(3, 1), 71));
    EXPECT_TRUE(caps.IsSupportedByVersion(version(3, 2), 71));
    // A code in none of the version lists is refused however high the version is.
    EXPECT_FALSE(caps.IsSupportedByVersion(version(9, 9), 500));

    // The effect of flag 0x04 depends on the minor version. For type 65 it goes with support at
    // 0.1, but at 0.2 the same flag turns the answer to false and a zero flag value gives true.
    // Minor 0 without the flag is refused.
    EXPECT_TRUE(caps.IsSupportedByVersionAndFlags(version(0, 1), 65, 0x04));
    EXPECT_TRUE(caps.IsSupportedByVersionAndFlags(version(0, 2), 65, 0));
    EXPECT_FALSE(caps.IsSupportedByVersionAndFlags(version(0, 2), 65, 0x04));
    EXPECT_FALSE(caps.IsSupportedByVersionAndFlags(version(0, 0), 65, 0));
    EXPECT_FALSE(caps.IsSupportedByVersionAndFlags(version(0, 1), 500, 0));
}

TEST(DeviceCapsTest, OneInstanceForTheProcess)
{
    // Compares the pointers, not the contents, so both calls must yield the same object. Caps()
    // relies on this when it fetches the instance anew for each predicate call.
    EXPECT_EQ(DeviceCaps::GetInstance(), DeviceCaps::GetInstance());
}
