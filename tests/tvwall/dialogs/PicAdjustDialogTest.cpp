// The picture position dialog: its form, the offsets each direction sends, the centre button, the
// step buttons and a command the device refuses.
#include "../DecoderDialogsTestSupport.h"

#include "tvwall/dialogs/CScreenPicAdjust.h"
#include "widgets/CPushButton.h"
#include "widgets/CSlider.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

using namespace decoderdialogs;
using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

const char* const kDecoder = "198.51.100.101";

class PicAdjustDialogTest : public DecoderDialogFixture {
protected:
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        m_hDecoder = AddDecoder(DecoderDesc(kDecoder));
        // A big screen of two cells on outputs 3 and 4, the second cell selected.
        std::vector<MONITORINFO_ID> cells = {PlainMonitor(m_hDecoder, 3, 0, 0, 0),
                                             PlainMonitor(m_hDecoder, 4, 0, 0, 1)};
        tagMonitorCreateData data;
        data.iScreenLsh = m_iScreen;
        data.enumInfoType = enumDecoderMainMonitor;
        data.struRowColumn = tagRowColumn(1, 2);
        data.vecCellIDs = cells;
        data.iRowIndex = 0;
        data.iColumnIndex = 0;
        data.struDecoderJoinScreenData.iDecoderKey = m_hDecoder->GetDecoderID();
        data.struDecoderJoinScreenData.iScreenNo = 0;
        data.struDecoderJoinScreenData.iOutputNo = 3;
        data.struDecoderJoinScreenData.iValue = 1;
        m_struScreen = TvwallFactory::GetInstance()->CreateMonitor(data);
        ASSERT_TRUE(m_struScreen.IsValid());
        // Selects the cell by an index from 0, so 1 is the one on output 4. The screen itself
        // starts at output 3, and a command sent there would mean the selection was ignored.
        Info(m_struScreen)->SetParam4(1);
        // Sent reads the journal from its last clearing, so the tests start counting from nothing.
        BrontelControl_ClearJournal();
    }

    // Presses and releases as two events, as a real mouse does. The tests allow one command for
    // the pair, so a button must not send on both.
    static void Press(CScreenPicAdjust& dialog, const char* button)
    {
        QTest::mousePress(FormWidget<CPushButton>(&dialog, button), Qt::LeftButton);
        QTest::mouseRelease(FormWidget<CPushButton>(&dialog, button), Qt::LeftButton);
    }
    static QString Position(CScreenPicAdjust& dialog)
    {
        return FormWidget<QLabel>(&dialog, "m_plabelPosition")->text();
    }
    // The picture shifts sent, as (command, value); all went to output 4.
    static std::vector<std::pair<int, int>> Sent()
    {
        std::vector<std::pair<int, int>> sent;
        for (const BrontelCall& call : Calls("BRONTEL_MatrixPicAdjust")) {
            EXPECT_EQ(call.channel, 4);
            sent.emplace_back(static_cast<int>(call.command), static_cast<int>(U32(call.in, 0)));
        }
        return sent;
    }

    HDecoder m_hDecoder;
    MONITORINFO_ID m_struScreen;
};

}  // namespace

TEST_F(PicAdjustDialogTest, TheForm)
{
    CScreenPicAdjust dialog;
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Picture Adjust"));
    EXPECT_EQ(dialog.size(), QSize(258, 259));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_TRUE(dialog.GetOkBtn()->isHidden());
    EXPECT_TRUE(dialog.GetCancelBtn()->isHidden());
    EXPECT_TRUE(dialog.GetLeftBtn()->isHidden());
    // The untouched form has a blank after the comma, while a position written after a move has
    // none. The two spellings tell whether the label was ever updated.
    EXPECT_EQ(Position(dialog), QStringLiteral("(0, 0)"));
    EXPECT_EQ(FormWidget<QLabel>(&dialog, "label_2")->text(), QStringLiteral("CurrentPos:"));
    CSlider* slider = FormWidget<CSlider>(&dialog, "m_pSliderSpeed");
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->pageStep(), 1);
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    // The diagonal buttons exist in the form but stay hidden, leaving four directions and the
    // centre.
    for (const char* name : {"m_pBtnLeftUp", "m_pBtnRightUp", "m_pBtnLeftDown", "m_pBtnRightDown"})
        EXPECT_TRUE(FormWidget<CPushButton>(&dialog, name)->isHidden()) << name;
    for (const char* name : {"m_pBtnUp", "m_pBtnDown", "m_pBtnLeft", "m_pBtnRight", "m_pBtnMiddle"}) {
        CPushButton* button = FormWidget<CPushButton>(&dialog, name);
        EXPECT_FALSE(button->isHidden()) << name;
        EXPECT_TRUE(button->text().isEmpty()) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
    EXPECT_NE(FormWidget<QFrame>(&dialog, "m_pFrameInputData"), nullptr);
    EXPECT_NE(FormWidget<QFrame>(&dialog, "m_pFrameSpeed"), nullptr);

    // An empty ID is refused, and the same dialog then still takes a valid one.
    EXPECT_FALSE(dialog.SetMonitorID(MONITORINFO_ID()));
    EXPECT_TRUE(dialog.SetMonitorID(m_struScreen));
}

TEST_F(PicAdjustDialogTest, EachPressSendsTheDistanceFromTheCentre)
{
    CScreenPicAdjust dialog;
    ASSERT_TRUE(dialog.SetMonitorID(m_struScreen));
    dialog.show();
    struct Step {
        const char* button;
        std::pair<int, int> sent;  // (0, 0): nothing sent
        const char* position;
    } steps[] = {
        {"m_pBtnUp", {3, 50}, "(0,50)"},   {"m_pBtnUp", {3, 100}, "(0,100)"},  {"m_pBtnLeft", {1, 50}, "(-50,0)"},
        {"m_pBtnMiddle", {2, 0}, "(0,0)"}, {"m_pBtnMiddle", {0, 0}, "(0,0)"},  {"m_pBtnUp", {3, 50}, "(0,50)"},
        {"m_pBtnDown", {3, 0}, "(0,0)"},   {"m_pBtnDown", {4, 50}, "(0,-50)"}, {"m_pBtnRight", {2, 50}, "(50,0)"},
        {"m_pBtnMiddle", {2, 0}, "(0,0)"}, {"m_pBtnDown", {4, 50}, "(0,-50)"}, {"m_pBtnMiddle", {3, 0}, "(0,0)"},
    };
    size_t expected = 0;
    for (const Step& step : steps) {
        Press(dialog, step.button);
        const auto sent = Sent();
        // The count runs over all steps, so a step that should send nothing must leave it
        // unchanged and one that sends must add exactly one.
        if (step.sent.first != 0) ++expected;
        ASSERT_EQ(sent.size(), expected) << step.button << " to " << step.position;
        if (step.sent.first != 0) {
            EXPECT_EQ(sent.back(), step.sent) << step.button << " to " << step.position;
        }
        EXPECT_EQ(Position(dialog), QString::fromLatin1(step.position)) << step.button;
    }
    EXPECT_TRUE(NoticeText().isEmpty());
}

TEST_F(PicAdjustDialogTest, ARefusedCommandLeavesThePosition)
{
    CScreenPicAdjust dialog;
    ASSERT_TRUE(dialog.SetMonitorID(m_struScreen));
    dialog.show();
    Press(dialog, "m_pBtnRight");
    ASSERT_EQ(Position(dialog), QStringLiteral("(50,0)"));

    BrontelControl_FailNext("BRONTEL_MatrixPicAdjust", BRONTEL_ERR_BUSY, 1);
    Press(dialog, "m_pBtnUp");
    EXPECT_EQ(NoticeText(), QStringLiteral("Picture Adjust failed"));
    EXPECT_EQ(Position(dialog), QStringLiteral("(50,0)"));
    // Up would have cleared the horizontal offset, so the 50 still here shows that neither axis is
    // changed before the device agrees.
    EXPECT_EQ(dialog.GetHorizontalOffset(), 50);
    EXPECT_EQ(dialog.GetVerticalOffset(), 0);
    // The next press starts from the position the device has.
    Press(dialog, "m_pBtnRight");
    ASSERT_FALSE(Sent().empty());
    // 100 is the kept 50 plus another step of 50. If the refused move had been recorded, this
    // press would have started from 0 and sent 50.
    EXPECT_EQ(Sent().back(), std::make_pair(2, 100));
    EXPECT_EQ(Position(dialog), QStringLiteral("(100,0)"));

    // A monitor without cells of its own: every press is refused.
    CloseNotices();
    CScreenPicAdjust plain;
    // The dialog accepts such a monitor, and the refusal comes only with the press. The label
    // keeps its first spelling with the blank, so it was not rewritten.
    ASSERT_TRUE(plain.SetMonitorID(PlainMonitor(m_hDecoder, 1, 0, 1, 0)));
    plain.show();
    Press(plain, "m_pBtnLeft");
    EXPECT_EQ(NoticeText(), QStringLiteral("Picture Adjust failed"));
    EXPECT_EQ(Position(plain), QStringLiteral("(0, 0)"));
}

TEST_F(PicAdjustDialogTest, TheStepStaysWithinItsRange)
{
    CScreenPicAdjust dialog;
    ASSERT_TRUE(dialog.SetMonitorID(m_struScreen));
    dialog.show();
    CSlider* slider = FormWidget<CSlider>(&dialog, "m_pSliderSpeed");
    CPushButton* add = FormWidget<CPushButton>(&dialog, "m_ppushButtonAdd");
    CPushButton* sub = FormWidget<CPushButton>(&dialog, "m_ppushButtonSub");
    add->click();
    EXPECT_EQ(slider->value(), 51);
    // From 51, sixty clicks would reach 111, but the value stops at 100. The 150 clicks down then
    // stop at 1, so a move always has a distance.
    for (int i = 0; i < 60; ++i)
        add->click();
    EXPECT_EQ(slider->value(), 100);
    for (int i = 0; i < 150; ++i)
        sub->click();
    EXPECT_EQ(slider->value(), 1);
    // The step buttons send nothing; a move uses the step now set.
    EXPECT_TRUE(Sent().empty());
    Press(dialog, "m_pBtnLeft");
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().back(), std::make_pair(1, 1));
    // At 1 the click down has no effect and the two clicks up give 3. Added to the 1 already moved
    // to the left, the next press sends 4.
    sub->click();
    add->click();
    add->click();
    Press(dialog, "m_pBtnLeft");
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().back(), std::make_pair(1, 4));
    EXPECT_EQ(Position(dialog), QStringLiteral("(-4,0)"));
}
