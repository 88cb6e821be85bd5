/*
 * Answers yes-or-no questions about a device, mostly from its numeric type code, in some methods
 * also from a right, a log type, a version word or flag bits. Two kinds of tables stand behind the
 * answers: three sets that the constructor fills and no query changes, and fixed lists built on
 * first use. The rule methods combine these tables with special cases for 200, 201 and 202. A code
 * found in no table falls through to a method's last return, so the default differs from question
 * to question.
 */
#include "devices/DeviceCaps.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// A fixed list of type codes: single codes and closed ranges.
class CTypeList {
public:
    // The ranges are copied into a vector because the array behind an initializer_list does not
    // outlive the construction.
    CTypeList(std::initializer_list<std::pair<unsigned, unsigned>> ranges) : m_ranges(ranges) {}

    bool Contains(unsigned type) const
    {
        // Both ends belong to a range, so R(95, 98) holds 95 and 98 but not 99; the order and
        // overlap of ranges do not matter.
        for (const auto& range : m_ranges)
            if (type >= range.first && type <= range.second) return true;
        return false;
    }

private:
    std::vector<std::pair<unsigned, unsigned>> m_ranges;
};

using R = std::pair<unsigned, unsigned>;

R One(unsigned type)
{
    return R(type, type);
}

const CTypeList& ListA()
{
    // A function-local static is built at the first call, once even when threads race, so the list
    // does not depend on the start-up order of other files. The other list functions work the same
    // way.
    static const CTypeList list{One(27),     One(65),     One(67),   One(68),  R(71, 77),   R(81, 88),   One(90),
                                One(91),     One(92),     R(95, 98), One(101), R(105, 109), One(112),    One(113),
                                R(116, 120), R(171, 176), One(181),  One(182), R(185, 191), R(194, 198), One(204)};
    return list;
}

const CTypeList& ListB()
{
    static const CTypeList list{One(65), One(76), One(77),  One(90),  One(95),
                                One(96), One(97), One(173), One(181), R(194, 198)};
    return list;
}

const CTypeList& ListC()
{
    static const CTypeList list{One(65),   One(68),  One(76),  One(77),     One(90),     One(91), One(92),
                                R(95, 98), One(112), One(113), R(185, 191), R(194, 198), One(204)};
    return list;
}

const CTypeList& ListD()
{
    static const CTypeList list{One(30), One(31), One(32), One(40), One(41), One(42)};
    return list;
}

const CTypeList& ListE()
{
    static const CTypeList list{R(185, 191), One(204)};
    return list;
}

const CTypeList& ListF()
{
    // Equals ListG without 185.
    static const CTypeList list{R(186, 191), R(194, 198), One(204)};
    return list;
}

const CTypeList& ListG()
{
    static const CTypeList list{R(185, 191), R(194, 198), One(204)};
    return list;
}

const CTypeList& ListH()
{
    static const CTypeList list{One(187), One(188), R(194, 198), One(204)};
    return list;
}

const CTypeList& ListI()
{
    static const CTypeList list{One(2),  One(18), One(61), One(66),  One(67), One(87),
                                One(88), One(93), One(94), One(171), One(172)};
    return list;
}

const CTypeList& ListJ()
{
    // The range 194 to 198 is also written out in ListA, B, C, F, G, H, N and R, so a change to it
    // has to be considered in each.
    static const CTypeList list{R(194, 198)};
    return list;
}

const CTypeList& ListK()
{
    static const CTypeList list{One(87), One(88), One(118), One(119)};
    return list;
}

const CTypeList& ListL()
{
    static const CTypeList list{One(65),   One(68),  One(90),  One(91),  One(92),
                                R(95, 98), One(173), One(174), One(181), One(182)};
    return list;
}

const CTypeList& ListM()
{
    static const CTypeList list{R(71, 75), R(81, 88)};
    return list;
}

const CTypeList& ListN()
{
    static const CTypeList list{One(76), One(77), One(112), One(113), R(116, 120), R(185, 191), R(194, 198), One(204)};
    return list;
}

const CTypeList& ListR()
{
    // Compared with ListC, this adds 116 to 119 and lacks 185 and 204.
    static const CTypeList list{One(65),   One(68),  One(76),  One(77),     One(90),     One(91),    One(92),
                                R(95, 98), One(112), One(113), R(116, 119), R(186, 191), R(194, 198)};
    return list;
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

unsigned MinorOf(uint32_t version)
{
    // For the version word 0x03020000 this gives 2, and MajorOf gives 3.
    return (version >> 16) & 0xFFu;
}

unsigned MajorOf(uint32_t version)
{
    return (version >> 24) & 0xFFu;
}

}  // namespace

DeviceCaps::DeviceCaps()
{
    // Types 200 and 202 are in none of the three sets, so the rules below have to name them.
    for (uint16_t type : {20, 4, 27, 28, 29, 102, 131, 132, 133, 130, 309, 310, 311, 312, 313, 701, 702, 201})
        m_setType1.insert(type);
    for (uint16_t type : {121, 142, 143, 144, 145, 146})
        m_setType2.insert(type);
    for (uint16_t type : {100, 101, 103, 104})
        m_setType3.insert(type);
    // Both ends are included, so 130 lands in this set as well as in set 1; the sets are not
    // disjoint.
    for (uint16_t type = 122; type <= 130; ++type)
        m_setType3.insert(type);
    for (uint16_t type : {134, 135, 141, 161})
        m_setType3.insert(type);
    for (uint16_t type = 301; type <= 308; ++type)
        m_setType3.insert(type);
    for (uint16_t type = 314; type <= 322; ++type)
        m_setType3.insert(type);
}

DeviceCaps::~DeviceCaps()
{
    m_setType3.clear();
    m_setType2.clear();
    m_setType1.clear();
}

bool DeviceCaps::IsInTypeSet1(unsigned type) const
{
    // The range test comes before the narrowing cast: 65556 would otherwise become 20 and match.
    return type <= 0xFFFFu && m_setType1.count(static_cast<uint16_t>(type)) != 0;
}

bool DeviceCaps::IsInTypeSet2(unsigned type) const
{
    return type <= 0xFFFFu && m_setType2.count(static_cast<uint16_t>(type)) != 0;
}

bool DeviceCaps::IsInTypeSet3(unsigned type) const
{
    return type <= 0xFFFFu && m_setType3.count(static_cast<uint16_t>(type)) != 0;
}

bool DeviceCaps::IsLogPageShown(unsigned type) const
{
    // Type 201 is itself in set 1, so without the exception its page would be hidden.
    return !IsInTypeSet1(type) || type == 201;
}

bool DeviceCaps::IsLogTypeShown(unsigned type, int majorLogType) const
{
    switch (type) {
        case 202:
            return IsOneOf(majorLogType, {2, 3, 4});
        case 200:
            return IsOneOf(majorLogType, {1, 2, 3});
        case 201:
            return IsOneOf(majorLogType, {2, 3});
        default:
            return true;
    }
}

bool DeviceCaps::IsLocalRightSupported(unsigned type, int /*right*/) const
{
    return !IsInTypeSet1(type) && type != 200 && type != 202;
}

bool DeviceCaps::IsRemoteRightSupported(unsigned type, int right) const
{
    // These lists name the refused rights, so a number in none of them, such as 3, is supported.
    // Type 201 must be tested before set 1, which contains it: right 2 is allowed for 201 but
    // refused for the rest of the set.
    if (type == 201) return !IsOneOf(right, {1, 5, 6, 7, 9, 10, 12});
    if (type == 200) return !IsOneOf(right, {1, 9});
    if (type == 202) return !IsOneOf(right, {0, 1, 6, 7, 9, 10});
    if (IsInTypeSet1(type)) return !IsOneOf(right, {0, 1, 2, 4, 5, 7, 9, 12});
    return true;
}

bool DeviceCaps::HasLocalChannelRights(unsigned type, int right) const
{
    // From here on the lists name accepted rights, the reverse of IsRemoteRightSupported. Type 201
    // is refused through set 1.
    if (IsInTypeSet1(type) || type == 200 || type == 202) return false;
    if (IsTypeInListC(type)) return IsOneOf(right, {0, 1, 2, 8});
    return right == 2;
}

bool DeviceCaps::HasRemoteChannelRights(unsigned type, int right) const
{
    if (IsInTypeSet1(type)) return false;
    if (type == 202) return right == 2;
    if (type == 200) return IsOneOf(right, {0, 2, 7});
    if (IsTypeInListC(type)) return IsOneOf(right, {0, 1, 2, 7});
    return right == 2 || right == 7;
}

bool DeviceCaps::RebootsAfterConfigImport(unsigned type) const
{
    return ListR().Contains(type);
}

bool DeviceCaps::IsTypeInListA(unsigned type) const
{
    return ListA().Contains(type);
}

bool DeviceCaps::IsTypeNotInListA(unsigned type) const
{
    // A code that is in no list at all also gives true.
    return !ListA().Contains(type);
}

bool DeviceCaps::IsTypeInListB(unsigned type) const
{
    return ListB().Contains(type);
}

bool DeviceCaps::IsTypeInListC(unsigned type) const
{
    return ListC().Contains(type);
}

bool DeviceCaps::IsTypeInListD(unsigned type) const
{
    return ListD().Contains(type);
}

bool DeviceCaps::IsTypeInListE(unsigned type) const
{
    return ListE().Contains(type);
}

bool DeviceCaps::IsTypeInListF(unsigned type) const
{
    return ListF().Contains(type);
}

bool DeviceCaps::IsTypeInListG(unsigned type) const
{
    return ListG().Contains(type);
}

bool DeviceCaps::IsTypeInListH(unsigned type) const
{
    return ListH().Contains(type);
}

bool DeviceCaps::IsTypeInListI(unsigned type) const
{
    return ListI().Contains(type);
}

bool DeviceCaps::IsTypeInListJ(unsigned type) const
{
    return ListJ().Contains(type);
}

bool DeviceCaps::IsTypeInListK(unsigned type) const
{
    return ListK().Contains(type);
}

bool DeviceCaps::IsType200(unsigned type) const
{
    return type == 200;
}

bool DeviceCaps::IsType204(unsigned type) const
{
    return type == 204;
}

bool DeviceCaps::IsNot32(int value) const
{
    return value != 32;
}

bool DeviceCaps::HasFlag02(unsigned flags) const
{
    return (flags & 0x02u) != 0;
}

bool DeviceCaps::HasFlag20(unsigned flags) const
{
    return (flags & 0x20u) != 0;
}

bool DeviceCaps::HasFlag80(unsigned flags) const
{
    return (flags & 0x80u) != 0;
}

bool DeviceCaps::AlwaysSupported(int /*first*/, int /*second*/) const
{
    return true;
}

bool DeviceCaps::IsSupportedByVersion(uint32_t version, unsigned type) const
{
    // The three lists share no type, so each type meets just one rule: ListN passes with any
    // version, and ListL needs only minor 2, so 0x01020000 passes.
    if (ListN().Contains(type)) return true;
    if (MinorOf(version) >= 2 && ListL().Contains(type)) return true;
    // For ListM, 0x03020000 passes and 0x02020000 does not.
    return MajorOf(version) >= 3 && MinorOf(version) >= 2 && ListM().Contains(type);
}

bool DeviceCaps::IsSupportedByVersionAndFlags(uint32_t version, unsigned type, unsigned flags) const
{
    if (!ListL().Contains(type)) return false;
    const unsigned minor = MinorOf(version);
    // Minor 0 fails, minor 1 passes whatever the flags, and from minor 2 on bit 0x04 must be
    // clear: flags 0x03 pass, 0x04 fails.
    return minor == 1 || (minor >= 2 && (flags & 0x04u) == 0);
}
