// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server table generator on the stand-in DB-Library with scripted catalogue
// answers: the column lines and the size rule of each type, drop and the qualified head, the
// owner database's catalogue named in the statements (in brackets where it needs them), a
// failing object query giving an empty script, a failing column query and a missing table.
#include "../Kernel/AMSSQLTestFixture.h"

#include "DDLGenerator/AMSSQLTableDDL.h"

#include "ui/CResourceManager.h"

#include <string>

namespace
{
class AMSSQLTableDDLTest : public AMSSQLTest
{
protected:
    void SetUp() override
    {
        AMSSQLTest::SetUp();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR)); // the comment lines' texts
        ADDLGenerator::FixLineEnd("\n");
    }
    void TearDown() override
    {
        ADDLGenerator::ReleaseLineEnd();
        CResourceManager::Instance().RemoveAllFolders();
    }

    // The script answering the object query of table <table> in <database> with id 77 (or with
    // nothing), and the column query of id 77 with the rows.
    static std::string Answers(const char* pszDatabase, const char* pszTable, const char* pszRows,
                               bool bObjectFound = true)
    {
        std::string script = "batch " + std::string(AMSSQLTableDDL::ObjectStatement(pszDatabase, pszTable)) +
                             "\ncolumn id int\n" + (bObjectFound ? "row 77\n" : "");
        script += "batch " + std::string(AMSSQLTableDDL::ColumnStatement(pszDatabase, "77")) +
                  "\ncolumn name varchar 30\ncolumn type varchar 30\ncolumn length int\ncolumn xprec int\n"
                  "column scale int\ncolumn isnullable int\n" +
                  pszRows;
        return script;
    }
    std::string Run(const char* pszDatabase, const char* pszTable, BOOL bOptions)
    {
        auto connection = Connected();
        AMSSQLTableDDL generator(connection.get(), pszDatabase, pszTable);
        generator.SetIncludeDrop(bOptions);
        generator.SetPrefixSchema(bOptions);
        generator.SetIncludeComments(bOptions);
        generator.SetIncludeGrants(TRUE);
        generator.SetIncludeConstraints(TRUE);
        sent.clear();
        const std::string script = generator.GetCreateScript().GetString();
        for (const CString& call : standIn.Calls("dbsqlexec"))
            sent.push_back(call.Mid(10).Trim().GetString());
        return script;
    }

    std::vector<std::string> sent; // the batches the last Run sent
};

const char* const kRows = "row id|int|4|10|0|0\n"
                          "row name|nvarchar|80|0|0|1\n"
                          "row code|nchar|20|0|0|0\n"
                          "row price|money|8|19|4|1\n"
                          "row small|smallmoney|4|10|4|1\n"
                          "row weight|float|8|53|0|1\n"
                          "row amount|decimal|9|10|2|0\n"
                          "row memo|text|16|0|0|1\n"
                          "row wide|ntext|16|0|0|1\n"
                          "row pic|image|16|0|0|1\n"
                          "row label|varchar|-1|0|0|1\n"
                          "row key|char|3|0|0|1\n";
const char* const kColumns = "(\n"
                             "\tid int NOT NULL,\n"
                             "\tname nvarchar(40),\n"
                             "\tcode nchar(10) NOT NULL,\n"
                             "\tprice money,\n"
                             "\tsmall smallmoney,\n"
                             "\tweight float(53),\n"
                             "\tamount decimal(10,2) NOT NULL,\n"
                             "\tmemo text,\n"
                             "\twide ntext,\n"
                             "\tpic image,\n"
                             "\tlabel varchar(max),\n"
                             "\t[key] char(3))\n"
                             "/\n";
} // namespace

TEST_F(AMSSQLTableDDLTest, EachColumnGetsItsTypesSizeAndTheStatementsReadTheOwnerDatabase)
{
    // The queries ran in the session's current database and wrote sizes for money, text, ntext and
    // image, a float's byte length and an nchar's bytes.
    Script(Answers("sales", "orders", kRows).c_str());
    EXPECT_EQ(Run("sales", "orders", FALSE), std::string("CREATE TABLE orders") + kColumns);
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            "SELECT id FROM sales.dbo.sysobjects WHERE name = 'orders' AND type = 'U'",
            "SELECT c.name,        t.name,        c.length,        c.xprec,        c.scale,        "
            "c.isnullable FROM   sales.dbo.syscolumns c, sales.dbo.sysobjects o, sales.dbo.systypes t "
            "WHERE  c.id = o.id AND    o.id = '77' AND    c.xusertype = t.xusertype ORDER BY c.colid"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AMSSQLTableDDLTest, DropCommentsAndTheQualifiedHeadNameTheDatabaseInBracketsWhereItNeedsThem)
{
    Script(Answers("my sales", "it's", "row id|int|4|10|0|0\n").c_str());
    EXPECT_EQ(Run("my sales", "it's", TRUE),
              "-- Drop the table it's\nDROP TABLE [my sales].dbo.[it's]\n/\n"
              "-- Creation of table it's\nCREATE TABLE [my sales].dbo.[it's](\n"
              "\tid int NOT NULL)\n/\n");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], "SELECT id FROM [my sales].dbo.sysobjects WHERE name = 'it''s' AND type = 'U'");
}

TEST_F(AMSSQLTableDDLTest, FailuresAndAMissingTable)
{
    // The object query failing: its error shown, an empty script.
    Script(("batch " + std::string(AMSSQLTableDDL::ObjectStatement("sales", "orders")) +
            "\nmessage 208 16 Invalid object name 'sales.dbo.sysobjects'.\nfail\n")
               .c_str());
    EXPECT_EQ(Run("sales", "orders", TRUE), "");
    EXPECT_EQ(Boxes().size(), 1u);

    // The column query failing: the comment and the head up to "(".
    Script(("batch " + std::string(AMSSQLTableDDL::ObjectStatement("sales", "orders")) +
            "\ncolumn id int\nrow 77\nbatch " + std::string(AMSSQLTableDDL::ColumnStatement("sales", "77")) +
            "\nmessage 229 14 The SELECT permission was denied.\nfail\n")
               .c_str());
    EXPECT_EQ(Run("sales", "orders", TRUE), "-- Creation of table orders\nCREATE TABLE sales.dbo.orders(");
    EXPECT_EQ(Boxes().size(), 1u);

    // A table the database does not hold: "(" directly followed by ")".
    Script(Answers("sales", "gone", kRows, false).c_str());
    EXPECT_EQ(Run("sales", "gone", FALSE), "CREATE TABLE gone()\n/\n");
    EXPECT_EQ(sent.size(), 1u) << "no column query for a table without id";
    EXPECT_TRUE(Boxes().empty());
}
