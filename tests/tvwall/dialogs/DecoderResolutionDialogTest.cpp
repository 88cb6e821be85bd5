// The decoding resolution dialog of a matrix decoder board: the choices its outputs allow, the
// stored value it opens on, what OK stores, and a store that fails.
#include "../DecoderDialogsTestSupport.h"

#include "tvwall/dialogs/CDecoderResolutionCfg.h"
#include "widgets/CPushButton.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace decoderdialogs;
using namespace wallctrl;

namespace {

// Shared by the tests that need a single board. The table of choices makes its own addresses, so
// that its boards stay apart.
const char* const kBoard = "198.51.100.71";

// A matrix decoder board (kind 8) with four BNC outputs, or one of them VGA.
BrontelDecoderDesc BoardDesc(const std::string& address, bool allBnc)
{
    // With 102 as second argument the decoder comes out as kind 8, which the table test asserts. A
    // description made without it is refused by the dialog.
    BrontelDecoderDesc desc = DecoderDesc(address, 102);
    // The board has four outputs either way; one VGA among them is enough to take 1080P off the
    // list.
    desc.vga.count = allBnc ? 0 : 1;
    desc.bnc.count = allBnc ? 4 : 3;
    return desc;
}

class DecoderResolutionDialogTest : public DecoderDialogFixture {
protected:
    static QComboBox* Combo(CDecoderResolutionCfg& dialog)
    {
        return FormWidget<QComboBox>(&dialog, "m_pcomboBox_Resolution");
    }
    static QStringList Items(CDecoderResolutionCfg& dialog)
    {
        // Text and item data are joined, so one comparison covers what the user sees and the value
        // that OK would store, as in "1080P=8".
        QStringList items;
        for (int i = 0; i < Combo(dialog)->count(); ++i)
            items << QStringLiteral("%1=%2").arg(Combo(dialog)->itemText(i)).arg(Combo(dialog)->itemData(i).toInt());
        return items;
    }
    static long long StoredResolution(const HDecoder& decoder)
    {
        // Reads the table row itself and not the decoder object, so the tests can tell a change in
        // memory from one that was written.
        return TestDatabases::QueryResourceSysInt("SELECT DecodingResolution FROM TInfo_Decoder WHERE LSH = " +
                                                  std::to_string(decoder->GetDecoderID()) + ";");
    }
};

}  // namespace

TEST_F(DecoderResolutionDialogTest, TheForm)
{
    CDecoderResolutionCfg dialog;
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Modify Decoder Resolution"));
    EXPECT_EQ(dialog.size(), QSize(354, 180));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_EQ(FormWidget<QLabel>(&dialog, "label")->text(), QStringLiteral("Nickname:"));
    EXPECT_EQ(FormWidget<QLabel>(&dialog, "label_2")->text(), QStringLiteral("Decoder Resolution:"));
    EXPECT_TRUE(FormWidget<QLineEdit>(&dialog, "m_plineEdit_DecoderName")->isReadOnly());
    // The form starts with a placeholder whose data reads as 0, which is also what toInt gives for
    // an item without data. SetDecoder replaces it with the real choice 720P=5.
    EXPECT_EQ(Items(dialog), QStringList{"720P=0"});
    EXPECT_EQ(dialog.GetCentralFrame()->windowTitle(), QStringLiteral("Form"));
    // OK without a decoder neither stores nor closes.
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(DecoderResolutionDialogTest, TheChoicesFollowTheOutputsAndTheStoredValue)
{
    // The values 5 and 8 are the stored forms of 720P and 1080P, and 0 and 4 are also taken as
    // 720P. A stored 8 with a VGA output finds just 720P=5 in the list and opens on that, whereas
    // 6 belongs to no choice and makes SetDecoder fail.
    struct Case {
        const char* what;
        bool allBnc;
        int stored;
        bool fills;
        QStringList items;
        QString selected;
    } cases[] = {
        {"BNC outputs offer both", true, 5, true, {"720P=5", "1080P=8"}, "720P"},
        {"a stored 0 shows 720P", true, 0, true, {"720P=5", "1080P=8"}, "720P"},
        {"a stored 4 shows 720P", true, 4, true, {"720P=5", "1080P=8"}, "720P"},
        {"a stored 1080P", true, 8, true, {"720P=5", "1080P=8"}, "1080P"},
        {"a VGA output offers only 720P", false, 5, true, {"720P=5"}, "720P"},
        {"a stored 1080P the outputs refuse opens on 720P", false, 8, true, {"720P=5"}, "720P"},
        {"a stored value of no choice", true, 6, false, {}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives each case a decoder of its own, numbered 80 to 86, clear of the 99
        // used after the loop.
        const std::string address = "198.51.100." + std::to_string(80 + n++);
        HDecoder decoder = AddDecoder(BoardDesc(address, c.allBnc), true, -1, -1, c.stored);
        // Makes sure that the refusal in the last case comes from the stored value and not from
        // the wrong kind of decoder.
        ASSERT_EQ(decoder->GetDecoderKind(), 8) << c.what;
        CDecoderResolutionCfg dialog;
        ASSERT_EQ(dialog.SetDecoder(decoder), c.fills) << c.what;
        // A dialog that was not filled has no list or name to compare.
        if (!c.fills) continue;
        EXPECT_EQ(Items(dialog), c.items) << c.what;
        EXPECT_EQ(Combo(dialog)->currentText(), c.selected) << c.what;
        QLineEdit* name = FormWidget<QLineEdit>(&dialog, "m_plineEdit_DecoderName");
        EXPECT_EQ(name->text(), QString::fromStdString("Dec-" + address)) << c.what;
        EXPECT_EQ(name->toolTip(), name->text()) << c.what;
        EXPECT_FALSE(name->isEnabled()) << c.what;
    }

    // Only matrix decoder boards.
    CDecoderResolutionCfg dialog;
    EXPECT_FALSE(dialog.SetDecoder(HDecoder()));
    // The stored 5 would be a valid choice, so it is the kind of decoder that gets refused here.
    HDecoder plain = AddDecoder(DecoderDesc("198.51.100.99"), true, -1, -1, 5);
    EXPECT_FALSE(dialog.SetDecoder(plain));
}

TEST_F(DecoderResolutionDialogTest, OkStoresAChangedChoice)
{
    HDecoder decoder = AddDecoder(BoardDesc(kBoard, true), true, -1, -1, 5);
    {
        // Each step opens a new dialog in its own block, so its starting choice comes from the
        // decoder and not from an earlier selection.
        CDecoderResolutionCfg dialog;
        ASSERT_TRUE(dialog.SetDecoder(decoder));
        // Index 1 is 1080P, because a board with BNC outputs alone lists both choices.
        Combo(dialog)->setCurrentIndex(1);
        dialog.GetOkBtn()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(decoder->GetDecoderData().uDecodingResolution, 8);
        EXPECT_EQ(StoredResolution(decoder), 8);
    }
    // The value already stored: accepted, the row is not written.
    TestDatabases::ExecResourceSys("UPDATE TInfo_Decoder SET DecodingResolution = 99;");
    {
        CDecoderResolutionCfg dialog;
        ASSERT_TRUE(dialog.SetDecoder(decoder));
        // The row was changed to 99 behind the decoder's back, yet the dialog opens on 1080P: it
        // goes by the 8 the decoder holds in memory.
        EXPECT_EQ(Combo(dialog)->currentText(), QStringLiteral("1080P"));
        dialog.GetOkBtn()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The 99 would have become 8 if OK had written an unchanged choice.
        EXPECT_EQ(StoredResolution(decoder), 99);
    }
    // Cancel stores nothing.
    {
        CDecoderResolutionCfg dialog;
        ASSERT_TRUE(dialog.SetDecoder(decoder));
        Combo(dialog)->setCurrentIndex(0);
        dialog.GetCancelBtn()->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Index 0 is 720P, so a stored selection would have turned this 8 into 5.
        EXPECT_EQ(decoder->GetDecoderData().uDecodingResolution, 8);
    }
}

TEST_F(DecoderResolutionDialogTest, AStored1080PTheOutputsRefuseIsCorrectedByOk)
{
    HDecoder decoder = AddDecoder(BoardDesc(kBoard, false), true, -1, -1, 8);
    CDecoderResolutionCfg dialog;
    ASSERT_TRUE(dialog.SetDecoder(decoder));
    // OK is clicked without touching the list. The dialog opened on 720P, whose 5 differs from the
    // stored 8, so this counts as a change and is written.
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(decoder->GetDecoderData().uDecodingResolution, 5);
    EXPECT_EQ(StoredResolution(decoder), 5);
}

TEST_F(DecoderResolutionDialogTest, AFailedStoreIsReportedAndTheDialogStays)
{
    HDecoder decoder = AddDecoder(BoardDesc(kBoard, true), true, -1, -1, 5);
    CDecoderResolutionCfg dialog;
    ASSERT_TRUE(dialog.SetDecoder(decoder));
    // The trigger aborts updates of the table, which makes the store fail inside the database. It
    // is created after the decoder has been added and the dialog filled, so that those steps are
    // not disturbed.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse_decoder BEFORE UPDATE ON TInfo_Decoder BEGIN SELECT RAISE(ABORT, 'read only'); END;");
    Combo(dialog)->setCurrentIndex(1);
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(NoticeText(), QStringLiteral("Failed to save the decoder resolution."));
    // The decoder keeps what its row holds.
    EXPECT_EQ(decoder->GetDecoderData().uDecodingResolution, 5);
    EXPECT_EQ(StoredResolution(decoder), 5);

    TestDatabases::ExecResourceSys("DROP TRIGGER refuse_decoder;");
    // The list still stands on 1080P, so a second click retries the same choice. This works
    // because the failed store left the decoder at 5; had memory already moved to 8, OK would see
    // no change and accept without writing the row.
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredResolution(decoder), 8);
}
