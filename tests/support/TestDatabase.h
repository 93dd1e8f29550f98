#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// The template database of this run (built from the migrations when the
// test runner did not build it already).
QString templateDatabase();

// A private copy of the template for one suite.
QString freshDatabase(const QString& name);

// A folder of this test process, emptied on creation.
QString workFolder(const QString& name);

// Fixture for suites that work on the main connection: each suite gets its
// own copy of the template, attached as IBDezeridi.
class DatabaseSuite : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
    static QString databasePath();
};

// Runs a statement on a new attachment to the same database and returns
// the first column of the first row as text (empty when there is none).
QString readFromSecondAttachment(const QString& database, const QString& sql);

}  // namespace testsupport
