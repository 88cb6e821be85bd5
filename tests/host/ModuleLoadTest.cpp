// Loads libVistrel.so at run time and drives it as a host does.
#include "DemoWallData.h"
#include "DynamicSymbols.h"
#include "ModuleLoader.h"

#include "foundation/CLoadTimeRegistry.h"

#include <vistrel/CBaseFrame.h>

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

#include <set>
#include <string>

namespace {

// Loads the library from the executable's directory through ModuleLoader and calls its exports as
// a host would: load, initialise, ask for frames, release. BrontelControl's call counts show which
// device library calls the module made along the way. The tests outside the fixture need something
// else: one looks at the load-time registry before and after loading, the other reads the library
// file without loading it.
class ModuleLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both texts are printed because a load can fail as a whole or for want of single exports.
        ASSERT_TRUE(m_module.Load(QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so")))
            << m_module.ErrorString().toStdString() << m_module.Missing().join(", ").toStdString();
    }

    ModuleLoader m_module;
};

}  // namespace

// Each test runs in its own process under ctest, so each loads a fresh module.

TEST_F(ModuleLoadTest, EveryExportResolvesByName)
{
    EXPECT_TRUE(m_module.Missing().isEmpty());
}

TEST_F(ModuleLoadTest, ReleaseAndNotificationsBeforeAnyFactory)
{
    // Zeroes the call counts, so the numbers below belong to this test alone.
    BrontelControl_Reset();
    Korvane::tagDecoderData record;
    int key = 0;
    // With no frame built there is nothing to update: the three calls answer false, and the two
    // after them only have to return.
    EXPECT_FALSE(m_module.UpdateDecoderRecord(1, &record, &key));
    EXPECT_FALSE(m_module.UpdateGroupItem(1, 3, 5));
    EXPECT_FALSE(m_module.MonitorAlarmShow(5));
    m_module.RefreshDisplayFrame();
    m_module.SetTvWallRight(false);
    EXPECT_TRUE(m_module.Release());
    // Release calls the cleanup once even though the device library was never initialised.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 0);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Cleanup"), 1);
}

TEST_F(ModuleLoadTest, FirstFactoryBuildsAllThreeFramesInOrder)
{
    // The start-up reads the device tables: empty ones here.
    DemoWallData data(false);
    ASSERT_TRUE(data.IsValid());
    BrontelControl_Reset();
    m_module.Init();
    // The first factory call does the start-up. The initialisation count is 1 here and still 1
    // after the other factories, so they reuse that start-up.
    QWidget* screens = m_module.CreateScreens();
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 1);

    QWidget* tvWall = m_module.CreateTvWall();
    QWidget* devices = m_module.CreateDeviceManage();
    ASSERT_NE(tvWall, nullptr);
    ASSERT_NE(devices, nullptr);
    // Asking again gives the existing frame, not a second one.
    EXPECT_EQ(m_module.CreateScreens(), screens);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 1);

    struct Expected {
        QWidget* frame;
        const char* className;
        int type;
    } frames[] = {{tvWall, "DisplayMainFrame", 6}, {devices, "CDeviceManageDlg", 13}, {screens, "CScreenMgrFrame", 17}};
    for (const Expected& e : frames) {
        EXPECT_STREQ(e.frame->metaObject()->className(), e.className);
        // The frames come without a parent, so placing them in a window is left to the host.
        EXPECT_EQ(e.frame->parentWidget(), nullptr);
        // static_cast checks nothing at run time: a frame added to the table has to derive from
        // CBaseFrame, or the calls below are undefined.
        auto* base = static_cast<CBaseFrame*>(e.frame);
        EXPECT_EQ(base->GetFrameType(), e.type);
        base->ApplyManageRight();
    }

    m_module.SetTvWallRight(false);
    m_module.SupportScreenCtrl(false);
    EXPECT_TRUE(m_module.Release());
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Cleanup"), 1);
    // The frames stay after release.
    EXPECT_EQ(m_module.CreateTvWall(), tvWall);
}

TEST_F(ModuleLoadTest, DecoderExportsAnswerAsWithNoDecoders)
{
    Korvane::tagDecoderData record;
    // A marker value: it must still be 77 after both failed lookups, which shows that a miss
    // leaves the caller's record alone.
    record.uLsh = 77;
    EXPECT_FALSE(m_module.FindDecoderBySN(std::string("SN-1"), &record));
    EXPECT_FALSE(m_module.FindDecoderByLsh(1, &record));
    EXPECT_EQ(record.uLsh, 77);
    // Starts with two elements to show that the call succeeds yet neither clears the vector nor
    // appends to it.
    std::vector<Korvane::tagDecoderData> all(2);
    EXPECT_TRUE(m_module.GetAllDecoders(all));
    EXPECT_EQ(all.size(), 2u);
    EXPECT_FALSE(m_module.SetGuardDecoder(std::string("none"), true));
    EXPECT_TRUE(m_module.StartDecoderPatrol());
    EXPECT_TRUE(m_module.StopDecoderPatrol());
}

TEST_F(ModuleLoadTest, TranslatorSwitchesTheModulesTexts)
{
    m_module.Init();
    // A lambda rather than a stored string, because translate looks through the translators
    // installed at the moment of the call.
    const auto text = [] { return QCoreApplication::translate("QObject", "Add Decoder"); };
    // Before a language is chosen, translate finds no entry and returns the source text itself.
    EXPECT_EQ(text(), QStringLiteral("Add Decoder"));
    m_module.SetTranslator(1);
    EXPECT_EQ(text(), QStringLiteral("添加解码器"));
    // Another code keeps the language and installs its translators again.
    m_module.SetTranslator(7);
    EXPECT_EQ(text(), QStringLiteral("添加解码器"));
    m_module.SetTranslator(0);
    EXPECT_EQ(text(), QStringLiteral("Add Decoder"));
    // Codes 13 and 12 give the same texts as 1 and 0. Each follows the opposite language, so an
    // ignored code would show up as an unchanged text.
    m_module.SetTranslator(13);
    EXPECT_EQ(text(), QStringLiteral("添加解码器"));
    m_module.SetTranslator(12);
    EXPECT_EQ(text(), QStringLiteral("Add Decoder"));
}

TEST_F(ModuleLoadTest, InitAddsThePluginPath)
{
    // Qt keeps only library paths that exist: the test makes its own "plugins" beside the
    // executable rather than count on the build tree having one.
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString plugins = appDir.filePath(QStringLiteral("plugins"));
    // Remembered before mkpath, so that the clean-up removes the directory only if this test made
    // it.
    const bool made = !QFileInfo::exists(plugins);
    ASSERT_TRUE(appDir.mkpath(QStringLiteral("plugins")));
    m_module.Init();
    // Qt lists library paths in canonical form, so the expected one is made canonical too. This
    // has to happen while the directory exists, as canonicalPath is empty for a missing one.
    const QString expected = QDir(plugins).canonicalPath();
    // Looked up before the removal and checked after it, so that a failure does not leave the
    // directory behind.
    const bool found = QCoreApplication::libraryPaths().contains(expected);
    if (made) QDir(plugins).removeRecursively();
    EXPECT_TRUE(found) << expected.toStdString() << " not in "
                       << QCoreApplication::libraryPaths().join(QStringLiteral(", ")).toStdString();
}

// Does without the fixture, whose SetUp would already have loaded the library before the first
// count.
TEST(ModuleLoadGlobalsTest, LoadingBuildsTheWindowLayoutStore)
{
    // Counts the entries that match both rank and name, so a second registration would show as 2.
    const auto stores = [] {
        int count = 0;
        for (const auto& entry : Korvane::CLoadTimeRegistry::GetEntries())
            if (entry.iRank == Korvane::enumLoadTimeWindowLayoutStore && entry.strName == "ClientRestoreMgr") ++count;
        return count;
    };
    // Zero before the load means that the entry found afterwards came from the library's own
    // static initialisation.
    ASSERT_EQ(stores(), 0);
    ModuleLoader module;
    ASSERT_TRUE(module.Load(QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so")))
        << module.ErrorString().toStdString();
    EXPECT_EQ(stores(), 1);
    const auto byRank = Korvane::CLoadTimeRegistry::GetEntriesByRank();
    ASSERT_FALSE(byRank.empty());
    // By rank the layout store comes first and the format table last, whatever order the library's
    // static objects registered in.
    EXPECT_EQ(byRank.front().strName, "ClientRestoreMgr");
    EXPECT_EQ(byRank.back().strName, "DisplayFormatTable");
}

// Read from the library's own symbol table: dlsym would also find a member that only the
// runtime library defines.
TEST(ModuleExportTableTest, TheRuntimeLockMembersInBothConstructorAndDestructorForms)
{
    const std::set<std::string> symbols =
        DefinedDynamicSymbols(QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so"));
    // The reader returns an empty set for a file it cannot read. Stopping here keeps that apart
    // from a list of missing names.
    ASSERT_FALSE(symbols.empty());
    // Complete-object and base-object forms of the guard's constructor and destructor, whichever
    // compiler built the library.
    for (const char* name : {"_ZN10Vekt_GuardC1EP10Vekt_Mutex", "_ZN10Vekt_GuardC2EP10Vekt_Mutex",
                             "_ZN10Vekt_GuardD1Ev", "_ZN10Vekt_GuardD2Ev", "_ZN10Vekt_Guard7ReleaseEv",
                             "_ZN10Vekt_GuardaSERKS_", "_ZN10Vekt_MutexaSERKS_", "_ZN9Vekt_SemaaSERKS_"})
        EXPECT_EQ(symbols.count(name), 1u) << name;

    // The C interface and the plug-in entry.
    for (const char* name : {"VISTREL_Init",
                             "VISTREL_SetTranslator",
                             "CreateVistrel",
                             "CreateDevManage",
                             "CreateScreenManage",
                             "ReleaseVistrel",
                             "SetTVWallRight",
                             "SetDecoderManageright",
                             "SetScreenManageRight",
                             "VISTREL_SupportScreenCtrl",
                             "UpdateDecoder",
                             "UpdateGroup",
                             "VISTREL_MonitorAlarmShow",
                             "VISTREL_RefreshDisplayFrame",
                             "VISTREL_StartDecoderPatrol",
                             "VISTREL_StopDecoderPatrol",
                             "VISTREL_SetGuardDecoder",
                             "VISTREL_GetAllDecoders",
                             "VISTREL_FindeDecoderBySN",
                             "VISTREL_FindeDecoderByLsh",
                             "VISTREL_SetAddOperationLogCallBack",
                             "qt_plugin_instance",
                             "qt_plugin_query_verification_data"})
        EXPECT_EQ(symbols.count(name), 1u) << name;
}

// Complements the symbol table test by asking the dynamic loader, which is how a host finds the
// functions.
TEST_F(ModuleLoadTest, OnlyTheInterfaceIsExported)
{
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so"));
    ASSERT_TRUE(library.load());
    // Internal classes stay hidden.
    EXPECT_EQ(library.resolve("_ZN12ModuleFrames11BuildFramesEv"), nullptr);
    // A null result means the name cannot be looked up from outside, though the class may well
    // exist within the library.
    EXPECT_EQ(library.resolve("_ZN13ModuleStartup3RunEv"), nullptr);
    // The runtime's inline lock members are part of the export table.
    for (const char* name : {"_ZN10Vekt_GuardC1EP10Vekt_Mutex", "_ZN10Vekt_GuardD1Ev", "_ZN10Vekt_Guard7ReleaseEv",
                             "_ZN10Vekt_GuardaSERKS_", "_ZN10Vekt_MutexaSERKS_", "_ZN9Vekt_SemaaSERKS_"}) {
        // A test that only looked for hidden names would also pass if resolving failed altogether;
        // these names must be found.
        EXPECT_NE(library.resolve(name), nullptr) << name;
    }
}
