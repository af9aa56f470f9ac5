// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SELECT builder on SQL Server against the stand-in DB-Library: the owner looked up
// with the name as a literal, the switch to the schema's database, the owner's and the
// two-dot star statements, and a name with a blank under quoted identifiers.
#include "../Kernel/AMSSQLTestFixture.h"

#include "DBUtilities/AUtil.h"

#include <algorithm>

namespace
{
const char kOwnerLookup[] =
    "SELECT s.name FROM   sysusers s, sysobjects o WHERE  s.uid = o.uid AND    o.name = ";

AUtil::SelectSource AllColumns()
{
    AUtil::SelectSource source;
    source.bAllFieldsOff = TRUE;
    return source;
}

std::vector<CString> Sent(const DbLibStandInLink& standIn)
{
    std::vector<CString> sent;
    for (const CString& call : standIn.Calls("dbsqlexec"))
        sent.push_back(CString(call.Mid(10)).Trim());
    return sent;
}
} // namespace

TEST_F(AMSSQLTest, SelectBuilderUsesTheOwnerAndTheSchemasDatabase)
{
    Script((CString("batch ") + kOwnerLookup + "'orders'\ncolumn name varchar 30\nrow dbo\n" +
            "batch SELECT * FROM sales.dbo.orders\ncolumn id int\ncolumn amount int\n")
               .GetString());
    auto connection = Connected();
    EXPECT_EQ(AUtil().BuildSelect(connection.get(), "sales", "orders", AllColumns()),
              "SELECT id,\n       amount\nFROM   dbo.orders\n");
    std::vector<CString> uses;
    for (const CString& call : standIn.Calls("dbcmd"))
        if (call.Find("dbcmd USE") == 0)
            uses.push_back(call);
    EXPECT_EQ(uses, (std::vector<CString>{"dbcmd USE [sales]"}));

    // Without an owner the star statement names the database and the table with two dots.
    EXPECT_EQ(AUtil().BuildSelect(connection.get(), "sales", "it's", AUtil::SelectSource()),
              "SELECT * FROM sales..[it's]");
    EXPECT_EQ(Sent(standIn).back(), CString(kOwnerLookup) + "'it''s'") << "the name as a literal";
}

TEST_F(AMSSQLTest, SelectBuilderQuotesANameWithABlankUnderQuotedIdentifiers)
{
    Script("batch SELECT * FROM \"order items\"\ncolumn id int\ncolumn unit_price int\n");
    auto connection = Connected();
    EXPECT_EQ(AUtil().BuildSelect(connection.get(), "sales", "order items", AllColumns()),
              "SELECT \"id\",\n       \"unit_price\"\nFROM   \"order items\"\n");
    const std::vector<CString> sent = Sent(standIn);
    EXPECT_NE(std::find(sent.begin(), sent.end(), CString("SET QUOTED_IDENTIFIER ON")), sent.end());
    EXPECT_EQ(AUtil().BuildSelect(connection.get(), "sales", "a \"b\"", AUtil::SelectSource()),
              "SELECT * FROM \"a \"\"b\"\"\"");
}
