/*
 * Checks how the client reads its XML configuration into keyed entries, and what it derives from
 * them: the codec for local text and the name of a tool, both of which have defaults when nothing
 * was loaded. It goes on to the language side: which catalogue files in a translations folder lead
 * to an entry, which entry a language code selects, and how an entry keeps its startup image.
 * Tests that need input files write them to a temporary folder first, then load or construct the
 * object under test and ask it for the results.
 */
#include "foundation/ClientConfigMgr.h"
#include "foundation/ClientLanguageMgr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

// The QFile closes when the function returns, so the content is written out before the caller's
// Load opens the file. The folder belongs to the caller and must outlive the Load.
QString WriteConfig(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("config.xml"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(body);
    return path;
}

QByteArray TranslatorConfig(const char* value)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<Configs><Translator><Value>") + value +
           "</Value></Translator></Configs>\n";
}

}  // namespace

TEST(ClientConfigMgr, LocalCodecIsGbkWithoutConfiguration)
{
    ClientConfigMgr config;
    ASSERT_NE(config.GetLocalCodec(), nullptr);
    EXPECT_EQ(config.GetLocalCodec()->name(), QByteArray("GBK"));
    // Decoding shows that the codec works and is not just named GBK: the four bytes are two
    // characters of two bytes each.
    EXPECT_EQ(config.GetLocalCodec()->toUnicode(QByteArray("\xC4\xE3\xBA\xC3")), QStringLiteral("你好"));
    EXPECT_EQ(config.GetToolName(), QStringLiteral("ArdelApp.exe"));
    EXPECT_NE(config.GetCodec(), nullptr);
}

TEST(ClientConfigMgr, TranslatorSettingChoosesTheLocalCodec)
{
    // 0, 1 and a value that is no number end at GBK; 2 and 7 end at the codec that GetCodec
    // returns.
    struct Case {
        const char* value;
        bool gbk;
    } cases[] = {{"0", true}, {"1", true}, {"abc", true}, {"2", false}, {"7", false}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ClientConfigMgr config;
        ASSERT_TRUE(config.Load(WriteConfig(dir, TranslatorConfig(c.value))));
        ASSERT_NE(config.Find(0), nullptr);
        EXPECT_EQ(config.Find(0)->GetValue(), QString::fromLatin1(c.value));
        if (c.gbk) {
            EXPECT_EQ(config.GetLocalCodec()->name(), QByteArray("GBK")) << c.value;
        } else {
            EXPECT_EQ(config.GetLocalCodec(), config.GetCodec()) << c.value;
        }
    }
}

TEST(ClientConfigMgr, LoadReadsEveryElementAndTheToolName)
{
    QTemporaryDir dir;
    ClientConfigMgr config;
    ASSERT_TRUE(config.Load(WriteConfig(dir,
                                        "<Configs><LogLevel><Value>3</Value></LogLevel>"
                                        "<Other><Value>x</Value></Other>"
                                        "<DBToolName><Value>Tool.exe</Value></DBToolName>"
                                        "<VersionType><Value>9</Value></VersionType></Configs>")));
    ASSERT_NE(config.Find(1), nullptr);
    EXPECT_EQ(config.Find(1)->GetValue(), QStringLiteral("3"));
    // Find goes by key number and not by place in the file: VersionType is the fourth element here
    // but is found under 2.
    ASSERT_NE(config.Find(2), nullptr);
    EXPECT_EQ(config.Find(2)->GetValue(), QStringLiteral("9"));
    EXPECT_EQ(config.GetToolName(), QStringLiteral("Tool.exe"));
    // An element that is not a known key is kept with an empty value.
    bool sawOther = false;
    for (ClientConfig* entry : config.GetEntries()) {
        if (entry->GetKey() == QLatin1String("Other")) {
            sawOther = true;
            EXPECT_TRUE(entry->GetValue().isEmpty());
        }
    }
    EXPECT_TRUE(sawOther);
    // Key numbers end at 2. The file gave four elements, yet 3 finds nothing, not the fourth.
    EXPECT_EQ(ClientConfigMgr::GetKeyName(3), QString());
    EXPECT_EQ(config.Find(3), nullptr);
}

TEST(ClientConfigMgr, MissingFileLeavesTheStoreUnchanged)
{
    ClientConfigMgr config;
    EXPECT_FALSE(config.Load(QStringLiteral("/nonexistent/config.xml")));
    EXPECT_TRUE(config.GetEntries().isEmpty());
    EXPECT_EQ(config.GetLocalCodec()->name(), QByteArray("GBK"));
}

class ClientLanguageMgrTest : public ::testing::Test {
protected:
    // A translations folder holding these catalogues, each an empty one that loads.
    QString MakeBase(const QStringList& files)
    {
        static const char kEmptyCatalogue[16] = {'\x3C', '\xB8', '\x64', '\x18', '\xCA', '\xEF', '\x9C', '\x95',
                                                 '\xCD', '\x21', '\x1C', '\xBF', '\x60', '\xA1', '\xBD', '\xDD'};
        // Made even for an empty list, so a test can have the folder without any catalogue in it.
        QDir(m_dir.path()).mkpath(QStringLiteral("translations"));
        for (const QString& file : files) {
            QFile catalogue(m_dir.filePath(QStringLiteral("translations/") + file));
            EXPECT_TRUE(catalogue.open(QIODevice::WriteOnly)) << file.toStdString();
            catalogue.write(kEmptyCatalogue, sizeof(kEmptyCatalogue));
        }
        return m_dir.path();
    }

    QTemporaryDir m_dir;
};

TEST_F(ClientLanguageMgrTest, SelectsTheEntryOfTheLanguage)
{
    ClientLanguageMgr languages(MakeBase({"vistrel_en.qm", "vistrel_zh.qm", "qt_zh_CN.qm"}));
    languages.SetModuleKind(ClientLanguageMgr::KindVistrel);
    ASSERT_NE(languages.GetTranslators(), nullptr);
    EXPECT_EQ(languages.GetTranslators()->GetLanguage(), 0);

    // Codes 13 and 12 end as languages 1 and 0. The 5 tried between them is not known and leaves
    // the language at 1.
    languages.SetLanguage(13);
    EXPECT_EQ(languages.GetLanguage(), 1);
    ASSERT_NE(languages.GetTranslators(), nullptr);
    EXPECT_EQ(languages.GetTranslators()->GetLanguage(), 1);
    EXPECT_EQ(languages.GetTranslators()->GetLocale().language(), QLocale::Chinese);

    languages.SetLanguage(5);
    EXPECT_EQ(languages.GetLanguage(), 1);
    languages.SetLanguage(12);
    EXPECT_EQ(languages.GetLanguage(), 0);
}

TEST_F(ClientLanguageMgrTest, ChineseWithoutQtTranslationsFallsBackToEnglish)
{
    // qt_zh_CN.qm is left out. The Chinese module file alone makes no entry, so one entry remains
    // and language 1 gets the English one.
    ClientLanguageMgr languages(MakeBase({"vistrel_en.qm", "vistrel_zh.qm"}));
    languages.SetModuleKind(ClientLanguageMgr::KindVistrel);
    languages.SetLanguage(1);
    ASSERT_NE(languages.GetTranslators(), nullptr);
    EXPECT_EQ(languages.GetTranslators()->GetLanguage(), 0);
    EXPECT_EQ(languages.GetEntries().size(), 1);
}

TEST_F(ClientLanguageMgrTest, NoModuleFileMeansNoEntry)
{
    ClientLanguageMgr languages(MakeBase({}));
    languages.SetModuleKind(ClientLanguageMgr::KindVistrel);
    EXPECT_EQ(languages.GetTranslators(), nullptr);
    EXPECT_TRUE(languages.GetEntries().isEmpty());
}

TEST(ClientLanguageProperty, StartupImageCodeOutsideTheTableKeepsTheImage)
{
    ClientLanguageProperty entry;
    EXPECT_TRUE(entry.GetStartupImage().isNull());
    // 24 lies outside the table: on a fresh entry the image stays null, and further down -1 leaves
    // the one set by 13.
    entry.SetStartupImage(24);
    EXPECT_TRUE(entry.GetStartupImage().isNull());
    entry.SetStartupImage(13);
    ASSERT_FALSE(entry.GetStartupImage().isNull());
    const QSize size = entry.GetStartupImage().size();
    entry.SetStartupImage(-1);
    EXPECT_EQ(entry.GetStartupImage().size(), size);
    entry.SetStartupImage(5);
    EXPECT_FALSE(entry.GetStartupImage().isNull());
    EXPECT_EQ(entry.GetLanguage(), -1);
    EXPECT_EQ(entry.GetModuleTranslator(), nullptr);
}
