// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SELECT builder on the kit's PostgreSQL, MariaDB and Firebird servers: the column
// list of one describe, names that need quoting, MySQL's describe on a second session, and that
// every statement built runs on its server.
#include "AInterbaseTestFixture.h"
#include "AMySqlTestFixture.h"
#include "APostgreSQLTestFixture.h"
#include "AUtilCursorsTestSupport.h"

#include "DBUtilities/AUtil.h"

#include <gtest/gtest.h>

namespace
{
AUtil::SelectSource AllColumns()
{
    AUtil::SelectSource source;
    source.bAllFieldsOff = TRUE;
    return source;
}

// TRUE when the statement runs on the connection (its cursor executes without an error).
template <typename Cursor> bool Runs(AConnection* pConnection, const CString& statement)
{
    CString text(statement);
    Cursor cursor(pConnection, &text, 0);
    const bool bRan = cursor.execute(0) == 0;
    cursor.close();
    return bRan;
}
} // namespace

TEST_F(APostgreSQLTest, SelectBuilderListsTheColumnsOfOneDescribeAndQuotesWhatNeedsIt)
{
    ASSERT_TRUE(db.Exec("CREATE TABLE emp (id INT, \"Name\" TEXT, sal INT)")) << db.Error();
    ASSERT_TRUE(db.Exec("CREATE TABLE \"Odd \"\"T\" (x INT)")) << db.Error();
    Sent();
    const CString list = AUtil().BuildSelect(connection.get(), db.Name().c_str(), "emp", AllColumns());
    EXPECT_EQ(list, "SELECT id,\n       \"Name\",\n       sal\nFROM   emp\n");
    int nDescribes = 0;
    for (const std::string& sent : Sent())
        nDescribes += sent.find("SELECT * FROM emp") != std::string::npos;
    EXPECT_EQ(nDescribes, 1) << "one describe";
    EXPECT_TRUE(Runs<APostgreSQLCursor>(connection.get(), list));

    const CString odd = AUtil().BuildSelect(connection.get(), db.Name().c_str(), "Odd \"T", AllColumns());
    EXPECT_EQ(odd, "SELECT x\nFROM   \"Odd \"\"T\"\n");
    EXPECT_TRUE(Runs<APostgreSQLCursor>(connection.get(), odd));
    EXPECT_EQ(AUtil().BuildSelect(connection.get(), db.Name().c_str(), "Odd \"T", AUtil::SelectSource()),
              "SELECT * FROM \"Odd \"\"T\"");
}

TEST_F(AMySqlTest, SelectBuilderDescribesOnASecondSessionAndQuotesWhatNeedsIt)
{
    Exec("CREATE TABLE t1 (id INT, name VARCHAR(20), note TEXT)");
    Exec("CREATE TABLE `odd ``name` (x INT)");
    const CString schema = database;
    const CString list = AUtil().BuildSelect(connection.get(), schema, "t1", AllColumns());
    EXPECT_EQ(list, "SELECT id,\n       name,\n       note\nFROM   " + schema + ".t1\n");
    EXPECT_TRUE(Runs<AMySqlCursor>(connection.get(), list));
    const CString odd = AUtil().BuildSelect(connection.get(), schema, "odd `name", AllColumns());
    EXPECT_EQ(odd, "SELECT x\nFROM   " + schema + ".`odd ``name`\n");
    EXPECT_TRUE(Runs<AMySqlCursor>(connection.get(), odd));
    EXPECT_TRUE(connection->isConnected()) << "the user's session stays";

    // A second session that cannot log in gives the star statement.
    CString host("127.0.0.1"), user("nobody_here"), password("wrong"), port("1");
    AMySqlConnection refused(nullptr);
    refused.connect(&host, &user, &password, &port);
    EXPECT_EQ(AUtil().BuildSelect(&refused, schema, "t1", AllColumns()), "SELECT * FROM " + schema + ".t1");
}

TEST_F(AInterbaseTest, SelectBuilderListsTheColumnsOfOneDescribeAndQuotesWhatNeedsIt)
{
    Exec("CREATE TABLE EMP (ID INT, \"Name\" VARCHAR(10), SAL INT)");
    Exec("CREATE TABLE \"my emp\" (X INT)");
    const CString list = AUtil().BuildSelect(connection.get(), "", "EMP", AllColumns());
    EXPECT_EQ(list, "SELECT ID,\n       \"Name\",\n       SAL\nFROM   EMP\n");
    EXPECT_TRUE(Runs<AInterbaseCursor>(connection.get(), list));
    const CString odd = AUtil().BuildSelect(connection.get(), "", "my emp", AllColumns());
    EXPECT_EQ(odd, "SELECT X\nFROM   \"my emp\"\n");
    EXPECT_TRUE(Runs<AInterbaseCursor>(connection.get(), odd));
}
