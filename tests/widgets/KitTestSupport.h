// Helpers shared by the widget kit's tests.
#pragma once

#include <QDir>
#include <QString>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Where the screenshot tests leave their pictures: $VISTREL_ARTIFACT_DIR, else <build>/artifacts.
inline QString ArtifactDir()
{
    QString dir = qEnvironmentVariable("VISTREL_ARTIFACT_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(VISTREL_BINARY_DIR "/artifacts");
    QDir().mkpath(dir);
    return dir;
}
