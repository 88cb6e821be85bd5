// The decoding state dialog: its form, the rows built from the decoder's work state with the texts of
// every code, "Refresh", and reads that fail.
#include "../DecoderDialogsTestSupport.h"

#include "tvwall/dialogs/CDecodeState.h"
#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStandardItemModel>

using namespace decoderdialogs;
using namespace wallctrl;

namespace {

// Status and SetDeviceOnline find the simulated device by this address together with port 8000, so
// a decoder made by Desc must carry the same address for its dialog to read the prepared state.
const char* const kDecoder = "198.51.100.61";

// One channel entry of the work state.
struct Entry {
    // The order of the fields matters because the tests fill entries by position: {1, 2, 7, 10,
    // 1920, 1080} is state 1, decode type 2, packet type 7, CPU load 10 and a picture of 1920 by
    // 1080.
    uint8_t state;
    uint8_t decodeType;
    uint8_t packetType;
    uint8_t cpuLoad;
    uint16_t width;
    uint16_t height;
};

// Lays the entries out as the raw bytes of the device's record: four bytes of length, then 52
// bytes per channel, so entry 2 begins at 4 + 52 * 2 = 108. A channel without an entry stays all
// zero, and entries past the 32nd are dropped silently.
std::vector<uint8_t> Status(const std::vector<Entry>& entries)
{
    std::vector<uint8_t> block(sizeof(BRONTEL_DECODER_STATUS), 0);
    CBrontelBlockBuilder::PutU32(block, 0, sizeof(BRONTEL_DECODER_STATUS));
    // The bound keeps the writes inside the channel area: the 32nd entry starts at 4 + 52 * 31 =
    // 1616 and ends at 1668, exactly where the filler after this loop begins.
    for (size_t i = 0; i < entries.size() && i < 32; ++i) {
        const size_t at = 4 + 52 * i;
        block[at] = entries[i].state;
        block[at + 1] = entries[i].decodeType;
        block[at + 2] = entries[i].packetType;
        block[at + 7] = entries[i].cpuLoad;
        // Width and height directly follow bytes 8 to 19, which are filled with 0xEE below. A size
        // read two bytes too early would therefore show 61166 and not the expected number.
        CBrontelBlockBuilder::PutU16(block, at + 20, entries[i].width);
        CBrontelBlockBuilder::PutU16(block, at + 22, entries[i].height);
        // Bytes the dialog does not read.
        for (size_t k = 8; k < 20; ++k)
            block[at + k] = 0xEE;
    }
    // Beyond the 32 entries.
    for (size_t i = 1668; i < block.size(); ++i)
        block[i] = 0x77;
    return block;
}

BrontelDecoderDesc Desc(const std::string& address, int channels)
{
    BrontelDecoderDesc desc = DecoderDesc(address);
    // The channel count comes from the decoder's description and not from the status record, so a
    // test can make the two disagree, such as 40 channels against 32 entries.
    desc.decodeChannels = channels;
    return desc;
}

class DecodeStateDialogTest : public DecoderDialogFixture {
protected:
    static QStandardItemModel* Model(CDecodeState& dialog)
    {
        // The cast gives null if the view carries another kind of model. The form test asserts
        // that it does not; the other tests use the pointer directly.
        return qobject_cast<QStandardItemModel*>(FormWidget<CTableView>(&dialog, "treeView")->model());
    }
    // Collects the display text of all columns, so a comparison covers the whole line as the user
    // sees it. A row that does not exist gives empty strings, because an invalid index has no
    // data.
    static QStringList Row(CDecodeState& dialog, int row)
    {
        QStringList texts;
        QStandardItemModel* model = Model(dialog);
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        return texts;
    }
    static void SetStatus(const std::string& address, const std::vector<Entry>& entries)
    {
        // A failed ASSERT in a helper leaves the helper and not the calling test; the test goes on
        // with whatever state the device had before.
        ASSERT_TRUE(BrontelControl_SetDecoderStatus(address, 8000, Status(entries)));
    }
};

}  // namespace

TEST_F(DecodeStateDialogTest, TheFormRefreshesInsteadOfClosing)
{
    CDecodeState dialog;
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Decoder Status"));
    EXPECT_EQ(dialog.size(), QSize(680, 330));
    // Equal minimum and maximum sizes are what make the dialog impossible to resize.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.GetOkBtn()->text(), QStringLiteral("Refresh"));
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_FALSE(dialog.GetCancelBtn()->isHidden());
    EXPECT_TRUE(dialog.GetLeftBtn()->isHidden());
    EXPECT_EQ(FormWidget<QLabel>(&dialog, "label")->text(), QStringLiteral("Decoder Name:"));
    // This placeholder stays until a decoder has been read, and the test of a failed first read
    // relies on it to show that the name was not touched.
    EXPECT_EQ(FormWidget<QLabel>(&dialog, "m_plabelDecoderName")->text(), QStringLiteral("TextLabel"));
    // The decoder's name is shown as it is, never as markup.
    EXPECT_EQ(FormWidget<QLabel>(&dialog, "m_plabelDecoderName")->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.GetCentralFrame()->windowTitle(), QStringLiteral("Decode State"));

    QStandardItemModel* model = Model(dialog);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->metaObject()->className(), QByteArray("QtDecodeStateItemModel"));
    const QStringList headers = {"Channel Number", "Decode State", "Decode Type",
                                 "Packet Type",    "Resolution",   "CPU Load"};
    // Fatal on a mismatch, since the loop below takes its column numbers from the header list.
    ASSERT_EQ(model->columnCount(), headers.size());
    CTableView* table = FormWidget<CTableView>(&dialog, "treeView");
    for (int column = 0; column < headers.size(); ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignLeft | Qt::AlignVCenter));
        // The last column stretches to the view's edge.
        if (column + 1 < headers.size()) {
            EXPECT_EQ(table->columnWidth(column), column == 0 ? 120 : 100) << column;
        }
    }

    // Without a decoder OK reads nothing and the dialog stays.
    dialog.GetOkBtn()->click();
    // 0 is both the initial result and QDialog::Rejected, so this check rules out that "Refresh"
    // accepted the dialog.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_MatrixGetDeviceStatus"), 0);
}

TEST_F(DecodeStateDialogTest, EveryChannelIsShownWithTheTextsOfItsCodes)
{
    // Decode types 1 to 5 and packet types 1 and 7 to 10 have texts of their own; the other codes
    // tried here, such as decode type 200 or packet type 11, fall back to "Unknown Type". States 0
    // and 1 are named, while 2 and 255 share one fallback. The 65535 and 255 check the unsigned
    // upper ends of the size and the load.
    struct Case {
        Entry entry;
        QStringList texts;  // columns 1 to 5
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, {"Unused", "Unknown Type", "Unknown Type", "0 X 0", "0"}},
        {{1, 1, 1, 37, 1920, 1080}, {"used", "private 264", "Private Type", "1920 X 1080", "37"}},
        {{2, 2, 7, 100, 704, 576}, {"Unknow", "Standard H264", "TS", "704 X 576", "100"}},
        {{255, 3, 8, 255, 65535, 1}, {"Unknow", "MPEG4", "PS", "65535 X 1", "255"}},
        {{1, 4, 9, 5, 352, 288}, {"used", "Original Stream", "RTP", "352 X 288", "5"}},
        {{1, 5, 10, 5, 1280, 720}, {"used", "Picture", "Unpacketed", "1280 X 720", "5"}},
        {{1, 6, 3, 5, 10, 10}, {"used", "Unknown Type", "Unknown Type", "10 X 10", "5"}},
        {{1, 200, 6, 5, 10, 10}, {"used", "Unknown Type", "Unknown Type", "10 X 10", "5"}},
        {{1, 1, 11, 5, 10, 10}, {"used", "private 264", "Unknown Type", "10 X 10", "5"}},
        {{1, 1, 2, 5, 10, 10}, {"used", "private 264", "Unknown Type", "10 X 10", "5"}},
    };
    // The table's length serves as channel count and as expected row count, so a new case needs no
    // other change while the table stays within 32 entries.
    const int count = static_cast<int>(std::size(cases));
    HDecoder decoder = AddDecoder(Desc(kDecoder, count));
    std::vector<Entry> entries;
    for (const Case& c : cases)
        entries.push_back(c.entry);
    // The state has to be in place before SetDecoder, which reads the device while it fills the
    // dialog.
    SetStatus(kDecoder, entries);

    CDecodeState dialog;
    // -1 stands for no particular channel and lists them all.
    ASSERT_TRUE(dialog.SetDecoder(decoder, -1));
    QLabel* name = FormWidget<QLabel>(&dialog, "m_plabelDecoderName");
    EXPECT_EQ(name->text(), QStringLiteral("Dec-198.51.100.61"));
    EXPECT_EQ(name->toolTip(), name->text());
    // Opening reads the device twice: once to test it, once for the rows.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_MatrixGetDeviceStatus"), 2);

    QStandardItemModel* model = Model(dialog);
    ASSERT_EQ(model->rowCount(), count);
    for (int row = 0; row < count; ++row) {
        // Column 0 is the channel number counted from 1, so row 0 begins with "1"; the five texts
        // of the case follow it.
        EXPECT_EQ(Row(dialog, row), QStringList{QString::number(row + 1)} + cases[row].texts) << "row " << row;
        for (int column = 0; column < model->columnCount(); ++column)
            EXPECT_FALSE(model->flags(model->index(row, column)) & Qt::ItemIsEditable) << row << "," << column;
    }
}

TEST_F(DecodeStateDialogTest, RefreshRebuildsTheRowsAndAFailedReadKeepsThem)
{
    HDecoder decoder = AddDecoder(Desc(kDecoder, 2));
    SetStatus(kDecoder, {{1, 2, 7, 10, 1920, 1080}, {0, 0, 0, 0, 0, 0}});
    CDecodeState dialog;
    ASSERT_TRUE(dialog.SetDecoder(decoder, -1));
    ASSERT_EQ(Model(dialog)->rowCount(), 2);

    // Both rows change, so one left over from the first read would show. The count staying at 2
    // proves that refreshing replaces rows and does not append them.
    SetStatus(kDecoder, {{0, 0, 0, 0, 0, 0}, {1, 1, 8, 64, 1280, 720}});
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_EQ(Model(dialog)->rowCount(), 2);
    EXPECT_EQ(Row(dialog, 0), (QStringList{"1", "Unused", "Unknown Type", "Unknown Type", "0 X 0", "0"}));
    EXPECT_EQ(Row(dialog, 1), (QStringList{"2", "used", "private 264", "PS", "1280 X 720", "64"}));

    // A refused read: no message, the rows stay as they were.
    SetStatus(kDecoder, {{2, 2, 9, 99, 1, 1}, {2, 2, 9, 99, 1, 1}});
    // One call is refused. The state set just above would show as "Unknow" and "RTP", so the old
    // texts below prove that nothing of it reached the table.
    BrontelControl_FailNext("BRONTEL_MatrixGetDeviceStatus", BRONTEL_ERR_BUSY, 1);
    dialog.GetOkBtn()->click();
    ASSERT_EQ(Model(dialog)->rowCount(), 2);
    EXPECT_EQ(Row(dialog, 1), (QStringList{"2", "used", "private 264", "PS", "1280 X 720", "64"}));
    EXPECT_TRUE(NoticeText().isEmpty());

    // A decoder that cannot be logged in fails the same way.
    decoder->Logout();
    // With the session ended by the logout above, the next refresh has to log in again, which an
    // offline device does not allow.
    BrontelControl_SetDeviceOnline(kDecoder, 8000, false);
    dialog.GetOkBtn()->click();
    EXPECT_EQ(Model(dialog)->rowCount(), 2);
}

TEST_F(DecodeStateDialogTest, AFailedFirstReadLeavesTheDialogUnfilled)
{
    CDecodeState empty;
    EXPECT_FALSE(empty.SetDecoder(HDecoder(), -1));

    HDecoder decoder = AddDecoder(Desc(kDecoder, 4));
    SetStatus(kDecoder, {{1, 1, 1, 1, 1, 1}});
    // The refusal hits the first of the two reads that SetDecoder makes, the one that tests the
    // device, so neither the name nor the rows are filled.
    BrontelControl_FailNext("BRONTEL_MatrixGetDeviceStatus", BRONTEL_ERR_NO_RIGHT, 1);
    CDecodeState dialog;
    EXPECT_FALSE(dialog.SetDecoder(decoder, -1));
    EXPECT_EQ(FormWidget<QLabel>(&dialog, "m_plabelDecoderName")->text(), QStringLiteral("TextLabel"));
    EXPECT_EQ(Model(dialog)->rowCount(), 0);
}

TEST_F(DecodeStateDialogTest, TheChannelCountDecidesTheRows)
{
    // A chosen channel shows alone, from its own entry.
    HDecoder four = AddDecoder(Desc(kDecoder, 4));
    // The CPU loads 1 to 4 differ from entry to entry, so the load shown tells which entry a row
    // was built from.
    SetStatus(kDecoder, {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 2, 0, 0}, {1, 2, 7, 3, 640, 480}, {0, 0, 0, 4, 0, 0}});
    CDecodeState single;
    // Channels count from 1: channel 3 takes the entry at index 2, and the row keeps the number 3
    // although it is the first in the table.
    ASSERT_TRUE(single.SetDecoder(four, 3));
    ASSERT_EQ(Model(single)->rowCount(), 1);
    EXPECT_EQ(Row(single, 0), (QStringList{"3", "used", "Standard H264", "TS", "640 X 480", "3"}));
    // A channel the decoder does not have lists them all.
    CDecodeState all;
    ASSERT_TRUE(all.SetDecoder(four, 5));
    EXPECT_EQ(Model(all)->rowCount(), 4);

    // More channels than the record holds: only its 32 entries are shown.
    const char* const big = "198.51.100.62";
    HDecoder forty = AddDecoder(Desc(big, 40));
    // The decoder itself keeps the 40, so the cut to 32 rows happens in the dialog.
    ASSERT_EQ(forty->GetDecChannelCount(), 40);
    SetStatus(big, std::vector<Entry>(32, Entry{1, 1, 1, 9, 1, 1}));
    // The dialog is used again for another decoder, and its four rows are replaced by the new
    // ones.
    ASSERT_TRUE(all.SetDecoder(forty, -1));
    ASSERT_EQ(Model(all)->rowCount(), 32);
    EXPECT_EQ(Row(all, 31), (QStringList{"32", "used", "private 264", "Private Type", "1 X 1", "9"}));
    CDecodeState beyond;
    // Channel 33 exists on this decoder but has no entry in the record, so it is treated like an
    // unknown channel and the full list appears.
    ASSERT_TRUE(beyond.SetDecoder(forty, 33));
    EXPECT_EQ(Model(beyond)->rowCount(), 32);

    // A decoder without decode channels empties the table.
    const char* const none = "198.51.100.63";
    HDecoder empty = AddDecoder(Desc(none, 0));
    ASSERT_EQ(empty->GetDecChannelCount(), 0);
    // Having no channels is not a failure: SetDecoder succeeds, and the 32 rows of the previous
    // decoder have to disappear.
    ASSERT_TRUE(all.SetDecoder(empty, -1));
    EXPECT_EQ(Model(all)->rowCount(), 0);
}
