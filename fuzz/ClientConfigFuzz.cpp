// Feeds arbitrary bytes to the client configuration reader.
#include "foundation/ClientConfigMgr.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One directory serves all calls in the process; each input overwrites the same file.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.xml"));
    {
        // The inner block closes the file before Load, so the buffered bytes are written out when
        // the reader opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    ClientConfigMgr config;
    if (config.Load(path)) {
        for (int i = 0; i < 4; ++i)
            (void)config.Find(i);
        (void)config.GetLocalCodec();
    }
    return 0;
}
