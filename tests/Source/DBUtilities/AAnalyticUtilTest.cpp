// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND helpers: the quoting of names, column-type texts with and without the name, the SELECT
// layout (never inside quoted literals or names), privilege names, the schema list, and the domain and
// archived-file questions run through the Sand library against the simulated server (a quote in
// a table name still forms a valid statement); the line end of the editor setting in the started
// program.
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AArchiverUtil.h"

#include "ASandTestFixture.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"
#include "Kernel/AArchiverConnection.h"

#include "Sand/QueryValues.h"
#include "Sand/Sqlda.h"

// A name stays bare only if it starts with an upper-case letter and goes on with upper-case
// letters, digits or underscores. So ORDER_2 is left alone while _X is quoted for its first
// character. A quote inside the name is doubled, and an empty name gives a pair of quotes, not
// empty text.
TEST(AAnalyticUtilTest, QuoteNameLeavesOrdinaryUpperCaseNamesAlone)
{
    const struct
    {
        const char* name;
        const char* quoted;
    } cases[] = {{"S", "S"},         {"ORDER_2", "ORDER_2"}, {"Sales", "\"Sales\""}, {"O'NEIL", "\"O'NEIL\""},
                 {"A B", "\"A B\""}, {"_X", "\"_X\""},       {"A\"B", "\"A\"\"B\""}, {"", "\"\""}};
    for (const auto& c : cases)
        EXPECT_STREQ(AAnalyticUtil::QuoteName(c.name), c.quoted) << c.name;
}

TEST(AAnalyticUtilTest, ColumnTypeTexts)
{
    struct Case
    {
        const char* pszType;
        int bWithName;
        const char* pszText;
    };
    // Each case passes length 10 and scale 2, so the type name alone decides which of them are
    // printed: DECIMAL takes both, CHAR only the length, INTEGER neither. With bWithName 0 the
    // text keeps the blank that separates name and type, so a caller can append it to a name.
    const Case cases[] = {
        {"DECIMAL", 1, "PRICE DECIMAL(10,2)"},
        {"DECIMAL", 0, " DECIMAL(10,2)"},
        {"NUMERIC", 1, "PRICE NUMERIC(10,2)"},
        {"DEC", 1, "PRICE DEC(10,2)"},
        {"CHAR", 1, "PRICE CHAR(10)"},
        {"CHARACTER VARYING", 0, " CHARACTER VARYING(10)"},
        {"char", 1, "PRICE char"}, // the comparison is exact
        {"INTEGER", 1, "PRICE INTEGER"},
    };
    AAnalyticUtil util;
    for (const Case& c : cases)
    {
        CString text;
        util.FormatColumnType(text, "PRICE", c.pszType, "10", "2", c.bWithName);
        EXPECT_EQ(text, c.pszText) << c.pszType << " " << c.bWithName;
    }
}

TEST(AAnalyticUtilTest, SelectLayoutBreaksOutsideQuotesOnly)
{
    struct Case
    {
        const char* pszIn;
        const char* pszOut;
    };
    // A break goes in front of the blank before a keyword, so that blank stays after the tab.
    // ORDER BY breaks once, before ORDER. Only upper-case keywords count, which is why the
    // lower-case statement comes back unchanged. The doubled quote in 'it''s AND more' must not
    // end the literal, or its AND would be broken off.
    const Case cases[] = {
        {"SELECT a AS x FROM t WHERE a = 1 AND b = 2 OR c = 3 GROUP BY a ORDER BY a",
         "SELECT a\n\t AS x\n\t FROM t\n\t WHERE a = 1\n\t AND b = 2\n\t OR c = 3\n\t GROUP BY a\n\t ORDER "
         "BY a"},
        {"select a from t where a = 1", "select a from t where a = 1"},
        // Literals and quoted names keep their values.
        {"SELECT 'x FROM y' FROM t WHERE n = 'it''s AND more'",
         "SELECT 'x FROM y'\n\t FROM t\n\t WHERE n = 'it''s AND more'"},
        {"SELECT \"A OR B\" FROM t", "SELECT \"A OR B\"\n\t FROM t"},
        {"SELECT a FROM t FROM u", "SELECT a\n\t FROM t\n\t FROM u"},
    };
    // The line end is passed in here, so this form needs no started program; the form that takes
    // it from the settings is tested at the end.
    for (const Case& c : cases)
        EXPECT_EQ(AAnalyticUtil::FormatSelect(c.pszIn, "\n"), c.pszOut) << c.pszIn;
}

TEST(AAnalyticUtilTest, PrivilegeNamesSchemaListAndSeparators)
{
    AAnalyticUtil util;
    // A letter without a known privilege comes back as it is, and the comparison is exact: "S"
    // gives Select but "s" stays "s".
    const std::pair<const char*, const char*> privileges[] = {
        {"G", "Usage"},  {"I", "Insert"}, {"D", "Delete"}, {"U", "Update"},
        {"S", "Select"}, {"X", "X"},      {"s", "s"}};
    for (const auto& [pszLetter, pszName] : privileges)
    {
        CString name;
        util.GetPrivilegeName(name, pszLetter);
        EXPECT_EQ(name, pszName);
    }
    CString text;
    util.GetSchemaListSQL(text);
    EXPECT_EQ(text, "SELECT name FROM   schemas ORDER BY name");
    // The same string is used again, so this also shows that the helper replaces the old text
    // instead of appending to it.
    util.GetTab(text);
    EXPECT_EQ(text, "\t");
}

namespace
{
class ASandUtilTest : public ASandTestFixture
{
protected:
    void SetUp() override
    {
        ASandTestFixture::SetUp();
        connection = Login<AArchiverConnection>();
    }
    // Sets the answer of the simulated server to one VARCHAR column with a single row, or with no
    // row when the text is null. The column is described in both cases, so null stands for an
    // empty result and not for an error. Call it again before a question that needs another
    // answer.
    void OneRow(const char* pszText)
    {
        SimTable table;
        SimColumn column;
        column.name = "V";
        column.type = NUCLEUS_TYPE_VARCHAR;
        column.length = 64;
        table.columns = {column};
        if (pszText)
            table.rows = {{SimValue::Text(pszText)}};
        sim.server.setTable(table);
    }
};
} // namespace

TEST_F(ASandUtilTest, TableHasFilesDoublesQuotesAndAnswersFromTheRows)
{
    AArchiverUtil util;
    OneRow("1");
    EXPECT_EQ(util.TableHasFiles(connection.get(), "SALES", "O'Brien"), 1);
    std::string sent;
    // Each command overwrites the one before, so the last one sent is left for the checks.
    for (const SimRequest& request : sim.server.requests())
        if (request.command == NUCLEUS_API_COMMAND)
            sent = request.strings[0];
    // The library sends the statement with its runs of blanks made single.
    EXPECT_NE(sent.find("t.schemaname = 'SALES'"), std::string::npos) << sent;
    EXPECT_NE(sent.find("t.tablename = 'O''Brien'"), std::string::npos) << sent;
    // Here the text is compared as built, with its tab and runs of blanks, and the quote is in the
    // schema name instead of the table name.
    EXPECT_EQ(
        AArchiverUtil::TableHasFilesSQL("a'b", "c"),
        "SELECT 1 FROM   sds_repository.sds_file f, \t    sds_repository.sds_table t WHERE  f.tableid = "
        "t.tableid AND    t.schemaname = 'a''b' AND    t.tablename = 'c'");
    OneRow(nullptr);
    EXPECT_EQ(util.TableHasFiles(connection.get(), "SALES", "EMPTY"), 0);
    // A refused statement gives 0, the same as a table without files, so a caller cannot tell the
    // two apart by the return value.
    SimResponse refused;
    refused.retcode = -300;
    sim.server.push(refused);
    EXPECT_EQ(util.TableHasFiles(connection.get(), "SALES", "X"), 0);
    EXPECT_TRUE(Boxes().empty()); // the question fails without a message
}

TEST_F(ASandUtilTest, DomainNameComesFromTheCatalogue)
{
    AAnalyticUtil util;
    OneRow("PUBLIC.MONEY");
    CString name;
    util.GetDomainName(name, connection.get(), 42);
    EXPECT_EQ(name, "PUBLIC.MONEY");
    bool bFound = false;
    // The search text goes on to the AND after the number, so an id such as 420 would not pass for
    // 42.
    for (const SimRequest& request : sim.server.requests())
        if (request.command == NUCLEUS_API_COMMAND &&
            request.strings[0].find("d.domainid = 42 AND") != std::string::npos)
            bFound = true;
    EXPECT_TRUE(bFound);
    // The name still holds PUBLIC.MONEY from the first call, so the empty text shows that a
    // missing domain clears the caller's string.
    OneRow(nullptr);
    util.GetDomainName(name, connection.get(), 43);
    EXPECT_EQ(name, "");
}

namespace
{
// Runs the tests inside a started application, because the line end comes from its preference
// store.
class AAnalyticUtilLineEndTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp has failed, so the application, its frame
        // and the window are each checked. The window is destroyed first, while the application
        // object still exists, and the application is released before the base fixture is taken
        // down.
        if (m_pApp && m_pApp->GetMainFrame() && m_pApp->GetMainFrame()->GetSafeHwnd())
            m_pApp->GetMainFrame()->DestroyWindow();
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }
    std::unique_ptr<CTarvikApp> m_pApp;
};
} // namespace

TEST_F(AAnalyticUtilLineEndTest, SelectLayoutUsesTheEditorsLineEnd)
{
    // This is a reference to the live settings: what is written here applies to the next call
    // without being saved.
    APreferenceSettings& settings = m_pApp->GetPreferenceStore()->GetSettings();
    settings.m_sEndOfLineAuto = "0";
    settings.m_sEndOfLineDOS = "0";
    settings.m_sEndOfLineUNIX = "1";
    AAnalyticUtil util;
    CString text;
    util.FormatSelect(text, "SELECT a FROM t WHERE b = 'x OR y'");
    EXPECT_EQ(text, "SELECT a\n\t FROM t\n\t WHERE b = 'x OR y'");
    util.GetBlankLineTab(text);
    EXPECT_EQ(text, "\n\n\t");
    // The same helper object is used after the switch, so the line end must be looked up at each
    // call and not kept from an earlier one.
    settings.m_sEndOfLineUNIX = "0";
    settings.m_sEndOfLineDOS = "1";
    util.GetNewLineTab(text);
    EXPECT_EQ(text, "\r\n\t");
}
