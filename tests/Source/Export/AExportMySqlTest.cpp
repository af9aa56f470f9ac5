// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the export against the run's MariaDB test server: the INSERT script of a result (its
// "/" lines read as statement ends) replays into a scratch table with the same rows, backslashes
// and NULLs included; cursor mode exports every column of every row.
#include "ExportTestSupport.h"

#include "Export/AInsertExport.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "TestServerEnv.h"

namespace
{
// Exports query results from a MariaDB database that each test creates for itself and drops at the
// end. One test writes the four awkward rows of odd as an INSERT script, replays it statement by
// statement into a second table and compares the two grids; the other exports the 250 rows of item
// while the grid has fetched only some of them. Setup statements, result view and script writer
// all work over m_source, so it must be connected and its database selected before the view gets
// it.
class AExportMySqlTest : public ExportTest
{
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        ASSERT_TRUE(env.IsValid()) << env.Error();
        CString host(env.Get("TARVIK_MARIADB_HOST").c_str()), user(env.Get("TARVIK_MARIADB_USER").c_str()),
            pass(env.Get("TARVIK_MARIADB_PASSWORD").c_str()), port(env.Get("TARVIK_MARIADB_PORT").c_str());
        ASSERT_EQ(m_source.connect(&host, &user, &pass, &port), 0) << m_source.GetError();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep parallel runs and the tests of one run apart; the cut to
        // 60 characters stays within the server's limit of 64 for a database name.
        m_database.Format("ex%d_%s", static_cast<int>(getpid()), info->name());
        m_database = m_database.Left(60);
        // Removes a leftover of the same name. The result is not checked, as there is normally
        // nothing to drop.
        m_source.DropDatabase(m_database);
        ASSERT_EQ(m_source.CreateDatabase(m_database), 1) << m_source.GetError();
        m_source.UseDatabase(m_database);
        Exec("CREATE TABLE item (id int, amount decimal(10,2), day date, name varchar(20))");
        // seq_1_to_250 is a virtual table of MariaDB's sequence engine. Row 250 becomes 375.00,
        // 2026-09-08 and n250, which the cursor test looks for.
        Exec("INSERT INTO item SELECT seq, seq * 1.5, DATE '2026-01-01' + INTERVAL seq DAY, CONCAT('n', seq) "
             "FROM seq_1_to_250");
        Exec("CREATE TABLE odd (id int, amount decimal(10,2), day date, name varchar(40), `Mixed Case` "
             "varchar(20))");
        // Backslashes are escaped twice, for C++ and for SQL: four here are two in the statement
        // and one in the stored value. Row 3 therefore ends in a backslash and the letter n, not
        // in a line feed.
        Exec("INSERT INTO odd VALUES (1, 1.50, '2026-01-02', 'O''Brien', 'a,b'),"
             "(2, NULL, NULL, '', 'back\\\\slash'), (3, -2.25, '2000-02-29', 'M\xC3\xBCller \"q\" \\\\n', "
             "NULL),"
             "(4, 0, '1999-12-31', CONCAT('two', CHAR(10), 'lines'), 'x''\\\\''y')");
        UseOwnConnection(&m_source, DBKIND_MYSQL);
    }
    void TearDown() override
    {
        ExportTest::TearDown();
        // SetUp may have stopped before connecting, and TearDown runs even then.
        if (m_source.isConnected())
            m_source.DropDatabase(m_database);
    }
    void Exec(const std::string& sql)
    {
        CString text(sql.c_str());
        AMySqlCursor cursor(&m_source, &text, FALSE);
        EXPECT_EQ(cursor.execute(0), 0) << sql << ": " << m_source.GetError().GetString();
        cursor.close();
    }
    // Every cell of the grid's data rows, row by row.
    std::vector<std::vector<std::string>> Cells()
    {
        std::vector<std::vector<std::string>> cells;
        // Both loops start at 1, past the header row and the leading column, so grid cell (1, 1)
        // becomes cells[0][0].
        for (int r = 1; r < Grid().GetRowCount(); ++r)
        {
            std::vector<std::string> row;
            for (int c = 1; c < Grid().GetColumnCount(); ++c)
                row.push_back(Text(r, c));
            cells.push_back(row);
        }
        return cells;
    }

    tarvik::test::TestServerEnv env{"mariadb"};
    AMySqlConnection m_source;
    CString m_database;
};
} // namespace

TEST_F(AExportMySqlTest, ScriptReplaysIntoAScratchTableWithTheSameRows)
{
    Run("SELECT id, amount, day, name, `Mixed Case` FROM odd ORDER BY id");
    ASSERT_FALSE(m_pView->HasMoreRows());
    const auto original = Cells();
    ASSERT_EQ(original.size(), 4u);
    // Row 2 has an empty name and row 3 a NULL in the last column. The two must look different in
    // the grid, or the final comparison could not tell them apart.
    EXPECT_EQ(original[1][3], "");
    EXPECT_EQ(original[2][4], "(null)");
    AInsertExport writer(m_pView, nullptr);
    // The space in the name makes the script work only if the writer quotes it.
    writer.SetTableName("odd copy");
    writer.SetConnection(m_pView->GetOwnConnection());
    ASSERT_TRUE(Export(writer, Path("odd.sql")));
    EXPECT_EQ(writer.GetExportedCount(), 4);

    Exec("CREATE TABLE `odd copy` LIKE odd");
    const std::string script = Read(Path("odd.sql"));
    size_t begin = 0;
    for (size_t end = script.find("\n/\n"); end != std::string::npos; end = script.find("\n/\n", begin))
    {
        // Each piece runs up to the line feed before a "/" line, and begin then skips the three
        // characters of the separator. What follows the last separator is not executed but
        // compared as the script's tail.
        Exec(script.substr(begin, end - begin));
        begin = end + 3;
    }
    EXPECT_EQ(script.substr(begin), "COMMIT\n\n\n");
    // Read over the connection that ran the inserts, so the rows are visible without the COMMIT.
    Run("SELECT id, amount, day, name, `Mixed Case` FROM `odd copy` ORDER BY id");
    EXPECT_EQ(Cells(), original);
}

TEST_F(AExportMySqlTest, CursorModeExportsEveryColumnOfEveryRow)
{
    // Before, cursor mode bound one column on MySQL and every other column came out empty.
    Run("SELECT id, amount, day, name FROM item ORDER BY id");
    // Rows must still be pending here, otherwise the export would not go through cursor mode.
    ASSERT_TRUE(m_pView->HasMoreRows());
    ASSERT_NO_FATAL_FAILURE(ExportInCursorMode("item.csv", 250));
    EXPECT_EQ(m_nHints, 1);
    const std::string csv = Read(Path("item.csv"));
    EXPECT_EQ(csv.substr(0, 21), "1,1.50,2026-01-02,n1\n");
    // The leading line feed ties the match to the start of a line.
    EXPECT_NE(csv.find("\n250,375.00,2026-09-08,n250\n"), std::string::npos);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 250);
}
