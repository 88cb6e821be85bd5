// The device table: stand-alone devices as rows, screen controllers as child rows, and the rows following
// their devices' logins, changes and removal.
#include "DeviceManageTestSupport.h"

#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "devices/CDecoderMgr.h"
#include "devices/CScreenServer.h"
#include "foundation/Functional.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

namespace {

using devicemanage::DeviceManageFixture;

// Reads every column the model reports under the parent, so one list comparison covers a whole row
// and also fails when a column is added or lost. A cell without data yields an empty string.
QStringList RowTexts(const QAbstractItemModel& model, int row, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(parent); ++column)
        texts << model.index(row, column, parent).data().toString();
    return texts;
}

BrontelScreenCtrlDesc Controller(int number, const char* name, int port)
{
    BrontelScreenCtrlDesc ctrl;
    ctrl.number = number;
    ctrl.name = name;
    ctrl.portNo = port;
    ctrl.serialFlag = 1;
    return ctrl;
}

class DecodeDevModelTest : public DeviceManageFixture {
protected:
    // A simulated screen server with the controllers, in the manager (kind 1) and logged in.
    HDecoder AddScreenServer(const std::string& address, const std::vector<BrontelScreenCtrlDesc>& controllers)
    {
        // The description sets up the simulated device, while the record added further down puts
        // the same server into the manager. Address and password have to agree in both, or the
        // login at the end would not match the simulated server.
        BrontelScreenServerDesc desc;
        desc.address = address;
        desc.user = "admin";
        desc.password = "srv-Pass1";
        desc.comPorts = 4;
        desc.controllers = controllers;
        // EXPECT instead of ASSERT, because ASSERT macros return without a value and do not
        // compile in a function that returns a handle.
        EXPECT_TRUE(BrontelControl_AddScreenServer(desc));
        HDecoder server = devicemanage::AddScreenServerRecord("Server-" + address, address, "srv-Pass1");
        EXPECT_FALSE(server.Empty());
        // A server without controllers stays logged out. That gives the first test a server whose
        // row has to appear, with its fixed "Screen Server" text and no child rows, without any
        // login.
        if (!controllers.empty()) {
            EXPECT_TRUE(server->Login());
        }
        return server;
    }
};

TEST_F(DecodeDevModelTest, ListsStandAloneDevicesWithTheirAddressesAndControllers)
{
    AddDecoder(devicemanage::Decoder("192.168.1.20"), true);
    // A board of a matrix never gets a row.
    AddDecoder(devicemanage::Decoder("192.168.1.21"), false, 1, 2);
    // Reached through an IP server: the server's address shows.
    Korvane::tagDecoderData viaServer;
    CopyToField(viaServer.szName, "Remote");
    CopyToField(viaServer.szIPServerAddr, "172.16.0.1");
    CopyToField(viaServer.szIDForLoginIPServer, "REMOTE-1");
    CopyToField(viaServer.szUserName, "admin");
    CopyToField(viaServer.szUserPwd, "pw");
    viaServer.uLoginType = 2;
    ASSERT_FALSE(Korvane::CDecoderMgr::GetInstance()->AddDecoder(viaServer, true).Empty());
    // The controller numbers 0, 3 and 5 have gaps on purpose: child rows count by position, so
    // number 3 is expected in row 1 and number 5 in row 2.
    AddScreenServer("192.168.1.30", {Controller(0, "North", 1), Controller(3, "East", 12), Controller(5, "West", 2)});
    AddScreenServer("192.168.1.31", {});

    DecodeDevModel model;
    // The tester checks the model's indexes, parents and counts now and again on each of its
    // signals. In Fatal mode a broken contract ends the test program at once instead of adding a
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.columnCount(), 3);
    const char* headers[] = {"Nickname", "IP", "Serial No."};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(headers[column]));
    // Five devices were added, but the board is left out, so four rows remain, in the order of
    // adding.
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(RowTexts(model, 0), (QStringList{"Dec-192.168.1.20", "192.168.1.20", "SN-192.168.1.20"}));
    EXPECT_EQ(RowTexts(model, 1), (QStringList{"Remote", "172.16.0.1", ""}));
    EXPECT_EQ(RowTexts(model, 2), (QStringList{"Server-192.168.1.30", "192.168.1.30", "Screen Server"}));
    EXPECT_EQ(RowTexts(model, 3), (QStringList{"Server-192.168.1.31", "192.168.1.31", "Screen Server"}));
    const QModelIndex server = model.index(2, 0);
    ASSERT_EQ(model.rowCount(server), 3);
    // The port number is padded to two digits: port 1 reads COM01, while port 12 further down
    // reads COM12.
    EXPECT_EQ(RowTexts(model, 0, server), (QStringList{"North", "COM01", model.index(0, 2, server).data().toString()}));
    EXPECT_EQ(model.index(1, 0, server).data().toString(), "East");
    EXPECT_EQ(model.index(1, 1, server).data().toString(), "COM12");
    EXPECT_EQ(model.index(2, 0, server).data().toString(), "West");
    EXPECT_EQ(model.rowCount(model.index(3, 0)), 0);
    // This role carries the device kind: 1 for the screen server in row 2, 0 for the decoder in
    // row 0.
    EXPECT_EQ(model.index(2, 0).data(Qt::UserRole + 2).toInt(), 1);
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole + 2).toInt(), 0);
    EXPECT_FALSE(model.itemFromIndex(model.index(0, 0))->isEditable());
    // A controller row gives its screen server.
    EXPECT_EQ(model.GetDecoder(model.index(1, 0, server)), model.GetDecoderOfRow(2));
}

// The equal ids asserted at the start are what gives this test its force: a model that looked
// devices up by id alone would return or remove the wrong one of the two.
TEST_F(DecodeDevModelTest, DecoderAndScreenServerWithOneKeyKeepTheirOwnRows)
{
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.20"), false);
    HDecoder server = AddScreenServer("192.168.1.30", {});
    // Both tables number from 1.
    ASSERT_EQ(decoder->GetDecoderID(), server->GetDecoderID());
    DecodeDevModel model;
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.GetDecoderOfRow(0), decoder);
    EXPECT_EQ(model.GetDecoderOfRow(1), server);
    // A row past the end gives an empty handle, so callers can test the result instead of the
    // range.
    EXPECT_TRUE(model.GetDecoderOfRow(2).Empty());

    // Removing the server's row removes the server only.
    ASSERT_TRUE(model.RemoveRow(1, QModelIndex()));
    EXPECT_FALSE(decoder.Empty());
    // The handle held here turns empty although the test never touched it: handles follow the
    // device's life and do not prolong it.
    EXPECT_TRUE(server.Empty());
    EXPECT_EQ(Korvane::CDecoderMgr::GetInstance()->GetDecoderCount(), 1);
    // Row 1 no longer exists, so the same call now reports false and leaves the remaining decoder
    // alone.
    EXPECT_FALSE(model.RemoveRow(1, QModelIndex()));
}

TEST_F(DecodeDevModelTest, LoginsRetextTheRowAndFlipItsFlagLogoutsOnlyFlip)
{
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.20"), false);
    DecodeDevModel model;
    // The spy is attached before the first login so that the signals of that login are seen too.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(model.index(0, 2).data().toString(), "");
    ASSERT_TRUE(decoder->Login());
    EXPECT_EQ(model.index(0, 2).data().toString(), "SN-192.168.1.20");
    EXPECT_TRUE(model.index(0, 0).data(Qt::UserRole).toBool());
    // Only the presence of a signal is checked, since a login changes both the serial text and the
    // flag. The logout below touches the flag alone and is held to exactly one signal.
    EXPECT_FALSE(changes.isEmpty());

    changes.clear();
    decoder->Logout();
    EXPECT_FALSE(model.index(0, 0).data(Qt::UserRole).toBool());
    ASSERT_EQ(changes.size(), 1);
    // The first argument of dataChanged is the top-left index, which shows that the login flag
    // lives on column 0.
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), model.index(0, 0));

    // A failed login changes nothing.
    changes.clear();
    // The device is switched off by address and port, so the login fails in the simulator while
    // the record stays as it was.
    BrontelControl_SetDeviceOnline("192.168.1.20", 8000, false);
    EXPECT_FALSE(decoder->Login());
    EXPECT_TRUE(changes.isEmpty());
    BrontelControl_SetDeviceOnline("192.168.1.20", 8000, true);
    // After the failed attempt a full login and logout must still reach the row, ending with the
    // flag down again.
    ASSERT_TRUE(decoder->Login());
    decoder->Logout();
    EXPECT_FALSE(model.index(0, 0).data(Qt::UserRole).toBool());
}

TEST_F(DecodeDevModelTest, ChangedLoginDataRetextTheRow)
{
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.20"), false);
    DecodeDevModel model;
    // The two calls order their arguments differently: here the address comes fifth, after port,
    // user and password, whereas ModifyDecoderInfo takes it second. No login happens in between,
    // so the serial column stays empty throughout.
    ASSERT_TRUE(decoder->UpdateLoginInfo("Moved", 8000, "admin", "pw", "172.16.0.9", ""));
    EXPECT_EQ(RowTexts(model, 0), (QStringList{"Moved", "172.16.0.9", ""}));
    ASSERT_TRUE(decoder->ModifyDecoderInfo("Back", "192.168.1.20", 8000, "admin", "pw", true));
    EXPECT_EQ(RowTexts(model, 0), (QStringList{"Back", "192.168.1.20", ""}));
}

TEST_F(DecodeDevModelTest, DeviceRemovedElsewhereLosesItsRowAndTheOthersFollowTheirDevices)
{
    HDecoder first = AddDecoder(devicemanage::Decoder("192.168.1.20"), false);
    HDecoder second = AddDecoder(devicemanage::Decoder("192.168.1.21"), false);
    HDecoder third = AddDecoder(devicemanage::Decoder("192.168.1.22"), false);
    DecodeDevModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The removal goes through the manager and not through the model, so the row can disappear
    // only because the model follows its devices.
    Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(second, false);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.GetDecoderOfRow(0), first);
    EXPECT_EQ(model.GetDecoderOfRow(1), third);
    // The unregistration waits for the event loop; the next notification still reaches the right row.
    QCoreApplication::processEvents();
    ASSERT_TRUE(third->Login());
    // This device was in row 2 before the removal. A row number remembered from the start would
    // now miss it, so the text has to land in row 1 and row 0 has to stay blank.
    EXPECT_EQ(model.index(1, 2).data().toString(), "SN-192.168.1.22");
    EXPECT_EQ(model.index(0, 2).data().toString(), "");
}

TEST_F(DecodeDevModelTest, AddingTwiceKeepsOneRowAndRemovalDeletesTheStoredRows)
{
    HDecoder decoder = AddDecoder(devicemanage::Decoder("192.168.1.20"), true);
    // The id is copied now because the handle is empty after the removal, and the stored rows are
    // looked up by this id at the end.
    const int key = decoder->GetDecoderID();
    std::vector<Korvane::tagDecoderOutputData> outputs;
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, key);
    ASSERT_FALSE(outputs.empty());
    // Stores a region for the first output, so that the final check for an empty region table has
    // something that must have been deleted.
    Korvane::CDecoderMgr::GetInstance()->SetOutputRegion(outputs[0].uLsh, Korvane::CDecoderMgr::ALL_REGIONS, "", 1);

    DecodeDevModel model;
    // The model picked the decoder up when it was built, so a second add is refused, and so is an
    // empty handle. The row count stays at one in both cases.
    EXPECT_FALSE(model.AddDecoder(decoder));
    EXPECT_FALSE(model.AddDecoder(HDecoder()));
    EXPECT_EQ(model.rowCount(), 1);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    ASSERT_TRUE(model.RemoveRow(0, QModelIndex()));
    // Removing the row also removes the device, which the model follows as well. One signal shows
    // that the row is taken out once and not a second time by that route.
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(decoder.Empty());
    // Emptied first, so that the outputs read earlier cannot be mistaken for rows still in the
    // database.
    outputs.clear();
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, key);
    EXPECT_TRUE(outputs.empty());
    std::vector<Korvane::tagDecoderOutputRegionData> regions;
    DecoderOutputRegionDataProcess::GetAllRegions(regions);
    EXPECT_TRUE(regions.empty());
}

TEST_F(DecodeDevModelTest, ControllerRowGoesOnlyWhenTheServerTakesTheRemoval)
{
    HDecoder server = AddScreenServer("192.168.1.30",
                                      {Controller(0, "North", 1), Controller(3, "East", 12), Controller(5, "West", 2)});
    DecodeDevModel model;
    const QModelIndex row = model.index(0, 0);
    ASSERT_EQ(model.rowCount(row), 3);

    BrontelFailure refuse;
    refuse.function = "BRONTEL_SetDVRConfig";
    // Only one write is refused, so the first attempt below fails and an identical second one goes
    // through without resetting anything.
    refuse.count = 1;
    BrontelControl_InjectFailure(refuse);
    EXPECT_FALSE(model.RemoveRow(1, row));
    // The device is asked before the row is touched: after a refusal all three child rows are
    // still there.
    EXPECT_EQ(model.rowCount(row), 3);

    ASSERT_TRUE(model.RemoveRow(1, row));
    ASSERT_EQ(model.rowCount(row), 2);
    EXPECT_EQ(model.index(0, 0, row).data().toString(), "North");
    // "West" moved up from child row 2 to 1, and the server object itself counts two controllers,
    // so table and device agree.
    EXPECT_EQ(model.index(1, 0, row).data().toString(), "West");
    EXPECT_EQ(dynamic_cast<Korvane::CScreenServer*>(server.GetPtr())->GetScreenCtrlCount(), 2);
}

TEST_F(DecodeDevModelTest, IPColumnSortsByTheNumbersOfTheAddress)
{
    AddDecoder(devicemanage::Decoder("10.0.0.2"), false);
    AddDecoder(devicemanage::Decoder("9.255.255.255"), false);
    AddDecoder(devicemanage::Decoder("10.0.0.10"), false);
    DecodeDevModel model;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(DecodeDevModel::enumRoleIPSortKey);
    proxy.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(proxy.index(0, 1).data().toString(), "9.255.255.255");
    EXPECT_EQ(proxy.index(1, 1).data().toString(), "10.0.0.2");
    EXPECT_EQ(proxy.index(2, 1).data().toString(), "10.0.0.10");
    // A host name has no numbers to compare, so its key lies above that of an address starting
    // with 255 and names end up after the addresses.
    EXPECT_LT(DecodeDevModel::IPSortKey("255.1.1.1"), DecodeDevModel::IPSortKey("host.example"));
}

}  // namespace
