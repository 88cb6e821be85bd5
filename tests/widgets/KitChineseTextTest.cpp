// Chinese texts of the kit render with real glyphs, not the empty boxes of a
// missing font: every glyph is found in some installed font, two different
// characters draw differently, and neither draws like a character no font has.
#include "widgets/CBaseDialog.h"
#include "widgets/CPushButton.h"

#include "KitTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>

namespace {

// One line of text as the kit's widgets lay it out in this font.
QList<QGlyphRun> GlyphRuns(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

QImage Render(const QString& text, const QFont& font)
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    return image;
}

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

class KitChineseTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString qm = QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm");
        ASSERT_TRUE(m_translator.load(qm)) << qm.toStdString();
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    QTranslator m_translator;
};

TEST_F(KitChineseTextTest, DialogButtonsDrawTheirChineseTextWithRealGlyphs)
{
    CBaseDialog dialog(nullptr, true, true, true, false, false);
    const QString text = dialog.GetOkBtn()->text();
    ASSERT_EQ(text, QStringLiteral("是"));
    const QString cancel = QCoreApplication::translate("CBaseDialogClass", "Cancel");
    ASSERT_EQ(cancel, QStringLiteral("取消"));
    const QFont font = dialog.GetOkBtn()->font();

    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "no font for Chinese is installed (scripts/install-deps.sh installs one)";

    // Each glyph comes from a font that has the character; glyph 0 is the missing-glyph box.
    for (const QString& sample : {text, cancel}) {
        const QList<QGlyphRun> runs = GlyphRuns(sample, font);
        ASSERT_FALSE(runs.isEmpty()) << sample.toStdString();
        int glyphs = 0;
        for (const QGlyphRun& run : runs) {
            for (quint32 glyph : run.glyphIndexes()) {
                EXPECT_NE(glyph, 0u) << sample.toStdString() << " in " << run.rawFont().familyName().toStdString();
                ++glyphs;
            }
            for (const QChar ch : sample)
                EXPECT_TRUE(run.rawFont().supportsCharacter(ch))
                    << sample.toStdString() << ": " << run.rawFont().familyName().toStdString() << " lacks U+"
                    << std::hex << ch.unicode();
        }
        EXPECT_EQ(glyphs, sample.size()) << sample.toStdString();
    }

    // Drawn: real glyphs differ from each other and from the box of a character no font has.
    const QImage first = Render(cancel.left(1), font);
    const QImage second = Render(cancel.mid(1, 1), font);
    const QImage missing = Render(QString(QChar(0x0378)), font);
    EXPECT_TRUE(HasInk(first));
    EXPECT_TRUE(HasInk(second));
    EXPECT_TRUE(first != second) << "two characters draw the same picture";
    EXPECT_TRUE(first != missing) << "drawn as the missing-glyph box";
    EXPECT_TRUE(second != missing) << "drawn as the missing-glyph box";
    EXPECT_TRUE(Render(text, font) != missing) << "drawn as the missing-glyph box";
}

}  // namespace
