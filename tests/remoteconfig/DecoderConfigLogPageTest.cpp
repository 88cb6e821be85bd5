// The Log page against a simulated decoder: the filter by device type and mode, a search shown in batches with
// its progress, the empty result, the refusals, and cancelling; no search is ever left open on the device.
#include "DecoderConfigTestSupport.h"
#include "LogSearchTestSupport.h"

#include "widgets/CLogSearchProgress.h"
#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QSignalSpy>

namespace {

// Drives the Log page of the dialog through its own widgets, looked up by object name, and
// compares the table, the progress signals and the notice with what the simulated device was
// asked. A search runs under a modal progress dialog, so a test that expects one queues its answer
// before it calls Search(). The queued handler runs the event loop while batches arrive, and
// Search() returns once the dialog is answered. Tests that search end by checking that the device
// holds no open search.
class DecoderConfigLogPageTest : public DecoderConfigFixture {
protected:
    CDecoderConfig* OpenLog(uint16_t type = 28)
    {
        CDecoderConfig* dialog = Open(AddDeviceOnly(Device(type)));
        Visit(CDecoderConfig::PageLog);
        return dialog;
    }

    QStringList Items(const char* combo) const
    {
        QStringList texts;
        auto* box = Child<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    // Selects by the item's data, not by its text or position. The value must be in the box:
    // findData gives -1 for an unknown one, and that index clears the selection.
    void Choose(const char* combo, int data)
    {
        auto* box = Child<QComboBox>(combo);
        box->setCurrentIndex(box->findData(data));
    }

    CTableView* Rows() const { return Child<CTableView>("m_pLogTreeView"); }

    // Answers the progress dialog: its events run until it shows 100 %.
    static void AnswerProgressAtEnd()
    {
        // The handler runs in place of the user while the search is under way. The cast relies on
        // the next modal dialog being the progress dialog, so nothing else may ask a question
        // before it.
        CModalSeam::PushHandler([](QDialog* dialog) {
            auto* progress = static_cast<CLogSearchProgress*>(dialog);
            EXPECT_TRUE(ProcessUntil([&] { return progress->GetPercent() == 100; }));
            return QVariant(QDialog::Accepted);
        });
    }

    static int OpenSearches() { return BrontelControl_OpenLogSearchCount(kAddress, 8000); }

    static std::vector<int> Percents(const QSignalSpy& spy)
    {
        std::vector<int> percents;
        for (const QList<QVariant>& args : spy) {
            const auto info = args.at(0).value<ProgressInfo>();
            // The factor 1.0 keeps the division out of integer arithmetic, where 50 / 120 would be
            // 0. The cast then cuts the fraction: 50 of 120 is 41.67 and becomes 41.
            percents.push_back(static_cast<int>(info.iCurrent * 1.0 / info.iTotal * 100));
        }
        return percents;
    }

    void Search() { Child<CPushButton>("m_pLogSearchBtn")->click(); }
};

// The major types depend on the device type, the enabled fields on the query mode, and the minor
// types on the chosen major type; the three are checked in that order.
TEST_F(DecoderConfigLogPageTest, TheFilterFollowsTheDeviceTypeModeAndMajorType)
{
    OpenLog(201);
    EXPECT_EQ(Items("m_pMainTypecomboBox"), (QStringList{"All", "Exception", "Operation"}));
    BrontelControl_Reset();
    OpenLog(28);
    EXPECT_EQ(Items("m_pMainTypecomboBox"), (QStringList{"All", "Alarm", "Exception", "Operation", "Information"}));

    // Mode 1 filters by type, 2 by time, 3 by both and 0 by neither. Running 0 after 3 checks that
    // all four fields are switched off again.
    const struct {
        int mode;
        bool type;
        bool time;
    } modes[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    for (const auto& m : modes) {
        Choose("m_pQueryModecomboBox", m.mode);
        EXPECT_EQ(Child<QWidget>("m_pMainTypecomboBox")->isEnabled(), m.type) << m.mode;
        EXPECT_EQ(Child<QWidget>("m_pMinorTypecomboBox")->isEnabled(), m.type) << m.mode;
        EXPECT_EQ(Child<QWidget>("m_pLogStartDateTimeEdit")->isEnabled(), m.time) << m.mode;
        EXPECT_EQ(Child<QWidget>("m_pLogStopDateTimeEdit")->isEnabled(), m.time) << m.mode;
    }

    // The counts include the leading "All", so major type 1 has six minor types of its own.
    const struct {
        int major;
        int count;
        const char* second;
    } majors[] = {{1, 7, "Alarm Input"}, {2, 12, "Signal Lost"}, {3, 67, "Turn On"}, {4, 10, "HDD Information"}};
    // The mode is still 0 here and both type boxes are disabled, but an index set by code refills
    // the minor list all the same.
    for (const auto& m : majors) {
        Choose("m_pMainTypecomboBox", m.major);
        const QStringList minors = Items("m_pMinorTypecomboBox");
        EXPECT_EQ(minors.size(), m.count) << m.major;
        EXPECT_EQ(minors.value(0), QStringLiteral("All"));
        EXPECT_EQ(minors.value(1), QString::fromLatin1(m.second));
    }
    Choose("m_pMainTypecomboBox", 3);
    EXPECT_EQ(Items("m_pMinorTypecomboBox").value(2), QStringLiteral("Turn Off"));
    // Back at major type 0 nothing of the previous list may remain.
    Choose("m_pMainTypecomboBox", 0);
    EXPECT_EQ(Items("m_pMinorTypecomboBox"), (QStringList{"All"}));
}

TEST_F(DecoderConfigLogPageTest, ASearchShowsItsRowsInBatchesWithProgressAndClosesTheDeviceSearch)
{
    CDecoderConfig* dialog = OpenLog();
    // The 120 entries match the first search and the 5 others the second. Neither search may show
    // the other's entries.
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(120, 3, 112));
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(5, 1, 3));
    // The script has one place more than there are matching rows. The busy answers come at the
    // start, at index 50 where the second batch begins, and at index 120 after the last row.
    std::vector<int> busy(121, 0);
    busy[0] = 2;
    busy[50] = 1;
    busy[120] = 3;
    BrontelControl_SetLogBusyScript(kAddress, 8000, busy);
    Choose("m_pQueryModecomboBox", 1);
    Choose("m_pMainTypecomboBox", 3);
    // The minor type is chosen last because a change of the major type refills this list.
    Choose("m_pMinorTypecomboBox", 112);
    // The spy must be connected before the search starts, or the first batch would be missed.
    QSignalSpy progress(dialog, &CDecoderConfig::SetProgressChanged);
    AnswerProgressAtEnd();
    Search();

    const auto opens = BrontelControl_Journal("BRONTEL_FindDVRLog_V30");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].command, 1);
    EXPECT_EQ(opens[0].text, "major=3 minor=112");
    // The rows come in batches of 50, 50 and 20: 50/120 gives 41, 100/120 gives 83 and 120/120
    // gives 100.
    EXPECT_EQ(Percents(progress), (std::vector<int>{41, 83, 100}));
    ASSERT_EQ(Rows()->RowCount(), 120);
    // The steps reach rows 0, 37, 74 and 111, which touch all three batches, so the numbering in
    // column 0 must run on across them. The last row is checked separately because the loop stops
    // before it.
    for (int row = 0; row < 120; row += 37)
        EXPECT_EQ(Rows()->GetItemText(row, 0), QString::number(row + 1));
    EXPECT_EQ(Rows()->GetItemText(119, 0), QStringLiteral("120"));
    EXPECT_EQ(Rows()->GetItemText(0, 3), QStringLiteral("Remote Login"));
    EXPECT_EQ(Rows()->GetItemText(0, 8), QStringLiteral("entry 1"));
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_FindLogClose_V30"), 1);
    EXPECT_EQ(OpenSearches(), 0);
    EXPECT_TRUE(Notice().isEmpty());

    // The next search starts from an empty table.
    Choose("m_pMainTypecomboBox", 1);
    Choose("m_pMinorTypecomboBox", 3);
    AnswerProgressAtEnd();
    Search();
    // A table that kept its old rows would show 125 here.
    EXPECT_EQ(Rows()->RowCount(), 5);
    EXPECT_EQ(OpenSearches(), 0);
}

TEST_F(DecoderConfigLogPageTest, AnEmptyResultEndsAtFullProgressWithItsNotice)
{
    CDecoderConfig* dialog = OpenLog();
    QSignalSpy progress(dialog, &CDecoderConfig::SetProgressChanged);
    AnswerProgressAtEnd();
    Search();
    // One signal at 100 is needed even without rows, since the progress dialog is answered only
    // when it reaches that value.
    EXPECT_EQ(Percents(progress), (std::vector<int>{100}));
    EXPECT_EQ(Notice(), QStringLiteral("No log found!"));
    EXPECT_EQ(Rows()->RowCount(), 0);
    EXPECT_EQ(OpenSearches(), 0);
}

// Covers two kinds of refusal: times in the wrong order, which stop the search before any device
// call, and an error from the device when the search is opened.
TEST_F(DecoderConfigLogPageTest, RefusedSearchesOpenNothingOnTheDevice)
{
    OpenLog();
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(3));
    const QDateTime noon(QDate(2012, 1, 5), QTime(12, 0, 0));
    Child<QDateTimeEdit>("m_pLogStartDateTimeEdit")->setDateTime(noon);
    // One second is enough to put the end before the start.
    Child<QDateTimeEdit>("m_pLogStopDateTimeEdit")->setDateTime(noon.addSecs(-1));
    for (int mode : {2, 3}) {
        Choose("m_pQueryModecomboBox", mode);
        Search();
        EXPECT_EQ(Notice(), QStringLiteral("The start time should be earlier than end time.")) << mode;
        CloseNotice();
    }
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_FindDVRLog_V30"), 0);
    // No progress dialog may appear for a refused search; no answer is queued for one either.
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());

    // Mode "All" does not compare the times; equal times pass in a time mode.
    Choose("m_pQueryModecomboBox", 0);
    AnswerProgressAtEnd();
    Search();
    // The end still lies before the start here, yet all three entries arrive.
    EXPECT_EQ(Rows()->RowCount(), 3);
    Choose("m_pQueryModecomboBox", 2);
    Child<QDateTimeEdit>("m_pLogStopDateTimeEdit")->setDateTime(noon);
    AnswerProgressAtEnd();
    Search();
    // Counts the search in mode 0 and the one with equal times; the refused ones added nothing.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_FindDVRLog_V30"), 2);
    CloseNotice();

    const struct {
        unsigned int error;
        const char* notice;
    } failures[] = {{BRONTEL_ERR_NO_RIGHT, "No query log privilege."}, {BRONTEL_ERR_TIMEOUT, "Search failed"}};
    for (const auto& f : failures) {
        // Forgets the progress dialogs of the earlier searches, so that the check of Asked() below
        // sees this round alone.
        CModalSeam::Clear();
        FailCommand("BRONTEL_FindDVRLog_V30", 0, f.error, 1);
        Choose("m_pQueryModecomboBox", 0);
        // The earlier searches have already fetched entries, so the count is compared with its
        // value just before this search.
        const int pulls = BrontelControl_CallCount("BRONTEL_FindNextLog_V30");
        Search();
        EXPECT_EQ(Notice(), QString::fromLatin1(f.notice));
        EXPECT_TRUE(CModalSeam::Asked().isEmpty());
        EXPECT_EQ(BrontelControl_CallCount("BRONTEL_FindNextLog_V30"), pulls);
        CloseNotice();
    }
    EXPECT_EQ(OpenSearches(), 0);
}

TEST_F(DecoderConfigLogPageTest, CancellingWhileTheDeviceSearchesDeliversNothingAndReturns)
{
    CDecoderConfig* dialog = OpenLog();
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(10));
    // The device hands out one entry and then stays busy, so no batch fills up and only the cancel
    // can end the search.
    BrontelControl_SetLogBusyScript(kAddress, 8000, {0, -1});
    QSignalSpy progress(dialog, &CDecoderConfig::SetProgressChanged);
    CModalSeam::PushHandler([](QDialog* progressDialog) {
        // Three fetches prove that the search is past the first entry and waiting on the busy
        // device when the cancel comes.
        EXPECT_TRUE(ProcessUntil([] { return BrontelControl_CallCount("BRONTEL_FindNextLog_V30") >= 3; }));
        progressDialog->reject();
        return QVariant(QDialog::Rejected);
    });
    Search();
    // Delivers what is still queued, so that a late batch would show in the counts below.
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows()->RowCount(), 0);
    EXPECT_EQ(progress.count(), 0);
    EXPECT_EQ(OpenSearches(), 0);
    EXPECT_TRUE(Notice().isEmpty());
}

TEST_F(DecoderConfigLogPageTest, BatchesArrivingAfterACancelAreDropped)
{
    CDecoderConfig* dialog = OpenLog();
    BrontelControl_AddLogEntries(kAddress, 8000, LogEntries(120));
    // Cancelled as soon as the first batch is shown, while the thread already sends the second.
    CModalSeam::PushHandler([dialog](QDialog* progressDialog) {
        bool cancelled = false;
        QObject::connect(dialog, &CDecoderConfig::SetProgressChanged, progressDialog, [&cancelled, progressDialog] {
            // A further batch may signal before the dialog is gone; the flag lets only the first
            // one cancel.
            if (cancelled) return;
            cancelled = true;
            progressDialog->reject();
        });
        EXPECT_TRUE(ProcessUntil([&] { return cancelled; }));
        return QVariant(QDialog::Rejected);
    });
    Search();
    // Several rounds give queued batches the chance to arrive and be wrongly added.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The first batch of 50 was already shown and stays; the other 70 rows must not follow.
    EXPECT_EQ(Rows()->RowCount(), 50);
    EXPECT_EQ(OpenSearches(), 0);

    // The next search shows all of its own rows and none of the cancelled one's.
    AnswerProgressAtEnd();
    Search();
    // Leftover rows would make this 170, or 190 with the dropped batches of the cancelled search
    // added.
    EXPECT_EQ(Rows()->RowCount(), 120);
    EXPECT_EQ(Rows()->GetItemText(0, 0), QStringLiteral("1"));
}

}  // namespace
