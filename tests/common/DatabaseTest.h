#pragma once

#include "TestDatabases.h"

#include <gtest/gtest.h>

// A test with fresh databases of its own, made from the shipped schema.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_databases.IsValid()); }

    TestDatabases m_databases;
};
