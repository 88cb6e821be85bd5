// The fuzz targets' seeds: every target has some, and they reach past the first checks of
// its reader into what it reads (a seed the reader refuses at once teaches the fuzzer nothing).
#include "CFuzzedRows.h"

#include "TestDatabases.h"

#include "devices/CDecoderMgr.h"
#include "devices/CMatrixAbility.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/DECRCBlockReader.h"
#include "devices/DecoderAbilityReader.h"
#include "devices/ScreenServerBlocks.h"
#include "foundation/ClientConfigMgr.h"
#include "foundation/db/Databases.h"
#include "module/ModuleStartup.h"
#include "widgets/ClientRestoreMgr.h"

#include <BrontelControl.h>
#include <BrontelDeviceDesc.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QXmlStreamReader>

#include <functional>
#include <string>
#include <vector>

namespace {

// The path is joined at compile time from two adjacent literals, so VISTREL_SOURCE_DIR has to be
// defined as a string literal. The seeds are read straight from the source tree, with no copy to
// keep in step.
QDir FuzzDir()
{
    return QDir(QStringLiteral(VISTREL_SOURCE_DIR "/fuzz"));
}

struct Seed {
    QString name;
    QByteArray bytes;
};

// Reads the files of fuzz/corpus/<target> in name order, so that failures come in the same order
// on each run. A directory that does not exist lists no files and gives an empty result, not an
// error; EveryTargetHasSeeds is the test that turns that into a failure.
std::vector<Seed> Seeds(const QString& target)
{
    std::vector<Seed> seeds;
    const QDir dir(FuzzDir().filePath(QStringLiteral("corpus/") + target));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
        // return one. A file that cannot be opened fails the test but still goes in as a seed with
        // no bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        seeds.push_back({name, file.readAll()});
    }
    return seeds;
}

// Seeds that the check finds reaching into the reader. Others may stop early on purpose
// (a short block, a count past the end): those teach the fuzzer the refusals.
int Reaching(const QString& target, const std::function<bool(const QByteArray&)>& reaches)
{
    // Nothing is asserted here: each caller compares the count with its own minimum. Adding a seed
    // that the reader refuses therefore leaves the tests passing, and an empty corpus counts 0.
    int count = 0;
    for (const Seed& seed : Seeds(target))
        if (reaches(seed.bytes)) ++count;
    return count;
}

TEST(FuzzSeedsTest, EveryTargetHasSeeds)
{
    // The targets are found by file name, so a new one is covered without a change here as soon as
    // its source ends in Fuzz.cpp. Its corpus directory must have the same name without the
    // extension.
    const QStringList targets = FuzzDir().entryList({QStringLiteral("*Fuzz.cpp")}, QDir::Files);
    // Guards the loop below: with a wrong directory the list would be empty and the loop would
    // pass without checking anything.
    EXPECT_GE(targets.size(), 10);
    for (QString target : targets) {
        // Cuts the four characters of ".cpp": "JoinInfoFuzz.cpp" becomes "JoinInfoFuzz", the name
        // of the corpus directory. The loop variable is a copy because chop changes it in place.
        target.chop(4);
        EXPECT_FALSE(Seeds(target).empty()) << target.toStdString() << " has no seeds under fuzz/corpus";
    }
}

TEST(FuzzSeedsTest, WindowLayoutSeedsAreLayoutFiles)
{
    // Well-formed XML with at least one "Views" element: the reader gets to its attributes and views.
    EXPECT_GE(Reaching(QStringLiteral("WindowLayoutFuzz"),
                       [](const QByteArray& bytes) {
                           QXmlStreamReader xml(bytes);
                           bool views = false;
                           // atEnd() also turns true after a parse error, so malformed bytes end
                           // the loop instead of holding it.
                           while (!xml.atEnd())
                               if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Views")
                                   views = true;
                           // Both conditions are needed: a "Views" element may already have been
                           // seen when the parser meets an error further on.
                           return views && !xml.hasError();
                       }),
              2);
    // And at least one of them is a layout the store takes.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int loaded = 0;
    for (const Seed& seed : Seeds(QStringLiteral("WindowLayoutFuzz"))) {
        // Load takes a path, not bytes, so the seed is copied into the temporary directory under
        // its own name.
        const QString path = dir.filePath(seed.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(seed.bytes);
        // Closing writes out the buffered bytes before Load opens the same path; without it the
        // manager could read a short file.
        file.close();
        // A new manager for each seed, so the reader count belongs to this layout and not to one
        // loaded before it.
        ClientRestoreMgr mgr;
        // A successful Load is not enough: a layout that leaves the manager without readers is not
        // counted.
        if (mgr.Load(path) && mgr.GetReaderCount() > 0) ++loaded;
    }
    EXPECT_GE(loaded, 1);
}

TEST(FuzzSeedsTest, ConfigurationSeedsLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_GE(Reaching(QStringLiteral("ClientConfigFuzz"),
                       [&](const QByteArray& bytes) {
                           // The seeds take turns in one config.xml. The file is truncated on
                           // opening, since the tail of a longer earlier seed would otherwise stay
                           // behind a shorter one.
                           const QString path = dir.filePath(QStringLiteral("config.xml"));
                           QFile file(path);
                           // A file that cannot be written makes the seed count as not reaching,
                           // so the fault shows in the minimum below.
                           if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
                           file.write(bytes);
                           file.close();
                           ClientConfigMgr config;
                           return config.Load(path);
                       }),
              1);
}

TEST(FuzzSeedsTest, DeviceBlockSeedsAreRead)
{
    using namespace Korvane;
    // The same pattern holds for each block reader here: it gets the seed's bytes with their
    // length and a record made for that seed, and its own return value decides whether the seed
    // counts.
    EXPECT_GE(Reaching(QStringLiteral("DecoderAbilityFuzz"),
                       [](const QByteArray& b) {
                           tagDecoderAbility ability;
                           return ReadDecoderAbility(b.constData(), size_t(b.size()), ability);
                       }),
              1);
    EXPECT_GE(Reaching(QStringLiteral("DecoderBoardAbilityFuzz"),
                       [](const QByteArray& b) {
                           tagBoardAbilities abilities;
                           return ReadBoardAbility(b.constData(), size_t(b.size()), abilities);
                       }),
              1);
    EXPECT_GE(Reaching(QStringLiteral("DecoderDeviceInfoFuzz"),
                       [](const QByteArray& b) {
                           tagLoginDeviceInfo info;
                           return ReadLoginDeviceInfo(b.constData(), size_t(b.size()), info);
                       }),
              1);
    EXPECT_GE(Reaching(QStringLiteral("JoinInfoFuzz"),
                       [](const QByteArray& b) {
                           BRONTEL_OUTPUT_DISPLAY_CFG cfg;
                           BRONTEL_SUBDEC_JOIN_INFO info;
                           tagDecRcCardAbility cards;
                           const size_t n = size_t(b.size());
                           // Three readers share this corpus, and a block of one kind need not
                           // suit the others. The first one that accepts ends the chain, so a seed
                           // counts once however many would take it.
                           return DECRCReadDisplayCfg(b.constData(), n, cfg) ||
                                  DECRCReadJoinInfo(b.constData(), n, info) ||
                                  DECRCReadCardAbility(b.constData(), n, cards);
                       }),
              1);
    EXPECT_GE(Reaching(QStringLiteral("MatrixAbilityFuzz"),
                       [](const QByteArray& b) {
                           CMatrixAbility ability;
                           return ability.Assign(b.constData(), size_t(b.size()));
                       }),
              1);
    EXPECT_GE(Reaching(QStringLiteral("ScreenServerAbilityFuzz"),
                       [](const QByteArray& b) {
                           const size_t n = size_t(b.size());
                           uint16_t ports = 0;
                           ScreenCtrlAbilityBlock ability;
                           tagScreenCtrlCfg ctrl;
                           tagScreenDisplayCfg display;
                           tagScreenSerialCfg serial;
                           std::vector<tagScreenCtrlSignal> sources;
                           ScreenServerPorts serverPorts;
                           // Seven kinds of block share this corpus. As above, the chain stops at
                           // the first reader that takes the bytes, and each reader has its own
                           // output, so what a refusing reader left behind does not reach the
                           // next.
                           return ReadScreenServerAbility(b.constData(), n, ports) ||
                                  ReadScreenCtrlAbility(b.constData(), n, ability) ||
                                  ReadScreenCtrlCfg(b.constData(), n, ctrl) ||
                                  ReadScreenDisplayCfg(b.constData(), n, display) ||
                                  ReadScreenSerialCfg(b.constData(), n, serial) ||
                                  ReadSignalSources(b.constData(), n, sources) ||
                                  ReadServerPorts(b.constData(), n, serverPorts);
                       }),
              1);
}

TEST(FuzzSeedsTest, DeviceFileSeedsAreDeviceFiles)
{
    // JSON objects, and at least one a device file the simulator reads whole.
    int read = 0;
    // Two counts come out of one pass: Reaching counts the seeds that are JSON objects, while the
    // lambda raises read for those the simulator parses. The second is checked only after the pass
    // is over.
    EXPECT_GE(
        Reaching(QStringLiteral("DeviceFileFuzz"),
                 [&](const QByteArray& bytes) {
                     QJsonParseError error;
                     const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
                     BrontelDeviceSet set;
                     std::string fault;
                     // The parse runs before the return, so it sees each seed whatever the JSON
                     // check says. A set without decoders is not counted even when the text
                     // parses.
                     if (BrontelControl_ParseDeviceText(bytes.toStdString(), set, &fault) && !set.decoders.empty())
                         ++read;
                     // isObject() is asked as well because a document such as [] parses without an
                     // error and is still no device file.
                     return error.error == QJsonParseError::NoError && doc.isObject();
                 }),
        2);
    EXPECT_GE(read, 1);
}

TEST(FuzzSeedsTest, StartupRowSeedsLoadDevices)
{
    int loaded = 0;
    for (const Seed& seed : Seeds(QStringLiteral("StartupRowsFuzz"))) {
        SCOPED_TRACE(seed.name.toStdString());
        // Fresh databases for each seed keep the rows of one seed from adding to the devices of
        // the next.
        TestDatabases databases;
        ASSERT_TRUE(databases.IsValid());
        // Has to be set before ModuleStartup::Run, which finds its data directory through this
        // variable.
        qputenv("VISTREL_DATA_DIR", QByteArray::fromStdString(databases.GetDir()));
        const int rows =
            CFuzzedRows::Write(Korvane::GetResourceSysDB(), reinterpret_cast<const uint8_t*>(seed.bytes.constData()),
                               size_t(seed.bytes.size()));
        // A seed from which no row could be written would start the module over empty tables and
        // test nothing.
        EXPECT_GT(rows, 0);
        ModuleStartup::Run();
        std::vector<Korvane::CHandle<CMatrixDev>> matrices;
        CMatrixManage::GetInstance()->GetAllMatrix(matrices);
        std::vector<tagMatrixBackGround> screens;
        CScreenBackGroundMgr::GetInstance()->GetAll(screens);
        // Decoders and matrices are counted together, so either kind will do. One decoder, no
        // matrix and one screen makes the seed count; two decoders without a screen do not.
        const int devices = Korvane::CDecoderMgr::GetInstance()->GetDecoderCount() + int(matrices.size());
        if (devices > 0 && !screens.empty()) ++loaded;
        // The managers are shared by the whole process, so they are emptied before the next seed.
        // This happens while the databases of this seed still exist, as they go at the end of the
        // loop body.
        ModuleStartup::Release();
        qunsetenv("VISTREL_DATA_DIR");
    }
    // Only two seeds must give both a device and a screen; the others may load less, but each must
    // still write a row.
    EXPECT_GE(loaded, 2);
}

}  // namespace
