// Fresh "ResourceSys.db" and "Ardel.db" made from the shipped schema in a temporary
// directory, which becomes the client library's data directory for the helper's life.
// One at a time: the data directory is process-wide.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

class TestDatabases {
public:
    enum Files { NoFiles = 0, ResourceSysFile = 1, ArdelFile = 2, BothFiles = 3 };

    explicit TestDatabases(Files files = BothFiles);
    ~TestDatabases();

    TestDatabases(const TestDatabases&) = delete;
    TestDatabases& operator=(const TestDatabases&) = delete;

    // The files asked for were made.
    bool IsValid() const { return m_bValid; }
    // The data directory, ending in "/".
    std::string GetDir() const;
    QString GetResourceSysPath() const;
    QString GetArdelPath() const;

    // Statements and single values through the library's own connection to each file,
    // for setting rows up and looking at raw columns. A failure fails the test.
    static void ExecResourceSys(const std::string& sql);
    static void ExecArdel(const std::string& sql);
    static std::string QueryResourceSysText(const std::string& sql);
    static std::string QueryArdelText(const std::string& sql);
    static long long QueryResourceSysInt(const std::string& sql);
    static long long QueryArdelInt(const std::string& sql);
    // A single number read from "ResourceSys.db" through a read-only connection of its own,
    // past the library's connection; -1 when the file cannot be read or gives no row.
    long long ReadResourceSysFileInt(const std::string& sql) const;

    // Overwrites the start of the root page of the named index in the file with bytes that no
    // b-tree page holds, through no connection. A failure fails the test.
    static void DamageIndexPage(const QString& dbPath, const char* index);

    // Creates one database file from a schema file; false with a message on failure.
    static bool CreateFromSchema(const QString& dbPath, const QString& schemaPath, std::string* error);
    static QString GetSchemaPath(const char* fileName);

private:
    QTemporaryDir m_dir;
    bool m_bValid;
};
