// The big screens of a device back on the wall after its login: decoder big screens from the decoder's
// joined screens, matrix big screens with their rove windows, and the matrix's other screens and signals
// offered in the group and stream tree.
#include "../WallCtrlTestSupport.h"
#include "StoredWallRows.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/MatrixDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CBigScreenMgr_Matrix.h"
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"
#include "tvwall/monitorinfo/MainMonitorInfo.h"
#include "tvwall/monitorinfo/RoveMointorInfo.h"
#include "tvwall/trees/CItemMatrixBigScreen.h"
#include "tvwall/trees/CItemMatrixSignal.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "tvwall/trees/_tag_struct_Item.h"

#include <gtest/gtest.h>

using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

const char* const kDecoder = "198.51.100.101";
const char* const kMatrix = "198.51.100.110";
const char* const kBoard = "198.51.100.111";

BrontelBigScreenDesc Joined(int number, int mainSource, std::vector<std::pair<int, int>> cells, int rows = 1)
{
    BrontelBigScreenDesc big;
    big.number = number;
    big.rows = rows;
    big.columns = static_cast<int>(cells.size()) / rows;
    big.mainSource = mainSource;
    for (size_t i = 0; i < cells.size(); ++i) {
        BrontelBigScreenCellDesc cell;
        cell.position = static_cast<int>(i) + 1;
        cell.slot = cells[i].first;
        cell.outputNo = cells[i].second;
        big.cells.push_back(cell);
    }
    return big;
}

void StoreBigScreen(int matrixKey, int decoderKey, int id, int screen, int row, int column)
{
    tagBigScreenInfo big;
    big.uMatrixLsh = matrixKey;
    big.uDecLsh = decoderKey;
    big.uBigScreenID = id;
    big.uBackGroundLsh = screen;
    big.uXPos = row;
    big.uYPos = column;
    BigScreenInfoDataProcess::AddBigScreen(big);
}

CTvwallStreamModelEx* StreamTree()
{
    return dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree));
}

std::vector<MONITORINFO_ID> ChildrenOf(const MONITORINFO_ID& id, int kind)
{
    std::vector<MONITORINFO_ID> children;
    if (auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id)) info->GetChildMonitorIDs(children, kind);
    return children;
}

}  // namespace

class BigScreenRebuildTest : public WallCtrlFixture {
protected:
    void SetUp() override
    {
        WallCtrlFixture::SetUp();
        ASSERT_TRUE(StreamTree());
    }

    // A decoder whose device has joined big screens 0, 1 and 2, with stored rows for 0 and 2.
    HDecoder JoiningDecoder()
    {
        BrontelDecoderDesc desc = DecoderDesc(kDecoder, 701);
        desc.joinableBigScreens = 4;
        desc.firstBigScreen = 1;
        desc.bigScreens = {Joined(0, 3, {{0, 1}, {0, 2}}), Joined(1, 5, {{0, 4}}), Joined(2, 4, {{0, 3}, {0, 4}})};
        std::string error;
        EXPECT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        Korvane::tagDecoderData record;
        CopyToField(record.szName, "Hall");
        CopyToField(record.szAddress, kDecoder);
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, Password());
        DecoderDataProcess::AddDecoder(record);
        StoreBigScreen(0, record.uLsh, 0, m_iScreen, 0, 0);
        StoreBigScreen(0, record.uLsh, 2, m_iScreen, 1, 0);
        HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, false);
        EXPECT_TRUE(decoder->Login());
        return decoder;
    }

    static std::vector<tagDeviceBigScreenInfo> Entries(CBigScreenMgr_Base* pMgr)
    {
        std::vector<tagDeviceBigScreenInfo> list;
        pMgr->GetDeviceBigScreens(list);
        return list;
    }
    static bool StateOf(CBigScreenMgr_Base* pMgr, int screen)
    {
        for (const auto& entry : Entries(pMgr))
            if (entry.uScreenIndex == screen) return entry.bState;
        ADD_FAILURE() << "no entry " << screen;
        return false;
    }
};

TEST_F(BigScreenRebuildTest, ADecodersLoginBringsItsStoredBigScreensBack)
{
    HDecoder decoder = JoiningDecoder();
    const int key = decoder->GetDecoderID();
    const std::vector<MONITORINFO_ID> cells = {PlainMonitor(decoder, 1, 0, 0, 0), PlainMonitor(decoder, 2, 0, 0, 1),
                                               PlainMonitor(decoder, 3, 0, 1, 0), PlainMonitor(decoder, 4, 0, 1, 1)};
    // The device layer has read the big screens: 0 and 2 have stored rows.
    ASSERT_TRUE(decoder->RefreshBigScreens());
    CBigScreenMgr_Base* pMgr = decoder->GetBigScreenMgr();
    ASSERT_EQ(Entries(pMgr).size(), 3u);
    ASSERT_FALSE(StateOf(pMgr, 1));

    // The decoder tree passes the login on.
    TvwallGroupModelEx tree(nullptr);
    emit tree.RefreshDecoderSiganl(decoder, 0);

    std::vector<MONITORINFO_ID> bigScreens;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(key, bigScreens));
    ASSERT_EQ(bigScreens.size(), 2u);
    struct Expected {
        int screen;
        int output;
        int row;
        std::vector<MONITORINFO_ID> cells;
    } expected[] = {{0, 1, 0, {cells[0], cells[1]}}, {2, 3, 1, {cells[2], cells[3]}}};
    for (const Expected& e : expected) {
        MONITORINFO_ID id;
        ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoID(key, e.screen, id)) << e.screen;
        EXPECT_EQ(id.enumInfoType, enumDecoderMainMonitor);
        auto view = CMonitorInfoMgr::GetInstance()->CreateDecoderMainMonitorInfo(id);
        ASSERT_TRUE(view);
        int value = -1;
        view->GetBindKey1(value);
        EXPECT_EQ(value, key);
        view->GetBindKey2(value);
        EXPECT_EQ(value, e.output);
        EXPECT_EQ(view->GetParam1(), e.row);
        EXPECT_EQ(view->GetParam2(), 0);
        int screenLsh = -1;
        view->GetScreenLsh(screenLsh);
        EXPECT_EQ(screenLsh, m_iScreen);
        EXPECT_EQ(ChildrenOf(id, enumNormalMonitor), e.cells) << e.screen;
        EXPECT_TRUE(StateOf(pMgr, e.screen));
    }
    EXPECT_FALSE(StateOf(pMgr, 1));

    // Again: nothing is made twice. An entry marked without a stored row goes back to 0.
    pMgr->SetDeviceBigScreenState(1, true);
    emit tree.RefreshDecoderSiganl(decoder, 0);
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(key, bigScreens));
    EXPECT_EQ(bigScreens.size(), 2u);
    EXPECT_FALSE(StateOf(pMgr, 1));
    EXPECT_TRUE(StateOf(pMgr, 0));
}

TEST_F(BigScreenRebuildTest, ALoggedOutDecoderOrOneWithoutCellsOnTheWallGetsNothing)
{
    HDecoder decoder = JoiningDecoder();
    const int key = decoder->GetDecoderID();
    ASSERT_TRUE(decoder->RefreshBigScreens());
    // No plain monitor is bound to its outputs: no big screen can be made; the entries stay at 0.
    TvwallFactory::GetInstance()->OnDecoderRefresh(key, 0);
    std::vector<MONITORINFO_ID> bigScreens;
    CMonitorInfoMgr::GetInstance()->FindDecoderMainMonitorInfoIDs(key, bigScreens);
    EXPECT_TRUE(bigScreens.empty());
    EXPECT_FALSE(StateOf(decoder->GetBigScreenMgr(), 0));

    decoder->GetBigScreenMgr()->SetDeviceBigScreenState(0, true);
    decoder->Logout();
    TvwallFactory::GetInstance()->OnDecoderRefresh(key, 0);
    EXPECT_TRUE(StateOf(decoder->GetBigScreenMgr(), 0));  // untouched
}

class MatrixRebuildTest : public BigScreenRebuildTest {
protected:
    void SetUp() override
    {
        BigScreenRebuildTest::SetUp();
        BrontelMatrixDesc desc;
        desc.address = kMatrix;
        desc.password = Password();
        desc.screenCount = 4;
        desc.signalCount = 3;
        desc.reserveResources = 1;
        BrontelMatrixBoardDesc board;
        board.slot = 1;
        desc.boards.push_back(board);
        desc.bigScreens = {Joined(1, 1, {{1, 1}, {1, 2}}), Joined(2, 1, {{1, 3}})};
        std::string error;
        ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;
        _tagMatrix record;
        std::memset(&record, 0, sizeof(record));
        record.uLsh = -1;
        CopyToField(record.szMatrixName, "Hall matrix");
        CopyToField(record.szUserName, "admin");
        CopyToField(record.szUserPwd, Password());
        CopyToField(record.szDeviceIP, kMatrix);
        record.wPort = 8000;
        record.uMatrixType = 1;
        ASSERT_TRUE(MatrixDataProcess::AddMatrix(record));
        m_iMatrixKey = record.uLsh;
        StoreBigScreen(m_iMatrixKey, 0, 1, m_iScreen, 2, 0);
        CMatrixManage::GetInstance()->Clear();
        ASSERT_TRUE(CMatrixManage::GetInstance()->LoadAll());
        ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrixKey, m_hMatrix));
        m_hBoard = AddDecoder(DecoderDesc(kBoard, 102), true, m_iMatrixKey, 1);
        m_cells = {PlainMonitor(m_hBoard, 1, 0, 2, 0), PlainMonitor(m_hBoard, 2, 0, 2, 1)};

        // The device's windows on screen 1: one rove window and one without an input.
        BRONTEL_ALLWINCFG windows;
        const std::vector<uint8_t> block = BrontelControl_GetConfig(kMatrix, 8000, BRONTEL_GET_ALLWINCFG, 1);
        ASSERT_EQ(block.size(), sizeof(windows));
        std::memcpy(&windows, block.data(), sizeof(windows));
        BRONTEL_WINCFG& rove = windows.struWinCfg[0];
        rove.byEnable = 1;
        rove.byInputIdx = 2;
        rove.byLayerIdx = 0;
        rove.wLeft = 960;
        rove.wTop = 540;
        rove.wWidth = 960;
        rove.wHeight = 540;
        rove.wBaseWidth = 1920;
        rove.wBaseHeight = 1080;
        windows.struWinCfg[1] = rove;
        windows.struWinCfg[1].byInputIdx = 0;
        ASSERT_TRUE(
            BrontelControl_SetConfig(kMatrix, 8000, BRONTEL_GET_ALLWINCFG, 1, Bytes(&windows, sizeof(windows))));

        // The matrix has its group in the tree, which a matrix gets once its signals are known; then it
        // goes off line until the test logs it in again.
        ASSERT_TRUE(m_hMatrix->Login());
        CTvwallStreamModelEx* pTree = StreamTree();
        if (pTree->FindMatrixGroupRow(m_hMatrix) < 0) {
            _tag_struct_Item group;
            group.iKind = _tag_struct_Item::enumMatrixGroup;
            group.hMatrix = m_hMatrix;
            ASSERT_TRUE(pTree->AddGroup(group));
        }
        ASSERT_GE(pTree->FindMatrixGroupRow(m_hMatrix), 0);
        ASSERT_TRUE(m_hMatrix->Logout());
        ASSERT_TRUE(Roves(MONITORINFO_ID()).empty());
        MONITORINFO_ID none;
        ASSERT_FALSE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, none));
    }

    std::vector<MONITORINFO_ID> Roves(const MONITORINFO_ID& big) const { return ChildrenOf(big, enumRoveMonitor); }

    int m_iMatrixKey = -1;
    Korvane::CHandle<CMatrixDev> m_hMatrix;
    HDecoder m_hBoard;
    std::vector<MONITORINFO_ID> m_cells;
};

TEST_F(MatrixRebuildTest, AMatrixsLoginBringsItsBigScreenAndRoveWindowsBack)
{
    // The login reads the big screens and notifies the tree, which starts the rebuild.
    ASSERT_TRUE(m_hMatrix->Login());

    MONITORINFO_ID big;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, big));
    EXPECT_EQ(ChildrenOf(big, enumNormalMonitor), m_cells);
    auto view = CMonitorInfoMgr::GetInstance()->CreateMainMonitorInfo(big);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetParam1(), 2);
    int value = -1;
    // The board has no output 9 (the first output of its BNC slot): the binding names the board.
    view->GetBindKey1(value);
    EXPECT_EQ(value, m_hBoard->GetDecoderID());
    view->GetBindKey4(value);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(StateOf(m_hMatrix->GetBigScreenMgr(), 1));

    // One rove window, scaled from the device's base onto the big screen.
    QRect rect;
    view->GetRect(rect);
    const std::vector<MONITORINFO_ID> roves = Roves(big);
    ASSERT_EQ(roves.size(), 1u);
    auto rove = CMonitorInfoMgr::GetInstance()->CreateRoveMonitorInfo(roves[0]);
    ASSERT_TRUE(rove);
    rove->GetValue(value);
    EXPECT_EQ(value, 2);
    QRect roveRect;
    rove->GetRect(roveRect);
    EXPECT_EQ(roveRect, QRect(960 * rect.width() / 1920, 540 * rect.height() / 1080, 960 * rect.width() / 1920,
                              540 * rect.height() / 1080));

    // Screen 2 has no stored row: it is offered in the tree, with the matrix's three signals.
    CTvwallStreamModelEx* pTree = StreamTree();
    QStandardItem* group = pTree->item(pTree->FindMatrixGroupRow(m_hMatrix));
    ASSERT_TRUE(group);
    QStringList screens;
    int signalItems = 0;
    for (int i = 0; i < group->rowCount(); ++i) {
        if (dynamic_cast<CItemMatrixBigScreen*>(group->child(i))) screens << group->child(i)->text();
        if (dynamic_cast<CItemMatrixSignal*>(group->child(i))) ++signalItems;
    }
    EXPECT_EQ(screens, QStringList{QStringLiteral("Screen(3)")});
    EXPECT_EQ(signalItems, 3);
    EXPECT_FALSE(StateOf(m_hMatrix->GetBigScreenMgr(), 2));
}

TEST_F(MatrixRebuildTest, RoveWindowsAreScaledOntoTheBigScreensRectangle)
{
    ASSERT_TRUE(m_hMatrix->Login());
    MONITORINFO_ID big;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, big));
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->GetMonitorInfo(big)->SetRect(QRect(0, 0, 720, 480)));
    ASSERT_TRUE(TvwallFactory::GetInstance()->RecreateMonitor(m_iScreen, big));
    const std::vector<MONITORINFO_ID> roves = Roves(big);
    ASSERT_EQ(roves.size(), 2u);
    auto rove = CMonitorInfoMgr::GetInstance()->CreateRoveMonitorInfo(roves[1]);
    QRect rect;
    rove->GetRect(rect);
    EXPECT_EQ(rect, QRect(360, 240, 360, 240));
    int layer = -1;
    rove->GetScreenNo(layer);
    EXPECT_EQ(layer, 0);

    // Not a matrix big screen, or a window list that cannot be read: nothing is made.
    EXPECT_FALSE(TvwallFactory::GetInstance()->RecreateMonitor(m_iScreen, m_cells[0]));
    BrontelControl_FailNext("BRONTEL_GetDVRConfig", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(TvwallFactory::GetInstance()->RecreateMonitor(m_iScreen, big));
    EXPECT_EQ(Roves(big).size(), 2u);
}

TEST_F(MatrixRebuildTest, AMatrixLoggingInAfterStartUpGetsItsGroupSignalsAndBigScreens)
{
    // Start-up: the matrices are loaded, none logged in and none with its signals known; then the trees are made.
    CMatrixManage::GetInstance()->Clear();
    ASSERT_TRUE(CMatrixManage::GetInstance()->LoadAll());
    ASSERT_TRUE(CMatrixManage::GetInstance()->FindMatrix(m_iMatrixKey, m_hMatrix));
    ModelManager* registry = ModelManager::GetInstance();
    registry->DeleteAll();
    registry->AddModel(ModelManager::enumDecoderTree, new TvwallGroupModelEx(nullptr));
    registry->AddModel(ModelManager::enumStreamTree, new CTvwallStreamModelEx(nullptr));
    CTvwallStreamModelEx* pTree = StreamTree();
    ASSERT_TRUE(pTree);
    ASSERT_EQ(pTree->FindMatrixGroupRow(m_hMatrix), -1);

    // Its login gives it its group, with its signals and the screen not on the wall, and rebuilds its big
    // screen with the rove window.
    ASSERT_TRUE(m_hMatrix->Login());
    const int row = pTree->FindMatrixGroupRow(m_hMatrix);
    ASSERT_GE(row, 0);
    QStandardItem* group = pTree->item(row);
    EXPECT_EQ(group->text(), QStringLiteral("Hall matrix"));
    QStringList children;
    for (int i = 0; i < group->rowCount(); ++i)
        children << group->child(i)->text();
    EXPECT_EQ(children, (QStringList{QStringLiteral("Matrix Signal-1"), QStringLiteral("Matrix Signal-2"),
                                     QStringLiteral("Matrix Signal-3"), QStringLiteral("Screen(3)")}));
    MONITORINFO_ID big;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, big));
    EXPECT_EQ(ChildrenOf(big, enumNormalMonitor), m_cells);
    EXPECT_EQ(Roves(big).size(), 1u);
    EXPECT_TRUE(StateOf(m_hMatrix->GetBigScreenMgr(), 1));

    // Logged out, the group is emptied and the big screen stays on the wall; the next login fills the same
    // group once more and makes nothing twice.
    ASSERT_TRUE(m_hMatrix->Logout());
    EXPECT_EQ(pTree->item(row)->rowCount(), 0);
    MONITORINFO_ID away;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, away));
    EXPECT_EQ(away, big);
    ASSERT_TRUE(m_hMatrix->Login());
    EXPECT_EQ(Roves(big).size(), 1u);
    EXPECT_EQ(pTree->FindMatrixGroupRow(m_hMatrix), row);
    int signalItems = 0;
    for (int i = 0; i < pTree->item(row)->rowCount(); ++i) {
        if (dynamic_cast<CItemMatrixSignal*>(pTree->item(row)->child(i))) ++signalItems;
    }
    EXPECT_EQ(signalItems, 3);
}

TEST_F(MatrixRebuildTest, ALogoutLeavesTheBigScreenOnTheWallAndInTheRows)
{
    // The board's outputs are stored as cells of the joined screen.
    TestDatabases::ExecResourceSys("UPDATE TInfo_DecoderOutput SET ScreenType = 3 WHERE DecoderLSH = " +
                                   std::to_string(m_hBoard->GetDecoderID()) + ";");
    const std::string db = m_databases.GetResourceSysPath().toStdString();
    const std::vector<std::string> stored = StoredWallRows(db);
    ASSERT_TRUE(m_hMatrix->Login());
    MONITORINFO_ID big;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, big));
    ASSERT_EQ(Roves(big).size(), 1u);

    ASSERT_TRUE(m_hMatrix->Logout());
    EXPECT_EQ(StoredWallRows(db), stored);
    MONITORINFO_ID away;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, away));
    EXPECT_EQ(away, big);
    EXPECT_EQ(ChildrenOf(big, enumNormalMonitor), m_cells);

    // The next login finds it there: nothing is made twice.
    ASSERT_TRUE(m_hMatrix->Login());
    MONITORINFO_ID back;
    ASSERT_TRUE(CMonitorInfoMgr::GetInstance()->FindMainMonitorInfoID(m_iMatrixKey, 1, back));
    EXPECT_EQ(back, big);
    EXPECT_EQ(Roves(big).size(), 1u);
    EXPECT_TRUE(StateOf(m_hMatrix->GetBigScreenMgr(), 1));
    EXPECT_EQ(StoredWallRows(db), stored);
}
