// The output display format dialog: the rows and choices an output's kind and type give, what the
// device's display configuration preselects, the name checks, what OK writes and stores, and a
// device that refuses.
#include "../DecoderDialogsTestSupport.h"

#include "data/DecoderOutputDataProcess.h"
#include "tvwall/dialogs/CTVWallDecOut.h"
#include "widgets/CComboBox.h"
#include "widgets/CPushButton.h"
#include "widgets/CRegExpValidator.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace decoderdialogs;
using namespace wallctrl;
using Builder = CBrontelBlockBuilder;

namespace {

// SetDevice and Display find a configuration by address and output number, so the board and the
// card server need addresses of their own to stay apart.
const char* const kBoard = "198.51.100.91";
const char* const kCards = "198.51.100.92";

// A test meets these codes in three places: the format lists of the descriptions below, the item
// data of the resolution box, and the four bytes from offset 8 of a device's display
// configuration.
const uint32_t kXga = Builder::DisplayFormat(1024, 768, 60);
const uint32_t kSxga = Builder::DisplayFormat(1280, 1024, 60);
const uint32_t k1080p60 = Builder::DisplayFormat(1920, 1080, 60);
const uint32_t k720p60 = Builder::DisplayFormat(1280, 720, 60);
const uint32_t k1080p50 = Builder::DisplayFormat(1920, 1080, 50);
const uint32_t kUxga = Builder::DisplayFormat(1600, 1200, 60);

// A matrix decoder board (kind 8): VGA 1, BNC 9, HDMI 25, DVI 29.
BrontelDecoderDesc BoardDesc()
{
    // One connector of each sort gives the four outputs SetUp asserts. The BNC connector gets no
    // formats, which is why its resolution list must come up empty, and the HDMI and DVI lists
    // share no code, so a refill after a change of type cannot pass unnoticed.
    BrontelDecoderDesc desc = DecoderDesc(kBoard, 102);
    desc.vga.count = 1;
    desc.vga.formats = {kXga, kSxga};
    desc.bnc.count = 1;
    desc.hdmi.count = 1;
    desc.hdmi.formats = {k1080p60, k720p60};
    desc.dvi.count = 1;
    desc.dvi.formats = {k1080p50};
    return desc;
}

// A card server whose HD board outputs (5 and 6) switch among DVI, VGA and HDMI, or only VGA.
BrontelDecoderDesc CardsDesc()
{
    BrontelDecoderDesc desc = DecoderDesc(kCards, 201);
    // Without connectors of its own the server's outputs come from its boards alone, numbered
    // through in board order: the BNC board takes 1 to 4, the first HD board 5 and the second 6.
    desc.vga.count = 0;
    BrontelBoardDesc bnc;
    bnc.kind = 0;
    bnc.channels = 4;
    bnc.outputs = 4;
    BrontelBoardDesc hd;
    hd.kind = 2;
    hd.channels = 2;
    hd.outputs = 1;
    hd.vgaFormats = {kXga};
    hd.hdmiFormats = {k1080p60, kUxga};
    hd.dviFormats = {k1080p50};
    // These flags are not the interface index the device stores. A board with flag 2 alone offers
    // VGA, while VGA in byte 6 of the display configuration is 1.
    hd.typeFlags = {1, 2, 3};
    // The copy keeps the HDMI and DVI format lists. The single flag is what narrows its choices to
    // VGA, so the test shows that the flags decide and not the presence of formats.
    BrontelBoardDesc vgaOnly = hd;
    vgaOnly.typeFlags = {2};
    desc.boards = {bnc, hd, vgaOnly};
    return desc;
}

// Gives the expected box text through the program's own conversion, so a test that uses it checks
// which format is selected, not how it is spelled. The spelling is pinned once, by literal texts,
// at the end of the test on kinds and types.
QString Text(uint32_t code)
{
    return QString::fromStdString(Korvane::CDecOutput::DispFormatToText(code));
}

class OutputFormatDialogTest : public DecoderDialogFixture {
protected:
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        m_hBoard = AddDecoder(BoardDesc());
        // A fatal failure here keeps the test body from running, so no test goes on with a decoder
        // of another kind or with other outputs than the numbers 1, 9, 25 and 29 it relies on.
        ASSERT_EQ(m_hBoard->GetDecoderKind(), 8);
        ASSERT_EQ(m_hBoard->GetDecOutputCount(), 4);
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. An unknown
    // number is therefore reported, but the caller still goes on with the handle it gets back.
    static Korvane::CHandle<Korvane::CDecOutput> Output(const HDecoder& decoder, int outputNo)
    {
        Korvane::CHandle<Korvane::CDecOutput> output;
        EXPECT_TRUE(decoder->FindOutputByNo(outputNo, output)) << outputNo;
        return output;
    }
    // The output's display configuration on the device: interface index, video and display format.
    static void SetDevice(const char* address, int outputNo, uint8_t interfaceIndex, uint8_t video, uint32_t format)
    {
        // Starts from the block the device holds now and changes only the fields under test, so
        // the remaining bytes stay realistic and can later be compared for being left alone.
        std::vector<uint8_t> block = Display(address, outputNo);
        // The size check guards the fixed offsets below. When it fails it leaves this helper only,
        // and the calling test goes on.
        ASSERT_EQ(block.size(), sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
        block[6] = interfaceIndex;
        block[7] = video;
        Builder::PutU32(block, 8, format);
        ASSERT_TRUE(BrontelControl_SetDisplayConfig(address, 8000, static_cast<unsigned int>(outputNo), block));
    }
    static QStringList Items(QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // Reads the code behind each entry in list order. Comparing codes instead of texts tells apart
    // formats whatever their names, and an entry without a numeric code would show up as 0.
    static std::vector<uint32_t> Codes(QComboBox* box)
    {
        std::vector<uint32_t> codes;
        for (int i = 0; i < box->count(); ++i)
            codes.push_back(box->itemData(i).toUInt());
        return codes;
    }
    // Despite its name this box holds the interface types, such as DVI and HDMI. The display
    // formats are in the resolution box of the next helper.
    static CComboBox* Types(CTVWallDecOut& d) { return FormWidget<CComboBox>(&d, "m_pcomboBoxDispFormat"); }
    static CComboBox* Formats(CTVWallDecOut& d) { return FormWidget<CComboBox>(&d, "m_pcomboBoxResolution"); }
    static QLineEdit* Name(CTVWallDecOut& d) { return FormWidget<QLineEdit>(&d, "m_pLineEditOutputName"); }
    // Reads the row itself and not the output object, so a test can tell a change that reached the
    // database from one made in memory only.
    static std::string StoredName(int outputLsh)
    {
        return TestDatabases::QueryResourceSysText(
            "SELECT Name FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(outputLsh) + ";");
    }
    // In the rows these tests read, 2 stands for HDMI, 3 for DVI and 4 for a switchable HD output.
    static long long StoredType(int outputLsh)
    {
        return TestDatabases::QueryResourceSysInt(
            "SELECT OutputType FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(outputLsh) + ";");
    }

    // Made anew for each test, but shared by the cases inside one test: a name or type that one
    // case stores is what the next case starts from.
    HDecoder m_hBoard;
};

}  // namespace

TEST_F(OutputFormatDialogTest, TheForm)
{
    CTVWallDecOut dialog;
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Modify Output Info"));
    EXPECT_EQ(dialog.size(), QSize(354, 220));
    // Equal limits mean the operator cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_EQ(Name(dialog)->maxLength(), 32);
    const std::pair<const char*, const char*> labels[] = {{"label_1", "Nickname:"},
                                                          {"label_2", "Video Format:"},
                                                          {"label_3", "Display Format:"},
                                                          {"label_4", "Resolution:"}};
    for (const auto& label : labels)
        EXPECT_EQ(FormWidget<QLabel>(&dialog, label.first)->text(), QString::fromLatin1(label.second));
    QRadioButton* pal = FormWidget<QRadioButton>(&dialog, "m_pradioButtonPAL");
    QRadioButton* ntsc = FormWidget<QRadioButton>(&dialog, "m_pradioButtonNTSC");
    EXPECT_EQ(pal->text(), QStringLiteral("PAL"));
    EXPECT_EQ(ntsc->text(), QStringLiteral("NTSC"));
    EXPECT_EQ(dialog.GetCentralFrame()->windowTitle(), QStringLiteral("Form"));
    // Tab order: name, PAL, NTSC, interface type.
    const std::vector<QWidget*> order = {Name(dialog), pal, ntsc, Types(dialog)};
    std::vector<QWidget*> chain;
    // Walks the focus chain once round from the name box and keeps just the four widgets of
    // interest. The others in the chain are skipped, so the check covers the relative order and
    // still holds when another widget is put in between.
    QWidget* w = Name(dialog);
    do {
        if (std::find(order.begin(), order.end(), w) != order.end()) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w && w != Name(dialog));
    EXPECT_EQ(chain, order);

    // A missing decoder and a missing output are each refused while the other argument is valid,
    // so neither check can hide behind the other.
    EXPECT_FALSE(dialog.SetDecOutput(HDecoder(), Output(m_hBoard, 1)));
    EXPECT_FALSE(dialog.SetDecOutput(m_hBoard, Korvane::CHandle<Korvane::CDecOutput>()));
    // The display configuration cannot be read.
    BrontelControl_FailNext("BRONTEL_MatrixGetDisplayCfg_V41", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(dialog.SetDecOutput(m_hBoard, Output(m_hBoard, 1)));
}

TEST_F(OutputFormatDialogTest, TheOutputsKindAndTypeDecideRowsAndChoices)
{
    HDecoder plain = AddDecoder(DecoderDesc("198.51.100.93"));
    struct Case {
        const char* what;
        HDecoder decoder;
        int outputNo;
        bool videoShown;
        bool resolutionShown;
        QStringList types;
        QString type;
        bool typesEnabled;
        std::vector<uint32_t> formats;
    } cases[] = {
        {"a board's BNC output", m_hBoard, 9, true, false, {"BNC"}, "BNC", false, {}},
        {"a board's VGA output", m_hBoard, 1, false, true, {"VGA"}, "VGA", false, {kXga, kSxga}},
        {"a board's HDMI output", m_hBoard, 25, false, true, {"DVI", "HDMI"}, "HDMI", true, {k1080p60, k720p60}},
        {"a board's DVI output", m_hBoard, 29, false, true, {"DVI", "HDMI"}, "DVI", true, {k1080p50}},
        {"another decoder's VGA output", plain, 2, true, true, {"VGA"}, "VGA", false, {}},
    };
    for (const Case& c : cases) {
        // Interface index 0 is set for all cases, yet output 25 must show HDMI and output 29 DVI.
        // For these outputs the type comes from the output itself and not from the device's index,
        // unlike the switchable output of the card server.
        SetDevice(c.decoder == m_hBoard ? kBoard : "198.51.100.93", c.outputNo, 0, 2, 0);
        CTVWallDecOut dialog;
        ASSERT_TRUE(dialog.SetDecOutput(c.decoder, Output(c.decoder, c.outputNo))) << c.what;
        // The dialog is never shown here, so isVisible would be false for every child. isHidden
        // reports whether the widget itself was hidden, which is what the rows differ in.
        EXPECT_EQ(!FormWidget<QLabel>(&dialog, "label_2")->isHidden(), c.videoShown) << c.what;
        EXPECT_EQ(!FormWidget<QRadioButton>(&dialog, "m_pradioButtonPAL")->isHidden(), c.videoShown) << c.what;
        EXPECT_EQ(!FormWidget<QRadioButton>(&dialog, "m_pradioButtonNTSC")->isHidden(), c.videoShown) << c.what;
        EXPECT_EQ(!FormWidget<QLabel>(&dialog, "label_4")->isHidden(), c.resolutionShown) << c.what;
        EXPECT_EQ(!Formats(dialog)->isHidden(), c.resolutionShown) << c.what;
        EXPECT_EQ(Items(Types(dialog)), c.types) << c.what;
        EXPECT_EQ(Types(dialog)->currentText(), c.type) << c.what;
        EXPECT_EQ(Types(dialog)->isEnabled(), c.typesEnabled) << c.what;
        // The other decoder's format list is not compared, so the empty list in its case is only a
        // filler.
        if (c.decoder == m_hBoard) {
            EXPECT_EQ(Codes(Formats(dialog)), c.formats) << c.what;
            // A list without formats leaves the box disabled. Among the board's outputs that is
            // the BNC one, whose resolution row is hidden as well.
            EXPECT_EQ(Formats(dialog)->isEnabled(), !c.formats.empty()) << c.what;
        }
        EXPECT_EQ(Name(dialog)->text(),
                  QString::fromStdString(FieldText(Output(c.decoder, c.outputNo)->GetOutputData().szName)))
            << c.what;
        EXPECT_NE(qobject_cast<const CRegExpValidator*>(Name(dialog)->validator()), nullptr) << c.what;
    }
    // The resolution texts are the display formats' names.
    CTVWallDecOut dialog;
    ASSERT_TRUE(dialog.SetDecOutput(m_hBoard, Output(m_hBoard, 1)));
    EXPECT_EQ(Items(Formats(dialog)), (QStringList{"XGA(1024*768)60HZ", "SXGA(1280*1024)60HZ"}));
}

TEST_F(OutputFormatDialogTest, TheDevicesConfigurationIsPreselected)
{
    // A format the list does not hold (the last case) selects the first.
    struct Case {
        uint8_t video;
        int language;
        bool pal;
        uint32_t format;
        QString selected;
    } cases[] = {
        {2, 0, true, kSxga, Text(kSxga)}, {1, 1, false, kXga, Text(kXga)}, {0, 1, true, kXga, Text(kXga)},
        {0, 0, false, kXga, Text(kXga)},  {7, 1, true, kXga, Text(kXga)},  {1, 0, false, k1080p60, Text(kXga)},
    };
    for (const Case& c : cases) {
        // The language belongs to a singleton and outlasts the case, so each one sets it before
        // its dialog is built.
        ClientLanguageMgr::GetInstance()->SetLanguage(c.language);
        SetDevice(kBoard, 1, 1, c.video, c.format);
        CTVWallDecOut dialog;
        ASSERT_TRUE(dialog.SetDecOutput(m_hBoard, Output(m_hBoard, 1)));
        const std::string what = "video " + std::to_string(c.video) + ", language " + std::to_string(c.language);
        EXPECT_EQ(FormWidget<QRadioButton>(&dialog, "m_pradioButtonPAL")->isChecked(), c.pal) << what;
        EXPECT_EQ(FormWidget<QRadioButton>(&dialog, "m_pradioButtonNTSC")->isChecked(), !c.pal) << what;
        EXPECT_EQ(Formats(dialog)->currentText(), c.selected) << what;
    }
}

TEST_F(OutputFormatDialogTest, ChoosingDviRefillsAndOkWritesTheDeviceThenStoresTypeAndName)
{
    Korvane::CHandle<Korvane::CDecOutput> hdmi = Output(m_hBoard, 25);
    // The key finds the output's row again after OK, when both its type and its name have changed.
    const int lsh = hdmi->GetOutputData().uLsh;
    // NTSC and 720p are chosen so that the values OK writes later, PAL and 1080p at 50 Hz, differ
    // from what was there.
    SetDevice(kBoard, 25, 0, 1, k720p60);
    const std::vector<uint8_t> before = Display(kBoard, 25);

    CTVWallDecOut dialog;
    ASSERT_TRUE(dialog.SetDecOutput(m_hBoard, hdmi));
    EXPECT_EQ(Formats(dialog)->currentText(), Text(k720p60));
    // Going from HDMI at index 1 to DVI at index 0 is a real change of index, which is what makes
    // the dialog refill the resolutions. Setting the index it already had would signal nothing.
    Types(dialog)->setCurrentIndex(0);
    ASSERT_EQ(Types(dialog)->currentText(), QStringLiteral("DVI"));
    EXPECT_EQ(Codes(Formats(dialog)), std::vector<uint32_t>{k1080p50});
    // The blanks at both ends must be gone from the name in memory and in the row, while the one
    // inside stays.
    Name(dialog)->setText(QStringLiteral("  Lobby left  "));
    FormWidget<QRadioButton>(&dialog, "m_pradioButtonPAL")->setChecked(true);
    // Drops the calls made while the dialog was loaded, so the count below covers OK alone.
    BrontelControl_ClearJournal();
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Bytes 6, 7 and 8 of the configuration; the rest goes back as it was.
    const std::vector<uint8_t> after = Display(kBoard, 25);
    EXPECT_EQ(after[6], 0);
    EXPECT_EQ(after[7], 2);
    EXPECT_EQ(U32(after, 8), k1080p50);
    // Blanks bytes 6 to 11 in copies of both blocks, the index, the video value and the four
    // format bytes, so that the comparison covers all the rest. A dialog that built a new block
    // instead of editing the one it read would fail here.
    std::vector<uint8_t> rest = after;
    std::vector<uint8_t> expected = before;
    for (std::vector<uint8_t>* block : {&rest, &expected})
        std::fill(block->begin() + 6, block->begin() + 12, 0);
    EXPECT_EQ(rest, expected);
    // The size is asserted first because the next line indexes the result. The write must go to
    // channel 25, the number the output had when the dialog was opened, although its type becomes
    // DVI.
    ASSERT_EQ(Calls("BRONTEL_MatrixSetDisplayCfg_V41").size(), 1u);
    EXPECT_EQ(Calls("BRONTEL_MatrixSetDisplayCfg_V41")[0].channel, 25);

    // The output is now a DVI output named as typed, in memory and in its row.
    EXPECT_EQ(hdmi->GetOutputData().uOutputType, Korvane::CDecOutput::enumTypeDVI);
    EXPECT_EQ(FieldText(hdmi->GetOutputData().szName), "Lobby left");
    EXPECT_EQ(StoredType(lsh), 3);
    EXPECT_EQ(StoredName(lsh), "Lobby left");
}

TEST_F(OutputFormatDialogTest, ADeviceThatRefusesLeavesTheOutputAsItWas)
{
    Korvane::CHandle<Korvane::CDecOutput> hdmi = Output(m_hBoard, 25);
    const int lsh = hdmi->GetOutputData().uLsh;
    const std::string name = FieldText(hdmi->GetOutputData().szName);
    const std::vector<uint8_t> before = Display(kBoard, 25);
    CTVWallDecOut dialog;
    ASSERT_TRUE(dialog.SetDecOutput(m_hBoard, hdmi));
    Types(dialog)->setCurrentIndex(0);
    Name(dialog)->setText(QStringLiteral("Renamed"));
    // One call is refused. That is enough for the first OK and lets the second go through without
    // touching the device again.
    BrontelControl_FailNext("BRONTEL_MatrixSetDisplayCfg_V41", BRONTEL_ERR_NO_RIGHT, 1);
    dialog.GetOkBtn()->click();

    // A result of 0 means OK did not accept the dialog. It is also the value of QDialog::Rejected,
    // so that the dialog is still usable is shown by the second OK further down.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(NoticeText(), QStringLiteral("Modify Output Info failed!"));
    // The device is written before the output is changed, so a refusal must leave no trace in
    // memory, in the row or on the device.
    EXPECT_EQ(hdmi->GetOutputData().uOutputType, Korvane::CDecOutput::enumTypeHDMI);
    EXPECT_EQ(hdmi->GetOutputData().uOutputNo, 25);
    EXPECT_EQ(FieldText(hdmi->GetOutputData().szName), name);
    EXPECT_EQ(StoredType(lsh), 2);
    EXPECT_EQ(StoredName(lsh), name);
    EXPECT_EQ(Display(kBoard, 25), before);

    // The operator may press OK again.
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredType(lsh), 3);
    EXPECT_EQ(StoredName(lsh), "Renamed");
}

TEST_F(OutputFormatDialogTest, TheNameIsCheckedBeforeAnythingIsWritten)
{
    Korvane::CHandle<Korvane::CDecOutput> vga = Output(m_hBoard, 1);
    const std::string other = FieldText(Output(m_hBoard, 9)->GetOutputData().szName);
    ASSERT_EQ(other, "BNC01");
    struct Case {
        QString name;
        QString message;  // empty: accepted
    } cases[] = {
        {"   ", "Nick name cannot be empty."},
        {"", "Nick name cannot be empty."},
        {"Hall'A", "Nick name cannot contain the following symbol (')."},
        {"BNC01", "This nick name already exist."},
        {" BNC01 ", "This nick name already exist."},
        {"bnc01", ""},
        {QString::fromStdString(FieldText(vga->GetOutputData().szName)), ""},
    };
    for (const Case& c : cases) {
        CloseNotices();
        BrontelControl_ClearJournal();
        CTVWallDecOut dialog;
        ASSERT_TRUE(dialog.SetDecOutput(m_hBoard, vga));
        // setText is not held back by the validator as typing is, so even the quote reaches the
        // check behind OK.
        Name(dialog)->setText(c.name);
        dialog.GetOkBtn()->click();
        const std::string what = c.name.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << what;
            EXPECT_EQ(FieldText(vga->GetOutputData().szName), c.name.toStdString()) << what;
            continue;
        }
        EXPECT_EQ(dialog.result(), 0) << what;
        // A bad name is reported in a tool tip and not in a notice as a failed write is, and the
        // journal shows that the device was not called to write.
        EXPECT_TRUE(CToolTip::isVisible()) << what;
        EXPECT_EQ(CToolTip::text(), c.message) << what;
        EXPECT_TRUE(Calls("BRONTEL_MatrixSetDisplayCfg_V41").empty()) << what;
    }
    // A code without a text of its own falls back to this one.
    EXPECT_EQ(CTVWallDecOut::NameErrorText(7), QStringLiteral("No Error"));
}

TEST_F(OutputFormatDialogTest, ASwitchableOutputOffersItsTypesAndSendsTheChosenOne)
{
    HDecoder cards = AddDecoder(CardsDesc());
    // Four outputs of the BNC board and one of each HD board.
    ASSERT_EQ(cards->GetDecOutputCount(), 6);
    Korvane::CHandle<Korvane::CDecOutput> hd = Output(cards, 5);
    ASSERT_EQ(hd->GetOutputData().uOutputType, Korvane::CDecOutput::enumTypeHD);
    const int lsh = hd->GetOutputData().uLsh;

    // The format is the second in the HDMI list, so finding it selected proves it was read from
    // the device and is not just the default.
    SetDevice(kCards, 5, 2, 2, kUxga);  // HDMI
    CTVWallDecOut dialog;
    ASSERT_TRUE(dialog.SetDecOutput(cards, hd));
    EXPECT_EQ(Items(Types(dialog)), (QStringList{"DVI", "VGA", "HDMI"}));
    EXPECT_EQ(Types(dialog)->currentText(), QStringLiteral("HDMI"));
    EXPECT_TRUE(Types(dialog)->isEnabled());
    EXPECT_EQ(Codes(Formats(dialog)), (std::vector<uint32_t>{k1080p60, kUxga}));
    EXPECT_EQ(Formats(dialog)->currentText(), Text(kUxga));
    // A switchable output shows the video format row and the resolution row together, whereas the
    // board's outputs show one or the other.
    for (const char* name : {"label_2", "label_4"})
        EXPECT_FALSE(FormWidget<QLabel>(&dialog, name)->isHidden()) << name;

    Types(dialog)->setCurrentIndex(1);
    EXPECT_EQ(Codes(Formats(dialog)), std::vector<uint32_t>{kXga});
    // The name is left as loaded and OK still accepts it, so an output's own name does not count
    // as already taken.
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::vector<uint8_t> after = Display(kCards, 5);
    EXPECT_EQ(after[6], 1);  // VGA
    EXPECT_EQ(U32(after, 8), kXga);
    // The choice of VGA lives in the device's configuration alone. In memory and in the row the
    // output stays HD, otherwise it would lose its other choices the next time.
    EXPECT_EQ(hd->GetOutputData().uOutputType, Korvane::CDecOutput::enumTypeHD);
    EXPECT_EQ(StoredType(lsh), 4);

    // An interface the list does not hold selects the first; a list of one leaves the box disabled.
    SetDevice(kCards, 5, 0, 2, 0);
    CTVWallDecOut other;
    ASSERT_TRUE(other.SetDecOutput(cards, hd));
    EXPECT_EQ(Types(other)->currentText(), QStringLiteral("DVI"));
    CTVWallDecOut single;
    ASSERT_TRUE(single.SetDecOutput(cards, Output(cards, 6)));
    EXPECT_EQ(Items(Types(single)), QStringList{"VGA"});
    EXPECT_FALSE(Types(single)->isEnabled());
}

TEST_F(OutputFormatDialogTest, AFailedRowWriteLeavesBothRowsAndTheOutputAsTheyWere)
{
    struct Case {
        const char* what;
        // Each trigger aborts a different update: the decoder's row with its output counts, the
        // output's type, or its name. Wherever the saving breaks off, the steps already done must
        // be undone, on the device too.
        const char* trigger;
    } cases[] = {
        {"decoder row", "CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_Decoder BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        {"output row",
         "CREATE TRIGGER refuse BEFORE UPDATE OF OutputType ON TInfo_DecoderOutput "
         "BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        {"name",
         "CREATE TRIGGER refuse BEFORE UPDATE OF Name ON TInfo_DecoderOutput BEGIN SELECT RAISE(ABORT, 'no'); END;"},
    };
    for (const Case& c : cases) {
        Korvane::CHandle<Korvane::CDecOutput> hdmi = Output(m_hBoard, 25);
        const int lsh = hdmi->GetOutputData().uLsh;
        const std::string name = FieldText(hdmi->GetOutputData().szName);
        // A copy, so the counts can still be compared after OK has worked on the decoder's own
        // data.
        const Korvane::tagDecoderData decoder = m_hBoard->GetDecoderData();
        const std::string counts =
            "SELECT HDMIOutputNum * 100 + DVIOutputNum FROM TInfo_Decoder WHERE LSH = " + std::to_string(decoder.uLsh) +
            ";";
        const long long storedCounts = TestDatabases::QueryResourceSysInt(counts);
        // The trigger stays in place until the end of the case, so the second OK fails as well.
        TestDatabases::ExecResourceSys(c.trigger);
        const std::vector<uint8_t> device = Display(kBoard, 25);

        CTVWallDecOut dialog;
        ASSERT_TRUE(dialog.SetDecOutput(m_hBoard, hdmi)) << c.what;
        Types(dialog)->setCurrentIndex(0);
        ASSERT_EQ(Types(dialog)->currentText(), QStringLiteral("DVI")) << c.what;
        Name(dialog)->setText(QStringLiteral("Renamed"));
        dialog.GetOkBtn()->click();

        EXPECT_EQ(dialog.result(), 0) << c.what;
        EXPECT_EQ(NoticeText(), QStringLiteral("Modify Output Info failed!")) << c.what;
        // The objects in memory are checked apart from the rows, since rolling back the database
        // alone would not restore them.
        EXPECT_EQ(hdmi->GetOutputData().uOutputType, Korvane::CDecOutput::enumTypeHDMI) << c.what;
        EXPECT_EQ(hdmi->GetOutputData().uOutputNo, 25) << c.what;
        EXPECT_EQ(FieldText(hdmi->GetOutputData().szName), name) << c.what;
        EXPECT_EQ(m_hBoard->GetDecoderData().uHDMIOutputNum, decoder.uHDMIOutputNum) << c.what;
        EXPECT_EQ(m_hBoard->GetDecoderData().uDVIOutputNum, decoder.uDVIOutputNum) << c.what;
        EXPECT_EQ(StoredType(lsh), 2) << c.what;
        EXPECT_EQ(StoredName(lsh), name) << c.what;
        EXPECT_EQ(TestDatabases::QueryResourceSysInt(
                      "SELECT OutputNo FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(lsh) + ";"),
                  25)
            << c.what;
        EXPECT_EQ(TestDatabases::QueryResourceSysInt(counts), storedCounts) << c.what;
        // Nor does the device keep the new configuration.
        EXPECT_EQ(Display(kBoard, 25), device) << c.what;

        // A second OK addresses the same output on the device, written and put back.
        BrontelControl_ClearJournal();
        dialog.GetOkBtn()->click();
        const auto writes = Calls("BRONTEL_MatrixSetDisplayCfg_V41");
        // The first write carries the new configuration and the second puts the old one back. Had
        // the first failure left the output with another number, these writes would go to another
        // channel than 25.
        ASSERT_EQ(writes.size(), 2u) << c.what;
        for (const auto& write : writes)
            EXPECT_EQ(write.channel, 25) << c.what;
        EXPECT_EQ(Display(kBoard, 25), device) << c.what;
        // The next case creates a trigger of the same name, which would fail if this one were
        // still there.
        TestDatabases::ExecResourceSys("DROP TRIGGER refuse;");
    }
}
