// Loads the installed module with QLibrary as a host does, resolves its exports by name, calls
// its start-up and its release, and prints what it found and which of its libraries it mapped.
#include <vistrel/Vistrel.h>

#include "foundation/db/Databases.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QSet>
#include <QTextStream>

namespace {

int Fail(const QString& message)
{
    QTextStream(stderr) << message << Qt::endl;
    return 1;
}

// Where each data folder must hold its files.
bool HasFiles(const char* dir, const QStringList& names)
{
    for (const QString& name : names)
        if (!QFile::exists(QDir(QString::fromUtf8(dir)).filePath(name))) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);

    if (!HasFiles(VISTREL_TRANSLATIONS_DIR, {QStringLiteral("vistrel_en.qm"), QStringLiteral("vistrel_zh.qm")}))
        return Fail(QStringLiteral("no translations in " VISTREL_TRANSLATIONS_DIR));
    out << "translations " << VISTREL_TRANSLATIONS_DIR << Qt::endl;
    if (!HasFiles(VISTREL_SCHEMA_DIR, {QStringLiteral("ResourceSys.sql"), QStringLiteral("Ardel.sql")}))
        return Fail(QStringLiteral("no schema in " VISTREL_SCHEMA_DIR));
    out << "schema " << VISTREL_SCHEMA_DIR << Qt::endl;

    // The client library is linked: the module's data directory is its setting.
    Korvane::SetDataDir(qEnvironmentVariable("VISTREL_DATA_DIR").toStdString() + "/");

    QLibrary module(QStringLiteral(VISTREL_MODULE_PATH));
    if (!module.load()) return Fail(module.errorString());
    out << "module " << module.fileName() << Qt::endl;
    auto init = reinterpret_cast<decltype(&VISTREL_Init)>(module.resolve("VISTREL_Init"));
    auto release = reinterpret_cast<decltype(&ReleaseVistrel)>(module.resolve("ReleaseVistrel"));
    if (!init || !release) return Fail(QStringLiteral("exports missing"));
    out << "exports resolved" << Qt::endl;
    init();
    out << "init called" << Qt::endl;
    out << "released " << (release() ? 1 : 0) << Qt::endl;

    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read /proc/self/maps"));
    QSet<QString> seen;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0) continue;
        const QString path = QString::fromUtf8(line.mid(slash));
        if (!seen.contains(path) && path.contains(QStringLiteral("/lib")) && path.endsWith(QStringLiteral(".so")))
            out << "mapped " << path << Qt::endl;
        seen.insert(path);
    }
    return 0;
}
