// The decoder tree against the decoder manager and simulated devices: its rows, outputs and
// screen-controller rows with their kinds, pictures and dragging, the outputs going on and off
// line (also from another thread), and the decoders' logins, logouts, changes and removals,
// passed on to the decoder groups of the group and stream tree.
#include "../TreeModelTestSupport.h"

#include "devices/CDecOutput.h"
#include "tvwall/trees/CDecoderItem.h"
#include "tvwall/trees/CDecoderOutputItem.h"
#include "tvwall/trees/CScreenCtrlItem.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "tvwall/trees/_tag_struct_Item.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <thread>

using namespace treetest;

namespace {

// The tests run in two settings. Some build a TvwallGroupModelEx on the stack, whose rows come
// from the devices added before it and from AddDecoder calls. The others take the shared trees
// from ModelManager, because they check that one device event changes both the decoder tree and
// the groups of the stream tree.
class DecoderTreeTest : public TreeModelFixture {
protected:
    // A row that does not exist gives a null item, which the loop condition tests before it asks
    // for rowCount(). The result is then an empty list, the same as for a device without children.
    static QStringList ChildTexts(const QStandardItemModel& model, int row)
    {
        QStringList texts;
        QStandardItem* item = model.item(row);
        for (int i = 0; item && i < item->rowCount(); ++i)
            texts.append(item->child(i)->text());
        return texts;
    }

    // The cast gives null when the manager holds no model of this type, so callers assert the
    // result before they use it.
    static CTvwallStreamModelEx* StreamTree()
    {
        return dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree));
    }
};

// The devices are added before the model is built, so these rows are the ones the constructor
// makes. They stand in the order in which the devices were added.
TEST_F(DecoderTreeTest, OneRowPerDeviceWithItsOutputsAndControllers)
{
    // The last two numbers are the VGA and BNC outputs: 1 and 2 give the child rows VGA01, BNC01
    // and BNC02, with VGA first.
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 2);
    HDecoder yard = AddDecoder("Yard <b>east</b>", "198.51.100.2", 0, 1);
    HDecoder server = AddScreenServer("Screens", "198.51.100.3",
                                      {Ctrl(0, "Wall", 3, 2, 3), Ctrl(1, "Desk", 1, 1, 2), Ctrl(2, "Odd", 5, 1, 1)});

    TvwallGroupModelEx model(nullptr);
    // The tester listens to the model's signals and ends the run at the first inconsistent row
    // change. It is declared after the model, so it is destroyed before the model it watches.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.GetDecoderCount(), 3);
    EXPECT_EQ(model.GetDecoderAt(0), hall);
    EXPECT_EQ(model.GetDecoderAt(2), server);
    EXPECT_TRUE(model.GetDecoderAt(3).Empty());
    EXPECT_EQ(model.IndexOfDecoder(yard), model.index(1, 0));
    EXPECT_FALSE(model.IndexOfDecoder(HDecoder()).isValid());

    // Device rows: the name, the group picture, kind 5, never dragged.
    struct Row {
        const char* text;
        const char* tip;
    };
    // A null tip skips the comparison in the loop, while an empty string demands an empty tip. Row
    // 1 is skipped because its tip is the escaped name, which is checked after the loop.
    const Row rows[] = {{"Hall", "Hall"}, {"Yard <b>east</b>", nullptr}, {"Screens", ""}};
    for (int row = 0; row < 3; ++row) {
        auto* item = dynamic_cast<CDecoderItem*>(model.item(row));
        ASSERT_NE(item, nullptr) << row;
        EXPECT_EQ(item->text(), QString::fromUtf8(rows[row].text));
        EXPECT_EQ(item->GetDecoder(), model.GetDecoderAt(row));
        // Starting at -1 makes the check fail if GetItemType returns true without writing a kind.
        int kind = -1;
        ASSERT_TRUE(model.GetItemType(model.index(row, 0), kind));
        EXPECT_EQ(kind, 5);
        EXPECT_TRUE(Shows(item, CStreamTreeIcons::Group()));
        EXPECT_FALSE(item->isDragEnabled());
        EXPECT_FALSE(item->isEditable());
        if (rows[row].tip) {
            EXPECT_EQ(item->toolTip(), QString::fromUtf8(rows[row].tip)) << row;
        }
    }
    // A device name holding markup shows as text in its tip.
    EXPECT_NE(model.item(1)->toolTip(), QStringLiteral("Yard <b>east</b>"));
    // Qt tool tips show text that looks like HTML as rich text, so an unescaped name would lose
    // its tags and turn bold.
    EXPECT_TRUE(model.item(1)->toolTip().contains(QStringLiteral("&lt;b&gt;")));

    // Outputs: named, typed, the camera picture and draggable although off line.
    EXPECT_EQ(ChildTexts(model, 0), (QStringList{"VGA01", "BNC01", "BNC02"}));
    const int kinds[] = {1, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto* output = dynamic_cast<CDecoderOutputItem*>(model.item(0)->child(i));
        ASSERT_NE(output, nullptr);
        EXPECT_FALSE(output->GetDecOutput()->IsOnline());
        EXPECT_EQ(output->data(33).toInt(), kinds[i]);
        EXPECT_TRUE(Shows(output, CStreamTreeIcons::Online()));
        EXPECT_TRUE(output->isDragEnabled());
        EXPECT_EQ(output->toolTip(), output->text());
        EXPECT_EQ(model.GetDecOutputAt(output->index()), output->GetDecOutput());
    }
    // A device row is a valid index but not an output, so the lookup answers with an empty handle.
    EXPECT_TRUE(model.GetDecOutputAt(model.index(0, 0)).Empty());

    // Controllers: "Name rows*columns", the kind from the controller type, draggable.
    EXPECT_EQ(ChildTexts(model, 2), (QStringList{"Wall 2*3", "Desk 1*2", "Odd 1*1"}));
    // The kind comes from the third argument of Ctrl above: type 3 gives 6, type 1 gives 7, and
    // type 5 gives 0.
    const int ctrlKinds[] = {6, 7, 0};
    for (int i = 0; i < 3; ++i) {
        auto* ctrl = dynamic_cast<CScreenCtrlItem*>(model.item(2)->child(i));
        ASSERT_NE(ctrl, nullptr);
        int kind = -1;
        ASSERT_TRUE(model.GetItemType(ctrl->index(), kind));
        EXPECT_EQ(kind, ctrlKinds[i]) << i;
        EXPECT_TRUE(ctrl->isDragEnabled());
        // Rows built at construction carry no tip on a screen server.
        EXPECT_TRUE(ctrl->toolTip().isEmpty());
    }
    int none = -1;
    EXPECT_FALSE(model.GetItemType(QModelIndex(), none));
    QString text;
    // The text is asked through a nested index: row 2 is the server and row 0 below it is its
    // first controller.
    EXPECT_TRUE(model.GetItemText(model.index(0, 0, model.index(2, 0)), text));
    EXPECT_EQ(text, QStringLiteral("Wall 2*3"));
}

TEST_F(DecoderTreeTest, OutputLookupsAndAddingDevicesLater)
{
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 2);
    TvwallGroupModelEx model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    std::vector<Korvane::CHandle<Korvane::CDecOutput>> outputs;
    hall->GetAllOutputs(outputs);
    ASSERT_EQ(outputs.size(), 3u);
    // The result is the child row under the device row. outputs[2] is the third output and stands
    // at child row 2. A negative row or an empty handle gives -1.
    EXPECT_EQ(model.GetOutputsOfRow(0, outputs[2]), 2);
    EXPECT_EQ(model.GetOutputsOfRow(-1, outputs[2]), -1);
    EXPECT_EQ(model.GetOutputsOfRow(0, Korvane::CHandle<Korvane::CDecOutput>()), -1);
    std::vector<int> bnc;
    // The vector receives child rows, not channel numbers: BNC01 and BNC02 stand at rows 1 and 2,
    // after the VGA output.
    model.GetOutputRowsOfType(0, bnc, 0);
    EXPECT_EQ(bnc, (std::vector<int>{1, 2}));
    // Row 5 does not exist, and the call leaves the vector as it was, with the two entries of the
    // call before. A caller that reuses a vector must not read its content as the answer for the
    // missing row.
    model.GetOutputRowsOfType(5, bnc, 0);
    EXPECT_EQ(bnc.size(), 2u);

    // A decoder added later: its row stands before the signal goes out.
    HDecoder gate = AddDecoder("Gate", "198.51.100.2", 1, 0);
    QSignalSpy refresh(&model, &TvwallGroupModelEx::RefreshDecoderSiganl);
    int rowsAtSignal = -1;
    // The slot runs inside the emit, as sender and receiver live on the same thread. It records
    // the row found at that moment, so the value 1 proves that a slot can already look up the new
    // decoder.
    QObject::connect(&model, &TvwallGroupModelEx::RefreshDecoderSiganl, &model,
                     [&](const HDecoder& decoder) { rowsAtSignal = model.IndexOfDecoder(decoder).row(); });
    EXPECT_TRUE(model.AddDecoder(gate));
    ASSERT_EQ(refresh.count(), 1);
    EXPECT_EQ(refresh.at(0).at(0).value<HDecoder>(), gate);
    EXPECT_EQ(refresh.at(0).at(1).toInt(), 0);
    EXPECT_EQ(rowsAtSignal, 1);
    EXPECT_EQ(ChildTexts(model, 1), (QStringList{"VGA01"}));
    EXPECT_EQ(model.item(1)->toolTip(), QStringLiteral("Gate"));

    // Listed or empty: nothing changes.
    EXPECT_FALSE(model.AddDecoder(gate));
    EXPECT_FALSE(model.AddDecoder(HDecoder()));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(refresh.count(), 1);

    // A screen server added later tells nobody, its controller rows carry tips.
    HDecoder server = AddScreenServer("Screens", "198.51.100.3", {Ctrl(0, "Wall", 3, 2, 3)});
    EXPECT_TRUE(model.AddDecoder(server));
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(model.item(2)->toolTip(), QStringLiteral("Screens"));
    EXPECT_EQ(model.item(2)->child(0)->toolTip(), QStringLiteral("Wall 2*3"));
    // Empty handles are refused with false by both controller calls, so neither touches the tree.
    EXPECT_FALSE(model.AddScreenCtrl(HDecoder(), Korvane::CHandle<Korvane::CScreenCtrl>(), false));
    EXPECT_FALSE(model.RemoveScreenCtrlRow(HDecoder(), 0));
    // Only the controller's row goes. The server's own row stays at 2, now without children.
    EXPECT_TRUE(model.RemoveScreenCtrlRow(server, 0));
    EXPECT_EQ(model.item(2)->rowCount(), 0);
}

// A change made on the GUI thread shows in the item as soon as the setter returns, while one made
// on another thread waits for the event loop. The two halves of the test check these two paths.
TEST_F(DecoderTreeTest, OutputsFollowTheirOnlineStateAlsoFromAnotherThread)
{
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 1);
    TvwallGroupModelEx model(nullptr);
    auto* vga = dynamic_cast<CDecoderOutputItem*>(model.item(0)->child(0));
    auto* bnc = dynamic_cast<CDecoderOutputItem*>(model.item(0)->child(1));
    ASSERT_TRUE(vga && bnc);

    // The item already shows the online picture before this call, so the checks after SetOnline()
    // would pass even if nothing reacted. It is the SetOffline() step that proves the item follows
    // its output.
    vga->GetDecOutput()->SetOnline();
    EXPECT_TRUE(Shows(vga, CStreamTreeIcons::Online()));
    EXPECT_TRUE(vga->isDragEnabled());
    vga->GetDecOutput()->SetOffline();
    EXPECT_TRUE(Shows(vga, CStreamTreeIcons::Offline()));
    EXPECT_FALSE(vga->isDragEnabled());
    // The other output is left alone.
    EXPECT_TRUE(Shows(bnc, CStreamTreeIcons::Online()));
    EXPECT_TRUE(bnc->isDragEnabled());

    // Told on another thread: the item changes on the GUI thread only.
    Korvane::CHandle<Korvane::CDecOutput> output = bnc->GetDecOutput();
    output->SetOnline();
    // The lambda holds its own copy of the handle. The worker is joined before the item is read,
    // so an unchanged picture means that the change is queued, not that the thread has yet to run.
    std::thread worker([output] { output->SetOffline(); });
    worker.join();
    EXPECT_TRUE(Shows(bnc, CStreamTreeIcons::Online()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shows(bnc, CStreamTreeIcons::Offline()));
    EXPECT_FALSE(bnc->isDragEnabled());
}

// The three decoders pass through login, logout, change and removal, and after each step the row
// in the decoder tree and the group in the stream tree are compared. The steps build on each
// other: the removal expects hall to stand before gate.
TEST_F(DecoderTreeTest, LoginLogoutChangeAndRemovalReachTheTreeAndTheDecoderGroup)
{
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 1);
    HDecoder gate = AddDecoder("Gate", "198.51.100.2", 1, 0);
    HDecoder yard = AddDecoder("Yard", "198.51.100.4", 0, 1);
    CTvwallStreamModelEx* streams = StreamTree();
    ASSERT_NE(streams, nullptr);
    auto* tree =
        dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree));
    ASSERT_NE(tree, nullptr);
    // The result is not checked, because AddDecoder returns false for a decoder that is already
    // listed, and then the row is there anyway.
    for (const HDecoder& decoder : {hall, gate, yard})
        tree->AddDecoder(decoder);
    QAbstractItemModelTester tester(tree, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Decoder groups of the stream tree with a big screen each.
    for (const HDecoder& decoder : {hall, gate, yard}) {
        _tag_struct_Item group;
        group.iKind = _tag_struct_Item::enumDecoderGroup;
        group.hDecoder = decoder;
        ASSERT_TRUE(streams->AddGroup(group));
        // The big screen hangs below the group's row, so the group has to be added first and its
        // row looked up. Each decoder group then has one child, which the later counts rely on.
        const QModelIndex index = streams->index(streams->FindDecoderGroupRow(decoder), 0);
        ASSERT_NE(streams->AddDecoderBigScreen(1, index, "Big 1"), nullptr);
    }
    // The result is -1 when the decoder has no group and 0 when the group is there but empty, so a
    // cleared group and a removed one can be told apart. The next helper does the same for the
    // output rows.
    const auto groupChildren = [&](const HDecoder& decoder) {
        const int row = streams->FindDecoderGroupRow(decoder);
        return row < 0 ? -1 : streams->item(row)->rowCount();
    };
    const auto outputs = [&](const HDecoder& decoder) {
        const QModelIndex index = tree->IndexOfDecoder(decoder);
        return index.isValid() ? tree->rowCount(index) : -1;
    };

    QSignalSpy refresh(tree, &TvwallGroupModelEx::RefreshDecoderSiganl);
    QSignalSpy deleted(tree, &TvwallGroupModelEx::DeleteDecoderSiganl);
    QSignalSpy modified(tree, &TvwallGroupModelEx::ModifyDecoderSiganl);

    // 1: the login asks for the rows again.
    ASSERT_TRUE(hall->Login());
    ASSERT_EQ(refresh.count(), 1);
    EXPECT_EQ(refresh.at(0).at(0).value<HDecoder>(), hall);
    EXPECT_EQ(outputs(hall), 2);

    // 3: the logout clears the rows and the decoder's big screens in the trees; the wall keeps
    // the decoder's monitors.
    hall->Logout();
    // The event loop is not run here: a logout on the GUI thread has changed both trees before it
    // returns. Hall drops from 2 rows to 0, while gate's big screen is left alone.
    // DeleteDecoderSiganl stays silent, as it is kept for a removal.
    EXPECT_EQ(outputs(hall), 0);
    EXPECT_EQ(groupChildren(hall), 0);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(groupChildren(gate), 1);
    // The next login brings the rows back.
    ASSERT_TRUE(hall->Login());
    EXPECT_EQ(outputs(hall), 2);

    // 8: a change renames the row and the group.
    const int changesBefore = int(modified.count());
    ASSERT_TRUE(gate->ModifyDecoderInfo("Gate north", "198.51.100.2", 8000, "admin", Password(), true));
    ASSERT_EQ(modified.count(), changesBefore + 1);
    EXPECT_EQ(tree->item(tree->IndexOfDecoder(gate).row())->text(), QStringLiteral("Gate north"));
    EXPECT_EQ(streams->item(streams->FindDecoderGroupRow(gate))->text(), QStringLiteral("Gate north"));
    EXPECT_EQ(outputs(gate), 1);

    // 6: removing the first decoder removes its row with all its children and its group; the
    // decoder that moves into its place still follows its events.
    const int before = tree->rowCount();
    Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(hall->GetDecoderID(), true);
    // The handle turns empty when the manager drops the decoder, although this test still holds
    // it. The lookups that follow therefore ask with an empty handle, and the row count is what
    // shows that a row has gone.
    EXPECT_TRUE(hall.Empty());
    EXPECT_EQ(tree->rowCount(), before - 1);
    EXPECT_FALSE(tree->IndexOfDecoder(hall).isValid());
    EXPECT_EQ(streams->FindDecoderGroupRow(hall), -1);
    ASSERT_EQ(deleted.count(), 1);
    // Removing hall moved gate up by one row. If the tree kept old row numbers, gate's logout
    // would clear the rows of another decoder, so yard's group must still have its one child.
    ASSERT_TRUE(gate->Login());
    gate->Logout();
    EXPECT_EQ(outputs(gate), 0);
    EXPECT_EQ(groupChildren(gate), 0);
    EXPECT_EQ(groupChildren(yard), 1);
}

TEST_F(DecoderTreeTest, DecoderEventsFromAnotherThreadAreHandledOnTheGuiThread)
{
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 1);
    // The login comes before the model is built, so the logout is the first event this model has
    // to handle.
    ASSERT_TRUE(hall->Login());
    TvwallGroupModelEx model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy deleted(&model, &TvwallGroupModelEx::DeleteDecoderSiganl);
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 2);

    // The logout runs to its end on the worker. The rows still count 2 after the join, one VGA and
    // one BNC output, and drop to 0 once the GUI thread processes its events.
    std::thread worker([hall] { hall->Logout(); });
    worker.join();
    // Nothing changed on the worker thread.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    // A logout releases nothing on the wall.
    EXPECT_EQ(deleted.count(), 0);
}

// A logout clears the rows of a decoder but keeps those of a screen server, and removing a server
// does not send DeleteDecoderSiganl as removing a decoder does.
TEST_F(DecoderTreeTest, ScreenServersLeaveTheTreeWhenRemovedButNotOnLogout)
{
    HDecoder server = AddScreenServer("Screens", "198.51.100.3", {Ctrl(0, "Wall", 3, 2, 3)});
    AddDecoder("Hall", "198.51.100.1", 1, 0);
    TvwallGroupModelEx model(nullptr);
    QSignalSpy deleted(&model, &TvwallGroupModelEx::DeleteDecoderSiganl);
    server->Logout();
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 1);
    EXPECT_EQ(deleted.count(), 0);

    // The server was added first, so it stands at position 0 in the manager as well as in the
    // tree. After the removal Hall moves from row 1 to row 0.
    Korvane::CDecoderMgr::GetInstance()->RemoveDecoderAt(0, true);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.item(0)->text(), QStringLiteral("Hall"));
    EXPECT_EQ(deleted.count(), 0);
}

TEST_F(DecoderTreeTest, ControllerRowsFollowTheServersNextLogin)
{
    HDecoder server = AddScreenServer("Screens", "198.51.100.3", {Ctrl(0, "Wall", 3, 2, 3), Ctrl(1, "Desk", 1, 1, 2)});
    TvwallGroupModelEx model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The raw pointer is good only as long as the manager keeps the server, and this test never
    // removes it.
    auto* pServer = dynamic_cast<Korvane::CScreenServer*>(server.GetPtr());
    ASSERT_NE(pServer, nullptr);
    // A missing row or a row of another type gives an empty handle, which the assertion below
    // catches before the controllers are compared.
    const auto controllerOfRow = [&](int child) {
        auto* item = dynamic_cast<CScreenCtrlItem*>(model.item(0)->child(child));
        return item ? item->GetScreenCtrl() : Korvane::CHandle<Korvane::CScreenCtrl>();
    };

    // A login reads the server's controllers anew: the rows take the new ones, names unchanged.
    server->Logout();
    ASSERT_TRUE(server->Login());
    QCoreApplication::processEvents();
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 2);
    EXPECT_EQ(ChildTexts(model, 0), (QStringList{QStringLiteral("Wall 2*3"), QStringLiteral("Desk 1*2")}));
    for (int child = 0; child < 2; ++child) {
        Korvane::CHandle<Korvane::CScreenCtrl> ctrl = controllerOfRow(child);
        ASSERT_FALSE(ctrl.Empty()) << child;
        // The texts are the same before and after the login, so only this comparison shows that
        // the row holds the server's present controller and not the one from before.
        EXPECT_EQ(ctrl, pServer->GetScreenCtrlAt(child)) << child;
        // The new row follows its new controller.
        auto* item = dynamic_cast<CScreenCtrlItem*>(model.item(0)->child(child));
        // A row that took the new controller but still observed the old one would look right now
        // and miss every later change.
        EXPECT_TRUE(item->IsObserving(ctrl.GetLinkKey())) << child;
    }
    // A logout keeps the controllers and the rows.
    server->Logout();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 2);
    EXPECT_EQ(controllerOfRow(0), pServer->GetScreenCtrlAt(0));
}

TEST_F(DecoderTreeTest, RemovedServerTakesItsScreenGroupsOutOfTheStreamTree)
{
    HDecoder server = AddScreenServer("Screens", "198.51.100.3", {Ctrl(0, "Wall", 3, 2, 3, {"PC"})});
    HDecoder other = AddScreenServer("Others", "198.51.100.5", {Ctrl(0, "Side", 3, 1, 1, {"Cam"})});
    CTvwallStreamModelEx* streams = StreamTree();
    ASSERT_NE(streams, nullptr);
    auto* tree =
        dynamic_cast<TvwallGroupModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree));
    ASSERT_NE(tree, nullptr);
    tree->AddDecoder(server);
    tree->AddDecoder(other);
    QAbstractItemModelTester tester(streams, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A failed refresh is reported with EXPECT_TRUE because ASSERT_TRUE returns without a value,
    // which a lambda that returns a group cannot do.
    const auto screenGroupOf = [](const HDecoder& hServer) {
        Korvane::CHandle<Korvane::CScreenCtrl> ctrl =
            dynamic_cast<Korvane::CScreenServer*>(hServer.GetPtr())->GetScreenCtrlAt(0);
        EXPECT_TRUE(ctrl->RefreshSignals());
        _tag_struct_Item group;
        group.iKind = _tag_struct_Item::enumScreenGroup;
        group.hScreenCtrl = ctrl;
        return group;
    };
    const _tag_struct_Item wall = screenGroupOf(server);
    const _tag_struct_Item side = screenGroupOf(other);
    ASSERT_TRUE(streams->AddGroup(wall));
    ASSERT_TRUE(streams->AddGroup(side));
    const int rows = streams->rowCount();
    ASSERT_GE(streams->FindScreenGroupRow(wall.hScreenCtrl), 0);

    Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(server->GetDecoderID(), true);
    // No group with the signals of a controller that is gone stays behind; the other server's stays.
    ASSERT_EQ(streams->rowCount(), rows - 1);
    EXPECT_EQ(streams->GetGroupCount(), rows - 1);
    const int sideRow = streams->FindScreenGroupRow(side.hScreenCtrl);
    // Wall stood directly before Side, so Side moves up one row and is now the last. If the tree
    // held just these two groups, rows would be 2 and Side would go from row 1 to row 0.
    ASSERT_EQ(sideRow, rows - 2);
    EXPECT_EQ(streams->item(sideRow)->text(), QStringLiteral("Side"));
    for (int row = 0; row < streams->rowCount(); ++row)
        EXPECT_NE(streams->item(row)->text(), QStringLiteral("Wall")) << row;
    // The stream tree belongs to ModelManager, not to this test, so the group that is left is
    // taken out again.
    streams->RemoveGroup(side);
}

}  // namespace

TEST_F(DecoderTreeTest, AQueuedDecoderEventWhoseHandlerMeetsADatabaseErrorIsLogged)
{
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 1);
    ASSERT_TRUE(hall->Login());
    TvwallGroupModelEx model(nullptr);
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 2);
    Korvane::CHandle<Korvane::CDecOutput> output = hall->GetOutputAt(0);
    ASSERT_FALSE(output.Empty());
    // A handler of the change that rewrites an output row, which the database refuses.
    QObject::connect(&model, &TvwallGroupModelEx::ModifyDecoderSiganl, &model, [output] { output->SetScreenType(7); });
    // The trigger refuses updates of this table only, and it is created after the setup, so adding
    // the decoder and logging it in could still write their rows.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_DecoderOutput BEGIN SELECT RAISE(ABORT, 'no'); END;");

    // The worker queues two events in this order, the change and then the logout. A single
    // processEvents() call has to deliver both, so a failure that escaped from the first would
    // show as rows that are still there.
    std::thread worker([hall] {
        EXPECT_TRUE(hall->ModifyDecoderInfo("Hall north", "198.51.100.1", 8000, "admin", Password(), true));
        hall->Logout();
    });
    worker.join();
    QCoreApplication::processEvents();
    // The change's failure is logged; the logout after it still reaches the tree.
    EXPECT_EQ(model.item(0)->text(), QStringLiteral("Hall north"));
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    // The refused write also leaves the value in memory alone, so the output does not claim a
    // screen type that the database never stored.
    EXPECT_NE(output->GetOutputData().uScreenType, 7);
}
