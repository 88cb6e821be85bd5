// Offscreen pictures of the five decoder dialogs, filled from simulated devices, kept as test
// artifacts for reviewing the look ($VISTREL_ARTIFACT_DIR, else <build>/screenshots), and their
// texts under the Chinese translation.
#include "../DecoderDialogsTestSupport.h"

#include "tvwall/dialogs/CDecodeState.h"
#include "tvwall/dialogs/CDecoderResolutionCfg.h"
#include "tvwall/dialogs/CScreenPicAdjust.h"
#include "tvwall/dialogs/CTVWallDecOut.h"
#include "tvwall/dialogs/CUpdateLogo.h"
#include "widgets/CPushButton.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTranslator>
#include <QTreeView>

using namespace decoderdialogs;
using namespace wallctrl;
using Builder = CBrontelBlockBuilder;

namespace {

// An unset and an empty variable are treated alike and lead to the build directory. Missing parent
// folders are created here; a folder that cannot be made shows up as a failed save in Shoot.
QString ShotDir()
{
    QString dir = qEnvironmentVariable("VISTREL_ARTIFACT_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(VISTREL_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir;
}

class DecoderDialogsScreenshotTest : public DecoderDialogFixture {
protected:
    // The base fixture is set up first. If the style sheet cannot be opened, the fatal failure
    // here keeps the test body from running, so no unstyled pictures are written.
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        // The page's look, as the TV-wall frame gives it to its dialogs.
        QFile qss(QStringLiteral(":/qss/Saltrel.qss"));
        ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
        // A style sheet set on a widget also applies to its children, so the dialogs get this look
        // because they are created with m_page as parent.
        m_page.setStyleSheet(QString::fromUtf8(qss.readAll()));
        m_page.resize(200, 200);
    }

    // Shows the dialog, saves its picture and checks it is not blank.
    static void Shoot(QDialog& dialog, const char* name)
    {
        // Shown without a modal loop, so the pending layout and paint events have to be processed
        // by hand before the picture is taken.
        dialog.show();
        QCoreApplication::processEvents();
        // RGB32 drops the alpha channel, so the colours counted below are plain opaque values.
        const QImage picture = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = ShotDir() + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
        ASSERT_TRUE(picture.save(path)) << name;
        // The picture is measured in device pixels and the dialog in logical ones, so the two
        // agree at a scale factor of 1.
        EXPECT_EQ(picture.size(), dialog.size()) << name;
        EXPECT_GT(QFileInfo(path).size(), 0) << name;
        // More than a flat fill.
        QSet<QRgb> colours;
        // Every third pixel in both directions is enough to tell a drawn form from a blank one: a
        // dialog of 680 by 330 gives 227 * 110 = 24970 samples.
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << name;
        dialog.hide();
    }

    // Parent of the dialogs. They are local to the tests and so are destroyed before this member,
    // which leaves the page nothing to delete twice.
    QWidget m_page;
};

}  // namespace

TEST_F(DecoderDialogsScreenshotTest, FiveDecoderDialogs)
{
    // A matrix decoder board with four decode channels and its BNC, VGA and HDMI outputs.
    BrontelDecoderDesc desc = DecoderDesc("198.51.100.121", 102);
    desc.decodeChannels = 4;
    desc.vga.count = 1;
    desc.vga.formats = {Builder::DisplayFormat(1024, 768, 60), Builder::DisplayFormat(1280, 1024, 60)};
    desc.bnc.count = 2;
    desc.hdmi.count = 1;
    desc.hdmi.formats = {Builder::DisplayFormat(1920, 1080, 60), Builder::DisplayFormat(1280, 720, 60)};
    // The last argument is the stored decoding resolution; 5 is the 720P choice, so the resolution
    // dialog below can open on it.
    HDecoder board = AddDecoder(desc, true, -1, -1, 5);
    std::vector<uint8_t> status(sizeof(BRONTEL_DECODER_STATUS), 0);
    // The columns are state, decode type, packet type and CPU load, written to offsets 0, 1, 2 and
    // 7 of an entry. {1, 2, 7, 37} shows as "used", "Standard H264", "TS" and "37".
    const uint8_t entries[4][4] = {{1, 2, 7, 37}, {1, 1, 8, 12}, {0, 0, 0, 0}, {2, 5, 9, 3}};
    const uint16_t sizes[4][2] = {{1920, 1080}, {1280, 720}, {0, 0}, {704, 576}};
    for (size_t i = 0; i < 4; ++i) {
        const size_t at = 4 + 52 * i;
        status[at] = entries[i][0];
        status[at + 1] = entries[i][1];
        status[at + 2] = entries[i][2];
        status[at + 7] = entries[i][3];
        Builder::PutU16(status, at + 20, sizes[i][0]);
        Builder::PutU16(status, at + 22, sizes[i][1]);
    }
    // Has to come before the status dialog gets its decoder, because the rows are read from the
    // device at that moment.
    ASSERT_TRUE(BrontelControl_SetDecoderStatus("198.51.100.121", 8000, status));

    CDecodeState state(&m_page);
    ASSERT_TRUE(state.SetDecoder(board, -1));
    Shoot(state, "decoder-status");

    CDecoderResolutionCfg resolution(&m_page);
    ASSERT_TRUE(resolution.SetDecoder(board));
    Shoot(resolution, "decoder-resolution");

    Korvane::CHandle<Korvane::CDecOutput> hdmi;
    // The lookup by number fills the handle that SetDecOutput needs, so a miss ends the test here.
    ASSERT_TRUE(board->FindOutputByNo(25, hdmi));
    CTVWallDecOut output(&m_page);
    ASSERT_TRUE(output.SetDecOutput(board, hdmi));
    Shoot(output, "output-display-format");

    // The same monitor serves the picture position and the logo dialog.
    const MONITORINFO_ID cell = PlainMonitor(board, 1, 0);
    CScreenPicAdjust picture(&m_page);
    ASSERT_TRUE(picture.SetMonitorID(cell));
    Shoot(picture, "picture-position");

    LogoInfo logo;
    // The file need not exist: a path is checked when "Upload" is clicked, and here the dialog is
    // just shown.
    logo.strFilePath = QStringLiteral("/srv/logos/lobby.bmp");
    logo.iPosX = 40;
    logo.iPosY = 30;
    logo.bFlash = true;
    CUpdateLogo upload(&m_page);
    ASSERT_TRUE(upload.SetMonitorID(cell, logo));
    Shoot(upload, "logo-upload");
}

TEST_F(DecoderDialogsScreenshotTest, TheDialogsSpeakChinese)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    // Installed before any dialog is built, because the forms take their texts while they are
    // constructed.
    QCoreApplication::installTranslator(&chinese);
    // Takes the translator out again even when an ASSERT leaves the test early; otherwise later
    // tests in the same process would see Chinese texts. Declared after the translator, it runs
    // while that object still exists.
    struct Remove {
        QTranslator* t;
        ~Remove() { QCoreApplication::removeTranslator(t); }
    } remove{&chinese};

    CDecodeState state(&m_page);
    EXPECT_EQ(state.GetTitle(), QString::fromUtf8("解码器状态"));
    EXPECT_EQ(state.GetOkBtn()->text(), QString::fromUtf8("刷新"));
    EXPECT_EQ(FormWidget<QLabel>(&state, "label")->text(), QString::fromUtf8("解码器名称："));
    QAbstractItemModel* model = FormWidget<QTreeView>(&state, "treeView")->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("通道号"));
    // The text functions are static and translate when called, so they need no dialog.
    EXPECT_EQ(CDecodeState::DecodeStateText(2), QString::fromUtf8("未知"));
    EXPECT_EQ(CDecodeState::PacketTypeText(10), QString::fromUtf8("未封装"));

    CDecoderResolutionCfg resolution(&m_page);
    // This title stays English under the Chinese translation, as do those of the output and
    // picture dialogs below, while the labels of the same forms are translated.
    EXPECT_EQ(resolution.GetTitle(), QStringLiteral("Modify Decoder Resolution"));
    EXPECT_EQ(FormWidget<QLabel>(&resolution, "label_2")->text(), QString::fromUtf8("解码分辨率："));
    EXPECT_EQ(FormWidget<QComboBox>(&resolution, "m_pcomboBox_Resolution")->itemText(0), QStringLiteral("720P"));

    CTVWallDecOut output(&m_page);
    EXPECT_EQ(output.GetTitle(), QStringLiteral("Modify Output Info"));
    EXPECT_EQ(FormWidget<QLabel>(&output, "label_2")->text(), QString::fromUtf8("视频制式："));
    EXPECT_EQ(CTVWallDecOut::NameErrorText(3), QString::fromUtf8("该名称已存在。"));

    CScreenPicAdjust picture(&m_page);
    EXPECT_EQ(picture.GetTitle(), QStringLiteral("Picture Adjust"));
    EXPECT_EQ(FormWidget<QLabel>(&picture, "label_2")->text(), QString::fromUtf8("当前位置："));

    CUpdateLogo upload(&m_page);
    EXPECT_EQ(upload.GetTitle(), QString::fromUtf8("上传台标"));
    EXPECT_EQ(upload.GetOkBtn()->text(), QString::fromUtf8("上传"));
    // Error codes belong to their own dialog: 3 is a missing file here but a name already in use
    // in CTVWallDecOut.
    EXPECT_EQ(CUpdateLogo::InputErrorText(3), QString::fromUtf8("文件不存在"));
}
