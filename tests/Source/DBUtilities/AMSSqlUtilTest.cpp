// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AMSSqlUtil against the stand-in DB-Library: quoted lookups, ids checked before they
// are sent, the database kept by GetObjectName, column definition texts and type-code kinds.
#include "../Kernel/AMSSQLTestFixture.h"

#include "DBUtilities/AMSSqlUtil.h"

TEST_F(AMSSQLTest, LookupsQuoteTheirLiteralsAndTrimTheOwner)
{
    // The scripted batch holds the name with its quote already doubled, so the owner is found only
    // if the lookup sends exactly that text. The row has blanks after dbo to show that they are
    // trimmed.
    Script(
        "batch SELECT s.name FROM   sysusers s, sysobjects o WHERE  s.uid = o.uid AND    o.name = 'it''s'\n"
        "column name varchar 30\nrow dbo  \n");
    auto connection = Connected();
    AMSSqlUtil util;
    EXPECT_EQ(util.GetObjectOwner(connection.get(), "it's"), "dbo");
    EXPECT_EQ(util.GetObjectOwner(connection.get(), "missing"), "");
    EXPECT_EQ(util.GetObjectId(connection.get(), "x'; drop table t--"), "");
    // after the previous close's blank, which starts the next command text afresh
    EXPECT_EQ(standIn.Calls("dbsqlexec").back(),
              "dbsqlexec  SELECT id FROM   sysobjects WHERE  name = 'x''; drop table t--'");
}

TEST_F(AMSSQLTest, GetObjectNameSendsOnlyNumbersAndReturnsToTheDatabase)
{
    Script("batch SELECT DB_NAME()\ncolumn n varchar 30\nrow sales\n"
           "batch SELECT name FROM   dbo.sysobjects WHERE  id = 42\ncolumn name varchar 30\nrow orders\n");
    auto connection = Connected();
    AMSSqlUtil util;
    // An id that is not a number is turned down before any command is built, so the result is
    // empty and dbcmd has not been called.
    EXPECT_EQ(util.GetObjectName(connection.get(), "1; drop table t"), "");
    EXPECT_TRUE(standIn.Calls("dbcmd").empty());
    EXPECT_EQ(util.GetObjectName(connection.get(), "42"), "orders");
    // The lookup moves the connection to master and must then go back to the database that
    // DB_NAME() reported, here sales. Otherwise later statements on this connection would run in
    // master.
    std::vector<CString> uses;
    for (const CString& call : standIn.Calls("dbcmd"))
        if (call.Find("dbcmd USE") == 0)
            uses.push_back(call);
    EXPECT_EQ(uses, (std::vector<CString>{"dbcmd USE [master]", "dbcmd USE [sales]"}));
}

TEST(AMSSqlUtilText, FormatColumnType)
{
    struct Case
    {
        const char *type, *length, *precision, *scale, *nullable;
        int lower;
        const char* expected;
    } cases[] = {
        {"int", "4", "", "", "1", 0, "c int"},
        {"INT", "4", "", "", "0", 0, "c INT NOT NULL"},
        {"varchar", "", "", "", "0", 1, "c varchar not null"},
        {"varchar", "20", "", "", "1", 0, "c varchar(20)"},
        {"nvarchar", "40", "", "", "1", 0, "c nvarchar(20)"},
        {"nvarchar", "-1", "", "", "1", 0, "c nvarchar(max)"},
        {"varbinary", "-1", "", "", "1", 0, "c varbinary(max)"},
        {"decimal", "9", "10", "2", "1", 0, "c decimal(10,2)"},
        {"numeric", "5", "5", "0", "0", 0, "c numeric(5,0) NOT NULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AMSSqlUtil::FormatColumnType(nullptr, "c", c.type, c.length, c.precision, c.scale,
                                               c.nullable, c.lower),
                  c.expected)
            << c.type << " " << c.length;
}

TEST(AMSSqlUtilText, TypeCodeKinds)
{
    for (unsigned code : {31u, 39u, 47u})
        EXPECT_EQ(AMSSqlUtil::TypeCodeToColumnKind(code), 1) << code;
    for (unsigned code : {38u, 56u, 62u, 106u, 122u})
        EXPECT_EQ(AMSSqlUtil::TypeCodeToColumnKind(code), 2) << code;
    for (unsigned code : {58u, 61u, 111u})
        EXPECT_EQ(AMSSqlUtil::TypeCodeToColumnKind(code), 3) << code;
    // Codes outside the three groups give 99, including 0 and a value as large as 34000, so a
    // caller gets a kind for them too.
    for (unsigned code : {0u, 34000u, 173u})
        EXPECT_EQ(AMSSqlUtil::TypeCodeToColumnKind(code), 99) << code;
}
