// The module's start-up over fuzzed rows of the device and wall tables: the rows go into a
// database made from the shipped schema, the start-up loads matrices, decoders, screen servers
// and wall screens from them and logs the matrices in (the demo devices answer in the
// simulator), then the tear-down releases everything. A row may be refused with an error;
// nothing may crash, hang or grow without bound.
#include "CFuzzedRows.h"

#include "foundation/db/Databases.h"
#include "module/ModuleStartup.h"

#include <BrontelControl.h>

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

// Kept to the end of the process: Qt's own globals are gone by the time static destructors run.
QApplication* g_app = nullptr;
QTemporaryDir* g_dir = nullptr;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

bool ReadFile(const QString& path, QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = file.readAll();
    return true;
}

bool CreateFromSchema(const QString& dbPath, const QString& sqlPath)
{
    QByteArray script;
    if (!ReadFile(sqlPath, script)) return false;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QApplication(*argc, *argv);
    qInstallMessageHandler(Quiet);
    g_dir = new QTemporaryDir();
    if (!g_dir->isValid()) std::abort();
    const QString schema = QStringLiteral(VISTREL_SOURCE_DIR "/resources/schema/");
    if (!CreateFromSchema(g_dir->filePath(QStringLiteral("ResourceSys.db")), schema + "ResourceSys.sql") ||
        !CreateFromSchema(g_dir->filePath(QStringLiteral("Ardel.db")), schema + "Ardel.sql"))
        std::abort();
    qputenv("VISTREL_DATA_DIR", QFile::encodeName(g_dir->path()));

    QByteArray devices;
    if (!ReadFile(QStringLiteral(VISTREL_SOURCE_DIR "/resources/devices/demo-devices.json"), devices) ||
        !BrontelControl_LoadDeviceText(devices.toStdString()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Korvane::SetDataDir(ModuleStartup::DataDirectory().toLocal8Bit().toStdString());
    try {
        CFuzzedRows::Write(Korvane::GetResourceSysDB(), data, size);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        ModuleStartup::Run();
    } catch (const std::exception&) {
        // A start-up that refuses its data says so with an error.
    }
    ModuleStartup::Release();
    BrontelControl_ClearJournal();
    return 0;
}
