// Monitor keys, the monitor views and the monitor registry.
#include "../WallTestRows.h"

#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"
#include "tvwall/monitorinfo/MonitorInfo_Normal.h"
#include "tvwall/monitorinfo/ScreenCrtlMonitorInfo.h"
#include "tvwall/monitorinfo/ScreenCtrlMonitorInfoData.h"

#include <vistrel/DecoderData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

using namespace nameMonitorInfoData;
using namespace WallTestRows;

namespace {

// Row and column count from zero, so (2, 3) gives the monitor named "3-4". The kind is not set
// here: the helper relies on a new tagMonitorCreateData standing for the plain cell.
MONITORINFO_ID Plain(int screenLsh, int row, int column)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screenLsh;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = row;
    data.iColumnIndex = column;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// No row or column index is passed, because an area takes its place from the first entry of cells.
// The order of that list therefore matters, and its first cell has to be registered already.
MONITORINFO_ID Area(int screenLsh, const std::vector<MONITORINFO_ID>& cells, int rows, int columns, int ctrlKey,
                    const char* name)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screenLsh;
    data.enumInfoType = enumScreenCtrlMonitor;
    data.struRowColumn = tagRowColumn(rows, columns);
    // strncpy adds a terminator only if the text is shorter than the field. The short names passed
    // in these tests, such as "C1", leave room for it.
    std::strncpy(data.szName, name, sizeof(data.szName));
    data.vecCellIDs = cells;
    // The first kind word is the controller key, which GetScreenCtrlKey later reads back from the
    // area's own block.
    data.aiKindWords[0] = ctrlKey;
    data.aiKindWords[1] = 2;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

}  // namespace

TEST(MonitorInfoIdTest, OrdersByTheNumberAloneWithTheInvalidNumberLast)
{
    const MONITORINFO_ID invalid;
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.iInfoID, g_ciInvalidID);
    EXPECT_EQ(invalid.enumInfoType, enumNormalMonitor);

    struct Case {
        MONITORINFO_ID a;
        MONITORINFO_ID b;
        bool less;
    };
    const Case cases[] = {
        {{1, enumScreenCtrlMonitor}, {2, enumNormalMonitor}, true},  // the number decides
        {{2, enumNormalMonitor}, {1, enumScreenCtrlMonitor}, false},
        {{5, enumNormalMonitor}, {5, enumMainMonitor}, false},  // the kind plays no part
        {{5, enumMainMonitor}, {5, enumNormalMonitor}, false},
        {{0x7FFFFFFF, enumNormalMonitor}, invalid, true},  // unsigned: all ones is last
        {{1, enumDecoderMainMonitor}, invalid, true},
        {invalid, {1, enumNormalMonitor}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.iInfoID << "/" << c.a.enumInfoType << " < " << c.b.iInfoID << "/"
                                     << c.b.enumInfoType;
        // The mirrored comparison has to agree with the first one in each row, also where the
        // result is false in both directions because the numbers are equal.
        EXPECT_EQ(c.b > c.a, c.less);
    }
    // Neither less nor equal: one number stands for one monitor whatever the kind says.
    EXPECT_NE(MONITORINFO_ID(5, enumNormalMonitor), MONITORINFO_ID(5, enumMainMonitor));
    EXPECT_EQ(MONITORINFO_ID(3, enumMainMonitor), MONITORINFO_ID(3, enumMainMonitor));
    std::map<MONITORINFO_ID, int> byKey{{MONITORINFO_ID(5, enumNormalMonitor), 1}};
    // std::map compares keys with operator< alone, so number 5 under another kind finds the entry
    // stored for the plain kind. A map keyed this way cannot hold two kinds of one number.
    EXPECT_EQ(byKey.count(MONITORINFO_ID(5, enumMainMonitor)), 1u);
}

TEST(MonitorInfoIdTest, NumbersComeOneAfterTheOther)
{
    // The counter is static and other tests draw from it too, so only the distance from the first
    // number can be checked, not a fixed value. Nothing else may draw a number between these
    // calls.
    const int first = CMonitorInfoMgr::NewMonitorInfoID();
    EXPECT_GE(first, 1);
    EXPECT_EQ(CMonitorInfoMgr::NewMonitorInfoID(), first + 1);
    EXPECT_EQ(CMonitorInfoMgr::NewMonitorInfoID(), first + 2);
}

TEST(MonitorInfoDataTest, NewBlockHoldsTheDefaults)
{
    // The view takes a reference on the raw block, and dropping the last reference deletes it.
    // That is why no test deletes such a block itself.
    MonitorInfo_Normal info(new MonitorInfoData);
    // Starts as a valid key so that the invalid one below must have been written by the getter.
    // The call succeeds because a block is attached, even though no number was ever stored in it.
    MONITORINFO_ID id(5, enumMainMonitor);
    ASSERT_TRUE(info.GetMonitorInfoID(id));
    EXPECT_FALSE(id.IsValid());
    EXPECT_EQ(info.GetParam1(), 0);
    EXPECT_EQ(info.GetParam2(), 0);
    int value = 0;
    ASSERT_TRUE(info.GetCellCount(value));
    EXPECT_EQ(value, 1);
    // The 7s are there to be overwritten; zeros after the call then come from the block and not
    // from the local variable.
    tagRowColumn size(7, 7);
    info.GetRowColumn(size);
    EXPECT_EQ(size.iRow, 0);
    EXPECT_EQ(size.iColumn, 0);
    info.GetScreenLsh(value);
    EXPECT_EQ(value, -1);
    for (int key = 1; key <= 4; ++key) {
        // Reset on each pass, otherwise the -1 read for one key would hide a getter that left
        // value alone for the next.
        value = 0;
        if (key == 1) info.GetBindKey1(value);
        if (key == 2) info.GetBindKey2(value);
        if (key == 3) info.GetBindKey3(value);
        if (key == 4) info.GetBindKey4(value);
        EXPECT_EQ(value, -1) << "binding key " << key;
    }
    MONITORINFO_ID parent(1, enumMainMonitor);
    info.GetParentMonitorID(parent);
    EXPECT_FALSE(parent.IsValid());
    // Seeded with one entry, so the empty result shows that GetAllChildMonitorIDs replaces the
    // caller's list. FindMonitorInfoIDsByScreen differs: it appends.
    std::vector<MONITORINFO_ID> children{parent};
    info.GetAllChildMonitorIDs(children);
    EXPECT_TRUE(children.empty());
    // A block keeps sixteen sub-windows whatever its cell count is: the count is 1 here, yet
    // indexes 0 to 15 are readable and 16 and -1 are refused.
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(info.GetSubWindowState(i, value));
        EXPECT_EQ(value, 1) << i;
    }
    EXPECT_FALSE(info.GetSubWindowState(16, value));
    EXPECT_FALSE(info.GetSubWindowState(-1, value));
    EXPECT_EQ(NameOf(info), "");
    info.GetMonitorType(value);
    EXPECT_EQ(value, 1);
}

TEST(MonitorInfoDataTest, BlockLivesWhileAViewHoldsIt)
{
    // A new block starts with no references. The count then runs 1, 2, 1 by hand, 2 with the first
    // view, 3 with the second, 2 after the manual release, 1 after the reset, and reaches zero
    // when first leaves its scope.
    auto* block = new MonitorInfoData;
    EXPECT_EQ(block->AddRef(), 1);
    EXPECT_EQ(block->AddRef(), 2);
    EXPECT_EQ(block->Release(), 1);
    {
        MonitorInfo_Normal first(block);
        EXPECT_EQ(block->GetRefCount(), 2);
        first.SetName("kept");
        auto second = std::make_unique<MonitorInfo_Normal>();
        ASSERT_TRUE(second->Attach(first));
        EXPECT_EQ(block->GetRefCount(), 3);
        // The first reference goes; the views keep the block.
        EXPECT_EQ(block->Release(), 2);
        second.reset();
        EXPECT_EQ(NameOf(first), "kept");
    }
    // The last view released it (ASan reports a leak or a double free otherwise).
}

TEST(MonitorInfoViewTest, UnattachedViewAnswersFalseButStillByClass)
{
    MonitorInfo_Normal plain;
    ScreenCrtlMonitorInfo area;
    int value = 0;
    QRect rect;
    // The list type is spelled out because the two addresses have different pointer types, and a
    // bare braced list could not deduce a common one.
    for (MonitorInfo_Base* view : std::initializer_list<MonitorInfo_Base*>{&plain, &area}) {
        EXPECT_FALSE(view->SetParam1(1));
        EXPECT_FALSE(view->GetParam2(value));
        // The overload without an argument cannot report failure separately, so it returns -1 for
        // a missing block. An attached new block gives 0 instead.
        EXPECT_EQ(view->GetParam1(), -1);
        EXPECT_FALSE(view->GetRect(rect));
        EXPECT_FALSE(view->SetName("x"));
        EXPECT_FALSE(view->SetValue(1));
        EXPECT_FALSE(view->GetValue(value));
    }
    EXPECT_FALSE(area.GetScreenCtrlKey(value));
    // These answers depend on the class of the view and not on its data, so they hold before any
    // block is attached.
    EXPECT_TRUE(plain.IsPlainCell());
    EXPECT_TRUE(plain.UsesSelectedWindow());
    EXPECT_FALSE(area.IsPlainCell());
    EXPECT_FALSE(area.IsDecoderWall());
    EXPECT_FALSE(area.UsesSelectedWindow());
    EXPECT_FALSE(area.IsRoveWindow());
}

TEST(MonitorInfoViewTest, NameIsCutToItsTerminatedField)
{
    MonitorInfo_Normal info(new MonitorInfoData);
    const std::string longName(80, 'n');
    ASSERT_TRUE(info.SetName(longName.c_str()));
    // The buffer is larger than the stored name and filled with 'x', so a missing terminator would
    // show up as extra characters in the comparison.
    char field[MonitorInfoData::NAME_LEN + 8];
    std::memset(field, 'x', sizeof(field));
    ASSERT_TRUE(info.GetName(field, sizeof(field)));
    // 63 bytes and the terminator fill the 64-byte field.
    EXPECT_EQ(std::string(field), longName.substr(0, 63));
    char small[8];
    // A caller's buffer that is shorter than the name is no error: eight bytes receive seven
    // characters and the terminator. Size zero is refused, since not even the terminator would
    // fit.
    ASSERT_TRUE(info.GetName(small, sizeof(small)));
    EXPECT_STREQ(small, "nnnnnnn");
    EXPECT_FALSE(info.GetName(small, 0));
}

TEST(MonitorInfoViewTest, NameIsCutOnACharacterBoundary)
{
    MonitorInfo_Normal info(new MonitorInfoData);
    // 62 ASCII bytes, then a three-byte character that would end past byte 63.
    const std::string name = std::string(62, 'a') + "\xe5\xa4\xa7" + "b";
    ASSERT_TRUE(info.SetName(name.c_str()));
    // Cutting at 63 bytes would keep one byte of the three-byte character. The whole character is
    // dropped instead, and the "b" behind it does not move up, so 62 bytes remain.
    EXPECT_EQ(NameOf(info), std::string(62, 'a'));
    // Here 60 + 3 bytes end exactly at the limit of 63, so the character stays and only "bc" is
    // lost.
    const std::string fits = std::string(60, 'a') + "\xe5\xa4\xa7" + "bc";
    ASSERT_TRUE(info.SetName(fits.c_str()));
    EXPECT_EQ(NameOf(info), fits.substr(0, 63));
}

TEST(MonitorInfoViewTest, CellCountSendsLaterSubWindowsBackToPreview)
{
    MonitorInfo_Normal info(new MonitorInfoData);
    // With a count of 4 the windows 0 to 3 remain in use. Window 2 therefore keeps usage 2, while
    // 5 and 9 fall back to usage 1, the value of a new block.
    info.SetSubWindowState(2, 2);
    info.SetSubWindowState(5, 2);
    info.SetSubWindowState(9, 2);
    ASSERT_TRUE(info.SetCellCount(4));
    int usage = 0;
    info.GetSubWindowState(2, usage);
    EXPECT_EQ(usage, 2);
    info.GetSubWindowState(5, usage);
    EXPECT_EQ(usage, 1);
    info.GetSubWindowState(9, usage);
    EXPECT_EQ(usage, 1);
    // A count below one is refused.
    EXPECT_FALSE(info.SetCellCount(0));
    EXPECT_FALSE(info.SetCellCount(-3));
    int count = 0;
    info.GetCellCount(count);
    // The refused counts left the earlier 4 in place; a failed call is not clamped to 1.
    EXPECT_EQ(count, 4);
}

TEST(MonitorInfoViewTest, BindingToADecoderOutputNamesThePlainMonitor)
{
    MonitorInfo_Normal info(new MonitorInfoData);
    // The four numbers differ from each other so that a swapped field is noticed. The decoder key
    // (7) comes from the output record and only the slot (3) from the decoder record, whose own
    // key is not set here.
    Korvane::tagDecoderData decoder;
    std::strcpy(decoder.szName, "Dec7");
    decoder.uSlotNum = 3;
    Korvane::tagDecoderOutputData output;
    std::strcpy(output.szName, "VGA02");
    output.uLsh = 41;
    output.uDecoderLsh = 7;
    output.uOutputNo = 2;
    ASSERT_TRUE(info.InitFromDecoderOutput(decoder, output));
    int key = 0;
    info.GetBindKey1(key);
    EXPECT_EQ(key, 7);
    info.GetBindKey2(key);
    EXPECT_EQ(key, 2);
    info.GetBindKey3(key);
    EXPECT_EQ(key, 41);
    info.GetBindKey4(key);
    EXPECT_EQ(key, 3);
    EXPECT_EQ(NameOf(info), "Dec7VGA02");
}

// The tests compare complete lists of a screen's monitors, so each one depends on starting with no
// monitors left over from another.
class MonitorRegistryTest : public WallFixture {};

TEST_F(MonitorRegistryTest, PlainCellIsPlacedByTheCellScale)
{
    struct Case {
        int scale;
        QRect rect;
    };
    for (const Case& c :
         {Case{3, QRect(720, 480, 240, 240)}, Case{1, QRect(240, 160, 80, 80)}, Case{5, QRect(1200, 800, 400, 400)}}) {
        // A cell's side is 80 times the scale, and the scale is read when the monitor is made. At
        // scale 3 the side is 240, so column 3 and row 2 land at x 720 and y 480.
        CMonitorInfoMgr::GetInstance()->SetCellScale(c.scale);
        // Each pass puts one more monitor on the same cell, which the registry accepts: places
        // need not be unique, only numbers.
        const MONITORINFO_ID id = Plain(4, 2, 3);
        ASSERT_TRUE(id.IsValid());
        auto info = InfoOf(id);
        ASSERT_TRUE(info);
        QRect rect;
        info->GetRect(rect);
        EXPECT_EQ(rect, c.rect) << "scale " << c.scale;
        EXPECT_EQ(NameOf(*info), "3-4");
        EXPECT_EQ(info->GetParam1(), 2);
        EXPECT_EQ(info->GetParam2(), 3);
        int screen = 0;
        info->GetScreenLsh(screen);
        EXPECT_EQ(screen, 4);
    }
}

TEST_F(MonitorRegistryTest, PlainCellRefusesANegativePlaceAndUsesUpItsNumber)
{
    MonitorInfo_Normal info(new MonitorInfoData);
    // First a usable place with an invalid key, then a valid key with each of the three numbers
    // negative in turn. The name stays empty because a refused Init does not get as far as naming
    // the monitor.
    EXPECT_FALSE(info.Init(MONITORINFO_ID(), 0, 0, 1));
    EXPECT_FALSE(info.Init(MONITORINFO_ID(9, enumNormalMonitor), 0, 0, -1));
    EXPECT_FALSE(info.Init(MONITORINFO_ID(9, enumNormalMonitor), -1, 0, 1));
    EXPECT_FALSE(info.Init(MONITORINFO_ID(9, enumNormalMonitor), 0, -1, 1));
    EXPECT_EQ(NameOf(info), "");

    const int before = CMonitorInfoMgr::NewMonitorInfoID();
    tagMonitorCreateData data;
    data.iScreenLsh = -1;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    EXPECT_FALSE(TvwallFactory::GetInstance()->CreateMonitor(data).IsValid());
    // The refused creation had already drawn before + 1, so the next monitor gets before + 2. Gaps
    // in the numbering are normal and must not be taken for lost monitors.
    EXPECT_EQ(Plain(1, 0, 0).iInfoID, before + 2);
}

TEST_F(MonitorRegistryTest, UnknownKindsCreateNothing)
{
    tagMonitorCreateData data;
    data.iScreenLsh = 1;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    // The cast builds a value the factory has no class for. Everything else in the data is valid,
    // so only the kind can cause the refusal.
    data.enumInfoType = static_cast<MonitorInfoType>(3);
    EXPECT_FALSE(TvwallFactory::GetInstance()->CreateMonitor(data).IsValid());
    EXPECT_TRUE(MonitorsOfScreen(1).empty());
}

TEST_F(MonitorRegistryTest, AddRefusesNullInvalidAndTakenNumbers)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    EXPECT_FALSE(registry->AddMonitorInfo(nullptr));

    MonitorInfo_Normal unattached;
    // A view without a block cannot supply a key at all, whereas the next one has a block whose
    // key was never set. Both are refused before anything is registered.
    EXPECT_FALSE(registry->AddMonitorInfo(&unattached));

    MonitorInfo_Normal invalid(new MonitorInfoData);
    EXPECT_FALSE(registry->AddMonitorInfo(&invalid));

    const MONITORINFO_ID id = Plain(1, 0, 0);
    // The same number under another kind is refused; the view stays the caller's.
    MonitorInfo_Normal twin(new MonitorInfoData);
    twin.SetMonitorInfoID(MONITORINFO_ID(id.iInfoID, enumScreenCtrlMonitor));
    EXPECT_FALSE(registry->AddMonitorInfo(&twin));
    // Key equality includes the kind, so this also shows that the refused twin did not replace the
    // entry under its own kind.
    EXPECT_EQ(MonitorsOfScreen(1), std::vector<MONITORINFO_ID>{id});
}

TEST_F(MonitorRegistryTest, FindsTheMonitorsOfAScreenInRegistryOrder)
{
    // The screens are filled alternately, so the lookup has to filter by screen. Since numbers
    // rise with each creation, registry order is also the order of creation.
    const MONITORINFO_ID a00 = Plain(1, 0, 0);
    const MONITORINFO_ID b00 = Plain(2, 0, 0);
    const MONITORINFO_ID a01 = Plain(1, 0, 1);
    const MONITORINFO_ID area = Area(1, {a00, a01}, 1, 2, 11, "C1");
    const MONITORINFO_ID b01 = Plain(2, 0, 1);
    ASSERT_TRUE(area.IsValid());

    std::vector<MONITORINFO_ID> ids{b01};  // appended to
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDsByScreen(1, ids));
    EXPECT_EQ(ids, (std::vector<MONITORINFO_ID>{b01, a00, a01, area}));
    EXPECT_EQ(MonitorsOfScreen(2), (std::vector<MONITORINFO_ID>{b00, b01}));
    EXPECT_TRUE(MonitorsOfScreen(3).empty());
    // The sort check skips the first entry, because b01 was put there by the caller and has the
    // highest number of all.
    EXPECT_TRUE(std::is_sorted(ids.begin() + 1, ids.end()));
}

TEST_F(MonitorRegistryTest, RemoveKnowsOnlyRegisteredKeys)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    const MONITORINFO_ID id = Plain(1, 0, 0);
    auto held = InfoOf(id);
    ASSERT_TRUE(held);

    // Lookup in the registry goes by number, but removal also requires the matching kind. The
    // first call fails on the number, the second on the kind alone.
    EXPECT_FALSE(registry->RemoveMonitorInfo(MONITORINFO_ID(id.iInfoID + 1000, enumNormalMonitor)));
    EXPECT_FALSE(registry->RemoveMonitorInfo(MONITORINFO_ID(id.iInfoID, enumScreenCtrlMonitor)));
    EXPECT_FALSE(registry->RemoveMonitorInfo(MONITORINFO_ID()));
    EXPECT_TRUE(registry->RemoveMonitorInfo(id));
    EXPECT_FALSE(registry->RemoveMonitorInfo(id));
    EXPECT_FALSE(registry->GetMonitorInfo(id));
    EXPECT_TRUE(MonitorsOfScreen(1).empty());
    // A view held by a caller keeps the block.
    EXPECT_EQ(NameOf(*held), "1-1");
}

TEST_F(MonitorRegistryTest, HandsOutViewsOfTheKeysKind)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    const MONITORINFO_ID cell = Plain(1, 0, 0);
    const MONITORINFO_ID area = Area(1, {cell}, 1, 1, 11, "C1");
    ASSERT_TRUE(area.IsValid());

    EXPECT_FALSE(registry->GetMonitorInfo(MONITORINFO_ID(cell.iInfoID + 1000, enumNormalMonitor)));
    EXPECT_FALSE(registry->GetMonitorInfo(MONITORINFO_ID(cell.iInfoID, static_cast<MonitorInfoType>(3))));
    // A kind whose class differs from the registered one gives nothing.
    EXPECT_FALSE(registry->GetMonitorInfo(MONITORINFO_ID(cell.iInfoID, enumScreenCtrlMonitor)));
    // The typed lookup checks both sides: this key claims the right kind for a cell that is stored
    // as another class, and the next names a real area under the wrong kind.
    EXPECT_FALSE(registry->CreateScreenCtrlMonitorInfo(MONITORINFO_ID(cell.iInfoID, enumScreenCtrlMonitor)));
    EXPECT_FALSE(registry->CreateScreenCtrlMonitorInfo(MONITORINFO_ID(area.iInfoID, enumNormalMonitor)));

    // Kind 1 reads the shared block of any monitor.
    auto plainOfArea = registry->GetMonitorInfo(MONITORINFO_ID(area.iInfoID, enumNormalMonitor));
    ASSERT_TRUE(plainOfArea);
    EXPECT_TRUE(plainOfArea->IsPlainCell());
    EXPECT_EQ(NameOf(*plainOfArea), "C1-1*1");

    auto view = registry->GetMonitorInfo(area);
    ASSERT_TRUE(view);
    // GetMonitorInfo returns the base type; the cast proves that the view was built as the class
    // belonging to the key's kind.
    auto* typed = dynamic_cast<ScreenCrtlMonitorInfo*>(view.get());
    ASSERT_NE(typed, nullptr);
    int key = 0;
    ASSERT_TRUE(typed->GetScreenCtrlKey(key));
    EXPECT_EQ(key, 11);
    auto typedLookup = registry->CreateScreenCtrlMonitorInfo(area);
    ASSERT_TRUE(typedLookup);
    // Views share the blocks: a change through one is seen through the other.
    typedLookup->SetScreenCtrlKey(12);
    typed->GetScreenCtrlKey(key);
    EXPECT_EQ(key, 12);

    // Attaching across classes is refused and changes nothing.
    auto plain = registry->GetMonitorInfo(cell);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(typed->Attach(*plain));
    EXPECT_EQ(NameOf(*typed), "C1-1*1");
}

TEST_F(MonitorRegistryTest, ControllerAreaSpansItsCellsAndAdoptsThoseRegistered)
{
    const MONITORINFO_ID c11 = Plain(1, 1, 1);
    const MONITORINFO_ID c12 = Plain(1, 1, 2);
    // Far beyond any number handed out so far, so it cannot match a registered monitor by
    // accident.
    const MONITORINFO_ID missing(c12.iInfoID + 5000, enumNormalMonitor);
    const MONITORINFO_ID area = Area(1, {c11, c12, missing}, 2, 4, 21, "C1");
    ASSERT_TRUE(area.IsValid());
    EXPECT_EQ(area.enumInfoType, enumScreenCtrlMonitor);

    auto info = InfoOf(area);
    ASSERT_TRUE(info);
    EXPECT_EQ(NameOf(*info), "C1-2*4");
    QRect rect;
    info->GetRect(rect);
    // The corner is that of c11, column 1 and row 1 at 240 each. The extent comes from the size
    // given: 4 columns make 960 and 2 rows make 480.
    EXPECT_EQ(rect, QRect(240, 240, 960, 480));
    EXPECT_EQ(info->GetParam1(), 1);
    EXPECT_EQ(info->GetParam2(), 1);
    int value = 0;
    info->GetCellCount(value);
    // Two rows times four columns; the three listed cells do not count.
    EXPECT_EQ(value, 8);
    info->GetMonitorType(value);
    EXPECT_EQ(value, 5);
    std::vector<MONITORINFO_ID> children;
    info->GetAllChildMonitorIDs(children);
    // The unregistered key stays in the child list although no monitor could be given a parent for
    // it. Code walking the children must expect lookups that return nothing.
    EXPECT_EQ(children, (std::vector<MONITORINFO_ID>{c11, c12, missing}));
    for (const MONITORINFO_ID& cell : {c11, c12}) {
        auto cellInfo = InfoOf(cell);
        ASSERT_TRUE(cellInfo);
        MONITORINFO_ID parent;
        cellInfo->GetParentMonitorID(parent);
        EXPECT_EQ(parent, area);
        // Only big screens mark their cells as joined.
        cellInfo->GetMonitorType(value);
        EXPECT_EQ(value, 1);
    }
}

TEST_F(MonitorRegistryTest, ControllerAreaNeedsCellsSizeAndARegisteredFirstCell)
{
    const MONITORINFO_ID cell = Plain(1, 0, 0);
    EXPECT_FALSE(Area(1, {}, 1, 1, 21, "C1").IsValid());
    EXPECT_FALSE(Area(1, {cell}, 0, 1, 21, "C1").IsValid());
    EXPECT_FALSE(Area(1, {cell}, 1, 0, 21, "C1").IsValid());
    // The same missing key is tolerated at a later position, but as the first cell it leaves the
    // area without a place.
    EXPECT_FALSE(Area(1, {MONITORINFO_ID(cell.iInfoID + 5000, enumNormalMonitor), cell}, 1, 2, 21, "C1").IsValid());
    // A refused area must leave no trace: no entry on the screen, and no parent set on the cell
    // that was valid.
    EXPECT_EQ(MonitorsOfScreen(1), std::vector<MONITORINFO_ID>{cell});
    MONITORINFO_ID parent;
    InfoOf(cell)->GetParentMonitorID(parent);
    EXPECT_FALSE(parent.IsValid());
}

TEST_F(MonitorRegistryTest, OutputInUseNeedsThatOutputWithEnoughCells)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    const MONITORINFO_ID id = Plain(1, 0, 0);
    Plain(1, 0, 1);  // unbound
    auto info = InfoOf(id);
    ASSERT_TRUE(info);
    // Written through a view into the shared block, so the registry sees the binding without being
    // told.
    info->SetBindKey1(7);
    info->SetBindKey2(2);
    info->SetCellCount(4);

    struct Case {
        int decoder;
        int output;
        int cells;
        bool inUse;
    };
    // The output is bound with 4 cells. It counts as in use for any request up to 4, zero
    // included, but not for 5, and both decoder and output have to match.
    const Case cases[] = {
        {7, 2, 4, true}, {7, 2, 1, true}, {7, 2, 0, true}, {7, 2, 5, false}, {7, 3, 1, false}, {8, 2, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registry->IsOutputInUse(c.decoder, c.output, c.cells), c.inUse)
            << c.decoder << "/" << c.output << "/" << c.cells;
    }
    registry->RemoveMonitorInfo(id);
    EXPECT_FALSE(registry->IsOutputInUse(7, 2, 1));
}

TEST_F(MonitorRegistryTest, CellScaleKeepsThePreviousOne)
{
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    EXPECT_EQ(registry->GetCellScale(), 3);
    // Setting a scale moves the old one to the previous value: 3 becomes 5 and the previous one
    // reads 3. The previous value can also be set on its own afterwards.
    registry->SetCellScale(5);
    EXPECT_EQ(registry->GetCellScale(), 5);
    EXPECT_EQ(registry->GetPrevCellScale(), 3);
    registry->SetPrevCellScale(5);
    EXPECT_EQ(registry->GetPrevCellScale(), 5);
}
