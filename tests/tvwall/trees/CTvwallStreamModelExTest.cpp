// The group and stream tree against the test host's catalogue and simulated matrices and
// screen servers: the groups and streams of the host, streams going on and off line (also
// told from a worker thread), matrix groups with signals and big screens following their
// matrix, decoder and screen-controller groups, the playing marks and the row lookups.
#include "../TreeModelTestSupport.h"

#include "devices/CScreenCtrl.h"
#include "tvwall/trees/CItemGroup.h"
#include "tvwall/trees/CItemStream.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "tvwall/trees/_tag_struct_Item.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using namespace treetest;

namespace {

class StreamTreeTest : public TreeModelFixture {
protected:
    void SetUp() override
    {
        TreeModelFixture::SetUp();
        SampleCatalogue::Fill(3, 4);
    }

    // A fresh tree over the catalogue and the matrices, checked by the model tester.
    void Build()
    {
        m_model = std::make_unique<CTvwallStreamModelEx>(nullptr);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        m_tester.reset();
        m_model.reset();
        TreeModelFixture::TearDown();
    }

    QStandardItem* StreamItem(int groupId, int position) const
    {
        const int row = m_model->FindStreamGroupRow(groupId);
        return row < 0 ? nullptr : m_model->item(row)->child(position);
    }
    static bool Online(const QStandardItem* item) { return item && item->data(132).toBool(); }

    CSampleCatalogueAdapter m_catalogue;
    std::unique_ptr<CTvwallStreamModelEx> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(StreamTreeTest, HostGroupsAndStreamsStartOffLine)
{
    Build();
    ASSERT_EQ(m_model->rowCount(), 3);
    EXPECT_EQ(m_model->columnCount(), 1);
    EXPECT_EQ(m_model->GetGroupCount(), 3);
    for (int row = 0; row < 3; ++row) {
        auto* group = dynamic_cast<CItemGroup*>(m_model->item(row));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetGroupID(), row + 1);
        EXPECT_EQ(m_model->GetGroupIDAt(row), row + 1);
        EXPECT_EQ(group->text(), QStringLiteral("Group %1").arg(row + 1));
        EXPECT_EQ(group->toolTip(), group->text());
        EXPECT_TRUE(Shows(group, CStreamTreeIcons::Group()));
        ASSERT_EQ(group->rowCount(), 4);
        for (int s = 0; s < 4; ++s) {
            auto* stream = dynamic_cast<CItemStream*>(group->child(s));
            ASSERT_NE(stream, nullptr);
            EXPECT_EQ(stream->GetStreamID(), 101 + row * 4 + s);
            EXPECT_EQ(stream->GetStreamIndex(), s);
            EXPECT_EQ(stream->text(), QStringLiteral("Group %1 camera %2").arg(row + 1).arg(s + 1));
            EXPECT_FALSE(Online(stream));
            EXPECT_TRUE(Shows(stream, CStreamTreeIcons::Offline()));
            int kind = 0;
            ASSERT_TRUE(m_model->GetItemType(stream->index(), &kind));
            EXPECT_EQ(kind, 5);
        }
    }
    int kind = 0;
    EXPECT_TRUE(m_model->GetItemType(m_model->index(0, 0), &kind));
    EXPECT_EQ(kind, 1);
    EXPECT_FALSE(m_model->GetItemType(QModelIndex(), &kind));
    EXPECT_EQ(m_model->FindStreamRow(2, 107), 2);
    EXPECT_EQ(m_model->FindStreamRow(2, 101), -1);
    EXPECT_EQ(m_model->FindStreamGroupRow(-1), -1);
    EXPECT_EQ(m_model->GetStreamIndex(3, 1), m_model->index(1, 0, m_model->index(2, 0)));
    EXPECT_FALSE(m_model->GetStreamIndex(9, 0).isValid());
    Korvane::tagStreamData record;
    ASSERT_TRUE(m_model->GetStreamData(3, 1, &record));
    EXPECT_EQ(record.iStreamID, 110);
}

TEST_F(StreamTreeTest, StreamsFollowOnAndOffLineAlsoFromAWorkerThread)
{
    Build();
    QSignalSpy online(m_model.get(), &CTvwallStreamModelEx::SetStreamOnlineSiganl);
    ASSERT_TRUE(SampleCatalogue::SetStreamOnline(106, true));
    EXPECT_TRUE(Online(StreamItem(2, 1)));
    EXPECT_TRUE(Shows(StreamItem(2, 1), CStreamTreeIcons::Online()));
    ASSERT_EQ(online.count(), 1);
    EXPECT_EQ(online.at(0).at(0).toUInt(), 2u);
    EXPECT_EQ(online.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(online.at(0).at(2).toBool());
    // The other streams are left alone.
    EXPECT_FALSE(Online(StreamItem(2, 0)));

    ASSERT_TRUE(SampleCatalogue::SetStreamOnline(106, false));
    EXPECT_FALSE(Online(StreamItem(2, 1)));
    EXPECT_TRUE(Shows(StreamItem(2, 1), CStreamTreeIcons::Offline()));

    // Told on a worker thread: nothing changes there, the GUI thread takes it up.
    std::thread worker([] {
        SampleCatalogue::SetStreamOnline(112, true);
        SampleCatalogue::SetStreamOnline(101, true);
        SampleCatalogue::SetStreamOnline(101, false);
    });
    worker.join();
    EXPECT_FALSE(Online(StreamItem(3, 3)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Online(StreamItem(3, 3)));
    EXPECT_TRUE(Shows(StreamItem(3, 3), CStreamTreeIcons::Online()));
    EXPECT_FALSE(Online(StreamItem(1, 0)));
    EXPECT_TRUE(Shows(StreamItem(1, 0), CStreamTreeIcons::Offline()));

    // A stream removed from the tree is told no more; its object went on line all the same.
    ASSERT_TRUE(m_model->RemoveStream(3, 112));
    EXPECT_EQ(m_model->FindStreamRow(3, 112), -1);
    SampleCatalogue::SetStreamOnline(112, false);
    EXPECT_EQ(m_model->item(2)->rowCount(), 3);

    // Streams the host adds later start on line; renaming takes the host's name again.
    const int before = online.count();
    ASSERT_TRUE(m_model->AddStreamToGroup(3, 3));
    EXPECT_TRUE(Online(StreamItem(3, 3)));
    EXPECT_FALSE(m_model->AddStreamToGroup(-1, 0));
    EXPECT_FALSE(m_model->AddStreamToGroup(3, -1));
    EXPECT_FALSE(m_model->AddStreamToGroup(8, 0));
    EXPECT_FALSE(m_model->AddStreamToGroup(3, 9));
    StreamItem(3, 0)->setText(QStringLiteral("renamed"));
    ASSERT_TRUE(m_model->AddStream(3, 0));
    EXPECT_EQ(StreamItem(3, 0)->text(), QStringLiteral("Group 3 camera 1"));
    EXPECT_EQ(online.count(), before);
}

TEST_F(StreamTreeTest, PlayingMarksOnlyOnLineStreams)
{
    Build();
    SampleCatalogue::SetStreamOnline(101, true);
    SampleCatalogue::SetStreamOnline(102, true);
    EXPECT_TRUE(m_model->SetStreamPlaying({1, 1, 2, 7}, {0, 2, 0, 0}));
    EXPECT_TRUE(Shows(StreamItem(1, 0), CStreamTreeIcons::Playing()));
    EXPECT_TRUE(Shows(StreamItem(1, 1), CStreamTreeIcons::Online()));
    EXPECT_TRUE(Shows(StreamItem(1, 2), CStreamTreeIcons::Offline()));
    EXPECT_TRUE(Shows(StreamItem(2, 0), CStreamTreeIcons::Offline()));
    // The playing mark does not touch the online flag.
    EXPECT_TRUE(Online(StreamItem(1, 0)));
    EXPECT_TRUE(m_model->SetStreamPlaying({}, {}));

    EXPECT_TRUE(m_model->ClearPlayingState());
    EXPECT_TRUE(Shows(StreamItem(1, 0), CStreamTreeIcons::Online()));
    EXPECT_TRUE(Shows(StreamItem(1, 2), CStreamTreeIcons::Offline()));

    // Where a stream is: each group once, with its first position.
    std::vector<unsigned int> groups;
    std::vector<int> positions;
    m_model->FindStreamInGroups(106, groups, positions);
    EXPECT_EQ(groups, (std::vector<unsigned int>{2}));
    EXPECT_EQ(positions, (std::vector<int>{1}));
    groups.clear();
    positions.clear();
    m_model->FindStreamInGroups(999, groups, positions);
    EXPECT_TRUE(groups.empty());

    Korvane::tagStreamData record;
    EXPECT_TRUE(m_model->OnAlarmStream(105, &record));
    EXPECT_EQ(record.iStreamID, 105);
}

// The test host's catalogue with other names for the first group's streams, in every answer.
class CRenamingCatalogue : public CSampleCatalogueAdapter {
public:
    bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams) override
    {
        if (!CSampleCatalogueAdapter::FindGroup(groupId, group, streams)) return false;
        if (streams) {
            for (Korvane::tagStreamData& stream : *streams)
                Rename(&stream);
        }
        return true;
    }
    bool GetStream(int groupId, int position, Korvane::tagStreamData* stream) override
    {
        if (!CSampleCatalogueAdapter::GetStream(groupId, position, stream)) return false;
        Rename(stream);
        return true;
    }
    bool FindGroupAndStream(int streamId, Korvane::tagGroupData* group, Korvane::tagStreamData* stream) override
    {
        if (!CSampleCatalogueAdapter::FindGroupAndStream(streamId, group, stream)) return false;
        Rename(stream);
        return true;
    }

private:
    static void Rename(Korvane::tagStreamData* stream)
    {
        switch (stream->iStreamID) {
            case 101:
                CopyToField(stream->szStreamName, "Caf\xc3\xa9 <b>gate</b>");
                break;
            case 102:
                CopyToField(stream->szStreamName, "");
                break;
            case 103:
                // Every byte of the field taken, no terminator.
                std::memset(stream->szStreamName, 'x', sizeof(stream->szStreamName));
                break;
            default:
                break;
        }
    }
};

// A row of the first fill holds what a row the host adds later holds once it goes off line: the same
// texts, tips, roles in the same order (the drag data), for plain, non-ASCII, rich-looking, empty
// and field-filling names.
TEST_F(StreamTreeTest, FilledRowsHoldWhatARowAddedAloneHolds)
{
    CRenamingCatalogue renaming;
    Build();
    QStandardItem* group = m_model->item(0);
    ASSERT_EQ(group->rowCount(), 4);
    EXPECT_EQ(group->child(0)->text(), QStringLiteral("Caf\u00e9 <b>gate</b>"));
    EXPECT_NE(group->child(0)->toolTip(), group->child(0)->text());
    EXPECT_TRUE(group->child(1)->text().isEmpty());
    EXPECT_EQ(group->child(2)->text(), QString(129, QLatin1Char('x')));
    for (int pos = 0; pos < 4; ++pos) {
        SCOPED_TRACE(pos);
        const QModelIndex filled = m_model->index(pos, 0, m_model->index(0, 0));
        const std::unique_ptr<QMimeData> filledData(m_model->mimeData({filled}));
        const QMap<int, QVariant> filledRoles = m_model->itemData(filled);
        const bool textNull = group->child(pos)->text().isNull();

        ASSERT_TRUE(m_model->AddStreamToGroup(1, pos));
        m_model->SetStreamOnline(1, pos, false);
        const QModelIndex added = m_model->index(pos, 0, m_model->index(0, 0));
        ASSERT_EQ(static_cast<CItemStream*>(group->child(pos))->GetStreamID(), 101 + pos);
        const std::unique_ptr<QMimeData> addedData(m_model->mimeData({added}));
        // Icons do not compare as values: the roles and the other values do.
        const QMap<int, QVariant> addedRoles = m_model->itemData(added);
        ASSERT_EQ(addedRoles.keys(), filledRoles.keys());
        for (int role : addedRoles.keys()) {
            if (role != Qt::DecorationRole) {
                EXPECT_EQ(addedRoles[role], filledRoles[role]) << role;
            }
        }
        EXPECT_TRUE(Shows(group->child(pos), CStreamTreeIcons::Offline()));
        EXPECT_EQ(group->child(pos)->text().isNull(), textNull);
        EXPECT_EQ(group->child(pos)->flags(), group->child(pos + 1)->flags());
        ASSERT_EQ(addedData->formats(), filledData->formats());
        for (const QString& format : addedData->formats())
            EXPECT_EQ(addedData->data(format), filledData->data(format)) << format.toStdString();
        group->removeRow(pos);
    }
}

// The test host's catalogue that builds its catalogue anew, once, when the tree asks for the
// second group: the stream objects it handed out before go.
class CRebuildingCatalogue : public CSampleCatalogueAdapter {
public:
    bool FindGroup(int groupId, Korvane::tagGroupData* group, std::vector<Korvane::tagStreamData>* streams) override
    {
        if (groupId == 2 && !m_bRebuilt) {
            m_bRebuilt = true;
            SampleCatalogue::Fill(3, 4);
        }
        return CSampleCatalogueAdapter::FindGroup(groupId, group, streams);
    }

private:
    bool m_bRebuilt = false;
};

// The objects of the first group go while the tree reads the second: the tree observes the host's
// objects as they are once its rows stand, and each stream's event marks its own row (the objects
// made anew may take the addresses of those gone).
TEST_F(StreamTreeTest, StreamObjectsMadeAnewWhileTheTreeIsFilledAreTheOnesObserved)
{
    CRebuildingCatalogue rebuilding;
    Build();
    ASSERT_EQ(m_model->rowCount(), 3);
    size_t observed = 0;
    for (int id = 101; id <= 112; ++id) {
        if (m_model->IsObserving(SampleCatalogue::StreamObject(id))) ++observed;
    }
    EXPECT_EQ(m_model->GetObservableCount(), observed);
    for (int id = 101; id <= 112; ++id) {
        SCOPED_TRACE(id);
        const int group = 1 + (id - 101) / 4;
        const int position = (id - 101) % 4;
        ASSERT_TRUE(SampleCatalogue::SetStreamOnline(id, true));
        EXPECT_TRUE(Online(StreamItem(group, position)));
        // No other row of the group went on line with it.
        for (int other = position + 1; other < 4; ++other)
            EXPECT_FALSE(Online(StreamItem(group, other))) << other;
    }
}

TEST_F(StreamTreeTest, MatrixGroupsWithSignalsAndBigScreensFollowTheirMatrix)
{
    Korvane::CHandle<CMatrixDev> north = AddMatrix("North matrix", "198.51.100.20", 3);
    Korvane::CHandle<CMatrixDev> mute = AddMatrix("Mute matrix", "198.51.100.21", 0);
    Korvane::CHandle<CMatrixDev> south = AddMatrix("South matrix", "198.51.100.22", 2);
    Build();
    ASSERT_TRUE(north->IsLoggedIn());
    ASSERT_EQ(north->GetAbilityByte20(), 3);

    // A matrix without signals gets no group.
    ASSERT_EQ(m_model->rowCount(), 5);
    EXPECT_EQ(m_model->FindMatrixGroupRow(north), 3);
    EXPECT_EQ(m_model->FindMatrixGroupRow(mute), -1);
    EXPECT_EQ(m_model->FindMatrixGroupRow(south), 4);
    EXPECT_EQ(m_model->GetMatrixAt(3), north);
    EXPECT_TRUE(m_model->GetMatrixAt(0).Empty());
    EXPECT_EQ(m_model->GetGroupIDAt(3), -1);
    EXPECT_EQ(m_model->item(3)->text(), QStringLiteral("North matrix"));
    int kind = 0;
    ASSERT_TRUE(m_model->GetItemType(m_model->index(3, 0), &kind));
    EXPECT_EQ(kind, 2);

    const QModelIndex group = m_model->index(3, 0);
    ASSERT_NE(m_model->AddMatrixSignal(0, group), nullptr);
    ASSERT_NE(m_model->AddMatrixSignal(1, group), nullptr);
    QStandardItem* screen = m_model->AddMatrixBigScreen(7, group, "Screen(1)");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(m_model->AddMatrixSignal(0, m_model->index(0, 0)), nullptr);
    EXPECT_EQ(m_model->AddMatrixBigScreen(1, QModelIndex(), "x"), nullptr);
    QStandardItem* groupItem = m_model->item(3);
    ASSERT_EQ(groupItem->rowCount(), 3);
    EXPECT_EQ(groupItem->child(0)->text(), QStringLiteral("Matrix Signal-1"));
    EXPECT_EQ(groupItem->child(1)->text(), QStringLiteral("Matrix Signal-2"));
    EXPECT_EQ(groupItem->child(2)->text(), QStringLiteral("Screen(1)"));
    const int kinds[] = {6, 6, 8};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_model->GetItemType(groupItem->child(i)->index(), &kind));
        EXPECT_EQ(kind, kinds[i]);
        EXPECT_TRUE(Shows(groupItem->child(i), CStreamTreeIcons::Online()));
    }
    EXPECT_TRUE(m_model->RemoveMatrixBigScreen(north, 7));
    EXPECT_EQ(groupItem->rowCount(), 2);

    // 1: a login asks for the group's refill.
    QSignalSpy refresh(m_model.get(), &CTvwallStreamModelEx::RefreshMatrixSiganl);
    north->Logout();
    // 2: a logout empties the group.
    EXPECT_EQ(groupItem->rowCount(), 0);
    ASSERT_TRUE(north->Login());
    ASSERT_EQ(refresh.count(), 1);
    EXPECT_EQ(refresh.at(0).at(0).toInt(), north->GetMatrixLsh());
    EXPECT_EQ(refresh.at(0).at(1).toInt(), 0);

    // 5: a change renames the group.
    _tagMatrix info = north->GetMatrixInfo();
    CopyToField(info.szMatrixName, "North hall");
    north->SetMatrixInfo(info);
    EXPECT_EQ(m_model->item(3)->text(), QStringLiteral("North hall"));

    // 3: a removed matrix loses its group; the group after it is still followed.
    ASSERT_TRUE(CMatrixManage::GetInstance()->RemoveMatrixByHandle(north));
    EXPECT_EQ(m_model->rowCount(), 4);
    EXPECT_EQ(m_model->FindMatrixGroupRow(south), 3);
    ASSERT_NE(m_model->AddMatrixSignal(0, m_model->index(3, 0)), nullptr);
    south->Logout();
    EXPECT_EQ(m_model->item(3)->rowCount(), 0);
}

TEST_F(StreamTreeTest, MatrixLoggingInAfterStartUpGetsItsGroupThen)
{
    // At start-up no matrix is logged in yet: their signals are not known.
    Korvane::CHandle<CMatrixDev> north = AddMatrix("North matrix", "198.51.100.20", 3, false);
    Korvane::CHandle<CMatrixDev> mute = AddMatrix("Mute matrix", "198.51.100.21", 0, false);
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 0);
    Build();
    ASSERT_EQ(north->GetAbilityByte20(), 0);
    ASSERT_EQ(m_model->rowCount(), 3);
    EXPECT_EQ(m_model->FindMatrixGroupRow(north), -1);
    _tag_struct_Item decoderGroup;
    decoderGroup.iKind = _tag_struct_Item::enumDecoderGroup;
    decoderGroup.hDecoder = hall;
    ASSERT_TRUE(m_model->AddGroup(decoderGroup));
    QSignalSpy refresh(m_model.get(), &CTvwallStreamModelEx::RefreshMatrixSiganl);

    // The login brings the signals and the group, among the matrices, and asks for the group's refill.
    ASSERT_TRUE(north->Login());
    ASSERT_EQ(m_model->rowCount(), 5);
    EXPECT_EQ(m_model->FindMatrixGroupRow(north), 3);
    EXPECT_EQ(m_model->item(3)->text(), QStringLiteral("North matrix"));
    EXPECT_EQ(m_model->FindDecoderGroupRow(hall), 4);
    EXPECT_EQ(m_model->GetDecoderAt(4), hall);
    ASSERT_EQ(refresh.count(), 1);
    EXPECT_EQ(refresh.at(0).at(0).toInt(), north->GetMatrixLsh());
    EXPECT_EQ(refresh.at(0).at(1).toInt(), 0);

    // Logged out and in again: still one group, which is emptied and refilled.
    ASSERT_NE(m_model->AddMatrixSignal(0, m_model->index(3, 0)), nullptr);
    north->Logout();
    EXPECT_EQ(m_model->item(3)->rowCount(), 0);
    ASSERT_TRUE(north->Login());
    EXPECT_EQ(m_model->rowCount(), 5);
    EXPECT_EQ(refresh.count(), 2);

    // A matrix without signals still gets no group; its login asks for its big screens all the same.
    ASSERT_TRUE(mute->Login());
    EXPECT_EQ(m_model->FindMatrixGroupRow(mute), -1);
    EXPECT_EQ(m_model->rowCount(), 5);
    ASSERT_EQ(refresh.count(), 3);
    EXPECT_EQ(refresh.at(2).at(0).toInt(), mute->GetMatrixLsh());

    // A matrix added later, whose group is asked for before its first login, logs in on a worker thread:
    // the GUI thread adds its group.
    Korvane::CHandle<CMatrixDev> south = AddMatrix("South matrix", "198.51.100.22", 2, false);
    _tag_struct_Item southGroup;
    southGroup.iKind = _tag_struct_Item::enumMatrixGroup;
    southGroup.hMatrix = south;
    EXPECT_TRUE(m_model->AddGroup(southGroup));
    EXPECT_EQ(m_model->FindMatrixGroupRow(south), -1);
    std::thread worker([south] { south->Login(); });
    worker.join();
    EXPECT_EQ(m_model->FindMatrixGroupRow(south), -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_model->FindMatrixGroupRow(south), 4);
    EXPECT_EQ(m_model->FindDecoderGroupRow(hall), 5);
    EXPECT_EQ(refresh.count(), 4);

    // Removed matrices are followed no more; the groups left keep their rows.
    ASSERT_TRUE(CMatrixManage::GetInstance()->RemoveMatrixByHandle(mute));
    ASSERT_TRUE(CMatrixManage::GetInstance()->RemoveMatrixByHandle(north));
    EXPECT_EQ(m_model->FindMatrixGroupRow(south), 3);
    EXPECT_EQ(m_model->FindDecoderGroupRow(hall), 4);
    for (int row = 0; row < m_model->rowCount(); ++row)
        EXPECT_NE(m_model->item(row)->text(), QStringLiteral("North matrix")) << row;
}

TEST_F(StreamTreeTest, MatrixGroupsAddedAtTheirLoginsStandInTheManagersOrder)
{
    Korvane::CHandle<CMatrixDev> alpha = AddMatrix("Alpha matrix", "198.51.100.20", 3, false);
    Korvane::CHandle<CMatrixDev> beta = AddMatrix("Beta matrix", "198.51.100.21", 2, false);
    Korvane::CHandle<CMatrixDev> gamma = AddMatrix("Gamma matrix", "198.51.100.22", 1, false);
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 0);
    Build();
    _tag_struct_Item decoderGroup;
    decoderGroup.iKind = _tag_struct_Item::enumDecoderGroup;
    decoderGroup.hDecoder = hall;
    ASSERT_TRUE(m_model->AddGroup(decoderGroup));

    // Logged in in another order than listed: the rows follow the list, as a tree built after the logins has them.
    for (const Korvane::CHandle<CMatrixDev>& matrix : {gamma, alpha, beta})
        ASSERT_TRUE(matrix->Login());
    EXPECT_EQ(m_model->FindMatrixGroupRow(alpha), 3);
    EXPECT_EQ(m_model->FindMatrixGroupRow(beta), 4);
    EXPECT_EQ(m_model->FindMatrixGroupRow(gamma), 5);
    EXPECT_EQ(m_model->FindDecoderGroupRow(hall), 6);
    CTvwallStreamModelEx rebuilt(nullptr);
    for (int row = 3; row < 6; ++row)
        EXPECT_EQ(m_model->item(row)->text(), rebuilt.item(row)->text()) << row;
}

TEST_F(StreamTreeTest, MatrixEventsQueuedFromAWorkerThreadMeetAMatrixAlreadyGone)
{
    Korvane::CHandle<CMatrixDev> north = AddMatrix("North matrix", "198.51.100.20", 3);
    Korvane::CHandle<CMatrixDev> south = AddMatrix("South matrix", "198.51.100.22", 2);
    Korvane::CHandle<CMatrixDev> late = AddMatrix("Late matrix", "198.51.100.23", 2, false);
    Build();
    ASSERT_EQ(m_model->rowCount(), 5);
    ASSERT_EQ(m_model->FindMatrixGroupRow(late), -1);

    // Removed on a worker thread: by the time the GUI thread sees the removal the handle is empty,
    // and the group goes all the same.
    std::thread remover([north] { EXPECT_TRUE(CMatrixManage::GetInstance()->RemoveMatrixByHandle(north)); });
    remover.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_model->rowCount(), 4);
    EXPECT_EQ(m_model->GetGroupCount(), 4);
    EXPECT_EQ(m_model->FindMatrixGroupRow(south), 3);
    for (int row = 0; row < m_model->rowCount(); ++row)
        EXPECT_NE(m_model->item(row)->text(), QStringLiteral("North matrix")) << row;

    // A first login on a worker thread, the matrix removed before it arrives: no group for it.
    std::thread login([late] { EXPECT_TRUE(late->Login()); });
    login.join();
    ASSERT_TRUE(CMatrixManage::GetInstance()->RemoveMatrixByHandle(late));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_model->rowCount(), 4);
    EXPECT_EQ(m_model->GetGroupCount(), 4);
}

// Watches a subject and runs a step of the test inside its notifications.
class CNotificationHook : public Korvane::CObserver {
public:
    ~CNotificationHook() override { RemoveAllObservables(); }
    void Update() override
    {
        if (m_fnStep) m_fnStep();
    }
    std::function<void()> m_fnStep;
};

TEST_F(StreamTreeTest, MatrixEventIsHandledOnceWhileAStreamSpeaksOnAWorkerThread)
{
    Korvane::CHandle<CMatrixDev> north = AddMatrix("North matrix", "198.51.100.20", 3);
    Build();
    const int row = m_model->FindMatrixGroupRow(north);
    ASSERT_GE(row, 0);
    QSignalSpy refresh(m_model.get(), &CTvwallStreamModelEx::RefreshMatrixSiganl);

    // While the matrix tells its logout (or login) on the GUI thread, a stream goes on line on a worker.
    CNotificationHook hook;
    hook.AddObservable(north.GetLinkKey());
    bool bWorkerStream = true;
    int streamId = 101;
    hook.m_fnStep = [&] {
        if (!bWorkerStream || north->GetNotifyType() == 0) return;
        const int id = streamId++;
        std::thread worker([id] { SampleCatalogue::SetStreamOnline(id, true); });
        worker.join();
    };
    north->Logout();
    ASSERT_TRUE(north->Login());
    ASSERT_EQ(refresh.count(), 1);
    // The group as the login left it, with two more signals; then the events of the worker.
    bWorkerStream = false;
    ASSERT_NE(m_model->AddMatrixSignal(0, m_model->index(row, 0)), nullptr);
    ASSERT_NE(m_model->AddMatrixSignal(1, m_model->index(row, 0)), nullptr);
    const int children = m_model->item(row)->rowCount();
    QCoreApplication::processEvents();

    // The logged-in matrix keeps its signals and was asked for its refill once; the streams went on line.
    EXPECT_EQ(m_model->item(row)->rowCount(), children);
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_TRUE(Online(StreamItem(1, 0)));
    EXPECT_TRUE(Online(StreamItem(1, 1)));
}

TEST_F(StreamTreeTest, ScreenGroupOfAControllerReadAnewTakesThePlaceOfTheOldOne)
{
    HDecoder server = AddScreenServer("Screens", "198.51.100.3", {Ctrl(0, "Wall", 3, 2, 3, {"PC", "Camera"})});
    Build();
    auto* pServer = dynamic_cast<Korvane::CScreenServer*>(server.GetPtr());
    ASSERT_NE(pServer, nullptr);
    const auto screenGroup = [&] {
        _tag_struct_Item group;
        group.iKind = _tag_struct_Item::enumScreenGroup;
        group.hScreenCtrl = pServer->GetScreenCtrlAt(0);
        EXPECT_TRUE(group.hScreenCtrl->RefreshSignals());
        return group;
    };
    const _tag_struct_Item before = screenGroup();
    ASSERT_TRUE(m_model->AddGroup(before));
    const int rows = m_model->rowCount();

    // The server's next login reads its controllers anew; showing the screen again adds its group.
    server->Logout();
    ASSERT_TRUE(server->Login());
    ASSERT_TRUE(before.hScreenCtrl.Empty());
    const _tag_struct_Item after = screenGroup();
    ASSERT_TRUE(m_model->AddGroup(after));

    // One group of the screen, the new controller's, with its signals; entry k still describes row k.
    ASSERT_EQ(m_model->rowCount(), rows);
    EXPECT_EQ(m_model->GetGroupCount(), rows);
    const int row = m_model->FindScreenGroupRow(after.hScreenCtrl);
    ASSERT_EQ(row, rows - 1);
    EXPECT_EQ(m_model->item(row)->text(), QStringLiteral("Wall"));
    EXPECT_EQ(m_model->item(row)->rowCount(), 2);
    for (int r = 0; r < rows - 1; ++r)
        EXPECT_EQ(m_model->GetGroupIDAt(r), r + 1) << r;
}

TEST_F(StreamTreeTest, EachScreenControllerHasOneGroupWhateverTheOrderItsScreenIsShownIn)
{
    HDecoder server = AddScreenServer(
        "Screens", "198.51.100.3", {Ctrl(0, "Hall", 3, 2, 3, {"PC", "Camera"}), Ctrl(1, "Lobby", 1, 1, 1, {"Door"})});
    Build();
    auto* pServer = dynamic_cast<Korvane::CScreenServer*>(server.GetPtr());
    ASSERT_NE(pServer, nullptr);
    const auto groupOf = [&](int index) {
        _tag_struct_Item group;
        group.iKind = _tag_struct_Item::enumScreenGroup;
        group.hScreenCtrl = pServer->GetScreenCtrlAt(index);
        EXPECT_TRUE(group.hScreenCtrl->RefreshSignals());
        return group;
    };
    const _tag_struct_Item hall = groupOf(0);
    const _tag_struct_Item lobby = groupOf(1);

    // Each rebuild of the shown screen adds its controller's group: Hall, Lobby, Hall, Lobby.
    for (const _tag_struct_Item* shown : {&hall, &lobby, &hall, &lobby})
        ASSERT_TRUE(m_model->AddGroup(*shown));
    ASSERT_EQ(m_model->rowCount(), 5);
    EXPECT_EQ(m_model->GetGroupCount(), 5);
    EXPECT_EQ(m_model->FindScreenGroupRow(hall.hScreenCtrl), 3);
    EXPECT_EQ(m_model->FindScreenGroupRow(lobby.hScreenCtrl), 4);
    EXPECT_EQ(m_model->item(3)->text(), QStringLiteral("Hall"));
    EXPECT_EQ(m_model->item(3)->rowCount(), 2);
    EXPECT_EQ(m_model->item(4)->text(), QStringLiteral("Lobby"));
    EXPECT_EQ(m_model->item(4)->rowCount(), 1);
}

TEST_F(StreamTreeTest, DecoderAndScreenGroups)
{
    HDecoder hall = AddDecoder("Hall", "198.51.100.1", 1, 0);
    HDecoder server =
        AddScreenServer("Screens", "198.51.100.3",
                        {Ctrl(0, "Wall", 3, 2, 3, {"Desk PC", "Camera <i>x</i>"}), Ctrl(1, "Side", 1, 1, 1)});
    Build();
    auto* pServer = dynamic_cast<Korvane::CScreenServer*>(server.GetPtr());
    ASSERT_NE(pServer, nullptr);
    Korvane::CHandle<Korvane::CScreenCtrl> wall = pServer->GetScreenCtrlAt(0);
    Korvane::CHandle<Korvane::CScreenCtrl> side = pServer->GetScreenCtrlAt(1);
    ASSERT_TRUE(wall->RefreshSignals());

    _tag_struct_Item none;
    EXPECT_FALSE(m_model->AddGroup(none));
    EXPECT_FALSE(m_model->RemoveGroup(none));

    _tag_struct_Item decoderGroup;
    decoderGroup.iKind = _tag_struct_Item::enumDecoderGroup;
    decoderGroup.hDecoder = hall;
    ASSERT_TRUE(m_model->AddGroup(decoderGroup));
    const int row = m_model->FindDecoderGroupRow(hall);
    ASSERT_EQ(row, 3);
    EXPECT_EQ(m_model->GetDecoderAt(row), hall);
    EXPECT_EQ(m_model->item(row)->text(), QStringLiteral("Hall"));
    // Listed already: no second row, and still true.
    EXPECT_TRUE(m_model->AddGroup(decoderGroup));
    EXPECT_EQ(m_model->rowCount(), 4);
    QStandardItem* big = m_model->AddDecoderBigScreen(2, m_model->index(row, 0), "Decoder screen");
    ASSERT_NE(big, nullptr);
    int kind = 0;
    ASSERT_TRUE(m_model->GetItemType(big->index(), &kind));
    EXPECT_EQ(kind, 9);
    EXPECT_EQ(m_model->AddDecoderBigScreen(2, m_model->index(0, 0), "x"), nullptr);
    EXPECT_TRUE(m_model->RemoveDecoderBigScreen(hall, 2));
    EXPECT_EQ(m_model->item(row)->rowCount(), 0);

    _tag_struct_Item screenGroup;
    screenGroup.iKind = _tag_struct_Item::enumScreenGroup;
    screenGroup.hScreenCtrl = wall;
    ASSERT_TRUE(m_model->AddGroup(screenGroup));
    const int screenRow = m_model->FindScreenGroupRow(wall);
    ASSERT_EQ(screenRow, 4);
    EXPECT_EQ(m_model->GetScreenCtrlAt(screenRow), wall);
    QStandardItem* screenItem = m_model->item(screenRow);
    EXPECT_EQ(screenItem->text(), QStringLiteral("Wall"));
    ASSERT_EQ(screenItem->rowCount(), 2);
    EXPECT_EQ(screenItem->child(0)->text(), QStringLiteral("Desk PC"));
    EXPECT_EQ(screenItem->child(1)->text(), QStringLiteral("Camera <i>x</i>"));
    EXPECT_NE(screenItem->child(1)->toolTip(), QStringLiteral("Camera <i>x</i>"));
    ASSERT_TRUE(m_model->GetItemType(screenItem->child(0)->index(), &kind));
    EXPECT_EQ(kind, 7);

    // The controller added last is refused again, another one is taken.
    EXPECT_TRUE(m_model->RemoveGroup(screenGroup));
    EXPECT_EQ(m_model->FindScreenGroupRow(wall), -1);
    EXPECT_TRUE(m_model->AddGroup(screenGroup));
    EXPECT_EQ(m_model->FindScreenGroupRow(wall), -1);
    screenGroup.hScreenCtrl = side;
    EXPECT_TRUE(m_model->AddGroup(screenGroup));
    EXPECT_EQ(m_model->FindScreenGroupRow(side), 4);

    // Removing a group keeps entry k on row k.
    _tag_struct_Item first;
    first.iKind = _tag_struct_Item::enumStreamGroup;
    first.iGroupID = 1;
    EXPECT_TRUE(m_model->RemoveGroup(first));
    EXPECT_EQ(m_model->FindStreamGroupRow(1), -1);
    EXPECT_EQ(m_model->FindDecoderGroupRow(hall), 2);
    EXPECT_EQ(m_model->item(2)->text(), QStringLiteral("Hall"));
    EXPECT_EQ(m_model->FindScreenGroupRow(side), 3);
    EXPECT_TRUE(m_model->AddGroup(first));
    EXPECT_EQ(m_model->FindStreamGroupRow(1), 4);
    EXPECT_EQ(m_model->item(4)->rowCount(), 0);
}

TEST_F(StreamTreeTest, RegistryHoldsBothTreesAndRefusesSecondModels)
{
    ModelManager* registry = ModelManager::GetInstance();
    QAbstractItemModel* decoders = registry->GetModel(2);
    QAbstractItemModel* streams = registry->GetModel(5);
    EXPECT_NE(dynamic_cast<TvwallGroupModelEx*>(decoders), nullptr);
    EXPECT_NE(dynamic_cast<CTvwallStreamModelEx*>(streams), nullptr);
    // The device and big-screen tables come with the management frames.
    for (int id : {1, 3, 4, 6, -1})
        EXPECT_EQ(registry->GetModel(id), nullptr) << id;

    auto* second = new QStandardItemModel;
    EXPECT_FALSE(registry->AddModel(2, second));
    EXPECT_EQ(registry->GetModel(2), decoders);
    delete second;
}

}  // namespace
