// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Statement texts of in-place result editing: identity names, quoting of names per kind, value
// literals that cannot leave their quotes, number and TO_DATE checks, and the WHERE clause built
// from selected cells.
#include "ResultView/AGridEditSql.h"

#include "Connection/AConnection.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Turns a CString into a std::string so that EXPECT_EQ compares characters with the expected
// literal and prints both texts when they differ.
std::string S(const CString& text)
{
    return text.GetString();
}
} // namespace

TEST(AGridEditSqlTest, IdentityNamesSplitAtTheLastQuestionMark)
{
    CString table;
    CString key;
    // The last question mark parts the key from the table, and an earlier one becomes the dot
    // between schema and table: HR?STAFF?ROWID gives HR.STAFF and ROWID.
    ASSERT_TRUE(AGridEditSql::SplitIdentityName("HR?STAFF?ROWID", table, key));
    EXPECT_EQ(S(table), "HR.STAFF");
    EXPECT_EQ(S(key), "ROWID");
    ASSERT_TRUE(AGridEditSql::SplitIdentityName("item?id", table, key));
    EXPECT_EQ(S(table), "item");
    EXPECT_EQ(S(key), "id");
    // Both parts are required: a name without a question mark has no key, and one that starts with
    // it has no table.
    EXPECT_FALSE(AGridEditSql::SplitIdentityName("plain", table, key));
    EXPECT_FALSE(AGridEditSql::SplitIdentityName("?key", table, key));
}

TEST(AGridEditSqlTest, OrdinaryNamesStayAndOthersAreQuotedInTheKindsDialect)
{
    // Whether a name stays bare depends on how the server folds case. PostgreSQL folds bare names
    // to lower case, so Name needs quotes; Oracle folds to upper case, so staff does. A closing
    // quote character inside the name is doubled: x]y becomes [x]]y].
    struct Case
    {
        int kind;
        const char* name;
        const char* expected;
    } cases[] = {
        {DBKIND_POSTGRESQL, "name", "name"},
        {DBKIND_POSTGRESQL, "Name", "\"Name\""},
        {DBKIND_POSTGRESQL, "a\" = 1 --", "\"a\"\" = 1 --\""},
        {DBKIND_MYSQL, "Name", "Name"},
        {DBKIND_MYSQL, "a` = 1 --", "`a`` = 1 --`"},
        {DBKIND_MSSQL, "order details", "[order details]"},
        {DBKIND_MSSQL, "x]y", "[x]]y]"},
        {DBKIND_ORACLE, "STAFF", "STAFF"},
        {DBKIND_ORACLE, "staff", "\"staff\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(AGridEditSql::QuoteName(nullptr, c.kind, c.name)), c.expected) << c.kind << " " << c.name;
    // Each part is quoted by itself. Quotes around the whole text would name a single table with a
    // dot in its name.
    EXPECT_EQ(S(AGridEditSql::QuoteTable(nullptr, DBKIND_POSTGRESQL, "public.My Table")),
              "public.\"My Table\"");
}

TEST(AGridEditSqlTest, TextLiteralsKeepTheirQuotesClosed)
{
    // Quotes are doubled for every kind here. In MySQL a backslash escapes too: with only the
    // quote doubled, the backslash would take the first quote and the second would end the
    // literal, so the backslash is doubled as well. PostgreSQL gets the E prefix just when the
    // text holds a backslash.
    struct Case
    {
        int kind;
        const char* text;
        const char* expected;
    } cases[] = {
        {DBKIND_ORACLE, "O'Neil", "'O''Neil'"},
        {DBKIND_MSSQL, "x' OR '1'='1", "'x'' OR ''1''=''1'"},
        {DBKIND_MYSQL, "a\\' OR 1=1 -- ", "'a\\\\'' OR 1=1 -- '"},
        {DBKIND_POSTGRESQL, "plain", "'plain'"},
        {DBKIND_POSTGRESQL, "a\\' x", "E'a\\\\'' x'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(AGridEditSql::TextLiteral(c.kind, c.text)), c.expected) << c.kind << " " << c.text;
}

TEST(AGridEditSqlTest, NumberColumnsTakeOnlyNumbers)
{
    // Blanks around the number are dropped. Oracle takes a decimal comma and writes it as a point,
    // 3,25 to 3.25, while PostgreSQL refuses it. A sign or an exponent without digits is no
    // number, nor is empty text.
    struct Case
    {
        int kind;
        const char* text;
        bool ok;
        const char* literal;
    } cases[] = {
        {DBKIND_MYSQL, " 42 ", true, "42"},     {DBKIND_MYSQL, "-1.5e3", true, "-1.5e3"},
        {DBKIND_POSTGRESQL, ".5", true, ".5"},  {DBKIND_ORACLE, "3,25", true, "3.25"},
        {DBKIND_POSTGRESQL, "3,25", false, ""}, {DBKIND_POSTGRESQL, "0 WHERE 1=1 --", false, ""},
        {DBKIND_MYSQL, "", false, ""},          {DBKIND_MYSQL, "1e", false, ""},
        {DBKIND_MYSQL, "-", false, ""},         {DBKIND_MSSQL, "1; DROP TABLE t", false, ""},
    };
    for (const Case& c : cases)
    {
        CString literal;
        EXPECT_EQ(AGridEditSql::NumberLiteral(c.kind, c.text, literal) != FALSE, c.ok) << c.text;
        // The literal is compared only after success; its content after a refusal is left open.
        if (c.ok)
            EXPECT_EQ(S(literal), c.literal) << c.text;
    }
}

TEST(AGridEditSqlTest, OnlyAnExactToDateIsADateExpression)
{
    CString value;
    CString format;
    // Case and blanks around the parts don't matter, and a doubled quote inside a literal comes
    // back as one.
    ASSERT_TRUE(AGridEditSql::ParseToDate(" to_date( '01.02.2026' , 'DD.MM.YYYY' ) ", value, format));
    EXPECT_EQ(S(value), "01.02.2026");
    EXPECT_EQ(S(format), "DD.MM.YYYY");
    ASSERT_TRUE(AGridEditSql::ParseToDate("TO_DATE('it''s','x')", value, format));
    EXPECT_EQ(S(value), "it's");
    // The whole text must be one closed call with two quoted arguments: anything behind it, a
    // missing or unquoted argument or a missing parenthesis refuses it.
    for (const char* text : {"TO_DATE('1','2') || x", "TO_DATE('1')", "TO_DATE('1','2'); DELETE FROM t",
                             "TO_DATE(SYSDATE,'x')", "SYSDATE", "TO_DATE('1','2"})
        EXPECT_FALSE(AGridEditSql::ParseToDate(text, value, format)) << text;
}

TEST(AGridEditSqlTest, TheStatementIsCutBeforeItsWhereKeywordOnly)
{
    EXPECT_EQ(S(AGridEditSql::CutBeforeWhere("SELECT * FROM t WHERE a = 1")), "SELECT * FROM t");
    // The letters of the keyword inside a longer word don't count, and trailing blanks go even
    // when nothing is cut.
    EXPECT_EQ(S(AGridEditSql::CutBeforeWhere("SELECT nowhere FROM t  ")), "SELECT nowhere FROM t");
    EXPECT_EQ(S(AGridEditSql::CutBeforeWhere("SELECT 'WHERE' FROM t where x")), "SELECT 'WHERE' FROM t");
    EXPECT_EQ(S(AGridEditSql::CutBeforeWhere("SELECT \"where\" FROM t")), "SELECT \"where\" FROM t");
}

TEST(AGridEditSqlTest, TheWhereClauseGroupsTheCellsOfEachRow)
{
    std::vector<AGridEditSql::WhereCell> cells(4);
    // The first number is the row: cells 0 and 1 form one group, cells 2 and 3 the other.
    cells[0] = {2, 1, "id", "7", FALSE, TRUE};
    cells[1] = {2, 2, "name", "O'Neil", FALSE, FALSE};
    cells[2] = {5, 2, "name", "(null)", TRUE, FALSE};
    cells[3] = {5, 1, "id", "1 OR 1=1", FALSE, TRUE};
    // Cells are taken from last to first, so row 5 comes before row 2 and id before name in it.
    // The null flag gives IS NULL whatever the text says. The id of row 5 is marked as a number
    // but its text isn't one, so it is written as a quoted text literal.
    EXPECT_EQ(S(AGridEditSql::BuildWhere(nullptr, DBKIND_MYSQL, cells, "\n", FALSE)),
              "WHERE (id = '1 OR 1=1' AND name IS NULL )\nOR (name = 'O''Neil' AND id = 7)");
    // With the last argument TRUE the column name is put in double quotes, even a plain one such
    // as id.
    EXPECT_EQ(S(AGridEditSql::BuildWhere(nullptr, DBKIND_MSSQL, {cells[0]}, "\r\n", TRUE)),
              "WHERE (\"id\" = 7)");
    // Without cells the result is empty, with no WHERE keyword left over.
    EXPECT_EQ(S(AGridEditSql::BuildWhere(nullptr, DBKIND_MSSQL, {}, "\n", FALSE)), "");
}
