// Fresh databases in a temporary directory, made and seeded with the demo wall as the demo host
// makes them, the demo devices in the simulator, and the directory handed to the module as its
// data directory (VISTREL_DATA_DIR). One at a time: the data directory is process-wide.
#pragma once

#include "HostDatabases.h"

#include "foundation/db/Databases.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

class DemoWallData {
public:
    static const char* DeviceFile() { return VISTREL_SOURCE_DIR "/resources/devices/demo-devices.json"; }
    static QString SchemaDir() { return QStringLiteral(VISTREL_SOURCE_DIR "/resources/schema"); }

    // seed false: the databases stay empty.
    explicit DemoWallData(bool seed = true)
    {
        BrontelControl_Reset();
        QFile file(QString::fromLatin1(DeviceFile()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        std::string error;
        EXPECT_TRUE(BrontelControl_ParseDeviceText(text, m_devices, &error)) << error;
        EXPECT_TRUE(BrontelControl_LoadDeviceText(text, &error)) << error;

        QString message;
        bool created = false;
        m_bValid = m_dir.isValid() && HostDatabases::EnsureCreated(m_dir.path(), SchemaDir(), &message, &created);
        EXPECT_TRUE(m_bValid) << message.toStdString();
        EXPECT_TRUE(created);
        if (m_bValid && seed) {
            m_bValid = HostDatabases::SeedDemoWall(m_dir.path(), SchemaDir() + QStringLiteral("/DemoWall.sql"),
                                                   m_devices, &message);
            EXPECT_TRUE(m_bValid) << message.toStdString();
        }
        // The client library opens its files here, as the module will.
        Korvane::SetDataDir(GetDir());
        qputenv("VISTREL_DATA_DIR", QFile::encodeName(m_dir.path()));
        BrontelControl_ClearJournal();
    }

    ~DemoWallData()
    {
        qunsetenv("VISTREL_DATA_DIR");
        Korvane::SetDataDir(std::string());
    }

    DemoWallData(const DemoWallData&) = delete;
    DemoWallData& operator=(const DemoWallData&) = delete;

    bool IsValid() const { return m_bValid; }
    // Ends in "/".
    std::string GetDir() const { return QFile::encodeName(m_dir.path()).toStdString() + "/"; }
    const BrontelDeviceSet& Devices() const { return m_devices; }

private:
    QTemporaryDir m_dir;
    BrontelDeviceSet m_devices;
    bool m_bValid = false;
};
