// A test of the module's start-up over fresh databases of its own, which VISTREL_DATA_DIR names to
// the module; the module is released after each case.
#pragma once

#include "TestDatabases.h"

#include "module/ModuleStartup.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

class ModuleDataDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.IsValid());
        const std::string dir = m_db.GetDir();
        qputenv("VISTREL_DATA_DIR", QByteArray::fromStdString(dir.substr(0, dir.size() - 1)));
    }
    void TearDown() override
    {
        ModuleStartup::Release();
        qunsetenv("VISTREL_DATA_DIR");
    }

    TestDatabases m_db;
};
