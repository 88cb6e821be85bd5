// Fuzzes the window-layout file reader: any input either loads whole or is
// refused with the entries already held left as they were.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "widgets/CScreenProvider.h"
#include "widgets/ClientReaderProperty.h"
#include "widgets/ClientRestoreMgr.h"

namespace {

// Kept to the end of the process: Qt's own globals are gone by the time
// static destructors would delete it.
QGuiApplication* g_app = nullptr;
// Unlike the application object, this is destroyed at exit, which removes the directory and its
// files.
std::unique_ptr<QTemporaryDir> g_dir;
QString g_path;
QString g_basePath;

// A valid layout with a single entry, whose X of 80 and one view id serve as the reference when a
// fuzzed file is loaded on top.
const char kBase[] =
    "<Korvane><Views Screen=\"1\" ViewType=\"3\" X=\"80\" Y=\"10\" Width=\"640\" Height=\"480\">"
    "<View>1000001</View></Views></Korvane>";

bool WriteFile(const QString& path, const char* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as a failure, so a truncated file is not taken for the input.
    return file.write(data, qint64(size)) == qint64(size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QGuiApplication(*argc, *argv);
    // Two screens side by side, the second starting at x 1920. They are fixed here so that results
    // do not depend on the machine's displays.
    CScreenProvider::SetScreens(
        {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}, {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}});
    g_dir = std::make_unique<QTemporaryDir>();
    if (!g_dir->isValid()) std::abort();
    g_path = g_dir->filePath(QStringLiteral("layout.xml"));
    g_basePath = g_dir->filePath(QStringLiteral("base.xml"));
    // The size less one leaves out the literal's terminating zero, which is not part of the XML.
    if (!WriteFile(g_basePath, kBase, sizeof(kBase) - 1)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!WriteFile(g_path, reinterpret_cast<const char*>(data), size)) return 0;

    // A fresh manager for each input, filled from the base file first, so exactly one entry is
    // held before the fuzzed load.
    ClientRestoreMgr mgr;
    if (!mgr.Load(g_basePath) || mgr.GetReaderCount() != 1) std::abort();
    // Copied by value, because the next load may change or move the entry the pointer refers to.
    const ClientReaderProperty before = *mgr.GetReader(0);

    const bool bLoaded = mgr.Load(g_path);
    const ClientReaderProperty* first = mgr.GetReader(0);
    // Whether the load succeeded or not, entry 0 must still be the base entry; loaded entries may
    // only come after it.
    if (!first || first->m_iX != before.m_iX || first->m_listViewIds != before.m_listViewIds) std::abort();
    if (!bLoaded && mgr.GetReaderCount() != 1) std::abort();

    for (int i = 0; i < mgr.GetReaderCount(); ++i) {
        const ClientReaderProperty* r = mgr.GetReaderOnScreen(i);
        if (!r) std::abort();
        if (r->m_iScreen >= CScreenProvider::ScreenCount()) std::abort();
        // A size of -1 is accepted as a special value; 0 and anything below -1 are not.
        if (r->m_iWidth == 0 || r->m_iWidth < -1 || r->m_iHeight == 0 || r->m_iHeight < -1) std::abort();
        for (int id : r->m_listViewIds)
            (void)mgr.HasReadView(id);
    }
    return 0;
}
