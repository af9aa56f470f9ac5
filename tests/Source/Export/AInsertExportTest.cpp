// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL script writer over a grid the test fills: the statement layout and line ends,
// each quoting rule per server kind (numbers, texts, apostrophes, MySQL backslashes, NULL only for
// a null value, the Oracle date format), names through the identifier rules, values typed by
// their own column after columns were moved, and the COMMIT at the end.
#include "ExportTestSupport.h"

#include "Export/AInsertExport.h"
#include "Registry/APreferenceStore.h"

namespace
{
class AInsertExportTest : public ExportTest
{
protected:
    void FillSample()
    {
        Fill({{"ID", "AMOUNT", "NAME", "DAY", "My Col"},
              {"1", "1,5", "O'Brien", "2026-01-02", "a\\b"},
              {"", "", "", "", "(null)"}},
             {CMyGridView::kNumber, CMyGridView::kNumber, CMyGridView::kText, CMyGridView::kDate,
              CMyGridView::kText});
    }
    std::string Run(int nKind, const char* pszTable, CSampleView* pEditor = nullptr)
    {
        AKindConnection connection(nKind);
        AInsertExport writer(m_pView, pEditor);
        writer.SetTableName(pszTable);
        m_bNoConnection = TRUE;
        writer.SetConnection(&connection);
        EXPECT_TRUE(Export(writer, Path("script.sql")));
        return Read(Path("script.sql"));
    }
};
} // namespace

TEST_F(AInsertExportTest, EachServerKindQuotesValuesAndNamesByItsOwnRules)
{
    m_app.GetPreferenceStore()->GetSettings().m_sOracleDateFormat = "YYYY-MM-DD";
    FillSample();
    struct Case
    {
        const char* id;
        int kind;
        const char* table;
        const char* expected;
    };
    const Case cases[] = {
        {"PostgreSQL", DBKIND_POSTGRESQL, "target",
         "INSERT INTO target\n\t(ID, AMOUNT, NAME, DAY, \"My Col\")\n VALUES\n"
         "\t(1,1.5,'O''Brien','2026-01-02','a\\b')\n/\n"
         "INSERT INTO target\n\t(ID, AMOUNT, NAME, DAY, \"My Col\")\n "
         "VALUES\n\t(NULL,NULL,'',NULL,'(null)')\n/\n"
         "COMMIT\n\n\n"},
        {"MySQL: backslashes doubled, (null) is NULL", DBKIND_MYSQL, "my table",
         "INSERT INTO `my table`\n\t(ID, AMOUNT, NAME, DAY, `My Col`)\n VALUES\n"
         "\t(1,1.5,'O''Brien','2026-01-02','a\\\\b')\n/\n"
         "INSERT INTO `my table`\n\t(ID, AMOUNT, NAME, DAY, `My Col`)\n "
         "VALUES\n\t(NULL,NULL,'',NULL,NULL)\n/\n"
         "COMMIT\n\n\n"},
        {"Oracle: TO_DATE with the preference", DBKIND_ORACLE, "SCOTT.T",
         "INSERT INTO SCOTT.T\n\t(ID, AMOUNT, NAME, DAY, \"My Col\")\n VALUES\n"
         "\t(1,1.5,'O''Brien',TO_DATE('2026-01-02', 'YYYY-MM-DD'),'a\\b')\n/\n"
         "INSERT INTO SCOTT.T\n\t(ID, AMOUNT, NAME, DAY, \"My Col\")\n "
         "VALUES\n\t(NULL,NULL,'',NULL,'(null)')\n/\n"
         "COMMIT\n\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.kind, c.table), c.expected) << c.id;
}

TEST_F(AInsertExportTest, LinesEndWithTheEditorBuffersLineEnd)
{
    Fill({{"ID"}, {"7"}}, {CMyGridView::kNumber});
    EXPECT_EQ(Run(DBKIND_POSTGRESQL, "t", Editor(0)),
              "INSERT INTO t\r\n\t(ID)\r\n VALUES\r\n\t(7)\r\n/\r\nCOMMIT\r\n\r\n\r\n");
}

TEST_F(AInsertExportTest, ValueThatIsNoNumberIsWrittenAsALiteral)
{
    // An edited number cell must not become SQL text of its own.
    Fill({{"ID"}, {"1); DROP TABLE t; --"}, {"-2.5e3"}}, {CMyGridView::kNumber});
    const std::string script = Run(DBKIND_POSTGRESQL, "t");
    EXPECT_NE(script.find("\t('1); DROP TABLE t; --')\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\t(-2.5e3)\n"), std::string::npos) << script;
}

TEST_F(AInsertExportTest, MovedColumnsKeepTheirOwnTypes)
{
    // Before, a value was quoted by the type of the column that stood at its place originally.
    FillSample();
    Grid().MoveColumn(1, 3); // NAME first, then ID and AMOUNT
    const std::string script = Run(DBKIND_POSTGRESQL, "t");
    EXPECT_NE(
        script.find(
            "\t(NAME, ID, AMOUNT, DAY, \"My Col\")\n VALUES\n\t('O''Brien',1,1.5,'2026-01-02','a\\b')\n"),
        std::string::npos)
        << script;
}
